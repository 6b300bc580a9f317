#include "Slotbestand.h"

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

// The file a workstation makes while it takes over a lock left behind, so
// that two never take over the same lock at once. It is held for a few round
// trips; one older than this was left by a workstation that died right then.
// It guards only the lock: it is removed, never taken over in turn.
constexpr int OvernameVerlatenNa = 2000;
// The hint "I have waited longest, the next turn is mine". A claim this old
// belongs to a workstation that went away or gave up waiting, and is removed.
constexpr int BeurtVerlatenNa = 2000;
// A workstation claims the next turn once it has waited this long.
constexpr int BeurtNa = 20;
// How often a waiting workstation reads who holds the lock.
constexpr int KijkElke = 50;
// However the turns go, a workstation that has waited this long asks the user.
constexpr int LangsteWacht = 4 * Slotbestand::VasthoudTijd;

const QByteArray Programma = QByteArrayLiteral("glijpeil");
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
    return velden.join(' ').leftJustified(Slotbestand::RegelBreedte, ' ', true) + '\n';
}

struct Eigenaar {
    bool leesbaar = false;
    bool verlaten = false;
    qint64 pid = 0;
    QByteArray sleutel;
    QByteArray computer;
};

Eigenaar ontleed(const QByteArray& r)
{
    const QList<QByteArray> velden = r.simplified().split(' ');
    Eigenaar e;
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
    const QByteArray r = inhoud.left(Slotbestand::JournaalBegin);
    return ontleed(r).leesbaar ? r : r + '@' + QByteArray::number(gewijzigdOp(st));
}

} // namespace

Slotbestand::Slotbestand(const QString& map, const QByteArray& sleutel)
    : m_pad(map + u'/' + Naam), m_sleutel(sleutel)
{
}

Slotbestand::~Slotbestand()
{
    laatGaan();
}

QByteArray Slotbestand::nieuweSleutel()
{
    return QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
}

QByteArray Slotbestand::eigenRegel() const
{
    return regel({Programma, QByteArray::number(qint64(::getpid())), m_sleutel, dezeComputer()});
}

QByteArray Slotbestand::verlatenRegel()
{
    return regel({Programma, Verlaten});
}

Slotbestand::Uitkomst Slotbestand::neem()
{
    m_achtergelaten.clear();
    m_systeemfout = 0;
    m_vreemd = false;
    QElapsedTimer gewacht;
    gewacht.start();
    QByteArray gezien;       // the lock as last read: its owner line
    QElapsedTimer zelfdeSinds; // since when it has been that
    qint64 volgendeBlik = 0;
    unsigned long slaap = 1;
    const auto klaar = [this](Uitkomst u) {
        geefBeurtTerug();
        return u;
    };
    for (;;) {
        if (maak())
            return klaar(Uitkomst::Genomen);
        if (m_systeemfout != EEXIST)
            return klaar(m_systeemfout == EACCES || m_systeemfout == EPERM || m_systeemfout == EROFS ? Uitkomst::GeenToegang
                                                                                                    : Uitkomst::Anders);
        if (gewacht.elapsed() >= volgendeBlik) {
            QByteArray lock;
            qint64 leeftijd = 0;
            if (!leesEigenaar(lock, leeftijd)) {
                if (m_vreemd)
                    return klaar(Uitkomst::Anders);
                continue; // it went just now: try again at once
            }
            if (!zelfdeSinds.isValid() || lock != gezien) {
                gezien = lock;
                zelfdeSinds.start();
            }
            if (beoordeel(lock, leeftijd, zelfdeSinds.elapsed()) == Oordeel::Overnemen && neemOver(gezien))
                return klaar(Uitkomst::Genomen);
            if (zelfdeSinds.elapsed() >= VasthoudTijd || gewacht.elapsed() >= LangsteWacht)
                return klaar(Uitkomst::Bezet);
            volgendeBlik = gewacht.elapsed() + KijkElke;
        }
        claimBeurt(gewacht.elapsed());
        // The one whose turn it is looks most often; the others step back a little.
        const bool anderAanDeBeurt = !m_beurt && m_beurtBezetSinds.isValid();
        QThread::msleep(m_beurt ? 1 : anderAanDeBeurt ? 10 : slaap);
        slaap = std::min(slaap * 2, 8ul);
    }
}

bool Slotbestand::maak()
{
    const int fd = Bestandshandvat::open(m_pad, O_CREAT | O_EXCL | O_RDWR, 0666);
    if (fd < 0) {
        m_systeemfout = errno;
        return false;
    }
    if (!Bestandshandvat::schrijf(fd, eigenRegel(), 0)) {
        // Not even the line fits (a full disk): the lock is not ours.
        m_systeemfout = errno;
        ::close(fd);
        Bestandshandvat::verwijder(m_pad);
        return false;
    }
    m_fd = fd;
    return true;
}

