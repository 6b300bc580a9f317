// SPDX-License-Identifier: EUPL-1.2
#include "Onderdelen.h"

#include "platform/Palet.h"
#include "platform/Tekenvlak.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace Onderdelen {

namespace {

// The table is built once and kept in nummer order, so index nummer − 1 is part nummer, which
// onderdeel relies on. The top row's hit rectangle ends at 645, that is 360 + 285, while the other
// rows reach 300 below their top.
const std::array<Onderdeel, Aantal>& tabel()
{
    static const std::array<Onderdeel, Aantal> t{{
        {1, u"Binnen bekken"_s, {1400, 360}, 645, {{345, 510}, {1400, 510}}, {{345, 510}, {960, 510}}, {1700, 405}},
        {2, u"Vastzet schroef"_s, {3000, 360}, 645, {{2430, 765}, {2435, 510}, {3000, 510}}, {{2430, 765}}, {3300, 405}},
        {3, u"Schuif"_s, {4600, 360}, 645, {{3240, 1020}, {4950, 1020}, {4950, 660}}, {{3240, 1020}}, {4900, 405}},
        {4, u"Nonius"_s, {3800, 1850}, 2150, {{2625, 1665}, {2625, 2000}, {3800, 2000}}, {{2625, 1665}}, {4100, 1895}},
        {5, u"Buiten bekken"_s, {3800, 2250}, 2550, {{450, 2400}, {3800, 2400}}, {{450, 2400}, {1560, 2400}}, {4100, 2295}},
        {6, u"Losse bek"_s, {3800, 2650}, 2950, {{1575, 2800}, {3800, 2800}}, {{1575, 2800}}, {4100, 2695}},
        {7, u"Vaste bek"_s, {3800, 3050}, 3350, {{450, 2800}, {450, 3200}, {3800, 3200}}, {{450, 2800}}, {4100, 3095}},
        {8, u"Diepte meetstift"_s, {7800, 360}, 645, {{9075, 1350}, {9075, 510}, {8500, 510}}, {{9075, 1350}}, {8100, 405}},
        {9, u"Millimeter verdeling"_s, {7800, 2250}, 2550, {{7800, 2400}, {6375, 2400}, {6375, 1560}}, {{6375, 1560}}, {8100, 2295}},
    }};
    return t;
}

// The bevel: top edge, right edge, bottom edge, left edge, each in its colour.
void tekenRand(Tekenvlak& v, const Onderdeel& o, int boven, int rechts, int onder, int links)
{
    // The bevel is inset 15 units, one pixel, on each side. lijnNaar continues from the end of the
    // previous line, so the four edges are drawn in order round the button.
    const double x = o.knop.x(), y = o.knop.y();
    v.lijn(x + 15, y + 15, x + 685, y + 15, Palet::kleur(boven));
    v.lijnNaar(x + 685, y + 285, Palet::kleur(rechts));
    v.lijnNaar(x + 15, y + 285, Palet::kleur(onder));
    v.lijnNaar(x + 15, y + 15, Palet::kleur(links));
}

void drukVraagteken(Tekenvlak& v, QPointF plaats, int c)
{
    const QColor oud = v.voorkleur();
    v.zetVoorkleur(Palet::kleur(c));
    v.zetPositie(plaats.x(), plaats.y());
    v.druk(u"?"_s, Tekenaar::OpRegel);
    v.zetVoorkleur(oud);
}

} // namespace

const Onderdeel& onderdeel(int nummer)
{
    // std::array::at throws std::out_of_range for any number outside 1..9.
    return tabel().at(nummer - 1);
}

int raak(QPointF p)
{
    for (const Onderdeel& o : tabel()) {
        // The bounds are inclusive, and the first part in table order whose rectangle holds p
        // wins.
        if (p.x() >= o.knop.x() && p.x() <= o.knop.x() + KnopBreedte && p.y() >= o.knop.y() && p.y() <= o.raakOnder)
            return o.nummer;
    }
    return 0;
}

void tekenKnop(Tekenvlak& v, const Onderdeel& o)
{
    const double x = o.knop.x(), y = o.knop.y();
    v.blok(x, y, x + KnopBreedte, y + KnopHoogte, Palet::kleur(7));
    const Vulstijl stijl = v.vulstijl();
    // The frame is drawn with a transparent fill so that it does not paint over the grey block
    // just drawn.
    v.zetVulstijl(Vulstijl::Transparant);
    v.kader(x, y, x + KnopBreedte, y + KnopHoogte, Qt::black);
    v.zetVulstijl(stijl);
    // Colour 15 on the top and left edges and 6 on the right and bottom make the raised look. The
    // pressed bevel swaps 15 and 8.
    tekenRand(v, o, 15, 6, 6, 15);
    drukVraagteken(v, {x + 300, y + 45}, 2);
}

void tekenIngedrukt(Tekenvlak& v, const Onderdeel& o)
{
    tekenRand(v, o, 8, 15, 15, 8);
}

void tekenLosgelaten(Tekenvlak& v, const Onderdeel& o)
{
    tekenRand(v, o, 15, 8, 8, 15);
}

void TekenLeider(Tekenvlak& v, int n, int c)
{
    // The range check lets 0, the value for no part, draw nothing instead of reaching the throwing
    // lookup.
    if (n < 1 || n > Aantal)
        return;
    const Onderdeel& o = onderdeel(n);
    const QColor kleur = Palet::kleur(c);
    // Lines join consecutive leader points, so a leader of one point draws no line, only its dots.
    for (qsizetype i = 1; i < o.leider.size(); ++i)
        v.lijn(o.leider[i - 1].x(), o.leider[i - 1].y(), o.leider[i].x(), o.leider[i].y(), kleur);
    for (const QPointF& s : o.stippen)
        v.stip(s.x(), s.y(), 30, kleur);
    drukVraagteken(v, o.vraagteken, c);
}

void TekenKnoppen(Tekenvlak& v)
{
    for (int n : {1, 2, 3, 8, 9, 4, 5, 6, 7})
        tekenKnop(v, onderdeel(n));
    // Every button is drawn before any leader, so leaders lie over buttons where they cross.
    for (int n = 1; n <= Aantal; ++n)
        TekenLeider(v, n, 1);
}

QList<Tekenvlak::Plek> plekken()
{
    QList<const Onderdeel*> volgorde;
    for (const Onderdeel& o : tabel())
        volgorde << &o;
    // Sorting by y, then x, gives parts 1, 2, 3, 8, then 4, 5, 9, 6, 7. Part 9's button is
    // therefore "onderdeel 7 van 9".
    std::stable_sort(volgorde.begin(), volgorde.end(), [](const Onderdeel* a, const Onderdeel* b) {
        return a->knop.y() != b->knop.y() ? a->knop.y() < b->knop.y() : a->knop.x() < b->knop.x();
    });
    QList<Tekenvlak::Plek> uit;
    for (const Onderdeel* o : volgorde)
        uit.append({QRectF(o->knop, QPointF(o->knop.x() + KnopBreedte, o->raakOnder)),
                    QStringLiteral("onderdeel %1 van %2").arg(uit.size() + 1).arg(Aantal)});
    return uit;
}

} // namespace Onderdelen
