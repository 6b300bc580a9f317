// SPDX-License-Identifier: EUPL-1.2
// A teacher and four pupils at work on the pupil file at the same moment.
//
//     bench_samenwerken [N] [oud] [--map DIR]... [--tijd S] [--controle DIR] [--pids FILE]
//
//     N        operations per workstation (default 300)
//     oud      the whole-record writes at a remembered slot, as the program
//              made them before, for comparison
//     --map    the folder of a workstation, once for each (workstation w
//              uses the w-th, modulo their number): on a network share one
//              mount per workstation, all naming the same shared folder; the
//              first one is prepared and checked. Default: a scratch folder.
//     --tijd   a run that has not ended after S seconds hangs: the
//              workstations are stopped and report what they did
//     --controle the shared folder as the server sees it, to check the
//              file afterwards without going through a mount that may hang
//
// Class 1 holds 30 pupils. Four pupil workstations (copies of this program,
// --leerling) each own a quarter of them and store results for them over and
// over: a counter in Meetles1Waarden[1], raised by one at each store, the way a
// lesson stores its fields (Leerlingbestand::WijzigLeerling). Meanwhile a
// teacher workstation (--leraar) clears passwords and lets pupils redo lesson
// 6, each time after reading the pupil's record and pausing as for the
// question; deletes five pupils (the pupils after them move down a slot, in
// one visit, as the teacher module does); and adds pupils to class 2 while
// the pupils add themselves to it. At the end every surviving pupil's counter
// must hold exactly what their workstation stored, no pupil may be missing
// or doubled, and every pupil added to class 2 must be there.
#include "Werkplekken.h"
#include "records/Leerlingbestand.h"
#include "records/Proeftoegang.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <unistd.h>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Leerlingen = 30;
constexpr int Werkplekken = 4;
constexpr int Gewist = 5;
const QString Klas1 = u"#1A"_s;
const QString Klas2 = u"#2B"_s;

QString naam(int i)
{
    return werkplekken::kind(i);
}

LeerlingRecord leerling(const QString& klas, const QString& voornaam)
{
    LeerlingRecord r = werkplekken::kindRecord(klas, voornaam);
    r.Wachtwoord = u"#GEHEIM"_s;
    r.Les6Cijfer = 7;
    return r;
}

// Each text a workstation was shown, once, on its error output.
void meldEenmaal(const char* soort, const QString& tekst)
{
    static QSet<QString> gemeld;
    if (!gemeld.contains(tekst)) {
        gemeld << tekst;
        std::fprintf(stderr, "%s: %s\n", soort, qPrintable(QString(tekst).replace(u"\r\n"_s, u" "_s)));
    }
}

// The user says "again" to every question, until the bench's time limit
// stops the workstation.
Bestandsvragen vragen(int& herhaalvragen, int& meldingen)
{
    return {[&] {
                ++herhaalvragen;
                return !werkplekken::gestopt();
            },
            [&](const QString& melding) {
                ++meldingen;
                meldEenmaal("melding", melding);
            },
            [&](const QString& probleem) {
                ++herhaalvragen;
                meldEenmaal("probleem", probleem);
                return !werkplekken::gestopt();
            }};
}

// What every workstation reports at its end, after its own lines.
void einde(int herhaalvragen, int meldingen, int verschoven, int weg, const werkplekken::Bezoekklok& klok)
{
    std::printf("einde %d %d %d %d %lld %lld %lld %d\n", herhaalvragen, meldingen, verschoven, weg,
                (long long)klok.aantal, (long long)klok.somNs, (long long)klok.langsteNs, werkplekken::gestopt() ? 1 : 0);
}

bool wachtOpStart()
{
    std::printf("klaar\n");
    std::fflush(stdout);
    char regel[16];
    return std::fgets(regel, sizeof regel, stdin) != nullptr;
}

