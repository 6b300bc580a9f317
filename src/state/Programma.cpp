// SPDX-License-Identifier: EUPL-1.2
#include "Programma.h"

#include "Resolutie.h"

#include "platform/Dialoog.h"
#include "platform/Invoerstop.h"
#include "platform/Spaties.h"
#include "platform/Toeval.h"
#include "records/Schrijfrechten.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <utility>

// The members are built in their declared order and m_diensten comes first, so the later members
// can read its programmamap. The callbacks route the pupil file's retry box, messages, problem
// question and waits back into this object.
Programma::Programma(Diensten diensten)
    : m_diensten(std::move(diensten))
    , m_leerlingen(m_diensten.programmamap,
                   Bestandsvragen{[this] { return Herhaalvraag(); },
                                  [this](const QString& melding) { dialoog().toon({melding, {}, Icoon::Waarschuwing}); },
                                  [this](const QString& omschrijving) { return Probleemvraag(omschrijving); },
                                  [this](int ms) { wachtOpBestand(ms); }})
    , m_instellingen(m_diensten.programmamap,
                     [this] {
                         // A key code per character, from a generator seeded from the clock each time.
                         toeval().herzaai();
                         return static_cast<int>(toeval().volgende() * 90) + 34;
                     })
    , m_referenties(m_diensten.programmamap, [this](const QString& omschrijving) {
        // True only for OK, which tells the reference file to try again; Annuleren gives up.
        return dialoog().toon({QStringLiteral("Er gaat iets fout!\r") + omschrijving + QStringLiteral("\rNog eens proberen?"),
                               QStringLiteral("Probleempje"), Icoon::Waarschuwing, Knoppen::OKAnnuleren})
               == Antwoord::OK;
    })
{
}

// Each screen is built on first request and then cached, so every later call returns the same
// pointer. A role with no registered maker gives nullptr.
Scherm* Programma::scherm(SchermRol rol)
{
    if (const auto it = m_schermen.find(rol); it != m_schermen.end())
        return it->second;
    const auto maker = m_makers.find(rol);
    if (maker == m_makers.end())
        return nullptr;
    // Whatever the maker returns is cached, including a null pointer, so the maker is never called
    // a second time.
    return m_schermen[rol] = maker->second();
}

bool Programma::Herhaalvraag()
{
    // Ends the busy pointer and the input stop first, so the dialog can take clicks.
    wachtOpBestand(-1);
    for (;;) {
        if (dialoog().toon({HerhaalTekst + QStringLiteral("\r\r") + m_gevolg, QStringLiteral("Probleempje"), Icoon::Waarschuwing,
                            Knoppen::OKAnnuleren})
            == Antwoord::OK)
            return true;
        // OK retries. Without confirmation, Annuleren gives up at once. With confirmation, the
        // default Nee loops back to the retry box, and only Ja gives up.
        if (!m_gevolgBevestigen
            || dialoog().toon({CijferOpgeven, QStringLiteral("Probleempje"), Icoon::Vraag, Knoppen::JaNee, Antwoord::Nee})
                == Antwoord::Ja)
            return false;
    }
}

// std::exchange saves the previous text and flag. Nested Gevolg objects therefore restore in
// reverse order as each one goes out of scope.
Programma::Gevolg::Gevolg(Programma& p, const QString& tekst, bool bevestigen)
    : m_p(p), m_tekst(std::exchange(p.m_gevolg, tekst)), m_bevestigen(std::exchange(p.m_gevolgBevestigen, bevestigen))
{
}

Programma::Gevolg::~Gevolg()
{
    m_p.m_gevolg = m_tekst;
    m_p.m_gevolgBevestigen = m_bevestigen;
}

// ms < 0 ends a wait. Between waits the busy pointer and the Invoerstop stay in place, so a series
// of short waits shares them.
void Programma::wachtOpBestand(int ms)
{
    if (ms < 0) {
        if (m_wachtAanwijzer)
            QApplication::restoreOverrideCursor();
        m_wachtAanwijzer = false;
        m_invoerstop.reset();
        return;
    }
    // The override cursor is only set under a QApplication, not under a bare QCoreApplication.
    if (!m_wachtAanwijzer && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_wachtAanwijzer = true;
    }
    // The window is painted meanwhile; clicks and keys are dropped: played
    // afterwards, they would act on what stands then (the next pupil's "Wis").
    if (!m_invoerstop)
        m_invoerstop = std::make_unique<Invoerstop>();
    QElapsedTimer klok;
    klok.start();
    do {
        QCoreApplication::processEvents();
        // Sleeps for the remaining time, but never more than 2 ms per step, so events keep being
        // processed. For ms = 5 the sleeps are 2, 2 and 1 ms. Because of the do-while, ms = 0
        // still processes events once.
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(ms - klok.elapsed(), 0, 2)));
    } while (klok.elapsed() < ms);
}

