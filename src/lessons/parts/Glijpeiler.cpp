// SPDX-License-Identifier: EUPL-1.2
#include "Glijpeiler.h"

#include "Glijpeilerteksten.h"
#include "Instrumenttekening.h"
#include "Onderdelen.h"
#include "Overhoring.h"

#include "lessons/common/Cijferopslag.h"
#include "platform/Bedieningen.h"
#include "platform/Dialoog.h"
#include "platform/Klok.h"
#include "platform/Palet.h"
#include "platform/Paneel3D.h"
#include "platform/Tekenvlak.h"
#include "state/BezigWacht.h"
#include "state/Programma.h"

using namespace Qt::StringLiterals;

namespace {

// A picture box of the screen, placed in the window's drawing units.
Tekenvlak* plaatje(QWidget* scherm, const QString& naam, double x, double y, double breedte, double hoogte)
{
    auto* v = new Tekenvlak(scherm);
    v->setObjectName(naam);
    v->plaats(qRound(x / 15), qRound(y / 15), qRound(breedte / 15), qRound(hoogte / 15));
    v->zetEenheden(15);
    v->zetAchtergrond(Qt::white);
    v->zetLettertype({8.25, true});
    return v;
}

} // namespace

Lesopzet Glijpeiler::opzet()
{
    Lesopzet o;
    o.naam = u"Glijpeiler"_s;
    o.eenheden = 15;
    o.besturing = u"Panel_Besturing"_s;
    o.knoppen = {u"Knop_Verder"_s, u"Knop_Terug"_s, u"Knop_Help"_s, u"Knop_Stop"_s};
    o.trefwoord = u"Panel_Trefwoord"_s;
    o.trefwoordPlaats = {504, 233, 137, 78};
    o.info = u"Panel_Info"_s;
    o.infoPlaats = {504, 312, 136, 169};
    // Not the 3 pt it was once given: four pixels high, nobody could read the
    // running score. The size of the reading screen's info panel, dark.
    o.infoStijl = {8.25, true, true, false, Lettertypen::Familie::Comic};
    o.infoKleur = QColor(0, 0, 128);
    o.infoOmslag = true;
    o.tekstgebied = QRectF(QPointF(0, 3495), QPointF(7530, 6450));
    o.drukbegin = {0, 3600};
    o.helpTitel = u"De Glijpeiler."_s;
    o.terugTitel = u"de Glijpeiler"_s;
    o.stopTitel = u"De Glijpeiler."_s;
    o.standaardHelp = u"Hier is geen extra hulp beschikbaar."_s;
    o.flitsHoudtInvoer = true;
    o.vorigeNaStop = 0;
    o.scheidingen = {{{0, 232, 640, 1}, Qt::black},
                     {{503, 232, 1, Scherm::Hoogte - 232}, Qt::black},
                     {{0, 431, 504, 1}, Qt::black},
                     {{503, 311, 137, 1}, Qt::black},
                     {{504, 312, 136, 1}, Qt::white}};
    return o;
}

Glijpeiler::Glijpeiler(Podium& podium, Programma& programma) : Lesscherm(podium, programma, opzet())
{
    // The screen's own busy flag: the program's SchermBezig is still set from
    // signing in while the lesson menu and its lessons are shown.
    zetBezigVlag(m_bezig);
    Picture1 = plaatje(this, u"Picture1"_s, 0, 0, 9615, 3480);
    Picture1->bijMuisNeer = [this](QPointF p, Qt::MouseButton) { klikOpPicture1(p); };
    // After a right answer, a second click of Verder or on the instrument
    // before the next question is shown was meant for the one before.
    bewaakKlikken(Picture1);
    bewaakKlikken(Knop_Verder());
    // The drawing comes right after Verder, where it has places to choose.
    Picture1->setFocusPolicy(Qt::TabFocus); // Qt orders only what can take the focus
    QWidget::setTabOrder(Knop_Verder(), Picture1);
    Picture1->setFocusPolicy(Qt::NoFocus);
    // The slider by itself, hidden until it slides onto the large ruler.
    Picture2 = plaatje(this, u"Picture2"_s, 5000, 3600, 2035, 475);
    Picture3 = plaatje(this, u"Picture3"_s, 5000, 4450, 2035, 340);
    Picture2->hide();
    Picture3->hide();
    Panel_Info()->bijKlik = [this] {
        this->programma().dialoog().meld(u"Glijpeil\r\nLesprogramma over het gebruik van de glijpeiler.\r\n\r\n"_s
                                               + this->programma().ColofonRegel);
    };
    maakPaginas();
}

