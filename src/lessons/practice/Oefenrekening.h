// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The arithmetic of the practice lessons, apart from the screen: the score of n
// judged answers with f wrong is 10 - 10 f / n, computed exactly on whole numbers.
#include <QString>

class Toeval;

namespace Oefenrekening {

// The score with one decimal and a decimal comma, a half rounded away from zero: "8,3".
QString scoreTekst(int aantal, int fout);

// The grade the score becomes: rounded to a whole number, a half to the even
// neighbour (7,5 gives 8, 8,5 gives 8).
int cijfer(int aantal, int fout);

// Whether the stored grade is lower than the score (so the score may replace it).
bool lagerDanScore(int opgeslagen, int aantal, int fout);

// The width of the green part of the result bar: 12 pixels per point of score.
int balkBreedte(int aantal, int fout);

// A new question in hundredths of a millimetre: whole millimetres 1 to 149,
// tenths 0,1 to 1,0 and sometimes 0,05 more, from three random numbers drawn
// after seeding the generator from the clock. 150,05 mm lies one pixel beyond
// the scroll bar's end and could never be answered right: it is drawn again.
int nieuweVraag(Toeval& toeval);

} // namespace Oefenrekening
