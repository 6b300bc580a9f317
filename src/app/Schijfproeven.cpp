// SPDX-License-Identifier: EUPL-1.2
#include "Schijfproeven.h"

#include "platform/Vervangbestand.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Schijfproeven {
namespace {

// The path in the file-name encoding that the POSIX calls below take.
QByteArray pad8(const QString& p)
{
    return QFile::encodeName(p);
}

// Describes an errno value by its symbolic name and its message, for example "EACCES (Permission
// denied)". strerrorname_np is a GNU C library call.
QString reden(int e)
{
    return QString::fromLatin1(strerrorname_np(e)) + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(e)) + u')';
}

// The group name for a group id, or the number when the id has no group entry.
QString groepnaam(gid_t gid)
{
    const group* g = ::getgrgid(gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(gid);
}

// Exclusive create: fails with EEXIST when the name exists and refuses a symbolic link as the last
// part of the path. The umask further narrows mode 0666. Returns the descriptor, or -1 with errno
// set.
int maak(const QString& pad)
{
    return ::open(pad8(pad).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
}

// The tries, each adding its line; the names are removed at the end whatever happened.
class Proef {
public:
    // All try names share one hidden stem carrying the host name and process id. Runs from
    // different workstations or processes on the same share therefore use different names.
    explicit Proef(const QString& map)
        : m_map(map)
        , m_stam(map + QStringLiteral("/.glijpeil-controle-%1-%2").arg(QSysInfo::machineHostName()).arg(QCoreApplication::applicationPid()))
    {
    }
    // Removes every name a try may leave, whether it was made or not. The files go first because
    // rmdir removes the lock folder only once it is empty.
    ~Proef()
    {
        for (const QString& n : QStringList{m_stam, m_stam + QStringLiteral(".nieuw"), m_stam + QStringLiteral(".slot/eigenaar"),
                                            m_stam + QStringLiteral(".slot/open"), m_stam + QStringLiteral(".vlak")})
            ::unlink(pad8(n).constData());
        ::rmdir(pad8(m_stam + QStringLiteral(".slot")).constData());
    }

    // Makes the stem exclusively, writes a 212-byte block and forces it to disk. Only when that
    // works do the permission, clock and second-create checks run, all using the one fstat taken
    // before close.
    void bestand()
    {
        const int fd = maak(m_stam);
        if (fd < 0)
            return fout(QStringLiteral("Een nieuw bestand maken lukt niet: %1."), QStringLiteral("Making a new file fails: %1."), errno);
        const QByteArray record(212, ' ');
        const bool geschreven = ::write(fd, record.constData(), size_t(record.size())) == record.size() && ::fdatasync(fd) == 0;
        // errno is kept before fstat and close, which may change it.
        const int e = errno;
        struct stat st {};
        ::fstat(fd, &st);
        ::close(fd);
        if (!geschreven)
            return fout(QStringLiteral("Schrijven en vastleggen (fdatasync) in een nieuw bestand lukt niet: %1."),
                        QStringLiteral("Writing and syncing (fdatasync) a new file fails: %1."), e);
        goed(QStringLiteral("Een bestand maken (exclusief), schrijven en vastleggen lukt."),
             QStringLiteral("Making a file (exclusively), writing and syncing it works."));
        rechten(st);
        klok(st);
        // A second exclusive create of the existing stem must fail with EEXIST. Success would mean
        // two workstations could each believe they made the file first. An expected EEXIST adds no
        // line.
        const int tweede = maak(m_stam);
        if (tweede >= 0) {
            ::close(tweede);
            return uit(Ernst::Fout, QStringLiteral("Een bestaand bestand nog eens exclusief maken (O_EXCL) lukt: dat mag niet."),
                       QStringLiteral("Making an existing file again exclusively (O_EXCL) succeeds: it must not."));
        }
        if (errno != EEXIST)
            return fout(QStringLiteral("Een bestaand bestand nog eens exclusief maken geeft %1 in plaats van EEXIST."),
                        QStringLiteral("Making an existing file again exclusively gives %1 instead of EEXIST."), errno);
    }

    // Two whole-file writes to the same name: the first makes the file and the second must replace
    // an existing one. Vervangbestand::schrijf gives an empty string on success and a reason
    // otherwise.
    void hernoemen()
    {
        // Whole-file writes, as the settings and the reference values are written.
        for (int i = 0; i < 2; ++i) {
            const QString r = Vervangbestand::schrijf(m_stam + QStringLiteral(".vlak"), QByteArray::number(i));
            if (!r.isEmpty())
                return uit(Ernst::Fout, QStringLiteral("Een bestand heel vervangen (tijdelijk bestand, hernoemen) lukt niet: %1.").arg(r),
                           QStringLiteral("Replacing a file whole (temporary file, rename) fails: %1.").arg(r));
        }
        goed(QStringLiteral("Een bestand heel vervangen (tijdelijk bestand, hernoemen over het oude) lukt."),
             QStringLiteral("Replacing a file whole (temporary file, renamed over the old one) works."));
        // Another workstation reading the file at that moment.
        QFile nieuw(m_stam + QStringLiteral(".nieuw"));
        // If the extra file cannot be made, this part is skipped without a line.
        if (!nieuw.open(QIODevice::WriteOnly) || nieuw.write("2") != 1)
            return;
        nieuw.close();
        // The reader is opened before the rename and closed after it, so the rename happens while
        // the old file is open. A failed open still lets the rename be tried, and errno is kept
        // before close can change it.
        const int lezer = ::open(pad8(m_stam + QStringLiteral(".vlak")).constData(), O_RDONLY | O_CLOEXEC);
        const bool gelukt = ::rename(pad8(nieuw.fileName()).constData(), pad8(m_stam + QStringLiteral(".vlak")).constData()) == 0;
        const int e = errno;
        if (lezer >= 0)
            ::close(lezer);
        if (gelukt)
            goed(QStringLiteral("Hernoemen over een bestand dat open is lukt."), QStringLiteral("Renaming over a file that is open works."));
        else
            waarschuwing(QStringLiteral("Hernoemen over een bestand dat open is lukt niet (%1): het programma probeert het even "
                                        "opnieuw, maar een instelling kan mislukken terwijl een andere werkplek leest."),
                         QStringLiteral("Renaming over a file that is open fails (%1): the program tries again for a moment, but "
                                        "a setting may fail to be stored while another workstation reads it."),
                         e);
    }

    // The two further lock tries run only when making the folder, refusing a second make, writing
    // the owner file and clearing up all work. Each earlier failure returns with its own error
    // line.
    void slot()
    {
        // As the pupil file's lock: a folder made exclusively, a file in it,
        // both removed again.
        const QString slot = m_stam + QStringLiteral(".slot");
        if (::mkdir(pad8(slot).constData(), 0777) != 0)
            return fout(QStringLiteral("Een map maken (het slot van het leerlingbestand is een map) lukt niet: %1."),
                        QStringLiteral("Making a folder (the pupil file's lock is a folder) fails: %1."), errno);
        // The second mkdir must fail with EEXIST, because that refusal is what lets only one
        // workstation hold the lock.
        if (::mkdir(pad8(slot).constData(), 0777) == 0)
            return uit(Ernst::Fout, QStringLiteral("Een bestaande map nog eens maken lukt: het slot sluit dan niemand uit."),
                       QStringLiteral("Making an existing folder again succeeds: the lock would then keep nobody out."));
        if (errno != EEXIST)
            return fout(QStringLiteral("Een bestaande map nog eens maken geeft %1 in plaats van EEXIST."),
                        QStringLiteral("Making an existing folder again gives %1 instead of EEXIST."), errno);
        const int fd = maak(slot + QStringLiteral("/eigenaar"));
        if (fd < 0)
            return fout(QStringLiteral("Een bestand in de slotmap maken lukt niet: %1."), QStringLiteral("Making a file in the lock folder fails: %1."), errno);
        // Writes 15 bytes, the length of the text.
        const bool geschreven = ::write(fd, "glijpeil proef\n", 15) == 15;
        ::close(fd);
        // The clean-up steps run left to right and stop at the first failure, so errno comes from
        // the step that failed.
        if (!geschreven || ::unlink(pad8(slot + QStringLiteral("/eigenaar")).constData()) != 0 || ::rmdir(pad8(slot).constData()) != 0)
            return fout(QStringLiteral("Het slot weer opruimen (bestand en map verwijderen) lukt niet: %1."),
                        QStringLiteral("Clearing the lock again (removing the file and the folder) fails: %1."), errno);
        goed(QStringLiteral("Het slot: een map exclusief maken (een tweede keer geeft EEXIST), een bestand erin, beide weer verwijderen."),
             QStringLiteral("The lock: making a folder exclusively (a second time gives EEXIST), a file in it, removing both again."));
        openVerwijderen(slot);
        naSluiten();
    }

private:
    // A lock folder whose file is still open somewhere: NFS renames such a
    // file away (.nfsXXXX) instead of removing it, and the folder then
    // cannot be removed until the file is closed.
    void openVerwijderen(const QString& slot)
    {
        // Any failure to set up this try ends it without a line.
        if (::mkdir(pad8(slot).constData(), 0777) != 0)
            return;
        const QString open = slot + QStringLiteral("/open");
        const int fd = maak(open);
        if (fd < 0)
            return;
        // The file is removed while its descriptor is still open, then the folder. errno is kept
        // after each step because close and the repeated clean-up below change it.
        const bool weg = ::unlink(pad8(open).constData()) == 0;
        const int e1 = errno;
        const bool mapWeg = weg && ::rmdir(pad8(slot).constData()) == 0;
        const int e2 = errno;
        ::close(fd);
        ::unlink(pad8(open).constData());
        ::rmdir(pad8(slot).constData());
        if (!weg)
            waarschuwing(QStringLiteral("Een bestand verwijderen dat nog open is lukt niet (%1)."),
                         QStringLiteral("Removing a file that is still open fails (%1)."), e1);
        else if (!mapWeg)
            waarschuwing(QStringLiteral("Een map verwijderen waarin een bestand stond dat nog open is, lukt niet (%1): "
                                        "een achtergelaten slot blijft dan staan tot het bestand dicht is."),
                         QStringLiteral("Removing a folder that held a file still open fails (%1): a lock left behind then "
                                        "stays until the file is closed."),
                         e2);
        else
            goed(QStringLiteral("Een bestand verwijderen dat nog open is, en de map eromheen, lukt."),
                 QStringLiteral("Removing a file that is still open, and the folder around it, works."));
    }

    // As the lock is let go: some shares refuse a remove right after a close.
    void naSluiten()
    {
        // Twenty rounds of make, write, close and immediate remove. Each failed remove is counted,
        // then retried up to 100 times at 10 ms (about one second) until it works or the name is
        // gone (ENOENT), so the next round can make the name again.
        constexpr int Keer = 20;
        int mislukt = 0;
        int laatste = 0;
        for (int i = 0; i < Keer; ++i) {
            const int fd = maak(m_stam);
            if (fd < 0)
                break;
            [[maybe_unused]] const ssize_t n = ::write(fd, "1\n", 2);
            ::close(fd);
            if (::unlink(pad8(m_stam).constData()) != 0) {
                ++mislukt;
                laatste = errno;
                for (int k = 0; k < 100 && ::unlink(pad8(m_stam).constData()) != 0 && errno != ENOENT; ++k)
                    ::usleep(10'000);
            }
        }
        // Any failure across the rounds gives a warning with the count and the last reason, for
        // example "3 of 20".
        if (mislukt == 0)
            goed(QStringLiteral("Een bestand verwijderen direct na het sluiten lukt (%1 keer).").arg(Keer),
                 QStringLiteral("Removing a file right after closing it works (%1 times).").arg(Keer));
        else
            uit(Ernst::Waarschuwing,
                QStringLiteral("Een bestand verwijderen direct na het sluiten mislukte %1 van de %2 keer (%3); het programma probeert "
                               "het dan opnieuw, maar elk bezoek aan het leerlingbestand duurt langer.")
                    .arg(mislukt).arg(Keer).arg(reden(laatste)),
                QStringLiteral("Removing a file right after closing it failed %1 of %2 times (%3); the program then tries again, "
                               "but every visit to the pupil file takes longer.")
                    .arg(mislukt).arg(Keer).arg(reden(laatste)));
    }

    // What a new file gets: in a setgid folder the folder's group and group write.
    void rechten(const struct stat& st)
    {
        // Without the folder's own mode there is nothing to compare, so no line is added.
        struct stat m {};
        if (::stat(pad8(m_map).constData(), &m) != 0)
            return;
        // The permission bits, including setuid, setgid and sticky, as four octal digits; for
        // example, mode 0100664 prints "0664".
        const QString rechten = QStringLiteral("%1").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
        const QString wat = QStringLiteral("groep %1, %2").arg(groepnaam(st.st_gid), rechten);
        const QString what = QStringLiteral("group %1, %2").arg(groepnaam(st.st_gid), rechten);
        // Three outcomes: a folder that is not setgid gives information only. A setgid folder
        // whose new file got another group or no group write gives a warning. Otherwise the line
        // is good.
        if (!(m.st_mode & S_ISGID)) {
            uit(Ernst::Info, QStringLiteral("Een nieuw bestand krijgt: %1 (de map is niet setgid).").arg(wat),
                QStringLiteral("A new file gets: %1 (the folder is not setgid).").arg(what));
        } else if (st.st_gid != m.st_gid || !(st.st_mode & S_IWGRP)) {
            uit(Ernst::Waarschuwing,
                QStringLiteral("De map is setgid (groep %1), maar een nieuw bestand krijgt %2: een andere gebruiker van de groep "
                               "kan het dan niet schrijven. Kijk naar de koppelopties (gid=, file_mode=) of de share.")
                    .arg(groepnaam(m.st_gid), wat),
                QStringLiteral("The folder is setgid (group %1), but a new file gets %2: another user of the group cannot write "
                               "it. Look at the mount options (gid=, file_mode=) or the share.")
                    .arg(groepnaam(m.st_gid), what));
        } else {
            goed(QStringLiteral("Een nieuw bestand krijgt de groep van de map en groepsschrijfrechten: %1.").arg(wat),
                 QStringLiteral("A new file gets the folder's group and group write: %1.").arg(what));
        }
    }

    // The age of a file just made, by its modification time: the server's
    // clock against this workstation's.
    void klok(const struct stat& st)
    {
        // The file's age is taken in whole seconds against this workstation's clock. Up to 60
        // either way passes silently; for example, a file time 90 s ahead gives -90 and a warning.
        const double verschil = double(std::time(nullptr) - st.st_mtim.tv_sec);
        if (std::abs(verschil) <= 60)
            return;
        uit(Ernst::Waarschuwing,
            QStringLiteral("De klok van de server en die van deze werkplek verschillen %1 seconden: de tijden van de bestanden "
                           "kloppen niet. Zet beide op de tijd (NTP).").arg(qint64(verschil)),
            QStringLiteral("The server's clock and this workstation's differ by %1 seconds: file times are wrong. Set both "
                           "by NTP.").arg(qint64(verschil)));
    }

    void goed(const QString& nl, const QString& en) { uit(Ernst::Goed, nl, en); }
    // The message must hold a %1, which is filled with the reason for e.
    void fout(const QString& nl, const QString& en, int e) { uit(Ernst::Fout, nl.arg(reden(e)), en.arg(reden(e))); }
    void waarschuwing(const QString& nl, const QString& en, int e) { uit(Ernst::Waarschuwing, nl.arg(reden(e)), en.arg(reden(e))); }
    void uit(Ernst ernst, const QString& nl, const QString& en) { uitslagen.append({ernst, nl, en}); }

    QString m_map;
    QString m_stam;

public:
    // The lines in the order the tries ran. draai copies them out before the destructor removes
    // the names.
    QList<Uitslag> uitslagen;
};

} // namespace

// Runs the three tries in a fixed order, each one even when an earlier try failed. The names are
// removed when p goes out of scope.
QList<Uitslag> draai(const QString& map)
{
    Proef p(map);
    p.bestand();
    p.hernoemen();
    p.slot();
    return p.uitslagen;
}

} // namespace Schijfproeven
