// SPDX-License-Identifier: EUPL-1.2
// A write that arrives late. One workstation (the holder) does a change of
// the pupil file and is made to stand still at one system call of it, in
// turn at every call: the process itself is stopped there, or (--fuse) the
// share's client program, so that the call it had sent arrives later.
// Meanwhile another workstation takes the lock over and changes the file;
// then the first goes on. Whatever it then writes may not lose, double or
// misplace a pupil or a grade, and a change of it that did not stay in the
// file must be reported to it as not stored.
//
//   laatschrijven [--map DIR] [--map-ander DIR] [--fuse PID] [--ander-cmd "unshare ..."]
//                 [--zonder-serverslot] [--elders] [--verouderd MS] [--geduld N] [--bewerking NAAM]
//
// --map is the holder's folder (a fresh temporary one when not given),
// --map-ander the same folder as the other workstation sees it (another
// mount of the share). --ander-cmd runs the other workstation through a
// command of its own (a process namespace of its own); --elders tells it to
// judge the holder as one of another computer without that (the test's
// way). It prints one line per freeze and a total, and exits 1 when anything
// was lost or nothing was tried.
//
// The roles, run by the driver as programs of their own:
//   laatschrijven houder MAP BEWERKING K   stops (SIGSTOP) at call K; with
//        --fuse it writes a line to fd 3 instead and waits for one on fd 4
//   laatschrijven ander MAP                the other workstation's change
#include "records/Leerlingbestand.h"
#include "records/Onderbreking.h"
#include "records/Slot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Opties {
    QString map;
    QString mapAnder;
    qint64 fuse = 0;
    QString anderCmd;
    bool zonderServerslot = false;
    bool elders = false;
    int verouderd = 400;
    int geduld = -1;
    QStringList bewerkingen{u"opslaan"_s, u"leerling"_s, u"klas"_s};
};

// What a workstation is told goes to the log (LAATSCHRIJVEN_LOG=1): the
// outcome that counts is what its change reports.
// How often a workstation waits on when it is asked whether to (-1: always).
// An SMB share does not let the lock be taken over from a workstation that
// still has the pupil file open, however long it stands still: the other
// workstation gives up after this many questions, and its change is not made.
int geduld = -1;

Bestandsvragen stil()
{
    static const bool log = qEnvironmentVariableIsSet("LAATSCHRIJVEN_LOG");
    return {[] { return geduld < 0 || geduld-- > 0; },
            [](const QString& m) {
                if (log)
                    std::fprintf(stderr, "  melding: %s\n", qPrintable(m.left(120)));
            },
            [](const QString& m) {
                std::fprintf(stderr, "  probleem: %s\n", qPrintable(m.left(120)));
                return false;
            },
            {}};
}

LeerlingRecord leerling(const QString& klas, const QString& voornaam, const QString& achternaam, int cijfer)
{
    LeerlingRecord r;
    r.KlasNaam = VastVeld<10>(QString(u'#' + klas));
    r.Voornaam = VastVeld<15>(voornaam);
    r.Achternaam = VastVeld<15>(achternaam);
    r.Les5Cijfer = qint16(cijfer);
    return r;
}

// Class 1A of five pupils, each with a grade of their own, and two classes after it.
void beginstand(const QString& map)
{
    QFile::remove(map + u"/glijpeil.dat"_s);
    Leerlingbestand b(map, stil());
    const QList<QPair<QString, QStringList>> klassen = {
        {u"1A"_s, {u"Anna"_s, u"Bert"_s, u"Cas"_s, u"Dirk"_s, u"Eva"_s}},
        {u"2B"_s, {u"Fien"_s, u"Gijs"_s}},
        {u"3C"_s, {u"Hans"_s, u"Ida"_s, u"Jet"_s}},
    };
    int cijfer = 1;
    for (const auto& [klas, namen] : klassen) {
        const auto k = b.VoegKlasToe(leerling(klas, namen.first(), u"Pupil"_s, cijfer++));
        for (qsizetype i = 1; k && i < namen.size(); ++i)
            (void)b.VoegLeerlingToe(k->klas, leerling(klas, namen[i], u"Pupil"_s, cijfer++), QString(u'#' + klas));
    }
}

