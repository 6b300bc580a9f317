#include "Leerlingbestand.h"

#include "Bestandsnaam.h"
#include "Schijffout.h"
#include "Spaties.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The lock stands beside the file under one fixed name, whatever letter case
// the data file itself has, so that every workstation meets the same lock.
const QString LockNaam = QStringLiteral("glijpeil.dat.lock");

// Every operation holds the lock for milliseconds. A lock older than this was
// left by a workstation that crashed or was switched off, and is taken over.
constexpr int VerouderdNa = 30'000;

// How long a workstation waits for another's operation before asking the user.
constexpr int WachtTijd = 1000;

// A workstation that dies between creating the lock file and writing its
// process number into it leaves an empty lock file. QLockFile cannot tell whose
// that is and would take it over only after VerouderdNa: half a minute of
// "file in use" at every workstation of the classroom. A live owner fills its
// lock file within microseconds, so an empty lock file that we have watched
// stay empty and unchanged for this long has no owner any more.
constexpr int LeegVerlatenNa = 500;

// Removes the empty lock file seen with modification time gezien, if it is
// still that file. Qt guards its own removal of stale locks with the lock
// ".rmlock" beside it; holding that too keeps two workstations from removing
// each other's fresh lock.
bool ruimLeegSlotOp(const QString& pad, const QDateTime& gezien)
{
    QLockFile wacht(pad + QStringLiteral(".rmlock"));
    if (!wacht.tryLock(0))
        return false;
    const QFileInfo info(pad);
    return info.exists() && info.size() == 0 && info.lastModified() == gezien && QFile::remove(pad);
}

enum class Slot {
    Genomen,     // ours for this visit
    Bezet,       // another workstation holds it: worth waiting for
    GeenToegang, // the folder does not let us make the lock file (read-only)
    Anders,      // something else stands in the way (a full disk, a folder of that name)
};

// QLockFile's own waiting sleeps 100 ms and more between attempts, which makes
// two busy workstations take turns far too slowly. Short, growing naps keep a
// free lock from going unnoticed for more than a few milliseconds.
Slot neemLock(QLockFile& lock, const QString& pad)
{
    QDeadlineTimer deadline(WachtTijd);
    unsigned long slaap = 1;
    QDateTime leegGezien;   // the empty lock file being watched, by its modification time
    QElapsedTimer leegSinds; // since when it has been watched
    for (;;) {
        if (lock.tryLock(0))
            return Slot::Genomen;
        // Only "held by another" is worth waiting for; a folder that cannot
        // hold the lock at all goes straight to the question.
        if (lock.error() == QLockFile::PermissionError)
            return Slot::GeenToegang;
        const QFileInfo info(pad);
        // A folder under the lock's name looks like a lock that is held, for ever.
        if (lock.error() != QLockFile::LockFailedError || info.isDir())
            return Slot::Anders;
        if (deadline.hasExpired())
            return Slot::Bezet;
        if (!info.exists() || info.size() != 0) {
            leegSinds.invalidate();
        } else if (!leegSinds.isValid() || info.lastModified() != leegGezien) {
            leegGezien = info.lastModified();
            leegSinds.start();
        } else if (leegSinds.hasExpired(LeegVerlatenNa) && ruimLeegSlotOp(pad, leegGezien)) {
            continue;
        }
        QThread::msleep(slaap);
        slaap = std::min(slaap * 2, 10ul);
    }
}

bool isVol(const QString& map)
{
    // Less than a block free: not even the few bytes of the lock fit.
    QStorageInfo schijf(map);
    return schijf.isValid() && schijf.bytesAvailable() < 4096;
}

const QString AlleenLezen = QStringLiteral(": de gegevens kunnen worden bekeken, maar er kan niets worden bewaard");

