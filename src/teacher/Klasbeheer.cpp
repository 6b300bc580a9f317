// SPDX-License-Identifier: EUPL-1.2
// Classes and pupils in the teacher module: a new class with its pupils typed
// in, deleting a class, and a class's pupils shown one at a time, renamed,
// deleted, added, or their password cleared. Every change that touches several
// records is done in one locked visit to the pupil file, so that it is done
// whole or not at all, and never mixes with another workstation's work.
#include "Leraarmodule.h"
#include "Leraarvenster.h"

#include "platform/Bedieningen.h"
#include "platform/Dialoog.h"
#include "platform/Paneel3D.h"
#include "platform/Scherm.h"
#include "platform/Spaties.h"
#include "records/Naamcontrole.h"
#include "state/Programma.h"

namespace {
constexpr int Slots = Leerlingbestand::SlotsPerKlas;

// A pupil shown on this screen was deleted or renamed at another workstation.
const QString LeerlingWeg = QStringLiteral("Deze leerling staat niet meer in de klas: er is niets gewijzigd.\r\n\r\n"
                                           "Misschien is de leerling op een andere computer gewist of hernoemd.");
// Adding or renaming would make two pupils of one name.
const QString NaamBestaatAl = QStringLiteral("Er staat al een leerling met deze naam in de klas.\r\n\r\n"
                                             "Twee leerlingen met dezelfde naam zijn niet uit elkaar te houden: "
                                             "voeg bijvoorbeeld een letter aan de achternaam toe.");

// Why the names in the three boxes cannot be stored, empty when they can;
// leeg is the screen's own word for a missing name.
QString naamWeigering(const Vensterbedieningen& b, const QString& leeg)
{
    const std::pair<const Tekstvak*, Naamsoort> velden[] = {
        {b.Text2, Naamsoort::Voornaam}, {b.Text3, Naamsoort::Achternaam}, {b.Text4, Naamsoort::Tussenvoegsel}};
    for (const auto& [veld, soort] : velden) {
        switch (naamfout(veld->text(), soort)) {
        case Naamfout::Geen:
        case Naamfout::TeLang:
            break;
        case Naamfout::Leeg:
            return leeg;
        case Naamfout::Stuurteken:
            return QStringLiteral("Een naam kan geen tab of nieuwe regel bevatten.\r\rTyp de naam opnieuw.");
        case Naamfout::Sterretje:
            return QStringLiteral("Een voornaam kan geen * bevatten: een * staat voor een lege plaats in de klas.");
        case Naamfout::Onbewaarbaar:
            return onbewaarbaarMelding(veld->text());
        }
    }
    return {};
}

} // namespace

