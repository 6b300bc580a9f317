#include "Slot.h"

#include "Bestandshandvat.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder a workstation makes while it takes over a lock left behind, so
// that two never take over the same lock at once. It is held for a few round
// trips; one older than this was left by a workstation that died right then.
// It guards only the lock: it is removed, never taken over in turn.
constexpr int OvernameVerlatenNa = 2000;
// The hint "I have waited longest, the next turn is mine". A claim this old
// belongs to a workstation that went away or gave up waiting, and is removed.
constexpr int BeurtVerlatenNa = 2000;
// A workstation claims the next turn once it has waited this long, and tries
// again this often while another has it.
constexpr int BeurtNa = 20;
constexpr int BeurtElke = 50;
// How often a waiting workstation reads who holds the lock, after a first
// look a moment after it found it taken (Wacht::volgendeBlik). Seldom: on an
// SMB share the holder cannot remove its owner file while another
// workstation has it open to read it.
constexpr int KijkElke = 1000;
// However the turns go, a workstation that has waited this long asks the user.
constexpr int LangsteWacht = 4 * Slot::VasthoudTijd;

const QByteArray Programma = QByteArrayLiteral("glijpeil");
// What is seen of a lock folder that holds no owner file (yet).
const QByteArray GeenEigenaar = QByteArrayLiteral("@geen eigenaar");
const QByteArray Verlaten = QByteArrayLiteral("verlaten");

QByteArray dezeComputer()
{
    // One word, as the owner line separates its fields by blanks.
    static const QByteArray naam = [] {
        QByteArray n = QSysInfo::machineHostName().toUtf8().left(64);
        std::replace_if(n.begin(), n.end(), [](char c) { return c <= ' ' || c == 0x7f; }, '_');
        return n.isEmpty() ? QByteArrayLiteral("onbekend") : n;
    }();
    return naam;
}

QByteArray regel(const QList<QByteArray>& velden)
{
    return velden.join(' ').leftJustified(Slot::RegelBreedte, ' ', true) + '\n';
}

struct Houder {
    bool leesbaar = false;
    bool verlaten = false;
    qint64 pid = 0;
    QByteArray sleutel;
    QByteArray computer;
};

Houder ontleed(const QByteArray& r)
{
    const QList<QByteArray> velden = r.simplified().split(' ');
    Houder e;
    if (velden.value(0) != Programma)
        return e;
    if (velden.size() == 2 && velden[1] == Verlaten) {
        e.leesbaar = e.verlaten = true;
        return e;
    }
    if (velden.size() != 4)
        return e;
    bool getal = false;
    e.pid = velden[1].toLongLong(&getal);
    e.sleutel = velden[2];
    e.computer = velden[3];
    e.leesbaar = getal && e.pid > 0 && !e.sleutel.isEmpty();
    return e;
}

bool leeft(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

qint64 gewijzigdOp(const struct stat& st)
{
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000;
}

// The owner line as read, told apart by when it was written when it is not
// (yet) readable: two lock files without an owner are not the same lock.
QByteArray kenmerk(const QByteArray& inhoud, const struct stat& st)
{
    const QByteArray r = inhoud.left(Slot::JournaalBegin);
    return ontleed(r).leesbaar ? r : r + '@' + QByteArray::number(gewijzigdOp(st));
}

} // namespace

Slot::Slot(const QString& map, const QByteArray& sleutel)
    : m_map(map + u'/' + Naam), m_eigenaar(m_map + u'/' + Eigenaar), m_sleutel(sleutel)
{
}

Slot::~Slot()
{
    laatGaan();
}

QByteArray Slot::nieuweSleutel()
{
    return QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
}

QByteArray Slot::eigenRegel() const
{
    return regel({Programma, QByteArray::number(qint64(::getpid())), m_sleutel, dezeComputer()});
}

QByteArray Slot::verlatenRegel()
{
    return regel({Programma, Verlaten});
}