// What keeps us from making the lock file, in words.
QString slotProbleem(Slot slot, const QString& map, const QString& lockPad)
{
    if (slot == Slot::GeenToegang)
        return QStorageInfo(map).isReadOnly()
            ? QStringLiteral("De schijf met de leerlinggegevens is alleen-lezen") + AlleenLezen + u'.'
            : QStringLiteral("De map met de leerlinggegevens is alleen-lezen, of dit programma heeft er geen schrijfrechten")
                + AlleenLezen + u'.';
    if (QFileInfo(lockPad).isDir())
        return QStringLiteral("Op de plaats van het slotbestand %1 staat een map").arg(LockNaam) + AlleenLezen + u'.';
    if (isVol(map))
        return QStringLiteral("De schijf is vol") + AlleenLezen + u'.';
    return QStringLiteral("Het slotbestand %1 kon niet worden gemaakt").arg(LockNaam) + AlleenLezen + u'.';
}

// What keeps us from opening the pupil file, in words.
QString openProbleem(const QFile& bestand, int systeemfout)
{
    const QFileInfo info(bestand.fileName());
    if (info.isDir())
        return QStringLiteral("Op de plaats van het leerlingbestand %1 staat een map.").arg(info.fileName());
    switch (systeemfout) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Het leerlingbestand %1 is alleen-lezen, of dit programma heeft er geen schrijfrechten")
                   .arg(info.fileName())
            + AlleenLezen + u'.';
    case EROFS:
        return QStringLiteral("De schijf met de leerlinggegevens is alleen-lezen") + AlleenLezen + u'.';
    case ENOSPC:
        return QStringLiteral("De schijf is vol: het leerlingbestand %1 kon niet worden gemaakt.").arg(info.fileName());
    default:
        return QStringLiteral("Het leerlingbestand %1 kon niet worden geopend (%2).").arg(info.fileName(), bestand.errorString());
    }
}

bool naarSchijf(QFile& bestand)
{
#ifdef Q_OS_UNIX
    return ::fdatasync(bestand.handle()) == 0;
#else
    return bestand.flush();
#endif
}

bool heeftKlas(const LeerlingRecord& r)
{
    return r.KlasNaam.bevat(QLatin1Char('#'));
}

// A slot of a class block. A slot beyond the end of the file (a block cut off
// by a crash while it was being written) holds no pupil: it reads as an empty
// slot, never as a pupil without a name.
LeerlingRecord leesSlot(Leerlingbestand::Toegang& t, int klas, int slot)
{
    const int nummer = Leerlingbestand::RecordNummer(klas, slot);
    return t.bestaat(nummer) ? t.lees(nummer) : LeerlingRecord::leeg();
}

} // namespace

Leerlingbestand::Leerlingbestand(const QString& programmamap, Bestandsvragen vragen)
    : m_map(programmamap), m_vragen(std::move(vragen))
{
}

QString Leerlingbestand::pad() const
{
    return zoekBestand(m_map, Naam);
}

Leerlingbestand::Toegang::Toegang(QFile& bestand, bool bestondAl)
    : m_bestand(bestand), m_bestondAl(bestondAl), m_lengte(bestand.size())
{
}

LeerlingRecord Leerlingbestand::Toegang::lees(int nummer)
{
    if (const auto w = m_wachtend.find(nummer); w != m_wachtend.end())
        return decodeer(w->second);
    const qint64 offset = qint64(nummer - 1) * LeerlingRecord::Grootte;
    // Nothing is read before record 1 or beyond the end: both read as zeros,
    // which hold neither "#" nor "*".
    if (nummer < 1 || offset >= m_lengte)
        return decodeer({});
    QByteArray bytes;
    if (m_bestand.seek(offset))
        bytes = m_bestand.read(std::min<qint64>(LeerlingRecord::Grootte, m_lengte - offset));
    if (m_bestand.error() != QFileDevice::NoError && m_fout.isEmpty())
        m_fout = QStringLiteral("Het leerlingbestand kon niet worden gelezen.\r\n")
            + Schijffout::reden(0, m_bestand.errorString());
    return decodeer(bytes);
}

