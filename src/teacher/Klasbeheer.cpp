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
#include "records/Naamcontrole.h"
#include "records/Spaties.h"
#include "state/Programma.h"

namespace {
using Toegang = Leerlingbestand::Toegang;
constexpr int Slots = Leerlingbestand::SlotsPerKlas;

// A pupil shown on this screen was deleted or renamed at another workstation.
const QString LeerlingWeg = QStringLiteral("Deze leerling staat niet meer in de klas: er is niets gewijzigd.\r\n\r\n"
                                           "Misschien is de leerling op een andere computer gewist of hernoemd.");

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
        }
    }
    return {};
}

int klassenInBestand(Toegang& t)
{
    int n = 0;
    while (n < Leerlingbestand::MaxKlassen && t.lees(Leerlingbestand::RecordNummer(n + 1, 1)).KlasNaam.bevat(QLatin1Char('#')))
        ++n;
    return n;
}
} // namespace

void Leraarmodule::maakKlas()
{
    const QString naam = b.Text1->text();
    // The name as the class list can show it: typed or pasted.
    const Naamfout fout = naamfout(naam, Naamsoort::Klas);
    if (fout != Naamfout::Geen) {
        m_p.dialoog().meld(fout == Naamfout::Leeg     ? QStringLiteral("U moet de naam van de klas nog invullen !!")
                           : fout == Naamfout::TeLang ? QStringLiteral("Een klasnaam heeft maximaal 9 tekens.")
                                                      : QStringLiteral("Een naam kan geen tab of nieuwe regel bevatten.\r\rTyp de naam opnieuw."));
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
    m_p.KlasNummer = m_p.AantalKlassen;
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
        // a pupil at another workstation may have added a class meanwhile.
        const auto klas = m_p.leerlingbestand().VoegKlasToe(r);
        if (!klas)
            return;
        if (*klas == 0) {
            m_p.dialoog().meld(QStringLiteral("Er kunnen niet meer dan 25 klassen worden ingevoerd."));
            return;
        }
        m_nieuweKlasNummer = *klas;
        if (*klas != m_p.KlasNummer) {
            m_p.LeesKlassenLijst();
            m_p.KlasNummer = static_cast<qint16>(*klas);
        }
    } else {
        // The next pupils take the first free slot, looked up under the lock
        // like the first: a pupil may have added themself to the new class at
        // another workstation meanwhile.
        const auto slot = m_p.leerlingbestand().VoegLeerlingToe(m_p.KlasNummer, r);
        if (!slot)
            return;
        if (*slot == 0) {
            m_p.dialoog().meld(QStringLiteral("U kunt niet meer dan 30 leerlingen invullen !!"));
            return;
        }
        m_p.LeerlingNummer = static_cast<qint16>(*slot);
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
    m_p.KlasNummer = static_cast<qint16>(klas);
    const QString naam = zonderSlotspaties(QStringView(m_p.KlassenLijst[klas]).mid(1));
    const Antwoord a = m_p.dialoog().toon({QStringLiteral("Klas ") + naam + QStringLiteral(" zal worden gewist.\r\n\r\nZeker weten?.\r\n"),
                                           QStringLiteral("Wis een klas..."), Icoon::Geen, Knoppen::OKAnnuleren});
    if (a == Antwoord::OK) {
        m_p.MaakLeeg();
        const LeerlingRecord leeg = m_p.LeerlingRecord;
        // The last class moves into the deleted one's place, all 30 records in
        // one visit. The last class is the file's, counted under the lock.
        const bool gedaan = m_p.leerlingbestand().bezoek([&](Toegang& t) {
            const int laatste = klassenInBestand(t);
            if (klas > laatste)
                return;
            for (int s = 1; s <= Slots; ++s) {
                if (klas != laatste)
                    t.schrijf(Programma::RecordNummer(klas, s), t.lees(Programma::RecordNummer(laatste, s)));
                t.schrijf(Programma::RecordNummer(laatste, s), leeg);
            }
        });
        if (gedaan)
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
    if (!m_p.LeesRecord(Programma::RecordNummer(klas, 1)))
        return; // the file stayed in use: the class list stays
    m_p.KlasNummer = static_cast<qint16>(klas);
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
    if (!m_p.LeesRecord(Programma::RecordNummer(m_p.KlasNummer, huidig + 1)))
        return false;
    if (!m_p.LeerlingRecord.isLeegSlot()) {
        m_p.LeerlingNummer = static_cast<qint16>(huidig + 1);
        return true;
    }
    // The shown pupil stays the current one, its record back in the working record.
    m_p.LeesRecord(Programma::RecordNummer(m_p.KlasNummer, huidig));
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
    if (!m_p.LeesRecord(Programma::RecordNummer(m_p.KlasNummer, m_p.LeerlingNummer - 1)))
        return false;
    m_p.LeerlingNummer = static_cast<qint16>(m_p.LeerlingNummer - 1);
    return true;
}

void Leraarmodule::wisLeerling()
{
    if (m_p.dialoog().toon({QStringLiteral("Wis de leerling ?"), QStringLiteral("Verdrietig."), Icoon::Geen, Knoppen::JaNee, Antwoord::Nee})
        != Antwoord::Ja)
        return;
    const int klas = m_p.KlasNummer, s = m_p.LeerlingNummer;
    const LeerlingRecord leeg = LeerlingRecord::leeg();
    bool enige = false;
    int getoond = s;
    LeerlingRecord nieuw;
    const bool gedaan = m_p.leerlingbestand().bezoek([&](Toegang& t) {
        // e: the first free slot after s (31 when all up to 30 are taken).
        int e = s + 1;
        while (e <= Slots && !t.lees(Programma::RecordNummer(klas, e)).isLeegSlot())
            ++e;
        if (e == 2) {
            enige = true;
            return;
        }
        if (e - 1 == s) {
            t.schrijf(Programma::RecordNummer(klas, s), leeg);
            getoond = s - 1;
        } else {
            // The pupils after the deleted one move down a slot, results and password with them.
            // Slot 1 holds the class itself: the pupil who moves into it takes the class name
            // along, since a pupil added at sign-in carries none of their own.
            const VastVeld<10> klasnaam = t.lees(Programma::RecordNummer(klas, 1)).KlasNaam;
            for (int i = s; i <= e - 2; ++i) {
                LeerlingRecord r = t.lees(Programma::RecordNummer(klas, i + 1));
                if (i == 1)
                    r.KlasNaam = klasnaam;
                t.schrijf(Programma::RecordNummer(klas, i), r);
            }
            t.schrijf(Programma::RecordNummer(klas, e - 1), leeg);
        }
        nieuw = t.lees(Programma::RecordNummer(klas, getoond));
    });
    if (!gedaan)
        return;
    if (enige) {
        m_p.dialoog().meld(QStringLiteral("Het is de laatste leerling. U moet de klas wissen."));
        return;
    }
    m_p.LeerlingRecord = nieuw;
    m_p.LeerlingNummer = static_cast<qint16>(getoond);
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
        const QString voornaam = b.Text2->text(), achternaam = b.Text3->text(), tussenvoegsel = b.Text4->text();
        m_p.WijzigLeerling(m_p.KlasNummer, m_p.LeerlingNummer,
                           [&](LeerlingRecord& r) {
                               r.Voornaam = voornaam;
                               r.Achternaam = achternaam;
                               r.Tussenvoegsel = tussenvoegsel;
                           },
                           LeerlingWeg);
    }
    toonLeerling();
}

void Leraarmodule::voegLeerlingToe()
{
    const int klas = m_p.KlasNummer;
    const bool tweedeKlik = !b.Command5->isEnabled();
    if (tweedeKlik) {
        if (const QString weigering = naamWeigering(b, QStringLiteral("U moet wel een Voor- en Achternaam invullen.")); !weigering.isEmpty()) {
            m_p.dialoog().meld(weigering);
            b.Text2->setFocus();
            return;
        }
    }
    // The first free slot: slot 30 is never given out this way.
    int f = 0;
    LeerlingRecord nieuw;
    const bool gelezen = m_p.leerlingbestand().bezoek([&](Toegang& t) {
        const QString klasnaam = t.lees(Programma::RecordNummer(klas, 1)).KlasNaam;
        f = 2;
        LeerlingRecord r = t.lees(Programma::RecordNummer(klas, f));
        while (!r.isLeegSlot() && f < Slots)
            r = t.lees(Programma::RecordNummer(klas, ++f));
        nieuw = r;
        if (f >= Slots || !tweedeKlik)
            return;
        r.Voornaam = b.Text2->text();
        r.Achternaam = b.Text3->text();
        r.Tussenvoegsel = b.Text4->text();
        r.KlasNaam = klasnaam;
        t.schrijf(Programma::RecordNummer(klas, f), r);
        t.schrijf(Programma::RecordNummer(klas, f + 1), LeerlingRecord::leeg());
        nieuw = t.lees(Programma::RecordNummer(klas, f));
    });
    if (!gelezen)
        return;
    if (f >= Slots) {
        m_p.dialoog().meld(QStringLiteral("Er kunnen niet meer leerlingen toegevoegd worden."));
        return;
    }
    if (!tweedeKlik) {
        // The free slot's record is the working record until the pupil is stored.
        m_p.LeerlingRecord = nieuw;
        b.Label8->setText(QLatin1Char(' ') + QString::number(f));
        for (Knop* k : {b.Command5, b.Command6, b.Command7, b.Command9})
            k->setEnabled(false);
        m_p.BeheerModus = 2;
        for (Tekstvak* t : {b.Text2, b.Text3, b.Text4})
            t->clear();
        b.Text2->setFocus();
        return;
    }
    m_p.LeerlingRecord = nieuw;
    m_p.LeerlingNummer = static_cast<qint16>(f);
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
    m_p.WijzigLeerling(m_p.KlasNummer, m_p.LeerlingNummer, [](LeerlingRecord& vers) { vers.Wachtwoord = QString(); }, LeerlingWeg);
    toonLeerling();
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
