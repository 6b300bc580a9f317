// A teacher and four pupils at work on the pupil file at the same moment.
//
//     bench_samenwerken [N] [oud]     N operations per workstation (default 300);
//                                     "oud": the whole-record writes at a remembered slot,
//                                     as the program made them before, for comparison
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
#include "records/Leerlingbestand.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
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
    return u"Kind%1"_s.arg(i, 2, 10, QLatin1Char('0'));
}

LeerlingRecord leerling(const QString& klas, const QString& voornaam)
{
    LeerlingRecord r = LeerlingRecord::leeg();
    r.KlasNaam = klas;
    r.Voornaam = voornaam;
    r.Achternaam = u"Bench"_s;
    r.Wachtwoord = u"#GEHEIM"_s;
    r.Les6Cijfer = 7;
    return r;
}

Bestandsvragen vragen(int& herhaalvragen, int& meldingen)
{
    return {[&] {
                ++herhaalvragen;
                return true;
            },
            [&](const QString&) { ++meldingen; }};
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
        bestand.LeesRecord(Leerlingbestand::RecordNummer(1, i), e.geheugen);
        eigen.push_back(e);
    }
    if (!wachtOpStart())
        return 1;

    int verschoven = 0, weg = 0;
    QStringList toegevoegd;
    for (int i = 0; i < n; ++i) {
        Eigen& e = eigen[size_t(i) % eigen.size()];
        if (e.weg)
            continue;
        QThread::usleep(500); // the lesson goes on between two stores, as the teacher's questions do
        if (oud) {
            ++e.geheugen.Meetles1Waarden[1];
            if (bestand.SchrijfRecord(Leerlingbestand::RecordNummer(1, e.plaats.slot), e.geheugen))
                ++e.opgeslagen;
        } else {
            const auto plaats = bestand.WijzigLeerling(Leerlingbestand::Leerling::van(Klas1, e.geheugen), e.plaats,
                                                       [](LeerlingRecord& r) { ++r.Meetles1Waarden[1]; });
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
            if (bestand.VoegLeerlingToe(2, leerling(QString(), nieuw)).value_or(0) > 0)
                toegevoegd << nieuw;
        }
    }
    for (const Eigen& e : eigen)
        std::printf("opgeslagen %s %d %d\n", qPrintable(e.naam), e.opgeslagen, e.weg ? 1 : 0);
    for (const QString& t : toegevoegd)
        std::printf("toegevoegd %s\n", qPrintable(t));
    std::printf("einde %d %d %d %d\n", herhaalvragen, meldingen, verschoven, weg);
    return 0;
}

