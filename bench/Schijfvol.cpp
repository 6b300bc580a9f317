// SPDX-License-Identifier: EUPL-1.2
// The disk-full drill (schijfvoldrill.sh): a workstation at work on a disk
// that is full, or nearly, round after round.
//
//     bench_schijfvol FOLDER [ROUNDS]     FOLDER on a small file system of its own
//
// Each round first moves the edge: a filler file takes the disk to full and
// then gives back a random 0 to 8 pages. Then one operation of the program:
// a new class with its first pupil (30 records of growth), a pupil added to a
// class, a lesson's result stored for a pupil, the last class moved into a
// deleted one's block (overwrites only), or the teacher password written (a
// whole file). A refused operation must leave the pupil file byte for byte
// as it was and say that the disk is full; a stored one must leave a pupil
// file of whole records whose classes and pupils are in order; the settings
// file is always exactly the old password or the new one, with no temporary
// file left. Prints the counts; exits 1 when anything was half written.
#include "records/Instellingenbestand.h"
#include "records/Leerlingbestand.h"
#include "records/Proeftoegang.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QByteArray inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes the disk to full, then gives back `vrij` bytes.
void zetRand(QFile& vulsel, qint64 vrij)
{
    const QByteArray blok(4096, 'v');
    while (vulsel.write(blok) == blok.size()) {
    }
    vulsel.resize(std::max<qint64>(0, vulsel.size() / 4096 * 4096 - vrij));
}

