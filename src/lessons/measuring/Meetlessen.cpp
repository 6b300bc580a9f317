// SPDX-License-Identifier: EUPL-1.2
#include "Meetlessen.h"

#include "Grafiek.h"
#include "Grafiekafdruk.h"
#include "Meetas.h"
#include "Meetrekening.h"
#include "Meetteksten.h"
#include "Werkstukbeeld.h"

#include "lessons/common/Cijferopslag.h"
#include "lessons/common/Opmaak.h"
#include "platform/Bedieningen.h"
#include "platform/Bewaakt.h"
#include "platform/Dialoog.h"
#include "platform/Palet.h"
#include "platform/Paneel3D.h"
#include "platform/Schuifbalk.h"
#include "state/Programma.h"

#include <QFileInfo>
#include <QScrollBar>

namespace {

// The measuring lesson screen: a drawing area, a scroll bar with a read-out of the set size, and
// pages of text grouped in scripts. The constructor builds five scripts. script() picks one from
// the lesson number and from whether a workpiece picture loaded, and pagina() hands its pages out
// by number. Each script has its opening pages, then ten measurement pages, an evaluation page and
// three graph pages. Moving forward from a measurement page stores the scroll bar's size in the
// pupil's record, and the evaluation grades the ten sizes and writes them once. opActiveren clears
// the sizes and loads the picture with the page number set to 0.
const QColor Donkergrijs(128, 128, 128);
const QColor Balkgrijs(224, 224, 224);
const QString Regeleinde = QStringLiteral("\r\n");
constexpr int Juist35_85 = -597; // the scroll bar at 35,85 mm

Lesopzet meetopzet()
{
    // Layout of the shared lesson screen: the text area lies below the 319-pixel drawing area,
    // from y 320 to 430. The keyword panel sits to the right at x 504, and three black lines
    // separate the parts.
    Lesopzet o;
    o.naam = QStringLiteral("Meetlessen");
    o.besturing = QStringLiteral("Panel_Besturing_Nonius");
    o.knoppen = {QStringLiteral("Knop_Verder_Meten"), QStringLiteral("Knop_Terug_Meten"), QStringLiteral("Knop_Help_Meten"),
                 QStringLiteral("Knop_Stop_Meten")};
    // The x positions of the four buttons, in the same order as knoppen.
    o.knopX = {16, 139, 261, 384};
    o.trefwoord = QStringLiteral("Panel_Trefwoord_Meten");
    o.trefwoordPlaats = {504, 320, 137, 47};
    o.trefwoordPunten = 15;
    o.tekstgebied = QRectF(QPointF(0, 320), QPointF(502, 430));
    o.drukbegin = {0, 330};
    o.terugTitel = QStringLiteral("De Glijpeiler.");
    o.stopTitel = QStringLiteral("De Glijpeiler.");
    o.vorigeNaStop = -1;
    o.scheidingen = {{{0, 319, 641, 1}, Qt::black}, {{503, 319, 1, 160}, Qt::black}, {{0, 431, 504, 1}, Qt::black}};
    return o;
}

QString maatTrefwoord(int maat)
{
    return QStringLiteral("Maat  %1").arg(maat);
}

// A page with no help text. bouwScripts and zetHelp add help to chosen pages afterwards.
Pagina tekstpagina(std::optional<QString> trefwoord, std::function<void()> teken)
{
    Pagina p;
    p.trefwoord = std::move(trefwoord);
    p.teken = std::move(teken);
    return p;
}

} // namespace

