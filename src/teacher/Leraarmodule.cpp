// SPDX-License-Identifier: EUPL-1.2
// The teacher module's states: which button is shown, hidden, enabled or
// disabled in each, the header and instruction lines, and how every command
// enters and leaves its state.
#include "Leraarmodule.h"
#include "Leraarvenster.h"

#include "Klasexport.h"
#include "Klasoverzicht.h"
#include "Leerlingresultaten.h"
#include "Leestabellen.h"
#include "Referentiescherm.h"

#include "lessons/measuring/Meetblad.h"
#include "platform/Bedieningen.h"
#include "platform/Dialoog.h"
#include "platform/Klassiek.h"
#include "platform/Leestabel.h"
#include "platform/Palet.h"
#include "platform/Paneel3D.h"
#include "platform/Scherm.h"
#include "platform/Toegang.h"
#include "records/Instellingenbestand.h"
#include "records/Kleurenbestand.h"
#include "state/BezigWacht.h"
#include "state/Programma.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Knopveld = Knop* Vensterbedieningen::*;
using AB = Vensterbedieningen;

const std::vector<Knopveld> AlleAcht = {&AB::Cmd_Voegtoe, &AB::Command2, &AB::Command3, &AB::Command4,
                                        &AB::Command10, &AB::CmdStoppen, &AB::CMD_Meetwaarden, &AB::Command14};
const std::vector<Knopveld> ZevenBehalveStoppen = {&AB::Cmd_Voegtoe, &AB::Command2, &AB::Command3, &AB::Command4,
                                                   &AB::Command10, &AB::CMD_Meetwaarden, &AB::Command14};

// How each command of the main screen enters its state.
struct Ingang {
    Toestand toestand;
    std::vector<Knopveld> verborgen;
    std::vector<Knopveld> uitgezet;
    bool klassenlijst; // List1 filled and shown
};
const std::vector<Ingang> Ingangen = {
    {Toestand::KlasnaamTypen, {}, AlleAcht, false},
    {Toestand::KlasWissen, {}, AlleAcht, true},
    {Toestand::KlasBeheren, {}, AlleAcht, true},
    {Toestand::KlasVoorResultaten, {&AB::Cmd_Voegtoe, &AB::Command4, &AB::CMD_Meetwaarden, &AB::Command14}, {&AB::Command2, &AB::Command3, &AB::Command10, &AB::CmdStoppen}, true},
    {Toestand::KlasVoorOverzicht, ZevenBehalveStoppen, {&AB::CmdStoppen}, true},
    {Toestand::Referentiematen, ZevenBehalveStoppen, {}, false},
};

// The buttons of the main screen that work on a class.
const std::vector<Knopveld> OpEenKlas = {&AB::Command2, &AB::Command3, &AB::Command4, &AB::Command10};

const QString LeerlingBeheer = QStringLiteral("Leerling BEHEER");
const QString HulpOpschrift = QStringLiteral("Wie heeft hulp nodig?");

} // namespace

Leraarmodule::Leraarmodule(Leraarvenster& venster, Programma& programma)
    : m_venster(venster), m_scherm(venster.scherm()), m_p(programma), b(venster.bedieningen())
{
    m_resultaten = std::make_unique<Leerlingresultaten>(m_scherm, programma);
    m_overzicht = std::make_unique<Klasoverzicht>(programma);
    m_referenties = std::make_unique<Referentiescherm>(m_scherm, programma);

    // In the gaps of the class overview's right column (below the legend, below
    // the note box), and on the reference screen where "Wijzig Wachtwoord" is hidden.
    m_hulpKnop = new Knop(&m_scherm, QStringLiteral("Cmd_Hulp"), {496, 206, 137, 19}, HulpOpschrift);
    m_exportKnop = new Knop(&m_scherm, QStringLiteral("Cmd_Spreadsheet"), {496, 397, 137, 18}, QStringLiteral("Naar spreadsheet"));
    m_meetbladKnop = new Knop(&m_scherm, QStringLiteral("Cmd_Meetblad"), {496, 416, 137, 25}, QStringLiteral("Meetblad afdrukken"));
    for (Knop* k : {m_hulpKnop, m_exportKnop, m_meetbladKnop})
        k->hide();
    // On the main screen, in the room above the buttons: the teacher's
    // choice of colours that every pupil can read.
    m_leesbaarKeuze = new Keuzevak(&m_scherm, QStringLiteral("Chk_GoedLeesbaar"), {12, 386, 160, 22}, QStringLiteral("Goed leesbare kleuren"));
    m_leesbaarKeuze->hide();
    // The results a screen reader cannot see in the drawing, over the drawing.
    m_leestabel = new Leestabel(&m_scherm, QStringLiteral("Resultatentabel"));
    m_leestabel->setGeometry(0, 0, 480, 430);
    m_leestabel->hide();
    // Tab goes through the right column from top to bottom.
    QWidget::setTabOrder(b.Command3, m_hulpKnop);
    QWidget::setTabOrder(m_hulpKnop, m_exportKnop);
    QWidget::setTabOrder(m_exportKnop, b.Command14);
    QWidget::setTabOrder(b.Command14, m_meetbladKnop);
}

