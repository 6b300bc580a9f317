// SPDX-License-Identifier: EUPL-1.2
// The writer and the checker of the crash drill (crashdrill.sh).
//
//     bench_schrijver schrijf FOLDER LOG      writes until it is killed
//     bench_schrijver controleer FOLDER LOG   checks what a killed writer left
//
// LOG is the writer's own notes, on a disk of this computer: a share need not
// keep a file that is appended to (an SMB share mounted through FUSE does not).
//
// The writer goes round and round: eight pupil records, each through its own
// locked visit of the pupil file, then the settings file with one of two known
// passwords, then the reference file with one of two known tables. Every
// pupil record is made from one counter value, all 212 bytes of it, and the
// counter decides the record's place; so a record that mixes two writes, or a
// record at the wrong place, cannot pass for a good one.
//
// Each round also makes one change of the classes in a second pupil file, in
// the folder's subfolder "klassen": a class added or deleted (the last class
// moves into its block), a pupil added or deleted (the pupils after them move
// down). Every pupil carries their class's name as surname and a name of
// their own; the writer notes in a log each change it starts and each it
// finished, so that the checker knows who must be there, who must not, and
// who may be either way.
//
// The checker prints one line of key=value counts and exits 1 when anything
// is damaged: a torn or misplaced record, a file length that is not a whole
// number of records, a settings file or a reference file that is not exactly
// one of the two versions, a lock that could not be taken without a question,
// a class that holds another class's pupil or only part of its own, a pupil
// twice or missing.
#include "records/Instellingenbestand.h"
#include "records/Leerlingbestand.h"
#include "records/Referentiebestand.h"
#include "records/Tekstregels.h"
#include "records/Proeftoegang.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <bit>
#include <map>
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

// The classes of the second pupil file, as a workstation reads them.
struct Klas {
    QString naam; // without "#"
    std::vector<Leerlingbestand::Leerling> leerlingen;
};

std::vector<Klas> leesKlassen(Leerlingbestand& b)
{
    std::vector<Klas> klassen;
    LeerlingRecord werk;
    const auto lijst = b.LeesKlassenLijst(werk);
    if (!lijst)
        return klassen;
    for (int k = 1; k <= lijst->namen.size(); ++k) {
        const auto namen = b.LeesLeerlingenLijst(lijst->namen[k - 1], k);
        if (namen && namen->klas == k)
            klassen.push_back({lijst->namen[k - 1].mid(1).trimmed(), namen->wie});
    }
    return klassen;
}

QString nieuweNaam(QChar soort)
{
    return soort + QString::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFull, 16).rightJustified(10, u'0');
}

LeerlingRecord kind(const QString& klas, const QString& naam)
{
    LeerlingRecord r = LeerlingRecord::leeg();
    r.KlasNaam = u"#"_s + klas;
    r.Voornaam = naam;
    r.Achternaam = klas;
    return r;
}

// One change of the classes, noted in the log before it starts and after it
// is done.
void veranderKlassen(Leerlingbestand& b, QFile& log)
{
    const auto noteer = [&](const QString& regel) {
        log.write(regel.toUtf8() + '\n');
        log.flush();
    };
    std::vector<Klas> klassen = leesKlassen(b);
    auto* toeval = QRandomGenerator::global();
    const int keuze = int(toeval->bounded(100));
    if (klassen.size() < 2 || (keuze < 15 && klassen.size() < 6)) {
        const QString klas = nieuweNaam(u'K').left(9), naam = nieuweNaam(u'P');
        noteer(u"+K "_s + klas + u' ' + naam);
        const auto nieuw = b.VoegKlasToe(kind(klas, naam), true);
        if (nieuw && nieuw->gedaan())
            noteer(u"=+K "_s + klas);
        return;
    }
    Klas& klas = klassen[size_t(toeval->bounded(int(klassen.size())))];
    const int k = int(&klas - klassen.data()) + 1;
    if (keuze < 30) {
        noteer(u"-K "_s + klas.naam);
        if (b.WisKlas(QString(u"#"_s + klas.naam), k).value_or(false))
            noteer(u"=-K "_s + klas.naam);
    } else if (keuze < 65 && klas.leerlingen.size() > 1) {
        const int i = int(toeval->bounded(int(klas.leerlingen.size())));
        const auto& wie = klas.leerlingen[size_t(i)];
        noteer(u"-P "_s + wie.voornaam.tekst().trimmed());
        const auto uit = b.WisLeerling(wie, {k, i + 1});
        if (uit && uit->wissing == Leerlingbestand::Wissing::Gewist)
            noteer(u"=-P "_s + wie.voornaam.tekst().trimmed());
    } else if (klas.leerlingen.size() < 29) {
        const QString naam = nieuweNaam(u'P');
        noteer(u"+P "_s + naam + u' ' + klas.naam);
        const auto p = b.VoegLeerlingToe(k, kind(klas.naam, naam), QString(u"#"_s + klas.naam));
        if (p && p->gedaan())
            noteer(u"=+P "_s + naam);
    }
}