Slot::Uitkomst Slot::neem()
{
    m_achtergelaten.clear();
    m_systeemfout = 0;
    m_vreemd = false;
    m_beurtVolgende = BeurtNa;
    Wacht w;
    w.gewacht.start();
    const auto klaar = [this](Uitkomst u) {
        geefBeurtTerug();
        return u;
    };
    for (;;) {
        if (maak())
            return klaar(Uitkomst::Genomen);
        if (const auto u = weigering(w))
            return klaar(*u);
        if (w.gewacht.elapsed() >= LangsteWacht)
            return klaar(Uitkomst::Bezet);
        if (w.gewacht.elapsed() >= w.volgendeBlik) {
            if (const auto u = kijk(w))
                return klaar(*u);
        }
        claimBeurt(w.gewacht.elapsed());
        // The one whose turn it is looks most often; the others step back,
        // more and more: on a share every look is a round trip to a server
        // that the holder needs.
        QThread::msleep(m_beurt ? 2 : w.slaap);
        w.slaap = std::min(w.slaap * 2, m_beurtBezetSinds.isValid() ? 32ul : 16ul);
    }
}

std::optional<Slot::Uitkomst> Slot::weigering(Wacht& w)
{
    if (m_systeemfout == EEXIST || m_systeemfout == EIO || bestaat()) {
        w.weigeringen = 0;
        // Once, cheaply: a file or a link under the lock's name is no lock
        // that anyone will let go.
        struct stat st {};
        if (!w.mapGezien && ::lstat(QFile::encodeName(m_map).constData(), &st) == 0 && !S_ISDIR(st.st_mode)) {
            m_vreemd = true;
            m_systeemfout = S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR;
            return Uitkomst::Anders;
        }
        w.mapGezien = true;
        return std::nullopt;
    }
    // Refused while no lock stands: the folder's own answer. But the lock
    // may have gone between the refusal and the look, so it counts only when
    // it comes again.
    if (++w.weigeringen < 3)
        return std::nullopt;
    return m_systeemfout == EACCES || m_systeemfout == EPERM || m_systeemfout == EROFS ? Uitkomst::GeenToegang : Uitkomst::Anders;
}

std::optional<Slot::Uitkomst> Slot::kijk(Wacht& w)
{
    QByteArray lock;
    qint64 leeftijd = 0;
    if (!leesEigenaar(lock, leeftijd)) {
        if (m_vreemd)
            return Uitkomst::Anders;
        // Gone just now: tried again at once. An SMB share answers an
        // input/output error for a lock that is being removed: looked at
        // again in a moment.
        w.volgendeBlik = w.gewacht.elapsed() + (m_systeemfout == ENOENT ? 0 : KijkElke / 10);
        return std::nullopt;
    }
    if (!w.zelfdeSinds.isValid() || lock != w.gezien) {
        w.gezien = lock;
        w.zelfdeSinds.start();
    }
    if (beoordeel(lock, leeftijd, w.zelfdeSinds.elapsed()) == Oordeel::Overnemen && neemOver(w.gezien))
        return Uitkomst::Genomen;
    if (w.zelfdeSinds.elapsed() >= VasthoudTijd)
        return Uitkomst::Bezet;
    w.volgendeBlik = w.gewacht.elapsed() + KijkElke;
    return std::nullopt;
}

bool Slot::maak()
{
    if (!Bestandshandvat::maakMap(m_map)) {
        m_systeemfout = errno;
        return false;
    }
    const int fd = Bestandshandvat::open(m_eigenaar, O_CREAT | O_EXCL | O_RDWR, 0666);
    if (fd >= 0 && Bestandshandvat::schrijf(fd, eigenRegel(), 0)) {
        m_fd = fd;
        return true;
    }
    // Not even the line fits (a full disk): the lock is not ours.
    m_systeemfout = errno;
    if (fd >= 0) {
        ::close(fd);
        Bestandshandvat::verwijder(m_eigenaar);
    }
    Bestandshandvat::verwijderMap(m_map);
    return false;
}