Leraarmodule::~Leraarmodule() = default;

void Leraarmodule::koppel()
{
    for (Knopveld k : AlleAcht) {
        if (k == &AB::Command3 || k == &AB::CmdStoppen)
            continue; // the window handles these two in every state and hands the rest on
        Knop* knop = b.*k;
        connect(knop, &QPushButton::clicked, this, [this, knop] { klik(knop); });
    }
    connect(m_hulpKnop, &QPushButton::clicked, this, &Leraarmodule::wisselOverzichtpagina);
    connect(m_leesbaarKeuze, &QCheckBox::clicked, this, &Leraarmodule::zetGoedLeesbaar);
    connect(m_exportKnop, &QPushButton::clicked, this,
            [this] { Klasexport::exporteer(m_p, m_p.Klas.naam()); });
    connect(m_meetbladKnop, &QPushButton::clicked, this, [this] { Meetblad::DrukMeetbladAf(m_p, gekozenMeetles()); });
    connect(b.Command5, &QPushButton::clicked, this, &Leraarmodule::volgende);
    connect(b.Command6, &QPushButton::clicked, this, &Leraarmodule::vorige);
    connect(b.Command7, &QPushButton::clicked, this, &Leraarmodule::wisLeerling);
    connect(b.Command12, &QPushButton::clicked, this, &Leraarmodule::wisCode);
    connect(b.Command8, &QPushButton::clicked, this, [this] {
        if (m_p.SchermToestand == Toestand::LeerlingenTypen)
            bewaarNieuweLeerling();
        else if (m_p.SchermToestand == Toestand::LeerlingenBekijken)
            voegLeerlingToe();
    });
    connect(b.Command9, &QPushButton::clicked, this, [this] {
        if (m_p.SchermToestand == Toestand::LeerlingenTypen)
            stopNieuweKlas();
        else if (m_p.SchermToestand == Toestand::LeerlingenBekijken)
            naarHoofdscherm(); // names changed in the boxes but not confirmed are not written
    });
    for (Tekstvak* t : {b.Text2, b.Text4, b.Text3}) {
        t->bijToetsNeer = [this, t](int toets) {
            if (toets != Qt::Key_Return && toets != Qt::Key_Enter)
                return false;
            if (m_p.BeheerModus != 1) {
                // Entering names: Enter moves on, from the last box to "Toevoegen".
                if (t == b.Text2)
                    b.Text4->setFocus();
                else if (t == b.Text4)
                    b.Text3->setFocus();
                else
                    b.Command8->setFocus();
            } else {
                enterInNaam();
            }
            return true;
        };
    }
    connect(b.List2, &Lijst::gekozen, this, [this] {
        if (m_p.SchermToestand == Toestand::ResultatenMetLijst && b.List2->gekozenPositie() >= 0)
            kiesUitLeerlingenlijst();
    });
    for (Optie3D* o : b.Option1) {
        connect(o, &QAbstractButton::clicked, this, [this] {
            if (m_p.SchermToestand == Toestand::Resultaten)
                toonResultaten();
            else if (m_p.SchermToestand == Toestand::Referentiematen)
                m_referenties->tekenWaarden(gekozenMeetles());
        });
    }
}

int Leraarmodule::gekozenMeetles() const
{
    for (int i = 0; i < 4; ++i)
        if (b.Option1[i]->isChecked())
            return i + 1;
    return 1;
}

void Leraarmodule::toonOpties(int x, int y0, int stap)
{
    for (int i = 0; i < 4; ++i) {
        b.Option1[i]->move(x, y0 + stap * i);
        b.Option1[i]->show();
    }
    b.Option1[0]->setChecked(true);
}