// A pupil workstation: stores results for its own pupils, n times in all,
// and adds three pupils of its own to class 2 along the way.
int leerlingWerkplek(const QString& map, int index, int n, bool oud)
{
    int herhaalvragen = 0, meldingen = 0;
    Leerlingbestand bestand(map, vragen(herhaalvragen, meldingen));
    werkplekken::Bezoekklok klok;
    struct Eigen {
        QString naam;
        Leerlingbestand::Plaats plaats;
        LeerlingRecord geheugen; // the record as read at sign-in (the old way writes it back whole)
        int opgeslagen = 0;
        bool weg = false;
    };
    std::vector<Eigen> eigen;
    for (int i = 1 + index; i <= Leerlingen; i += Werkplekken) {
        Eigen e{naam(i), {1, i}, {}, 0, false};
        if (!bestand.LeesRecord(Leerlingbestand::RecordNummer(1, i), e.geheugen))
            qFatal("cannot read the pupil file");
        eigen.push_back(e);
    }
    if (!wachtOpStart())
        return 1;

    int verschoven = 0, weg = 0;
    QStringList toegevoegd;
    for (int i = 0; i < n && !werkplekken::gestopt(); ++i) {
        Eigen& e = eigen[size_t(i) % eigen.size()];
        if (e.weg)
            continue;
        QThread::usleep(500); // the lesson goes on between two stores, as the teacher's questions do
        if (oud) {
            ++e.geheugen.Meetles1Waarden[1];
            if (klok.meet([&] { return bestand.SchrijfRecord(Leerlingbestand::RecordNummer(1, e.plaats.slot), e.geheugen); }))
                ++e.opgeslagen;
        } else {
            const auto plaats = klok.meet([&] {
                return bestand.WijzigLeerling(Leerlingbestand::Leerling::van(Klas1, e.geheugen), e.plaats,
                                              [](LeerlingRecord& r) { ++r.Meetles1Waarden[1]; });
            });
            if (plaats && plaats->klas == 0) {
                e.weg = true;
                ++weg;
            } else if (plaats) {
                verschoven += plaats->slot != e.plaats.slot;
                e.plaats = *plaats;
                ++e.opgeslagen;
            }
        }
        if (i % (n / 3 + 1) == n / 6) {
            const QString nieuw = u"L%1-%2"_s.arg(index).arg(toegevoegd.size());
            if (klok.meet([&] { const auto p = bestand.VoegLeerlingToe(2, leerling(QString(), nieuw)); return p && p->gedaan(); }))
                toegevoegd << nieuw;
        }
    }
    for (const Eigen& e : eigen)
        std::printf("opgeslagen %s %d %d\n", qPrintable(e.naam), e.opgeslagen, e.weg ? 1 : 0);
    for (const QString& t : toegevoegd)
        std::printf("toegevoegd %s\n", qPrintable(t));
    einde(herhaalvragen, meldingen, verschoven, weg, klok);
    return 0;
}

// The teacher's deletion of the pupil in slot s, as the teacher module makes it.
bool wis(Leerlingbestand& bestand, int s)
{
    return Proeftoegang::bezoek(bestand, [&](Proeftoegang::Toegang& t) {
        const auto nr = [](int slot) { return Leerlingbestand::RecordNummer(1, slot); };
        int e = s + 1;
        while (e <= Leerlingen && !t.lees(nr(e)).isLeegSlot())
            ++e;
        const VastVeld<10> klas = t.lees(nr(1)).KlasNaam;
        for (int i = s; i <= e - 2; ++i) {
            LeerlingRecord r = t.lees(nr(i + 1));
            if (i == 1)
                r.KlasNaam = klas;
            t.schrijf(nr(i), r);
        }
        t.schrijf(nr(e - 1), LeerlingRecord::leeg());
    });
}

