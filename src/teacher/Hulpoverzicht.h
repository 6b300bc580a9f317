// SPDX-License-Identifier: EUPL-1.2
#pragma once
// "Wie heeft hulp nodig?": the block that the class overview shows on its
// second page on the window and prints below the grid on paper. The lesson
// table keeps the grid's columns, so each average stands under its lesson.
// Drawing units as the overview's: fifteenths of a pixel, or 1/1440 inch.
#include "Klashulp.h"

#include <QColor>

class Bewaakt;

namespace Hulpoverzicht {

struct Opmaak {
    double boven;       // the title's line
    double onder;       // the lowest line the block may use
    QColor onvoldoende; // an average below 5,5 and a grade below 6, as the grid shows them
};

// Where the block ends, given what it has to show (the lowest line it uses):
// never below o.onder, for the list of pupils closes up to fit.
double onderkant(const Klashulp::Analyse& a, const Opmaak& o);

void teken(Bewaakt& doe, const Klashulp::Analyse& a, const Opmaak& o);

} // namespace Hulpoverzicht
