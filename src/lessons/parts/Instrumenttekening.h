// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The glijpeiler as lesson 1 draws it at the top of its screen: the outline of
// ruler, slider, jaws, locking screw and depth rod, the grey fills, the
// millimetre scale with its numbers and the vernier lines; and the slider by
// itself in two small pictures, which slide onto the large ruler of page 9.
// Drawing units are fifteenths of a pixel.
class Tekenvlak;

namespace Instrumenttekening {

// The outline, fills, scale, numbers and vernier, onto whatever v holds.
void tekenInstrument(Tekenvlak& v);

// The upper part of the slider (screw and band) and the lower part (with the vernier).
void tekenSchuifBoven(Tekenvlak& v);
void tekenSchuifOnder(Tekenvlak& v);

// The numbers 0, 10 ... 150 of a millimetre scale of 45 units a millimetre,
// in the current font, their tops at y, each centred on its ten-millimetre
// line, the first of which stands at nulX. (Placed one after the other, the
// wider numbers drifted off their lines: "150" stood above the 108.)
void drukMillimetergetallen(Tekenvlak& v, double nulX, double y);

// Where a line of the millimetre scale at x ends: the slider covers the ruler
// between x = 1380 and 3405.
double schaalEinde(double x);

} // namespace Instrumenttekening
