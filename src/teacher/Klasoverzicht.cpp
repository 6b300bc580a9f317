// SPDX-License-Identifier: EUPL-1.2
#include "Klasoverzicht.h"

#include "Hulpoverzicht.h"
#include "Kaders.h"
#include "Resultaten.h"

#include "platform/Aanwijzer.h"
#include "platform/Bewaakt.h"
#include "platform/Dialoog.h"
#include "platform/Palet.h"
#include "platform/Printer.h"
#include "platform/Spaties.h"
#include "records/Afdruknaam.h"
#include "state/Programma.h"

#include <array>
#include <functional>

namespace {

struct Opmaak {
    double rijenBoven;     // the first row's line
    QColor onvoldoende;    // grades 1 to 5
    bool scherm;           // the window has frames, a note and its own legend
};

constexpr double RijStap = 225;
// The printed page has room below the colophon (it ends at 7950) for who needs help.
const Hulpoverzicht::Opmaak HulpOpPapier{8250, (11.69 - 0.5) * 1440 - 300, Palet::kleur(12)}; // A4 less the margins
// On the window: down to the grid's frame.
const Hulpoverzicht::Opmaak HulpOpScherm{600, 7100, Palet::kleur(12)};

void tekenRijen(Bewaakt& doe, const QString& klas, const QList<LeerlingRecord>& leerlingen, const Opmaak& o)
{
    Tekenaar& t = doe.t();
    t.zetTekstgrootte(16);
    t.zetPositie(500, 200);
    doe([&] { t.druk(klas, Tekenaar::OpRegel); });
    t.zetTekstgrootte(10);
    for (int n = 1; n <= 11; ++n) {
        t.zetPositie(3350 + 300 * (n - 1), 250);
        doe([&] { t.drukGetal(n); });
    }
    double y = o.rijenBoven;
    for (const LeerlingRecord& r : leerlingen) {
        t.zetPositie(200, y);
        doe([&] { t.druk(Resultaten::volledigeNaam(r), Tekenaar::OpRegel); });
        const Resultaten::Kolommen k = Resultaten::kolommen(r);
        for (int c = 1; c <= 11; ++c) {
            t.zetPositie(300 * c + 3085, y);
            const int v = k[c];
            if (v == 0) {
                doe([&] { t.druk(QStringLiteral(" -"), Tekenaar::OpRegel); });
                continue;
            }
            if (v == 10)
                t.zetHuidigeX(t.huidigeX() - 60);
            t.zetVoorkleur(v <= 5 ? o.onvoldoende : QColor(Qt::black));
            doe([&] { t.drukGetal(v); });
            t.zetVoorkleur(Qt::black);
        }
        const Resultaten::Gemiddelde g = Resultaten::gemiddelde(k);
        t.zetPositie(6700, y);
        if (!g.bestaat()) {
            doe([&] { t.druk(QStringLiteral("  -"), Tekenaar::OpRegel); });
        } else {
            t.zetVoorkleur(g.onvoldoende() ? o.onvoldoende : QColor(Qt::black));
            if (!g.isTien())
                t.zetHuidigeX(t.huidigeX() + 130);
            doe([&] { t.druk(g.tekst(), Tekenaar::OpRegel); });
            t.zetVoorkleur(Qt::black);
        }
        y += RijStap;
    }
}

void tekenRaster(Bewaakt& doe)
{
    Tekenaar& t = doe.t();
    for (int k = 0; k <= 10; ++k) {
        const int x = 3360 + 300 * k;
        t.zetLijndikte(x == 3360 || x == 4260 || x == 5160 || x == 6060 ? 2 : 1);
        doe([&] { t.lijn(x, 150, x, 7130, Qt::black); });
    }
    for (int k = 0; k <= 28; ++k) {
        const int y = 600 + 225 * k;
        t.zetLijndikte((y - 600) % 1125 == 0 ? 2 : 1);
        doe([&] { t.lijn(100, y, 7160, y, Qt::black); });
    }
    t.zetLijndikte(2);
    doe([&] { t.lijn(6660, 150, 6660, 7130, Qt::black); });
    doe([&] { t.kader(100, 150, 7160, 7130, Qt::black); });
    t.zetLijndikte(1);
}

void drukRegels(Bewaakt& doe, double x, double y, const QStringList& regels)
{
    Tekenaar& t = doe.t();
    t.zetPositie(x, y);
    for (const QString& regel : regels) {
        t.zetHuidigeX(x);
        doe([&] { t.druk(regel); });
    }
}

// The window's frames around the grid, the legend and the note box; the
// note's text is the page's own. Black after it.
void tekenKaders(Bewaakt& doe)
{
    Tekenaar& t = doe.t();
    VerhoogdKader(t, 55, 105, 7205, 7160);
    VerzonkenKader(t, 25, 75, 7235, 7190);
    t.kader(40, 90, 7220, 7185, Palet::kleur(8));

    VerzonkenKader(t, 7300, 75, 9530, 3060);
    VerhoogdKader(t, 7330, 105, 9500, 3030);
    t.kader(7315, 90, 9515, 3045, Palet::kleur(8));
    t.zetVoorkleur(Palet::kleur(1));
    drukRegels(doe, 7515, 230,
               {QStringLiteral("1 = Benamingen."), QStringLiteral("2 = Aflezen mm."), QStringLiteral("3 = Aflezen nonius."),
                QStringLiteral("4 = Afl. + Inst."), QStringLiteral("5 = Oef. aflezen."), QStringLiteral("6 = Oef. instellen."),
                QStringLiteral("7 = Meting 1."), QStringLiteral("8 = Meting 2."), QStringLiteral("9 = Meting 3.")});
    drukRegels(doe, 7400, t.huidigeY(), {QStringLiteral("10 = Meting 4."), QStringLiteral("11 = reserve.")});

    VerhoogdKader(t, 7300, 3400, 9530, 5930);
    VerzonkenKader(t, 7330, 3430, 9500, 5900);
    t.kader(7315, 3415, 9515, 5915, Palet::kleur(8));
    t.zetVoorkleur(Qt::black);
}

// The class shown is no longer in the file.
QString klasWeg(const Programma& p)
{
    return QStringLiteral("Klas ") + zonderSlotspaties(p.Klas.naam()) + QStringLiteral(" staat niet meer in het leerlingbestand");
}

} // namespace