bool Slot::bestaat() const
{
    // A share may answer the making of a folder that is there with another
    // answer than "it exists" (an SFTP server says only that it failed). What
    // counts is whether the lock is there.
    struct stat st {};
    return ::lstat(QFile::encodeName(m_map).constData(), &st) == 0;
}

bool Slot::leesEigenaar(QByteArray& regel, qint64& leeftijd)
{
    // Only a folder of our making is a lock: a file or a link under its name
    // would make every workstation wait for ever, or write elsewhere.
    struct stat map {};
    if (::lstat(QFile::encodeName(m_map).constData(), &map) != 0) {
        m_systeemfout = errno;
        return false;
    }
    if (!S_ISDIR(map.st_mode)) {
        m_vreemd = true;
        m_systeemfout = S_ISLNK(map.st_mode) ? ELOOP : ENOTDIR;
        return false;
    }
    const int fd = Bestandshandvat::open(m_eigenaar, O_RDONLY);
    struct stat st {};
    QByteArray inhoud;
    if (fd < 0) {
        // EIO: on an SMB share, an owner file being removed.
        if (errno != ENOENT && errno != EIO) {
            m_vreemd = errno == ELOOP;
            m_systeemfout = errno;
            return false;
        }
        regel = GeenEigenaar;
        leeftijd = QDateTime::currentMSecsSinceEpoch() - gewijzigdOp(map);
        return true;
    } else {
        const bool gestat = ::fstat(fd, &st) == 0;
        const bool gelezen = gestat && S_ISREG(st.st_mode) && Bestandshandvat::lees(fd, 0, JournaalBegin, inhoud);
        const int fout = errno;
        ::close(fd);
        if (!gelezen) {
            // A read that fails is the share's moment (the owner file removed
            // as it was read); only what is no file at all stands in the way.
            m_vreemd = gestat && !S_ISREG(st.st_mode);
            m_systeemfout = m_vreemd ? EISDIR : fout;
            return false;
        }
    }
    regel = kenmerk(inhoud, st);
    leeftijd = QDateTime::currentMSecsSinceEpoch() - gewijzigdOp(st);
    return true;
}

Slot::Oordeel Slot::beoordeel(const QByteArray& regel, qint64 leeftijdMs, qint64 zelfdeSindsMs) const
{
    const Houder e = ontleed(regel);
    if (!e.leesbaar)
        return zelfdeSindsMs >= LeegVerlatenNa ? Oordeel::Overnemen : Oordeel::Wachten;
    // Left on purpose, or ours: a remove that the share refused.
    if (e.verlaten || e.sleutel == m_sleutel)
        return Oordeel::Overnemen;
    if (e.computer == dezeComputer() && !leeft(e.pid))
        return Oordeel::Overnemen;
    return leeftijdMs >= VerouderdNa || zelfdeSindsMs >= VerouderdNa ? Oordeel::Overnemen : Oordeel::Wachten;
}

bool Slot::neemOver(const QByteArray& gezien)
{
    // The lock is taken over where it stands, never removed and made anew:
    // at no moment can a third workstation find it free, and the journal
    // after the line stays in place until it has been used.
    const QString overname = m_map + QStringLiteral(".overname");
    if (!Bestandshandvat::maakMap(overname)) {
        struct stat st {};
        if (errno == EEXIST && ::lstat(QFile::encodeName(overname).constData(), &st) == 0
            && QDateTime::currentMSecsSinceEpoch() - gewijzigdOp(st) >= OvernameVerlatenNa)
            Bestandshandvat::verwijderMap(overname);
        return false;
    }
    bool genomen = false;
    int fd = Bestandshandvat::open(m_eigenaar, O_RDWR);
    QByteArray nu;
    QByteArray inhoud;
    if (fd < 0 && (errno == ENOENT || errno == EIO)) {
        nu = GeenEigenaar;
        fd = Bestandshandvat::open(m_eigenaar, O_RDWR | O_CREAT | O_EXCL, 0666);
    } else if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && Bestandshandvat::lees(fd, 0, st.st_size, inhoud))
            nu = kenmerk(inhoud, st);
    }
    if (fd >= 0) {
        if (nu == gezien && Bestandshandvat::schrijf(fd, eigenRegel(), 0)) {
            m_fd = fd;
            m_achtergelaten = inhoud.mid(JournaalBegin);
            genomen = true;
        } else {
            ::close(fd);
        }
    }
    Bestandshandvat::verwijderMap(overname);
    return genomen;
}

