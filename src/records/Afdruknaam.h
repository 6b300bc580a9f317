#pragma once
// The name of a printout's PDF file in the program folder, for a workstation
// with no printer installed. Every printout gets a name of its own: a teacher
// or a pupil who prints again never loses the printout before.
#include <QString>

namespace Afdruknaam {

// A piece of a name (a class, a pupil's name) as it can stand in a file name:
// letters, digits and hyphens stay, anything a file system might refuse or
// read as a folder becomes a blank, and runs of blanks one.
QString veilig(const QString& deel);

// naam + ".pdf", or "naam (2).pdf", "naam (3).pdf" ... : the first that
// nothing in map has yet (letter case ignored).
QString vrij(const QString& map, const QString& naam);

} // namespace Afdruknaam
