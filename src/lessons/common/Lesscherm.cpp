// SPDX-License-Identifier: EUPL-1.2
#include "Lesscherm.h"

#include "platform/Bedieningen.h"
#include "platform/Dialoog.h"
#include "platform/Klikpoort.h"
#include "platform/Klok.h"
#include "platform/Paneel3D.h"
#include "platform/Voorlezen.h"
#include "platform/Vorm.h"
#include "state/BezigWacht.h"
#include "state/Programma.h"

namespace {
// Used for the button panel, the info panel and the grey half of the text area's flash.
const QColor Balkgrijs(224, 224, 224);
const QColor Lichtgroen(128, 255, 128);
const QColor Groen(0, 128, 0);
// In the same order as m_knoppen and Lesopzet::knoppen: index 0 is Verder, 1 Terug, 2 Help, 3
// Stop, and the connects below rely on that order.
const std::array<const char*, 4> Opschriften = {"Verder", "Terug", "Help", "Stop"};
} // namespace

Lesscherm::Lesscherm(Podium& podium, Programma& programma, Lesopzet opzet)
    : Scherm(podium, opzet.naam), m_p(programma), m_opzet(std::move(opzet)), m_klikpoort(new Klikpoort(programma.klok(), this))
{
    zetAchtergrond(Qt::white);
    setFont(Lettertypen::scherm(8.25));
    zetLettertype({8.25, true});
    zetEenheden(m_opzet.eenheden);

    m_besturing = new Paneel3D(this, m_opzet.besturing, {0, 432, 503, 49});
    m_besturing->zetAchtergrond(Balkgrijs);
    for (int i = 0; i < 4; ++i) {
        const int x = m_opzet.knopX[i];
        // The frame starts one pixel left of and above the button and is two pixels wider and
        // taller, so it outlines it on every side: with knopX 16 the frame spans x 15 to 121 and
        // the button spans 16 to 120.
        new Vorm(m_besturing, QStringLiteral("Shape1_%1").arg(i), {x - 1, 10, 107, 28}, Qt::black, Vorm::Soort::Kader);
        m_knoppen[i] = new Knop(m_besturing, m_opzet.knoppen[i], {x, 11, 105, 26}, QString::fromLatin1(Opschriften[i]));
    }
    connect(m_knoppen[0], &QPushButton::clicked, this, &Lesscherm::verder);
    connect(m_knoppen[1], &QPushButton::clicked, this, &Lesscherm::terug);
    connect(m_knoppen[2], &QPushButton::clicked, this, &Lesscherm::help);
    connect(m_knoppen[3], &QPushButton::clicked, this, &Lesscherm::stop);

    m_trefwoord = new Paneel3D(this, m_opzet.trefwoord, m_opzet.trefwoordPlaats);
    m_trefwoord->zetAchtergrond(Lichtgroen);
    m_trefwoord->zetTekstkleur(Groen);
    m_trefwoord->zetLettertype({m_opzet.trefwoordPunten, true});
    // With no info name, m_info stays nullptr, so Panel_Info() returns nullptr and callers must
    // check it.
    if (!m_opzet.info.isEmpty()) {
        m_info = new Paneel3D(this, m_opzet.info, m_opzet.infoPlaats);
        m_info->zetAchtergrond(Balkgrijs);
        m_info->zetTekstkleur(m_opzet.infoKleur);
        m_info->zetLettertype(m_opzet.infoStijl);
        m_info->zetOmslag(m_opzet.infoOmslag);
    }
    for (const Lesopzet::Scheiding& s : m_opzet.scheidingen)
        new Vorm(this, {}, s.plaats, s.kleur, Vorm::Soort::Lijn);

    werkMetToets(this, Qt::Key_Escape, Knop_Stop());
    werkMetToets(this, Qt::Key_F1, Knop_Help());

    const QRectF& g = m_opzet.tekstgebied;
    m_paginatekst = new QWidget(this);
    m_paginatekst->setObjectName(QStringLiteral("Paginatekst"));
    // The text area is kept in drawing units, so both corners are divided by eenheden to get
    // pixels: at 15 units per pixel, a corner at (1500, 3000) becomes (100, 200).
    m_paginatekst->setGeometry(QRectF(g.topLeft() / m_opzet.eenheden, g.bottomRight() / m_opzet.eenheden).toAlignedRect());
    // Clicks pass through to the window, so opMuisNeer still finds the clickable words; lower()
    // keeps the widget beneath the other children.
    m_paginatekst->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_paginatekst->setAccessibleName(QStringLiteral("Tekst van de pagina"));
    m_paginatekst->lower();
}