void Leraarmodule::openHoofdscherm()
{
    // What belongs to the sign-in goes; the typed password is forgotten.
    // "Info" too: it would stand over the class overview and the results, and
    // keep the keyboard there (Enter would open the about box).
    m_infoTerug = !b.About->isHidden();
    for (QWidget* w : {static_cast<QWidget*>(b.Panel_Schoolnaam), static_cast<QWidget*>(b.CMD_Klas_Naam_Toevoegen),
                       static_cast<QWidget*>(b.CMD_Help), static_cast<QWidget*>(b.About)})
        w->hide();
    m_p.GetyptWachtwoord.clear();
    naarHoofdscherm();
    if (!eigenWachtwoord()) {
        stoppen();
        return;
    }
    // A folder without classes: the teacher came to make the first one.
    if (m_p.AantalKlassen == 0)
        betreed(Toestand::KlasnaamTypen);
}

void Leraarmodule::naarHoofdscherm()
{
    // What the other states showed goes.
    for (QWidget* w : {static_cast<QWidget*>(b.Panel_Info), static_cast<QWidget*>(b.Panel_List1), static_cast<QWidget*>(b.List2),
                       static_cast<QWidget*>(b.Text1)})
        w->hide();
    for (Optie3D* o : b.Option1)
        o->hide();
    for (Knop* k : {m_hulpKnop, m_exportKnop, m_meetbladKnop})
        k->hide();
    // The cells of the overview and the reference table are gone with them.
    m_leestabel->hide();
    m_leestabel->wis();
    m_scherm.zetPlekken({});
    m_scherm.zetRijlengte(0);
    b.Text1->clear();
    verbergNaamvelden();
    b.Panel_Kop->show();
    // The eight buttons with the main screen's captions. Those that work on a
    // class work only when there is one: "Klas TOEVOEGEN" makes the first.
    b.Command3->setText(LeerlingBeheer);
    b.Command10->setText(QStringLiteral("Resultaten per KLAS"));
    b.Command14->setText(QStringLiteral("Wijzig Wachtwoord"));
    const bool klassen = m_p.AantalKlassen != 0;
    for (Knopveld k : AlleAcht) {
        Knop* knop = b.*k;
        knop->show();
        knop->setEnabled(klassen || std::ranges::find(OpEenKlas, k) == OpEenKlas.end());
    }
    m_leesbaarKeuze->setChecked(Palet::leesbaar());
    m_leesbaarKeuze->show();
    m_p.BeheerModus = 0;
    m_p.SchermToestand = Toestand::Hoofdscherm;
    m_scherm.wis();
    m_venster.TekenScherm();
}

void Leraarmodule::zetGoedLeesbaar(bool aan)
{
    // For this session at once; a file that cannot be written is said, and
    // the next start has the colours as before.
    Palet::zetLeesbaar(aan);
    if (const QString fout = Kleurenbestand::schrijfGoedLeesbaar(m_p.programmamap(), aan); !fout.isEmpty())
        m_p.dialoog().toon({fout, QStringLiteral("Goed leesbare kleuren"), Icoon::Waarschuwing});
    Klassiek::zetUitgezetKleur();
    herkleurBedieningen();
    m_venster.TekenScherm();
}

void Leraarmodule::tekenScherm()
{
    const Toestand toestand = m_p.SchermToestand;
    switch (toestand) {
    case Toestand::Hoofdscherm:
    case Toestand::KlasnaamTypen:
    case Toestand::KlasWissen:
    case Toestand::KlasBeheren:
    case Toestand::KlasVoorResultaten:
    case Toestand::KlasVoorOverzicht:
        b.Panel_Kop->zetOpschrift(Kop);
        if (toestand != Toestand::Hoofdscherm)
            m_venster.ToonInstructie();
        break;
    case Toestand::LeerlingenBekijken:
    case Toestand::LeerlingenTypen: {
        b.Panel_Kop->zetOpschrift(Kop);
        const QString klas = m_p.Klas.naam();
        b.Panel_Instructie->zetOpschrift((toestand == Toestand::LeerlingenTypen ? QStringLiteral("Invoeren van klas : ") : QStringLiteral("Overzicht van klas : ")) + klas);
        if (toestand == Toestand::LeerlingenTypen)
            b.Text1->hide();
        break;
    }
    case Toestand::Resultaten:
    case Toestand::ResultatenMetLijst:
        m_resultaten->tekenKader();
        m_resultaten->tekenWaarden(gekozenMeetles());
        zetLeestabel(Leestabellen::leerling(m_p.LeerlingRecord, gekozenMeetles(), m_p.ReferentieMaten[gekozenMeetles()]));
        break;
    case Toestand::Overzicht:
        tekenOverzicht();
        break;
    case Toestand::Referentiematen:
        m_referenties->tekenKader();
        m_referenties->tekenWaarden(gekozenMeetles());
        break;
    default:
        break;
    }
}

