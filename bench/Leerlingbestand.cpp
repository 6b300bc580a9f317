// Throughput of the pupil file under contention: 1, 2, 4 and 8 processes (the
// workstations of a classroom) each make N locked visits. A visit raises a
// counter in one record that all processes share and a counter in the
// process's own record (a read-modify-write of each, under the one lock). At
// the end every counter must hold exactly what was added to it; anything less
// is an update that one workstation overwrote for another.
//
//     bench_leerlingbestand [N] [FOLDER]     (default N 1000, a temporary folder)
//
// The processes are copies of this program (--werker); they all wait for one
// start signal, so process start-up is not counted.
#include "records/Leerlingbestand.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int GedeeldRecord = 1;

int eigenRecord(int werker)
{
    return 2 + werker;
}

// The counters are kept as decimal text in Achternaam: a text field, as most
// of what the program writes, and wide enough for any count this makes.
qint64 teller(const LeerlingRecord& r)
{
    return r.Achternaam.tekst().trimmed().toLongLong();
}

void verhoog(Leerlingbestand::Toegang& t, int nummer)
{
    LeerlingRecord r = t.lees(nummer);
    r.Achternaam = QString::number(teller(r) + 1);
    t.schrijf(nummer, r);
}

int werker(const QString& map, int index, int n)
{
    int herhaalvragen = 0;
    int meldingen = 0;
    Leerlingbestand bestand(map, {[&] {
                                      ++herhaalvragen; // the user would be asked; the bench says "again"
                                      return true;
                                  },
                                  [&](const QString&) { ++meldingen; }});
    std::printf("klaar\n");
    std::fflush(stdout);
    char regel[16];
    if (!std::fgets(regel, sizeof regel, stdin))
        return 1;

    int mislukt = 0;
    qint64 som = 0;
    qint64 langste = 0;
    QElapsedTimer totaal;
    totaal.start();
    QElapsedTimer klok;
    for (int i = 0; i < n; ++i) {
        klok.start();
        const bool gelukt = bestand.bezoek([&](Leerlingbestand::Toegang& t) {
            verhoog(t, GedeeldRecord);
            verhoog(t, eigenRecord(index));
        });
        const qint64 ns = klok.nsecsElapsed();
        som += ns;
        langste = std::max(langste, ns);
        if (!gelukt)
            ++mislukt;
    }
    std::printf("%d %d %d %lld %lld %lld\n", mislukt, herhaalvragen, meldingen, (long long)som, (long long)langste,
                (long long)totaal.nsecsElapsed());
    return 0;
}

struct Uitslag {
    int processen = 0;
    qint64 bezoeken = 0;
    double seconden = 0;
    double gemiddeldMs = 0;
    double langsteMs = 0;
    double eersteKlaar = 0; // seconds until the first process was done
    double laatsteKlaar = 0;
    int herhaalvragen = 0;
    int mislukt = 0;
    qint64 verloren = 0;
    bool goed = true;
};

Uitslag ronde(const QString& map, int processen, int n)
{
    Uitslag u;
    u.processen = processen;
    QFile::remove(map + u'/' + Leerlingbestand::Naam);
    Leerlingbestand bestand(map, {});
    LeerlingRecord gedeeld = LeerlingRecord::leeg();
    gedeeld.KlasNaam = u"#BENCH"_s;
    gedeeld.Voornaam = u"Gedeeld"_s;
    gedeeld.Achternaam = u"0"_s;
    bestand.SchrijfRecord(GedeeldRecord, gedeeld);
    for (int w = 0; w < processen; ++w) {
        LeerlingRecord eigen = gedeeld;
        eigen.Voornaam = u"Werker %1"_s.arg(w);
        bestand.SchrijfRecord(eigenRecord(w), eigen);
    }

    std::vector<std::unique_ptr<QProcess>> werkers;
    for (int w = 0; w < processen; ++w) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {u"--werker"_s, map, QString::number(w), QString::number(n)});
        werkers.push_back(std::move(p));
    }
    for (auto& p : werkers) {
        while (!p->canReadLine() && p->state() != QProcess::NotRunning)
            p->waitForReadyRead(10'000);
        if (p->readLine().trimmed() != "klaar")
            u.goed = false;
    }

    QElapsedTimer klok;
    klok.start();
    // QProcess only hands buffered input to a process inside a wait on that
    // process: without the flush here the later processes would start only
    // when the parent got round to waiting for them.
    for (auto& p : werkers) {
        p->write("start\n");
        p->waitForBytesWritten(10'000);
    }
    for (auto& p : werkers)
        p->waitForFinished(-1);
    u.seconden = klok.nsecsElapsed() / 1e9;

    qint64 som = 0;
    qint64 langste = 0;
    for (auto& p : werkers) {
        int mislukt = 0, herhaal = 0, meld = 0;
        long long s = 0, l = 0, duur = 0;
        const QByteArray regel = p->readAll().trimmed();
        if (p->exitCode() != 0
            || std::sscanf(regel.constData(), "%d %d %d %lld %lld %lld", &mislukt, &herhaal, &meld, &s, &l, &duur)
                != 6) {
            u.goed = false;
            continue;
        }
        u.mislukt += mislukt + meld;
        u.herhaalvragen += herhaal;
        som += s;
        langste = std::max<qint64>(langste, l);
        u.bezoeken += n;
        u.eersteKlaar = u.eersteKlaar == 0 ? duur / 1e9 : std::min(u.eersteKlaar, duur / 1e9);
        u.laatsteKlaar = std::max(u.laatsteKlaar, duur / 1e9);
    }
    u.gemiddeldMs = u.bezoeken ? som / 1e6 / double(u.bezoeken) : 0;
    u.langsteMs = langste / 1e6;

    LeerlingRecord r;
    bestand.LeesRecord(GedeeldRecord, r);
    u.verloren = qint64(processen) * n - teller(r);
    for (int w = 0; w < processen; ++w) {
        bestand.LeesRecord(eigenRecord(w), r);
        u.verloren += n - teller(r);
    }
    return u;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == u"--werker")
        return werker(args[2], args[3].toInt(), args[4].toInt());

    const int n = args.size() > 1 ? std::max(1, args[1].toInt()) : 1000;
    QTemporaryDir tijdelijk;
    const QString map = args.size() > 2 ? args[2] : tijdelijk.path();
    QDir().mkpath(map);

    std::printf("Pupil file, %d locked visits per process; a visit adds 1 to the shared record\n"
                "and 1 to the process's own record. Folder %s\n\n",
                n, qPrintable(QDir(map).absolutePath()));
    // "first/last done": when the quickest and the slowest process had made
    // all their visits. Far apart means the lock went to one process in
    // bursts while the others napped.
    std::printf("%9s %8s %10s %9s %9s %18s %8s %13s\n", "processes", "visits", "visits/s", "mean ms", "max ms",
                "first/last done s", "retries", "lost updates");
    bool goed = true;
    for (const int processen : {1, 2, 4, 8}) {
        const Uitslag u = ronde(map, processen, n);
        std::printf("%9d %8lld %10.0f %9.3f %9.2f %8.2f / %-7.2f %8d %13lld\n", u.processen,
                    (long long)u.bezoeken, u.bezoeken / u.seconden, u.gemiddeldMs, u.langsteMs, u.eersteKlaar,
                    u.laatsteKlaar, u.herhaalvragen, (long long)u.verloren);
        std::fflush(stdout);
        if (!u.goed || u.verloren != 0 || u.mislukt != 0) {
            std::printf("          ^ FAILED (%d visits failed)\n", u.mislukt);
            goed = false;
        }
    }
    return goed ? 0 : 1;
}
