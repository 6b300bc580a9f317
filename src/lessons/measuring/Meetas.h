// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The measuring shaft that stands in for a missing workpiece picture in
// measuring lessons 1 and 2: ten steps side by side. Lesson 1 asks for the
// diameter of each step, lesson 2 for lengths along the shaft; a mark in light
// red shows which.
#include <array>

class Tekenaar;

namespace Meetas {

// The ten steps, left to right (pixels, both corners included).
struct Stap {
    int x1, x2, y1, y2;
};
extern const std::array<Stap, 10> Stappen;

// TekenDiameter (x, top, bottom): a vertical line with arrow heads at the top
// and the bottom of a step.
struct Diameter {
    int x, boven, onder;
};
// TekenLengte (x1, x2, y, y2): a dimension line 30 pixels below y with arrow
// heads at both ends and extension lines down from y (left) and y2 (right).
struct Lengte {
    int x1, x2, y, y2;
};
// Measurement k (1..10) of each shaft script.
extern const std::array<Diameter, 10> Diameters; // lesson 1
extern const std::array<Lengte, 10> Lengtes;     // lesson 2

void teken(Tekenaar& t);
void TekenDiameter(Tekenaar& t, const Diameter& d);
void TekenLengte(Tekenaar& t, const Lengte& l);

} // namespace Meetas
