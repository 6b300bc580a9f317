// SPDX-License-Identifier: EUPL-1.2
#include "Slot.h"

#include "Bestandshandvat.h"
#include "Bestandsnaam.h"
#include "Leerlingbestand.h"
#include "Houder.h"
#include "Onderbreking.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder a workstation makes while it takes over a lock left behind, so
// that two never take over the same lock at once. It is held for a few round
// trips; one that we have seen stand this long was left by a workstation that
// died right then. It guards only the lock: it is removed, never taken over.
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

// What is seen of a lock folder that holds no owner file (yet).
const QByteArray GeenEigenaar = QByteArrayLiteral("@geen eigenaar");

qint64 gewijzigdOp(const struct stat& st)
{
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000;
}

// The owner line as read, told apart by when it was written when it is not
// (yet) readable: two lock files without an owner are not the same lock.
// The server's time is only compared with itself.
QByteArray kenmerk(const QByteArray& inhoud, const struct stat& st)
{
    const QByteArray r = inhoud.left(Slot::JournaalBegin);
    return Houder::ontleed(r).leesbaar ? r : r + '@' + QByteArray::number(gewijzigdOp(st));
}

// Who holds it, whatever the beat; a line that names nobody as it is.
QByteArray wieVan(const QByteArray& regel)
{
    const Houder h = Houder::ontleed(regel);
    return h.leesbaar ? h.wie() : regel;
}

bool geenRecht(int fout)
{
    return fout == EACCES || fout == EPERM || fout == EROFS;
}

} // namespace

Slot::Slot(const QString& map, const QByteArray& sleutel, std::function<void(int ms)> wacht)
    : m_map(map + u'/' + Naam), m_eigenaar(m_map + u'/' + Eigenaar), m_sleutel(sleutel), m_wacht(std::move(wacht))
{
}

Slot::~Slot()
{
    laatGaan();
    stopSlag();
}

QByteArray Slot::nieuweSleutel()
{
    return QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
}

QByteArray Slot::eigenRegel() const
{
    return Houder::regelVan(m_sleutel, m_slag);
}

QByteArray Slot::verlatenRegel()
{
    return Houder::verlatenRegel();
}

void Slot::slaap(unsigned long ms)
{
    m_gewacht = true;
    if (m_wacht)
        m_wacht(int(ms));
    else
        QThread::msleep(ms);
}

qint64 Slot::nu()
{
    static const QElapsedTimer begin = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Counted from a moment before any Waarneming: "not seen" (-1) stays apart.
    return begin.elapsed() + 10'000'000;
}

Slot::Waarneming Slot::gezien(const QByteArray& regel, qint64 stilMs, qint64 houderMs)
{
    Waarneming w;
    w.teken = regel.left(JournaalBegin);
    w.houder = wieVan(w.teken);
    w.tekenSinds = nu() - stilMs;
    w.houderSinds = nu() - houderMs;
    return w;
}

Slot::Uitkomst Slot::neem()
{
    Waarneming zien;
    return neem(zien);
}

Slot::Uitkomst Slot::neem(Waarneming& zien)
{
    m_achtergelaten.clear();
    m_opruimfout.clear();
    m_systeemfout = 0;
    m_vreemd = m_eigenaarMap = false;
    m_verloren = false;
    m_slag = 0;
    m_gewacht = false;
    m_beurtVolgende = BeurtNa;
    Wacht w;
    w.gewacht.start();
    const auto klaar = [this](Uitkomst u) {
        geefBeurtTerug();
        if (m_wacht && m_gewacht)
            m_wacht(-1);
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
            if (const auto u = kijk(w, zien))
                return klaar(*u);
        }
        claimBeurt(w.gewacht.elapsed());
        // The one whose turn it is looks most often; the others step back,
        // more and more: on a share every look is a round trip to a server
        // that the holder needs.
        slaap(m_beurt ? 2 : w.slaap);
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
    return geenRecht(m_systeemfout) ? Uitkomst::GeenToegang : Uitkomst::Anders;
}

