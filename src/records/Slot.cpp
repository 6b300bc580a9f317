// SPDX-License-Identifier: EUPL-1.2
#include "Slot.h"

#include "Bestandshandvat.h"
#include "Bestandsnaam.h"
#include "Houder.h"
#include "Leerlingbestand.h"
#include "Onderbreking.h"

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

// The hint "I have waited longest, the next turn is mine". A claim this old
// belongs to a workstation that went away or gave up waiting, and is removed.
constexpr int BeurtVerlatenNa = 2000;
// A workstation claims the next turn once it has waited this long, and tries
// again this often while another has it.
constexpr int BeurtNa = 20;
constexpr int BeurtElke = 50;
// How often a waiting workstation looks at who holds the lock (a listing of
// the lock folder: a round trip or two on a share).
constexpr int KijkElke = 1000;
// However the turns go, a workstation that has waited this long asks the user.
constexpr int LangsteWacht = 4 * Slot::VasthoudTijd;
// An owner file of an earlier version that names nobody (its maker died
// between making the lock and writing its line) is taken over once it has
// stayed so for this long; a live owner wrote its line within a round trip.
constexpr int LeegVerlatenNa = 500;
// Our folder beside the lock, by our holder's name: one that a workstation
// stopped dead left can be told by who made it.
const QString Voorbereid = QStringLiteral(".nieuw ");

// What is seen of an owner file of an earlier version that holds no line.
const QByteArray GeenEigenaar = QByteArrayLiteral("@geen eigenaar");

std::atomic<int> verouderdNa = Slot::VerouderdNa;
std::atomic<bool> alsElders = false;

bool geenRecht(int fout)
{
    return fout == EACCES || fout == EPERM || fout == EROFS;
}

// A share's moment: a folder being removed, a file another workstation reads.
bool vanDeShare(int fout)
{
    return fout == EIO || fout == EBUSY || fout == EINTR;
}

bool isHouderNaam(const QByteArray& naam)
{
    return Houder::ontleed(naam).leesbaar;
}

bool opDitSysteem(const Houder& h)
{
    return !alsElders && h.isOpDitSysteem();
}

QString onder(const QString& map, const QByteArray& naam)
{
    return map + u'/' + QFile::decodeName(naam);
}

} // namespace

Slot::Slot(const QString& map, const QByteArray& sleutel, std::function<void(int ms)> wacht)
    : m_data(map), m_slot(map + u'/' + Naam), m_voorbereid(m_slot + Voorbereid + QFile::decodeName(Houder::naamVan(sleutel, 0))),
      m_sleutel(sleutel), m_wacht(std::move(wacht))
{
}

Slot::~Slot()
{
    laatGaan();
    stopSlag();
    ruimVoorbereidWeg();
}

QByteArray Slot::nieuweSleutel()
{
    return QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
}

QByteArray Slot::eigenNaam() const
{
    const std::lock_guard<std::mutex> l(m_naamSlot);
    return m_naam.isEmpty() ? Houder::naamVan(m_sleutel, 0) : m_naam;
}

QByteArray Slot::verlatenNaam()
{
    return Houder::verlatenNaam(nieuweSleutel());
}

void Slot::zetVerouderdNa(int ms)
{
    verouderdNa = ms;
}

