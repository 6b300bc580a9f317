// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The naming test of lesson 1 apart from the screen: which part each question
// page asks, how a click is scored into the miss count and the pupil's result
// field, the grade, and the texts that show them.
#include "records/VastVeld.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Overhoring {

constexpr int Oefenpagina = 22;  // the nine buttons to try
constexpr int EerstePagina = 23; // the first question
constexpr int LaatstePagina = 31; // the ninth question
constexpr int Uitslagpagina = 32;

struct Vraag {
    int pagina;
    int onderdeel; // the part asked, numbered as the buttons are
    int positie;   // its miss counter in Les1Resultaat, 1..9
};

// The name of part 1..9 as a question prints it (the keyword panel spells two
// of them differently).
QString naam(int onderdeel);

// The question of a page 23..31; none on other pages.
std::optional<Vraag> vraagOpPagina(int pagina);

// A click on the part `gekozen` (0: no part chosen yet) while page `pagina` is
// asked: a wrong part counts one miss, in the total and in the question's
// counter. The total stays at most 9 (the grade stays at least 1); a counter
// stays at 9 too, as a tenth miss would make its one digit read as one.
// Gives the new miss count.
int verwerkKlik(int missers, VastVeld<15>& resultaat, int pagina, int gekozen);

// Grade 10 minus the misses, at least 1.
int cijfer(int missers);
// The grade as text in characters 10 to 13, left-aligned; the counters stay.
void zetCijfer(VastVeld<15>& resultaat, int cijfer);

// The info panel during the test.
QString scoretekst(int missers);

// The lines the result page prints after its first line and the empty one.
QStringList uitslagregels(int cijfer);

} // namespace Overhoring
