#pragma once
#include <QString>

// The data files are looked up in the program folder without regard to letter
// case ("METEN.DAT" and "Meten.dat" are one file). Gives the full path of the
// existing file whose name matches, or folder + naam when there is none.
QString zoekBestand(const QString& map, const QString& naam);