void Slot::zetAlsElders(bool elders)
{
    alsElders = elders;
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

Slot::Waarneming Slot::gezien(const QByteArray& naam, qint64 stilMs, qint64 houderMs)
{
    Waarneming w;
    w.teken = naam.trimmed();
    const Houder h = Houder::ontleed(w.teken);
    w.houder = h.leesbaar ? h.wie() : w.teken;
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
    laatGaan();
    m_opruimfout.clear();
    m_systeemfout = 0;
    m_vreemd = false;
    m_overgenomen = m_oudeVorm = false;
    m_verloren = false;
    m_gewacht = false;
    m_beurtVolgende = BeurtNa;
    Wacht w;
    w.gewacht.start();
    const auto klaar = [this](Uitkomst u) {
        geefBeurtTerug();
        ruimVoorbereidWeg();
        if (m_wacht && m_gewacht)
            m_wacht(-1);
        return u;
    };
    // Another's turn first, for a moment, when we have just had the lock.
    struct stat beurt {};
    for (int keer = 0; m_netLosgelaten && keer < 5 && Bestandshandvat::status(m_slot + QStringLiteral(".beurt"), beurt); ++keer)
        slaap(10);
    for (;;) {
        if (probeer())
            return klaar(Uitkomst::Genomen);
        if (const auto u = weigering(w))
            return klaar(*u);
        if (w.gewacht.elapsed() >= LangsteWacht)
            return klaar(Uitkomst::Bezet);
        if (w.gewacht.elapsed() >= w.volgendeBlik) {
            if (const auto u = kijk(w, zien))
                return klaar(*u);
            // A lock that named nobody was cleared away: tried at once.
            if (w.volgendeBlik <= w.gewacht.elapsed())
                continue;
        }
        claimBeurt(w.gewacht.elapsed());
        // The one whose turn it is tries most often, a hundred times a second
        // at most; the others step back, more and more: on a share every try
        // is a round trip to a server that the holder needs.
        slaap(m_beurt ? std::min(w.slaap, 10ul) : w.slaap);
        w.slaap = std::min(w.slaap * 2, m_beurtBezetSinds.isValid() ? 160ul : 80ul);
    }
}

bool Slot::maakVoorbereid()
{
    if (!Bestandshandvat::maakMap(m_voorbereid) && errno != EEXIST)
        return m_systeemfout = errno, false;
    if (!Bestandshandvat::maakMap(onder(m_voorbereid, Houder::naamVan(m_sleutel, 0))) && errno != EEXIST)
        return m_systeemfout = errno, false;
    m_klaar = true;
    return true;
}

bool Slot::probeer()
{
    if (!m_klaar && !maakVoorbereid())
        return false;
    if (Bestandshandvat::hernoem(m_voorbereid, m_slot)) {
        m_klaar = false;
        genomen(Houder::naamVan(m_sleutel, 0));
        return true;
    }
    m_systeemfout = errno;
    // Our folder is gone (a drill tidied up): made anew at the next try.
    if (m_systeemfout == ENOENT)
        m_klaar = false;
    return false;
}

std::optional<Slot::Uitkomst> Slot::weigering(Wacht& w)
{
    const int fout = m_systeemfout;
    if (fout == ENOENT)
        return std::nullopt;
    // A share may answer a rename onto a lock that stands with another answer
    // than "it exists" (an SFTP server says only that it failed), and an SMB
    // share answers an input/output error, to the rename and to the look,
    // about a lock folder that is being removed. What counts is whether
    // something stands under the lock's name, or is still going.
    struct stat st {};
    if (vanDeShare(fout)) {
        w.weigeringen = 0;
        return std::nullopt;
    }
    if (!Bestandshandvat::status(m_slot, st) && vanDeShare(errno)) {
        w.weigeringen = 0;
        return std::nullopt;
    }
    if (st.st_mode != 0) {
        w.weigeringen = 0;
        if (!S_ISDIR(st.st_mode)) {
            // A file or a link under the lock's name is no lock that anyone
            // will let go, and nothing is written through it.
            m_vreemd = true;
            m_systeemfout = S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR;
            return Uitkomst::Anders;
        }
        return std::nullopt;
    }
    // Refused while no lock stands: the folder's own answer. But the lock
    // may have gone between the refusal and the look, so it counts only when
    // it comes again.
    if (++w.weigeringen < 3)
        return std::nullopt;
    m_systeemfout = fout;
    return geenRecht(fout) ? Uitkomst::GeenToegang : Uitkomst::Anders;
}

std::optional<Slot::Uitkomst> Slot::kijk(Wacht& w, Waarneming& zien)
{
    w.volgendeBlik = w.gewacht.elapsed() + KijkElke;
    QList<QByteArray> namen;
    if (!Bestandshandvat::lijst(m_slot, namen)) {
        // Gone just now: tried again at once. A lock we may not read is
        // waited for as one that is held.
        if (errno == ENOENT)
            w.volgendeBlik = w.gewacht.elapsed();
        else if (vanDeShare(errno))
            w.volgendeBlik = w.gewacht.elapsed() + KijkElke / 10;
        return std::nullopt;
    }
    QList<QByteArray> houders, rest;
    bool oudeVorm = false;
    for (const QByteArray& naam : std::as_const(namen)) {
        if (isHouderNaam(naam))
            houders.append(naam);
        else if (naam == Eigenaar.toLatin1())
            oudeVorm = true;
        else
            rest.append(naam);
    }
    if (houders.isEmpty() && !oudeVorm) {
        const auto u = ruimLeegSlotOp(rest);
        if (!u)
            w.volgendeBlik = w.gewacht.elapsed() + (m_systeemfout == EBUSY || m_systeemfout == EIO ? KijkElke / 10 : 0);
        return u;
    }
    // One holder at a time: a lock is only ever made whole or renamed to its
    // next holder. The owner file of an earlier version names its holder in
    // its first line.
    std::sort(houders.begin(), houders.end());
    QByteArray naam;
    if (!houders.isEmpty()) {
        naam = houders.first();
    } else {
        const int fd = Bestandshandvat::open(onder(m_slot, Eigenaar.toLatin1()), O_RDONLY);
        QByteArray regel;
        if (fd >= 0 && Bestandshandvat::lees(fd, 0, JournaalBegin, regel))
            naam = regel.trimmed();
        if (fd >= 0)
            ::close(fd);
        if (!isHouderNaam(naam))
            naam = GeenEigenaar;
    }
    const Houder h = Houder::ontleed(naam);
    const QByteArray wie = h.leesbaar ? h.wie() : naam;
    if (zien.houderSinds < 0 || wie != zien.houder) {
        zien.houder = wie;
        zien.houderSinds = nu();
        zien.volgendeVraag = VasthoudTijd;
    }
    if (zien.tekenSinds < 0 || naam != zien.teken) {
        zien.teken = naam;
        zien.tekenSinds = nu();
    }
    if (beoordeel(naam, zien) == Oordeel::Overnemen) {
        if (const auto u = neemOver(houders.isEmpty() ? Eigenaar.toLatin1() : naam, houders.isEmpty()))
            return u;
        // It moved on meanwhile: looked at again at once.
        w.volgendeBlik = w.gewacht.elapsed();
        return std::nullopt;
    }
    if (nu() - zien.houderSinds >= zien.volgendeVraag) {
        zien.volgendeVraag = nu() - zien.houderSinds + VasthoudTijd;
        return Uitkomst::Bezet;
    }
    // An owner file that names nobody is looked at again when it may be taken over.
    if (!h.leesbaar)
        w.volgendeBlik = w.gewacht.elapsed() + std::clamp<qint64>(LeegVerlatenNa - (nu() - zien.tekenSinds), 10, KijkElke);
    return std::nullopt;
}

Slot::Oordeel Slot::beoordeel(const QByteArray& naam, Waarneming& zien)
{
    const Houder h = Houder::ontleed(naam);
    const qint64 stil = nu() - zien.tekenSinds;
    if (!h.leesbaar)
        return stil >= LeegVerlatenNa ? Oordeel::Overnemen : Oordeel::Wachten;
    // Left on purpose, or ours: a remove that the share refused.
    if (h.verlaten || (h.sleutel == m_sleutel && (h.systeem.isEmpty() || opDitSysteem(h))))
        return Oordeel::Overnemen;
    // Of this very system: its process is asked. A process that runs keeps
    // its lock, also while it is stopped.
    if (opDitSysteem(h))
        return h.leeft() ? Oordeel::Wachten : Oordeel::Overnemen;
    if (stil < verouderdNa)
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
    if (!Leerlingbestand::metServerslot())
        return false;
    const int fd = Bestandshandvat::open(zoekBestand(m_data, Leerlingbestand::Naam), O_RDONLY);
    if (fd < 0)
        return false;
    struct flock vraag {};
    vraag.l_type = F_WRLCK;
    vraag.l_whence = SEEK_SET;
    const bool vast = ::fcntl(fd, F_OFD_GETLK, &vraag) == 0 && vraag.l_type != F_UNLCK;
    ::close(fd);
    return vast;
}

std::optional<Slot::Uitkomst> Slot::neemOver(const QByteArray& naam, bool oudeVorm)
{
    const QByteArray nieuw = Houder::naamVan(m_sleutel, 0);
    const QString doel = onder(m_slot, nieuw);
    if (oudeVorm) {
        // The lock of an earlier version: our folder beside its owner file,
        // and the owner file, journal and all, moved into it. Whoever moves
        // it first has taken the lock over; the other goes back to waiting.
        if (!Bestandshandvat::maakMap(doel) && errno != EEXIST) {
            const int fout = errno;
            return geenRecht(fout) ? std::optional(Uitkomst::GeenRechten) : std::nullopt;
        }
        if (!Bestandshandvat::hernoem(onder(m_slot, naam), onder(doel, Eigenaar.toLatin1()))) {
            const int fout = errno;
            Bestandshandvat::haalMapWeg(doel);
            if (!geenRecht(fout))
                return std::nullopt;
            m_systeemfout = fout;
            return Uitkomst::GeenRechten;
        }
        m_oudeVorm = true;
    } else if (!Bestandshandvat::hernoem(onder(m_slot, naam), doel)) {
        // It beat just now, or another took it over first: looked at again.
        const int fout = errno;
        if (!geenRecht(fout))
            return std::nullopt;
        m_systeemfout = fout;
        return Uitkomst::GeenRechten;
    }
    // Our own lock, left by a visit of ours that finished its writes and
    // could not remove it, needs no new pupil file: nothing of ours is on its way.
    const Houder h = Houder::ontleed(naam);
    m_overgenomen = oudeVorm || !(h.leesbaar && !h.verlaten && h.sleutel == m_sleutel);
    genomen(nieuw);
    return Uitkomst::Genomen;
}

std::optional<Slot::Uitkomst> Slot::ruimLeegSlotOp(const QList<QByteArray>& rest)
{
    // Let go halfway (the holder's folder removed, the lock not yet), or only
    // a desktop's file in it: nobody holds it. What is in it goes, then the
    // lock, and the next try makes it ours.
    m_systeemfout = 0;
    if (!rest.isEmpty() && !ruimOp(rest))
        return Uitkomst::Anders;
    if (Bestandshandvat::haalMapWeg(m_slot) || errno == ENOENT || errno == ENOTEMPTY || errno == EEXIST)
        return std::nullopt;
    m_systeemfout = errno;
    if (geenRecht(m_systeemfout))
        return Uitkomst::GeenRechten;
    return std::nullopt;
}

void Slot::genomen(const QByteArray& naam)
{
    {
        const std::lock_guard<std::mutex> l(m_naamSlot);
        m_naam = naam;
        m_slag = 0;
    }
    m_genomen = true;
    startSlag();
}

void Slot::claimBeurt(qint64 gewacht)
{
    if (m_beurt || gewacht < m_beurtVolgende)
        return;
    // Not at every look: each try is a round trip to a share's server.
    m_beurtVolgende = gewacht + BeurtElke;
    const QString beurtPad = m_slot + QStringLiteral(".beurt");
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
    Bestandshandvat::verwijder(m_slot + QStringLiteral(".beurt"));
}

QString Slot::eigenPad() const
{
    return onder(m_slot, m_naam);
}

bool Slot::slaOver(const std::unique_lock<std::mutex>&)
{
    const QByteArray volgende = Houder::naamVan(m_sleutel, m_slag + 1);
    int fout = 0;
    for (int poging = 0; poging < 3; ++poging) {
        if (Bestandshandvat::hernoem(eigenPad(), onder(m_slot, volgende))) {
            m_naam = volgende;
            ++m_slag;
            return true;
        }
        fout = errno;
        // Our folder is not there by its name: taken over.
        if (fout == ENOENT) {
            m_verloren = true;
            return false;
        }
        if (!vanDeShare(fout))
            break;
        QThread::msleep(10 * (poging + 1));
    }
    m_systeemfout = fout;
    return false;
}

bool Slot::bevestig()
{
    if (!m_genomen || m_verloren)
        return false;
    Onderbreking::controle();
    std::unique_lock<std::mutex> l(m_naamSlot);
    return slaOver(l);
}

QByteArray Slot::leesAchtergelaten()
{
    const std::lock_guard<std::mutex> l(m_naamSlot);
    if (!m_genomen)
        return {};
    const int fd = Bestandshandvat::open(eigenPad() + u'/' + (m_oudeVorm ? Eigenaar : Journaal), O_RDONLY);
    if (fd < 0)
        return {};
    QByteArray inhoud;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !Bestandshandvat::lees(fd, 0, st.st_size, inhoud))
        inhoud.clear();
    ::close(fd);
    return m_oudeVorm ? inhoud.mid(JournaalBegin) : inhoud;
}