const Pagina* Glijpeiler::pagina(int nummer) const
{
    return nummer >= 0 && nummer < m_paginas.size() ? &m_paginas[nummer] : nullptr;
}

void Glijpeiler::opActiveren()
{
    Lesscherm::opActiveren();
    if (!m_getekend)
        TekenGlijpeiler();
    toonColofon(u"De Glijpeiler"_s);
}

void Glijpeiler::TekenGlijpeiler()
{
    for (auto [plaatje, teken] : {std::pair{Picture2, &Instrumenttekening::tekenSchuifBoven},
                                  std::pair{Picture3, &Instrumenttekening::tekenSchuifOnder}}) {
        plaatje->zetVasthouden(true);
        plaatje->zetVulstijl(Vulstijl::Transparant);
        teken(*plaatje);
        plaatje->zetVasthouden(false);
    }
    Picture1->zetVasthouden(true);
    Picture1->wis();
    Instrumenttekening::tekenInstrument(*Picture1);
    Picture1->zetVasthouden(false);
    m_getekend = true;
}

void Glijpeiler::toonColofon(const QString& titel)
{
    Panel_Info()->zetOpschrift(titel + u"\r\r"_s + programma().ColofonRegel + u"\r"_s + programma().MakerTekst);
}

void Glijpeiler::toonScore()
{
    Panel_Info()->zetOpschrift(Overhoring::scoretekst(Missers));
}

void Glijpeiler::klikOpPicture1(QPointF positie)
{
    if (PaginaNummer == Overhoring::Oefenpagina) {
        RaakOnderdeel(positie);
        zetTrefwoord(OnderdeelNaam);
        return;
    }
    if (!Overhoring::vraagOpPagina(PaginaNummer))
        return;
    RaakOnderdeel(positie);
    zetTrefwoord(OnderdeelNaam);
    // A following click beside the buttons then empties the panel.
    OnderdeelNaam.clear();
    if (GekozenOnderdeel == 0)
        return;
    // A click beside the buttons judges the part hit last on this page once more.
    Missers = Overhoring::verwerkKlik(Missers, programma().LeerlingRecord.Les1Resultaat, PaginaNummer, GekozenOnderdeel);
    toonScore();
}

void Glijpeiler::RaakOnderdeel(QPointF positie)
{
    const int n = Onderdelen::raak(positie);
    if (n == 0)
        return;
    // The screen stays as it is while the button is held down.
    BezigWacht bezig(m_bezig);
    const Onderdelen::Onderdeel& o = Onderdelen::onderdeel(n);
    GekozenOnderdeel = static_cast<qint16>(n);
    OnderdeelNaam = o.naam;
    Onderdelen::tekenIngedrukt(*Picture1, o);
    Onderdelen::TekenLeider(*Picture1, VorigOnderdeel, 1);
    VorigOnderdeel = GekozenOnderdeel;
    Onderdelen::TekenLeider(*Picture1, GekozenOnderdeel, 12);
    programma().klok().pauzeer(0.15);
    Onderdelen::tekenLosgelaten(*Picture1, o);
}

bool Glijpeiler::magVerder()
{
    const std::optional<Overhoring::Vraag> v = Overhoring::vraagOpPagina(PaginaNummer);
    if (!v)
        return true;
    if (GekozenOnderdeel == v->onderdeel) {
        antwoordAanvaard();
        return true;
    }
    // The box uncovers the page, which then asks the same question afresh,
    // no longer saying that the one before was answered right.
    m_juistAangewezen = false;
    m_opnieuwVragen = true;
    programma().dialoog().meld(Glijpeilerteksten::NietJuist);
    return false;
}

