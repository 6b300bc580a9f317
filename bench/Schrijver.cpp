// The writer and the checker of the crash drill (crashdrill.sh).
//
//     bench_schrijver schrijf FOLDER      writes until it is killed
//     bench_schrijver controleer FOLDER   checks what a killed writer left
//
// The writer goes round and round: eight pupil records, each through its own
// locked visit of the pupil file, then the settings file with one of two known
// passwords, then the reference file with one of two known tables. Every
// pupil record is made from one counter value, all 212 bytes of it, and the
// counter decides the record's place; so a record that mixes two writes, or a
// record at the wrong place, cannot pass for a good one.
//
// The checker prints one line of key=value counts and exits 1 when anything
// is damaged: a torn or misplaced record, a file length that is not a whole
// number of records, a settings file or a reference file that is not exactly
// one of the two versions, or a lock that could not be taken within a second.
#include "records/Instellingenbestand.h"
#include "records/Leerlingbestand.h"
#include "records/Referentiebestand.h"
#include "records/Tekstregels.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>

#include <bit>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int Records = 40; // the writer's records: 1..40, the first block and a part of the second
constexpr int RecordsPerRonde = 8;
const QString Wachtwoorden[2] = {u"WOLKENLAAN"_s, u"ZANDLOPER9"_s};