bool Slot::journaalGebruikt()
{
    const std::lock_guard<std::mutex> l(m_naamSlot);
    if (!m_genomen || m_verloren)
        return false;
    for (const QString& naam : {Journaal, Eigenaar}) {
        if (!Bestandshandvat::haalWeg(eigenPad() + u'/' + naam) && errno != ENOENT) {
            m_systeemfout = errno;
            return false;
        }
    }
    m_oudeVorm = false;
    return true;
}

bool Slot::schrijfJournaal(const QByteArray& journaal)
{
    const std::lock_guard<std::mutex> l(m_naamSlot);
    if (!m_genomen || m_verloren)
        return false;
    const QString pad = eigenPad() + u'/' + Journaal;
    const int fd = Bestandshandvat::open(pad, O_CREAT | O_WRONLY | O_TRUNC, 0666);
    if (fd < 0) {
        m_systeemfout = errno;
        // Our folder is not there by its name: taken over.
        if (m_systeemfout == ENOENT)
            m_verloren = true;
        return false;
    }
    const bool gelukt = Bestandshandvat::schrijf(fd, journaal, 0) && Bestandshandvat::naarSchijf(fd);
    m_systeemfout = gelukt ? 0 : errno;
    ::close(fd);
    // A journal cut short by a full disk goes: it is never mistaken for one.
    if (!gelukt)
        Bestandshandvat::verwijder(pad);
    return gelukt;
}