bool Programma::Probleemvraag(const QString& omschrijving)
{
    return dialoog().toon({omschrijving + QStringLiteral("\r\rVraag de leraar of de systeembeheerder om hiernaar te kijken.\rNog eens proberen?"),
                           QStringLiteral("Probleempje"), Icoon::Waarschuwing, Knoppen::OKAnnuleren})
           == Antwoord::OK;
}

namespace {
const QString LeerlingWeg = QStringLiteral("Je resultaat is niet bewaard.\r\n\r\n"
                                           "Je naam staat niet meer in de lijst van je klas.\r\n"
                                           "Misschien heeft de leraar je naam of je wachtwoord gewijzigd of gewist. Vraag het de leraar.");
} // namespace

Programma::Wijziging Programma::SchrijfResultaat(const std::function<void(::LeerlingRecord&)>& wijzig)
{
    // During a sign-in session the result goes to the pupil captured at meldAan, even if Klas or
    // LeerlingRecord have since been changed.
    return this->wijzig(m_aanmelding ? m_aanmelding->wie : werkleerling(), wijzig, LeerlingWeg);
}

void Programma::meldAan()
{
    m_aanmelding = Aanmelding{werkleerling()};
}

void Programma::meldAf()
{
    m_aanmelding.reset();
}

Programma::Wijziging Programma::WijzigLeerling(const std::function<void(::LeerlingRecord&)>& wijzig, const QString& alsWeg)
{
    return this->wijzig(werkleerling(), wijzig, alsWeg);
}

Programma::Wijziging Programma::wijzig(const Leerlingbestand::Leerling& wie, const std::function<void(::LeerlingRecord&)>& wijziging,
                                       const QString& alsWeg)
{
    ::LeerlingRecord geschreven;
    // KlasNummer and LeerlingNummer are passed as the guessed place. geschreven receives the
    // record as it was written.
    const auto plaats = m_leerlingen.WijzigLeerling(wie, {KlasNummer, LeerlingNummer}, wijziging, &geschreven);
    return neemOver(plaats, geschreven, alsWeg);
}

Programma::Wijziging Programma::LeesLeerling(const Leerlingbestand::Leerling& wie, Leerlingbestand::Plaats vermoed, const QString& alsWeg)
{
    ::LeerlingRecord gelezen;
    const auto plaats = m_leerlingen.LeesLeerling(wie, vermoed, gelezen);
    return neemOver(plaats, gelezen, alsWeg);
}

Programma::Wijziging Programma::LeesLeerling(const QString& alsWeg)
{
    ::LeerlingRecord gelezen;
    const auto plaats = m_leerlingen.LeesLeerling(werkleerling(), {KlasNummer, LeerlingNummer}, gelezen);
    return neemOver(plaats, gelezen, alsWeg);
}

Programma::Wijziging Programma::LeesLeerlingOp(int plaats)
{
    // nullopt means the user gave up or the file failed, and nothing changes. volgKlas runs before
    // the record is taken over, so a moved class updates KlasNummer, and a gone class (klas 0) is
    // reported there.
    const auto op = m_leerlingen.LeesLeerlingOp(Klas.KlasNaam, KlasNummer, plaats);
    if (!op)
        return Wijziging::NietBewaard;
    volgKlas(op->klas);
    if (op->klas == 0)
        return Wijziging::Weg;
    LeerlingRecord = op->record;
    return Wijziging::Bewaard;
}

Leerlingbestand::Leerling Programma::werkleerling() const
{
    return Leerlingbestand::Leerling::van(Klas.KlasNaam, LeerlingRecord);
}

Programma::Wijziging Programma::neemOver(const std::optional<Leerlingbestand::Plaats>& plaats, const ::LeerlingRecord& record,
                                         const QString& alsWeg)
{
    // Klas 0 means the pupil was not found. dubbel picks the two-pupils message instead of alsWeg.
    // The working record and numbers change only on Bewaard.
    if (!plaats)
        return Wijziging::NietBewaard;
    if (plaats->klas == 0) {
        dialoog().toon({plaats->dubbel ? DubbeleNaam : alsWeg, {}, Icoon::Waarschuwing});
        return Wijziging::Weg;
    }
    LeerlingRecord = record;
    KlasNummer = static_cast<qint16>(plaats->klas);
    LeerlingNummer = static_cast<qint16>(plaats->slot);
    return Wijziging::Bewaard;
}

void Programma::MaakLeeg()
{
    LeerlingRecord = ::LeerlingRecord::leeg();
}

