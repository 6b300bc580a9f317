// SPDX-License-Identifier: EUPL-1.2
// The pupil file on one mount of a network share, without contention: what a
// visit costs against the least a file system can do, which system calls a
// visit makes, and how the share behaves where the program relies on it.
//
//     bench_netwerkschijf vergelijk FOLDER [N]   N rounds (default 50): a store, a read, a bare file
//     bench_netwerkschijf spoor FOLDER           one store, one read, one bare file, between markers
//     bench_netwerkschijf gedrag FOLDER_A FOLDER_B   two mounts of one shared folder
//
// "vergelijk" alternates three things in the same folder: a store (the
// locked visit that stores a lesson's result, Leerlingbestand::WijzigLeerling
// in a class of 30), a read (the locked visit that reads one record), and a
// bare create-write-sync-remove of a small file (open with O_EXCL, 212 bytes,
// fdatasync, close, unlink): the least any lock file costs.
//
// "spoor" is made to run under strace: it writes "==begin NAME==" and
// "==end NAME==" to its error output around each of the three, so that the
// system calls between them are those of one visit.
//
// "gedrag" tries, once or a number of times, what the lock and the
// whole-file writes rest on, with the second mount as another workstation:
// O_EXCL, flock and fcntl locks across mounts, removing a file right after
// closing it, removing and renaming over a file that is open, fsync, and
// whether a write on one mount is seen at once on the other.
#include "Werkplekken.h"
#include "records/Leerlingbestand.h"
#include "platform/Vervangbestand.h"

#include <QCoreApplication>
#include <QThread>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <ctime>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int Leerlingen = 30;

QString naam(int i)
{
    return werkplekken::kind(i);
}

LeerlingRecord leerling(const QString& klas, const QString& voornaam)
{
    return werkplekken::kindRecord(klas, voornaam);
}

// A class of 30 pupils, as a classroom's file holds it.
void maakKlas(const QString& map)
{
    QFile::remove(map + u'/' + Leerlingbestand::Naam);
    Leerlingbestand bestand(map, {});
    (void)bestand.VoegKlasToe(leerling(u"#1A"_s, naam(1)));
    for (int i = 2; i <= Leerlingen; ++i)
        (void)bestand.VoegLeerlingToe(1, leerling(QString(), naam(i)));
}

QByteArray pad8(const QString& pad)
{
    return QFile::encodeName(pad);
}

