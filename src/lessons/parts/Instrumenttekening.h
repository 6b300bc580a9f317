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

// Where a line of the millimetre scale at x ends: the slider covers the ruler
// between x = 1380 and 3405.
double schaalEinde(double x);

} // namespace Instrumenttekening