std::optional<Slot::Uitkomst> Slot::kijk(Wacht& w, Waarneming& zien)
{
    QByteArray regel;
    if (!leesEigenaar(regel)) {
        if (m_vreemd)
            return Uitkomst::Anders;
        // Gone just now: tried again at once. An SMB share answers an
        // input/output error for a lock that is being removed: looked at
        // again in a moment.
        w.volgendeBlik = w.gewacht.elapsed() + (m_systeemfout == ENOENT ? 0 : KijkElke / 10);
        return std::nullopt;
    }
    const QByteArray wie = wieVan(regel);
    if (zien.houderSinds < 0 || wie != zien.houder) {
        zien.houder = wie;
        zien.houderSinds = nu();
        zien.volgendeVraag = VasthoudTijd;
    }
    if (zien.tekenSinds < 0 || regel != zien.teken) {
        zien.teken = regel;
        zien.tekenSinds = nu();
    }
    if (beoordeel(regel, zien) == Oordeel::Overnemen) {
        if (const auto u = neemOver(zien))
            return u;
    }
    if (nu() - zien.houderSinds >= zien.volgendeVraag) {
        zien.volgendeVraag = nu() - zien.houderSinds + VasthoudTijd;
        return Uitkomst::Bezet;
    }
    // A lock that names nobody is looked at again when it may be taken over.
    const bool leeg = !Houder::ontleed(regel).leesbaar;
    const qint64 tot = leeg ? std::clamp<qint64>(LeegVerlatenNa - (nu() - zien.tekenSinds), 10, KijkElke) : KijkElke;
    w.volgendeBlik = w.gewacht.elapsed() + tot;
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
        startSlag();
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

bool Slot::leesEigenaar(QByteArray& regel)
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
    if (fd < 0) {
        if (errno == ELOOP) {
            m_vreemd = true;
            m_systeemfout = ELOOP;
            return false;
        }
        // Gone (EIO: on an SMB share, an owner file being removed), or one we
        // may not read: a lock that names nobody we can see.
        regel = geenRecht(errno) ? GeenEigenaar + "@onleesbaar" : GeenEigenaar;
        return true;
    }
    struct stat st {};
    QByteArray inhoud;
    const bool gestat = ::fstat(fd, &st) == 0;
    const bool gelezen = gestat && S_ISREG(st.st_mode) && Bestandshandvat::lees(fd, 0, JournaalBegin, inhoud);
    const int fout = errno;
    ::close(fd);
    if (!gelezen) {
        // A read that fails is the share's moment (the owner file removed
        // as it was read); only what is no file at all stands in the way.
        m_vreemd = m_eigenaarMap = gestat && !S_ISREG(st.st_mode);
        m_systeemfout = m_vreemd ? EISDIR : fout;
        return false;
    }
    regel = kenmerk(inhoud, st);
    return true;
}

Slot::Oordeel Slot::beoordeel(const QByteArray& regel, Waarneming& zien)
{
    const Houder h = Houder::ontleed(regel);
    const qint64 stil = nu() - zien.tekenSinds;
    if (!h.leesbaar)
        return stil >= LeegVerlatenNa ? Oordeel::Overnemen : Oordeel::Wachten;
    // Left on purpose, or ours: a remove that the share refused.
    if (h.verlaten || (h.sleutel == m_sleutel && (h.systeem.isEmpty() || h.isOpDitSysteem())))
        return Oordeel::Overnemen;
    // Of this very system: its process is asked. A process that runs keeps
    // its lock, also while it is stopped.
    if (h.isOpDitSysteem())
        return h.leeft() ? Oordeel::Wachten : Oordeel::Overnemen;
    if (stil < VerouderdNa)
        return Oordeel::Wachten;
    // Silent for long: gone, unless the file system says it still holds the
    // pupil file (a share that passes locks on to its server).
    if (bestandVastgehouden()) {
        zien.tekenSinds = nu();
        return Oordeel::Wachten;
    }
    return Oordeel::Overnemen;
}

