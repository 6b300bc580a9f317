// SPDX-License-Identifier: EUPL-1.2
#include "GlijpeilerAflezen.h"

#include "Aflezenteksten.h"
#include "Instrument.h"
#include "Leesfout.h"
#include "Leesoefeningen.h"
#include "Leesoordeel.h"
#include "Maat.h"
#include "Rekensom.h"

#include "lessons/common/Cijferopslag.h"
#include "lessons/common/Opmaak.h"
#include "platform/Bedieningen.h"
#include "platform/Dialoog.h"
#include "platform/Klok.h"
#include "platform/Paneel3D.h"
#include "platform/Schuifbalk.h"
#include "platform/Tekenvlak.h"
#include "records/Lesresultaat.h"
#include "state/BezigWacht.h"
#include "state/Maker.h"
#include "state/Programma.h"

#include <QScrollBar>

#include <algorithm>

using namespace Qt::StringLiterals;
namespace T = Aflezenteksten;

namespace {

Lesopzet aflezenOpzet()
{
    Lesopzet o;
    o.naam = u"GlijpeilerAflezen"_s;
    o.besturing = u"Panel_Besturing_Nonius"_s;
    o.knoppen = {u"Knop_Verder_Nonius"_s, u"Knop_Terug_Nonius"_s, u"Knop_Help_Nonius"_s, u"Knop_Stop_Nonius"_s};
    o.knopX = {16, 139, 261, 384};
    o.trefwoord = u"Panel_Trefwoord_Nonius"_s;
    o.trefwoordPlaats = {504, 233, 137, 78};
    o.info = u"Panel_Info_Nonius"_s;
    o.infoPlaats = {504, 416, 136, 65};
    o.infoStijl = {8.25, true, true, false, Lettertypen::Familie::Comic};
    // A darker grey than the light grey panel's 128: that read at about 3 to
    // 1; this at 4.8 to 1, readable at the panel's small italic size.
    o.infoKleur = QColor(96, 96, 96);
    o.tekstgebied = QRectF(QPointF(0, 233), QPointF(502, 430));
    o.drukbegin = {0, 240};
    o.helpTitel = T::HelpTitel;
    o.terugTitel = T::SchermTitel;
    o.stopTitel = T::SchermTitel;
    o.standaardHelp = u"Hier is geen extra hulp beschikbaar."_s;
    // Clicks on the instrument during the flash would be judged against the
    // page before; they wait until the flash is over. The step buttons then
    // still meet the busy flag and do nothing.
    o.flitsHoudtInvoer = true;
    o.bezigWeigertKnoppen = true;
    o.bezigWeigertHelp = true;
    o.vorigeNaStop = -1;
    o.scheidingen = {
        {{0, 232, 641, 1}, Qt::black},  {{503, 232, 1, 247}, Qt::black}, {{0, 431, 505, 1}, Qt::black},
        {{503, 311, 138, 1}, Qt::black}, {{504, 312, 137, 1}, Qt::white}, {{503, 415, 138, 1}, Qt::black},
    };
    return o;
}

// The pages that clear the window instead of flashing the text area.
bool wistVenster(int n)
{
    return n == 0 || n == 4 || n == 5 || n == 7 || n == 9;
}

const QColor Donkergrijs(128, 128, 128);

// The slip in pointing at the vernier line with this value on a pointing
// exercise, said in lines of the message box; none when no slip fits.
QStringList noniusUitleg(int oefening, double waarde)
{
    if (waarde < 0)
        return {};
    const int waar = Maat::honderdsten(Leesoefeningen::Noniusstreepjes[oefening - 1].positie);
    // The line stands for the hundredths; the pupil who points at it reads the whole millimetres right.
    return Leesfout::uitleg(Leesfout::benoemStreep(waar, 100 * (waar / 100) + qRound(10 * waarde)));
}

} // namespace

