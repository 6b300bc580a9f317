// SPDX-License-Identifier: EUPL-1.2
#include "Leerlingbestand.h"

#include "Bestandshandvat.h"
#include "Bestandsnaam.h"
#include "Journaal.h"
#include "Schijffout.h"
#include "Slot.h"
#include "platform/Spaties.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStorageInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 Grootte = LeerlingRecord::Grootte;

qint64 offsetVan(int nummer)
{
    return qint64(nummer - 1) * Grootte;
}

const QString AlleenLezen = QStringLiteral(": de gegevens kunnen worden bekeken, maar er kan niets worden bewaard");

// What keeps us from making the lock file, in words.
QString slotProbleem(Slot::Uitkomst uitkomst, const Slot& slot, const QString& map)
{
    if (uitkomst == Slot::Uitkomst::GeenToegang)
        return QStorageInfo(map).isReadOnly()
            ? QStringLiteral("De schijf met de leerlinggegevens is alleen-lezen") + AlleenLezen + u'.'
            : QStringLiteral("De map met de leerlinggegevens is alleen-lezen, of dit programma heeft er geen schrijfrechten")
                + AlleenLezen + u'.';
    if (uitkomst == Slot::Uitkomst::GeenRechten)
        return QStringLiteral("Het leerlingbestand is op slot (de map %1 in de programmamap). Wie het slot had, werkt er niet meer "
                              "mee, maar dit programma mag het slot niet weghalen: de map is alleen-lezen, of ze is van een "
                              "andere gebruiker")
                   .arg(Slot::Naam)
            + AlleenLezen
            + QStringLiteral(".\r\n\r\nVraag de systeembeheerder de map %1 weg te halen (als geen enkele computer het programma "
                             "gebruikt) en de rechten van de programmamap na te kijken.")
                  .arg(Slot::Naam);
    if (!slot.opruimfout().isEmpty())
        return slot.opruimfout();
    if (slot.isVreemd())
        return (slot.systeemfout() == ELOOP ? QStringLiteral("Op de plaats van het slot %1 staat een koppeling naar een andere plek")
                                            : QStringLiteral("Op de plaats van het slot %1 staat een bestand"))
                   .arg(Slot::Naam)
            + AlleenLezen + u'.';
    // By the system's own answer: a share may report no free space at all.
    if (slot.systeemfout() == ENOSPC)
        return QStringLiteral("De schijf is vol") + AlleenLezen + u'.';
    return QStringLiteral("Het slot %1 kon niet worden gemaakt").arg(Slot::Naam) + AlleenLezen + u'.';
}

// What keeps us from opening the pupil file, in words.
QString openProbleem(const QString& naam, int systeemfout)
{
    switch (systeemfout) {
    case EISDIR:
        return QStringLiteral("Op de plaats van het leerlingbestand %1 staat een map.").arg(naam);
    case ELOOP:
        // Written through, a link would put the pupils' data in whatever file it
        // points at: the same rule as for the other files of the folder.
        return QStringLiteral("Het leerlingbestand %1 is een koppeling naar een ander bestand. Daarin schrijft dit programma niet: "
                              "zet het bestand zelf in de map van het programma.")
            .arg(naam);
    case EACCES:
    case EPERM:
        return QStringLiteral("Het leerlingbestand %1 is alleen-lezen, of dit programma heeft er geen schrijfrechten").arg(naam)
            + AlleenLezen + u'.';
    case EROFS:
        return QStringLiteral("De schijf met de leerlinggegevens is alleen-lezen") + AlleenLezen + u'.';
    case ENOSPC:
        return QStringLiteral("De schijf is vol: het leerlingbestand %1 kon niet worden gemaakt.").arg(naam);
    default:
        return QStringLiteral("Het leerlingbestand %1 kon niet worden geopend (%2).").arg(naam, Schijffout::reden(systeemfout, {}));
    }
}

QString nietBewaard(int systeemfout)
{
    return QStringLiteral("De leerlinggegevens konden niet worden bewaard: %1.\r\n\r\n"
                          "Er is niets veranderd. Vraag de leraar of de systeembeheerder om hiernaar te kijken.")
        .arg(Schijffout::reden(systeemfout, {}));
}

// A holder that was cut off longer than the others wait (a stalled share, a
// suspended computer) finds its lock taken over when it comes back: it stops,
// and what it did is not stored. The one who took over has put the file back
// as it was before the change.
QString overgenomen()
{
    return QStringLiteral("De leerlinggegevens zijn niet bewaard: deze computer kon het leerlingbestand te lang niet bereiken, "
                          "en intussen heeft een andere computer het overgenomen.\r\n\r\n"
                          "Er is niets half veranderd. Probeer het nog eens. Gebeurt dit vaker, vraag dan de "
                          "systeembeheerder om naar het netwerk te kijken.");
}

// A visit that only read, and whose lock was taken over before it let go:
// what it read may be half another workstation's change.
QString nietGelezen()
{
    return QStringLiteral("De leerlinggegevens konden niet goed worden gelezen: deze computer kon het leerlingbestand te lang niet "
                          "bereiken, en intussen heeft een andere computer het overgenomen.\r\n\r\n"
                          "Probeer het nog eens. Gebeurt dit vaker, vraag dan de systeembeheerder om naar het netwerk te kijken.");
}

bool heeftKlas(const LeerlingRecord& r)
{
    return r.KlasNaam.bevat(QLatin1Char('#'));
}

// Writes the pieces back and cuts the file to its old length, on the disk.
bool zetTerug(int fd, const Journaal::Inhoud& j)
{
    for (auto it = j.stukken.rbegin(); it != j.stukken.rend(); ++it)
        if (!Bestandshandvat::schrijf(fd, it->bytes, it->offset))
            return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (st.st_size > j.lengte && !Bestandshandvat::kort(fd, j.lengte)))
        return false;
    return Bestandshandvat::naarSchijf(fd);
}

