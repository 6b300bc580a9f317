// SPDX-License-Identifier: EUPL-1.2
#pragma once
#include <QColor>

// The standard 16-colour palette: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8 dark grey, 9 light blue, 10 light green,
// 11 light cyan, 12 light red, 13 light magenta, 14 yellow, 15 white.
namespace Palet {
QColor kleur(int n);
inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// "Goed leesbare kleuren", the teacher's setting: every text at least 4,5:1
// against what it stands on. Off, every colour is the program's own.
bool leesbaar();
void zetLeesbaar(bool aan);

// The contrast of two colours as the web's accessibility guidelines measure
// it: 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);
constexpr double GoedLeesbaar = 4.5;

// A text colour that reaches GoedLeesbaar on achtergrond: kleur itself when
// it does, else kleur mixed with black on a light background or with white
// on a dark one, as little as it takes, so that red stays a red.
QColor leesbaarOp(const QColor& kleur, const QColor& achtergrond);
// The colour a text in kleur is drawn in on achtergrond: leesbaarOp while
// the setting is on, else kleur.
QColor tekstOp(const QColor& kleur, const QColor& achtergrond);
} // namespace Palet