bool Leerlingbestand::Toegang::bestaat(int nummer) const
{
    const qint64 eind = m_wachtend.empty() ? m_lengte
                                           : std::max(m_lengte, qint64(m_wachtend.rbegin()->first) * LeerlingRecord::Grootte);
    return nummer >= 1 && qint64(nummer - 1) * LeerlingRecord::Grootte < eind;
}

void Leerlingbestand::Toegang::schrijf(int nummer, const LeerlingRecord& record)
{
    if (nummer < 1) {
        if (m_fout.isEmpty())
            m_fout = QStringLiteral("Het leerlingbestand kon niet worden geschreven.\r\n"
                                    "Recordnummer %1 bestaat niet.").arg(nummer);
        return;
    }
    m_wachtend[nummer] = codeer(record);
}

bool Leerlingbestand::Toegang::schrijfAlles(qint64 offset, const QByteArray& bytes)
{
    if (!m_bestand.seek(offset)) {
        m_systeemfout = Schijffout::laatste();
        return false;
    }
    // A write cut short by a full disk reports no error; the next attempt
    // writes nothing and tells why.
    for (qint64 gedaan = 0; gedaan < bytes.size();) {
        const qint64 n = m_bestand.write(bytes.constData() + gedaan, bytes.size() - gedaan);
        if (n <= 0) {
            m_systeemfout = m_bestand.error() == QFileDevice::ResourceError ? ENOSPC : Schijffout::laatste();
            return false;
        }
        gedaan += n;
    }
    return true;
}

QString Leerlingbestand::Toegang::bewaar()
{
    if (m_wachtend.empty())
        return {};
    const qint64 oud = m_lengte;
    const qint64 nieuw = std::max(oud, qint64(m_wachtend.rbegin()->first) * LeerlingRecord::Grootte);
    const auto mislukt = [&] {
        return QStringLiteral("De leerlinggegevens konden niet worden bewaard: %1.\r\n\r\n"
                              "Er is niets veranderd. Vraag de leraar of de systeembeheerder om hiernaar te kijken.")
            .arg(Schijffout::reden(m_systeemfout, m_bestand.errorString()));
    };

    // First what lies beyond the old end, in one write, the gaps between the
    // records filled with zeros by us: only this needs room on the disk, so on
    // a full disk it is this write that fails, before anything in the file
    // has changed. Cutting the file back to its length then undoes all.
    if (nieuw > oud) {
        QByteArray staart(nieuw - oud, '\0');
        for (const auto& [nummer, bytes] : m_wachtend) {
            const qint64 offset = qint64(nummer - 1) * LeerlingRecord::Grootte;
            const qint64 van = std::max(offset, oud);
            if (offset + LeerlingRecord::Grootte > oud)
                staart.replace(van - oud, offset + LeerlingRecord::Grootte - van, bytes.mid(van - offset));
        }
        if (!schrijfAlles(oud, staart)) {
            const QString fout = mislukt();
            m_bestand.resize(oud);
            return fout;
        }
    }

    // Then the records inside the file. Their old contents are kept, so that
    // a write refused halfway (a file system that needs room even to
    // overwrite) can be undone too.
    std::vector<std::pair<qint64, QByteArray>> oudeInhoud;
    const auto herstel = [&] {
        for (auto it = oudeInhoud.rbegin(); it != oudeInhoud.rend(); ++it)
            schrijfAlles(it->first, it->second);
        m_bestand.resize(oud);
    };
    for (const auto& [nummer, bytes] : m_wachtend) {
        const qint64 offset = qint64(nummer - 1) * LeerlingRecord::Grootte;
        if (offset >= oud)
            continue;
        const qint64 lengte = std::min<qint64>(LeerlingRecord::Grootte, oud - offset);
        QByteArray was;
        if (m_bestand.seek(offset))
            was = m_bestand.read(lengte);
        if (was.size() != lengte) {
            const QString fout = QStringLiteral("Het leerlingbestand kon niet worden gelezen.\r\n")
                + Schijffout::reden(0, m_bestand.errorString());
            herstel();
            return fout;
        }
        oudeInhoud.emplace_back(offset, was);
        if (!schrijfAlles(offset, bytes.left(lengte))) {
            const QString fout = mislukt();
            herstel();
            return fout;
        }
    }

    // A workstation switched off right after a lesson must not lose the
    // grade: what was written goes to the disk before the lock is let go.
    if (!naarSchijf(m_bestand)) {
        m_systeemfout = Schijffout::laatste();
        const QString fout = mislukt();
        herstel();
        return fout;
    }
    return {};
}