void Lesscherm::flits()
{
    const QRectF& g = m_opzet.tekstgebied;
    // The text area turns grey for 0.3 s and then white again; flitsHoudtInvoer decides whether
    // the clock pauses or waits in that time.
    blok(g.left(), g.top(), g.right(), g.bottom(), Balkgrijs);
    if (m_opzet.flitsHoudtInvoer)
        m_p.klok().pauzeer(0.3);
    else
        m_p.klok().wacht(0.3);
    blok(g.left(), g.top(), g.right(), g.bottom(), Qt::white);
}

void Lesscherm::ToonPagina()
{
    BezigWacht bezig(*m_bezig);
    // The page is fully shown when the outermost rendering is over.
    struct Diepte {
        Lesscherm& s;
        // Diepte counts nested renderings, and the click gate opens only when the count drops back
        // to 0. If a page routine starts another ToonPagina, the depth goes 1, 2, 1, 0, and the
        // gate opens at the outer exit, once the last page is fully shown.
        explicit Diepte(Lesscherm& scherm) : s(scherm) { ++s.m_paginaDiepte; }
        ~Diepte()
        {
            if (--s.m_paginaDiepte == 0)
                s.m_klikpoort->open();
        }
    } diepte(*this);
    const Pagina* p = pagina(PaginaNummer);
    if (!p) {
        // This also runs when a step goes past the last page; on return the Diepte destructor
        // still opens the gate.
        beeindig();
        return;
    }
    if (p->begin == Pagina::Begin::Wissen)
        wis();
    else
        flits();
    // The print state is reset before every page, so one page's colour, fill or underline never
    // carries over into the next.
    zetPositie(m_opzet.drukbegin.x(), m_opzet.drukbegin.y());
    zetTekstgrootte(9.75);
    zetVoorkleur(Qt::black);
    zetVulkleur(Qt::black);
    zetVulstijl(Vulstijl::Transparant);
    zetOnderstreept(false);
    voorPagina();
    if (p->teken)
        p->teken();
    // A page may send the pupil back to the one before (a refused answer):
    // the keyword is that of the page that is shown.
    if (const Pagina* getoond = pagina(PaginaNummer); getoond && getoond->trefwoord)
        m_trefwoord->zetOpschrift(*getoond->trefwoord);
    // VorigePagina is set only after teken, so inside the routine kwamVan and isHerhaling still
    // compare with the page shown before. When the same page is repainted, isHerhaling becomes
    // true.
    VorigePagina = PaginaNummer;
    naPagina();
    // The text is read from the text area after the page is drawn, so the screen reader gets this
    // page's words.
    m_paginatekst->setAccessibleDescription(Voorlezen::tekstIn(*this, m_opzet.tekstgebied));
    zetWoordplekken();
}

void Lesscherm::zetWoordplekken()
{
    // The words that explain themselves are places on the window: Tab
    // reaches them, Enter or Space shows the explanation as a click does.
    QList<Plek> plekken;
    // A page number past the script leaves the list empty, which clears the places of the page
    // before.
    if (const Pagina* p = pagina(PaginaNummer))
        for (const Klikwoord& w : p->woorden)
            plekken.append({w.gebied, w.titel});
    zetPlekken(plekken);
}

void Lesscherm::zetTrefwoord(const QString& tekst, std::optional<QColor> kleur)
{
    if (kleur)
        m_trefwoord->zetTekstkleur(*kleur);
    m_trefwoord->zetOpschrift(tekst);
}

