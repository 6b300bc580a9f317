// SPDX-License-Identifier: EUPL-1.2
// Adding a class or a pupil at sign-in, without the teacher. The new pupil is
// not signed in by it: the screen returns to the class list.
#include "HoofdmenuVolgsysteem.h"
#include "Teksten.h"

#include "platform/Bedieningen.h"
#include "platform/Dialoog.h"
#include "platform/Paneel3D.h"
#include "platform/Spaties.h"
#include "state/Programma.h"

namespace {
const QString KlasVol = QStringLiteral("Er kunnen niet meer leerlingen aan deze klas toegevoegd worden.");
const QString NaamBestaatAl = QStringLiteral("Er staat al een leerling met deze naam in de klas.\r\r"
                                             "Kies je naam in de lijst. Is het een andere leerling, vraag dan de leraar om hulp.");
const QString TeVeelKlassen = QStringLiteral("Er kunnen niet meer dan 25 klassen worden ingevoerd.\r\rVraag de leraar een klas te wissen.");

bool isEnter(int toets)
{
    return toets == Qt::Key_Return || toets == Qt::Key_Enter;
}
} // namespace

void HoofdmenuVolgsysteem::klikToevoegen()
{
    if (m_p.SchermToestand == Toestand::KlasKiezen)
        startKlasToevoegen();
    else if (m_p.SchermToestand == Toestand::NaamKiezen)
        startLeerlingToevoegen();
}

void HoofdmenuVolgsysteem::openNaamInvoer(const QString& label)
{
    b.List1->setEnabled(false);
    b.Command3->setEnabled(false);
    b.CMD_Klas_Naam_Toevoegen->setEnabled(false);
    b.Label_Klas_Naam->setText(label);
    b.Label_Klas_Naam->show();
    b.Tekst_Klas_Voornaam->clear();
    b.Tekst_Klas_Voornaam->show();
    b.Tekst_Klas_Voornaam->setFocus();
}

void HoofdmenuVolgsysteem::toonNaamvelden()
{
    b.Label_Tussenvoegsel->show();
    b.Tekst_Tussenvoegsel->clear();
    b.Tekst_Tussenvoegsel->show();
    b.Label_NaamAchter->show();
    b.Tekst_Achternaam->clear();
    b.Tekst_Achternaam->show();
}

void HoofdmenuVolgsysteem::startKlasToevoegen()
{
    // The pupil file holds 25 classes; a 26th is refused before anything is typed.
    if (m_p.AantalKlassen >= Leerlingbestand::MaxKlassen) {
        m_p.dialoog().meld(TeVeelKlassen);
        return;
    }
    openNaamInvoer(QStringLiteral(" Naam van de Klas:"));
    m_p.SchermToestand = Toestand::KlasToevoegen;
}

void HoofdmenuVolgsysteem::startLeerlingToevoegen()
{
    m_nieuweKlas = false;
    const auto slot = m_p.ZoekLeegSlot(m_p.KlasNummer);
    if (!slot)
        return;
    if (*slot == 0) {
        m_p.dialoog().meld(KlasVol);
        return;
    }
    openNaamInvoer(QStringLiteral("Voornaam"));
    toonNaamvelden();
    m_p.SchermToestand = Toestand::NaamToevoegen;
}

bool HoofdmenuVolgsysteem::toetsInKlasNaam(int toets)
{
    if (m_p.SchermToestand == Toestand::KlasToevoegen) {
        if (isEnter(toets)) {
            accepteerKlasNaam();
            return true;
        }
        // Checked before the key's character is added, so at most 9 fit.
        if (b.Tekst_Klas_Voornaam->text().size() > 8) {
            m_p.dialoog().meld(QStringLiteral("Maximaal 9 tekens."));
            b.Tekst_Klas_Voornaam->setText(b.Tekst_Klas_Voornaam->text().left(8));
        }
        return false;
    }
    if (m_p.SchermToestand == Toestand::NaamToevoegen && isEnter(toets)) {
        b.Tekst_Tussenvoegsel->setFocus();
        return true;
    }
    return false;
}

void HoofdmenuVolgsysteem::accepteerKlasNaam()
{
    const QString t = b.Tekst_Klas_Voornaam->text();
    // Typed or pasted: a paste skips the key-by-key limit of nine characters.
    if (const QString weigering = Aanmeldteksten::naamWeigering(t, Naamsoort::Klas); !weigering.isEmpty()) {
        m_p.dialoog().meld(weigering);
        b.Tekst_Klas_Voornaam->setFocus();
        return;
    }
    if (m_p.klasInLijst(QStringLiteral("#") + t)) {
        m_p.dialoog().meld(Programma::KlasBestaatAl);
        sluitKlasnaamInvoer();
        return;
    }
    m_p.MaakLeeg();
    m_nieuweKlas = true;
    b.Text1->hide();
    m_p.LeerlingRecord.KlasNaam = QStringLiteral("#") + t;
    m_p.LeerlingNummer = 1;
    m_p.AantalKlassen = static_cast<qint16>(m_p.AantalKlassen + 1);
    m_p.KlassenLijst[m_p.AantalKlassen] = QStringLiteral("#") + t;
    m_p.kiesKlas(m_p.AantalKlassen);
    b.Label_Klas_Naam->setText(QStringLiteral("Voornaam"));
    b.Tekst_Klas_Voornaam->clear();
    b.Tekst_Klas_Voornaam->setFocus();
    toonNaamvelden();
    m_p.SchermToestand = Toestand::NaamToevoegen;
}