GlijpeilerAflezen::GlijpeilerAflezen(Podium& podium, Programma& programma) : Lesscherm(podium, programma, aflezenOpzet())
{
    zetBezigVlag(LesBezig);
    m_instrument = new Instrument(this, Instrument::Scherm::Aflezen);
    m_instrument->Panel3D1_Scroll_Nonius->zetAchtergrond(Donkergrijs);
    m_instrument->Panel3D2_Maatis_Nonius->zetAchtergrond(Donkergrijs);
    schuifbalkAan(false);
    maatknopAan(false);
    m_instrument->Liniaal->bijMuisNeer = [this](QPointF p, Qt::MouseButton) { klikOpLiniaal(p); };
    m_instrument->Nonius->bijMuisNeer = [this](QPointF p, Qt::MouseButton) { klikOpNonius(p); };
    bewaakKlikken(m_instrument->Liniaal);
    bewaakKlikken(m_instrument->Nonius);
    connect(m_instrument->HScroll1_Nonius, &Schuifbalk::veranderd, this, &GlijpeilerAflezen::verschoven);
    connect(m_instrument->HScroll1_Nonius, &Schuifbalk::schuift, this, &GlijpeilerAflezen::verschoven);
    connect(m_instrument->Knop_Maatis_Nonius, &QPushButton::clicked, this, &GlijpeilerAflezen::deMaatIs);
    // The keyboard goes from Verder to the instrument the page asks for.
    m_instrument->Nonius->setFocusPolicy(Qt::TabFocus); // Qt orders only what can take the focus
    QWidget::setTabOrder(Knop_Verder(), m_instrument->Nonius);
    m_instrument->Liniaal->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(m_instrument->Nonius, m_instrument->Liniaal);
    QWidget::setTabOrder(m_instrument->Liniaal, m_instrument->HScroll1_Nonius->balk());
    m_instrument->Nonius->setFocusPolicy(Qt::NoFocus);
    m_instrument->Liniaal->setFocusPolicy(Qt::NoFocus);
    QWidget::setTabOrder(m_instrument->HScroll1_Nonius->balk(), m_instrument->Knop_Maatis_Nonius);
    maakPaginas();
}

void GlijpeilerAflezen::maakPaginas()
{
    using G = GlijpeilerAflezen;
    // The routine of each page; pages alike share one.
    QList<void (G::*)()> routines = {&G::pagina0, &G::pagina1, &G::pagina2, &G::pagina3, &G::pagina4,  &G::pagina5,
                                     &G::pagina6, &G::pagina7, &G::pagina8, &G::pagina9, &G::pagina10, &G::pagina11};
    for (int n = 12; n <= 21; ++n)
        routines << &G::heleMillimeters;
    routines << &G::pagina22 << &G::pagina23;
    for (int n = 24; n <= 33; ++n)
        routines << &G::aanwijzen;
    routines << &G::pagina34 << &G::pagina35 << &G::pagina36 << &G::pagina37 << &G::pagina38 << &G::pagina39;
    for (int n = 40; n <= 44; ++n)
        routines << &G::instellen;
    for (int n = 45; n <= 49; ++n)
        routines << &G::aflezen;
    routines << &G::pagina50;

    // The keyword of the pages that set the same one at every rendering; the
    // others set theirs in their routine.
    const QMap<int, QString> trefwoorden = {
        {0, {}},
        {1, u"De Liniaal"_s},
        {2, u"De Nonius"_s},
        {5, u"De maat is?"_s},
        {6, u"12 mm.!!"_s},
        {7, u"De maat is?"_s},
        {8, u"27 mm.!!"_s},
        {9, u"De maat is?"_s},
        {10, u"78 mm.!!"_s},
        {22, u"1 Tiende"_s},
        {34, u"45 honderste"_s},
        {35, u"21,45 mm"_s},
        {36, u"??.?? mm"_s},
        {37, u"90,05 mm"_s},
        {38, u"? mm"_s},
        {50, u"Einde les."_s},
    };

    for (int n = 0; n < routines.size(); ++n) {
        Pagina p;
        if (trefwoorden.contains(n))
            p.trefwoord = trefwoorden.value(n);
        p.help = T::alsTekst(T::pagina(n).help);
        p.teken = [this, f = routines[n]] { (this->*f)(); };
        p.begin = wistVenster(n) ? Pagina::Begin::Wissen : Pagina::Begin::Flitsen;
        m_paginas << p;
    }
    m_paginas[1].woorden = {{QRectF(QPointF(267, 275), QPointF(335, 286)), T::LiniaalTitel, T::LiniaalUitleg},
                            {QRectF(QPointF(267, 291), QPointF(335, 302)), T::NoniusTitel, T::NoniusUitleg}};
    for (int n = 12; n <= 21; ++n)
        m_paginas[n].hulp = [this] {
            return T::heleMmHelp(PaginaNummer, Leesoordeel::heleMillimeters(positie()), qRound(GevraagdeMaat));
        };
    for (int n : {35, 37, 38})
        m_paginas[n].hulp = [this] { return T::alsTekst(Rekensom::regels(positie())); };
}

