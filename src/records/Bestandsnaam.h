// SPDX-License-Identifier: EUPL-1.2
#pragma once
#include <QString>

// The data files are looked up in the program folder without regard to letter
// case ("METEN.DAT" and "Meten.dat" are one file). Gives the full path of the
// existing file whose name matches, or folder + naam when there is none.
QString zoekBestand(const QString& map, const QString& naam);

// A file written whole is written to a temporary file first and renamed over
// the old one (Vervangbestand); a workstation switched off in between leaves
// that temporary file behind. Removes those of naam that are older than a few
// minutes by the file server's clock (a younger one may be another
// workstation's write in progress).
// Only names that this program makes are touched: a teacher's own
// "METEN.DAT.backup" stays.
void ruimTijdelijkeBestandenOp(const QString& map, const QString& naam);
