// SPDX-License-Identifier: EUPL-1.2
// The sign-in states of HoofdmenuVolgsysteem: the opening picture and the
// one-time start-up work, the class and name lists, help and the stop button.
#include "HoofdmenuVolgsysteem.h"
#include "Teksten.h"

#include "platform/Bedieningen.h"
#include "platform/Dialoog.h"
#include "platform/Klok.h"
#include "platform/Palet.h"
#include "platform/Paneel3D.h"
#include "platform/Toegang.h"
#include "state/BezigWacht.h"
#include "state/Maker.h"
#include "state/Programma.h"
#include "teacher/Leraarmodule.h"

namespace {
QStringList klasnamen(const Programma& p)
{
    // A class is shown without the "#" of its KlasNaam; its trailing blanks stay.
    QStringList namen;
    for (int k = 1; k <= p.AantalKlassen; ++k)
        namen << p.KlassenLijst[k].mid(1);
    return namen;
}
} // namespace

void HoofdmenuVolgsysteem::opVerven()
{
    if (m_p.SchermBezig)
        return;
    BezigWacht bezig(m_p.SchermBezig);
    if (!m_p.SchermOpgebouwd) {
        // The opening picture stays until a key or a mouse button goes down,
        // or the system ends the program.
        while (!m_p.ToetsGedrukt && !m_p.beeindigd())
            m_p.klok().wachtOpGebeurtenis();
        if (m_p.beeindigd())
            return;
        m_p.SchermOpgebouwd = true;
        m_p.SchermBezig = true;
        wisAchtergrondbeeld();
        ToonKlassenLijst();
        if (!m_p.EersteStartGedaan) {
            eenmaligStartwerk();
            m_p.EersteStartGedaan = true;
        }
        m_p.SchermOpgebouwd = true;
    }
    m_p.SchermBezig = true;
    TekenScherm();
}

void HoofdmenuVolgsysteem::eenmaligStartwerk()
{
    m_p.NieuweRegel = QStringLiteral("\r\n");
    m_p.MakerTekst = Maker::MakerTekst();
    m_p.ColofonRegel = Maker::ColofonRegel();
    m_p.MeldOnschrijfbareBestanden();
    m_p.LeesInstellingen();
    m_p.LeesReferentiebestand();
}

void HoofdmenuVolgsysteem::opMuisNeer(QPointF positie, Qt::MouseButton)
{
    if (m_p.SchermToestand == Toestand::Openingsbeeld) {
        b.About->hide();
        m_p.ToetsGedrukt = true;
    } else if (m_p.SchermToestand == Toestand::Overzicht || m_p.SchermToestand == Toestand::Referentiematen) {
        m_p.MuisX = static_cast<float>(positie.x());
        m_p.MuisY = static_cast<float>(positie.y());
        m_leraar->muisNeer();
    }
}

void HoofdmenuVolgsysteem::opToets(int toets, const QString&)
{
    if (m_p.SchermToestand == Toestand::Openingsbeeld)
        m_p.ToetsGedrukt = true;
    else
        m_leraar->toets(toets);
}

void HoofdmenuVolgsysteem::ToonKlassenLijst()
{
    // When the file stays in use and the user gives up, the list keeps what it
    // showed before; the screen stays usable. With no list to keep, the screen
    // is that of a folder without pupils, and says so: only the teacher module
    // can be reached, and no class is offered to add to a file that cannot be read.
    const bool gelezen = m_p.LeesKlassenLijst();
    m_p.SchermToestand = Toestand::KlasKiezen;
    if (!gelezen && m_p.AantalKlassen == 0) {
        m_p.GeenLeerlingen = true;
        m_p.KlasNummer = 0;
        b.Panel_Info->hide();
        b.Command2->setEnabled(false);
        b.Command4->setEnabled(false);
        b.Command10->setEnabled(false);
        m_p.dialoog().toon({Aanmeldteksten::NietGelezen, QStringLiteral("Bestandsfout")});
        b.Command3->show();
        b.Command3->setEnabled(true);
        b.CmdStoppen->show();
        return;
    }
    if (m_p.GeenLeerlingen) {
        b.Command2->setEnabled(false);
        b.Command4->setEnabled(false);
        b.Command10->setEnabled(false);
        toonEersteGebruik();
        return;
    }
    b.Label_EersteGebruik->hide();
    b.Command3->setText(QStringLiteral("Leraarmodule"));
    b.Command3->show();
    b.CmdStoppen->show();
    b.List1->vul(klasnamen(m_p));
    b.List1->setAccessibleName(QStringLiteral("Klassen"));
    b.CMD_Klas_Naam_Toevoegen->setText(QStringLiteral("Klas Toevoegen"));
    b.Panel_Kop->zetOpschrift(Aanmeldteksten::Kop);
    b.Panel_Kop->show();
    b.Panel_Info->show();
    b.Panel_Schoolnaam->show();
    b.Panel_List1->show();
    b.List1->setFocus();
}