// Classes in blocks 1..k without a gap, each with its pupils first and empty
// slots after them.
bool inOrde(const QByteArray& b)
{
    if (b.size() % LeerlingRecord::Grootte != 0)
        return false;
    const auto rec = [&](int n) { return decodeer(b.mid(qsizetype(n - 1) * LeerlingRecord::Grootte, LeerlingRecord::Grootte)); };
    const int records = int(b.size() / LeerlingRecord::Grootte);
    for (int k = 1; k <= 25 && Leerlingbestand::RecordNummer(k, 1) <= records; ++k) {
        if (!rec(Leerlingbestand::RecordNummer(k, 1)).KlasNaam.bevat(u'#'))
            break;
        bool leeg = false;
        for (int s = 1; s <= 30; ++s) {
            const int n = Leerlingbestand::RecordNummer(k, s);
            if (n > records)
                return false; // a class block cut short
            const bool isLeeg = rec(n).isLeegSlot();
            if (leeg && !isLeeg)
                return false;
            leeg = leeg || isLeeg;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_schijfvol FOLDER [ROUNDS]\n");
        return 2;
    }
    const QString map = args[1];
    const int rondes = args.size() > 2 ? args[2].toInt() : 500;
    const QString pad = map + u'/' + Leerlingbestand::Naam;

    QStringList meldingen, problemen;
    int herhaalvragen = 0;
    Leerlingbestand bestand(map, {[&] {
                                      ++herhaalvragen;
                                      return false;
                                  },
                                  [&](const QString& m) { meldingen << m; },
                                  [&](const QString& p) {
                                      problemen << p;
                                      return false;
                                  }});
    QRandomGenerator toeval(4242);
    Instellingenbestand instellingen(map, [&] { return int(toeval.bounded(34, 124)); });
    QFile vulsel(map + u"/vulsel"_s);
    if (!vulsel.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return 2;

    const auto leerling = [](const QString& klas, const QString& voornaam) {
        LeerlingRecord r = LeerlingRecord::leeg();
        r.KlasNaam = klas;
        r.Voornaam = voornaam;
        r.Achternaam = u"Vol"_s;
        return r;
    };
    (void)bestand.VoegKlasToe(leerling(u"#K0"_s, u"Eerste"_s));
    instellingen.SchrijfLeraarWachtwoord(u"WACHTWOORD0"_s);
    QString wachtwoord = u"WACHTWOORD0"_s;

    int opgeslagen = 0, geweigerd = 0, halfGeschreven = 0, nietInOrde = 0, zonderVol = 0, slotVol = 0;
    int instGeschreven = 0, instGeweigerd = 0, instFout = 0;
    int klassen = 1;
    int opgeslagenSoort[4] = {}, geweigerdSoort[4] = {};
    for (int ronde = 0; ronde < rondes; ++ronde) {
        zetRand(vulsel, qint64(toeval.bounded(ronde % 4 == 0 ? 0 : 1, 9)) * 4096);
        const QByteArray voor = inhoud(pad);
        meldingen.clear();
        problemen.clear();
        const int soort = int(toeval.bounded(5));
        bool gelukt = false;
        if (soort == 4) {
            // The teacher password: a whole file, through a temporary one.
            const QString nieuw = u"WACHTWOORD%1"_s.arg(ronde + 1);
            const bool ok = instellingen.SchrijfLeraarWachtwoord(nieuw).isEmpty();
            const auto gelezen = instellingen.LeesInstellingen();
            const bool achtergelaten = QDir(map).entryList({u"GLIJPEIL.INI.*"_s}, QDir::Files).size() > 0;
            if (ok)
                ++instGeschreven, wachtwoord = nieuw;
            else
                ++instGeweigerd;
            if (!gelezen.melding.isEmpty() || gelezen.wachtwoord != wachtwoord || achtergelaten)
                ++instFout;
            continue;
        }
        const int telSoort = soort == 0 && klassen >= 25 ? 3 : soort; // a full file moves a class instead
        if (soort == 0 && klassen < 25) {
            const auto k = bestand.VoegKlasToe(leerling(u"#K%1"_s.arg(ronde), u"Nieuw"_s));
            gelukt = k && k->gedaan();
            klassen += gelukt;
        } else if (soort == 1) {
            gelukt = bestand.VoegLeerlingToe(1 + int(toeval.bounded(klassen)), leerling(QString(), u"L%1"_s.arg(ronde))).has_value();
        } else if (soort == 2) {
            LeerlingRecord r;
            const int klas = 1 + int(toeval.bounded(klassen));
            gelukt = bestand.LeesRecord(Leerlingbestand::RecordNummer(klas, 1), r)
                     && bestand.WijzigLeerling(Leerlingbestand::Leerling::van(r.KlasNaam.tekst(), r), {klas, 1},
                                            [](LeerlingRecord& w) { ++w.Les5Cijfer; })
                         .has_value();
        } else {
            // The last class moves into the block of class 1 and back: overwrites only.
            gelukt = Proeftoegang::bezoek(bestand, [&](Proeftoegang::Toegang& t) {
                for (int s = 1; s <= 30; ++s) {
                    const LeerlingRecord a = t.lees(Leerlingbestand::RecordNummer(1, s));
                    t.schrijf(Leerlingbestand::RecordNummer(1, s), t.lees(Leerlingbestand::RecordNummer(klassen, s)));
                    t.schrijf(Leerlingbestand::RecordNummer(klassen, s), a);
                }
            });
        }
        const QByteArray na = inhoud(pad);
        if (gelukt) {
            ++opgeslagen;
            ++opgeslagenSoort[telSoort];
            nietInOrde += !inOrde(na);
            continue;
        }
        ++geweigerd;
        ++geweigerdSoort[telSoort];
        halfGeschreven += na != voor;
        const QStringList gezegd = meldingen + problemen;
        zonderVol += gezegd.isEmpty() || !gezegd.last().contains(u"schijf is vol"_s);
        slotVol += !problemen.isEmpty();
    }

    std::printf("%-56s %d\n", "rounds", rondes);
    std::printf("%-56s %d\n", "pupil-file operations stored", opgeslagen);
    std::printf("%-56s %d\n", "pupil-file operations refused (disk full)", geweigerd);
    std::printf("%-56s %d\n", "  of which the lock did not fit", slotVol);
    std::printf("%-56s %d\n", "  of which the file was changed (half written)", halfGeschreven);
    std::printf("%-56s %d\n", "  of which the message did not say the disk is full", zonderVol);
    std::printf("%-56s %d\n", "stored, but the classes not in order", nietInOrde);
    std::printf("%s\n", "by operation:");
    const char* soorten[] = {"  a new class with its first pupil: stored / refused", "  a pupil added: stored / refused",
                             "  a result stored: stored / refused", "  a class moved into another's block: stored / refused"};
    for (int i = 0; i < 4; ++i)
        std::printf("%-56s %d / %d\n", soorten[i], opgeslagenSoort[i], geweigerdSoort[i]);
    std::printf("%-56s %d\n", "classes at the end", klassen);
    std::printf("%-56s %d / %d\n", "teacher password written / refused", instGeschreven, instGeweigerd);
    std::printf("%-56s %d\n", "  settings file not exactly the last password stored", instFout);
    std::printf("%-56s %d\n", "retry questions (another workstation)", herhaalvragen);
    return halfGeschreven == 0 && zonderVol == 0 && nietInOrde == 0 && instFout == 0 && herhaalvragen == 0 ? 0 : 1;
}