const Pagina* GlijpeilerAflezen::pagina(int nummer) const
{
    return nummer >= 0 && nummer < m_paginas.size() ? &m_paginas[nummer] : nullptr;
}

// Activation: the instrument is drawn, and a pupil who finished a part before
// may go on after it.
void GlijpeilerAflezen::opActiveren()
{
    Lesscherm::opActiveren();
    // The grades of a visit before that were not written are gone: this
    // visit starts from what the pupil file says.
    m_onbewaard.fill(0);
    {
        // No page is rendered behind the resume question, and none of the
        // last visit shows through it: the page comes once it is answered.
        BezigWacht bezig(LesBezig);
        wis();
        m_instrument->TekenLiniaalEnNonius();
        Panel_Info()->zetOpschrift(Maker::MakerTekst());
        if (Leesoordeel::gedaan(programma().LeerlingRecord.Les2Resultaat))
            hervatVraag();
        else
            PaginaNummer = 0;
    }
    VorigePagina = -1;
    ToonPagina();
}

void GlijpeilerAflezen::hervatVraag()
{
    LeerlingRecord& r = programma().LeerlingRecord;
    const bool tweeDelen = Leesoordeel::gedaan(r.Les3Resultaat);
    const Antwoord a = programma().dialoog().toon({T::hervatten(tweeDelen ? 2 : 1), T::VraagTitel, Icoon::Vraag, Knoppen::JaNee});
    if (a == Antwoord::Ja) {
        PaginaNummer = 0;
        r.Les2Resultaat = QString();
        if (tweeDelen)
            r.Les3Resultaat = QString();
        return;
    }
    PaginaNummer = tweeDelen ? 34 : 22;
    toonNonius(true);
    toonLiniaal(true);
    schuifbalkAan(false);
    maatknopAan(false);
}

void GlijpeilerAflezen::voorPagina()
{
    // What a page printed because of where the pupil came from is part of
    // what the pupil saw: a repaint shows it again.
    if (isHerhaling())
        drukRegels(m_vooraf);
    else
        m_vooraf.clear();
}

void GlijpeilerAflezen::naPagina()
{
    zetAanwijsplekken();
    programma().klok().laatGebeurtenissenLopen();
    if (m_stapWacht) {
        m_stapWacht = false;
        ++PaginaNummer;
        ToonPagina();
    }
}