Meetlessen::Meetlessen(Podium& podium, Programma& programma) : Lesscherm(podium, programma, meetopzet())
{
    zetBezigVlag(programma.SchermBezig);

    Picture_Meten = new Tekenvlak(this);
    Picture_Meten->setObjectName(QStringLiteral("Picture_Meten"));
    Picture_Meten->plaats(0, 0, 641, 319);
    Picture_Meten->zetAchtergrond(Qt::white);
    Picture_Meten->zetLettertype({8.25, true});

    Panel3D1_Scroll_Nonius = new Paneel3D(this, QStringLiteral("Panel3D1_Scroll_Nonius"), {504, 368, 136, 113});
    Panel3D1_Scroll_Nonius->zetAchtergrond(Donkergrijs);
    HScroll1_Meten = new Schuifbalk(Panel3D1_Scroll_Nonius, QStringLiteral("HScroll1_Meten"), {8, 8, 121, 17});
    // The value runs from SchuifLinks to SchuifRechts and starts at the left end.
    HScroll1_Meten->zetBereik(Meetrekening::SchuifLinks, Meetrekening::SchuifRechts);
    HScroll1_Meten->zetStappen(Meetrekening::KleineStap, Meetrekening::GroteStap);
    HScroll1_Meten->zetWaarde(Meetrekening::SchuifLinks);
    // By keys a millimetre a page, right after Verder; a screen reader hears the value in millimetres.
    HScroll1_Meten->zetToetspagina(20 * Meetrekening::KleineStap);
    // ingesteldeMaat is in hundredths of a millimetre, so the position Juist35_85 reads as 35.85.
    HScroll1_Meten->waardeGetal = [](int w) { return Meetrekening::ingesteldeMaat(w) / 100.0; };
    HScroll1_Meten->zetToegankelijk(QStringLiteral("Gemeten maat"), [](int w) { return Meetrekening::maatTekst(Meetrekening::ingesteldeMaat(w)); });
    QWidget::setTabOrder(Knop_Verder(), HScroll1_Meten->balk());
    Panel3D2_Maatis_Meten = new Paneel3D(Panel3D1_Scroll_Nonius, QStringLiteral("Panel3D2_Maatis_Meten"), {8, 32, 120, 73});
    Panel3D2_Maatis_Meten->zetAchtergrond(Donkergrijs);
    auto* opschrift = new Paneel3D(Panel3D2_Maatis_Meten, QStringLiteral("Panel3D1"), {8, 8, 105, 25});
    opschrift->zetAchtergrond(Balkgrijs);
    opschrift->zetOpschrift(QStringLiteral("Gemeten maat"));
    Label_Maatis_Meten = new Label(Panel3D2_Maatis_Meten, QStringLiteral("Label_Maatis_Meten"), {8, 40, 105, 25}, {}, 13.5);
    ::zetTekstkleur(Label_Maatis_Meten, QColor(0, 0, 128));
    ::zetAchtergrond(Label_Maatis_Meten, QColor(255, 255, 128));
    Label_Maatis_Meten->zetRandEnkel(true);
    Label_Maatis_Meten->setAlignment(Qt::AlignCenter);

    Cmd_Drukaf = new Knop(this, QStringLiteral("Cmd_Drukaf"), {384, 328, 105, 25}, QStringLiteral("Druk Af"));
    // Shown only on the last graph page and hidden again by opgeruimd.
    Cmd_Drukaf->hide();

    // Both the finished change and the live drag update the read-out. The read-out being non-empty
    // is what magVerder checks on the entry pages.
    connect(HScroll1_Meten, &Schuifbalk::veranderd, this, &Meetlessen::toonMaat);
    connect(HScroll1_Meten, &Schuifbalk::schuift, this, &Meetlessen::toonMaat);
    connect(Cmd_Drukaf, &QPushButton::clicked, this, &Meetlessen::DrukGrafiekAf);

    bouwScripts();
}

// The scripts ---------------------------------------------------------------