void Slot::claimBeurt(qint64 gewacht)
{
    if (m_beurt || gewacht < m_beurtVolgende)
        return;
    // Not at every look: each try is a round trip to a share's server.
    m_beurtVolgende = gewacht + BeurtElke;
    const QString beurtPad = m_map + QStringLiteral(".beurt");
    const int fd = Bestandshandvat::open(beurtPad, O_CREAT | O_EXCL | O_WRONLY, 0666);
    if (fd >= 0) {
        ::close(fd);
        m_beurt = true;
        m_beurtBezetSinds.invalidate();
        return;
    }
    // Another has waited longer (or the share does not say why not: the claim
    // is only a hint, taken as held).
    if (!m_beurtBezetSinds.isValid())
        m_beurtBezetSinds.start();
    else if (m_beurtBezetSinds.hasExpired(BeurtVerlatenNa) && Bestandshandvat::verwijder(beurtPad))
        m_beurtBezetSinds.invalidate();
}

void Slot::geefBeurtTerug()
{
    m_beurtBezetSinds.invalidate();
    if (!m_beurt)
        return;
    m_beurt = false;
    Bestandshandvat::verwijder(m_map + QStringLiteral(".beurt"));
}

bool Slot::journaalGebruikt()
{
    if (m_fd < 0 || !Bestandshandvat::kort(m_fd, JournaalBegin)) {
        m_systeemfout = errno;
        return false;
    }
    m_achtergelaten.clear();
    return true;
}

bool Slot::schrijfJournaal(const QByteArray& journaal)
{
    if (m_fd < 0)
        return false;
    // Whatever stood there before (a journal taken over and used) goes
    // first; a journal cut short by a full disk is never mistaken for one.
    if ((!m_achtergelaten.isEmpty() && !Bestandshandvat::kort(m_fd, JournaalBegin))
        || !Bestandshandvat::schrijf(m_fd, journaal, JournaalBegin) || !Bestandshandvat::naarSchijf(m_fd)) {
        m_systeemfout = errno;
        return false;
    }
    m_achtergelaten.clear();
    return true;
}

void Slot::laatGaan()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    // An SMB share refuses to remove a file that another workstation has
    // open (to read who holds it), or removes it only once that one closes it
    // (an input/output error meanwhile, as for the folder it is in): tried
    // again until it has let go.
    bool weg = false;
    for (const unsigned long wacht : {0ul, 2ul, 5ul, 10ul, 20ul, 50ul, 100ul, 200ul, 400ul, 800ul, 1600ul}) {
        QThread::msleep(wacht);
        weg = weg || Bestandshandvat::verwijder(m_eigenaar) || errno == EIO;
        if (weg && Bestandshandvat::verwijderMap(m_map))
            return;
    }
    if (weg)
        return; // a folder without its owner: taken over after a moment
    // It names us; our next visit takes it over at once, and nobody must
    // undo the change it guarded, which is whole.
    const int fd = Bestandshandvat::open(m_eigenaar, O_WRONLY);
    if (fd >= 0) {
        Bestandshandvat::kort(fd, JournaalBegin);
        ::close(fd);
    }
}

void Slot::verlaat()
{
    if (m_fd < 0)
        return;
    Bestandshandvat::schrijf(m_fd, verlatenRegel(), 0);
    ::close(m_fd);
    m_fd = -1;
}
