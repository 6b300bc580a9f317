// SPDX-License-Identifier: EUPL-1.2
// Throughput of the pupil file under contention: 1, 2, 4 and 8 processes (the
// workstations of a classroom) each make N locked visits. A visit raises a
// counter in one record that all processes share and a counter in the
// process's own record (a read-modify-write of each, under the one lock). At
// the end every counter must hold exactly what was added to it; anything less
// is an update that one workstation overwrote for another.
//
//     bench_leerlingbestand [N] [FOLDER] [--map DIR]... [--processen 1,2,4,8] [--tijd S] [--controle DIR]
//
//     N            visits per process (default 1000)
//     FOLDER       the folder of every process (default: a scratch folder)
//     --map        the folder of a process instead, once for each (process w
//                  uses the w-th, modulo their number): on a network share
//                  one mount per workstation, all naming the same shared
//                  folder; the first one is prepared and checked
//     --processen  the rounds to run (default 1,2,4,8)
//     --tijd       a round that has not ended after S seconds hangs: the
//                  processes are stopped and report what they did
//     --controle   the shared folder as the server sees it, to check the file
//                  afterwards without going through a mount that may hang
//
// The processes are copies of this program (--werker); they all wait for one
// start signal, so process start-up is not counted.
#include "Werkplekken.h"
#include "records/Leerlingbestand.h"
#include "records/Proeftoegang.h"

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

void verhoog(Proeftoegang::Toegang& t, int nummer)
{
    LeerlingRecord r = t.lees(nummer);
    r.Achternaam = QString::number(teller(r) + 1);
    t.schrijf(nummer, r);
}

int werker(const QString& map, int index, int n)
{
    int herhaalvragen = 0;
    int meldingen = 0;
    // The user would be asked; the bench says "again", until its time limit stops it.
    Leerlingbestand bestand(map, {[&] {
                                      ++herhaalvragen;
                                      return !werkplekken::gestopt();
                                  },
                                  [&](const QString&) { ++meldingen; },
                                  [&](const QString& probleem) {
                                      if (herhaalvragen++ == 0)
                                          std::fprintf(stderr, "probleem: %s\n", qPrintable(probleem));
                                      return !werkplekken::gestopt();
                                  }});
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
    int gedaan = 0;
    for (; gedaan < n && !werkplekken::gestopt(); ++gedaan) {
        klok.start();
        const bool gelukt = Proeftoegang::bezoek(bestand, [&](Proeftoegang::Toegang& t) {
            verhoog(t, GedeeldRecord);
            verhoog(t, eigenRecord(index));
        });
        const qint64 ns = klok.nsecsElapsed();
        som += ns;
        langste = std::max(langste, ns);
        if (!gelukt)
            ++mislukt;
    }
    // Visits that were made, each of them counted in the two records.
    std::printf("%d %d %d %lld %lld %lld %d\n", mislukt, herhaalvragen, meldingen, (long long)som, (long long)langste,
                (long long)totaal.nsecsElapsed(), gedaan - mislukt);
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
    int slotresten = 0; // lock files left when all processes had ended
    int vastgelopen = 0;  // processes not done within the time limit
    bool goed = true;
};