Leerlingbestand::Leerling wie(const QString& klas, const QString& voornaam)
{
    return Leerlingbestand::Leerling::van(QString(u'#' + klas), leerling(klas, voornaam, u"Pupil"_s, 0));
}

// The holder's change; true when it was reported stored.
bool doeBewerking(Leerlingbestand& b, const QString& bewerking)
{
    if (bewerking == u"opslaan"_s) {
        const auto p = b.WijzigLeerling(wie(u"1A"_s, u"Dirk"_s), {1, 4}, [](LeerlingRecord& r) { r.Les6Cijfer = 9; });
        return p && p->klas != 0;
    }
    if (bewerking == u"leerling"_s) {
        const auto w = b.WisLeerling(wie(u"1A"_s, u"Bert"_s), {1, 2});
        return w && w->wissing == Leerlingbestand::Wissing::Gewist;
    }
    const auto k = b.WisKlas(u"#1A"_s, 1);
    return k && *k;
}

// The other workstation's change: Anna deleted (everyone after her in 1A
// moves up a place), a grade for Eva and one for Hans. False when it gave up
// waiting before the first of them.
bool doeAndere(Leerlingbestand& b)
{
    if (!b.WisLeerling(wie(u"1A"_s, u"Anna"_s), {1, 1}))
        return false;
    (void)b.WijzigLeerling(wie(u"1A"_s, u"Eva"_s), {1, 5}, [](LeerlingRecord& r) { r.Les6Cijfer = 7; });
    (void)b.WijzigLeerling(wie(u"3C"_s, u"Hans"_s), {3, 1}, [](LeerlingRecord& r) { r.Les6Cijfer = 7; });
    return true;
}