void Leraarmodule::maakKlas()
{
    const QString naam = b.Text1->text();
    // The name as the class list can show it: typed or pasted.
    const Naamfout fout = naamfout(naam, Naamsoort::Klas);
    if (fout != Naamfout::Geen) {
        m_p.dialoog().meld(fout == Naamfout::Leeg           ? QStringLiteral("U moet de naam van de klas nog invullen !!")
                           : fout == Naamfout::TeLang       ? QStringLiteral("Een klasnaam heeft maximaal 9 tekens.")
                           : fout == Naamfout::Onbewaarbaar ? onbewaarbaarMelding(naam)
                                                            : QStringLiteral("Een naam kan geen tab of nieuwe regel bevatten.\r\rTyp de naam opnieuw."));
        b.Text1->setFocus();
        return;
    }
    // A second class of a name could never be told from the first, in the
    // lists or when it is deleted: refused here as it is at sign-in.
    if (m_p.klasInLijst(QStringLiteral("#") + naam)) {
        m_p.dialoog().meld(Programma::KlasBestaatAl);
        b.Text1->setFocus();
        return;
    }
    b.Text1->setMaxLength(255);
    m_p.MaakLeeg();
    m_p.LeerlingRecord.KlasNaam = QStringLiteral("#") + naam;
    m_p.SchermToestand = Toestand::LeerlingenTypen;
    b.Text1->hide();
    for (QWidget* w : {static_cast<QWidget*>(b.Label8), static_cast<QWidget*>(b.Label_Voornaam), static_cast<QWidget*>(b.Label_Tussen),
                       static_cast<QWidget*>(b.Label_Achternaam)})
        w->show();
    for (Tekstvak* t : {b.Text2, b.Text3, b.Text4}) {
        t->clear();
        t->show();
    }
    for (Knop* k : {b.Command6, b.Command5, b.Command12, b.Command7})
        k->setEnabled(false);
    b.Panel_Command->show();
    m_p.LeerlingNummer = 1;
    b.Label8->setText(QStringLiteral(" 1"));
    m_p.AantalKlassen = static_cast<qint16>(m_p.AantalKlassen + 1);
    m_p.KlassenLijst[m_p.AantalKlassen] = QStringLiteral("#") + naam;
    m_p.kiesKlas(m_p.AantalKlassen);
    m_nieuweKlasNummer = 0; // nothing of the class is in the file yet
    m_scherm.wis();
    m_venster.TekenScherm();
    b.Text2->setFocus();
}

void Leraarmodule::bewaarNieuweLeerling()
{
    if (const QString weigering = naamWeigering(b, QStringLiteral("U moet de naam nog invullen !!")); !weigering.isEmpty()) {
        m_p.dialoog().meld(weigering);
        b.Text2->setFocus();
        return;
    }
    if (m_p.LeerlingNummer > Slots) {
        m_p.dialoog().meld(QStringLiteral("U kunt niet meer dan 30 leerlingen invullen !!"));
        return;
    }
    LeerlingRecord& r = m_p.LeerlingRecord;
    r.Voornaam = zonderSpaties(b.Text2->text());
    r.Achternaam = zonderSpaties(b.Text3->text());
    r.Tussenvoegsel = zonderSpaties(b.Text4->text());
    if (m_nieuweKlasNummer == 0) {
        // The first pupil claims the class's block, looked up under the lock:
        // a pupil at another workstation may have added a class meanwhile,
        // this one too.
        const auto klas = m_p.leerlingbestand().VoegKlasToe(r, true);
        if (!klas)
            return;
        switch (klas->uitkomst) {
        case Leerlingbestand::Klasopbouw::BestaatAl:
            m_p.dialoog().meld(Programma::KlasBestaatAl);
            m_p.MaakLeeg();
            m_p.LeesKlassenLijst();
            naarHoofdscherm();
            return;
        case Leerlingbestand::Klasopbouw::Vol:
            m_p.dialoog().meld(QStringLiteral("Er kunnen niet meer dan 25 klassen worden ingevoerd."));
            return;
        case Leerlingbestand::Klasopbouw::Gedaan:
            m_nieuweKlasNummer = klas->klas;
            volgKlas(klas->klas);
            break;
        }
    } else {
        // The next pupils take the first free slot, looked up under the lock
        // like the first: a pupil may have added themself to the new class at
        // another workstation meanwhile.
        // The class by its name: a class before it may have been deleted at
        // another workstation, and this one moved into its block.
        const auto plaats = m_p.leerlingbestand().VoegLeerlingToe(m_p.KlasNummer, r, m_p.Klas.KlasNaam);
        if (!plaats)
            return;
        switch (plaats->uitkomst) {
        case Leerlingbestand::Toevoeging::NaamBestaatAl:
            m_p.dialoog().meld(NaamBestaatAl);
            b.Text2->setFocus();
            return;
        case Leerlingbestand::Toevoeging::KlasWeg:
            m_p.dialoog().meld(Programma::KlasNietMeer);
            m_p.LeesKlassenLijst();
            m_nieuweKlasNummer = 0;
            m_p.MaakLeeg();
            naarHoofdscherm();
            return;
        case Leerlingbestand::Toevoeging::Vol:
            m_p.dialoog().meld(QStringLiteral("U kunt niet meer dan 30 leerlingen invullen !!"));
            return;
        case Leerlingbestand::Toevoeging::Gedaan:
            volgKlas(plaats->klas);
            m_p.LeerlingNummer = static_cast<qint16>(plaats->slot);
            break;
        }
    }
    m_p.LeerlingNummer = static_cast<qint16>(m_p.LeerlingNummer + 1);
    b.Label8->setText(QLatin1Char(' ') + QString::number(m_p.LeerlingNummer));
    for (Tekstvak* t : {b.Text2, b.Text3, b.Text4})
        t->clear();
    b.Text2->setFocus();
    m_p.GeenLeerlingen = false;
}