// The bare create-write-sync-remove. False, with errno, at the first failure.
bool kaalBestand(const QString& map)
{
    const QByteArray pad = pad8(map + u"/kaal.bench"_s);
    const int fd = ::open(pad.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    char inhoud[LeerlingRecord::Grootte];
    std::memset(inhoud, 'x', sizeof inhoud);
    bool gelukt = ::write(fd, inhoud, sizeof inhoud) == ssize_t(sizeof inhoud) && ::fdatasync(fd) == 0;
    gelukt = ::close(fd) == 0 && gelukt;
    return ::unlink(pad.constData()) == 0 && gelukt;
}

struct Visite {
    Leerlingbestand bestand;
    int herhaalvragen = 0;
    int volgende = 0;

    explicit Visite(const QString& map)
        : bestand(map, {[this] {
                            ++herhaalvragen;
                            return herhaalvragen < 10; // a hung lock ends the bench after ten seconds
                        },
                        {}})
    {
    }
    // Stores a result for the next pupil, as a lesson does.
    bool bewaar()
    {
        const int slot = 1 + volgende++ % Leerlingen;
        const LeerlingRecord wie = leerling(slot == 1 ? u"#1A"_s : QString(), naam(slot));
        return bestand
            .WijzigLeerling(Leerlingbestand::Leerling::van(u"#1A", wie), {1, slot},
                            [](LeerlingRecord& r) { ++r.Meetles1Waarden[1]; })
            .has_value();
    }
    bool lees()
    {
        LeerlingRecord r;
        return bestand.LeesRecord(Leerlingbestand::RecordNummer(1, 1 + volgende % Leerlingen), r);
    }
};

struct Reeks {
    std::vector<double> ms;
    int mislukt = 0;
    double mediaan() const
    {
        if (ms.empty())
            return 0;
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2];
    }
    double gemiddeld() const
    {
        double som = 0;
        for (double m : ms)
            som += m;
        return ms.empty() ? 0 : som / double(ms.size());
    }
    double langste() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

template <typename Werk>
void meet(Reeks& reeks, Werk&& werk)
{
    QElapsedTimer klok;
    klok.start();
    const bool gelukt = werk();
    reeks.ms.push_back(klok.nsecsElapsed() / 1e6);
    reeks.mislukt += !gelukt;
}

int vergelijk(const QString& map, int n)
{
    maakKlas(map);
    Visite visite(map);
    // One of each first: the mount's first look at the folder is not a visit's cost.
    visite.bewaar();
    visite.lees();
    kaalBestand(map);
    Reeks bewaren, lezen, kaal;
    for (int i = 0; i < n; ++i) {
        meet(bewaren, [&] { return visite.bewaar(); });
        meet(lezen, [&] { return visite.lees(); });
        meet(kaal, [&] { return kaalBestand(map); });
    }
    std::printf("One mount, no contention, %d rounds in %s\n\n", n, qPrintable(QDir(map).absolutePath()));
    std::printf("%-52s %9s %9s %9s %7s\n", "", "median ms", "mean ms", "max ms", "failed");
    const auto regel = [](const char* wat, const Reeks& r) {
        std::printf("%-52s %9.2f %9.2f %9.1f %7d\n", wat, r.mediaan(), r.gemiddeld(), r.langste(), r.mislukt);
    };
    regel("locked visit that stores a result", bewaren);
    regel("locked visit that reads one record", lezen);
    regel("bare create-write-fdatasync-close-unlink, 212 bytes", kaal);
    const double basis = kaal.mediaan() > 0 ? kaal.mediaan() : 1;
    std::printf("\nstore / bare %.2f, read / bare %.2f (medians); retry questions %d\n", bewaren.mediaan() / basis,
                lezen.mediaan() / basis, visite.herhaalvragen);
    std::printf("meting bewaren %.3f lezen %.3f kaal %.3f vragen %d\n", bewaren.mediaan(), lezen.mediaan(), kaal.mediaan(),
                visite.herhaalvragen);
    return bewaren.mislukt + lezen.mislukt + kaal.mislukt == 0 ? 0 : 1;
}

void merk(const char* wat)
{
    // Straight to the descriptor, so that the marker stands between the
    // system calls exactly where it was written.
    const QByteArray regel = QByteArray(wat) + '\n';
    [[maybe_unused]] const ssize_t n = ::write(2, regel.constData(), size_t(regel.size()));
}

int spoor(const QString& map)
{
    maakKlas(map);
    Visite visite(map);
    visite.bewaar();
    visite.lees();
    // A store as a lesson makes it: not right after another visit of this
    // workstation (which would first give a waiting one its turn).
    QThread::msleep(100);
    merk("==begin bewaren==");
    const bool a = visite.bewaar();
    merk("==end bewaren==");
    QThread::msleep(100);
    merk("==begin lezen==");
    const bool b = visite.lees();
    merk("==end lezen==");
    merk("==begin kaal==");
    const bool c = kaalBestand(map);
    merk("==end kaal==");
    return a && b && c ? 0 : 1;
}

// ---- gedrag ----

QString fout(int e)
{
    return e == 0 ? u"ok"_s : QString::fromLatin1(strerrorname_np(e));
}

void uitslag(const char* proef, const QString& wat)
{
    std::printf("%-68s %s\n", proef, qPrintable(wat));
    std::fflush(stdout);
}

int openen(const QString& pad, int vlaggen)
{
    return ::open(pad8(pad).constData(), vlaggen | O_CLOEXEC, 0644);
}

// POSIX record locks belong to a process: only another process meets ours.
// Runs werk in a child and gives its errno (0: it succeeded).
template <typename Werk>
int inAnderProces(Werk&& werk)
{
    const pid_t kind = ::fork();
    if (kind == 0)
        ::_exit(werk());
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : EINTR;
}

// Rounds in which a child on mount A and one on mount B, started on the same
// moment, both made the same new file (O_EXCL) or folder.
QString tegelijk(const QString& a, const QString& b, bool map)
{
    constexpr int Rondes = 60;
    int beide = 0;
    for (int r = 0; r < Rondes; ++r) {
        const QString naam = u"/tegelijk-%1.bench"_s.arg(r);
        const auto maak = [&](const QString& pad) {
            return map ? ::mkdir(pad8(pad).constData(), 0777) == 0 : [&] {
                const int fd = openen(pad, O_WRONLY | O_CREAT | O_EXCL);
                return fd >= 0 && ::close(fd) == 0;
            }();
        };
        const auto start = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
        pid_t kinderen[2];
        for (int i = 0; i < 2; ++i) {
            kinderen[i] = ::fork();
            if (kinderen[i] == 0) {
                std::this_thread::sleep_until(start);
                ::_exit(maak((i == 0 ? a : b) + naam) ? 0 : 1);
            }
        }
        int gemaakt = 0;
        for (const pid_t k : kinderen) {
            int status = 0;
            ::waitpid(k, &status, 0);
            gemaakt += WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        beide += gemaakt == 2;
        if (map)
            ::rmdir(pad8(a + naam).constData());
        else
            ::unlink(pad8(a + naam).constData());
    }
    return u"%1 of %2"_s.arg(beide).arg(Rondes);
}

int gedrag(const QString& a, const QString& b)
{
    const QString pa = a + u"/proef.bench"_s, pb = b + u"/proef.bench"_s;
    ::unlink(pad8(pa).constData());
    std::printf("Two mounts of one folder: A %s, B %s\n\n", qPrintable(a), qPrintable(b));

    // O_EXCL: the second workstation's create must fail.
    int fa = openen(pa, O_RDWR | O_CREAT | O_EXCL);
    uitslag("create O_EXCL on A", fout(fa < 0 ? errno : 0));
    int fb = openen(pb, O_RDWR | O_CREAT | O_EXCL);
    uitslag("then create O_EXCL on B (must fail: EEXIST)", fout(fb < 0 ? errno : 0));
    if (fb >= 0)
        ::close(fb);

    // Locks across mounts.
    fb = openen(pb, O_RDWR);
    uitslag("flock LOCK_EX on A", fout(::flock(fa, LOCK_EX | LOCK_NB) == 0 ? 0 : errno));
    uitslag("then flock LOCK_EX|LOCK_NB on B (held elsewhere: EWOULDBLOCK)",
            fout(::flock(fb, LOCK_EX | LOCK_NB) == 0 ? 0 : errno));
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    uitslag("fcntl F_SETLK write lock on A", fout(::fcntl(fa, F_SETLK, &fl) == 0 ? 0 : errno));
    uitslag("then fcntl F_SETLK on B, another process (held elsewhere: EAGAIN)", fout(inAnderProces([&] {
                const int f = openen(pb, O_RDWR);
                struct flock l {};
                l.l_type = F_WRLCK;
                l.l_whence = SEEK_SET;
                return f < 0 ? errno : ::fcntl(f, F_SETLK, &l) == 0 ? 0 : errno;
            })));

    // A lock file is taken over as stale by its age: the modification time
    // of a file just made must be now, as seen from either mount.
    const auto leeftijd = [](const QString& pad) {
        struct stat s {};
        struct timespec nu {};
        ::clock_gettime(CLOCK_REALTIME, &nu);
        if (::stat(pad8(pad).constData(), &s) != 0)
            return fout(errno);
        return u"%1 s"_s.arg(double(nu.tv_sec - s.st_mtim.tv_sec) + (nu.tv_nsec - s.st_mtim.tv_nsec) / 1e9, 0, 'f', 3);
    };
    uitslag("age of the new file by its modification time, on A", leeftijd(pa));
    uitslag("  on B", leeftijd(pb));

    // Seen at once on the other mount?
    const char woord[] = "zichtbaar";
    [[maybe_unused]] ssize_t w = ::write(fa, woord, sizeof woord - 1);
    ::fdatasync(fa);
    struct stat st {};
    ::stat(pad8(pb).constData(), &st);
    uitslag("9 bytes written on A: size seen at once on B", QString::number(st.st_size));
    char terug[16] = {};
    const ssize_t gelezen = ::pread(fb, terug, sizeof terug, 0);
    uitslag("  read at once on B through a descriptor open before", QString::number(gelezen) + u" bytes"_s);

    // Removing and renaming over an open file.
    uitslag("unlink on A while B has it open", fout(::unlink(pad8(pa).constData()) == 0 ? 0 : errno));
    ::close(fa);
    ::close(fb);
    ::unlink(pad8(pa).constData());
    const auto vul = [](const QString& pad, const QByteArray& inhoud) {
        QFile f(pad);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhoud) == inhoud.size();
    };
    vul(pa, "oud");
    vul(a + u"/nieuw.bench"_s, "nieuw");
    uitslag("rename over an existing file", fout(::rename(pad8(a + u"/nieuw.bench"_s).constData(), pad8(pa).constData()) == 0 ? 0 : errno));
    vul(a + u"/nieuw.bench"_s, "nieuwer");
    fb = openen(pb, O_RDONLY);
    uitslag("rename on A over a file open on B", fout(::rename(pad8(a + u"/nieuw.bench"_s).constData(), pad8(pa).constData()) == 0 ? 0 : errno));
    ::close(fb);
    fa = openen(pa, O_RDONLY);
    uitslag("unlink on A of a file open on A", fout(::unlink(pad8(pa).constData()) == 0 ? 0 : errno));
    ::close(fa);
    ::unlink(pad8(pa).constData());
    ::unlink(pad8(a + u"/nieuw.bench"_s).constData());

    // Removing right after closing, as a lock is let go: how often it fails.
    for (const bool metFlock : {true, false}) {
        QMap<QString, int> mislukt;
        int keer = 0;
        for (int i = 0; i < 100; ++i) {
            const int fd = openen(pa, O_RDWR | O_CREAT | O_EXCL);
            if (fd < 0) {
                ++mislukt[u"create "_s + fout(errno)];
                ::usleep(100'000);
                ::unlink(pad8(pa).constData());
                continue;
            }
            if (metFlock) {
                ::flock(fd, LOCK_EX | LOCK_NB);
                struct flock l {};
                l.l_type = F_WRLCK;
                l.l_whence = SEEK_SET;
                ::fcntl(fd, F_SETLK, &l);
            }
            [[maybe_unused]] ssize_t n = ::write(fd, "1234\nbench\n", 11);
            ::fdatasync(fd);
            ::close(fd);
            ++keer;
            if (::unlink(pad8(pa).constData()) != 0) {
                ++mislukt[fout(errno)];
                for (int k = 0; k < 100 && ::unlink(pad8(pa).constData()) != 0 && errno != ENOENT; ++k)
                    ::usleep(10'000);
            }
        }
        QStringList tekst;
        int totaal = 0;
        for (auto it = mislukt.cbegin(); it != mislukt.cend(); ++it) {
            tekst << u"%1 x%2"_s.arg(it.key()).arg(it.value());
            totaal += it.value();
        }
        uitslag(metFlock ? "unlink right after close, locked (flock + fcntl) as QLockFile does"
                         : "unlink right after close, not locked",
                u"%1 failed of %2%3"_s.arg(totaal).arg(keer).arg(tekst.isEmpty() ? QString() : u" ("_s + tekst.join(u", ") + u')'));
    }

    // fsync and fdatasync.
    fa = openen(pa, O_RDWR | O_CREAT);
    uitslag("fsync", fout(::fsync(fa) == 0 ? 0 : errno));
    uitslag("fdatasync", fout(::fdatasync(fa) == 0 ? 0 : errno));
    ::close(fa);
    ::unlink(pad8(pa).constData());

    // Whole-file writes as the settings are written, while the other mount reads now and then.
    int vervangMislukt = 0;
    QStringList redenen;
    for (int i = 0; i < 50; ++i) {
        QFile lezer(b + u"/GEHEEL.BENCH"_s);
        if (i % 2)
            lezer.open(QIODevice::ReadOnly);
        const QString reden = Vervangbestand::schrijf(a + u"/GEHEEL.BENCH"_s, QByteArray::number(i));
        if (!reden.isEmpty()) {
            ++vervangMislukt;
            if (!redenen.contains(reden))
                redenen << reden;
        }
    }
    QStringList rest;
    for (const QString& n : QDir(a).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (Vervangbestand::isTijdelijkVan(n, u"GEHEEL.BENCH"_s) || n.startsWith(u".fuse_hidden"_s))
            rest << n;
    uitslag("whole-file write (temporary file, rename), B reading every 2nd",
            u"%1 failed of 50%2"_s.arg(vervangMislukt).arg(redenen.isEmpty() ? QString() : u" ("_s + redenen.join(u"; ") + u')'));
    uitslag("  temporary files left", rest.isEmpty() ? u"0"_s : QString::number(rest.size()) + u": "_s + rest.join(u", "));
    QFile::remove(a + u"/GEHEEL.BENCH"_s);

    // The two workstations at the same moment, as waiting ones meet a lock
    // that was just let go: may both make the same file or folder?
    uitslag("create O_EXCL of one new file on A and B at once, both made", tegelijk(a, b, false));
    uitslag("mkdir of one new folder on A and B at once, both made", tegelijk(a, b, true));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == u"vergelijk")
        return vergelijk(args[2], args.size() > 3 ? std::max(1, args[3].toInt()) : 50);
    if (args.size() == 3 && args[1] == u"spoor")
        return spoor(args[2]);
    if (args.size() == 4 && args[1] == u"gedrag")
        return gedrag(args[2], args[3]);
    std::fprintf(stderr, "usage: bench_netwerkschijf vergelijk FOLDER [N] | spoor FOLDER | gedrag FOLDER_A FOLDER_B\n");
    return 2;
}
