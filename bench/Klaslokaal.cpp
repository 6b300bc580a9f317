// SPDX-License-Identifier: EUPL-1.2
// A full classroom at the bell: thirty pupils, each at a workstation of its
// own, store the grade of the lesson they just finished within the same few
// seconds, then practise on for two minutes, storing a practice grade every
// few seconds; meanwhile the teacher clears passwords and adds a pupil.
//
//     bench_klaslokaal [--map DIR]... [--bel S] [--oefenen S] [--tijd S] [--controle DIR] [--pids FILE]
//
// --map once per workstation (a mount of the share each; the pupils take the
// first thirty, the teacher the next, round), --bel the seconds within which
// the bell's grades come (10), --oefenen the practice after it (120), --tijd
// the time limit of the run (600), --controle the shared folder as the server
// sees it, to check afterwards without the lock. It prints the counts that
// docs/netwerkschijven.md shows, and exits 1 when a grade was lost or doubled,
// or a pupil is missing.
#include "Werkplekken.h"

#include "records/Leerlingbestand.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int Leerlingen = 30;
const QString Klas1 = u"#1A"_s;
const QString Klas2 = u"#2B"_s;

LeerlingRecord leerling(const QString& klas, const QString& voornaam)
{
    LeerlingRecord r = werkplekken::kindRecord(klas, voornaam);
    r.Wachtwoord = u"#GEHEIM"_s;
    return r;
}

// The user says "again" to every question, until the time limit stops the workstation.
Bestandsvragen vragen(int& herhaalvragen, int& meldingen)
{
    return {[&] {
                ++herhaalvragen;
                return !werkplekken::gestopt();
            },
            [&](const QString& melding) {
                ++meldingen;
                std::fprintf(stderr, "melding: %s\n", qPrintable(QString(melding).replace(u"\r\n"_s, u" "_s)));
            },
            [&](const QString&) {
                ++herhaalvragen;
                return !werkplekken::gestopt();
            }};
}

bool wachtOpStart()
{
    std::printf("klaar\n");
    std::fflush(stdout);
    char regel[16];
    return std::fgets(regel, sizeof regel, stdin) != nullptr;
}

void sluimer(QRandomGenerator& toeval, int vanMs, int totMs)
{
    QThread::msleep(static_cast<unsigned long>(vanMs + int(toeval.bounded(totMs - vanMs))));
}

