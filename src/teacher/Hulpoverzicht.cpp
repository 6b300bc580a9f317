#include "Hulpoverzicht.h"

#include "platform/Bewaakt.h"
#include "platform/Palet.h"

namespace Hulpoverzicht {

namespace {

constexpr double Regel = 225;     // the grid's row step
constexpr double Links = 200;     // the grid's names begin here
constexpr double Waarden = 3360;  // the grid's first lesson column
constexpr double Kolom = 300;     // and its width
constexpr double Tekstboven = 15; // a text stands this far above its row's line, as in the grid

// The lines of the block, from its top.
struct Plaatsen {
    double tabel, gemist, zwak;
};
Plaatsen plaatsen(const Opmaak& o)
{
    const double tabel = o.boven + 400;
    const double gemist = tabel + 3 * Regel + 200;
    return {tabel, gemist, gemist + Klashulp::MeestGemist * Regel + 200};
}

int rijenZwak(const Klashulp::Analyse& a)
{
    return static_cast<int>((a.onvoldoende.size() + 1) / 2);
}

void drukOp(Bewaakt& doe, double x, double y, const QString& tekst)
{
    Tekenaar& t = doe.t();
    t.zetPositie(x, y);
    doe([&] { t.druk(tekst, Tekenaar::OpRegel); });
}

// The lessons with a grade below 6 as the room allows: with their grades
// ":  2 (5), 9 (3)", the lessons only ":  2, 9", or how many ":  10 lessen".
QString lessenTekst(Tekenaar& t, const Klashulp::Zwakke& z, double ruimte)
{
    QStringList met, zonder;
    for (int i = 0; i < z.lessen.size(); ++i) {
        met << QStringLiteral("%1 (%2)").arg(z.lessen[i]).arg(z.cijfers[i]);
        zonder << QString::number(z.lessen[i]);
    }
    const QStringList vormen{met.join(QStringLiteral(", ")), zonder.join(QStringLiteral(", ")),
                             QStringLiteral("%1 lessen").arg(z.lessen.size())};
    for (const QString& v : vormen)
        if (t.tekstBreedte(QStringLiteral(":  ") + v) <= ruimte)
            return QStringLiteral(":  ") + v;
    return QStringLiteral(":  ") + vormen.last();
}

// The name cut short where the column would not hold it with the lessons.
QString passendeNaam(Tekenaar& t, const QString& naam, double ruimte)
{
    if (t.tekstBreedte(naam) <= ruimte)
        return naam;
    QString kort = naam;
    while (kort.size() > 1 && t.tekstBreedte(kort + QStringLiteral("..")) > ruimte)
        kort.chop(1);
    return kort.trimmed() + QStringLiteral("..");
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
    // The figures a size smaller than the grid's grades and centred in their
    // column: "6,5" in the grid's font fills a column from line to line.
    const double punten = t.lettertype().punten;
    t.zetTekstgrootte(punten - 2);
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
}

} // namespace

double onderkant(const Klashulp::Analyse& a, const Opmaak& o)
{
    return plaatsen(o).zwak + (1 + rijenZwak(a)) * Regel;
}

void teken(Bewaakt& doe, const Klashulp::Analyse& a, const Opmaak& o)
{
    Tekenaar& t = doe.t();
    const Plaatsen p = plaatsen(o);
    const double punten = t.lettertype().punten;
    t.zetVoorkleur(Palet::kleur(1));
    t.zetTekstgrootte(12);
    drukOp(doe, Links, o.boven, QStringLiteral("Wie heeft hulp nodig?"));
    t.zetTekstgrootte(punten);
    t.zetVoorkleur(Qt::black);

    tabel(doe, a, o, p.tabel);

    drukOp(doe, Links, p.gemist, QStringLiteral("Les 1, het vaakst gemist:"));
    if (a.les1Gedaan == 0)
        drukOp(doe, Waarden, p.gemist, QStringLiteral("niemand heeft les 1 al gedaan."));
    else if (a.meestGemist.isEmpty())
        drukOp(doe, Waarden, p.gemist, QStringLiteral("niets: geen enkele misser."));
    for (int i = 0; i < a.meestGemist.size(); ++i) {
        const Klashulp::Onderdeel& d = a.meestGemist[i];
        drukOp(doe, Waarden, p.gemist + i * Regel,
               d.naam + (d.missers == 1 ? QStringLiteral(" (1 keer)") : QStringLiteral(" (%1 keer)").arg(d.missers)));
    }

    drukOp(doe, Links, p.zwak, QStringLiteral("Lager dan een 6 (les en cijfer):"));
    if (a.onvoldoende.isEmpty())
        drukOp(doe, Waarden, p.zwak, QStringLiteral("niemand."));
    const int rijen = rijenZwak(a);
    for (int i = 0; i < a.onvoldoende.size(); ++i) {
        const Klashulp::Zwakke& z = a.onvoldoende[i];
        const double x = Links + (i / rijen) * o.kolombreedte;
        // The name keeps room for a few letters at least.
        const double ruimte = o.kolombreedte - 150;
        const QString lessen = lessenTekst(t, z, ruimte - t.tekstBreedte(QStringLiteral("Wwwwww..")));
        const QString naam = passendeNaam(t, z.naam, ruimte - t.tekstBreedte(lessen));
        drukOp(doe, x, p.zwak + (1 + i % rijen) * Regel, naam + lessen);
    }
}

} // namespace Hulpoverzicht
