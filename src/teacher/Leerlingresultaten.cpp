// SPDX-License-Identifier: EUPL-1.2
#include "Leerlingresultaten.h"

#include "Kaders.h"
#include "Resultaten.h"

#include "platform/Palet.h"
#include "platform/Spaties.h"
#include "platform/Tekenaar.h"
#include "records/Meetbeoordeling.h"
#include "state/Programma.h"

#include <array>

namespace {

// The table of the frame, one row per line: lesson 1 part, lesson 2 and 3
// exercise, lesson 4 label and value, each with the tab column it stands at.
struct Cel {
    // The text column handed to tab before the cell is printed; 0 marks a row with no such cell,
    // which tekenVastDeel skips along with its text.
    int tab;
    const char* tekst;
};
// One printed line: deel at the line's start, then the four cells in the order les2, les3, les4,
// waarde, each kept on the line, and a bare druk ends it. The tenth row has no deel because lesson
// 1 has nine parts, and tekenWaarden writes no lesson 1 counter on that row.
struct Tabelregel {
    const char* deel;
    Cel les2, les3, les4, waarde;
};
const std::array<Tabelregel, 10> Tabel = {{
    {"    Losse bek", {33, "43"}, {45, "0,5 "}, {57, "Instellen"}, {68, "14,20"}},
    {"    Schuif", {33, "21"}, {45, "0,1 "}, {0, ""}, {68, "39,75"}},
    {"    Millimeter verd.", {33, "66"}, {45, "0,9 "}, {0, ""}, {68, "22,05"}},
    {"    Vaste bek", {33, "17"}, {45, "0,4 "}, {0, ""}, {67, "102,90"}},
    {"    Diepte meetstift", {33, "52"}, {45, "0,7 "}, {0, ""}, {68, "33,35"}},
    {"    Vastzetschroef", {34, "0"}, {45, "0,45 "}, {57, "Aflezen"}, {68, "21,25"}},
    {"    Nonius", {32, "142"}, {45, "0,05 "}, {0, ""}, {68, "44,60"}},
    {"    Binnenbekken", {33, "83"}, {45, "0,75 "}, {0, ""}, {67, "104,05"}},
    {"    Buiten bekken", {32, "100"}, {45, "0,55 "}, {0, ""}, {69, "8,70"}},
    {"", {33, "39"}, {45, "0,85 "}, {0, ""}, {68, "33,75 "}},
}};

// The four coordinates go straight to VerhoogdKader or VerzonkenKader, and verhoogd picks which
// one. They are drawn in array order, so a later frame lies over an earlier one.
struct Kader {
    int l, b, r, o;
    bool verhoogd;
};
const std::array<Kader, 24> Kaders = {{
    {70, 3500, 2920, 4725, false}, {95, 3515, 2905, 3925, true},  {95, 3940, 2905, 4710, true},
    {70, 90, 2920, 3380, false},   {85, 105, 2905, 505, true},    {85, 520, 2905, 2995, true},
    {85, 3010, 2905, 3365, true},  {100, 535, 2890, 2980, false}, {3585, 90, 9290, 3380, false},
    {3600, 105, 9275, 505, true},  {3600, 520, 9275, 2995, true}, {3600, 3010, 5030, 3365, true},
    {5045, 3010, 6455, 3365, true}, {6475, 3010, 9275, 3365, true}, {3630, 535, 5000, 2980, false},
    {5060, 535, 6430, 2980, false}, {6490, 535, 9250, 2980, false}, {3585, 3500, 9290, 6480, false},
    {3600, 3515, 9275, 3925, true}, {3600, 3940, 5800, 5565, true}, {3600, 5580, 5800, 6465, true},
    {5815, 3940, 9275, 6465, true}, {70, 5080, 2920, 5965, false}, {85, 5095, 2905, 5950, true},
}};

// tekenWaarden starts its counters at this same line, so that each counter lands on its table row.
constexpr double TabelBoven = 600;   // the first table line
// The practice grades in tekenWaarden start here too, beside "Cijfer Aflezen" and, 90 lower,
// "Cijfer Instellen".
constexpr double CijferAflezen = 4045; // the line of "Cijfer Aflezen"

// The table's strings are read as UTF-8.
QString tekst(const char* t)
{
    return QString::fromUtf8(t);
}

} // namespace