bool Leerlingbestand::bezoek(const std::function<void(Toegang&)>& werk, Soort soort)
{
    for (;;) {
        const QString lockPad = m_map + u'/' + LockNaam;
        QLockFile lock(lockPad);
        lock.setStaleLockTime(VerouderdNa);
        const Slot slot = neemLock(lock, lockPad);
        if (slot == Slot::Bezet) {
            if (!m_vragen.herhaalvraag || !m_vragen.herhaalvraag())
                return false;
            continue;
        }
        // A folder where the lock cannot be made at all (read-only, a full
        // disk) still shows the classes and names: where no lock can be made,
        // nobody writes, and reading without it is safe.
        const bool zonderSlot = slot != Slot::Genomen && soort == Soort::Lezen;
        QString probleem = slot == Slot::Genomen ? QString() : slotProbleem(slot, m_map, lockPad);
        if (slot == Slot::Genomen || zonderSlot) {
            // Looked up under the lock: another workstation may just have made it.
            QFile bestand(pad());
            const bool bestondAl = bestand.exists();
            // Reading needs no more than reading: a read-only file still shows the
            // classes. A missing file is made (empty), where that can be done;
            // Unbuffered makes each write one system call.
            bool open = false;
            if (soort == Soort::Lezen && bestondAl)
                open = bestand.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
            else if (!zonderSlot)
                open = bestand.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
            const int systeemfout = open ? 0 : Schijffout::laatste();
            if (open || (zonderSlot && !bestondAl)) {
                if (open)
                    ++m_openingen;
                Toegang toegang(bestand, bestondAl);
                werk(toegang);
                if (toegang.m_fout.isEmpty())
                    toegang.m_fout = toegang.bewaar();
                bestand.close();
                if (slot == Slot::Genomen)
                    lock.unlock();
                QString melding = toegang.m_fout;
                if (melding.isEmpty() && zonderSlot && !m_alleenLezenGemeld) {
                    melding = probleem + QStringLiteral("\r\n\r\nVraag de leraar of de systeembeheerder om hiernaar te kijken.");
                    m_alleenLezenGemeld = true;
                } else if (slot == Slot::Genomen) {
                    m_alleenLezenGemeld = false;
                }
                if (!melding.isEmpty() && m_vragen.foutmelding)
                    m_vragen.foutmelding(melding);
                return toegang.m_fout.isEmpty();
            }
            if (slot == Slot::Genomen)
                lock.unlock();
            probleem = openProbleem(bestand, systeemfout);
        }
        const bool nogEens = m_vragen.probleemvraag ? m_vragen.probleemvraag(probleem)
                                                    : m_vragen.herhaalvraag && m_vragen.herhaalvraag();
        if (!nogEens)
            return false;
    }
}

bool Leerlingbestand::LeesRecord(int nummer, LeerlingRecord& werkrecord)
{
    LeerlingRecord gelezen;
    if (!bezoek([&](Toegang& t) { gelezen = t.lees(nummer); }, Soort::Lezen))
        return false;
    werkrecord = gelezen;
    return true;
}

bool Leerlingbestand::SchrijfRecord(int nummer, const LeerlingRecord& werkrecord)
{
    return bezoek([&](Toegang& t) { t.schrijf(nummer, werkrecord); });
}