void GlijpeilerAflezen::zetAanwijsplekken()
{
    // Where a click on a vernier line answers, the keyboard can point too:
    // the 21 lines, named by their place only, never by their value.
    const int n = PaginaNummer;
    QList<Tekenvlak::Plek> streepjes;
    if (n == 3 || n == 35 || (n >= 24 && n <= 33)) {
        for (int k = 0; k <= 20; ++k)
            streepjes.append({QRectF(10 + 19 * k - 2, 86, 4, 22), u"noniusstreep %1"_s.arg(k + 1)});
    }
    m_instrument->Nonius->zetPlekken(streepjes);
    // Where a click on a ruler line answers, the millimetre lines in view.
    QList<Tekenvlak::Plek> mm;
    if (n == 6 || n == 7 || n == 9) {
        for (int m = 0; m <= 150; ++m) {
            const int x = 50 + 20 * m;
            const int opScherm = m_instrument->liniaalPositie() + 1 + x;
            if (opScherm >= 0 && opScherm < Breedte)
                mm.append({QRectF(x - 1, 48, 2, 10), u"liniaalstreep %1"_s.arg(mm.size() + 1)});
        }
    }
    m_instrument->Liniaal->zetPlekken(mm);
}

bool GlijpeilerAflezen::magVerder()
{
    using namespace Leesoefeningen;
    const int n = PaginaNummer;
    Dialoog& d = programma().dialoog();
    // These pages go on only through a click on the instrument.
    if (n == 3 || n == 6 || n == 7 || n == 9 || (n >= 24 && n <= 35)) {
        d.toon({T::WaarBezig, T::HelpTitel, Icoon::Fout});
        return false;
    }
    if (n == 11 && schuifwaarde() == -1445) {
        d.meld(T::NietVerschoven);
        return false;
    }
    if (n >= 12 && n <= 21) {
        const int heel = Leesoordeel::heleMillimeters(positie());
        const int gevraagd = qRound(GevraagdeMaat);
        if (heel == gevraagd)
            return true;
        d.meld(T::heleMmFout(heel, gevraagd));
        telFout(Deel::HeleMillimeters, oefeningDeel1(n));
        noteerMisser(Deel::HeleMillimeters, oefeningDeel1(n));
        return false;
    }
    if (n >= 40 && n <= 44) {
        const int gevraagd = qRound(GevraagdeMaat * 100);
        if (positie() == Maat::positie(gevraagd))
            return true;
        noteerMisser(Deel::TienMaten, oefeningDeel3(n));
        d.meld(Leesfout::metRegels(T::instellingFout(positie(), gevraagd),
                                   Leesfout::deelEnUitleg(gevraagd, Maat::honderdsten(positie()), Leesfout::Wat::Instelling),
                                   u"\r"_s));
        telFout(Deel::TienMaten, oefeningDeel3(n));
        return false;
    }
    if (n >= 45 && n <= 49) {
        if (schuifwaarde() == qRound(GevraagdeMaat))
            return true;
        noteerMisser(Deel::TienMaten, oefeningDeel3(n));
        d.meld(Leesfout::metRegels(T::aflezingFout(schuifwaarde()),
                                   Leesfout::deelEnUitleg(Maat::honderdsten(qRound(GevraagdeMaat)), Maat::honderdsten(schuifwaarde())),
                                   u"\r"_s));
        telFout(Deel::TienMaten, oefeningDeel3(n));
        return false;
    }
    return true;
}

void GlijpeilerAflezen::volgendePagina()
{
    antwoordAanvaard();
    if (LesBezig) {
        m_stapWacht = true;
        return;
    }
    ++PaginaNummer;
    ToonPagina();
}

void GlijpeilerAflezen::klikOpLiniaal(QPointF positie)
{
    const int n = PaginaNummer;
    const int mm = Leesoordeel::liniaalStreep(positie);
    Dialoog& d = programma().dialoog();
    if (n == 6 || n == 7 || n == 9) {
        const int juist = n == 6 ? 12 : n == 7 ? 27 : 78;
        if (mm == juist)
            volgendePagina();
        else if (n != 6 && mm == juist - 1)
            d.meld(T::DichterBijNul);
        else if (n != 6 && mm == juist + 1)
            d.meld(T::VoorbijNul);
        else if (mm == -1)
            d.meld(T::NauwkeurigerAanwijzen);
        else
            d.meld(T::liniaalStreepGekozen(mm));
    } else if (n >= 24 && n <= 35) {
        d.meld(T::NietDeLiniaal);
    }
}

