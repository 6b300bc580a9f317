// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The deviation graph of a measuring lesson: ten bars, two pixels per
// hundredth of a millimetre from the zero line, in the colour of their class
// (right, too far, far off), over a scale from 0.55 to -0.55 mm. One routine
// draws it in the drawing area and on the printed page; the paper has no
// bevels and its own background boxes.
#include "Meetrekening.h"

class Bewaakt;

namespace Grafiek {

enum class Op { Scherm, Papier };

// Draws the graph of the ten values against the references, in the current
// font; the caller has cleared the area (on screen: background palette 7).
void TekenGrafiek(Bewaakt& doe, const Meetwaarden& waarden, const Meetrekening::Referenties& referenties, Op op);

} // namespace Grafiek
