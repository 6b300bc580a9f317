// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The name of a file the program writes for people in the program folder: a
// printout's PDF on a workstation with no printer installed, a spreadsheet
// file. Every one gets a name of its own: a teacher or a pupil who prints or
// exports again never loses the file before.
#include <QString>

namespace Afdruknaam {

// A piece of a name (a class, a pupil's name) as it can stand in a file name:
// letters, digits and hyphens stay, anything a file system might refuse or
// read as a folder becomes a blank, and runs of blanks one.
QString veilig(const QString& deel);

// naam + extensie, or "naam (2)" + extensie, "naam (3)" ... : the first that
// nothing in map has yet (letter case ignored, a link counts).
QString vrij(const QString& map, const QString& naam, const QString& extensie = QStringLiteral(".pdf"));

// Makes the file gewenst (a name vrij gave) in map, new and empty, so that
// it is this workstation's before it is written: where another teacher made
// it first, at the same moment, the next free name is taken instead, never
// theirs replaced. The name taken; empty when no file could be made there.
QString neem(const QString& map, const QString& naam, const QString& extensie, const QString& gewenst);

} // namespace Afdruknaam
