// SPDX-License-Identifier: EUPL-1.2
#pragma once
#include <QColor>

// The standard 16-colour palette: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8 dark grey, 9 light blue, 10 light green,
// 11 light cyan, 12 light red, 13 light magenta, 14 yellow, 15 white.
namespace Palet {
QColor kleur(int n);
inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }
} // namespace Palet