bool Slotbestand::leesEigenaar(QByteArray& regel, qint64& leeftijd)
{
    const int fd = Bestandshandvat::open(m_pad, O_RDONLY);
    if (fd < 0) {
        // A link under the lock's name would make every workstation wait for ever.
        m_vreemd = errno == ELOOP;
        m_systeemfout = errno;
        return false;
    }
    struct stat st {};
    QByteArray inhoud;
    const bool gelezen = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && Bestandshandvat::lees(fd, 0, JournaalBegin, inhoud);
    const int fout = errno;
    ::close(fd);
    if (!gelezen) {
        // A folder under the lock's name: the same.
        m_vreemd = true;
        m_systeemfout = S_ISDIR(st.st_mode) ? EISDIR : fout;
        return false;
    }
    regel = kenmerk(inhoud, st);
    leeftijd = QDateTime::currentMSecsSinceEpoch() - gewijzigdOp(st);
    return true;
}

Slotbestand::Oordeel Slotbestand::beoordeel(const QByteArray& regel, qint64 leeftijdMs, qint64 zelfdeSindsMs) const
{
    const Eigenaar e = ontleed(regel);
    if (!e.leesbaar)
        return zelfdeSindsMs >= LeegVerlatenNa ? Oordeel::Overnemen : Oordeel::Wachten;
    // Left on purpose, or ours: a remove that the share refused.
    if (e.verlaten || e.sleutel == m_sleutel)
        return Oordeel::Overnemen;
    if (e.computer == dezeComputer() && !leeft(e.pid))
        return Oordeel::Overnemen;
    return leeftijdMs >= VerouderdNa || zelfdeSindsMs >= VerouderdNa ? Oordeel::Overnemen : Oordeel::Wachten;
}

bool Slotbestand::neemOver(const QByteArray& gezien)
{
    // The lock is taken over where it stands, never removed and made anew:
    // at no moment can a third workstation find the name free, and the
    // journal after the line stays in place until it has been used.
    const QString overnamePad = m_pad + QStringLiteral(".overname");
    const int bewaker = Bestandshandvat::open(overnamePad, O_CREAT | O_EXCL | O_WRONLY, 0666);
    if (bewaker < 0) {
        struct stat st {};
        if (errno == EEXIST && ::stat(QFile::encodeName(overnamePad).constData(), &st) == 0
            && QDateTime::currentMSecsSinceEpoch() - gewijzigdOp(st) >= OvernameVerlatenNa)
            Bestandshandvat::verwijder(overnamePad);
        return false;
    }
    ::close(bewaker);
    bool genomen = false;
    const int fd = Bestandshandvat::open(m_pad, O_RDWR);
    if (fd >= 0) {
        struct stat st {};
        QByteArray inhoud;
        if (::fstat(fd, &st) == 0 && Bestandshandvat::lees(fd, 0, st.st_size, inhoud) && kenmerk(inhoud, st) == gezien
            && Bestandshandvat::schrijf(fd, eigenRegel(), 0)) {
            m_fd = fd;
            m_achtergelaten = inhoud.mid(JournaalBegin);
            genomen = true;
        } else {
            ::close(fd);
        }
    }
    Bestandshandvat::verwijder(overnamePad);
    return genomen;
}

void Slotbestand::claimBeurt(qint64 gewacht)
{
    if (m_beurt || gewacht < BeurtNa)
        return;
    const QString beurtPad = m_pad + QStringLiteral(".beurt");
    const int fd = Bestandshandvat::open(beurtPad, O_CREAT | O_EXCL | O_WRONLY, 0666);
    if (fd >= 0) {
        ::close(fd);
        m_beurt = true;
        m_beurtBezetSinds.invalidate();
        return;
    }
    if (errno != EEXIST)
        return; // only a hint: waiting goes on without it
    if (!m_beurtBezetSinds.isValid())
        m_beurtBezetSinds.start();
    else if (m_beurtBezetSinds.hasExpired(BeurtVerlatenNa) && Bestandshandvat::verwijder(beurtPad))
        m_beurtBezetSinds.invalidate();
}

void Slotbestand::geefBeurtTerug()
{
    m_beurtBezetSinds.invalidate();
    if (!m_beurt)
        return;
    m_beurt = false;
    Bestandshandvat::verwijder(m_pad + QStringLiteral(".beurt"));
}

bool Slotbestand::journaalGebruikt()
{
    if (m_fd < 0 || !Bestandshandvat::kort(m_fd, JournaalBegin)) {
        m_systeemfout = errno;
        return false;
    }
    m_achtergelaten.clear();
    return true;
}

bool Slotbestand::schrijfJournaal(const QByteArray& journaal)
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

void Slotbestand::laatGaan()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    // An SMB share now and then refuses to remove a file just closed.
    for (const unsigned long wacht : {0ul, 5ul, 20ul, 100ul, 400ul}) {
        QThread::msleep(wacht);
        if (Bestandshandvat::verwijder(m_pad))
            return;
    }
    // It names us; our next visit takes it over at once, and nobody must
    // undo the change it guarded, which is whole.
    const int fd = Bestandshandvat::open(m_pad, O_WRONLY);
    if (fd >= 0) {
        Bestandshandvat::kort(fd, JournaalBegin);
        ::close(fd);
    }
}

void Slotbestand::verlaat()
{
    if (m_fd < 0)
        return;
    Bestandshandvat::schrijf(m_fd, verlatenRegel(), 0);
    ::close(m_fd);
    m_fd = -1;
}