QByteArray inhoud(const QString& map)
{
    QFile f(map + u"/glijpeil.dat"_s);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Who stands where, for a person to read.
QString beschrijf(const QByteArray& bytes)
{
    QStringList uit;
    for (qsizetype n = 0; n * LeerlingRecord::Grootte < bytes.size(); ++n) {
        const LeerlingRecord r = decodeer(QByteArrayView(bytes).sliced(n * LeerlingRecord::Grootte));
        if (!r.isLeegSlot() && !r.Voornaam.tekst().trimmed().isEmpty())
            uit << u"%1:%2(%3/%4)"_s.arg(n % 30 == 0 ? r.KlasNaam.tekst().trimmed() : QString(), r.Voornaam.tekst().trimmed())
                       .arg(r.Les5Cijfer)
                       .arg(r.Les6Cijfer);
    }
    return uit.join(u' ');
}

int rolHouder(const QString& map, const QString& bewerking, int k, bool viaFuse)
{
    Onderbreking::zetStop(k, [viaFuse] {
        if (!viaFuse) {
            std::raise(SIGSTOP);
            return;
        }
        // The share's client is stopped by the driver; the call goes out
        // after this and waits in the kernel.
        char c = 'k';
        if (::write(3, &c, 1) != 1 || ::read(4, &c, 1) != 1)
            std::_Exit(3);
    });
    Leerlingbestand b(map, stil());
    const bool bewaard = doeBewerking(b, bewerking);
    std::printf("%s %d\n", bewaard ? "bewaard" : "niet", Onderbreking::aanroepenGeteld());
    return 0;
}

int rolAnder(const QString& map)
{
    Leerlingbestand b(map, stil());
    std::printf("%s\n", doeAndere(b) ? "gedaan" : "opgegeven");
    return 0;
}

struct Telling {
    int stops = 0, overnames = 0, laatGevangen = 0, welBewaard = 0, voorzichtig = 0, verloren = 0, nietGestopt = 0,
        geweigerd = 0;
};

// The file as it may be afterwards, worked out on copies without anybody in
// the way: the other's change alone (the holder's did not stay), or the
// holder's before it or after it.
struct Verwacht {
    QByteArray nul, a, b, ab, ba;
};

QByteArray naToepassen(const QString& map, const QString& bewerking, bool eerstHouder, bool andere, bool danHouder)
{
    beginstand(map);
    Leerlingbestand b(map, stil());
    if (eerstHouder)
        doeBewerking(b, bewerking);
    if (andere)
        doeAndere(b);
    if (danHouder)
        doeBewerking(b, bewerking);
    return inhoud(map);
}

Verwacht verwacht(const QString& bewerking)
{
    QTemporaryDir d;
    return {naToepassen(d.path(), bewerking, false, false, false), naToepassen(d.path(), bewerking, true, false, false),
            naToepassen(d.path(), bewerking, false, true, false), naToepassen(d.path(), bewerking, true, true, false),
            naToepassen(d.path(), bewerking, false, true, true)};
}

bool slotStaat(const QString& map)
{
    return !QDir(map + u'/' + Slot::Naam).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

pid_t startHouder(const QString& zelf, const QStringList& args, int uit, int naarDrijver, int naarHouder)
{
    QList<QByteArray> argv8{QFile::encodeName(zelf)};
    for (const QString& a : args)
        argv8 << a.toLocal8Bit();
    const pid_t kind = ::fork();
    if (kind != 0)
        return kind;
    ::dup2(uit, 1);
    ::dup2(naarDrijver, 3);
    ::dup2(naarHouder, 4);
    std::vector<char*> argv;
    for (QByteArray& a : argv8)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    std::_Exit(127);
}

QByteArray leesAlles(int fd)
{
    QByteArray alles;
    char buf[256];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        alles.append(buf, n);
    return alles;
}

int drijf(const Opties& o)
{
    const QString zelf = QCoreApplication::applicationFilePath();
    QStringList algemeen;
    if (o.zonderServerslot)
        algemeen << u"--zonder-serverslot"_s;
    Telling t;
    for (const QString& bewerking : o.bewerkingen) {
        const Verwacht v = verwacht(bewerking);
        int aantal = 0;
        {
            beginstand(o.map);
            Leerlingbestand b(o.map, stil());
            Onderbreking::zetStop(-1, nullptr);
            doeBewerking(b, bewerking);
            aantal = Onderbreking::aanroepenGeteld();
        }
        for (int k = 0; k < aantal; ++k) {
            beginstand(o.map);
            int uit[2], naarDrijver[2], naarHouder[2];
            if (::pipe(uit) != 0 || ::pipe(naarDrijver) != 0 || ::pipe(naarHouder) != 0)
                return 2;
            QStringList args = algemeen;
            args << u"houder"_s << o.map << bewerking << QString::number(k);
            if (o.fuse)
                args << u"--via-fuse"_s;
            const pid_t houder = startHouder(zelf, args, uit[1], naarDrijver[1], naarHouder[0]);
            ::close(uit[1]);
            ::close(naarDrijver[1]);
            ::close(naarHouder[0]);
            // Until it stands still at call k (or ends before it).
            int status = 0;
            bool gestopt = false;
            if (o.fuse) {
                char c;
                gestopt = ::read(naarDrijver[0], &c, 1) == 1;
                if (gestopt) {
                    ::kill(pid_t(o.fuse), SIGSTOP);
                    gestopt = ::write(naarHouder[1], &c, 1) == 1;
                    ::usleep(50'000); // the call on its way into the stopped client
                }
            } else {
                ::waitpid(houder, &status, WUNTRACED);
                gestopt = WIFSTOPPED(status);
            }
            bool hield = false;
            bool opgegeven = false;
            if (gestopt) {
                ++t.stops;
                hield = slotStaat(o.mapAnder);
                // The other workstation, on its own mount and in its own namespaces.
                QStringList a = o.anderCmd.isEmpty() ? QStringList() : QProcess::splitCommand(o.anderCmd);
                a << zelf << algemeen << u"--verouderd"_s << QString::number(o.verouderd) << u"--geduld"_s
                  << QString::number(o.geduld);
                if (o.elders)
                    a << u"--elders"_s;
                a << u"ander"_s << o.mapAnder;
                QProcess ander;
                ander.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                ander.start(a.takeFirst(), a);
                if (!ander.waitForFinished(180'000) || ander.exitCode() != 0) {
                    std::fprintf(stderr, "%s, call %d: the other workstation did not finish\n", qPrintable(bewerking), k);
                    ander.kill();
                }
                opgegeven = !ander.readAllStandardOutput().startsWith("gedaan");
                ::kill(o.fuse ? pid_t(o.fuse) : houder, SIGCONT);
            } else {
                ++t.nietGestopt;
            }
            const QByteArray uitkomst = leesAlles(uit[0]);
            ::waitpid(houder, &status, 0);
            for (int fd : {uit[0], naarDrijver[0], naarHouder[1]})
                ::close(fd);
            if (!gestopt)
                continue;
            const bool bewaard = uitkomst.startsWith("bewaard");
            // The file as the next workstation finds it: its visit takes over
            // whatever lock is left and undoes a change cut off halfway.
            {
                Leerlingbestand lezer(o.mapAnder, stil());
                LeerlingRecord w;
                (void)lezer.LeesKlassenLijst(w);
            }
            const QByteArray eind = inhoud(o.mapAnder);
            const QStringList rest = QDir(o.mapAnder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            // The other's change made: it stands, with the holder's before or
            // after it, or without it. Given up (the server kept the file for
            // the stopped holder): the holder's change alone, or nothing.
            const bool heel = opgegeven ? eind == v.a : eind == v.ab || eind == v.ba;
            const bool zonder = opgegeven ? eind == v.nul : eind == v.b;
            const bool goed = (bewaard ? heel : heel || zonder) && rest == QStringList{u"glijpeil.dat"_s};
            if (!goed) {
                ++t.verloren;
                std::printf("LOST %s call %d (lock held %d, holder said %s): %s\n   left: %s\n", qPrintable(bewerking), k, hield,
                            bewaard ? "stored" : "not stored", qPrintable(beschrijf(eind)), qPrintable(rest.join(u", "_s)));
            } else if (opgegeven) {
                ++t.geweigerd;
            } else if (hield) {
                ++t.overnames;
                if (!bewaard && zonder)
                    ++t.laatGevangen;
                else if (bewaard)
                    ++t.welBewaard;
                else
                    ++t.voorzichtig;
            }
        }
    }
    std::printf("freezes %d, of which the lock was held and taken over %d: late changes reported not stored and not in the "
                "file %d, stored before the takeover %d, reported not stored though they stayed %d; takeovers the server "
                "refused while the stopped one held the file open %d; lost %d; ended before the freeze %d\n",
                t.stops, t.overnames, t.laatGevangen, t.welBewaard, t.voorzichtig, t.geweigerd, t.verloren, t.nietGestopt);
    return t.verloren == 0 && t.stops > 0 && t.overnames + t.geweigerd > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    Opties o;
    bool viaFuse = false;
    const auto waarde = [&](const QString& naam) {
        const qsizetype i = args.indexOf(naam);
        if (i < 0 || i + 1 >= args.size())
            return QString();
        const QString w = args[i + 1];
        args.remove(i, 2);
        return w;
    };
    const auto vlag = [&](const QString& naam) { return args.removeOne(naam); };
    o.map = waarde(u"--map"_s);
    o.mapAnder = waarde(u"--map-ander"_s);
    o.fuse = waarde(u"--fuse"_s).toLongLong();
    o.anderCmd = waarde(u"--ander-cmd"_s);
    if (const QString v = waarde(u"--verouderd"_s); !v.isEmpty())
        o.verouderd = v.toInt();
    if (const QString g = waarde(u"--geduld"_s); !g.isEmpty())
        o.geduld = g.toInt();
    geduld = o.geduld;
    if (const QString b = waarde(u"--bewerking"_s); !b.isEmpty())
        o.bewerkingen = {b};
    o.zonderServerslot = vlag(u"--zonder-serverslot"_s);
    o.elders = vlag(u"--elders"_s);
    viaFuse = vlag(u"--via-fuse"_s);
    if (o.zonderServerslot)
        Leerlingbestand::zetServerslot(false);
    Slot::zetVerouderdNa(o.verouderd);
    Slot::zetAlsElders(o.elders);
    if (args.value(0) == u"houder"_s)
        return rolHouder(args.value(1), args.value(2), args.value(3).toInt(), viaFuse);
    if (args.value(0) == u"ander"_s)
        return rolAnder(args.value(1));
    QTemporaryDir tijdelijk;
    if (o.map.isEmpty())
        o.map = tijdelijk.path();
    if (o.mapAnder.isEmpty())
        o.mapAnder = o.map;
    return drijf(o);
}
