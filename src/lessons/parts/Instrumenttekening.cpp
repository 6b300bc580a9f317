// SPDX-License-Identifier: EUPL-1.2
#include "Instrumenttekening.h"

#include "platform/Tekenvlak.h"

#include <QList>
#include <QPointF>

using namespace Qt::StringLiterals;

namespace Instrumenttekening {

namespace {

const QColor Donkergrijs(128, 128, 128);
const QColor Zilver(192, 192, 192);

// Sixteen polylines; the fills below rely on them being closed.
const QList<QList<QPointF>>& omtrek()
{
    // Built once on first use. Each list is one polyline drawn point to point, and tekenInstrument
    // also sets a pixel on its last point.
    static const QList<QList<QPointF>> lijnen{
        {{278, 362}, {278, 732}, {315, 732}, {315, 904}, {93, 904}, {93, 1157}},
        {{1388, 1157}, {93, 1157}, {93, 1627}},
        {{1388, 1627}, {93, 1627}, {93, 1735}, {388, 3000}, {648, 3145}, {648, 2711}, {500, 2711}},
        {{500, 3073}, {500, 2711}, {648, 2711}, {648, 2061}, {610, 2061}, {610, 1663}, {722, 1663}, {722, 1699}, {1388, 1699}},
        {{1388, 1591}, {1388, 1699}, {1388, 1916}},
        {{1887, 1916}, {1388, 1916}, {1388, 2061}, {1351, 2061}, {1351, 2711}, {1499, 2711}},
        {{1499, 3073}, {1499, 2711}, {1351, 2711}, {1351, 3145}, {1610, 3000}, {1906, 1916}, {1906, 1808}, {3423, 1808}, {3423, 1591}},
        {{1388, 1591}, {3423, 1591}, {3423, 1627}},
        {{8640, 1627}, {3423, 1627}, {3423, 1699}, {8640, 1699}, {8640, 1265}, {9232, 1265}, {9232, 1338}, {9380, 1338},
         {9380, 1446}, {8640, 1446}, {8640, 1157}},
        {{3423, 1157}, {8640, 1157}, {8640, 1085}, {3423, 1085}},
        {{3423, 1193}, {3423, 1085}, {3423, 904}, {2387, 904}, {2387, 832}, {2313, 832}, {2313, 723}, {2535, 723}, {2535, 832},
         {2387, 832}, {2461, 832}, {2461, 904}, {1388, 904}, {1388, 976}},
        {{3423, 976}, {1388, 976}, {1388, 1193}},
        {{3423, 1192}, {1388, 1192}, {1388, 1085}},
        {{574, 1085}, {1388, 1085}, {1388, 904}, {981, 904}, {981, 723}, {1018, 723}, {1018, 362}, {851, 542}, {759, 723},
         {759, 1085}, {574, 1085}, {574, 723}, {463, 506}, {278, 362}},
        {{315, 868}, {500, 868}},
        {{500, 868}, {500, 578}},
    };
    return lijnen;
}

// Flood-fills around (x, y) up to the black outline in solid kleur, then restores the fill colour
// and style, leaving the caller's settings unchanged.
void vul(Tekenvlak& v, double x, double y, const QColor& kleur)
{
    const QColor oudeKleur = v.vulkleur();
    const Vulstijl oudeStijl = v.vulstijl();
    v.zetVulkleur(kleur);
    v.zetVulstijl(Vulstijl::Vol);
    v.vul(x, y, Qt::black);
    v.zetVulkleur(oudeKleur);
    v.zetVulstijl(oudeStijl);
}

} // namespace

// Prints 0, 10, ... 150 every 450 units from nulX, each centred on its x by subtracting half its
// width. With nulX 859, the label 20 lands at 859 + 900 = 1759, on the tick for k = 4.
void drukMillimetergetallen(Tekenvlak& v, double nulX, double y)
{
    for (int cm = 0; cm <= 15; ++cm) {
        const QString getal = QString::number(cm * 10);
        v.zetPositie(nulX + 450 * cm - v.tekstBreedte(getal) / 2, y);
        v.druk(getal, Tekenaar::OpRegel);
    }
}

double schaalEinde(double x)
{
    // For x strictly between 1380 and 3405 a tick stops at 1591, elsewhere at 1627. The tick at
    // 1534 stops at 1591; the one at 859 stops at 1627.
    return x > 1380 && x < 3405 ? 1591 : 1627;
}

void tekenInstrument(Tekenvlak& v)
{
    v.zetLijndikte(1);
    for (const QList<QPointF>& lijn : omtrek()) {
        for (qsizetype i = 1; i < lijn.size(); ++i)
            v.lijn(lijn[i - 1].x(), lijn[i - 1].y(), lijn[i].x(), lijn[i].y(), Qt::black);
        // A line leaves out its last point; the outline's open ends must meet.
        v.punt(lijn.last().x(), lijn.last().y(), Qt::black);
    }

    // The jaw tips and the knob of the locking screw, then the slider and the ruler.
    for (QPointF zaad : {QPointF(2520, 765), QPointF(570, 2775), QPointF(1425, 2775), QPointF(2520, 765), QPointF(315, 450)})
        vul(v, zaad.x(), zaad.y(), Donkergrijs);
    for (QPointF zaad : {QPointF(2850, 1770), QPointF(2850, 1050), QPointF(300, 1200)})
        vul(v, zaad.x(), zaad.y(), Zilver);

    // Millimetres: every fifth line longer, but here the 0, 10, 20 ... lines are the shorter ones.
    for (int k = 0; k <= 30; ++k) {
        // The main ticks run 225 apart, from 859 to 7609. Odd k start higher, at 1442, so they are
        // the longer ones. Between two main ticks, four short ones start at 1532, 45 apart.
        const double x = 859 + 225 * k;
        v.lijn(x, k % 2 == 0 ? 1492 : 1442, x, schaalEinde(x), Qt::black);
        // Stops after the last main tick, so no short ticks run past 7609.
        if (k == 30)
            break;
        for (int i = 1; i <= 4; ++i)
            v.lijn(x + 45 * i, 1532, x + 45 * i, schaalEinde(x + 45 * i), Qt::black);
    }

    // Saves the font and the foreground colour, prints the numbers black at size 6, then puts both
    // back.
    const Lettertypen::Stijl letter = v.lettertype();
    const QColor voorkleur = v.voorkleur();
    v.zetVoorkleur(Qt::black);
    v.zetTekstgrootte(6);
    drukMillimetergetallen(v, 859, 1266);
    v.zetLettertype(letter);
    v.zetVoorkleur(voorkleur);

    for (int m = 0; m <= 26; ++m) {
        // The vernier's 27 lines stand 56 apart from 1536 and hang down from 1591: even m reach
        // 1699, odd m reach 1663.
        const double x = 1536 + 56 * m;
        v.lijn(x, 1591, x, m % 2 == 0 ? 1699 : 1663, Qt::black);
    }
}

void tekenSchuifBoven(Tekenvlak& v)
{
    v.blok(921, 1, 1143, 109, Donkergrijs);
    v.kader(921, 1, 1143, 109, Qt::black);
    v.kader(995, 109, 1069, 181, Qt::black);
    // The lower fill starts at 253, while its frame starts at 181, so the band from 181 to 253
    // stays unfilled above the line at 253.
    v.blok(1, 253, 2030, 470, Zilver);
    v.kader(1, 181, 2030, 470, Qt::black);
    v.lijn(1, 253, 2030, 253, Qt::black);
}

void tekenSchuifOnder(Tekenvlak& v)
{
    v.blok(0, 0, 2030, 217, Zilver);
    // The two blocks overlap into an L shape, which the closed outline below traces back to (0,
    // 0).
    v.blok(0, 0, 518, 325, Zilver);
    const QList<QPointF> omtrek{{0, 0}, {2030, 0}, {2030, 217}, {518, 217}, {518, 325}, {0, 325}, {0, 0}};
    for (qsizetype i = 1; i < omtrek.size(); ++i)
        v.lijn(omtrek[i - 1].x(), omtrek[i - 1].y(), omtrek[i].x(), omtrek[i].y(), Qt::black);
    for (int m = 0; m <= 26; ++m) {
        const double x = 142 + 56 * m;
        v.lijn(x, 0, x, m % 2 == 0 ? 108 : 72, Qt::black);
    }
}

} // namespace Instrumenttekening