void Lesscherm::verder()
{
    // The busy check comes before this call takes its own BezigWacht, so a click that arrives
    // during a rendering is dropped, not queued.
    if (m_opzet.bezigWeigertKnoppen && bezig())
        return;
    BezigWacht bezig(*m_bezig);
    // If magVerder refuses, PaginaNummer stays the same and nothing is redrawn.
    if (!magVerder())
        return;
    ++PaginaNummer;
    ToonPagina();
}

void Lesscherm::terug()
{
    if (m_opzet.bezigWeigertKnoppen && bezig())
        return;
    BezigWacht bezig(*m_bezig);
    if (PaginaNummer == 0) {
        m_p.dialoog().toon({QStringLiteral("U kunt niet verder terug.") + m_p.NieuweRegel + QStringLiteral("Dit is het begin van het programma."),
                            m_opzet.terugTitel, Icoon::Waarschuwing});
        return;
    }
    // VorigePagina still holds the page being left, so the page before can tell through kwamVan
    // that the pupil came back to it.
    --PaginaNummer;
    ToonPagina();
}

void Lesscherm::help()
{
    if (m_opzet.bezigWeigertHelp && bezig())
        return;
    const Pagina* p = pagina(PaginaNummer);
    // Order of choice: the page's hulp routine, then its help text, then the general help. When
    // the number is past the script, p is null and the general help is shown.
    const QString tekst = p && p->hulp ? p->hulp() : p && !p->help.isEmpty() ? p->help : standaardHelp();
    m_p.dialoog().toon({tekst, helpTitel(), Icoon::Informatie});
}

void Lesscherm::stop()
{
    if (m_opzet.bezigWeigertKnoppen && bezig())
        return;
    // Cancel is the default: Enter on the question keeps the lesson, which a
    // pupil who reached Stop with the arrow keys did not mean to lose.
    const Antwoord a = m_p.dialoog().toon({QStringLiteral("Weet je zeker dat je wilt stoppen"), m_opzet.stopTitel, Icoon::Vraag,
                                           Knoppen::OKAnnuleren, Antwoord::Annuleren});
    // Any answer other than OK keeps the lesson where it is.
    if (a == Antwoord::OK)
        beeindig();
}

void Lesscherm::beeindig()
{
    // The screen's own cleanup runs first, while the page state is still intact; after that the
    // word places are cleared and the numbers reset.
    opgeruimd();
    zetPlekken({});
    Knop_Terug()->setEnabled(true);
    PaginaNummer = 0;
    // On the next start, kwamVan(vorigeNaStop) is true on page 0.
    VorigePagina = static_cast<qint16>(m_opzet.vorigeNaStop);
    verberg();
    if (toonMenuNaAfloop()) {
        // The menu is shown only when the hook allows it and the program has a lesson-menu screen.
        if (Scherm* menu = m_p.scherm(SchermRol::Lesmenu))
            menu->toon();
    }
}

void Lesscherm::opActiveren()
{
    Knop_Verder()->setFocus(Qt::OtherFocusReason);
    // Opening the gate on activation means a gate left closed by an earlier accepted answer does
    // not swallow the first clicks.
    m_klikpoort->open();
}

void Lesscherm::bewaakKlikken(QWidget* w)
{
    m_klikpoort->bewaak(w);
}

void Lesscherm::antwoordAanvaard()
{
    // The gate stays closed until the outermost ToonPagina finishes or the screen is activated
    // again.
    m_klikpoort->sluit();
}

void Lesscherm::opVerven()
{
    // A repaint while busy is skipped. Otherwise the whole page is rendered again, with
    // VorigePagina equal to PaginaNummer.
    if (bezig())
        return;
    ToonPagina();
}

void Lesscherm::opMuisNeer(QPointF positie, Qt::MouseButton)
{
    klikOpVenster(positie);
}

void Lesscherm::klikOpVenster(QPointF positie)
{
    const Pagina* p = pagina(PaginaNummer);
    if (!p)
        return;
    // The first word in the list whose rectangle contains the point wins; bounds are inclusive, so
    // on a shared edge the earlier word answers.
    for (const Klikwoord& w : p->woorden) {
        if (w.raak(positie)) {
            m_p.dialoog().toon({w.tekst, w.titel, Icoon::Informatie});
            return;
        }
    }
}