void HoofdmenuVolgsysteem::slaLeerlingOp()
{
    // Names the lists could not show (blanks only, a "*" in a first name, a
    // pasted tab or line break) are refused, whatever was typed in the others.
    const std::pair<Tekstvak*, Naamsoort> velden[] = {{b.Tekst_Klas_Voornaam, Naamsoort::Voornaam},
                                                      {b.Tekst_Achternaam, Naamsoort::Achternaam},
                                                      {b.Tekst_Tussenvoegsel, Naamsoort::Tussenvoegsel}};
    for (const auto& [veld, soort] : velden) {
        if (const QString weigering = Aanmeldteksten::naamWeigering(veld->text(), soort); !weigering.isEmpty()) {
            m_p.dialoog().meld(weigering);
            veld->setFocus();
            return;
        }
    }
    LeerlingRecord& r = m_p.LeerlingRecord;
    r.Voornaam = zonderSpaties(b.Tekst_Klas_Voornaam->text());
    r.Achternaam = zonderSpaties(b.Tekst_Achternaam->text());
    r.Tussenvoegsel = zonderSpaties(b.Tekst_Tussenvoegsel->text());

    // The record and the empty slots after it are written in one locked visit,
    // and the slot (or, for a new class, the block) is looked up again inside
    // it: another workstation may have added a pupil or a class meanwhile.
    const bool nieuweKlas = m_nieuweKlas;
    // The class name is checked once more in the visit that claims the block:
    // a pupil at another workstation may have added the same class meanwhile.
    // The class is looked for by the name the list showed: a class before it
    // may have been deleted meanwhile. A second pupil of the same names is
    // refused: nobody could tell the two apart.
    if (nieuweKlas) {
        const auto klas = m_p.leerlingbestand().VoegKlasToe(r, true);
        if (!klas)
            return; // the file stayed in use: everything typed is still there
        switch (klas->uitkomst) {
        case Leerlingbestand::Klasopbouw::BestaatAl:
            m_p.dialoog().meld(Programma::KlasBestaatAl);
            sluitLeerlingInvoer();
            return;
        case Leerlingbestand::Klasopbouw::Vol:
            m_p.dialoog().meld(TeVeelKlassen);
            return;
        case Leerlingbestand::Klasopbouw::Gedaan:
            m_p.KlasNummer = static_cast<qint16>(klas->klas);
            m_p.LeerlingNummer = 2;
            break;
        }
    } else {
        const auto plaats = m_p.leerlingbestand().VoegLeerlingToe(m_p.KlasNummer, r, m_p.Klas.KlasNaam);
        if (!plaats)
            return;
        switch (plaats->uitkomst) {
        case Leerlingbestand::Toevoeging::NaamBestaatAl:
            m_p.dialoog().meld(NaamBestaatAl);
            b.Tekst_Klas_Voornaam->setFocus();
            return;
        case Leerlingbestand::Toevoeging::KlasWeg:
            m_p.dialoog().meld(Programma::KlasNietMeer);
            sluitLeerlingInvoer();
            return;
        case Leerlingbestand::Toevoeging::Vol:
            m_p.dialoog().meld(KlasVol);
            return;
        case Leerlingbestand::Toevoeging::Gedaan:
            m_p.LeerlingNummer = static_cast<qint16>(plaats->slot + 1);
            break;
        }
    }
    m_p.MaakLeeg();
    m_p.dialoog().meld(QStringLiteral("Je gegevens zijn toegevoegd."));
    sluitLeerlingInvoer();
}

void HoofdmenuVolgsysteem::sluitKlasnaamInvoer()
{
    b.List1->setEnabled(true);
    b.Command3->setEnabled(true);
    b.Label_Klas_Naam->hide();
    b.Tekst_Klas_Voornaam->hide();
    b.CMD_Klas_Naam_Toevoegen->setText(QStringLiteral("Klas Toevoegen"));
    b.CMD_Klas_Naam_Toevoegen->setEnabled(true);
    m_p.SchermToestand = Toestand::KlasKiezen;
}

void HoofdmenuVolgsysteem::sluitLeerlingInvoer()
{
    b.Command3->setEnabled(true);
    b.CMD_Klas_Naam_Toevoegen->setEnabled(true);
    b.List1->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(b.Label_Klas_Naam), static_cast<QWidget*>(b.Label_Tussenvoegsel),
                       static_cast<QWidget*>(b.Label_NaamAchter)})
        w->hide();
    for (Tekstvak* t : {b.Tekst_Klas_Voornaam, b.Tekst_Tussenvoegsel, b.Tekst_Achternaam}) {
        t->clear();
        t->hide();
    }
    m_p.SchermToestand = Toestand::KlasKiezen;
    ToonKlassenLijst();
    TekenScherm();
}