void Leraarmodule::stopNieuweKlas()
{
    if (m_nieuweKlasNummer == 0) {
        // No pupil stored: the class is dropped. Nothing of it reached the file,
        // so nothing is written there either.
        m_p.KlassenLijst[m_p.AantalKlassen] = QString();
        m_p.AantalKlassen = static_cast<qint16>(m_p.AantalKlassen - 1);
        m_p.MaakLeeg();
    } else {
        // Every pupil stored left the slots after it empty, so the block is
        // complete; writing empty slots now would wipe a pupil who added
        // themself to the class at another workstation meanwhile.
        m_p.MaakLeeg();
    }
    naarHoofdscherm();
}

void Leraarmodule::wisKlas(int klas)
{
    const QString klasNaam = m_p.Klas.KlasNaam;
    const QString naam = zonderSlotspaties(QStringView(klasNaam).mid(1));
    const Antwoord a = m_p.dialoog().toon({QStringLiteral("Klas ") + naam + QStringLiteral(" zal worden gewist.\r\n\r\nZeker weten?.\r\n"),
                                           QStringLiteral("Wis een klas..."), Icoon::Geen, Knoppen::OKAnnuleren});
    if (a == Antwoord::OK) {
        m_p.MaakLeeg();
        // The class named in the question, wherever it is now: another
        // workstation may have deleted a class before it meanwhile.
        const auto gewist = m_p.leerlingbestand().WisKlas(klasNaam, klas);
        if (gewist && !*gewist)
            m_p.dialoog().meld(Programma::KlasNietMeer);
        if (gewist)
            m_p.LeesKlassenLijst();
    }
    naarHoofdscherm();
}

void Leraarmodule::toonLeerling()
{
    const LeerlingRecord& r = m_p.LeerlingRecord;
    b.Label8->setText(QLatin1Char(' ') + QString::number(m_p.LeerlingNummer));
    b.Text2->setText(r.Voornaam);
    b.Text3->setText(r.Achternaam);
    b.Text4->setText(r.Tussenvoegsel);
}

void Leraarmodule::toonEersteLeerling(int klas)
{
    m_p.KlasNummer = static_cast<qint16>(klas);
    const auto gelezen = m_p.LeesLeerlingOp(1);
    if (gelezen == Programma::Wijziging::NietBewaard)
        return; // the file stayed in use: the class list stays
    if (gelezen == Programma::Wijziging::Weg) {
        vulKlassenlijst(); // told: the list as it is now, to choose again
        return;
    }
    b.Panel_List1->hide();
    m_scherm.wis();
    m_p.SchermToestand = Toestand::LeerlingenBekijken;
    m_p.BeheerModus = 1;
    m_venster.TekenScherm();
    m_p.LeerlingNummer = 1;
    toonLeerling();
    for (QWidget* w : {static_cast<QWidget*>(b.Label8), static_cast<QWidget*>(b.Label_Voornaam), static_cast<QWidget*>(b.Label_Tussen),
                       static_cast<QWidget*>(b.Label_Achternaam), static_cast<QWidget*>(b.Text2), static_cast<QWidget*>(b.Text3),
                       static_cast<QWidget*>(b.Text4), static_cast<QWidget*>(b.Panel_Command)})
        w->show();
}