Klasoverzicht::Klasoverzicht(Programma& programma) : m_p(programma)
{
}

std::optional<QList<LeerlingRecord>> Klasoverzicht::leesKlas()
{
    // The pupils from slot 1 up to the first empty slot, in one visit to the
    // file, of the class by its name: another workstation may have deleted a
    // class before it (and moved this one) or this one itself. When the file
    // stays in use the rows are those last read.
    const auto inhoud = m_p.leerlingbestand().LeesKlas(m_p.Klas.KlasNaam, m_p.KlasNummer);
    if (!inhoud)
        return m_getoond;
    if (inhoud->klas == 0)
        return std::nullopt;
    m_p.KlasNummer = static_cast<qint16>(inhoud->klas);
    return inhoud->leerlingen;
}

void Klasoverzicht::teken(Tekenaar& t)
{
    m_p.LeerlingNummer = 1;
    const auto gelezen = leesKlas();
    if (!gelezen) {
        // Said on the window, not in a box: a redraw comes unasked, after
        // every box that covered the window, too.
        m_getoond.clear();
        Bewaakt doe(t);
        tekenKop(t);
        drukRegels(doe, 500, 3500, {klasWeg(m_p) + u'.', QStringLiteral("Misschien is de klas op een andere computer gewist.")});
        return;
    }
    const QList<LeerlingRecord>& leerlingen = *gelezen;
    m_getoond = leerlingen;
    if (m_pagina == Pagina::Hulp) {
        tekenHulp(t, leerlingen);
        return;
    }
    Bewaakt doe(t);
    t.zetVet(true);
    t.zetVoorkleur(Qt::black);
    tekenRijen(doe, m_p.Klas.naam(), leerlingen, {585, Palet::kleur(12), true});
    m_p.LeerlingNummer = static_cast<qint16>(leerlingen.size() + 1);
    tekenRaster(doe);
    tekenKaders(doe);
    drukRegels(doe, 7500, 3500, {QStringLiteral("U kunt de leerling"), QStringLiteral("een les over laten"), QStringLiteral("doen.")});
    drukRegels(doe, 7500, t.huidigeY() + 50,
               {QStringLiteral("Klik daarvoor op"), QStringLiteral("de les welke de"), QStringLiteral("leerling over mag"), QStringLiteral("doen.")});
    drukRegels(doe, 7500, t.huidigeY() + 50, {QStringLiteral("De resultaten wor-"), QStringLiteral("den dan gewist.")});
}

void Klasoverzicht::tekenKop(Tekenaar& t)
{
    t.zetVet(true);
    t.zetVoorkleur(Qt::black);
    t.zetTekstgrootte(16);
    t.zetPositie(500, 200);
    t.druk(m_p.Klas.naam(), Tekenaar::OpRegel);
    t.zetTekstgrootte(10);
}

void Klasoverzicht::tekenHulp(Tekenaar& t, const QList<LeerlingRecord>& leerlingen)
{
    // The second page keeps the grid's frames, title and legend; the note says
    // what the figures are instead of how to redo a lesson.
    Bewaakt doe(t);
    tekenKop(t);
    m_p.LeerlingNummer = static_cast<qint16>(leerlingen.size() + 1);
    Hulpoverzicht::teken(doe, Klashulp::analyseer(leerlingen), HulpOpScherm);
    tekenKaders(doe);
    drukRegels(doe, 7500, 3500, {QStringLiteral("Het gemiddelde is"), QStringLiteral("dat van wie de les"), QStringLiteral("gedaan heeft.")});
    drukRegels(doe, 7500, t.huidigeY() + 50, {QStringLiteral("Een 1 tot en met 5"), QStringLiteral("is onvoldoende.")});
    drukRegels(doe, 7500, t.huidigeY() + 50, {QStringLiteral("Een les overdoen:"), QStringLiteral("terug naar de"), QStringLiteral("cijfers.")});
}