bool Slot::journaalKlaar()
{
    if (!m_genomen || m_verloren)
        return false;
    Onderbreking::controle();
    const std::lock_guard<std::mutex> l(m_naamSlot);
    // The moment the change is stored: the journal goes by its name in our
    // folder, which is only there while the lock is ours.
    if (Bestandshandvat::haalWeg(eigenPad() + u'/' + Journaal))
        return true;
    m_systeemfout = errno;
    if (m_systeemfout == ENOENT)
        m_verloren = true;
    return false;
}

QString Slot::inEigenMap(const QString& naam) const
{
    const std::lock_guard<std::mutex> l(m_naamSlot);
    return eigenPad() + u'/' + naam;
}

bool Slot::zetNeer(const QString& naam, const QString& doel)
{
    const std::lock_guard<std::mutex> l(m_naamSlot);
    if (!m_genomen || m_verloren)
        return false;
    if (Bestandshandvat::hernoem(eigenPad() + u'/' + naam, doel))
        return true;
    m_systeemfout = errno;
    // Not in our folder by its name: our folder is gone, taken over.
    if (m_systeemfout == ENOENT && !QFileInfo::exists(eigenPad()))
        m_verloren = true;
    return false;
}

bool Slot::ruimOp(const QList<QByteArray>& namen)
{
    QStringList blijft;
    for (const QByteArray& naam : namen) {
        const QString pad = onder(m_slot, naam);
        struct stat st {};
        const bool isMap = Bestandshandvat::status(pad, st) && S_ISDIR(st.st_mode);
        if (!(isMap ? Bestandshandvat::verwijderMap(pad) : Bestandshandvat::verwijder(pad)))
            blijft << QFile::decodeName(naam);
    }
    if (blijft.isEmpty())
        return true;
    m_opruimfout = QStringLiteral("In de map %1 (het slot van het leerlingbestand) staat iets dat er niet hoort en dat dit "
                                  "programma niet kan weghalen: %2. Zolang dat er staat, kan het leerlingbestand niet "
                                  "worden gebruikt.\r\n\r\n"
                                  "Vraag de systeembeheerder om het weg te halen.")
                       .arg(Naam, blijft.join(QStringLiteral(", ")));
    return false;
}