void Leraarmodule::volgende()
{
    if (m_p.LeerlingNummer >= Slots) {
        m_p.dialoog().meld(QStringLiteral("Maximaal aantal leerlingen."));
        return;
    }
    if (naarVolgendeLeerling())
        toonLeerling();
}

bool Leraarmodule::naarVolgendeLeerling()
{
    const int huidig = m_p.LeerlingNummer;
    const LeerlingRecord getoond = m_p.LeerlingRecord;
    const auto gelezen = m_p.LeesLeerlingOp(huidig + 1);
    if (gelezen == Programma::Wijziging::Weg)
        klasWeg();
    if (gelezen != Programma::Wijziging::Bewaard)
        return false;
    if (!m_p.LeerlingRecord.isLeegSlot()) {
        m_p.LeerlingNummer = static_cast<qint16>(huidig + 1);
        return true;
    }
    // The shown pupil stays the current one, its record back in the working record.
    m_p.LeerlingRecord = getoond;
    m_p.dialoog().meld(QStringLiteral("De laatste leerling van de klas."));
    return false;
}

void Leraarmodule::vorige()
{
    if (naarVorigeLeerling())
        toonLeerling();
}

bool Leraarmodule::naarVorigeLeerling()
{
    if (m_p.LeerlingNummer <= 1) {
        m_p.dialoog().meld(QStringLiteral("Dit is de eerste leerling."));
        return false;
    }
    const auto gelezen = m_p.LeesLeerlingOp(m_p.LeerlingNummer - 1);
    if (gelezen == Programma::Wijziging::Weg)
        klasWeg();
    if (gelezen != Programma::Wijziging::Bewaard)
        return false;
    m_p.LeerlingNummer = static_cast<qint16>(m_p.LeerlingNummer - 1);
    return true;
}

void Leraarmodule::wisLeerling()
{
    if (m_p.dialoog().toon({QStringLiteral("Wis de leerling ?"), QStringLiteral("Verdrietig."), Icoon::Geen, Knoppen::JaNee, Antwoord::Nee})
        != Antwoord::Ja)
        return;
    // The pupil on the screen, wherever they are now: the list of the class
    // may have changed at another workstation since they were shown.
    const auto uitkomst = m_p.leerlingbestand().WisLeerling(
        Leerlingbestand::Leerling::van(m_p.Klas.KlasNaam, m_p.LeerlingRecord), {m_p.KlasNummer, m_p.LeerlingNummer});
    if (!uitkomst)
        return;
    switch (uitkomst->wissing) {
    case Leerlingbestand::Wissing::Enige:
        m_p.dialoog().meld(QStringLiteral("Het is de laatste leerling. U moet de klas wissen."));
        return;
    case Leerlingbestand::Wissing::Weg:
    case Leerlingbestand::Wissing::Dubbel:
        m_p.dialoog().toon({uitkomst->wissing == Leerlingbestand::Wissing::Weg ? LeerlingWeg : Programma::DubbeleNaam, {}, Icoon::Waarschuwing});
        toonOpnieuw();
        return;
    case Leerlingbestand::Wissing::Gewist:
        break;
    }
    m_p.LeerlingRecord = uitkomst->record;
    m_p.KlasNummer = static_cast<qint16>(uitkomst->toon.klas);
    m_p.LeerlingNummer = static_cast<qint16>(uitkomst->toon.slot);
    toonLeerling();
}