void HoofdmenuVolgsysteem::toonEersteGebruik()
{
    b.Panel_List1->hide();
    b.Text1->hide();
    b.Panel_Kop->zetOpschrift(Aanmeldteksten::Kop);
    b.Panel_Kop->show();
    b.Panel_Instructie->zetOpschrift(Aanmeldteksten::GeenKlassen);
    b.Label_EersteGebruik->show();
    b.Panel_Info->show();
    b.Panel_Schoolnaam->show();
    // The design caption: the screen's text names it.
    b.Command3->setText(QStringLiteral("Leerling BEHEER"));
    b.Command3->show();
    b.Command3->setEnabled(true);
    b.CmdStoppen->show();
    b.Command3->setFocus();
}

void HoofdmenuVolgsysteem::TekenScherm()
{
    switch (m_p.SchermToestand) {
    case Toestand::KlasKiezen:
    case Toestand::NaamKiezen:
    case Toestand::LeerlingWachtwoord:
    case Toestand::LeraarWachtwoord:
        zetTekstgrootte(10);
        zetVoorkleur(Palet::kleur(0));
        b.Panel_Schoolnaam->zetOpschrift(m_p.ColofonRegel);
        if (!m_p.GeenLeerlingen)
            ToonInstructie();
        break;
    case Toestand::Openingsbeeld:
    case Toestand::KlasToevoegen:
    case Toestand::NaamToevoegen:
        break;
    default:
        m_leraar->tekenScherm();
        break;
    }
    m_p.SchermBezig = false;
}

void HoofdmenuVolgsysteem::ToonInstructie()
{
    const QString tekst = Aanmeldteksten::instructie(m_p.SchermToestand);
    if (!tekst.isEmpty())
        b.Panel_Instructie->zetOpschrift(tekst);
}

void HoofdmenuVolgsysteem::KiesUitLijst()
{
    const int positie = b.List1->gekozenPositie();
    if (positie < 0)
        return;
    switch (m_p.SchermToestand) {
    case Toestand::KlasKiezen:
        m_p.kiesKlas(positie + 1);
        toonNamen();
        break;
    case Toestand::NaamKiezen:
        naamGekozen();
        break;
    default:
        m_leraar->lijstKeuze(positie);
        break;
    }
}

void HoofdmenuVolgsysteem::toonNamen()
{
    // Read first: when the file stays in use, the list stays as it was. The
    // class is looked for by the name the list showed: when it is gone, the
    // user is told and sees the classes as they are now.
    const auto lijst = m_p.LeesLeerlingenLijst();
    if (!lijst)
        return;
    if (lijst->klas == 0) {
        b.Panel_List1->hide();
        b.Command3->setEnabled(true);
        b.CMD_Klas_Naam_Toevoegen->setText(QStringLiteral("Klas Toevoegen"));
        ToonKlassenLijst();
        ToonInstructie();
        return;
    }
    b.Panel_List1->hide();
    b.Command3->setEnabled(false);
    b.CMD_Klas_Naam_Toevoegen->setText(QStringLiteral("Naam Toevoegen"));
    m_p.SchermToestand = Toestand::NaamKiezen;
    ToonInstructie();
    b.List1->vul(lijst->namen);
    b.List1->setAccessibleName(QStringLiteral("Leerlingen"));
    m_namenWie = lijst->wie;
    m_p.SchermBezig = true;
    b.Panel_List1->show();
    b.List1->setFocus();
}

void HoofdmenuVolgsysteem::klikHelp()
{
    m_p.dialoog().meld(Aanmeldteksten::help(m_p.SchermToestand));
}

void HoofdmenuVolgsysteem::klikStoppen()
{
    switch (m_p.SchermToestand) {
    case Toestand::Openingsbeeld:
        break;
    case Toestand::KlasKiezen:
        m_p.Stopvolgorde();
        break;
    case Toestand::NaamKiezen:
    case Toestand::LeerlingWachtwoord:
    case Toestand::LeraarWachtwoord:
        b.CMD_Klas_Naam_Toevoegen->setText(QStringLiteral("Klas Toevoegen"));
        b.Panel_List1->hide();
        b.Text1->hide();
        b.Command3->setEnabled(true);
        ToonKlassenLijst();
        ToonInstructie();
        break;
    case Toestand::KlasToevoegen:
        sluitKlasnaamInvoer();
        TekenScherm();
        break;
    case Toestand::NaamToevoegen:
        // A new class that was accepted but has no pupil stored yet is dropped:
        // nothing of it was written, and the class list is read afresh.
        sluitLeerlingInvoer();
        break;
    default:
        m_leraar->stoppen();
        break;
    }
}

void HoofdmenuVolgsysteem::klikCommand3()
{
    if (m_p.SchermToestand == Toestand::KlasKiezen) {
        // Entering the teacher password.
        m_p.SchermBezig = true;
        b.Label_EersteGebruik->hide();
        b.Panel_Info->show();
        b.Panel_List1->hide();
        b.Text1->show();
        Toegang::zetWachtwoordvak(b.Text1, true, QStringLiteral("Wachtwoord van de leraar"));
        m_p.MaakLeeg();
        b.Text1->setEnabled(true);
        b.Text1->setFocus();
        m_p.SchermToestand = Toestand::LeraarWachtwoord;
        ToonInstructie();
    } else if (m_p.SchermToestand == Toestand::LeraarWachtwoord) {
        b.Text1->setFocus();
    } else {
        m_leraar->klikCommand3();
    }
}