int schrijf(const QString& map, const QString& logPad)
{
    Leerlingbestand leerlingen(map, {[] {
                                         std::fprintf(stderr, "herhaalvraag\n");
                                         return true;
                                     },
                                     [](const QString& m) { std::fprintf(stderr, "melding %s\n", qPrintable(m)); }});
    Instellingenbestand instellingen(map, willekeurigeSleutel());
    Referentiebestand referentie(map, {});
    const ReferentieTabellen tabellen[2] = {tabel(0), tabel(1)};
    const QString klassenMap = map + u"/klassen"_s;
    QDir().mkpath(klassenMap);
    Leerlingbestand klassen(klassenMap, {[] {
                                            std::fprintf(stderr, "herhaalvraag\n");
                                            return true;
                                        },
                                        [](const QString& m) { std::fprintf(stderr, "melding %s\n", qPrintable(m)); }});
    QFile log(logPad);
    if (!log.open(QIODevice::Append)) {
        std::fprintf(stderr, "the log %s cannot be written\n", qPrintable(logPad));
        return 1;
    }

    // Go on from the highest counter in the file, so that no round writes a
    // record that an earlier round wrote already.
    qint64 teller = 0;
    Proeftoegang::bezoek(leerlingen, [&](Proeftoegang::Toegang& t) {
        for (int n = 1; n <= Records && t.bestaat(n); ++n)
            teller = std::max(teller, t.lees(n).Voornaam.tekst().toLongLong() + 1);
    });

    for (qint64 ronde = teller;; ++ronde) {
        for (int i = 0; i < RecordsPerRonde; ++i, ++teller) {
            const LeerlingRecord r = uitTeller(teller);
            Proeftoegang::bezoek(leerlingen, [&](Proeftoegang::Toegang& t) { t.schrijf(plaatsVan(teller), r); });
        }
        if (const QString fout = instellingen.SchrijfLeraarWachtwoord(Wachtwoorden[ronde % 2]); !fout.isEmpty())
            std::fprintf(stderr, "melding %s\n", qPrintable(fout));
        if (const QString fout = referentie.SchrijfReferentiebestand(tabellen[ronde % 2]); !fout.isEmpty())
            std::fprintf(stderr, "melding %s\n", qPrintable(fout));
        veranderKlassen(klassen, log);
    }
}

// What the classes of the second pupil file may be, from the log, against
// what it holds. Counts: changes finished; classes holding a pupil of another
// class, or only part of their pupils; pupils twice; pupils missing; pupils
// present that were deleted.
struct Klassencontrole {
    int klaar = 0, gemengd = 0, half = 0, dubbel = 0, kwijt = 0, terug = 0;
};