void Meetlessen::bouwScripts()
{
    using namespace Meetteksten;
    auto tekst = [this](std::optional<QString> trefwoord, const QStringList& regels) {
        return tekstpagina(std::move(trefwoord), [this, regels] { drukRegels(regels); });
    };
    // maat runs from 1 to 10, so the table index is maat - 1.
    auto diameter = [this](int maat) { Meetas::TekenDiameter(*Picture_Meten, Meetas::Diameters[maat - 1]); };
    auto lengte = [this](int maat) { Meetas::TekenLengte(*Picture_Meten, Meetas::Lengtes[maat - 1]); };

    // Lesson 1 first teaches the scroll bar.
    auto les1Begin = [&](const QStringList& begin, const QStringList& nodig) {
        // Six opening pages, so lesson 1's first measurement is page 6. Page 2 clears the
        // read-out, and magVerder then asks for the scroll bar to be tried. Page 4 (Les1Pijltjes)
        // only lets the pupil go on with the bar at Juist35_85.
        return QList<Pagina>{
            tekst(QStringLiteral("Meting 1"), begin),
            tekst({}, nodig),
            tekstpagina({}, [this] {
                Label_Maatis_Meten->clear();
                drukRegels(Les1Invoeren);
            }),
            tekst({}, Les1Slepen),
            tekst({}, Les1Pijltjes),
            tekstpagina({}, [this] {
                // Coming back from page 6, the first measurement, puts back this page's keyword
                // and removes that page's mark.
                if (kwamVan(6)) {
                    zetTrefwoord(QStringLiteral("Meting 1"));
                    Picture_Meten->wis();
                }
                drukRegels(Les1Nauwkeurig);
            }),
        };
    };
    // The last argument is false, so the read-out keeps the size at the evaluation.
    m_as1 = maakScript(les1Begin(Les1AsBegin, Les1AsNodig), {AsEersteMaat, AsVolgendeMaat, diameter}, false);
    // No mark function: the picture shows its own dimensions.
    m_beeld1 = maakScript(les1Begin(Les1BeeldBegin, Les1BeeldNodig), {Les1BeeldEersteMaat, BeeldVolgendeMaat, {}}, false);

    // Two opening pages, so the measurements are pages 2 to 11, the evaluation is 12 and the graph
    // pages are 13 to 15.
    m_as2 = maakScript({tekst(QStringLiteral("Meting 2"), Les2AsBegin), tekst(QStringLiteral("Meting 2"), Les2AsScrollbar)},
                       {AsEersteMaat, AsVolgendeMaat, lengte}, false);

    // Lessons 2 to 4 on their picture: the keyword names the lesson.
    const QList<Pagina> beeldBegin{
        tekstpagina({}, [this] {
            zetTrefwoord(QStringLiteral("Meting %1").arg(les()));
            drukRegels(BeeldBegin);
        }),
        tekstpagina({}, [this] {
            // Page 2 replaced the keyword with "Maat  1", so coming back from it sets the lesson's
            // keyword again.
            if (kwamVan(2))
                zetTrefwoord(QStringLiteral("Meting %1").arg(les()));
            drukRegels(BeeldScrollbar);
        }),
    };
    m_beeld = maakScript(beeldBegin, {BeeldEersteMaat, BeeldVolgendeMaat, {}}, true);
    // The same pages as m_beeld, kept apart so that it can get its own help; script() uses it for
    // lessons 3 and 4 without a picture.
    m_beeldZonder = m_beeld;

    for (Script* s : {&m_as1, &m_beeld1})
        for (const auto& [pagina, regels] : Les1Help)
            s->paginas[pagina].help = regels.join(Regeleinde);
    // zetHelp writes help on pages 0 and 1, so it is used only for scripts with at least two
    // opening pages. Lesson 1's two scripts get Les1Help instead.
    zetHelp(m_as2, false);
    zetHelp(m_beeld, true);
    zetHelp(m_beeldZonder, false);
}

Meetlessen::Script Meetlessen::maakScript(QList<Pagina> begin, const Maatpaginas& maten, bool labelLeegBijEvaluatie)
{
    Script s;
    // The opening pages come first, so their count is the index of measurement 1.
    s.eersteMaat = static_cast<int>(begin.size());
    s.paginas = std::move(begin);
    for (int maat = 1; maat <= 10; ++maat)
        s.paginas.append(maatpagina(maten, maat));

    const int evaluatiepagina = s.eersteMaat + 10;
    s.paginas.append(tekstpagina(QStringLiteral("Evaluatie"), [this, evaluatiepagina, labelLeegBijEvaluatie] {
        // Size 10 is stored, and the grade written, only when the pupil arrives from the last
        // measurement page. Coming back from a graph page, or painting the page again, grades
        // without storing or writing.
        const bool vanDeLaatsteMaat = kwamVan(evaluatiepagina - 1);
        if (vanDeLaatsteMaat)
            bewaarMaat(10);
        // Clears the marks drawn on the measurement pages.
        Picture_Meten->wis();
        if (labelLeegBijEvaluatie)
            Label_Maatis_Meten->clear();
        evaluatie(vanDeLaatsteMaat);
    }));
    // The graph is drawn on its first page; the next two find it still there,
    // unless they are painted again.
    s.paginas.append(tekstpagina({}, [this] {
        drukRegels(Meetteksten::GrafiekGetekend);
        TekenGrafiek();
    }));
    s.paginas.append(tekstpagina({}, [this, evaluatiepagina] {
        // Arriving from the first graph page, the graph is still on screen; from any other page it
        // is drawn again.
        if (!kwamVan(evaluatiepagina + 1))
            TekenGrafiek();
        drukRegels(Meetteksten::Kleuren);
    }));
    s.paginas.append(tekstpagina({}, [this, evaluatiepagina] {
        Cmd_Drukaf->show();
        drukRegels(Meetteksten::Afdrukken);
        if (!kwamVan(evaluatiepagina + 2))
            TekenGrafiek();
    }));
    return s;
}