// The same, on the file's bytes in memory.
void zetTerug(QByteArray& inhoud, const Journaal::Inhoud& j)
{
    for (auto it = j.stukken.rbegin(); it != j.stukken.rend(); ++it) {
        if (inhoud.size() < it->offset + it->bytes.size())
            inhoud.append(it->offset + it->bytes.size() - inhoud.size(), '\0');
        inhoud.replace(it->offset, it->bytes.size(), it->bytes);
    }
    if (inhoud.size() > j.lengte)
        inhoud.truncate(j.lengte);
}

std::atomic<bool> serverslot = true;

} // namespace

bool Leerlingbestand::metServerslot()
{
    return serverslot;
}

void Leerlingbestand::zetServerslot(bool aan)
{
    serverslot = aan;
}

Leerlingbestand::Leerlingbestand(const QString& programmamap, Bestandsvragen vragen)
    : m_map(programmamap), m_sleutel(Slot::nieuweSleutel()), m_vragen(std::move(vragen))
{
}

QString Leerlingbestand::pad() const
{
    return zoekBestand(m_map, Naam);
}

Leerlingbestand::Toegang::Toegang(int fd, bool bestondAl, qint64 lengte)
    : m_fd(fd), m_bestondAl(bestondAl), m_lengte(lengte)
{
}

QString Leerlingbestand::Toegang::leesfout() const
{
    return QStringLiteral("Het leerlingbestand kon niet worden gelezen.\r\n") + Schijffout::reden(errno, {});
}

qint64 Leerlingbestand::Toegang::lengte() const
{
    if (m_lengte < 0) {
        struct stat st {};
        m_lengte = m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : m_bekend;
    }
    return m_lengte;
}

void Leerlingbestand::Toegang::haalOp(int van, int tot)
{
    // From the first record not read yet: those before it are known.
    for (van = std::max(van, 1); van <= tot && m_gelezen.count(van); ++van) {
    }
    const qint64 begin = offsetVan(van);
    const qint64 eind = m_lengte >= 0 ? std::min(offsetVan(tot + 1), m_lengte) : offsetVan(tot + 1);
    if (begin >= eind || m_fd < 0)
        return;
    QByteArray bytes;
    if (!Bestandshandvat::lees(m_fd, begin, eind - begin, bytes)) {
        if (m_fout.isEmpty())
            m_fout = leesfout();
        return;
    }
    // A read that stops short met the end of the file: its length is known
    // without asking.
    if (!bytes.isEmpty() && bytes.size() < eind - begin)
        m_lengte = begin + bytes.size();
    m_bekend = std::max(m_bekend, begin + bytes.size());
    for (int n = van; offsetVan(n) < begin + bytes.size(); ++n)
        m_gelezen.try_emplace(n, bytes.mid(offsetVan(n) - begin, Grootte));
}

LeerlingRecord Leerlingbestand::Toegang::lees(int nummer)
{
    if (const auto w = m_wachtend.find(nummer); w != m_wachtend.end())
        return decodeer(w->second);
    // Nothing is read before record 1 or beyond the end: both read as zeros,
    // which hold neither "#" nor "*".
    if (nummer < 1 || (m_lengte >= 0 && offsetVan(nummer) >= m_lengte))
        return decodeer({});
    if (!m_gelezen.count(nummer))
        haalOp(nummer, nummer);
    const auto g = m_gelezen.find(nummer);
    return decodeer(g == m_gelezen.end() ? QByteArray() : g->second);
}