bool Programma::LeesKlassenLijst()
{
    // On failure KlassenLijst and AantalKlassen keep their old values.
    const auto klassen = m_leerlingen.LeesKlassenLijst(LeerlingRecord);
    if (!klassen)
        return false;
    // Slot 0 stays unused and names from a longer earlier list are cleared. For example, 3 classes
    // fill KlassenLijst[1] to [3].
    KlassenLijst.fill(QString());
    AantalKlassen = static_cast<qint16>(klassen->namen.size());
    for (int k = 1; k <= AantalKlassen; ++k)
        KlassenLijst[k] = klassen->namen[k - 1];
    GeenLeerlingen = klassen->geenLeerlingen;
    if (GeenLeerlingen)
        KlasNummer = 0;
    return true;
}

void Programma::kiesKlas(int klas)
{
    Klas.KlasNaam = klasnaam(klas);
    KlasNummer = static_cast<qint16>(klas);
}

std::optional<Leerlingbestand::Leerlingenlijst> Programma::LeesLeerlingenLijst()
{
    auto lijst = m_leerlingen.LeesLeerlingenLijst(Klas.KlasNaam, KlasNummer);
    if (lijst)
        volgKlas(lijst->klas);
    return lijst;
}

std::optional<int> Programma::KlasNu()
{
    const auto nu = m_leerlingen.ZoekKlas(Klas.KlasNaam, KlasNummer);
    if (nu)
        volgKlas(*nu);
    return nu;
}

QString Programma::klasnaam(int klas) const
{
    // 0, negative or out-of-range numbers give an empty name.
    return klas >= 1 && klas < int(KlassenLijst.size()) ? KlassenLijst[klas] : QString();
}

bool Programma::klasInLijst(const QString& klasNaam) const
{
    // Compared as the file will hold it: trailing blanks are the field's own.
    const QString nieuw = zonderSlotspaties(klasNaam.toUpper());
    for (int k = 1; k <= AantalKlassen; ++k)
        if (nieuw == zonderSlotspaties(KlassenLijst[k].toUpper()))
            return true;
    return false;
}

void Programma::volgKlas(int nu)
{
    // An unchanged position returns without rereading the list.
    if (nu == KlasNummer)
        return;
    // The class moved or went: the list the user chose from is out of date.
    if (nu == 0)
        dialoog().toon({KlasNietMeer, {}, Icoon::Waarschuwing});
    else
        KlasNummer = static_cast<qint16>(nu);
    LeesKlassenLijst();
}

std::optional<int> Programma::ZoekLeegSlot(int klas)
{
    const auto slot = m_leerlingen.ZoekLeegSlot(klas, LeerlingRecord);
    if (slot)
        LeerlingNummer = static_cast<qint16>(*slot == 0 ? Leerlingbestand::SlotsPerKlas : *slot);
    return slot;
}

void Programma::LeesInstellingen()
{
    const auto gelezen = m_instellingen.LeesInstellingen();
    // The password is taken over even when a message accompanies it.
    LeraarWachtwoord = gelezen.wachtwoord;
    if (!gelezen.melding.isEmpty())
        dialoog().toon({gelezen.melding, {}, Icoon::Waarschuwing});
}

void Programma::MeldOnschrijfbareBestanden()
{
    if (const QString melding = Schrijfrechten::melding(Schrijfrechten::nietTeSchrijven(programmamap())); !melding.isEmpty())
        dialoog().toon({melding, {}, Icoon::Waarschuwing});
}

bool Programma::SchrijfLeraarWachtwoord(const QString& wachtwoord)
{
    const QString fout = m_instellingen.SchrijfLeraarWachtwoord(wachtwoord);
    if (!fout.isEmpty())
        dialoog().toon({fout + QStringLiteral("\r\n\r\nHet oude wachtwoord blijft geldig."), {}, Icoon::Waarschuwing});
    // Success means an empty error text.
    return fout.isEmpty();
}

void Programma::LeesReferentiebestand()
{
    m_referenties.LeesReferentiebestand(ReferentieMaten);
}

bool Programma::SchrijfReferentiebestand()
{
    const QString fout = m_referenties.SchrijfReferentiebestand(ReferentieMaten);
    if (!fout.isEmpty())
        dialoog().toon({fout, {}, Icoon::Waarschuwing});
    return fout.isEmpty();
}

void Programma::Stopvolgorde()
{
    const Antwoord a = dialoog().toon({QStringLiteral("Wil je stoppen met dit programma ?"), QStringLiteral("STOPPEN"),
                                       Icoon::Waarschuwing, Knoppen::JaNee, Antwoord::Nee});
    if (a == Antwoord::Ja)
        Beeindig();
}

void Programma::Beeindig()
{
    // This guard makes the resolution restore and the end service run only once, even when the
    // stop sequence and a system end both arrive.
    if (m_beeindigd)
        return;
    m_beeindigd = true;
    // The display mode is restored before the end service runs.
    Resolutie::HerstelResolutie(*this);
    if (m_diensten.beeindig)
        m_diensten.beeindig();
}