void Leraarmodule::vulKlassenlijst()
{
    QStringList namen;
    for (int k = 1; k <= m_p.AantalKlassen; ++k)
        namen << m_p.KlassenLijst[k].mid(1);
    b.List1->vul(namen);
    b.List1->setAccessibleName(QStringLiteral("Klassen"));
}

void Leraarmodule::betreed(Toestand toestand)
{
    const auto it = std::find_if(Ingangen.begin(), Ingangen.end(), [toestand](const Ingang& i) { return i.toestand == toestand; });
    // The reference table takes the keyboard from the button, before that is
    // hidden: a hidden control's focus would wander off to the one used last.
    if (toestand == Toestand::Referentiematen)
        m_scherm.setFocus(Qt::OtherFocusReason);
    m_p.SchermToestand = toestand;
    m_leesbaarKeuze->hide();
    for (Knopveld k : it->verborgen)
        (b.*k)->hide();
    for (Knopveld k : it->uitgezet)
        (b.*k)->setEnabled(false);
    if (it->klassenlijst) {
        vulKlassenlijst();
        b.Panel_List1->show();
        b.Panel_Info->show();
        b.List1->setFocus();
    }
    if (toestand == Toestand::KlasnaamTypen) {
        // The class name fits in nine characters; longer input would be cut without telling.
        b.Panel_Info->show();
        b.Text1->clear();
        b.Text1->setMaxLength(9);
        Toegang::zetWachtwoordvak(b.Text1, false, QStringLiteral("Klasnaam"));
        b.Text1->show();
        b.Text1->setEnabled(true);
        b.Text1->setFocus();
    }
    if (toestand == Toestand::Referentiematen) {
        m_referenties->betreed();
        toonOpties(40, qRound(3700 / 15.0), 24);
        m_meetbladKnop->show();
    }
    m_venster.TekenScherm();
}

void Leraarmodule::klik(Knop* knop)
{
    const Toestand toestand = m_p.SchermToestand;
    if (knop == b.Cmd_Voegtoe && toestand == Toestand::Hoofdscherm) {
        // The pupil file holds 25 classes; a 26th is refused before anything is typed.
        if (m_p.AantalKlassen >= 25) {
            m_p.dialoog().meld(QStringLiteral("Er kunnen niet meer dan 25 klassen worden ingevoerd.\r\rWis eerst een klas."));
            return;
        }
        betreed(Toestand::KlasnaamTypen);
    } else if (knop == b.Command2) {
        if (toestand == Toestand::Hoofdscherm)
            betreed(Toestand::KlasWissen);
        else if (toestand == Toestand::Resultaten)
            openLeerlingenlijst();
        else if (toestand == Toestand::ResultatenMetLijst)
            m_p.dialoog().piep();
    } else if (knop == b.Command4 && toestand == Toestand::Hoofdscherm) {
        betreed(Toestand::KlasVoorResultaten);
    } else if (knop == b.Command10) {
        if (toestand == Toestand::Hoofdscherm)
            betreed(Toestand::KlasVoorOverzicht);
        else if (toestand == Toestand::Resultaten || toestand == Toestand::ResultatenMetLijst)
            volgendeLeerling();
    } else if (knop == b.CMD_Meetwaarden && toestand == Toestand::Hoofdscherm) {
        betreed(Toestand::Referentiematen);
    } else if (knop == b.Command14) {
        if (toestand == Toestand::Hoofdscherm)
            wijzigWachtwoord();
        else if (toestand == Toestand::Overzicht)
            m_overzicht->druk();
    }
}

void Leraarmodule::klikCommand3()
{
    const Toestand toestand = m_p.SchermToestand;
    if (toestand == Toestand::Hoofdscherm)
        betreed(Toestand::KlasBeheren);
    else if (toestand == Toestand::Resultaten || toestand == Toestand::ResultatenMetLijst)
        vorigeLeerling();
}