Uitslag ronde(const QStringList& mappen, const QString& controle, int processen, int n, int tijd)
{
    Uitslag u;
    u.processen = processen;
    const QString map = mappen.first();
    QFile::remove(map + u'/' + Leerlingbestand::Naam);
    // What the round before left was reported with it.
    for (const QString& slot : werkplekken::slotbestanden(controle))
        QFile::remove(controle + u'/' + slot);
    Leerlingbestand bestand(map, {});
    LeerlingRecord gedeeld = LeerlingRecord::leeg();
    gedeeld.KlasNaam = u"#BENCH"_s;
    gedeeld.Voornaam = u"Gedeeld"_s;
    gedeeld.Achternaam = u"0"_s;
    if (!bestand.SchrijfRecord(GedeeldRecord, gedeeld))
        qFatal("cannot write the pupil file");
    for (int w = 0; w < processen; ++w) {
        LeerlingRecord eigen = gedeeld;
        eigen.Voornaam = u"Werker %1"_s.arg(w);
        if (!bestand.SchrijfRecord(eigenRecord(w), eigen))
            qFatal("cannot write the pupil file");
    }

    std::vector<std::unique_ptr<QProcess>> werkers;
    for (int w = 0; w < processen; ++w) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {u"--werker"_s, mappen[w % mappen.size()], QString::number(w), QString::number(n)});
        werkers.push_back(std::move(p));
    }
    const QDeadlineTimer deadline = werkplekken::tijdslimiet(tijd);
    if (!werkplekken::geefStart(werkers, deadline))
        u.goed = false;
    QElapsedTimer klok;
    klok.start();
    u.vastgelopen = werkplekken::wachtOpEinde(werkers, deadline);
    u.seconden = klok.nsecsElapsed() / 1e9;
    u.slotresten = int(werkplekken::slotbestanden(controle).size());

    qint64 som = 0;
    qint64 langste = 0;
    std::vector<int> gelukt(size_t(processen), 0);
    for (int w = 0; w < processen; ++w) {
        QProcess* p = werkers[size_t(w)].get();
        int mislukt = 0, herhaal = 0, meld = 0;
        long long s = 0, l = 0, duur = 0;
        const QByteArray regel = p->readAll().trimmed();
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0
            || std::sscanf(regel.constData(), "%d %d %d %lld %lld %lld %d", &mislukt, &herhaal, &meld, &s, &l, &duur,
                           &gelukt[size_t(w)])
                != 7) {
            u.goed = false;
            continue;
        }
        u.mislukt += mislukt + meld;
        u.herhaalvragen += herhaal;
        som += s;
        langste = std::max<qint64>(langste, l);
        u.bezoeken += gelukt[size_t(w)] + mislukt;
        u.eersteKlaar = u.eersteKlaar == 0 ? duur / 1e9 : std::min(u.eersteKlaar, duur / 1e9);
        u.laatsteKlaar = std::max(u.laatsteKlaar, duur / 1e9);
    }
    u.gemiddeldMs = u.bezoeken ? som / 1e6 / double(u.bezoeken) : 0;
    u.langsteMs = langste / 1e6;

    // Read without the lock: every process has ended.
    const std::vector<LeerlingRecord> inhoud = werkplekken::records(controle);
    const auto lees = [&](int nummer) {
        return nummer <= int(inhoud.size()) ? inhoud[size_t(nummer - 1)] : LeerlingRecord::leeg();
    };
    u.verloren = -teller(lees(GedeeldRecord));
    for (int w = 0; w < processen; ++w)
        u.verloren += 2LL * gelukt[size_t(w)] - teller(lees(eigenRecord(w)));
    return u;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == u"--werker") {
        werkplekken::stopBijSigterm();
        return werker(args[2], args[3].toInt(), args[4].toInt());
    }

    int n = 1000;
    int tijd = 0;
    QStringList mappen;
    QString controle;
    QList<int> rondes{1, 2, 4, 8};
    bool nGelezen = false;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == u"--map" && i + 1 < args.size()) {
            mappen << args[++i];
        } else if (args[i] == u"--processen" && i + 1 < args.size()) {
            rondes.clear();
            for (const QString& p : args[++i].split(u','))
                rondes << std::max(1, p.toInt());
        } else if (args[i] == u"--tijd" && i + 1 < args.size()) {
            tijd = args[++i].toInt();
        } else if (args[i] == u"--controle" && i + 1 < args.size()) {
            controle = args[++i];
        } else if (!nGelezen) {
            n = std::max(1, args[i].toInt());
            nGelezen = true;
        } else {
            mappen.prepend(args[i]);
        }
    }
    QTemporaryDir tijdelijk;
    if (mappen.isEmpty())
        mappen << tijdelijk.path();
    const QString map = mappen.first();
    QDir().mkpath(map);
    if (controle.isEmpty())
        controle = map;

    std::printf("Pupil file, %d locked visits per process; a visit adds 1 to the shared record\n"
                "and 1 to the process's own record. Folder %s\n\n",
                n, qPrintable(QDir(map).absolutePath()));
    // "first/last done": when the quickest and the slowest process had made
    // all their visits. Far apart means the lock went to one process in
    // bursts while the others napped.
    std::printf("%9s %8s %10s %9s %9s %18s %8s %13s %6s %5s\n", "processes", "visits", "visits/s", "mean ms", "max ms",
                "first/last done s", "retries", "lost updates", "locks", "hung");
    bool goed = true;
    for (const int processen : rondes) {
        const Uitslag u = ronde(mappen, controle, processen, n, tijd);
        std::printf("%9d %8lld %10.0f %9.3f %9.2f %8.2f / %-7.2f %8d %13lld %6d %5d\n", u.processen,
                    (long long)u.bezoeken, u.bezoeken / u.seconden, u.gemiddeldMs, u.langsteMs, u.eersteKlaar,
                    u.laatsteKlaar, u.herhaalvragen, (long long)u.verloren, u.slotresten, u.vastgelopen);
        std::fflush(stdout);
        if (!u.goed || u.verloren != 0 || u.mislukt != 0 || u.slotresten != 0 || u.vastgelopen != 0) {
            std::printf("          ^ FAILED:%s%s%s%s%s\n", u.goed ? "" : " a process gave no report;",
                        u.verloren ? " updates lost;" : "", u.mislukt ? " visits failed;" : "",
                        u.slotresten ? " lock files left;" : "", u.vastgelopen ? " processes hung (stopped);" : "");
            goed = false;
        }
    }
    return goed ? 0 : 1;
}