// The teacher's workstation.
int leraarWerkplek(const QString& map, int n, bool oud)
{
    int herhaalvragen = 0, meldingen = 0;
    Leerlingbestand bestand(map, vragen(herhaalvragen, meldingen));
    werkplekken::Bezoekklok klok;
    QRandomGenerator toeval(20'250'101);
    if (!wachtOpStart())
        return 1;

    QStringList gewist, toegevoegd;
    int nieuweSlot = 2; // the old way: the teacher's own counter of the new class's slots
    for (int i = 0; i < n && !werkplekken::gestopt(); ++i) {
        if (i % (n / Gewist + 1) == n / (2 * Gewist) && gewist.size() < Gewist) {
            // Delete the pupil in a slot among the first ones still taken.
            const int s = 1 + int(toeval.bounded(Leerlingen - Gewist));
            LeerlingRecord r;
            klok.meet([&] { return bestand.LeesRecord(Leerlingbestand::RecordNummer(1, s), r); });
            if (klok.meet([&] { return wis(bestand, s); }))
                gewist << r.Voornaam.tekst().trimmed();
            continue;
        }
        if (i % 20 == 10 && toegevoegd.size() < 10) {
            const QString nieuw = u"T-%1"_s.arg(toegevoegd.size());
            LeerlingRecord r = leerling(Klas2, nieuw);
            if (klok.meet([&] {
                    return oud ? bestand.SchrijfRecord(Leerlingbestand::RecordNummer(2, nieuweSlot++), r)
                               : [&] { const auto p = bestand.VoegLeerlingToe(2, r); return p && p->gedaan(); }();
                }))
                toegevoegd << nieuw;
            continue;
        }
        // Clear a password or let the pupil redo lesson 6: read, the question, write.
        const int s = 1 + int(toeval.bounded(Leerlingen - Gewist));
        LeerlingRecord gelezen;
        klok.meet([&] { return bestand.LeesRecord(Leerlingbestand::RecordNummer(1, s), gelezen); });
        if (gelezen.isLeegSlot())
            continue;
        QThread::usleep(500); // the teacher reads the question and answers
        const bool code = i % 2 == 0;
        if (oud) {
            code ? void(gelezen.Wachtwoord = QString()) : void(gelezen.Les6Cijfer = 0);
            klok.meet([&] { return bestand.SchrijfRecord(Leerlingbestand::RecordNummer(1, s), gelezen); });
        } else {
            klok.meet([&] {
                return bestand.WijzigLeerling(Leerlingbestand::Leerling::van(Klas1, gelezen), {1, s}, [code](LeerlingRecord& r) {
                    code ? void(r.Wachtwoord = QString()) : void(r.Les6Cijfer = 0);
                });
            });
        }
    }
    for (const QString& g : gewist)
        std::printf("gewist %s\n", qPrintable(g));
    for (const QString& t : toegevoegd)
        std::printf("toegevoegd %s\n", qPrintable(t));
    einde(herhaalvragen, meldingen, 0, 0, klok);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && (args[1] == u"--leerling" || args[1] == u"--leraar"))
        werkplekken::stopBijSigterm();
    if (args.size() == 6 && args[1] == u"--leerling")
        return leerlingWerkplek(args[2], args[3].toInt(), args[4].toInt(), args[5] == u"oud");
    if (args.size() == 5 && args[1] == u"--leraar")
        return leraarWerkplek(args[2], args[3].toInt(), args[4] == u"oud");

    int n = 300;
    bool oud = false;
    int tijd = 0;
    QStringList mappen;
    QString controle;
    QString pids;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == u"oud")
            oud = true;
        else if (args[i] == u"--map" && i + 1 < args.size())
            mappen << args[++i];
        else if (args[i] == u"--tijd" && i + 1 < args.size())
            tijd = args[++i].toInt();
        else if (args[i] == u"--controle" && i + 1 < args.size())
            controle = args[++i];
        else if (args[i] == u"--pids" && i + 1 < args.size())
            pids = args[++i];
        else
            n = std::max(30, args[i].toInt());
    }
    QTemporaryDir tijdelijk;
    if (mappen.isEmpty())
        mappen << tijdelijk.path();
    const QString map = mappen.first();
    if (controle.isEmpty())
        controle = map;
    QFile::remove(map + u'/' + Leerlingbestand::Naam);
    {
        Leerlingbestand bestand(map, {});
        (void)bestand.VoegKlasToe(leerling(Klas1, naam(1)));
        for (int i = 2; i <= Leerlingen; ++i)
            (void)bestand.VoegLeerlingToe(1, leerling(QString(), naam(i)));
        (void)bestand.VoegKlasToe(leerling(Klas2, u"T-eerste"_s));
    }

    std::vector<std::unique_ptr<QProcess>> werkplekken;
    for (int w = 0; w <= Werkplekken; ++w) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString soort = oud ? u"oud"_s : u"nieuw"_s;
        const QString eigenMap = mappen[w % mappen.size()];
        QStringList opdracht = w < Werkplekken
            ? QStringList{u"--leerling"_s, eigenMap, QString::number(w), QString::number(n), soort}
            : QStringList{u"--leraar"_s, eigenMap, QString::number(n), soort};
        opdracht.prepend(QCoreApplication::applicationFilePath());
        // A drill may start a workstation inside another command: another
        // process namespace, another clock (WERKPLEK_OMHULSEL_<w>, words).
        const QStringList omhulsel = qEnvironmentVariable(qPrintable(u"WERKPLEK_OMHULSEL_%1"_s.arg(w))).split(u' ', Qt::SkipEmptyParts);
        opdracht = omhulsel + opdracht;
        // Each workstation in a process group of its own, the command around
        // it included: a drill that freezes it stops that group, by its id,
        // and nothing else of the machine.
        p->setChildProcessModifier([] { ::setpgid(0, 0); });
        p->start(opdracht.first(), opdracht.mid(1));
        werkplekken.push_back(std::move(p));
    }
    if (!pids.isEmpty()) {
        QFile f(pids);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            for (int w = 0; w <= Werkplekken; ++w)
                f.write(QByteArray::number(w) + ' ' + QByteArray::number(werkplekken[w]->processId()) + '\n');
    }
    // Timed from here: a workstation may hang already while it reads its
    // pupils, before the start.
    const QDeadlineTimer deadline = werkplekken::tijdslimiet(tijd);
    QElapsedTimer klok;
    klok.start();
    werkplekken::geefStart(werkplekken, deadline);
    const int vastgelopen = werkplekken::wachtOpEinde(werkplekken, deadline);
    const double seconden = klok.nsecsElapsed() / 1e9;
    // Counted before anything here takes the lock: a stale lock would be taken over.
    const QStringList slotresten = werkplekken::slotbestanden(controle);

    QMap<QString, int> opgeslagen; // stores each pupil's workstation made
    QSet<QString> gewist, weg, toegevoegd{u"T-eerste"_s};
    int herhaalvragen = 0, meldingen = 0, verschoven = 0, geweigerd = 0, zonderVerslag = 0;
    werkplekken::Bezoekklok bezoeken;
    for (auto& p : werkplekken) {
        bool verslag = false;
        for (const QByteArray& regel : p->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> w = regel.trimmed().split(' ');
            if (w[0] == "opgeslagen" && w.size() == 4) {
                opgeslagen[QString::fromLatin1(w[1])] = w[2].toInt();
                if (w[3] == "1")
                    weg << QString::fromLatin1(w[1]);
            } else if (w[0] == "gewist" && w.size() == 2) {
                gewist << QString::fromLatin1(w[1]);
            } else if (w[0] == "toegevoegd" && w.size() == 2) {
                toegevoegd << QString::fromLatin1(w[1]);
            } else if (w[0] == "einde" && w.size() == 9) {
                verslag = true;
                herhaalvragen += w[1].toInt();
                meldingen += w[2].toInt();
                verschoven += w[3].toInt();
                geweigerd += w[4].toInt();
                bezoeken.voegToe({w[5].toLongLong(), w[6].toLongLong(), w[7].toLongLong()});
            }
        }
        zonderVerslag += !verslag;
    }

    // What the file holds now, read without the lock: every workstation has ended.
    const std::vector<LeerlingRecord> inhoud = werkplekken::records(controle);
    const auto lees = [&](int nummer) {
        return nummer <= int(inhoud.size()) ? inhoud[size_t(nummer - 1)] : LeerlingRecord::leeg();
    };
    qint64 verloren = 0, teveel = 0;
    int ontbreekt = 0, dubbel = 0, klas2Weg = 0;
    QMap<QString, int> gevonden;
    for (int s = 1; s <= Leerlingen; ++s) {
        const LeerlingRecord r = lees(Leerlingbestand::RecordNummer(1, s));
        if (r.isLeegSlot())
            break;
        const QString v = r.Voornaam.tekst().trimmed();
        if (++gevonden[v] > 1) {
            ++dubbel;
            continue;
        }
        const int verschil = opgeslagen.value(v) - r.Meetles1Waarden[1];
        verschil > 0 ? verloren += verschil : teveel -= verschil;
    }
    for (int i = 1; i <= Leerlingen; ++i)
        if (!gevonden.contains(naam(i)) && !gewist.contains(naam(i)))
            ++ontbreekt;
    QSet<QString> inKlas2;
    for (int s = 1; s <= Leerlingen; ++s) {
        const LeerlingRecord r = lees(Leerlingbestand::RecordNummer(2, s));
        if (r.isLeegSlot())
            break;
        inKlas2 << r.Voornaam.tekst().trimmed();
    }
    for (const QString& t : toegevoegd)
        klas2Weg += !inKlas2.contains(t);
    const LeerlingRecord eerste = lees(1);

    qint64 totaal = 0;
    for (int o : opgeslagen)
        totaal += o;
    std::printf("Teacher and pupils at once (%s): %d workstations x %d operations in %.1f s\n\n",
                oud ? "whole records at the remembered slot, the old way" : "each store finds its pupil and changes its own fields",
                Werkplekken + 1, n, seconden);
    std::printf("%-58s %lld\n", "results stored by the pupils' workstations", (long long)totaal);
    std::printf("%-58s %lld\n", "  lost (in the file fewer than stored)", (long long)verloren);
    std::printf("%-58s %lld\n", "  extra (in the file more than stored)", (long long)teveel);
    std::printf("%-58s %d\n", "stores that found their pupil moved down", verschoven);
    std::printf("%-58s %d\n", "stores refused: the pupil was deleted", geweigerd);
    std::printf("%-58s %lld\n", "pupils deleted by the teacher", (long long)gewist.size());
    std::printf("%-58s %d\n", "pupils missing (not deleted)", ontbreekt);
    std::printf("%-58s %d\n", "pupils doubled", dubbel);
    std::printf("%-58s %lld\n", "pupils added to class 2 (teacher and pupils)", (long long)toegevoegd.size());
    std::printf("%-58s %d\n", "  of which missing", klas2Weg);
    std::printf("%-58s %s\n", "class 1 still in the class list", eerste.KlasNaam.bevat(u'#') ? "yes" : "NO");
    std::printf("%-58s %d\n", "retry questions, write failures", herhaalvragen + meldingen);
    std::printf("%-58s %lld\n", "visits to the pupil file", (long long)bezoeken.aantal);
    std::printf("%-58s %.2f / %.1f\n", "  mean / max ms per visit", bezoeken.gemiddeldMs(), bezoeken.langsteMs());
    std::printf("%-58s %lld%s%s\n", "lock files left", (long long)slotresten.size(), slotresten.isEmpty() ? "" : ": ",
                qPrintable(slotresten.join(u", "_s)));
    std::printf("%-58s %d%s\n", "workstations not done in time (hung, stopped)", vastgelopen,
                vastgelopen && tijd ? qPrintable(u" after %1 s"_s.arg(tijd)) : "");
    std::printf("%-58s %d\n", "workstations that gave no report (killed)", zonderVerslag);
    const bool goed = verloren == 0 && teveel == 0 && ontbreekt == 0 && dubbel == 0 && klas2Weg == 0
        && eerste.KlasNaam.bevat(u'#') && herhaalvragen + meldingen == 0 && slotresten.isEmpty() && vastgelopen == 0
        && zonderVerslag == 0;
    return goed ? 0 : 1;
}