std::optional<Leerlingbestand::Klassen> Leerlingbestand::LeesKlassenLijst(LeerlingRecord& werkrecord)
{
    Klassen klassen;
    LeerlingRecord laatste = werkrecord;
    const bool gelukt = bezoek([&](Toegang& t) {
        if (!t.bestondAl())
            return;
        // At most 25: a damaged file with more "#" blocks must not make a
        // class that no list or record number can hold.
        for (int k = 1; k <= MaxKlassen; ++k) {
            laatste = t.lees(RecordNummer(k, 1));
            if (!heeftKlas(laatste))
                break;
            klassen.namen.append(laatste.KlasNaam.tekst());
        }
    }, Soort::Lezen);
    if (!gelukt)
        return std::nullopt;
    klassen.geenLeerlingen = klassen.namen.isEmpty();
    werkrecord = laatste;
    return klassen;
}

std::optional<QStringList> Leerlingbestand::LeesLeerlingenLijst(int klas, LeerlingRecord& werkrecord)
{
    QStringList lijst;
    LeerlingRecord laatste = werkrecord;
    const bool gelukt = bezoek([&](Toegang& t) {
        for (int s = 1; s <= SlotsPerKlas; ++s) {
            laatste = leesSlot(t, klas, s);
            if (laatste.isLeegSlot())
                break;
            lijst.append(zonderSpaties(laatste.Voornaam.tekst()) + u' '
                         + zonderSpaties(laatste.Achternaam.tekst()));
        }
    }, Soort::Lezen);
    if (!gelukt)
        return std::nullopt;
    werkrecord = laatste;
    return lijst;
}

namespace {

// The first empty slot of class klas (0 when all 30 are taken); laatste gets
// the last record read.
int eersteLeegSlot(Leerlingbestand::Toegang& t, int klas, LeerlingRecord& laatste)
{
    for (int s = 1; s <= Leerlingbestand::SlotsPerKlas; ++s) {
        laatste = leesSlot(t, klas, s);
        if (laatste.isLeegSlot())
            return s;
    }
    return 0;
}

} // namespace

std::optional<int> Leerlingbestand::ZoekLeegSlot(int klas, LeerlingRecord& werkrecord)
{
    int slot = 0;
    LeerlingRecord laatste = werkrecord;
    if (!bezoek([&](Toegang& t) { slot = eersteLeegSlot(t, klas, laatste); }, Soort::Lezen))
        return std::nullopt;
    werkrecord = laatste;
    return slot;
}

std::optional<int> Leerlingbestand::VoegLeerlingToe(int klas, const LeerlingRecord& record)
{
    int slot = 0;
    const bool gelukt = bezoek([&](Toegang& t) {
        LeerlingRecord gelezen;
        slot = eersteLeegSlot(t, klas, gelezen);
        if (slot == 0)
            return;
        t.schrijf(RecordNummer(klas, slot), record);
        const LeerlingRecord leeg = LeerlingRecord::leeg();
        for (int s = slot + 1; s <= SlotsPerKlas; ++s)
            t.schrijf(RecordNummer(klas, s), leeg);
    });
    if (!gelukt)
        return std::nullopt;
    return slot;
}

std::optional<int> Leerlingbestand::VoegKlasToe(const LeerlingRecord& eersteLeerling, bool uniekeNaam)
{
    const auto naam = [](const LeerlingRecord& r) { return zonderSlotspaties(r.KlasNaam.tekst().toUpper()); };
    int klas = 0;
    const bool gelukt = bezoek([&](Toegang& t) {
        for (int k = 1; k <= MaxKlassen && klas == 0; ++k) {
            const LeerlingRecord eerste = t.lees(RecordNummer(k, 1));
            if (!heeftKlas(eerste))
                klas = k;
            else if (uniekeNaam && naam(eerste) == naam(eersteLeerling))
                klas = BestaatAl;
        }
        if (klas <= 0)
            return;
        t.schrijf(RecordNummer(klas, 1), eersteLeerling);
        const LeerlingRecord leeg = LeerlingRecord::leeg();
        for (int s = 2; s <= SlotsPerKlas; ++s)
            t.schrijf(RecordNummer(klas, s), leeg);
    });
    if (!gelukt)
        return std::nullopt;
    return klas;
}