quint64 meng(quint64 x)
{
    // splitmix64: neighbouring counters give unrelated bytes.
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

QString cijfers(quint64 x, int breedte)
{
    return QString::number(x).rightJustified(breedte, u'0').right(breedte);
}

int plaatsVan(qint64 teller)
{
    return int(teller % Records) + 1;
}

// The record that counter value c writes. Voornaam holds c itself, so the
// checker can tell which write a record claims to be.
LeerlingRecord uitTeller(qint64 c)
{
    const auto h = [c](int veld) { return meng(quint64(c) * 64 + quint64(veld)); };
    LeerlingRecord r;
    r.KlasNaam = u"#"_s + cijfers(h(0), 9);
    r.Voornaam = cijfers(quint64(c), 15);
    r.Tussenvoegsel = cijfers(h(1), 10);
    r.Achternaam = cijfers(h(2), 15);
    r.Wachtwoord = u"#"_s + cijfers(h(3), 9);
    r.Les1Resultaat = cijfers(h(4), 15);
    r.Les2Resultaat = cijfers(h(5), 15);
    r.Les3Resultaat = cijfers(h(6), 15);
    r.Les4Resultaat = cijfers(h(7), 15);
    r.Les5Cijfer = qint16(h(8));
    r.Les6Cijfer = qint16(h(9));
    for (int k = 1; k <= 4; ++k)
        for (int j = 0; j < 11; ++j)
            r.meetles(k)[size_t(j)] = qint16(h(10 + 11 * (k - 1) + j));
    return r;
}

ReferentieTabellen tabel(int welke)
{
    ReferentieTabellen t{};
    for (int s = 1; s <= 4; ++s)
        for (int i = 1; i <= 10; ++i)
            // One table of whole hundredths, one with fractions: both must come back exactly.
            t[s][i] = welke == 0 ? 1000.0 * s + 10 * i + 5 : 2540.25 + 100 * s + i / 8.0;
    return t;
}

bool gelijk(const ReferentieTabellen& a, const ReferentieTabellen& b)
{
    for (int s = 1; s <= 4; ++s)
        for (int i = 1; i <= 10; ++i)
            if (std::bit_cast<quint64>(a[s][i]) != std::bit_cast<quint64>(b[s][i]))
                return false;
    return true;
}

std::function<int()> willekeurigeSleutel()
{
    return [] { return int(QRandomGenerator::global()->bounded(34, 124)); };
}

int schrijf(const QString& map)
{
    Leerlingbestand leerlingen(map, {[] {
                                         std::fprintf(stderr, "herhaalvraag\n");
                                         return true;
                                     },
                                     [](const QString& m) { std::fprintf(stderr, "melding %s\n", qPrintable(m)); }});
    Instellingenbestand instellingen(map, willekeurigeSleutel());
    Referentiebestand referentie(map, {});
    const ReferentieTabellen tabellen[2] = {tabel(0), tabel(1)};

    // Go on from the highest counter in the file, so that no round writes a
    // record that an earlier round wrote already.
    qint64 teller = 0;
    leerlingen.bezoek([&](Leerlingbestand::Toegang& t) {
        for (int n = 1; n <= Records && t.bestaat(n); ++n)
            teller = std::max(teller, t.lees(n).Voornaam.tekst().toLongLong() + 1);
    });

    for (qint64 ronde = teller;; ++ronde) {
        for (int i = 0; i < RecordsPerRonde; ++i, ++teller) {
            const LeerlingRecord r = uitTeller(teller);
            leerlingen.bezoek([&](Leerlingbestand::Toegang& t) { t.schrijf(plaatsVan(teller), r); });
        }
        if (const QString fout = instellingen.SchrijfLeraarWachtwoord(Wachtwoorden[ronde % 2]); !fout.isEmpty())
            std::fprintf(stderr, "melding %s\n", qPrintable(fout));
        if (const QString fout = referentie.SchrijfReferentiebestand(tabellen[ronde % 2]); !fout.isEmpty())
            std::fprintf(stderr, "melding %s\n", qPrintable(fout));
    }
}

int controleer(const QString& map)
{
    bool goed = true;

    // Pupil file, under the lock as every workstation reads it.
    const QFileInfo slot(map + u"/glijpeil.dat.lock"_s);
    const bool oudSlot = slot.exists();
    // Killed between making the lock file and writing its process number in it.
    const bool leegSlot = oudSlot && slot.size() == 0;
    int herhaalvragen = 0;
    Leerlingbestand leerlingen(map, {[&] {
                                         ++herhaalvragen;
                                         return herhaalvragen < 5;
                                     },
                                     {}});
    int gescheurd = 0;
    int ongeschreven = 0;
    int aanwezig = 0;
    qint64 hoogste = -1;
    qint64 lengte = 0;
    QElapsedTimer klok;
    klok.start();
    double slotMs = -1;
    const bool gelezen = leerlingen.bezoek([&](Leerlingbestand::Toegang& t) {
        slotMs = klok.nsecsElapsed() / 1e6;
        lengte = QFileInfo(leerlingen.pad()).size();
        for (int n = 1; n <= Records && t.bestaat(n); ++n) {
            ++aanwezig;
            const LeerlingRecord r = t.lees(n);
            if (r == decodeer({})) {
                ++ongeschreven;
                continue;
            }
            bool ok = false;
            const qint64 c = r.Voornaam.tekst().toLongLong(&ok);
            if (!ok || plaatsVan(c) != n || codeer(uitTeller(c)) != codeer(r)) {
                ++gescheurd;
                continue;
            }
            hoogste = std::max(hoogste, c);
        }
    });
    const bool staartGoed = lengte % LeerlingRecord::Grootte == 0;
    goed = goed && gelezen && gescheurd == 0 && staartGoed && herhaalvragen == 0;

    // Settings file: exactly one of the two passwords, all 21 lines.
    QString instellingen = u"missing"_s;
    const QString instPad = map + u'/' + Instellingenbestand::Naam;
    if (QFileInfo::exists(instPad)) {
        const auto w = Instellingenbestand(map, willekeurigeSleutel()).LeesInstellingen();
        QFile f(instPad);
        const int regels = f.open(QIODevice::ReadOnly) ? int(tekstregels(f.readAll()).size()) : -1;
        const bool ok = w.melding.isEmpty() && regels == 21
            && (w.wachtwoord == Wachtwoorden[0] || w.wachtwoord == Wachtwoorden[1]);
        instellingen = ok ? u"ok"_s : u"bad"_s;
        goed = goed && ok;
    }

    // Reference file: exactly one of the two tables, without a single question.
    QString referentie = u"missing"_s;
    if (QFileInfo::exists(map + u'/' + Referentiebestand::Naam)) {
        int vragen = 0;
        ReferentieTabellen t{};
        Referentiebestand(map, [&](const QString&) {
            ++vragen;
            return false;
        }).LeesReferentiebestand(t);
        const bool ok = vragen == 0 && (gelijk(t, tabel(0)) || gelijk(t, tabel(1)));
        referentie = ok ? u"ok"_s : u"bad"_s;
        goed = goed && ok;
    }

    // Anything else in the folder was left behind by a write that was cut off.
    int achtergelaten = 0;
    const QStringList bekend{Leerlingbestand::Naam, u"glijpeil.dat.lock"_s, Instellingenbestand::Naam,
                             Referentiebestand::Naam};
    for (const QString& naam : QDir(map).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!bekend.contains(naam, Qt::CaseInsensitive)) {
            ++achtergelaten;
            std::fprintf(stderr, "left behind: %s (%lld bytes)\n", qPrintable(naam),
                         (long long)QFileInfo(map + u'/' + naam).size());
        }

    std::printf("records=%d unwritten=%d torn=%d tail=%s settings=%s reference=%s stalelock=%d emptylock=%d lockms=%.2f "
                "retries=%d leftovers=%d highest=%lld\n",
                aanwezig, ongeschreven, gescheurd, staartGoed ? "ok" : "bad", qPrintable(instellingen),
                qPrintable(referentie), oudSlot ? 1 : 0, leegSlot ? 1 : 0, slotMs, herhaalvragen, achtergelaten,
                (long long)hoogste);
    return goed ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"schrijf")
        return schrijf(args[2]);
    if (args.size() == 3 && args[1] == u"controleer")
        return controleer(args[2]);
    std::fprintf(stderr, "usage: bench_schrijver schrijf|controleer FOLDER\n");
    return 2;
}
