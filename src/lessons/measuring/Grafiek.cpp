// SPDX-License-Identifier: EUPL-1.2
#include "Grafiek.h"

#include "platform/Bewaakt.h"
#include "platform/Palet.h"

namespace Grafiek {

namespace {

const QColor Vlak(255, 224, 192);     // the plot area
const QColor GoedBand(128, 255, 128); // the band of right values
// This is the y of value 0. The band 135 to 175 spans values +10 to -10 at 2 pixels per unit.
constexpr int Nullijn = 155;

// A bevelled frame: the right and bottom sides first, then the left and top.
void kader(Bewaakt& doe, int x1, int y1, int x2, int y2, bool verzonken)
{
    Tekenaar& t = doe.t();
    // The two colours swap between sunken and raised, so one frame looks pressed in and the other
    // stands out.
    const QColor eerst = Palet::kleur(verzonken ? 15 : 8);
    const QColor dan = Palet::kleur(verzonken ? 8 : 15);
    doe([&] { t.lijn(x2, y1, x2, y2, eerst); });
    doe([&] { t.lijn(x2, y2, x1, y2, eerst); });
    doe([&] { t.lijn(x1, y2, x1, y1, dan); });
    doe([&] { t.lijn(x1, y1, x2, y1, dan); });
}

void drukOp(Bewaakt& doe, double x, double y, const QString& tekst)
{
    Tekenaar& t = doe.t();
    t.zetPositie(x, y);
    doe([&] { t.druk(tekst, Tekenaar::OpRegel); });
}

} // namespace

void TekenGrafiek(Bewaakt& doe, const Meetwaarden& waarden, const Meetrekening::Referenties& referenties, Op op)
{
    Tekenaar& t = doe.t();
    const QColor voor = t.voorkleur();
    // The screen gets only the black backdrop. Any other target first fills the whole 640 by 480
    // and builds the bevel from overlapping blocks.
    if (op == Op::Scherm) {
        doe([&] { t.blok(96, 31, 604, 279, Qt::black); });
    } else {
        doe([&] { t.blok(0, 0, 640, 480, Palet::kleur(7)); });
        doe([&] { t.blok(96, 31, 604, 279, Qt::black); });
        doe([&] { t.blok(93, 28, 607, 282, Palet::kleur(15)); });
        doe([&] { t.blok(96, 31, 607, 282, Palet::kleur(8)); });
        doe([&] { t.blok(96, 31, 604, 279, Qt::black); });
    }
    doe([&] { t.blok(100, 35, 600, 275, Vlak); });
    doe([&] { t.blok(100, 135, 600, 175, GoedBand); });

    // This draws 11 lines, at x 100, 150 and so on up to 600, and they reach 5 pixels past the
    // plot area at top and bottom.
    for (int x = 100; x <= 600; x += 50)
        doe([&] { t.lijn(x, 30, x, 280, Qt::black); });

    if (op == Op::Scherm) {
        kader(doe, 93, 28, 607, 282, true);
        kader(doe, 94, 29, 606, 281, true);
        kader(doe, 95, 30, 605, 280, true);
        kader(doe, 33, 285, 607, 304, false);
        kader(doe, 34, 286, 606, 303, false);
        kader(doe, 33, 28, 90, 282, false);
        kader(doe, 34, 29, 89, 281, false);
    }

    t.zetVoorkleur(Palet::kleur(1));
    // Labels of negative values start further left than the x 50 used for the others.
    const int negatiefX = op == Op::Scherm ? 46 : 42;
    for (int k = 0; k <= 22; ++k) {
        const int y = 45 + 10 * k;
        // At k 0 the line is at y 45 with label 55; at k 11, y 155 is value 0 on Nullijn; at k 22,
        // y 265 is value -55.
        const int v = 55 - 5 * k;
        doe([&] { t.lijn(100, y, 600, y, Palet::kleur(1)); });
        drukOp(doe, v < 0 ? negatiefX : 50, y - 6, Meetrekening::schaalTekst(v));
    }

    t.zetVoorkleur(Qt::black);
    drukOp(doe, 40, 289, QStringLiteral("Maat Nr."));
    for (int i = 1; i <= 10; ++i) {
        // Values and references are read at indices 1 to 10.
        const double d = Meetrekening::balk(waarden[i], referenties[i]);
        const QColor kleur = Palet::kleur(Meetrekening::paletkleur(Meetrekening::klasse(d)));
        // Bar 1 spans x 102 to 148 and bar 10 spans 552 to 598, each inside its 50-pixel column.
        const int x = 102 + 50 * (i - 1);
        // The bar runs from the zero line to Nullijn + d, so the sign of d decides which way it
        // grows.
        doe([&] { t.blok(x, Nullijn, x + 46, Nullijn + d, kleur); });
        // Each number is placed under its bar: i = 1 prints at x 115.
        drukOp(doe, 65 + 50 * i, 289, Tekenaar::getalTekst(i));
    }
    // The foreground colour taken at the start is restored, since the labels changed it.
    t.zetVoorkleur(voor);
}

} // namespace Grafiek