// The teacher's deletion of the pupil in slot s, as the teacher module makes it.
void wis(Leerlingbestand& bestand, int s)
{
    bestand.bezoek([&](Leerlingbestand::Toegang& t) {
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
    QRandomGenerator toeval(20'250'101);
    if (!wachtOpStart())
        return 1;

    QStringList gewist, toegevoegd;
    int nieuweSlot = 2; // the old way: the teacher's own counter of the new class's slots
    for (int i = 0; i < n; ++i) {
        if (i % (n / Gewist + 1) == n / (2 * Gewist) && gewist.size() < Gewist) {
            // Delete the pupil in a slot among the first ones still taken.
            const int s = 1 + int(toeval.bounded(Leerlingen - Gewist));
            LeerlingRecord r;
            bestand.LeesRecord(Leerlingbestand::RecordNummer(1, s), r);
            wis(bestand, s);
            gewist << r.Voornaam.tekst().trimmed();
            continue;
        }
        if (i % 20 == 10 && toegevoegd.size() < 10) {
            const QString nieuw = u"T-%1"_s.arg(toegevoegd.size());
            LeerlingRecord r = leerling(Klas2, nieuw);
            if (oud ? bestand.SchrijfRecord(Leerlingbestand::RecordNummer(2, nieuweSlot++), r)
                    : bestand.VoegLeerlingToe(2, r).value_or(0) > 0)
                toegevoegd << nieuw;
            continue;
        }
        // Clear a password or let the pupil redo lesson 6: read, the question, write.
        const int s = 1 + int(toeval.bounded(Leerlingen - Gewist));
        LeerlingRecord gelezen;
        bestand.LeesRecord(Leerlingbestand::RecordNummer(1, s), gelezen);
        if (gelezen.isLeegSlot())
            continue;
        QThread::usleep(500); // the teacher reads the question and answers
        const bool code = i % 2 == 0;
        if (oud) {
            code ? void(gelezen.Wachtwoord = QString()) : void(gelezen.Les6Cijfer = 0);
            bestand.SchrijfRecord(Leerlingbestand::RecordNummer(1, s), gelezen);
        } else {
            bestand.WijzigLeerling(Leerlingbestand::Leerling::van(Klas1, gelezen), {1, s}, [code](LeerlingRecord& r) {
                code ? void(r.Wachtwoord = QString()) : void(r.Les6Cijfer = 0);
            });
        }
    }
    for (const QString& g : gewist)
        std::printf("gewist %s\n", qPrintable(g));
    for (const QString& t : toegevoegd)
        std::printf("toegevoegd %s\n", qPrintable(t));
    std::printf("einde %d %d 0 0\n", herhaalvragen, meldingen);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args[1] == u"--leerling")
        return leerlingWerkplek(args[2], args[3].toInt(), args[4].toInt(), args[5] == u"oud");
    if (args.size() == 5 && args[1] == u"--leraar")
        return leraarWerkplek(args[2], args[3].toInt(), args[4] == u"oud");

    const int n = args.size() > 1 ? std::max(30, args[1].toInt()) : 300;
    const bool oud = args.contains(u"oud"_s);
    QTemporaryDir tijdelijk;
    const QString map = tijdelijk.path();
    {
        Leerlingbestand bestand(map, {});
        bestand.VoegKlasToe(leerling(Klas1, naam(1)));
        for (int i = 2; i <= Leerlingen; ++i)
            bestand.VoegLeerlingToe(1, leerling(QString(), naam(i)));
        bestand.VoegKlasToe(leerling(Klas2, u"T-eerste"_s));
    }

    std::vector<std::unique_ptr<QProcess>> werkplekken;
    for (int w = 0; w <= Werkplekken; ++w) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString soort = oud ? u"oud"_s : u"nieuw"_s;
        if (w < Werkplekken)
            p->start(QCoreApplication::applicationFilePath(), {u"--leerling"_s, map, QString::number(w), QString::number(n), soort});
        else
            p->start(QCoreApplication::applicationFilePath(), {u"--leraar"_s, map, QString::number(n), soort});
        werkplekken.push_back(std::move(p));
    }
    for (auto& p : werkplekken) {
        while (!p->canReadLine() && p->state() != QProcess::NotRunning)
            p->waitForReadyRead(10'000);
        p->readLine();
    }
    QElapsedTimer klok;
    klok.start();
    for (auto& p : werkplekken) {
        p->write("start\n");
        p->waitForBytesWritten(10'000);
    }
    for (auto& p : werkplekken)
        p->waitForFinished(-1);
    const double seconden = klok.nsecsElapsed() / 1e9;

    QMap<QString, int> opgeslagen; // stores each pupil's workstation made
    QSet<QString> gewist, weg, toegevoegd{u"T-eerste"_s};
    int herhaalvragen = 0, meldingen = 0, verschoven = 0, geweigerd = 0;
    for (auto& p : werkplekken) {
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
            } else if (w[0] == "einde" && w.size() == 5) {
                herhaalvragen += w[1].toInt();
                meldingen += w[2].toInt();
                verschoven += w[3].toInt();
                geweigerd += w[4].toInt();
            }
        }
    }

    // What the file holds now.
    Leerlingbestand bestand(map, {});
    qint64 verloren = 0, teveel = 0;
    int ontbreekt = 0, dubbel = 0, klas2Weg = 0;
    QMap<QString, int> gevonden;
    for (int s = 1; s <= Leerlingen; ++s) {
        LeerlingRecord r;
        bestand.LeesRecord(Leerlingbestand::RecordNummer(1, s), r);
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
        LeerlingRecord r;
        bestand.LeesRecord(Leerlingbestand::RecordNummer(2, s), r);
        if (r.isLeegSlot())
            break;
        inKlas2 << r.Voornaam.tekst().trimmed();
    }
    for (const QString& t : toegevoegd)
        klas2Weg += !inKlas2.contains(t);
    LeerlingRecord eerste;
    bestand.LeesRecord(1, eerste);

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
    const bool goed = verloren == 0 && teveel == 0 && ontbreekt == 0 && dubbel == 0 && klas2Weg == 0
        && eerste.KlasNaam.bevat(u'#') && herhaalvragen + meldingen == 0;
    return goed ? 0 : 1;
}