bool Leerlingbestand::Toegang::bestaat(int nummer) const
{
    if (nummer < 1)
        return false;
    const qint64 offset = offsetVan(nummer);
    if (offset < m_bekend || (!m_wachtend.empty() && offset < qint64(m_wachtend.rbegin()->first) * Grootte))
        return true;
    return offset < lengte();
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

QString Leerlingbestand::Toegang::bewaar(Slot& slot)
{
    if (m_wachtend.empty())
        return {};
    const bool metJournaal = m_wachtend.size() > 1;
    const qint64 laatste = qint64(m_wachtend.rbegin()->first) * Grootte;
    // A record rewritten where it was read needs no length: the file holds at
    // least what was read. A change of several records notes the length.
    const qint64 oud = m_lengte < 0 && !metJournaal && laatste <= m_bekend ? m_bekend : lengte();
    const qint64 nieuw = std::max(oud, laatste);

    // The journal: the old length and what stands now where the records go
    // (most were read in the visit already), with what the change writes.
    Journaal::Inhoud journaal{oud, {}, nieuw};
    for (const auto& [nummer, bytes] : m_wachtend) {
        if (offsetVan(nummer) >= oud)
            break;
        if (!m_gelezen.count(nummer))
            haalOp(nummer, nummer);
        const auto g = m_gelezen.find(nummer);
        if (!m_fout.isEmpty() || g == m_gelezen.end())
            return m_fout.isEmpty() ? leesfout() : m_fout;
        journaal.stukken.push_back({offsetVan(nummer), g->second, bytes.left(g->second.size())});
    }

    // Runs of consecutive records are written in one call each; first what
    // lies beyond the old end, with zeros in the gaps: only this needs room on
    // the disk, so on a full disk it is this write that fails, before anything
    // in the file has changed.
    QByteArray staart(nieuw - oud, '\0');
    std::vector<std::pair<qint64, QByteArray>> binnen;
    for (const auto& [nummer, bytes] : m_wachtend) {
        const qint64 offset = offsetVan(nummer);
        if (offset + Grootte > oud) {
            const qint64 van = std::max(offset, oud);
            staart.replace(van - oud, offset + Grootte - van, bytes.mid(van - offset));
        }
        if (offset >= oud)
            continue;
        const QByteArray deel = bytes.left(oud - offset);
        if (!binnen.empty() && binnen.back().first + binnen.back().second.size() == offset)
            binnen.back().second += deel;
        else
            binnen.emplace_back(offset, deel);
    }
    if (!staart.isEmpty())
        journaal.stukken.push_back({oud, {}, staart});

    // Once, before the first write: the lock is still ours. The file was
    // opened before this, so it is the one every later holder will put aside
    // if it takes the lock over: from here on a write either lands in the
    // file while the lock is ours, or in a file nobody reads any more.
    if (!slot.bevestig())
        return slot.isVerloren() ? overgenomen() : nietBewaard(slot.systeemfout());

    // A change of several records goes in the lock before it starts: cut off
    // halfway, it is undone by whoever takes the lock over. One record is
    // written in one call and needs none.
    if (metJournaal && !slot.schrijfJournaal(Journaal::codeer(journaal)))
        return slot.isVerloren() ? overgenomen() : nietBewaard(slot.systeemfout());

    m_geschreven = true;
    bool gelukt = staart.isEmpty() || Bestandshandvat::schrijf(m_fd, staart, oud);
    for (auto it = binnen.begin(); gelukt && it != binnen.end(); ++it)
        gelukt = Bestandshandvat::schrijf(m_fd, it->second, it->first);
    // A workstation switched off right after a lesson must not lose the
    // grade: what was written goes to the disk before the lock is let go.
    gelukt = gelukt && Bestandshandvat::naarSchijf(m_fd);
    if (gelukt && !metJournaal)
        return {};
    // The change is whole: its journal goes, by its name in our folder of the
    // lock. That is the moment it is stored; taken over before that, the new
    // holder has undone it.
    if (gelukt && slot.journaalKlaar()) {
        m_vastgelegd = true;
        return {};
    }
    if (slot.isVerloren())
        return overgenomen();
    m_systeemfout = gelukt ? slot.systeemfout() : errno;
    // The journal stays where it is when the change cannot be undone here:
    // whoever comes next undoes it.
    if (!gelukt && !(slot.bevestig() && zetTerug(m_fd, journaal)) && metJournaal)
        m_verlaten = true;
    if (gelukt)
        m_verlaten = true;
    return slot.isVerloren() ? overgenomen() : nietBewaard(m_systeemfout);
}

int Leerlingbestand::open(bool schrijven, bool maakAan, bool& bestondAl)
{
    const int vlaggen = schrijven ? O_RDWR : O_RDONLY;
    int fd = Bestandshandvat::open(m_map + u'/' + m_naam, vlaggen);
    if (fd < 0 && errno == ENOENT) {
        // Not under the name last seen: looked up without regard to letter
        // case, as it may have been copied in by hand.
        m_naam = QFileInfo(zoekBestand(m_map, Naam)).fileName();
        fd = Bestandshandvat::open(m_map + u'/' + m_naam, vlaggen);
    }
    bestondAl = fd >= 0 || errno != ENOENT;
    if (fd < 0 && !bestondAl && maakAan)
        fd = Bestandshandvat::open(m_map + u'/' + m_naam, O_RDWR | O_CREAT | O_EXCL, 0666);
    return fd;
}

QString Leerlingbestand::vervang(Slot& slot, bool& open)
{
    open = false;
    // The file first, then the journal: a write the old holder sent before
    // we took over is in what we read here only if its journal was on the
    // disk before it (see Slot).
    bool bestondAl = false;
    const int fd = this->open(false, false, bestondAl);
    if (fd < 0 && bestondAl)
        return openProbleem(m_naam, errno);
    struct stat st {};
    QByteArray inhoud;
    if (fd >= 0) {
        const bool gelezen = ::fstat(fd, &st) == 0 && Bestandshandvat::lees(fd, 0, st.st_size, inhoud);
        const int fout = errno;
        ::close(fd);
        if (!gelezen)
            return QStringLiteral("Het leerlingbestand kon niet worden gelezen.\r\n") + Schijffout::reden(fout, {});
    }
    const QByteArray achtergelaten = slot.leesAchtergelaten();
    if (const auto j = Journaal::decodeer(achtergelaten)) {
        const auto lees = [&inhoud](qint64 offset, qint64 aantal) { return inhoud.mid(offset, aantal); };
        if (j->nieuweLengte < 0) {
            m_apartMelding = zetOudJournaalTerug(*j, inhoud);
        } else if (Journaal::past(*j, inhoud.size(), lees)) {
            zetTerug(inhoud, *j);
        } else {
            // Not the file it was written for: put back over it, it would undo
            // what is there now. It is kept aside, and the file left as it is.
            const QString apart = bewaarApart(achtergelaten);
            if (apart.isEmpty())
                return QStringLiteral("Er lag nog een onafgemaakte wijziging van het leerlingbestand klaar, maar die hoort niet bij het "
                                      "leerlingbestand zoals het nu is, en ze kon niet apart worden gezet: %1.\r\n\r\n"
                                      "Er is niets veranderd. Vraag de systeembeheerder om hiernaar te kijken.")
                    .arg(Schijffout::reden(errno, {}));
            m_apartMelding = QStringLiteral("Let op, voor de leraar: er lag nog een wijziging van het leerlingbestand klaar die op een "
                                            "computer half af was gebleven. Maar het leerlingbestand is sindsdien veranderd (misschien "
                                            "is er een reservekopie teruggezet), dus is die wijziging niet teruggedraaid: aan het "
                                            "leerlingbestand is niets veranderd.\r\n\r\n"
                                            "Wat er in die wijziging stond, is bewaard in het bestand %1 in de programmamap. "
                                            "Kijk of alle klassen en leerlingen er nog goed in staan.")
                                 .arg(apart);
        }
    }
    if (!bestondAl)
        return slot.journaalGebruikt() || slot.isVerloren() ? QString() : nietBewaard(slot.systeemfout());
    // The file anew, in our folder of the lock, then renamed over the old
    // one: whatever the old holder still writes goes to the old one.
    const QString kopie = QStringLiteral("kopie");
    const int nieuw = Bestandshandvat::open(slot.inEigenMap(kopie), O_CREAT | O_WRONLY | O_TRUNC, 0666);
    if (nieuw < 0)
        return slot.isVerloren() || errno == ENOENT ? overgenomen() : nietBewaard(errno);
    // It keeps the old file's rights, and its group where we may give it.
    ::fchmod(nieuw, st.st_mode & 07777);
    if (::fchown(nieuw, uid_t(-1), st.st_gid) != 0) {
    }
    const bool geschreven = Bestandshandvat::schrijf(nieuw, inhoud, 0) && Bestandshandvat::naarSchijf(nieuw);
    const int fout = errno;
    ::close(nieuw);
    if (!geschreven)
        return nietBewaard(fout);
    if (!slot.zetNeer(kopie, m_map + u'/' + m_naam)) {
        if (slot.isVerloren())
            return overgenomen();
        // An SMB share does not let a file be replaced that a workstation has
        // open: the one we took over from still has it, and may still write.
        open = slot.systeemfout() == EEXIST || slot.systeemfout() == EBUSY || slot.systeemfout() == EACCES
            || slot.systeemfout() == ETXTBSY;
        if (open)
            return {};
        return nietBewaard(slot.systeemfout());
    }
    if (!slot.journaalGebruikt() && !slot.isVerloren())
        return nietBewaard(slot.systeemfout());
    return {};
}

QString Leerlingbestand::zetOudJournaalTerug(const Journaal::Inhoud& j, QByteArray& inhoud)
{
    // Nothing of it done yet: nothing to put back, nothing to say.
    bool gedaan = inhoud.size() != j.lengte;
    for (const Journaal::Stuk& s : j.stukken)
        gedaan = gedaan || inhoud.mid(s.offset, s.bytes.size()) != s.bytes;
    if (!gedaan)
        return {};
    // Half done, or over another file: it cannot be told. Put back, and the
    // file as it stood kept, so that nothing is lost either way.
    const QString apart = bewaarApart(inhoud);
    zetTerug(inhoud, j);
    if (apart.isEmpty())
        return QStringLiteral("Let op, voor de leraar: er lag nog een wijziging van het leerlingbestand klaar die een oudere versie "
                              "van het programma half af had gelaten. Die is teruggedraaid; het leerlingbestand zoals het daarvoor "
                              "was, kon niet apart worden bewaard (%1).\r\n\r\n"
                              "Kijk of alle klassen en leerlingen er goed in staan.")
            .arg(Schijffout::reden(errno, {}));
    return QStringLiteral("Let op, voor de leraar: er lag nog een wijziging van het leerlingbestand klaar die een oudere versie van "
                          "het programma half af had gelaten. Die is teruggedraaid.\r\n\r\n"
                          "Het leerlingbestand zoals het daarvoor was, is bewaard in het bestand %1 in de programmamap. "
                          "Kijk of alle klassen en leerlingen er goed in staan.")
        .arg(apart);
}

QString Leerlingbestand::bewaarApart(const QByteArray& journaal)
{
    const QString stam = Naam + QStringLiteral(".apart-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100; ++n) {
        const QString naam = n == 1 ? stam : stam + u'-' + QString::number(n);
        const int fd = Bestandshandvat::open(m_map + u'/' + naam, O_CREAT | O_EXCL | O_WRONLY, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        const bool gelukt = fd >= 0 && Bestandshandvat::schrijf(fd, journaal, 0) && Bestandshandvat::naarSchijf(fd);
        if (fd >= 0)
            ::close(fd);
        return gelukt ? naam : QString();
    }
    return {};
}

namespace {

// The pupil file held for the visit where the file system passes byte-range
// locks on to the server (a local disk, a kernel SMB or NFS mount): then the
// server itself keeps two workstations apart, also one that lost its lock
// folder while it still works. Where it does not (the FUSE clients), nothing
// changes. False only when another process holds it.
bool houdVast(int fd, bool schrijven)
{
    struct flock vast {};
    vast.l_type = schrijven ? F_WRLCK : F_RDLCK;
    vast.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &vast) == 0)
        return true;
    return errno != EAGAIN && errno != EACCES;
}

} // namespace