void Leraarmodule::lijstKeuze(int positie)
{
    int klas = positie + 1;
    const Toestand toestand = m_p.SchermToestand;
    m_p.kiesKlas(klas);
    if (toestand == Toestand::KlasBeheren || toestand == Toestand::KlasVoorResultaten || toestand == Toestand::KlasVoorOverzicht) {
        // The class the list showed, wherever it is now; when it is gone the
        // user has been told, and chooses again from the list as it is now.
        const auto nu = m_p.KlasNu();
        if (!nu)
            return;
        if (*nu == 0) {
            vulKlassenlijst();
            return;
        }
        klas = *nu;
    }
    switch (toestand) {
    case Toestand::KlasWissen:
        wisKlas(klas);
        break;
    case Toestand::KlasBeheren:
        toonEersteLeerling(klas);
        break;
    case Toestand::KlasVoorResultaten:
        kiesKlasVoorResultaten(klas);
        break;
    case Toestand::KlasVoorOverzicht:
        kiesKlasVoorOverzicht(klas);
        break;
    case Toestand::Resultaten:
        openLeerlingenlijst();
        break;
    default:
        break;
    }
}

void Leraarmodule::kiesKlasVoorResultaten(int klas)
{
    m_p.KlasNummer = static_cast<qint16>(klas);
    b.Command3->setText(QStringLiteral("Vorige leerling"));
    b.Command3->setEnabled(true);
    b.Command10->setText(QStringLiteral("Volgende leerling"));
    b.Command10->setEnabled(true);
    b.Command2->setText(QStringLiteral("Leerlinglijst"));
    b.Command2->setEnabled(true);
    b.CmdStoppen->setEnabled(true);
    toonOpties(248, 272, 24);
    m_p.LeerlingNummer = 1;
    m_p.SchermToestand = Toestand::Resultaten;
    m_scherm.wis();
    b.Panel_Kop->hide();
    b.Panel_Info->hide();
    m_scherm.vraagVerf();
}

void Leraarmodule::kiesKlasVoorOverzicht(int klas)
{
    m_p.KlasNummer = static_cast<qint16>(klas);
    m_p.SchermToestand = Toestand::Overzicht;
    // The grid takes the keyboard from the list, before that is hidden (see betreed).
    m_scherm.setFocus(Qt::OtherFocusReason);
    b.Panel_List1->hide();
    b.Panel_Info->hide();
    b.Panel_Kop->hide();
    m_p.LeerlingNummer = 1;
    m_overzicht->zetPagina(Klasoverzicht::Pagina::Cijfers);
    toonOverzichtpagina();
    b.CmdStoppen->setEnabled(true);
    b.Command14->setText(QStringLiteral("Afdrukken Printer"));
    b.Command14->show();
    m_hulpKnop->show();
    m_exportKnop->show();
    if (m_scherm.plekken().isEmpty())
        b.CmdStoppen->setFocus(Qt::OtherFocusReason); // a class that is gone has no grid
}

void Leraarmodule::wisselOverzichtpagina()
{
    const bool naarHulp = m_overzicht->pagina() == Klasoverzicht::Pagina::Cijfers;
    m_overzicht->zetPagina(naarHulp ? Klasoverzicht::Pagina::Hulp : Klasoverzicht::Pagina::Cijfers);
    toonOverzichtpagina();
}

void Leraarmodule::toonOverzichtpagina()
{
    const bool hulp = m_overzicht->pagina() == Klasoverzicht::Pagina::Hulp;
    m_hulpKnop->setText(hulp ? QStringLiteral("Terug naar de cijfers") : HulpOpschrift);
    BezigWacht bezig(m_p.SchermBezig);
    tekenOverzicht();
}

void Leraarmodule::tekenOverzicht()
{
    m_scherm.wis();
    m_overzicht->teken(m_scherm);
    m_scherm.zetRijlengte(Klasoverzicht::Lessen);
    m_scherm.zetPlekken(m_overzicht->plekken());
    const auto& getoond = m_overzicht->getoond();
    if (m_overzicht->pagina() == Klasoverzicht::Pagina::Hulp)
        zetLeestabel(Leestabellen::hulp(m_p.Klas.naam(), Klashulp::analyseer(getoond)));
    else
        zetLeestabel(Leestabellen::klas(m_p.Klas.naam(), getoond));
}