bool Slot::laatGaan()
{
    stopSlag();
    if (!m_genomen)
        return false;
    m_genomen = false;
    if (m_verloren)
        return false;
    Onderbreking::controle();
    {
        const std::lock_guard<std::mutex> l(m_naamSlot);
        bool weg = false;
        int fout = 0;
        for (int poging = 0; poging < 6 && !weg; ++poging) {
            if (Bestandshandvat::haalMapWeg(eigenPad())) {
                weg = true;
                break;
            }
            fout = errno;
            // Not there by its name: taken over; whatever happened after
            // that is the new holder's.
            if (fout == ENOENT) {
                m_verloren = true;
                return false;
            }
            if (fout == ENOTEMPTY || fout == EEXIST) {
                // What this visit left in its folder: a journal is only
                // ever left there by verlaat, so this is a copy or a desktop's file.
                QList<QByteArray> binnen;
                if (Bestandshandvat::lijst(eigenPad(), binnen))
                    for (const QByteArray& naam : std::as_const(binnen))
                        Bestandshandvat::verwijder(onder(eigenPad(), naam));
                continue;
            }
            if (!vanDeShare(fout))
                break;
            QThread::msleep(5u << poging);
        }
        if (!weg) {
            // It stays, marked as left: whoever comes next takes it over at
            // once instead of waiting for a holder that will never beat.
            if (Bestandshandvat::hernoem(eigenPad(), onder(m_slot, verlatenNaam())))
                return true;
            if (errno == ENOENT) {
                m_verloren = true;
                return false;
            }
            m_systeemfout = fout;
            return true;
        }
    }
    // Our folder is gone: from here the lock names nobody and is anyone's.
    // It goes too, and with it what a desktop or a scanner put in it.
    bool opgeruimd = false;
    for (int poging = 0; poging < 6; ++poging) {
        if (Bestandshandvat::verwijderMap(m_slot))
            break;
        const int fout = errno;
        if (fout == ENOTEMPTY || fout == EEXIST) {
            QList<QByteArray> namen, vreemd;
            if (opgeruimd || !Bestandshandvat::lijst(m_slot, namen))
                break;
            for (const QByteArray& naam : std::as_const(namen))
                if (!isHouderNaam(naam))
                    vreemd.append(naam);
            // Another took it meanwhile: it is theirs now.
            if (vreemd.size() != namen.size())
                break;
            opgeruimd = true;
            ruimOp(vreemd);
            continue;
        }
        // An SMB share says for a moment that a folder being removed is
        // busy; left as it is, it names nobody and the next one takes it.
        if (!vanDeShare(fout))
            break;
        QThread::msleep(5u << poging);
    }
    return true;
}