namespace {
// Without a printer the printout is a PDF named after the class, and never
// over an earlier one: a teacher who prints 2B and then 3C keeps both.
QString pdfNaam(const Programma& p)
{
    QString klas = Afdruknaam::veilig(p.Klas.naam());
    if (klas.isEmpty())
        klas = QStringLiteral("klas");
    return Afdruknaam::vrij(p.programmamap(), QStringLiteral("Klasoverzicht - ") + klas);
}
} // namespace

void Klasoverzicht::druk()
{
    Zandloper zandloper;
    const auto gelezen = leesKlas();
    if (!gelezen) {
        m_p.dialoog().toon({klasWeg(m_p) + QStringLiteral(": er is niets afgedrukt."), {}, Icoon::Waarschuwing});
        return;
    }
    const QList<LeerlingRecord>& leerlingen = *gelezen;
    std::unique_ptr<Printer> printer = m_p.diensten().printer(pdfNaam(m_p));
    Printer& t = *printer;
    Bewaakt doe(t, [this, &t] { return printerNogmaals(m_p.dialoog(), t); });
    t.zetLettertype({10, false});
    t.zetVoorkleur(Qt::black);
    t.zetOorsprong(-(t.paginaBreedte() - 9600) / 2, 0);
    m_p.LeerlingNummer = 1;
    tekenRijen(doe, m_p.Klas.naam(), leerlingen, {600, Palet::kleur(12), false});
    m_p.LeerlingNummer = static_cast<qint16>(leerlingen.size() + 1);
    tekenRaster(doe);
    doe([&] { t.kader(40, 90, 7220, 7185, Palet::kleur(8)); });
    doe([&] { t.kader(7315, 90, 9515, 3045, Palet::kleur(8)); });
    t.zetVoorkleur(Palet::kleur(1));
    drukRegels(doe, 7400, 230,
               {QStringLiteral("1 = Benamingen."), QStringLiteral("2 = Aflezen mm."), QStringLiteral("3 = Aflezen nonius."),
                QStringLiteral("4 = Aflezen/Instellen"), QStringLiteral("5 = Oefenen aflezen."), QStringLiteral("6 = Oefenen instellen."),
                QStringLiteral("7 = Meting 1."), QStringLiteral("8 = Meting 2."), QStringLiteral("9 = Meting 3."),
                QStringLiteral("10 = Meting 4."), QStringLiteral("11 = reserve.")});
    t.zetVoorkleur(Qt::black);
    doe([&] { t.kader(7315, 3415, 9515, 5915, Palet::kleur(8)); });
    doe([&] { t.kader(7315, 3415, 9515, 5915, Qt::black); });
    t.zetLettertype({8, true});
    t.zetPositie(7770, 4300);
    doe([&] { t.druk(QStringLiteral("Glijpeil - ") + m_p.MakerTekst, Tekenaar::OpRegel); });
    t.zetLettertype({10, false});
    t.zetLijndikte(2);
    doe([&] { t.kader(40, 7400, 9515, 7950, Qt::black); });
    doe([&] { t.kader(70, 7430, 9485, 7920, Qt::black); });
    t.zetPositie(400, 7550);
    doe([&] { t.druk(QStringLiteral("  ") + m_p.ColofonRegel, Tekenaar::OpRegel); });
    t.zetLijndikte(1);
    // Who needs help, below the page as it was: the grid stays where it stood.
    Hulpoverzicht::teken(doe, Klashulp::analyseer(leerlingen), HulpOpPapier);
    rondAfdrukAf(t, doe, m_p.dialoog());
}

QList<Tekenvlak::Plek> Klasoverzicht::plekken() const
{
    QList<Tekenvlak::Plek> uit;
    if (m_pagina != Pagina::Cijfers)
        return uit;
    for (int rij = 1; rij <= m_getoond.size(); ++rij) {
        const QString naam = Resultaten::volledigeNaam(m_getoond[rij - 1]);
        for (int les = 1; les <= Lessen; ++les) {
            // The square between the grid's lines, where a click lands on the same cell.
            const QPointF hoek(3360 + 300 * (les - 1), 600 + RijStap * (rij - 1));
            uit.append({QRectF(hoek, QSizeF(300, RijStap)), naam + QStringLiteral(", les %1").arg(les)});
        }
    }
    return uit;
}

Klasoverzicht::Cel Klasoverzicht::celOp(double x, double y)
{
    // Whole parts, truncated towards zero: a click just left of or above the grid is no cell.
    const int c = static_cast<int>((x - 3075) / 300);
    const int r = static_cast<int>((y - 390) / 225);
    if (c <= 0 || c >= 12 || r <= 0 || r >= 30)
        return {};
    return {r, c};
}