void Glijpeiler::VraagOnderdeel(int onderdeel)
{
    const bool nieuweVraag = !isHerhaling() || m_opnieuwVragen;
    m_opnieuwVragen = false;
    if (nieuweVraag) {
        Onderdelen::TekenLeider(*Picture1, VorigOnderdeel, 1);
        GekozenOnderdeel = 0;
        VorigOnderdeel = 0;
    } else {
        // A repaint (after Help, say) asks the same question: the part the
        // pupil chose stays chosen, its leader highlighted, and the keyword
        // panel shows what it showed.
        Onderdelen::TekenLeider(*Picture1, VorigOnderdeel, 12);
    }
    if (m_juistAangewezen) {
        druk(Glijpeilerteksten::JuistAangewezen);
        druk();
    }
    druk(Glijpeilerteksten::Gevraagd, OpRegel);
    zetVoorkleur(Palet::kleur(12));
    zetTekstgrootte(18);
    zetHuidigeY(huidigeY() - 150);
    druk(Overhoring::naam(onderdeel));
    zetVoorkleur(Qt::black);
    zetTekstgrootte(10);
    for (const QString& regel : Glijpeilerteksten::NaDeVraag)
        druk(regel);
    if (nieuweVraag)
        zetTrefwoord(*Glijpeilerteksten::pagina(PaginaNummer).trefwoord, Palet::kleur(2));
    toonScore();
}

void Glijpeiler::vraagPagina()
{
    if (PaginaNummer == Overhoring::EerstePagina) {
        Knop_Terug()->setEnabled(false);
        if (kwamVan(Overhoring::Oefenpagina))
            programma().LeerlingRecord.Les1Resultaat = QString();
    }
    // Arriving here means the question before was answered right; a repaint
    // keeps saying so, until Verder is refused.
    if (!isHerhaling())
        m_juistAangewezen = PaginaNummer > Overhoring::EerstePagina;
    // Every rendering of a question shows the buttons afresh, as a repaint does.
    Onderdelen::TekenKnoppen(*Picture1);
    VraagOnderdeel(Overhoring::vraagOpPagina(PaginaNummer)->onderdeel);
}

void Glijpeiler::uitslagPagina()
{
    const int c = Overhoring::cijfer(Missers);
    // Stored once, on arrival: a repaint shows the same result without writing again.
    if (!isHerhaling())
        slaCijferOp(c);
    druk(Glijpeilerteksten::AlleAangewezen);
    druk();
    for (const QString& regel : Overhoring::uitslagregels(c))
        druk(regel);
    zetTrefwoord(*Glijpeilerteksten::pagina(PaginaNummer).trefwoord, Palet::kleur(12));
    Onderdelen::TekenKnoppen(*Picture1);
    toonColofon(u"De glijpeiler."_s);
}

// Every grade this screen stores goes through here. The grade goes into the
// working record with the write, not before: after a write the pupil gave up
// on, the lesson menu still offers the lesson, as the file has no grade.
bool Glijpeiler::slaCijferOp(int cijfer)
{
    // The misses per question, counted in the working record, with the grade;
    // only this lesson's field, into the pupil's record as it is now.
    VastVeld<15> veld = programma().LeerlingRecord.Les1Resultaat;
    Overhoring::zetCijfer(veld, cijfer);
    const QString resultaat = veld.tekst();
    return Cijferopslag::bewaar(programma(), [&](LeerlingRecord& r) { r.Les1Resultaat = resultaat; });
}

void Glijpeiler::naPagina()
{
    // Where a click chooses a part, the keyboard can choose it too.
    const bool kiezen = PaginaNummer == Overhoring::Oefenpagina || Overhoring::vraagOpPagina(PaginaNummer);
    Picture1->zetPlekken(kiezen ? Onderdelen::plekken() : QList<Tekenvlak::Plek>{});
}

void Glijpeiler::opgeruimd()
{
    toonSchuif(false);
    Picture1->wis();
    wisVast();
    zetTrefwoord(QString(), Palet::kleur(2));
}