bool Leerlingbestand::wachtOpVastgehouden(QElapsedTimer& sinds)
{
    if (!sinds.isValid())
        sinds.start();
    if (sinds.hasExpired(Slot::VasthoudTijd)) {
        sinds.invalidate();
        if (!m_vragen.herhaalvraag || !m_vragen.herhaalvraag())
            return false;
    }
    // The lock is let go: the window may be painted meanwhile.
    if (m_vragen.wacht)
        m_vragen.wacht(20);
    else
        QThread::msleep(20);
    return true;
}

bool Leerlingbestand::bezoek(const std::function<void(Toegang&)>& werk, Soort soort)
{
    if (!m_voorbereidGezien) {
        m_voorbereidGezien = true;
        Slot::ruimVoorbereidOp(m_map);
    }
    m_mislukt = false;
    // What this workstation has seen of the lock: it outlives the retry box.
    Slot::Waarneming zien;
    QElapsedTimer vastgehouden; // another process holds the file itself, since
    for (;;) {
        Slot slot(m_map, m_sleutel, m_vragen.wacht);
        slot.zetNetLosgelaten(m_losgelaten.isValid() && !m_losgelaten.hasExpired(20));
        const Slot::Uitkomst uitkomst = slot.neem(zien);
        if (uitkomst == Slot::Uitkomst::Bezet) {
            if (!m_vragen.herhaalvraag || !m_vragen.herhaalvraag())
                return false;
            continue;
        }
        const bool genomen = uitkomst == Slot::Uitkomst::Genomen;
        // A folder where the lock cannot be made at all (read-only, a full
        // disk), or a lock left behind that this user may not take over,
        // still shows the classes and names: where no lock can be made or
        // taken, nobody writes, and reading without it is safe.
        const bool zonderSlot = !genomen && soort == Soort::Lezen;
        QString probleem = genomen ? QString() : slotProbleem(uitkomst, slot, m_map);
        if (genomen && slot.isOvergenomen()) {
            bool open = false;
            const QString fout = vervang(slot, open);
            if (!fout.isEmpty() || open) {
                // Left as taken over: whoever comes next does it again.
                slot.verlaat();
                if (open && wachtOpVastgehouden(vastgehouden))
                    continue;
                if (!fout.isEmpty() && m_vragen.foutmelding)
                    m_vragen.foutmelding(fout);
                m_mislukt = !fout.isEmpty();
                return false;
            }
        }
        if (genomen || zonderSlot) {
            // Reading needs no more than reading: a read-only file still shows
            // the classes. A missing file is made (empty), where that can be done.
            const bool schrijven = soort == Soort::Schrijven;
            bool bestondAl = false;
            const int fd = open(schrijven, genomen, bestondAl);
            const int systeemfout = fd >= 0 ? 0 : errno;
            struct stat st {};
            if (fd >= 0 && genomen && metServerslot() && !houdVast(fd, schrijven)) {
                // A holder that lost its lock folder and still works: our
                // takeover put the file anew, and its writes go to the old one.
                ::close(fd);
                slot.laatGaan();
                if (!wachtOpVastgehouden(vastgehouden))
                    return false;
                continue;
            }
            if (vastgehouden.isValid() && m_vragen.wacht)
                m_vragen.wacht(-1);
            // A folder under the file's name opens for reading (for writing
            // it does not): asked only then. A visit that writes finds the
            // file's length only if it needs it.
            if (fd >= 0 && !schrijven && (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))) {
                ::close(fd);
                probleem = openProbleem(m_naam, EISDIR);
            } else if (fd >= 0 || (zonderSlot && !bestondAl)) {
                if (fd >= 0)
                    ++m_openingen;
                Toegang toegang(fd, bestondAl, fd < 0 ? 0 : schrijven ? -1 : qint64(st.st_size));
                werk(toegang);
                if (toegang.m_fout.isEmpty())
                    toegang.m_fout = toegang.bewaar(slot);
                if (fd >= 0)
                    ::close(fd);
                // Letting go tells whether the lock was ours to the end: only
                // then did what this visit wrote, or read, stand in the file
                // everybody uses.
                const bool totHetEinde = toegang.m_verlaten ? (slot.verlaat(), !slot.isVerloren()) : slot.laatGaan();
                m_losgelaten.start();
                if (genomen && !totHetEinde && toegang.m_fout.isEmpty() && !toegang.m_vastgelegd)
                    toegang.m_fout = toegang.m_geschreven ? overgenomen() : nietGelezen();
                QStringList meldingen;
                if (!m_apartMelding.isEmpty())
                    meldingen << std::exchange(m_apartMelding, QString());
                if (!toegang.m_fout.isEmpty())
                    meldingen << toegang.m_fout;
                if (zonderSlot && !m_alleenLezenGemeld) {
                    meldingen << probleem + QStringLiteral("\r\n\r\nVraag de leraar of de systeembeheerder om hiernaar te kijken.");
                    m_alleenLezenGemeld = true;
                } else if (genomen) {
                    m_alleenLezenGemeld = false;
                }
                if (!slot.opruimfout().isEmpty() && !m_opruimfoutGemeld) {
                    meldingen << slot.opruimfout();
                    m_opruimfoutGemeld = true;
                }
                for (const QString& melding : std::as_const(meldingen))
                    if (m_vragen.foutmelding)
                        m_vragen.foutmelding(melding);
                m_mislukt = !toegang.m_fout.isEmpty();
                return !m_mislukt;
            } else {
                probleem = openProbleem(m_naam, systeemfout);
            }
            slot.laatGaan();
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

namespace {

QString lijstnaam(const LeerlingRecord& r)
{
    return zonderSpaties(r.Voornaam.tekst()) + u' ' + zonderSpaties(r.Achternaam.tekst());
}

// The names as a person tells pupils apart: letter case and blanks aside.
QString naamSleutel(const LeerlingRecord& r)
{
    return zonderSpaties(r.Voornaam.tekst()).toUpper() + u'\x1f' + zonderSpaties(r.Tussenvoegsel.tekst()).toUpper() + u'\x1f'
        + zonderSpaties(r.Achternaam.tekst()).toUpper();
}

} // namespace

QList<LeerlingRecord> Leerlingbestand::leerlingenVan(Toegang& t, int klas)
{
    QList<LeerlingRecord> leerlingen;
    t.haalOp(RecordNummer(klas, 1), RecordNummer(klas, SlotsPerKlas));
    for (int s = 1; s <= SlotsPerKlas; ++s) {
        LeerlingRecord r = leesSlot(t, klas, s);
        if (r.isLeegSlot())
            break;
        leerlingen.append(std::move(r));
    }
    return leerlingen;
}

std::optional<QStringList> Leerlingbestand::LeesLeerlingenLijst(int klas, LeerlingRecord& werkrecord)
{
    QStringList lijst;
    LeerlingRecord laatste = werkrecord;
    const bool gelukt = bezoek([&](Toegang& t) {
        const QList<LeerlingRecord> leerlingen = leerlingenVan(t, klas);
        for (const LeerlingRecord& r : leerlingen)
            lijst.append(lijstnaam(r));
        laatste = leerlingen.size() < SlotsPerKlas ? leesSlot(t, klas, int(leerlingen.size()) + 1) : leerlingen.back();
    }, Soort::Lezen);
    if (!gelukt)
        return std::nullopt;
    werkrecord = laatste;
    return lijst;
}

std::optional<Leerlingbestand::Leerlingenlijst> Leerlingbestand::LeesLeerlingenLijst(QStringView klasNaam, int vermoed)
{
    Leerlingenlijst lijst;
    const bool gelukt = bezoek([&](Toegang& t) {
        lijst.klas = zoekKlas(t, klasNaam, vermoed);
        if (lijst.klas == 0)
            return;
        for (const LeerlingRecord& r : leerlingenVan(t, lijst.klas)) {
            lijst.namen.append(lijstnaam(r));
            lijst.wie.push_back(Leerling::van(klasNaam, r));
        }
    }, Soort::Lezen);
    if (!gelukt)
        return std::nullopt;
    return lijst;
}

LeerlingRecord Leerlingbestand::leesSlot(Toegang& t, int klas, int slot)
{
    const int nummer = RecordNummer(klas, slot);
    return t.bestaat(nummer) ? t.lees(nummer) : LeerlingRecord::leeg();
}

int Leerlingbestand::eersteLeegSlot(Toegang& t, int klas, LeerlingRecord& laatste)
{
    t.haalOp(Leerlingbestand::RecordNummer(klas, 1), Leerlingbestand::RecordNummer(klas, Leerlingbestand::SlotsPerKlas));
    for (int s = 1; s <= Leerlingbestand::SlotsPerKlas; ++s) {
        laatste = leesSlot(t, klas, s);
        if (laatste.isLeegSlot())
            return s;
    }
    return 0;
}

int Leerlingbestand::klassenInBestand(Toegang& t)
{
    int n = 0;
    while (n < MaxKlassen && heeftKlas(t.lees(RecordNummer(n + 1, 1))))
        ++n;
    return n;
}

std::optional<int> Leerlingbestand::ZoekLeegSlot(int klas, LeerlingRecord& werkrecord)
{
    int slot = 0;
    LeerlingRecord laatste = werkrecord;
    if (!bezoek([&](Toegang& t) { slot = eersteLeegSlot(t, klas, laatste); }, Soort::Lezen))
        return std::nullopt;
    werkrecord = laatste;
    return slot;
}

std::optional<Leerlingbestand::Plaatsing> Leerlingbestand::VoegLeerlingToe(int vermoed, const LeerlingRecord& record, QStringView klasNaam)
{
    Plaatsing p;
    const bool gelukt = bezoek([&](Toegang& t) {
        p = {};
        p.klas = klasNaam.isEmpty() ? vermoed : zoekKlas(t, klasNaam, vermoed);
        if (p.klas == 0)
            return;
        if (naamInKlas(t, p.klas, record)) {
            p.uitkomst = Toevoeging::NaamBestaatAl;
            return;
        }
        LeerlingRecord gelezen;
        p.slot = eersteLeegSlot(t, p.klas, gelezen);
        if (p.slot == 0) {
            p.uitkomst = Toevoeging::Vol;
            return;
        }
        p.uitkomst = Toevoeging::Gedaan;
        t.schrijf(RecordNummer(p.klas, p.slot), record);
        const LeerlingRecord leeg = LeerlingRecord::leeg();
        for (int s = p.slot + 1; s <= SlotsPerKlas; ++s)
            t.schrijf(RecordNummer(p.klas, s), leeg);
    });
    if (!gelukt)
        return std::nullopt;
    return p;
}

std::optional<Leerlingbestand::NieuweKlas> Leerlingbestand::VoegKlasToe(const LeerlingRecord& eersteLeerling, bool uniekeNaam)
{
    const auto naam = [](const LeerlingRecord& r) { return zonderSlotspaties(r.KlasNaam.tekst().toUpper()); };
    NieuweKlas n;
    const bool gelukt = bezoek([&](Toegang& t) {
        n = {};
        for (int k = 1; k <= MaxKlassen && n.klas == 0; ++k) {
            const LeerlingRecord eerste = t.lees(RecordNummer(k, 1));
            if (!heeftKlas(eerste)) {
                n.klas = k;
            } else if (uniekeNaam && naam(eerste) == naam(eersteLeerling)) {
                n.uitkomst = Klasopbouw::BestaatAl;
                return;
            }
        }
        if (n.klas == 0)
            return;
        n.uitkomst = Klasopbouw::Gedaan;
        t.schrijf(RecordNummer(n.klas, 1), eersteLeerling);
        const LeerlingRecord leeg = LeerlingRecord::leeg();
        for (int s = 2; s <= SlotsPerKlas; ++s)
            t.schrijf(RecordNummer(n.klas, s), leeg);
    });
    if (!gelukt)
        return std::nullopt;
    return n;
}

Leerlingbestand::Leerling Leerlingbestand::Leerling::van(QStringView klasNaam, const LeerlingRecord& r)
{
    return {VastVeld<10>(klasNaam), r.Voornaam, r.Tussenvoegsel, r.Achternaam, r.Wachtwoord};
}

bool Leerlingbestand::Leerling::isHetzelfde(const LeerlingRecord& r) const
{
    return heeftNamen(r) && r.Wachtwoord == wachtwoord;
}

bool Leerlingbestand::Leerling::heeftNamen(const LeerlingRecord& r) const
{
    return !r.isLeegSlot() && r.Voornaam == voornaam && r.Tussenvoegsel == tussenvoegsel && r.Achternaam == achternaam;
}

int Leerlingbestand::zoekKlas(Toegang& t, QStringView klasNaam, int vermoed)
{
    // Without a class name to go by (a class not yet read), the block is taken as it is.
    const VastVeld<10> naam(klasNaam);
    const bool naamBekend = naam.bevat(QLatin1Char('#'));
    const auto isDeKlas = [&](int k) {
        if (k < 1 || k > MaxKlassen)
            return false;
        const LeerlingRecord eerste = t.lees(RecordNummer(k, 1));
        return heeftKlas(eerste) && (!naamBekend || eerste.KlasNaam == naam);
    };
    if (isDeKlas(vermoed))
        return vermoed;
    for (int k = 1; k <= MaxKlassen && naamBekend; ++k) {
        if (!heeftKlas(t.lees(RecordNummer(k, 1))))
            break;
        if (isDeKlas(k))
            return k;
    }
    return 0;
}

Leerlingbestand::Plaats Leerlingbestand::zoek(Toegang& t, const Leerling& wie, Plaats vermoed, bool plaatsBeslist,
                                               Herkenning herkenning)
{
    // The class where it was seen, in one read: usually it is still there.
    if (vermoed.klas >= 1 && vermoed.klas <= MaxKlassen)
        t.haalOp(RecordNummer(vermoed.klas, 1), RecordNummer(vermoed.klas, SlotsPerKlas));
    const int klas = zoekKlas(t, wie.klas.tekst(), vermoed.klas);
    if (klas == 0)
        return {};
    std::vector<int> gevonden;
    const QList<LeerlingRecord> leerlingen = leerlingenVan(t, klas);
    const auto vind = [&](bool metWachtwoord) {
        gevonden.clear();
        for (int s = 1; s <= int(leerlingen.size()); ++s)
            if (metWachtwoord ? wie.isHetzelfde(leerlingen[s - 1]) : wie.heeftNamen(leerlingen[s - 1]))
                gevonden.push_back(s);
    };
    vind(herkenning == Herkenning::NamenEnWachtwoord);
    // Two of the same names (an old file): the password field tells them apart.
    if (gevonden.size() > 1 && herkenning == Herkenning::Namen)
        vind(true);
    if (gevonden.size() > 1) {
        if (!plaatsBeslist || klas != vermoed.klas || std::find(gevonden.begin(), gevonden.end(), vermoed.slot) == gevonden.end())
            return {0, 0, true};
        gevonden = {vermoed.slot};
    }
    if (gevonden.empty())
        return {};
    return {klas, gevonden.front()};
}

bool Leerlingbestand::naamInKlas(Toegang& t, int klas, const LeerlingRecord& namen, int behalve)
{
    const QString sleutel = naamSleutel(namen);
    const QList<LeerlingRecord> leerlingen = leerlingenVan(t, klas);
    for (int s = 1; s <= int(leerlingen.size()); ++s)
        if (s != behalve && naamSleutel(leerlingen[s - 1]) == sleutel)
            return true;
    return false;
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

std::optional<Leerlingbestand::Hernoemuitkomst> Leerlingbestand::HernoemLeerling(const Leerling& wie, Plaats vermoed,
                                                                                   const LeerlingRecord& namen)
{
    Hernoemuitkomst uit;
    const bool gelukt = bezoek([&](Toegang& t) {
        // Two pupils alike in every way the file knows (an old file) can only
        // be told apart by their place; giving one another name is how the
        // teacher puts that right.
        const Plaats plaats = zoek(t, wie, vermoed, true);
        if (plaats.klas == 0) {
            uit.uitkomst = plaats.dubbel ? Hernoeming::Dubbel : Hernoeming::Weg;
            return;
        }
        if (naamInKlas(t, plaats.klas, namen, plaats.slot)) {
            uit.uitkomst = Hernoeming::NaamBestaatAl;
            return;
        }
        const int nummer = RecordNummer(plaats.klas, plaats.slot);
        LeerlingRecord r = t.lees(nummer);
        r.Voornaam = namen.Voornaam;
        r.Tussenvoegsel = namen.Tussenvoegsel;
        r.Achternaam = namen.Achternaam;
        t.schrijf(nummer, r);
        uit = {Hernoeming::Gedaan, plaats, r};
    });
    if (!gelukt)
        return std::nullopt;
    return uit;
}

std::optional<Leerlingbestand::Plaats> Leerlingbestand::LeesLeerling(const Leerling& wie, Plaats vermoed, LeerlingRecord& gelezen)
{
    Plaats plaats;
    LeerlingRecord r;
    const bool gelukt = bezoek([&](Toegang& t) {
        plaats = zoek(t, wie, vermoed, false, Herkenning::Namen);
        if (plaats.klas != 0)
            r = t.lees(RecordNummer(plaats.klas, plaats.slot));
    }, Soort::Lezen);
    if (!gelukt)
        return std::nullopt;
    if (plaats.klas != 0)
        gelezen = r;
    return plaats;
}

std::optional<Leerlingbestand::Klasinhoud> Leerlingbestand::LeesKlas(QStringView klasNaam, int vermoed)
{
    Klasinhoud inhoud;
    const bool gelukt = bezoek([&](Toegang& t) {
        inhoud.klas = zoekKlas(t, klasNaam, vermoed);
        if (inhoud.klas != 0)
            inhoud.leerlingen = leerlingenVan(t, inhoud.klas);
    }, Soort::Lezen);
    if (!gelukt)
        return std::nullopt;
    return inhoud;
}

std::optional<QList<Leerlingbestand::Klasblok>> Leerlingbestand::LeesAlleKlassen()
{
    QList<Klasblok> klassen;
    const bool gelukt = bezoek([&](Toegang& t) {
        for (int k = 1; k <= MaxKlassen; ++k) {
            // Beyond the end of the file a record reads as zeros: no "#".
            const LeerlingRecord eerste = t.lees(RecordNummer(k, 1));
            if (!heeftKlas(eerste))
                break;
            klassen.append({eerste.KlasNaam.tekst(), leerlingenVan(t, k)});
        }
    }, Soort::Lezen);
    if (!gelukt)
        return std::nullopt;
    return klassen;
}

std::optional<int> Leerlingbestand::ZoekKlas(QStringView klasNaam, int vermoed)
{
    int klas = 0;
    if (!bezoek([&](Toegang& t) { klas = zoekKlas(t, klasNaam, vermoed); }, Soort::Lezen))
        return std::nullopt;
    return klas;
}

std::optional<Leerlingbestand::OpPlaats> Leerlingbestand::LeesLeerlingOp(QStringView klasNaam, int vermoed, int plaats)
{
    OpPlaats op;
    const bool gelukt = bezoek([&](Toegang& t) {
        op.klas = zoekKlas(t, klasNaam, vermoed);
        if (op.klas != 0)
            op.record = plaats >= 1 && plaats <= SlotsPerKlas ? leesSlot(t, op.klas, plaats) : LeerlingRecord::leeg();
    }, Soort::Lezen);
    if (!gelukt)
        return std::nullopt;
    return op;
}

std::optional<Leerlingbestand::Leraarstoevoeging> Leerlingbestand::VoegToeAlsLeraar(QStringView klasNaam, int vermoed,
                                                                                     const LeerlingRecord* namen)
{
    Leraarstoevoeging uit;
    const bool gelukt = bezoek([&](Toegang& t) {
        const int klas = zoekKlas(t, klasNaam, vermoed);
        if (klas == 0)
            return;
        uit.klas = klas;
        if (namen && naamInKlas(t, klas, *namen)) {
            uit.uitkomst = Toevoeging::NaamBestaatAl;
            return;
        }
        const VastVeld<10> klasnaam = t.lees(RecordNummer(klas, 1)).KlasNaam;
        int f = 2;
        LeerlingRecord r = t.lees(RecordNummer(klas, f));
        while (!r.isLeegSlot() && f < SlotsPerKlas)
            r = t.lees(RecordNummer(klas, ++f));
        uit.plaats = f;
        uit.record = r;
        if (f >= SlotsPerKlas) {
            uit.uitkomst = Toevoeging::Vol;
            return;
        }
        uit.uitkomst = Toevoeging::Gedaan;
        if (!namen)
            return;
        r.Voornaam = namen->Voornaam;
        r.Achternaam = namen->Achternaam;
        r.Tussenvoegsel = namen->Tussenvoegsel;
        r.KlasNaam = klasnaam;
        t.schrijf(RecordNummer(klas, f), r);
        t.schrijf(RecordNummer(klas, f + 1), LeerlingRecord::leeg());
        uit.record = t.lees(RecordNummer(klas, f));
    });
    if (!gelukt)
        return std::nullopt;
    return uit;
}

std::optional<bool> Leerlingbestand::WisKlas(QStringView klasNaam, int vermoed)
{
    bool gewist = false;
    const bool gelukt = bezoek([&](Toegang& t) {
        const int klas = zoekKlas(t, klasNaam, vermoed);
        if (klas == 0)
            return;
        // The last class moves into the deleted one's place, all 30 records in
        // one change. The last class is the file's, counted under the lock.
        const int laatste = klassenInBestand(t);
        const LeerlingRecord leeg = LeerlingRecord::leeg();
        t.haalOp(RecordNummer(laatste, 1), RecordNummer(laatste, SlotsPerKlas));
        for (int s = 1; s <= SlotsPerKlas; ++s) {
            if (klas != laatste)
                t.schrijf(RecordNummer(klas, s), t.lees(RecordNummer(laatste, s)));
            t.schrijf(RecordNummer(laatste, s), leeg);
        }
        gewist = true;
    });
    if (!gelukt)
        return std::nullopt;
    return gewist;
}

std::optional<Leerlingbestand::Wisuitkomst> Leerlingbestand::WisLeerling(const Leerling& wie, Plaats vermoed)
{
    Wisuitkomst uitkomst;
    const bool gelukt = bezoek([&](Toegang& t) {
        const Plaats p = zoek(t, wie, vermoed);
        if (p.klas == 0) {
            uitkomst.wissing = p.dubbel ? Wissing::Dubbel : Wissing::Weg;
            return;
        }
        const int klas = p.klas, s = p.slot;
        // e: the first free slot after s (31 when all up to 30 are taken).
        int e = s + 1;
        while (e <= SlotsPerKlas && !leesSlot(t, klas, e).isLeegSlot())
            ++e;
        if (e == 2) {
            uitkomst.wissing = Wissing::Enige;
            uitkomst.toon = p;
            return;
        }
        const LeerlingRecord leeg = LeerlingRecord::leeg();
        int getoond = s;
        if (e - 1 == s) {
            t.schrijf(RecordNummer(klas, s), leeg);
            getoond = s - 1;
        } else {
            // The pupils after the deleted one move down a slot, results and password with them.
            // Slot 1 holds the class itself: the pupil who moves into it takes the class name
            // along, since a pupil added at sign-in carries none of their own.
            const VastVeld<10> klasnaam = t.lees(RecordNummer(klas, 1)).KlasNaam;
            for (int i = s; i <= e - 2; ++i) {
                LeerlingRecord r = t.lees(RecordNummer(klas, i + 1));
                if (i == 1)
                    r.KlasNaam = klasnaam;
                t.schrijf(RecordNummer(klas, i), r);
            }
            t.schrijf(RecordNummer(klas, e - 1), leeg);
        }
        uitkomst.wissing = Wissing::Gewist;
        uitkomst.toon = {klas, getoond};
        uitkomst.record = t.lees(RecordNummer(klas, getoond));
    });
    if (!gelukt)
        return std::nullopt;
    return uitkomst;
}