void Slot::verlaat()
{
    stopSlag();
    if (!m_genomen)
        return;
    m_genomen = false;
    const std::lock_guard<std::mutex> l(m_naamSlot);
    if (!m_verloren && !Bestandshandvat::hernoem(eigenPad(), onder(m_slot, verlatenNaam())) && errno == ENOENT)
        m_verloren = true;
}

void Slot::ruimVoorbereidWeg()
{
    if (!m_klaar)
        return;
    m_klaar = false;
    Bestandshandvat::verwijderMap(onder(m_voorbereid, Houder::naamVan(m_sleutel, 0)));
    Bestandshandvat::verwijderMap(m_voorbereid);
}

void Slot::ruimVoorbereidOp(const QString& map)
{
    QList<QByteArray> namen;
    if (!Bestandshandvat::lijst(map, namen))
        return;
    const QByteArray begin = (Naam + Voorbereid).toLatin1();
    for (const QByteArray& naam : std::as_const(namen)) {
        // Only what a process of this computer left, one that no longer runs:
        // another computer's may be taking the lock right now.
        const Houder h = Houder::ontleed(naam.mid(begin.size()));
        if (!naam.startsWith(begin) || !h.leesbaar || h.verlaten || !h.isOpDitSysteem() || h.leeft())
            continue;
        const QString pad = onder(map, naam);
        Bestandshandvat::verwijderMap(onder(pad, naam.mid(begin.size())));
        Bestandshandvat::verwijderMap(pad);
    }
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
        {
            std::unique_lock<std::mutex> n(m_naamSlot);
            // Taken over while we were frozen: the folder is the new
            // holder's, and its beat is not ours to give.
            if (!slaOver(n) && m_verloren)
                return;
        }
        l.lock();
    }
}