void GlijpeilerAflezen::klikOpNonius(QPointF positie)
{
    const int n = PaginaNummer;
    const double waarde = Leesoordeel::noniusWaarde(positie);
    Dialoog& d = programma().dialoog();
    if (n == 3 || n == 35) {
        if (waarde == 0)
            volgendePagina();
        else if (waarde > 0)
            d.meld(T::noniusnulGevraagd(waarde));
        else
            d.meld(T::NietDeNoniusNul);
    } else if (n == 6 || n == 7) {
        d.meld(T::NietDeNonius);
    } else if (n >= 24 && n <= 33) {
        if (waarde == GevraagdeMaat) {
            volgendePagina();
            return;
        }
        // A click beside the lines is a miss, but costs no grade.
        const int oefening = Leesoefeningen::oefeningDeel2(n);
        if (waarde != -1)
            ++FoutenNoniusAanwijzen;
        zetTrefwoord(Leesoordeel::stand(oefening, FoutenNoniusAanwijzen));
        noteerMisser(Deel::Nonius, oefening);
        const QStringList uitleg = noniusUitleg(oefening, waarde);
        if (waarde == -1)
            d.meld(T::NietHetGevraagde);
        else if (waarde == 0)
            d.meld(Leesfout::metRegels(T::NoniusNul, uitleg, u"\r"_s));
        else if (waarde == 10)
            d.meld(Leesfout::metRegels(T::NoniusTien, uitleg, u"\r"_s));
        else
            d.meld(Leesfout::metRegels(T::noniusStreepGekozen(waarde), uitleg, u"\r"_s));
        // From the second miss on, the pupil is shown the line to look for.
        if (missers(programma().LeerlingRecord, 3, oefening) >= 2)
            m_instrument->wijsNoniusStreepAan(qRound(2 * GevraagdeMaat), programma().klok());
    } else if (n == 34) {
        if (waarde == Leesoefeningen::Honderdsten.noniuswaarde)
            volgendePagina();
        else
            d.meld(T::NietHetGevraagde);
    }
}

void GlijpeilerAflezen::verschoven(int waarde)
{
    if (LesBezig)
        return;
    BezigWacht bezig(LesBezig);
    // On the reading exercises the scroll bar dials the answer; elsewhere it moves the ruler.
    if (PaginaNummer >= 45 && PaginaNummer <= 49) {
        m_instrument->Label1->setText(Maat::MaatTekst(Maat::honderdsten(waarde)));
    } else {
        m_instrument->zetLiniaal(waarde);
        leegLabel();
        programma().klok().laatGebeurtenissenLopen();
    }
}

void GlijpeilerAflezen::deMaatIs()
{
    m_instrument->Label1->setText(Maat::MaatTekst(Maat::honderdsten(positie())) + u" mm"_s);
}

void GlijpeilerAflezen::opgeruimd()
{
    m_stapWacht = false;
    zetTrefwoord({});
    toonLiniaal(false);
    m_instrument->zetLiniaal(0);
    toonNonius(false);
    leegLabel();
    schuifbalkAan(false);
    maatknopAan(false);
}

// Counting and grading.

VastVeld<15>& GlijpeilerAflezen::veld(Deel deel) const
{
    LeerlingRecord& r = programma().LeerlingRecord;
    switch (deel) {
    case Deel::HeleMillimeters: return r.Les2Resultaat;
    case Deel::Nonius: return r.Les3Resultaat;
    case Deel::TienMaten: break;
    }
    return r.Les4Resultaat;
}

qint16& GlijpeilerAflezen::fouten(Deel deel)
{
    switch (deel) {
    case Deel::HeleMillimeters: return FoutenHeleMillimeters;
    case Deel::Nonius: return FoutenNoniusAanwijzen;
    case Deel::TienMaten: break;
    }
    return FoutenTienMaten;
}

