// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The page texts are written as plain lines with a few marks, so that a page's
// text reads as it stands on the screen:
//   "{12|Liniaal.}"   the piece in palette colour 12
//   "{9_|Klikken.}"   in palette colour 9 and underlined
//   "{_|woord}"       underlined, in the current colour
//   "{tab30}"         on to text column 30 (past it: column 30 of the next line)
//   "{x3765}"         on to x = 3765 (drawing units) on the same line
// Everything else is printed as it is, blanks included.
#include "platform/Tekenaar.h"

#include <QStringList>

namespace Opmaak {

// One line; NieuweRegel ends it, OpRegel leaves the print position after it.
void drukRegel(Tekenaar& t, const QString& regel, Tekenaar::Vervolg vervolg = Tekenaar::NieuweRegel);
// Each line in turn, each ending its line.
void drukRegels(Tekenaar& t, const QStringList& regels);
// The text without its marks, as the pupil reads it.
QString leesbaar(const QString& regel);

} // namespace Opmaak
