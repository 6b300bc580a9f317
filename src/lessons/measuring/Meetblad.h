// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The sheet of a measuring lesson, printed from the teacher's reference
// screen: the lesson's picture with its ten numbered dimensions, and a table
// of the ten to fill in by hand while measuring the real workpiece, in the
// order in which the references are then typed. Without a picture lessons 1
// and 2 show their drawn shaft with all ten marks at once. With no printer
// installed the sheet becomes a PDF in the program folder named after the
// lesson, "Meetblad meetles 3.pdf".
#include <QString>
#include <QStringList>

#include <array>

class Programma;

namespace Meetblad {

void DrukMeetbladAf(Programma& p, int meetles);

// The name of each of the ten dimensions (entry 0 is dimension 1) as the
// lesson's pages call it: "Maat 3", and on the drawn shaft also what it is.
QStringList maatnamen(int meetles, bool werkstukGeladen);

// Lesson 2's ten lengths stand on the shaft's sheet all at once, each on a
// dimension line of its own height below the shaft (0 nearest): no two that
// overlap share a height. On the lesson's pages they come one at a time.
std::array<int, 10> lengteHoogtes();

} // namespace Meetblad