bool Slot::bestandVastgehouden() const
{
    const int fd = Bestandshandvat::open(zoekBestand(QFileInfo(m_map).path(), Leerlingbestand::Naam), O_RDONLY);
    if (fd < 0)
        return false;
    struct flock vraag {};
    vraag.l_type = F_WRLCK;
    vraag.l_whence = SEEK_SET;
    const bool vast = ::fcntl(fd, F_OFD_GETLK, &vraag) == 0 && vraag.l_type != F_UNLCK;
    ::close(fd);
    return vast;
}

std::optional<Slot::Uitkomst> Slot::neemOver(Waarneming& zien)
{
    const QByteArray& gezien = zien.teken;
    // The lock is taken over where it stands, never removed and made anew:
    // at no moment can a third workstation find it free, and the journal
    // after the line stays in place until it has been used.
    const QString overname = m_map + QStringLiteral(".overname");
    if (!Bestandshandvat::maakMap(overname)) {
        const int fout = errno;
        if (geenRecht(fout)) {
            m_systeemfout = fout;
            return Uitkomst::GeenRechten;
        }
        // One that stands as long as we look was left by a workstation that
        // died while it took over: judged by our own clock, not its time.
        struct stat st {};
        if (fout == EEXIST && ::lstat(QFile::encodeName(overname).constData(), &st) == 0) {
            const QByteArray guard = QByteArray::number(gewijzigdOp(st)) + '/' + QByteArray::number(qulonglong(st.st_ino));
            if (guard != zien.overname || zien.overnameSinds < 0) {
                zien.overname = guard;
                zien.overnameSinds = nu();
            } else if (nu() - zien.overnameSinds >= OvernameVerlatenNa) {
                Bestandshandvat::verwijderMap(overname);
                zien.overnameSinds = -1;
            }
        }
        return std::nullopt;
    }
    std::optional<Uitkomst> uitkomst;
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
    if (fd < 0) {
        const int fout = errno;
        if (geenRecht(fout)) {
            m_systeemfout = fout;
            uitkomst = Uitkomst::GeenRechten;
        } else if (fout == EISDIR) {
            m_vreemd = m_eigenaarMap = true;
            m_systeemfout = EISDIR;
            uitkomst = Uitkomst::Anders;
        }
    } else if ((nu == gezien || (nu == GeenEigenaar && gezien.startsWith(GeenEigenaar)))
               && Bestandshandvat::schrijf(fd, eigenRegel(), 0)) {
        m_fd = fd;
        m_achtergelaten = inhoud.mid(JournaalBegin);
        startSlag();
        uitkomst = Uitkomst::Genomen;
    } else {
        ::close(fd);
    }
    Bestandshandvat::verwijderMap(overname);
    return uitkomst;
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

bool Slot::isVanMij()
{
    if (m_verloren || m_fd < 0)
        return false;
    Onderbreking::controle();
    const Houder ik = Houder::ontleed(eigenRegel());
    // Read by its name, not through our own handle: a lock removed and made
    // anew by others is another file.
    for (int poging = 0; poging < 3; ++poging) {
        const int fd = Bestandshandvat::open(m_eigenaar, O_RDONLY);
        QByteArray regel;
        const bool gelezen = fd >= 0 && Bestandshandvat::lees(fd, 0, JournaalBegin, regel);
        const int fout = errno;
        if (fd >= 0)
            ::close(fd);
        if (gelezen)
            return Houder::ontleed(regel).isZelfde(ik) || (m_verloren = true, false);
        // An SMB share has its moments (an input/output error): looked at again.
        if (fout != EIO && fout != EBUSY && fout != EINTR)
            break;
        QThread::msleep(10 * (poging + 1));
    }
    m_verloren = true;
    return false;
}

bool Slot::journaalGebruikt()
{
    if (m_fd < 0 || !isVanMij() || !Bestandshandvat::kort(m_fd, JournaalBegin)) {
        m_systeemfout = errno;
        return false;
    }
    m_achtergelaten.clear();
    return true;
}

bool Slot::schrijfJournaal(const QByteArray& journaal)
{
    if (m_fd < 0 || !isVanMij())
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

void Slot::ruimOp()
{
    QDir map(m_map);
    const QStringList vreemd = map.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList blijft;
    for (const QString& naam : vreemd) {
        if (naam == Eigenaar)
            continue;
        const QString pad = map.filePath(naam);
        struct stat st {};
        const bool isMap = ::lstat(QFile::encodeName(pad).constData(), &st) == 0 && S_ISDIR(st.st_mode);
        if (!(isMap ? Bestandshandvat::verwijderMap(pad) : Bestandshandvat::verwijder(pad)))
            blijft << naam;
    }
    if (!blijft.isEmpty())
        m_opruimfout = QStringLiteral("In de map %1 (het slot van het leerlingbestand) staat iets dat er niet hoort en dat dit "
                                      "programma niet kan weghalen: %2. Zolang dat er staat, duurt elke keer dat het "
                                      "leerlingbestand wordt gebruikt een halve seconde langer.\r\n\r\n"
                                      "Vraag de systeembeheerder om het weg te halen.")
                           .arg(Naam, blijft.join(QStringLiteral(", ")));
}

void Slot::laatGaan()
{
    if (m_fd < 0)
        return;
    stopSlag();
    // A lock that is no longer ours belongs to whoever took it over.
    const bool vanMij = isVanMij();
    ::close(m_fd);
    m_fd = -1;
    if (!vanMij)
        return;
    // An SMB share refuses to remove a file that another workstation has
    // open (to read who holds it), or removes it only once that one closes it
    // (an input/output error meanwhile, as for the folder it is in): tried
    // again until it has let go. What else stands in the folder (a desktop's
    // mark, a scanner's file) is removed once.
    bool weg = false;
    bool opgeruimd = false;
    for (const unsigned long wacht : {0ul, 2ul, 5ul, 10ul, 20ul, 50ul, 100ul, 200ul, 400ul, 800ul, 1600ul}) {
        QThread::msleep(wacht);
        weg = weg || Bestandshandvat::verwijder(m_eigenaar) || errno == EIO;
        if (weg && Bestandshandvat::verwijderMap(m_map))
            return;
        if (weg && (errno == ENOTEMPTY || errno == EEXIST)) {
            if (!opgeruimd) {
                ruimOp();
                opgeruimd = true;
                if (Bestandshandvat::verwijderMap(m_map))
                    return;
            }
            // What cannot go is told in opruimfout; the folder without its
            // owner is taken over in a moment. Else it is the owner file
            // itself, still going on a share while another reads it: tried again.
            if (!m_opruimfout.isEmpty())
                return;
        }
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
    stopSlag();
    if (isVanMij())
        Bestandshandvat::schrijf(m_fd, verlatenRegel(), 0);
    ::close(m_fd);
    m_fd = -1;
}

void Slot::startSlag()
{
    stopSlag();
    m_slagStop = false;
    m_slagdraad = std::thread([this] { slagen(); });
}

void Slot::stopSlag()
{
    if (!m_slagdraad.joinable())
        return;
    {
        const std::lock_guard<std::mutex> l(m_slagSlot);
        m_slagStop = true;
    }
    m_slagWek.notify_all();
    m_slagdraad.join();
}

void Slot::slagen()
{
    std::unique_lock<std::mutex> l(m_slagSlot);
    while (!m_slagWek.wait_for(l, std::chrono::milliseconds(SlagElke), [this] { return m_slagStop; })) {
        l.unlock();
        // Only over our own line: a lock taken over while we were frozen is
        // the new holder's.
        if (!isVanMij())
            return;
        ++m_slag;
        Bestandshandvat::schrijf(m_fd, eigenRegel(), 0);
        l.lock();
    }
}