void Leraarmodule::toonOpnieuw()
{
    // The shown pupil changed at another workstation: the class as it is now,
    // at the same place as far as it still reaches.
    const auto klas = m_p.KlasNu();
    if (!klas)
        return;
    if (*klas == 0) {
        verbergNaamvelden();
        naarHoofdscherm();
        return;
    }
    for (int slot = m_p.LeerlingNummer; slot >= 1; --slot) {
        const auto gelezen = m_p.LeesLeerlingOp(slot);
        if (gelezen == Programma::Wijziging::Weg)
            klasWeg();
        if (gelezen != Programma::Wijziging::Bewaard)
            return;
        if (!m_p.LeerlingRecord.isLeegSlot()) {
            m_p.LeerlingNummer = static_cast<qint16>(slot);
            break;
        }
    }
    toonLeerling();
}

void Leraarmodule::enterInNaam()
{
    // A name the lists could not show is refused before the question; the
    // boxes keep what was typed, to be put right.
    if (const QString weigering = naamWeigering(b, QStringLiteral("U moet wel een Voor- en Achternaam invullen.")); !weigering.isEmpty()) {
        m_p.dialoog().meld(weigering);
        return;
    }
    const Antwoord a = m_p.dialoog().toon({QStringLiteral("Naam wijzigen?"), QStringLiteral("Let op"), Icoon::Vraag, Knoppen::OKAnnuleren});
    if (a == Antwoord::OK) {
        // Only the names change, in the record as the file holds it now: a
        // grade stored at another workstation since it was shown stays. Not
        // stored: the boxes show the stored names again.
        // A name that another pupil of the class has is refused: the two
        // could never be told apart.
        const LeerlingRecord namen = getypteNamen();
        const auto hernoemd = m_p.leerlingbestand().HernoemLeerling(
            Leerlingbestand::Leerling::van(m_p.Klas.KlasNaam, m_p.LeerlingRecord), {m_p.KlasNummer, m_p.LeerlingNummer}, namen);
        if (hernoemd) {
            switch (hernoemd->uitkomst) {
            case Leerlingbestand::Hernoeming::NaamBestaatAl:
                m_p.dialoog().meld(NaamBestaatAl);
                break;
            case Leerlingbestand::Hernoeming::Weg:
            case Leerlingbestand::Hernoeming::Dubbel:
                m_p.dialoog().toon({hernoemd->uitkomst == Leerlingbestand::Hernoeming::Dubbel ? Programma::DubbeleNaam : LeerlingWeg,
                                    {}, Icoon::Waarschuwing});
                toonOpnieuw();
                return;
            case Leerlingbestand::Hernoeming::Gedaan:
                m_p.LeerlingRecord = hernoemd->record;
                m_p.KlasNummer = static_cast<qint16>(hernoemd->plaats.klas);
                m_p.LeerlingNummer = static_cast<qint16>(hernoemd->plaats.slot);
                break;
            }
        }
    }
    toonLeerling();
}