Pagina Meetlessen::maatpagina(const Maatpaginas& maten, int maat)
{
    // PaginaNummer is this page's own number when the page is drawn, so kwamVan(PaginaNummer ± 1)
    // tests which neighbour the pupil came from.
    return tekstpagina(maatTrefwoord(maat), [this, maten, maat] {
        if (maat == 1) {
            // Measurement 1 removes the mark only when the pupil comes back from measurement 2.
            // Coming forward from the opening pages keeps what they drew.
            if (maten.merk && kwamVan(PaginaNummer + 1))
                Picture_Meten->wis();
            // The first measurement starts empty at every render: the pupil
            // moves the scroll bar again after a box covered the page.
            Label_Maatis_Meten->clear();
        } else {
            if (maten.merk)
                Picture_Meten->wis();
            // Going forward stores the previous size and disables Terug, so a stored size is not
            // revisited. It also clears the read-out, so magVerder requires a new entry.
            if (kwamVan(PaginaNummer - 1)) {
                bewaarMaat(maat - 1);
                Knop_Terug()->setEnabled(false);
                Label_Maatis_Meten->clear();
            }
        }
        if (maten.merk)
            maten.merk(maat);
        drukRegels(maat == 1 ? maten.eerste : maten.volgende, maat);
    });
}

void Meetlessen::zetHelp(Script& s, bool geladen) const
{
    using namespace Meetteksten;
    // The evaluation page's index. The three graph pages follow it.
    const int e = s.eersteMaat + 10;
    s.paginas[0].help = Les2HelpBegin.join(Regeleinde);
    s.paginas[1].help = Les2HelpMaten(geladen).join(Regeleinde);
    s.paginas[e].help = HelpKlaar.join(Regeleinde);
    s.paginas[e + 1].help = HelpGrafiek.join(Regeleinde);
    s.paginas[e + 2].help = HelpKleuren.join(Regeleinde);
    s.paginas[e + 3].help = HelpAfdrukken.join(Regeleinde);
}

int Meetlessen::les() const
{
    return qBound(1, int(programma().MeetlesNummer), 4);
}

const Meetlessen::Script& Meetlessen::script() const
{
    switch (les()) {
    // With no picture, lessons 1 and 2 use their drawn-shaft scripts and lessons 3 and 4 use
    // m_beeldZonder.
    case 1: return WerkstukGeladen ? m_beeld1 : m_as1;
    case 2: return WerkstukGeladen ? m_beeld : m_as2;
    default: return WerkstukGeladen ? m_beeld : m_beeldZonder;
    }
}

const Pagina* Meetlessen::pagina(int nummer) const
{
    const Script& s = script();
    // A number outside the script gives nullptr.
    return nummer >= 0 && nummer < s.paginas.size() ? &s.paginas[nummer] : nullptr;
}

QString Meetlessen::helpTitel() const
{
    return les() == 1 ? Meetteksten::Les1Titel : Meetteksten::Les2Titel;
}

QString Meetlessen::standaardHelp() const
{
    return les() == 1 ? Meetteksten::Les1Algemeen : Meetteksten::Les2Algemeen;
}

void Meetlessen::drukRegels(const QStringList& regels, int maat)
{
    for (const QString& r : regels)
        Opmaak::drukRegel(*this, r.contains(QLatin1String("%1")) ? r.arg(Tekenaar::getalTekst(maat)) : r);
}

// The start and the end -----------------------------------------------------

void Meetlessen::opActiveren()
{
    Lesscherm::opActiveren();
    // The menu below keeps the shared busy flag set since the sign-in; the
    // lesson's own pages set and clear it from now on.
    programma().SchermBezig = false;
    Meetwaarden& waarden = programma().LeerlingRecord.meetles(les());
    // Clears sizes 1 to 10 of this lesson and keeps index 0, where the grade is stored.
    std::fill(waarden.begin() + 1, waarden.end(), 0);
    Label_Maatis_Meten->clear();
    Picture_Meten->zetAchtergrond(Qt::white);
    PaginaNummer = 0;
    laadWerkstuk();
}

void Meetlessen::laadWerkstuk()
{
    // The pictures stand in the data folder, or among the installed program's files.
    Picture_Meten->wisAchtergrondbeeld();
    const QString pad = Werkstukbeeld::pad(programma().programmamap(), programma().diensten().programmabestanden, les());
    // The picture counts as loaded only if the file exists and the drawing area accepts it.
    WerkstukGeladen = QFileInfo(pad).isFile() && Picture_Meten->laadAchtergrondbeeld(pad);
    if (WerkstukGeladen)
        return;
    // Lessons 1 and 2 fall back to the drawn shaft. Lessons 3 and 4 get only a message and run
    // m_beeldZonder.
    if (les() <= 2) {
        Picture_Meten->zetVasthouden(true);
        Meetas::teken(*Picture_Meten);
        Picture_Meten->zetVasthouden(false);
        return;
    }
    programma().dialoog().meld(QStringLiteral("Er is iets mis met het werkstuk van meetles %1. Vraag je leraar wat je moet doen.").arg(les()));
}

