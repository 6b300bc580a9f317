// SPDX-License-Identifier: EUPL-1.2
#include "Meetas.h"

#include "platform/Palet.h"
#include "platform/Tekenaar.h"

namespace Meetas {

// Pixel coordinates of the drawn shaft and of its measurement marks, with the three routines that
// draw them on a Tekenaar. teken draws each of the ten steps as a block in palette colour 7 with a
// black frame. Diameters and Lengtes are indexed by the measurement number minus one. Each
// Diameter's x lies inside its step, and its top and bottom equal that step's y1 and y2: entry 1
// at x 60 lies in the step from 40 to 80, running from 100 to 140.
const std::array<Stap, 10> Stappen{{
    {40, 80, 100, 140},
    {80, 116, 104, 136},
    {116, 158, 90, 150},
    {158, 193, 100, 140},
    {193, 233, 92, 148},
    {233, 277, 80, 160},
    {277, 318, 90, 150},
    {318, 360, 80, 160},
    {360, 400, 76, 164},
    {400, 440, 72, 168},
}};

const std::array<Diameter, 10> Diameters{{
    {60, 100, 140},
    {98, 104, 136},
    {136, 90, 150},
    {175, 100, 140},
    {218, 92, 148},
    {253, 80, 160},
    {297, 90, 150},
    {340, 80, 160},
    {380, 76, 164},
    {420, 72, 168},
}};

const std::array<Lengte, 10> Lengtes{{
    {40, 80, 140, 140},
    {116, 158, 150, 150},
    {233, 277, 160, 160},
    {318, 440, 160, 168},
    {360, 440, 164, 168},
    {400, 440, 168, 168},
    {233, 440, 160, 168},
    {116, 277, 150, 160},
    {80, 116, 140, 150},
    {158, 193, 148, 150},
}};

void teken(Tekenaar& t)
{
    t.zetVulstijl(Vulstijl::Transparant);
    for (const Stap& s : Stappen) {
        t.blok(s.x1, s.y1, s.x2, s.y2, Palet::kleur(7));
        t.kader(s.x1, s.y1, s.x2, s.y2, Qt::black);
    }
}

void TekenDiameter(Tekenaar& t, const Diameter& d)
{
    const QColor rood = Palet::kleur(12);
    // For Diameters[0] the line runs from y 61 to y 170. Each arrow has its tip on the step's edge
    // and its base 15 pixels outside it.
    t.lijn(d.x, d.boven - 39, d.x, d.onder + 30, rood);
    t.pijl(d.x, d.boven, d.x - 5, d.boven - 15, d.x + 5, d.boven - 15, rood);
    t.pijl(d.x, d.onder, d.x - 5, d.onder + 15, d.x + 5, d.onder + 15, rood);
}

void TekenLengte(Tekenaar& t, const Lengte& l)
{
    const QColor rood = Palet::kleur(12);
    // For Lengtes[3] (318 to 440, y 160, y2 168) the dimension line lies at y 190.
    const int y = l.y + 30;
    t.lijn(l.x1, y, l.x2, y, rood);
    t.pijl(l.x1, y, l.x1 + 15, y + 5, l.x1 + 15, y - 5, rood);
    t.pijl(l.x2, y, l.x2 - 15, y + 5, l.x2 - 15, y - 5, rood);
    t.lijn(l.x1, l.y, l.x1, l.y + 34, rood);
    // The right extension line starts at y2 but ends at y + 34, the same end as the left one. For
    // Lengtes[3] it runs from 168 to 194.
    t.lijn(l.x2, l.y2, l.x2, l.y + 34, rood);
}

} // namespace Meetas
