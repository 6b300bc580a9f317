// SPDX-License-Identifier: EUPL-1.2
#include "Hulpoverzicht.h"

#include "platform/Bewaakt.h"
#include "platform/Palet.h"

#include <algorithm>

namespace Hulpoverzicht {

namespace {

constexpr double Regel = 225;     // the grid's row step
constexpr double Links = 200;     // the grid's names begin here
constexpr double Waarden = 3360;  // the grid's first lesson column
constexpr double Kolom = 300;     // and its width
constexpr double Tekstboven = 15; // a text stands this far above its row's line, as in the grid

// The lines of the block, from its top, and the step of the list of pupils
// below a 6: a line each, closer together (in a smaller size) where a long
// list would run past the bottom.
struct Plaatsen {
    double tabel, gemist, zwak, stap;
};
Plaatsen plaatsen(const Klashulp::Analyse& a, const Opmaak& o)
{
    const double tabel = o.boven + 400;
    const double gemist = tabel + 3 * Regel + 200;
    const double zwak = gemist + std::max<qsizetype>(1, a.meestGemist.size()) * Regel + 200;
    const auto rijen = static_cast<double>(a.onvoldoende.size());
    const double stap = rijen == 0 ? Regel : std::min(Regel, (o.onder - zwak) / (1 + rijen));
    return {tabel, gemist, zwak, stap};
}

void drukOp(Bewaakt& doe, double x, double y, const QString& tekst)
{
    Tekenaar& t = doe.t();
    t.zetPositie(x, y);
    doe([&] { t.druk(tekst, Tekenaar::OpRegel); });
}

// The pupils below a 6: the whole name, and each grade below 6 in its
// lesson's column of the table above.
void zwakken(Bewaakt& doe, const Klashulp::Analyse& a, const Opmaak& o, const Plaatsen& p)
{
    Tekenaar& t = doe.t();
    const double punten = t.lettertype().punten;
    // The size that fits the step (a 10 point line takes 225 units), and the
    // name its room before the first lesson column: never cut.
    t.zetTekstgrootte(std::min(punten, std::max(6.0, punten * p.stap / Regel)));
    const double ruimte = Waarden - Links - 60;
    for (int i = 0; i < a.onvoldoende.size(); ++i) {
        const Klashulp::Zwakke& z = a.onvoldoende[i];
        const double y = p.zwak + (1 + i) * p.stap;
        const double grootte = t.lettertype().punten;
        while (t.tekstBreedte(z.naam) > ruimte && t.lettertype().punten > 5)
            t.zetTekstgrootte(t.lettertype().punten - 0.5);
        drukOp(doe, Links, y, z.naam);
        t.zetTekstgrootte(grootte);
        t.zetVoorkleur(o.onvoldoende);
        for (int l = 0; l < z.lessen.size(); ++l) {
            const QString cijfer = QString::number(z.cijfers[l]);
            drukOp(doe, Waarden + (z.lessen[l] - 1) * Kolom + (Kolom - t.tekstBreedte(cijfer)) / 2, y, cijfer);
        }
        t.zetVoorkleur(Qt::black);
    }
    t.zetTekstgrootte(punten);
}

void tabel(Bewaakt& doe, const Klashulp::Analyse& a, const Opmaak& o, double boven)
{
    Tekenaar& t = doe.t();
    const double rechts = Waarden + 10 * Kolom;
    for (int r = 0; r <= 3; ++r) {
        t.zetLijndikte(r == 0 || r == 3 ? 2 : 1);
        doe([&] { t.lijn(100, boven + r * Regel, rechts, boven + r * Regel, Qt::black); });
    }
    for (int k = 0; k <= 10; ++k) {
        t.zetLijndikte(k == 0 || k == 10 ? 2 : 1);
        const double x = Waarden + k * Kolom;
        doe([&] { t.lijn(x, boven, x, boven + 3 * Regel, Qt::black); });
    }
    t.zetLijndikte(2);
    doe([&] { t.lijn(100, boven, 100, boven + 3 * Regel, Qt::black); });
    t.zetLijndikte(1);

    // Each row's text stands just above the row's top line, as in the grid.
    const double y0 = boven - Tekstboven;
    drukOp(doe, Links, y0, QStringLiteral("Les"));
    drukOp(doe, Links, y0 + Regel, QStringLiteral("Gemiddelde"));
    drukOp(doe, Links, y0 + 2 * Regel, QStringLiteral("Gedaan door (van %1)").arg(a.leerlingen));
    // The figures smaller than the grid's grades, not bold, and centred in
    // their column: "6,5" in the grid's font fills a column from line to
    // line, and bold two points less still touches the lines.
    const double punten = t.lettertype().punten;
    const bool vet = t.lettertype().vet;
    t.zetTekstgrootte(punten - 2);
    t.zetVet(false);
    auto midden = [&](int c, double y, const QString& tekst) {
        drukOp(doe, Waarden + (c - 1) * Kolom + (Kolom - t.tekstBreedte(tekst)) / 2, y, tekst);
    };
    for (int c = 1; c <= Klashulp::Lessen; ++c) {
        midden(c, y0, QString::number(c));
        const Resultaten::Gemiddelde& g = a.perLes[c];
        if (g.bestaat()) {
            // "10" for a class of tens: "10,0" does not fit the column.
            t.zetVoorkleur(g.onvoldoende() ? o.onvoldoende : QColor(Qt::black));
            midden(c, y0 + Regel, g.isTien() ? QStringLiteral("10") : g.tekst());
            t.zetVoorkleur(Qt::black);
        } else {
            midden(c, y0 + Regel, QStringLiteral("-"));
        }
        midden(c, y0 + 2 * Regel, QString::number(g.aantal));
    }
    t.zetTekstgrootte(punten);
    t.zetVet(vet);
}

} // namespace

double onderkant(const Klashulp::Analyse& a, const Opmaak& o)
{
    const Plaatsen p = plaatsen(a, o);
    return p.zwak + (1 + std::max<qsizetype>(1, a.onvoldoende.size())) * p.stap;
}

void teken(Bewaakt& doe, const Klashulp::Analyse& a, const Opmaak& o)
{
    Tekenaar& t = doe.t();
    const Plaatsen p = plaatsen(a, o);
    const double punten = t.lettertype().punten;
    t.zetVoorkleur(Palet::kleur(1));
    t.zetTekstgrootte(12);
    drukOp(doe, Links, o.boven, QStringLiteral("Wie heeft hulp nodig?"));
    t.zetTekstgrootte(punten);
    t.zetVoorkleur(Qt::black);

    tabel(doe, a, o, p.tabel);

    drukOp(doe, Links, p.gemist, QStringLiteral("Les 1, het vaakst gemist:"));
    if (a.les1Gedaan == 0)
        drukOp(doe, Waarden, p.gemist, QStringLiteral("nog niemand heeft les 1 gedaan."));
    else if (a.meestGemist.isEmpty())
        drukOp(doe, Waarden, p.gemist, QStringLiteral("niets: geen enkele misser."));
    for (int i = 0; i < a.meestGemist.size(); ++i) {
        const Klashulp::Onderdeel& d = a.meestGemist[i];
        drukOp(doe, Waarden, p.gemist + i * Regel,
               d.naam + (d.missers == 1 ? QStringLiteral(" (1 keer)") : QStringLiteral(" (%1 keer)").arg(d.missers)));
    }

    drukOp(doe, Links, p.zwak, QStringLiteral("Lager dan een 6 (cijfer per les):"));
    if (a.onvoldoende.isEmpty())
        drukOp(doe, Waarden, p.zwak, QStringLiteral("niemand."));
    zwakken(doe, a, o, p);
}

} // namespace Hulpoverzicht