Leerlingresultaten::Leerlingresultaten(Tekenaar& venster, Programma& programma) : m_t(venster), m_p(programma)
{
}

// When the read fails or finds no class, the working record and KlasNummer stay as they were, and
// the fixed part is still drawn.
void Leerlingresultaten::tekenKader()
{
    // Quietly, as this comes with every redraw; by the class's name, so that
    // a class moved meanwhile never shows another class's pupil at this place.
    const auto op = m_p.leerlingbestand().LeesLeerlingOp(m_p.Klas.KlasNaam, m_p.KlasNummer, m_p.LeerlingNummer);
    if (op && op->klas != 0) {
        m_p.KlasNummer = static_cast<qint16>(op->klas);
        m_p.LeerlingRecord = op->record;
    }
    tekenVastDeel();
}

// No read here: the values come from the working record as it stands.
void Leerlingresultaten::tekenOpnieuw(int meetles)
{
    tekenVastDeel();
    tekenWaarden(meetles);
}

void Leerlingresultaten::tekenVastDeel()
{
    Tekenaar& t = m_t;
    // Fills the whole 9600 by 7380 area first, and this is what wipes the previous values when
    // tekenOpnieuw draws anew.
    t.blok(0, 0, 9600, 7380, Palet::kleur(7));
    t.zetVet(true);

    t.zetVoorkleur(Palet::kleur(1));
    t.zetTekstgrootte(14);
    t.zetPositie(0, 120);
    t.tab(3);
    t.druk(QStringLiteral("Benamingen."), Tekenaar::OpRegel);
    t.tab(27);
    t.druk(QStringLiteral("Aflezen van liniaal en nonius."));
    t.zetPositie(0, 3530);
    t.tab(3);
    t.druk(QStringLiteral("Oefenen."));
    t.zetPositie(0, 3530);
    t.tab(27);
    t.druk(QStringLiteral("Meetresultaten."));

    t.zetVoorkleur(Qt::black);
    t.zetTekstgrootte(10);
    t.zetPositie(0, TabelBoven);
    for (const Tabelregel& r : Tabel) {
        t.druk(tekst(r.deel), Tekenaar::OpRegel);
        for (const Cel& c : {r.les2, r.les3, r.les4, r.waarde}) {
            if (c.tab == 0)
                continue;
            t.tab(c.tab);
            t.druk(tekst(c.tekst), Tekenaar::OpRegel);
        }
        t.druk();
    }
    // The same 90 gap follows the counters in tekenWaarden, so the grades land on this "Cijfer"
    // row.
    t.zetHuidigeY(t.huidigeY() + 90);
    for (int kolom : {14, 33, 45, 69}) {
        t.tab(kolom);
        t.druk(QStringLiteral("Cijfer"), Tekenaar::OpRegel);
    }
    t.druk();
    t.zetPositie(0, CijferAflezen);
    t.druk(QStringLiteral("    Cijfer Aflezen"));
    t.zetHuidigeY(t.huidigeY() + 90);
    t.druk(QStringLiteral("    Cijfer Instellen"));

    for (const Kader& k : Kaders) {
        if (k.verhoogd)
            VerhoogdKader(t, k.l, k.b, k.r, k.o);
        else
            VerzonkenKader(t, k.l, k.b, k.r, k.o);
    }

    // The ten labels start at 4000, as tekenMeetwaarden's values do, so value i stands beside
    // "Maat i"; x is set again before each line.
    t.zetPositie(6100, 4000);
    for (int i = 1; i <= 10; ++i) {
        t.zetHuidigeX(6100);
        t.druk(QStringLiteral("Maat ") + Tekenaar::getalTekst(i));
    }

    t.zetPositie(3760, 5650);
    t.zetVoorkleur(Palet::kleur(1));
    t.druk(QStringLiteral("Referentie maten."));
    t.zetHuidigeX(3760);
    t.zetVoorkleur(Qt::black);
    t.druk(QStringLiteral("Gemeten maten."));
    t.zetHuidigeX(3760);
    t.zetVoorkleur(Palet::kleur(4));
    t.druk(QStringLiteral("Foute maten."));
    t.zetVoorkleur(Qt::black);
}