void Leraarmodule::toonResultaten()
{
    m_resultaten->tekenOpnieuw(gekozenMeetles());
    zetLeestabel(Leestabellen::leerling(m_p.LeerlingRecord, gekozenMeetles(), m_p.ReferentieMaten[gekozenMeetles()]));
}

void Leraarmodule::zetLeestabel(const Leestabellen::Tabel& tabel)
{
    m_leestabel->zetInhoud(tabel.naam, tabel.koppen, tabel.rijen);
    m_leestabel->show();
}

void Leraarmodule::muisNeer()
{
    if (m_p.SchermToestand == Toestand::Overzicht) {
        // Only the grid's grades let a lesson be redone; the second page has none.
        if (m_overzicht->pagina() == Klasoverzicht::Pagina::Cijfers && m_overzicht->overdoen(m_p.MuisX, m_p.MuisY))
            tekenOverzicht();
    } else if (m_p.SchermToestand == Toestand::Referentiematen) {
        m_referenties->wijzig(gekozenMeetles(), m_p.MuisX, m_p.MuisY);
    }
}

void Leraarmodule::toets(int toets)
{
    // Escape leaves a state in which a class is still to be typed or chosen,
    // changing nothing: there every bottom button is disabled, so a teacher
    // who clicked the wrong one would have no other way back.
    static constexpr std::array Kiezen = {Toestand::KlasnaamTypen, Toestand::KlasWissen, Toestand::KlasBeheren,
                                          Toestand::KlasVoorResultaten, Toestand::KlasVoorOverzicht};
    if (toets == Qt::Key_Escape && std::ranges::find(Kiezen, m_p.SchermToestand) != Kiezen.end())
        naarHoofdscherm();
}

void Leraarmodule::stoppen()
{
    switch (m_p.SchermToestand) {
    case Toestand::Hoofdscherm:
        // Leave the module: the sign-in screen is set up again.
        m_venster.ToonKlassenLijst();
        b.CMD_Klas_Naam_Toevoegen->show();
        b.CMD_Help->show();
        b.About->setVisible(m_infoTerug);
        for (QWidget* w : {b.Cmd_Voegtoe, b.Command2, b.Command4, b.Command10, b.CMD_Meetwaarden, b.Command14})
            w->hide();
        m_leesbaarKeuze->hide();
        m_scherm.wis();
        m_p.SchermToestand = Toestand::KlasKiezen;
        m_venster.TekenScherm();
        break;
    case Toestand::Resultaten:
    case Toestand::ResultatenMetLijst:
        // The delete button, "Leerlinglijst" here, comes back as "Klas WISSEN".
        b.Command2->setText(QStringLiteral("Klas WISSEN"));
        naarHoofdscherm();
        break;
    case Toestand::Overzicht:
        naarHoofdscherm();
        break;
    case Toestand::Referentiematen:
        // Leaving always writes the reference file, also when nothing changed.
        for (Optie3D* o : b.Option1)
            o->hide();
        m_meetbladKnop->hide();
        m_scherm.wis();
        m_referenties->bewaar();
        naarHoofdscherm();
        break;
    default:
        break; // the button is disabled in the other states
    }
}

void Leraarmodule::wijzigWachtwoord()
{
    // The old password is not shown: the screen may be seen by others than the teacher.
    const QString prompt = QStringLiteral("U moet nu een nieuwe code invoeren\r\n\r\nWanneer u geen code invoert, wordt als code ")
                           + StandaardLeraarWachtwoord + QStringLiteral(" gebruikt.\r\n\r\nHet oude wachtwoord was ")
                           + QString(10, QLatin1Char('*'));
    const auto antwoord = m_p.dialoog().vraagTekst(prompt, QStringLiteral("Nieuw Wachtwoord Leraar"));
    if (!antwoord)
        return; // Cancel keeps the password as it was
    const QString nieuw = antwoord->isEmpty() ? StandaardLeraarWachtwoord : *antwoord;
    if (m_p.SchrijfLeraarWachtwoord(nieuw))
        m_p.LeraarWachtwoord = nieuw;
}

int Leraarmodule::toetsInText1(int code)
{
    if (code == 13 && !b.Text1->text().isEmpty()) {
        maakKlas();
        return 0;
    }
    return code;
}