void Meetlessen::opgeruimd()
{
    // Resets what the lesson changed, so the next start begins without a picture, the print button
    // or a keyword.
    Picture_Meten->wisAchtergrondbeeld();
    WerkstukGeladen = false;
    Cmd_Drukaf->hide();
    Panel_Trefwoord()->zetOpschrift({});
}

// Entry ---------------------------------------------------------------------

qint16 Meetlessen::IngesteldeMaat() const
{
    return Meetrekening::ingesteldeMaat(HScroll1_Meten->waarde());
}

void Meetlessen::toonMaat()
{
    Label_Maatis_Meten->setText(Meetrekening::maatTekst(IngesteldeMaat()));
}

bool Meetlessen::magVerder()
{
    // The checks apply in order and the first match gives the message. In lesson 2 without a
    // picture, pages 2 to 11 need a non-empty read-out.
    const int p = PaginaNummer;
    const int eerste = script().eersteMaat;
    const bool leeg = Label_Maatis_Meten->text().isEmpty();
    QString waarom;
    if (les() == 1 && p == 2 && leeg)
        waarom = QStringLiteral("Je moet eerst proberen hoe de scroll-bar werkt.");
    else if (les() == 1 && p == 4 && HScroll1_Meten->waarde() != Juist35_85)
        waarom = QStringLiteral("De gevraagde maat is niet goed ingesteld.");
    else if (p >= eerste && p < eerste + 10 && leeg)
        waarom = QStringLiteral("Je moet de maat nog invoeren.");
    if (waarom.isEmpty())
        return true;
    programma().dialoog().meld(waarom);
    return false;
}

void Meetlessen::bewaarMaat(int maat)
{
    // Writes to the working record only; bewaarCijfer is what saves it.
    programma().LeerlingRecord.meetles(les())[maat] = IngesteldeMaat();
}

// Grading -------------------------------------------------------------------

void Meetlessen::evaluatie(bool schrijf)
{
    const Meetwaarden& waarden = programma().LeerlingRecord.meetles(les());
    const int fout = Meetrekening::aantalFout(waarden, programma().ReferentieMaten[les()]);
    // The count of correct sizes: with 3 wrong the line reports 7.
    druk(Meetrekening::resultaatRegel(10 - fout));
    m_cijfer = Meetrekening::cijfer(fout);
    // A repaint grades again but does not write again: after a Cancel in the
    // retry box it would bring the box straight back.
    if (schrijf)
        bewaarCijfer();
    druk();
    drukRegels(Meetrekening::oordeel(m_cijfer));
    druk();
    druk(Meetteksten::KlikVerder);
}

void Meetlessen::bewaarCijfer()
{
    // The only write of this screen: the grade and the ten values with the
    // pupil's record. The grade reaches the working record with the write:
    // after a write the pupil gave up on, the menu still offers the lesson.
    const int les = this->les();
    // A copy, so the grade goes into index 0 of what is saved while the working record's values
    // stay as they were.
    Meetwaarden waarden = programma().LeerlingRecord.meetles(les);
    waarden[0] = static_cast<qint16>(m_cijfer);
    Cijferopslag::bewaar(programma(), [&](LeerlingRecord& r) { r.meetles(les) = waarden; });
}

// The graph -----------------------------------------------------------------

void Meetlessen::TekenGrafiek()
{
    // Grafiek::TekenGrafiek expects a cleared area: the picture is removed and the background set
    // to palette colour 7.
    Picture_Meten->wisAchtergrondbeeld();
    Picture_Meten->zetAchtergrond(Palet::kleur(7));
    Bewaakt doe(*Picture_Meten);
    Grafiek::TekenGrafiek(doe, programma().LeerlingRecord.meetles(les()), programma().ReferentieMaten[les()], Grafiek::Op::Scherm);
}

void Meetlessen::DrukGrafiekAf()
{
    // m_cijfer is the grade of the last evaluation, including one that was not written.
    Grafiekafdruk::DrukGrafiekAf(programma(), m_cijfer);
}
