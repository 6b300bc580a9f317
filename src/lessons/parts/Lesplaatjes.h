// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The drawings that lesson 1's pages put under their text, each a short named
// routine in drawing units of the window (fifteenths of a pixel): the large
// ruler, the inch ruler, the enlarged vernier and the workpieces whose
// dimensions the pages explain.
#include <QPointF>

#include <initializer_list>

class Tekenvlak;

namespace Lesplaatjes {

// The large millimetre ruler, raised by e (355 on the pages with the slider).
void TekenLiniaal(Tekenvlak& v, double e);
void tekenInchLiniaal(Tekenvlak& v);
void tekenVergroteNonius(Tekenvlak& v);
// A block in perspective and a round bar, with their outside dimensions.
void tekenBuitenmaten(Tekenvlak& v);
// A block with a bore and one with a stepped slot, with their inside dimensions.
void tekenBinnenmaten(Tekenvlak& v);
// The depth rod in a bore whose bottom has rounded corners.
void tekenBoring(Tekenvlak& v);
// A slotted workpiece on a surface plate, measured with the depth rod.
void tekenVlakplaat(Tekenvlak& v);

// The pieces of a leader: a line through the points, a dot, an arrow head, in palette colour 12.
void leider(Tekenvlak& v, std::initializer_list<QPointF> punten);
void stip(Tekenvlak& v, double x, double y, double straal = 30);
void pijl(Tekenvlak& v, double x, double y, double ax, double ay, double bx, double by);

} // namespace Lesplaatjes