void Leraarmodule::voegLeerlingToe()
{
    const bool tweedeKlik = !b.Command5->isEnabled();
    if (tweedeKlik) {
        if (const QString weigering = naamWeigering(b, QStringLiteral("U moet wel een Voor- en Achternaam invullen.")); !weigering.isEmpty()) {
            m_p.dialoog().meld(weigering);
            b.Text2->setFocus();
            return;
        }
    }
    // The first free place: place 30 is never given out this way. The class
    // is looked for by its name, and a second pupil of the same names refused.
    const LeerlingRecord namen = getypteNamen();
    const auto toevoeging = m_p.leerlingbestand().VoegToeAlsLeraar(m_p.Klas.KlasNaam, m_p.KlasNummer, tweedeKlik ? &namen : nullptr);
    if (!toevoeging)
        return;
    switch (toevoeging->uitkomst) {
    case Leerlingbestand::Toevoeging::KlasWeg:
        m_p.dialoog().meld(Programma::KlasNietMeer);
        m_p.LeesKlassenLijst();
        verbergNaamvelden();
        naarHoofdscherm();
        return;
    case Leerlingbestand::Toevoeging::NaamBestaatAl:
        m_p.dialoog().meld(NaamBestaatAl);
        b.Text2->setFocus();
        return;
    case Leerlingbestand::Toevoeging::Vol:
        volgKlas(toevoeging->klas);
        m_p.dialoog().meld(QStringLiteral("Er kunnen niet meer leerlingen toegevoegd worden."));
        return;
    case Leerlingbestand::Toevoeging::Gedaan:
        break;
    }
    volgKlas(toevoeging->klas);
    // The free place's record is the working record until the pupil is stored.
    m_p.LeerlingRecord = toevoeging->record;
    if (!tweedeKlik) {
        b.Label8->setText(QLatin1Char(' ') + QString::number(toevoeging->plaats));
        for (Knop* k : {b.Command5, b.Command6, b.Command7, b.Command9})
            k->setEnabled(false);
        m_p.BeheerModus = 2;
        for (Tekstvak* t : {b.Text2, b.Text3, b.Text4})
            t->clear();
        b.Text2->setFocus();
        return;
    }
    m_p.LeerlingNummer = static_cast<qint16>(toevoeging->plaats);
    toonLeerling();
    for (Knop* k : {b.Command5, b.Command6, b.Command7, b.Command9})
        k->setEnabled(true);
    m_p.BeheerModus = 1;
}

void Leraarmodule::wisCode()
{
    LeerlingRecord& r = m_p.LeerlingRecord;
    if (!r.Wachtwoord.bevat(QLatin1Char('#'))) {
        m_p.dialoog().piep();
        return;
    }
    // The pupil's password is not shown: clearing it does not need it, and the
    // screen may be seen by others than the teacher.
    const QString tekst = QStringLiteral("De ingevoerde code is : \r\n\r\n*********\r\n\r\nWilt u deze code wissen?\r\n");
    if (m_p.dialoog().toon({tekst, QStringLiteral("Geheim.!.!"), Icoon::Geen, Knoppen::JaNee, Antwoord::Nee}) != Antwoord::Ja)
        return;
    const auto gedaan =
        m_p.WijzigLeerling([](LeerlingRecord& vers) { vers.Wachtwoord = QString(); }, LeerlingWeg);
    if (gedaan == Programma::Wijziging::Weg)
        toonOpnieuw();
    else
        toonLeerling();
}

void Leraarmodule::klasWeg()
{
    // The class shown was deleted at another workstation (the user was told):
    // back to the main screen, from which another class can be chosen.
    if (m_p.SchermToestand == Toestand::Resultaten || m_p.SchermToestand == Toestand::ResultatenMetLijst)
        b.Command2->setText(QStringLiteral("Klas WISSEN"));
    else
        verbergNaamvelden();
    naarHoofdscherm();
}

void Leraarmodule::volgKlas(int klas)
{
    if (klas == m_p.KlasNummer)
        return;
    m_p.LeesKlassenLijst();
    m_p.KlasNummer = static_cast<qint16>(klas);
}

LeerlingRecord Leraarmodule::getypteNamen() const
{
    LeerlingRecord namen;
    namen.Voornaam = b.Text2->text();
    namen.Achternaam = b.Text3->text();
    namen.Tussenvoegsel = b.Text4->text();
    return namen;
}

void Leraarmodule::verbergNaamvelden()
{
    for (QWidget* w : {static_cast<QWidget*>(b.Label8), static_cast<QWidget*>(b.Text2), static_cast<QWidget*>(b.Text3),
                       static_cast<QWidget*>(b.Text4), static_cast<QWidget*>(b.Label_Voornaam), static_cast<QWidget*>(b.Label_Tussen),
                       static_cast<QWidget*>(b.Label_Achternaam), static_cast<QWidget*>(b.Panel_Command)})
        w->hide();
    for (Knop* k : {b.Command6, b.Command5, b.Command12, b.Command7})
        k->setEnabled(true);
    b.Label8->clear();
}