void Leerlingresultaten::tekenWaarden(int meetles)
{
    Tekenaar& t = m_t;
    const LeerlingRecord& r = m_p.LeerlingRecord;

    // The name, in the name box.
    t.zetTekstgrootte(10);
    t.zetVoorkleur(Palet::kleur(1));
    t.zetPositie(0, 5290);
    t.tab(4);
    t.druk(zonderSlotspaties(r.Voornaam.tekst()) + QLatin1Char(' ') + zonderSlotspaties(r.Tussenvoegsel.tekst()));
    t.tab(4);
    t.druk(zonderSpaties(r.Achternaam.tekst()));

    // The miss counters, " -" for a lesson not taken.
    t.zetVoorkleur(Qt::black);
    t.zetPositie(10, TabelBoven);
    // The counter column of lessons 1 to 4; the grades use these columns too, except lesson 1's,
    // which stands at 19.
    const std::array<int, 4> tabs = {20, 38, 51, 74};
    // Indexed by lesson 1..4, so slot 0 stays unused. A grade of 0 means the lesson was not taken,
    // and then every counter of that lesson shows " -".
    std::array<int, 5> cijfer{};
    for (int les = 1; les <= 4; ++les)
        cijfer[les] = lesCijfer(r, les);
    for (int i = 1; i <= 10; ++i) {
        for (int les = 1; les <= 4; ++les) {
            // Lesson 1 has only nine counters, so its column stays empty on the tenth row.
            if (les == 1 && i == 10)
                continue;
            t.tab(tabs[les - 1]);
            if (cijfer[les] == 0)
                t.druk(QStringLiteral(" -"), Tekenaar::OpRegel);
            else
                t.drukGetal(missers(r, les, i));
        }
        t.druk();
    }
    // The grades, 0 written as 0; the grade of lesson 1 one column left of its counters.
    t.zetHuidigeY(t.huidigeY() + 90);
    const std::array<int, 4> cijferTabs = {19, 38, 51, 74};
    for (int les = 1; les <= 4; ++les) {
        t.tab(cijferTabs[les - 1]);
        t.drukGetal(cijfer[les]);
    }
    t.druk();

    // The practice grades.
    t.zetPositie(0, CijferAflezen);
    // Lesson 5 goes on the "Cijfer Aflezen" line, and lesson 6 goes 90 lower, on "Cijfer
    // Instellen".
    for (int oefening : {r.Les5Cijfer, r.Les6Cijfer}) {
        t.tab(20);
        if (oefening == 0)
            t.druk(QStringLiteral(" -"), Tekenaar::OpRegel);
        else
            t.drukGetal(oefening);
        t.druk();
        t.zetHuidigeY(t.huidigeY() + 90);
    }
    tekenMeetwaarden(meetles);
}

void Leerlingresultaten::tekenMeetwaarden(int meetles)
{
    Tekenaar& t = m_t;
    const LeerlingRecord& r = m_p.LeerlingRecord;
    t.zetTekstgrootte(10);
    t.zetPositie(7500, 4000);
    for (int i = 1; i <= 10; ++i) {
        // Both values are indexed 1..10, per measuring lesson meetles. The measured value is black
        // when MaatGoed accepts it against the reference, and otherwise it takes palette colour 4,
        // the colour of the legend's "Foute maten.".
        const double referentie = m_p.ReferentieMaten[meetles][i];
        const int gemeten = r.meetles(meetles)[i];
        t.zetHuidigeX(7500);
        t.zetVoorkleur(Palet::kleur(1));
        t.druk(Resultaten::honderdstenTekst(referentie), Tekenaar::OpRegel);
        t.tab(72);
        t.zetVoorkleur(MaatGoed(referentie, gemeten) ? QColor(Qt::black) : Palet::kleur(4));
        t.druk(Resultaten::honderdstenTekst(gemeten));
    }
    // Leaves the pen black for whatever draws next.
    t.zetVoorkleur(Qt::black);
}