Klassencontrole controleerKlassen(const QString& map, const QString& logPad)
{
    Klassencontrole c;
    QFile log(logPad);
    if (!log.open(QIODevice::ReadOnly))
        return c;
    // Each pupil: whether they must be there (1), must not (0), or may be either way (-1).
    std::map<QString, int> moet;
    std::map<QString, QStringList> klasVan; // class -> pupils added to it
    std::map<QString, QString> inKlas;      // pupil -> class
    for (const QByteArray& r : log.readAll().split('\n')) {
        QStringList w = QString::fromUtf8(r).split(u' ');
        while (w.size() < 3)
            w << QString();
        const QString soort = w[0];
        if (soort == u"+K" || soort == u"+P") {
            const QString klas = w[soort == u"+K" ? 1 : 2], naam = w[soort == u"+K" ? 2 : 1];
            moet[naam] = -1;
            klasVan[klas] << naam;
            inKlas[naam] = klas;
        } else if (soort == u"=+K") {
            ++c.klaar;
            for (const QString& n : klasVan[w[1]])
                moet[n] = 1;
        } else if (soort == u"=+P") {
            ++c.klaar;
            moet[w[1]] = 1;
        } else if (soort == u"-P") {
            moet[w[1]] = -1;
        } else if (soort == u"=-P") {
            ++c.klaar;
            moet[w[1]] = 0;
        } else if (soort == u"-K") {
            for (const QString& n : klasVan[w[1]])
                if (moet[n] != 0)
                    moet[n] = -1;
        } else if (soort == u"=-K") {
            ++c.klaar;
            for (const QString& n : klasVan[w[1]])
                moet[n] = 0;
        }
    }
    Leerlingbestand b(map, {[] { return false; }, {}});
    std::map<QString, int> gezien;
    for (const Klas& k : leesKlassen(b)) {
        int eigen = 0;
        for (const auto& l : k.leerlingen) {
            const QString naam = l.voornaam.tekst().trimmed();
            ++gezien[naam];
            if (l.achternaam.tekst().trimmed() != k.naam || inKlas[naam] != k.naam)
                ++c.gemengd;
            else
                ++eigen;
        }
        // A class is whole: every pupil of it that must be there is.
        for (const QString& n : klasVan[k.naam])
            if (moet[n] == 1 && !std::any_of(k.leerlingen.begin(), k.leerlingen.end(),
                                             [&](const auto& l) { return l.voornaam.tekst().trimmed() == n; }))
                ++c.half;
    }
    for (const auto& [naam, keer] : gezien) {
        c.dubbel += keer > 1;
        c.terug += moet.count(naam) && moet[naam] == 0;
    }
    for (const auto& [naam, m] : moet)
        c.kwijt += m == 1 && !gezien.count(naam);
    return c;
}

int controleer(const QString& map, const QString& logPad)
{
    bool goed = true;

    // Pupil file, under the lock as every workstation reads it.
    const bool oudSlot = QFileInfo::exists(map + u"/glijpeil.dat.slot"_s);
    // Killed while letting it go: the holder's folder gone, the lock not yet.
    const bool leegSlot = oudSlot && QDir(map + u"/glijpeil.dat.slot"_s).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Killed while taking it: its folder beside the lock, never renamed to it.
    const int voorbereid = int(QDir(map).entryList({u"glijpeil.dat.slot.nieuw *"_s}, QDir::Dirs | QDir::Hidden).size());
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
    const bool gelezen = Proeftoegang::bezoek(leerlingen, [&](Proeftoegang::Toegang& t) {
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

    const Klassencontrole k = controleerKlassen(map + u"/klassen"_s, logPad);
    goed = goed && k.gemengd == 0 && k.half == 0 && k.dubbel == 0 && k.kwijt == 0 && k.terug == 0;

    // Anything else in the folder was left behind by a write that was cut off.
    int achtergelaten = 0;
    const QStringList bekend{Leerlingbestand::Naam, Instellingenbestand::Naam,
                             Referentiebestand::Naam};
    for (const QString& naam : QDir(map).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!bekend.contains(naam, Qt::CaseInsensitive)) {
            ++achtergelaten;
            std::fprintf(stderr, "left behind: %s (%lld bytes)\n", qPrintable(naam),
                         (long long)QFileInfo(map + u'/' + naam).size());
        }

    std::printf("records=%d unwritten=%d torn=%d tail=%s settings=%s reference=%s stalelock=%d emptylock=%d takenleft=%d lockms=%.2f "
                "retries=%d leftovers=%d highest=%lld classchanges=%d mixed=%d halfclass=%d doubled=%d missing=%d back=%d\n",
                aanwezig, ongeschreven, gescheurd, staartGoed ? "ok" : "bad", qPrintable(instellingen),
                qPrintable(referentie), oudSlot ? 1 : 0, leegSlot ? 1 : 0, voorbereid, slotMs, herhaalvragen, achtergelaten,
                (long long)hoogste, k.klaar, k.gemengd, k.half, k.dubbel, k.kwijt, k.terug);
    return goed ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == u"schrijf")
        return schrijf(args[2], args[3]);
    if (args.size() == 4 && args[1] == u"controleer")
        return controleer(args[2], args[3]);
    std::fprintf(stderr, "usage: bench_schrijver schrijf|controleer FOLDER LOG\n");
    return 2;
}