Leerlingbestand::Leerling Leerlingbestand::Leerling::van(QStringView klasNaam, const LeerlingRecord& r)
{
    return {VastVeld<10>(klasNaam), r.Voornaam, r.Tussenvoegsel, r.Achternaam};
}

bool Leerlingbestand::Leerling::isHetzelfde(const LeerlingRecord& r) const
{
    return !r.isLeegSlot() && r.Voornaam == voornaam && r.Tussenvoegsel == tussenvoegsel && r.Achternaam == achternaam;
}

Leerlingbestand::Plaats Leerlingbestand::zoek(Toegang& t, const Leerling& wie, Plaats vermoed)
{
    // Without a class name to go by (a class not yet read), the block is taken as it is.
    const bool klasBekend = wie.klas.bevat(QLatin1Char('#'));
    const auto isDeKlas = [&](int k) {
        if (k < 1 || k > MaxKlassen)
            return false;
        const LeerlingRecord eerste = t.lees(RecordNummer(k, 1));
        return heeftKlas(eerste) && (!klasBekend || eerste.KlasNaam == wie.klas);
    };
    int klas = isDeKlas(vermoed.klas) ? vermoed.klas : 0;
    for (int k = 1; k <= MaxKlassen && klas == 0 && klasBekend; ++k) {
        if (!heeftKlas(t.lees(RecordNummer(k, 1))))
            break;
        if (isDeKlas(k))
            klas = k;
    }
    if (klas == 0)
        return {};

    const int vanaf = klas == vermoed.klas ? std::clamp(vermoed.slot, 1, SlotsPerKlas) : 1;
    for (int s = vanaf; s >= 1; --s)
        if (wie.isHetzelfde(leesSlot(t, klas, s)))
            return {klas, s};
    for (int s = vanaf + 1; s <= SlotsPerKlas; ++s) {
        const LeerlingRecord r = leesSlot(t, klas, s);
        if (r.isLeegSlot())
            break;
        if (wie.isHetzelfde(r))
            return {klas, s};
    }
    return {};
}

std::optional<Leerlingbestand::Plaats> Leerlingbestand::WijzigLeerling(const Leerling& wie, Plaats vermoed,
                                                                         const std::function<void(LeerlingRecord&)>& wijzig,
                                                                         LeerlingRecord* geschreven)
{
    Plaats plaats;
    LeerlingRecord r;
    const bool gelukt = bezoek([&](Toegang& t) {
        plaats = zoek(t, wie, vermoed);
        if (plaats.klas == 0)
            return;
        const int nummer = RecordNummer(plaats.klas, plaats.slot);
        r = t.lees(nummer);
        wijzig(r);
        t.schrijf(nummer, r);
    });
    if (!gelukt)
        return std::nullopt;
    if (geschreven && plaats.klas != 0)
        *geschreven = r;
    return plaats;
}

std::optional<Leerlingbestand::Plaats> Leerlingbestand::LeesLeerling(const Leerling& wie, Plaats vermoed, LeerlingRecord& gelezen)
{
    Plaats plaats;
    LeerlingRecord r;
    const bool gelukt = bezoek([&](Toegang& t) {
        plaats = zoek(t, wie, vermoed);
        if (plaats.klas != 0)
            r = t.lees(RecordNummer(plaats.klas, plaats.slot));
    }, Soort::Lezen);
    if (!gelukt)
        return std::nullopt;
    if (plaats.klas != 0)
        gelezen = r;
    return plaats;
}