// One pupil: the bell's grade within `bel` seconds, then practice until the
// practice time is over. Found by name: a password the teacher cleared
// meanwhile does not lose the grade.
int leerlingWerkplek(const QString& map, int nummer, int bel, int oefenen)
{
    int herhaalvragen = 0, meldingen = 0;
    Leerlingbestand bestand(map, vragen(herhaalvragen, meldingen));
    QRandomGenerator toeval(quint32(nummer * 7919));
    const QString naam = werkplekken::kind(nummer);
    Leerlingbestand::Leerling wie = Leerlingbestand::Leerling::van(Klas1, leerling(Klas1, naam));
    Leerlingbestand::Plaats plaats{1, nummer};
    std::vector<qint64> bezoeken;
    int geoefend = 0, wachtwoordWeg = 0;
    const auto bewaar = [&](const std::function<void(LeerlingRecord&)>& wijzig) {
        for (int poging = 0; poging < 2; ++poging) {
            QElapsedTimer klok;
            klok.start();
            const auto p = bestand.WijzigLeerling(wie, plaats, wijzig);
            bezoeken.push_back(klok.nsecsElapsed());
            if (p && p->klas != 0) {
                plaats = *p;
                return true;
            }
            if (!p)
                return false;
            // Not found by names and password: the teacher cleared it. Who
            // the pupil is does not change with the password.
            LeerlingRecord nu;
            const auto gevonden = bestand.LeesLeerling(wie, plaats, nu);
            if (!gevonden || gevonden->klas == 0)
                return false;
            ++wachtwoordWeg;
            wie = Leerlingbestand::Leerling::van(Klas1, nu);
        }
        return false;
    };
    if (!wachtOpStart())
        return 1;
    QElapsedTimer sinds;
    sinds.start();
    sluimer(toeval, 0, bel * 1000);
    const bool belBewaard = bewaar([nummer](LeerlingRecord& r) { r.Les5Cijfer = qint16(1 + nummer % 10); });
    const qint64 belOm = sinds.elapsed();
    while (!werkplekken::gestopt() && sinds.elapsed() < qint64(bel + oefenen) * 1000) {
        sluimer(toeval, 3000, 10'000);
        if (bewaar([](LeerlingRecord& r) { ++r.Meetles1Waarden[1]; }))
            ++geoefend;
    }
    std::printf("leerling %s %d %lld %d %d %d %d\n", qPrintable(naam), belBewaard ? 1 : 0, (long long)belOm, geoefend,
                herhaalvragen, meldingen, wachtwoordWeg);
    for (const qint64 ns : bezoeken)
        std::printf("bezoek %lld\n", (long long)ns);
    return 0;
}

// The teacher: a password cleared every few seconds, a pupil added to 2B halfway.
int leraarWerkplek(const QString& map, int bel, int oefenen)
{
    int herhaalvragen = 0, meldingen = 0;
    Leerlingbestand bestand(map, vragen(herhaalvragen, meldingen));
    QRandomGenerator toeval(20'261'213);
    std::vector<qint64> bezoeken;
    const auto meet = [&](auto&& werk) {
        QElapsedTimer klok;
        klok.start();
        auto uitkomst = werk();
        bezoeken.push_back(klok.nsecsElapsed());
        return uitkomst;
    };
    if (!wachtOpStart())
        return 1;
    QElapsedTimer sinds;
    sinds.start();
    int gewist = 0;
    bool toegevoegd = false;
    QThread::msleep(static_cast<unsigned long>(bel * 1000));
    while (!werkplekken::gestopt() && sinds.elapsed() < qint64(bel + oefenen) * 1000) {
        sluimer(toeval, 2000, 6000);
        if (!toegevoegd && sinds.elapsed() > qint64(bel + oefenen / 2) * 1000) {
            const auto p = meet([&] { return bestand.VoegLeerlingToe(2, leerling(Klas2, u"Nieuw"_s), Klas2); });
            toegevoegd = p && p->gedaan();
            continue;
        }
        // As the teacher module does: the pupil read, the question, the field cleared.
        const int s = 1 + int(toeval.bounded(Leerlingen));
        const auto op = meet([&] { return bestand.LeesLeerlingOp(Klas1, 1, s); });
        if (!op || op->klas == 0 || op->record.isLeegSlot())
            continue;
        const auto p = meet([&] {
            return bestand.WijzigLeerling(Leerlingbestand::Leerling::van(Klas1, op->record), {1, s},
                                          [](LeerlingRecord& r) { r.Wachtwoord = QString(); });
        });
        gewist += p && p->klas != 0;
    }
    std::printf("leraar %d %d %d %d\n", gewist, toegevoegd ? 1 : 0, herhaalvragen, meldingen);
    for (const qint64 ns : bezoeken)
        std::printf("bezoek %lld\n", (long long)ns);
    return 0;
}

double percentiel(std::vector<qint64> ns, double p)
{
    if (ns.empty())
        return 0;
    std::sort(ns.begin(), ns.end());
    return double(ns[std::min(ns.size() - 1, size_t(p * double(ns.size() - 1) + 0.5))]) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && (args[1] == u"--leerling" || args[1] == u"--leraar"))
        werkplekken::stopBijSigterm();
    if (args.size() == 6 && args[1] == u"--leerling")
        return leerlingWerkplek(args[2], args[3].toInt(), args[4].toInt(), args[5].toInt());
    if (args.size() == 5 && args[1] == u"--leraar")
        return leraarWerkplek(args[2], args[3].toInt(), args[4].toInt());

    int bel = 10, oefenen = 120, tijd = 600;
    QStringList mappen;
    QString controle, pids;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--map")
            mappen << args[i + 1];
        else if (args[i] == u"--bel")
            bel = args[i + 1].toInt();
        else if (args[i] == u"--oefenen")
            oefenen = args[i + 1].toInt();
        else if (args[i] == u"--tijd")
            tijd = args[i + 1].toInt();
        else if (args[i] == u"--controle")
            controle = args[i + 1];
        else if (args[i] == u"--pids")
            pids = args[i + 1];
    }
    QTemporaryDir tijdelijk;
    if (mappen.isEmpty())
        mappen << tijdelijk.path();
    if (controle.isEmpty())
        controle = mappen.first();
    QFile::remove(mappen.first() + u'/' + Leerlingbestand::Naam);
    {
        Leerlingbestand bestand(mappen.first(), {});
        (void)bestand.VoegKlasToe(leerling(Klas1, werkplekken::kind(1)));
        for (int i = 2; i <= Leerlingen; ++i)
            (void)bestand.VoegLeerlingToe(1, leerling(QString(), werkplekken::kind(i)));
        (void)bestand.VoegKlasToe(leerling(Klas2, u"Eerste"_s));
    }

    std::vector<std::unique_ptr<QProcess>> werkplekken;
    for (int w = 0; w <= Leerlingen; ++w) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString eigen = mappen[w % mappen.size()];
        const QStringList opdracht = w < Leerlingen
            ? QStringList{u"--leerling"_s, eigen, QString::number(w + 1), QString::number(bel), QString::number(oefenen)}
            : QStringList{u"--leraar"_s, eigen, QString::number(bel), QString::number(oefenen)};
        p->setChildProcessModifier([] { ::setpgid(0, 0); });
        p->start(QCoreApplication::applicationFilePath(), opdracht);
        werkplekken.push_back(std::move(p));
    }
    if (!pids.isEmpty()) {
        QFile f(pids);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            for (size_t w = 0; w < werkplekken.size(); ++w)
                f.write(QByteArray::number(qulonglong(w)) + ' ' + QByteArray::number(werkplekken[w]->processId()) + '\n');
    }
    const QDeadlineTimer deadline = werkplekken::tijdslimiet(tijd);
    werkplekken::geefStart(werkplekken, deadline);
    const int vastgelopen = werkplekken::wachtOpEinde(werkplekken, deadline);
    const QStringList slotresten = werkplekken::slotbestanden(controle);

    std::vector<qint64> bezoeken;
    std::map<QString, std::pair<bool, int>> gemeld; // per pupil: the bell's grade stored, practice stores
    qint64 laatsteBel = 0;
    int herhaalvragen = 0, meldingen = 0, wachtwoordWeg = 0, gewist = 0, toegevoegd = 0, zonderVerslag = 0;
    for (auto& p : werkplekken) {
        bool verslag = false;
        for (const QByteArray& regel : p->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> w = regel.trimmed().split(' ');
            if (w[0] == "bezoek" && w.size() == 2) {
                bezoeken.push_back(w[1].toLongLong());
            } else if (w[0] == "leerling" && w.size() == 8) {
                verslag = true;
                gemeld[QString::fromLatin1(w[1])] = {w[2] == "1", w[4].toInt()};
                if (w[2] == "1")
                    laatsteBel = std::max(laatsteBel, w[3].toLongLong());
                herhaalvragen += w[5].toInt();
                meldingen += w[6].toInt();
                wachtwoordWeg += w[7].toInt();
            } else if (w[0] == "leraar" && w.size() == 5) {
                verslag = true;
                gewist = w[1].toInt();
                toegevoegd = w[2].toInt();
                herhaalvragen += w[3].toInt();
                meldingen += w[4].toInt();
            }
        }
        zonderVerslag += !verslag;
    }

    // The file as the server holds it, without the lock.
    const std::vector<LeerlingRecord> records = werkplekken::records(controle);
    int verloren = 0, extra = 0, belWeg = 0, ontbreekt = 0, dubbel = 0;
    std::map<QString, int> gezien;
    bool nieuwGezien = false;
    for (size_t n = 0; n < records.size(); ++n) {
        const LeerlingRecord& r = records[n];
        const QString naam = r.Voornaam.tekst().trimmed();
        if (r.isLeegSlot() || naam.isEmpty())
            continue;
        nieuwGezien = nieuwGezien || naam == u"Nieuw"_s;
        if (n >= size_t(Leerlingen))
            continue;
        ++gezien[naam];
        const auto g = gemeld.find(naam);
        if (g == gemeld.end())
            continue;
        verloren += std::max(0, g->second.second - r.Meetles1Waarden[1]);
        extra += std::max(0, r.Meetles1Waarden[1] - g->second.second);
        belWeg += g->second.first && r.Les5Cijfer == 0;
    }
    for (int i = 1; i <= Leerlingen; ++i) {
        const int keer = gezien[werkplekken::kind(i)];
        ontbreekt += keer == 0;
        dubbel += keer > 1;
    }
    int belBewaard = 0, geoefend = 0;
    for (const auto& [naam, g] : gemeld) {
        belBewaard += g.first;
        geoefend += g.second;
    }
    const auto regel = [](const char* wat, const QString& waarde) { std::printf("  %-56s %s\n", wat, qPrintable(waarde)); };
    std::printf("%d pupils at the bell (within %d s), %d s of practice, a teacher\n", Leerlingen, bel, oefenen);
    regel("bell grades stored", QString::number(belBewaard));
    regel("practice grades stored", QString::number(geoefend));
    regel("lost / extra (practice counters)", u"%1 / %2"_s.arg(verloren).arg(extra));
    regel("bell grades missing from the file", QString::number(belWeg));
    regel("pupils missing / doubled", u"%1 / %2"_s.arg(ontbreekt).arg(dubbel));
    regel("pupil added by the teacher, in the file", nieuwGezien && toegevoegd ? u"yes"_s : u"no"_s);
    regel("passwords cleared; grades stored after one", u"%1; %2"_s.arg(gewist).arg(wachtwoordWeg));
    regel("retry questions, messages", u"%1, %2"_s.arg(herhaalvragen).arg(meldingen));
    regel("visits", QString::number(bezoeken.size()));
    regel("visit, median / 99th percentile / longest, ms",
          u"%1 / %2 / %3"_s.arg(percentiel(bezoeken, 0.5), 0, 'f', 1).arg(percentiel(bezoeken, 0.99), 0, 'f', 1)
              .arg(percentiel(bezoeken, 1.0), 0, 'f', 1));
    regel("the last bell grade stored, s after the bell", QString::number(laatsteBel / 1000.0, 'f', 1));
    regel("workstations hung / without report", u"%1 / %2"_s.arg(vastgelopen).arg(zonderVerslag));
    regel("lock files left", QString::number(slotresten.size()));
    const bool goed = verloren == 0 && extra == 0 && belWeg == 0 && ontbreekt == 0 && dubbel == 0 && zonderVerslag == 0
        && belBewaard == Leerlingen && nieuwGezien;
    return goed ? 0 : 1;
}