void GlijpeilerAflezen::telFout(Deel deel, int oefening)
{
    ++fouten(deel);
    zetTrefwoord(Leesoordeel::stand(oefening, fouten(deel)));
}

void GlijpeilerAflezen::noteerMisser(Deel deel, int oefening)
{
    Leesoordeel::telMisser(veld(deel), oefening);
}

void GlijpeilerAflezen::beoordeel(Deel deel)
{
    qint16& f = fouten(deel);
    f = static_cast<qint16>(qMin<int>(f, 9));
    m_onbewaard[static_cast<int>(deel) - 1] = Leesoordeel::cijfer(f);
    schrijfResultaat();
}

// Every grade reaches the pupil file through here.
void GlijpeilerAflezen::schrijfResultaat()
{
    // This screen's three fields, misses of a part not yet finished included,
    // with the grades still to store, into the pupil's record as it is now.
    const LeerlingRecord& eigen = programma().LeerlingRecord;
    std::array<VastVeld<15>, 3> velden{eigen.Les2Resultaat, eigen.Les3Resultaat, eigen.Les4Resultaat};
    for (int i = 0; i < 3; ++i) {
        if (m_onbewaard[i] != 0)
            Leesoordeel::zetCijfer(velden[i], m_onbewaard[i]);
    }
    const QString les2 = velden[0].tekst(), les3 = velden[1].tekst(), les4 = velden[2].tekst();
    if (Cijferopslag::bewaar(programma(), [&](LeerlingRecord& r) {
            r.Les2Resultaat = les2;
            r.Les3Resultaat = les3;
            r.Les4Resultaat = les4;
        }))
        m_onbewaard.fill(0);
}

void GlijpeilerAflezen::beginDeel(Deel deel)
{
    fouten(deel) = 0;
    veld(deel) = QString();
    m_onbewaard[static_cast<int>(deel) - 1] = 0;
}

int GlijpeilerAflezen::cijfer(Deel deel) const
{
    const int i = static_cast<int>(deel) - 1;
    return m_onbewaard[i] != 0 ? m_onbewaard[i] : lesCijfer(programma().LeerlingRecord, i + 2);
}

bool GlijpeilerAflezen::onbewaardeCijfers() const
{
    return std::any_of(m_onbewaard.begin(), m_onbewaard.end(), [](int c) { return c != 0; });
}

// What the pages do with the instrument.

void GlijpeilerAflezen::toonLiniaal(bool zichtbaar)
{
    m_instrument->Liniaal->setVisible(zichtbaar);
}

void GlijpeilerAflezen::toonNonius(bool zichtbaar)
{
    m_instrument->Nonius->setVisible(zichtbaar);
}

void GlijpeilerAflezen::schuifbalkAan(bool aan)
{
    m_instrument->HScroll1_Nonius->setEnabled(aan);
}

void GlijpeilerAflezen::maatknopAan(bool aan)
{
    m_instrument->Knop_Maatis_Nonius->setEnabled(aan);
}

void GlijpeilerAflezen::zetSchuifwaarde(int waarde)
{
    // The pages do this while busy, so the scroll handler leaves the ruler be.
    m_instrument->HScroll1_Nonius->zetWaarde(waarde);
}

void GlijpeilerAflezen::leegLabel()
{
    m_instrument->Label1->clear();
}

int GlijpeilerAflezen::positie() const
{
    return m_instrument->liniaalPositie();
}

int GlijpeilerAflezen::schuifwaarde() const
{
    return m_instrument->HScroll1_Nonius->waarde();
}

void GlijpeilerAflezen::schuif(int van, int tot)
{
    m_instrument->SchuifLiniaal(van, tot, programma().klok());
}

void GlijpeilerAflezen::drukRegels(const QStringList& regels)
{
    Opmaak::drukRegels(*this, regels);
}

void GlijpeilerAflezen::drukVooraf(const QStringList& regels)
{
    m_vooraf = regels;
    drukRegels(regels);
}
