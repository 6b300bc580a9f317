// SPDX-License-Identifier: EUPL-1.2
#include "records/Houder.h"
#include "records/Slot.h"
#include "records/Leerlingbestand.h"
#include "records/Proeftoegang.h"

#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif


using namespace Qt::StringLiterals;

namespace {

// Only the class, first name and last name are assigned; every other field keeps the value of a
// default LeerlingRecord.
LeerlingRecord leerling(const QString& klas, const QString& voornaam, const QString& achternaam)
{
    LeerlingRecord r;
    r.KlasNaam = klas;
    r.Voornaam = voornaam;
    r.Achternaam = achternaam;
    return r;
}

// Returns aantal empty slots back to back, 212 bytes each, so leeg(30) is a whole blank class
// block.
QByteArray leeg(int aantal = 1)
{
    return codeer(LeerlingRecord::leeg()).repeated(aantal);
}

// A class block as the program leaves it: the pupils in slots 1..m, the class
// name in slot 1 (and in the other pupils' records too), empty slots after.
QByteArray blok(const QString& klas, int leerlingen)
{
    // Always 30 records (6360 bytes) for leerlingen up to 30, so blocks can be concatenated and
    // class k starts at (k - 1) × 6360. Pupil s is named Kind s Achternaam s.
    QByteArray b;
    for (int s = 1; s <= leerlingen; ++s)
        b += codeer(leerling(u'#' + klas, u"Kind%1"_s.arg(s), u"Achternaam%1"_s.arg(s)));
    return b + leeg(30 - leerlingen);
}

// Scripted answers to the questions, and what was asked.
struct Vragen {
    int herhaalvragen = 0;
    QStringList meldingen;
    QStringList problemen;
    std::function<bool()> antwoord = [] { return false; };

    Bestandsvragen maak()
    {
        return {[this] {
                    ++herhaalvragen;
                    return antwoord();
                },
                [this](const QString& m) { meldingen.append(m); },
                [this](const QString& p) {
                    problemen.append(p);
                    return antwoord();
                }};
    }
};

// Root ignores permission bits, so the read-only tests skip themselves; off Unix this is always
// false.
bool isRoot()
{
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

// Hidden and system entries are listed too, so a leftover lock or temporary file would show up.
QStringList bestandenIn(const QString& map)
{
    return QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// What the other workstation does to the file, as its teacher module does it.
void watEenAnderDoet(Leerlingbestand& ander, const QString& wat)
{
    // Each command is a verb, a class number k and a slot s. It is applied to a second
    // Leerlingbestand on the same folder through Proeftoegang::bezoek, and a missing number reads
    // as 0.
    const QStringList w = wat.split(u' ');
    Proeftoegang::bezoek(ander, [&](Proeftoegang::Toegang& t) {
        const auto nr = [](int k, int s) { return Leerlingbestand::RecordNummer(k, s); };
        const int k = w.value(1).toInt(), s = w.value(2).toInt();
        if (w[0] == u"wis") { // the pupils after s move down, the class name stays in slot 1
            const VastVeld<10> klas = t.lees(nr(k, 1)).KlasNaam;
            // Slots s + 1 to 30 each move down one. For example, wis 3 1 on 3C with four pupils
            // puts pupils 2 to 4 into slots 1 to 3, and slot 30 then becomes an empty slot.
            for (int i = s; i < 30; ++i) {
                LeerlingRecord r = t.lees(nr(k, i + 1));
                if (i == 1)
                    r.KlasNaam = klas;
                t.schrijf(nr(k, i), r);
            }
            t.schrijf(nr(k, 30), LeerlingRecord::leeg());
        } else if (w[0] == u"hernoem") {
            LeerlingRecord r = t.lees(nr(k, s));
            r.Voornaam = u"Anders"_s;
            t.schrijf(nr(k, s), r);
        } else if (w[0] == u"cijfer") {
            LeerlingRecord r = t.lees(nr(k, s));
            r.Les6Cijfer = 9;
            t.schrijf(nr(k, s), r);
        } else if (w[0] == u"wisklas") { // the last class moves into its block
            int laatste = 0;
            // Counts classes by slot 1 of blocks 1, 2 and onward while it holds a '#', so laatste
            // ends as the number of the last class.
            while (t.lees(nr(laatste + 1, 1)).KlasNaam.bevat(u'#'))
                ++laatste;
            for (int i = 1; i <= 30; ++i) {
                // Deleting the last class only empties its block; otherwise its 30 records are
                // first copied over block k. With four classes, wisklas 4 then wisklas 1 leaves 3C
                // in block 1 and block 3 empty.
                if (k != laatste)
                    t.schrijf(nr(k, i), t.lees(nr(laatste, i)));
                t.schrijf(nr(laatste, i), LeerlingRecord::leeg());
            }
        }
    });
}

// What an add answered, as these tests compare it.
QString uitkomst(const std::optional<Leerlingbestand::Plaatsing>& p)
{
    if (!p)
        return u"niets"_s;
    switch (p->uitkomst) {
    case Leerlingbestand::Toevoeging::Gedaan: return u"klas %1 slot %2"_s.arg(p->klas).arg(p->slot);
    case Leerlingbestand::Toevoeging::KlasWeg: return u"klas weg"_s;
    case Leerlingbestand::Toevoeging::NaamBestaatAl: return u"naam bestaat al"_s;
    case Leerlingbestand::Toevoeging::Vol: return u"vol"_s;
    }
    return u"?"_s;
}

// Works the same for adding a class, where only Gedaan carries a class number.
QString uitkomst(const std::optional<Leerlingbestand::NieuweKlas>& k)
{
    if (!k)
        return u"niets"_s;
    switch (k->uitkomst) {
    case Leerlingbestand::Klasopbouw::Gedaan: return u"klas %1"_s.arg(k->klas);
    case Leerlingbestand::Klasopbouw::Vol: return u"vol"_s;
    case Leerlingbestand::Klasopbouw::BestaatAl: return u"bestaat al"_s;
    }
    return u"?"_s;
}

} // namespace

class TestLeerlingbestand : public QObject {
    Q_OBJECT

private slots:
    // Expected names are the whole 10-character class field, '#' and trailing spaces included.
    void klassenLijst_data()
    {
        QTest::addColumn<bool>("bestaat");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QStringList>("namen");

        QTest::newRow("missing file") << false << QByteArray() << QStringList();
        QTest::newRow("empty file") << true << QByteArray() << QStringList();
        // Thirty empty slots: slot 1 has no '#', so the list is empty.
        QTest::newRow("record 1 without #") << true << leeg(30) << QStringList();
        QTest::newRow("one class of exactly 30 records")
            << true << blok(u"4A"_s, 30) << QStringList{u"#4A       "_s};
        QTest::newRow("9-character class name")
            << true << blok(u"Bèta-3VWO"_s, 1) << QStringList{u"#Bèta-3VWO"_s};
        QTest::newRow("blank blocks after the classes")
            << true << QByteArray(blok(u"1A"_s, 2) + blok(u"1B"_s, 1) + leeg(60))
            << QStringList{u"#1A       "_s, u"#1B       "_s};
        // The class list may end inside a record: what is there counts.
        QTest::newRow("last record cut off after the class name")
            << true << QByteArray(blok(u"1A"_s, 30) + codeer(leerling(u"#2B"_s, u"Piet"_s, u"Jansen"_s)).left(10))
            << QStringList{u"#1A       "_s, u"#2B       "_s};
        // The two bytes present are kept, and the eight missing ones read as NUL characters, not
        // spaces.
        QTest::newRow("last record cut off inside the class name")
            << true << QByteArray(blok(u"1A"_s, 30) + "#2"_ba)
            << QStringList{u"#1A       "_s, QString(u"#2"_s + QString(8, QChar(0)))};
        // Only 25 of the 26 blocks are listed, because the list stops after 25 classes.
        QByteArray zesentwintig;
        QStringList vijfentwintig;
        for (int k = 1; k <= 26; ++k) {
            zesentwintig += blok(u"K%1"_s.arg(k), 1);
            if (k <= 25)
                vijfentwintig.append((u"#K%1"_s.arg(k)).leftJustified(10));
        }
        QTest::newRow("a damaged file with 26 class blocks") << true << zesentwintig << vijfentwintig;
    }

    void klassenLijst()
    {
        QFETCH(bool, bestaat);
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, namen);

        TijdelijkeMap map;
        if (bestaat)
            map.schrijf(u"glijpeil.dat"_s, inhoud);
        Vragen vragen;
        Leerlingbestand bestand(map.pad(), vragen.maak());
        LeerlingRecord werk;
        const auto klassen = bestand.LeesKlassenLijst(werk);
        QVERIFY(klassen);
        QCOMPARE(klassen->namen, namen);
        // geenLeerlingen must be true exactly when no class was found.
        QCOMPARE(klassen->geenLeerlingen, namen.isEmpty());
        // Reading asks no question and reports nothing, even for a missing or damaged file.
        QCOMPARE(vragen.herhaalvragen, 0);
        QCOMPARE(vragen.meldingen, QStringList());
        // Reading never changes the file; a missing one is made, empty.
        QVERIFY(map.bestaat(u"glijpeil.dat"_s));
        QCOMPARE(map.lees(u"glijpeil.dat"_s), inhoud);
        // Only the data file remains, so no lock or temporary file stays behind after a read.
        QCOMPARE(bestandenIn(map.pad()), QStringList{u"glijpeil.dat"_s});
    }

    void werkrecordIsHetLaatstGelezen()
    {
        TijdelijkeMap map;
        // Blocks for 1A and 1B, then a blank block whose slot 1 ends the list.
        map.schrijf(u"glijpeil.dat"_s, blok(u"1A"_s, 2) + blok(u"1B"_s, 1) + leeg(30));
        Leerlingbestand bestand(map.pad(), {});
        LeerlingRecord werk = leerling(u"#X"_s, u"Y"_s, u"Z"_s);
        QVERIFY(bestand.LeesKlassenLijst(werk));
        QVERIFY(werk == LeerlingRecord::leeg()); // slot 1 of block 3 ended the list
    }

    // lijst holds first and last name, each trimmed and joined by one space, with Tussenvoegsel
    // left out. leegSlot is the class's first empty slot, or 0 when all 30 are taken.
    void leerlingenLijstEnLeegSlot_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<int>("klas");
        QTest::addColumn<QStringList>("lijst");
        QTest::addColumn<int>("leegSlot");

        // Class 2 is records 31 to 60: two pupils, then 28 empty slots, so slot 3 is the first
        // free one.
        QByteArray namen = codeer(leerling(u"#2C"_s, u"  Jan"_s, u"Bakker"_s));
        LeerlingRecord metTussenvoegsel = leerling(u"#2C"_s, u"Anna Sofie"_s, u"  Berg "_s);
        metTussenvoegsel.Tussenvoegsel = u"van den"_s;
        namen += codeer(metTussenvoegsel) + leeg(28);
        QTest::newRow("trimmed names, no prefix") << QByteArray(blok(u"1A"_s, 5) + namen) << 2
                                                  << QStringList{u"Jan Bakker"_s, u"Anna Sofie Berg"_s} << 3;

        QStringList dertig;
        for (int s = 1; s <= 30; ++s)
            dertig.append(u"Kind%1 Achternaam%1"_s.arg(s));
        QTest::newRow("full class") << blok(u"1A"_s, 30) << 1 << dertig << 0;
        // Class 2 fills records 31 to 60 and the file ends there; a full class answers 0.
        QTest::newRow("full class, nothing after it") << QByteArray(blok(u"1A"_s, 3) + blok(u"1B"_s, 30)) << 2 << dertig << 0;
        QTest::newRow("class of one") << blok(u"1A"_s, 1) << 1 << QStringList{u"Kind1 Achternaam1"_s} << 2;
        // A block cut off after its pupils (a crash while it was written): the
        // slots beyond the end are empty, not pupils without a name.
        QTest::newRow("block cut off after two pupils") << blok(u"1A"_s, 2).left(2 * 212) << 1
                                                        << QStringList{u"Kind1 Achternaam1"_s, u"Kind2 Achternaam2"_s} << 3;
    }

    void leerlingenLijstEnLeegSlot()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(int, klas);
        QFETCH(QStringList, lijst);
        QFETCH(int, leegSlot);

        TijdelijkeMap map;
        map.schrijf(u"glijpeil.dat"_s, inhoud);
        Leerlingbestand bestand(map.pad(), {});
        LeerlingRecord werk;
        // ZoekLeegSlot leaves in werk the last record it read: the empty slot it found, or slot 30
        // when the class is full.
        QCOMPARE(bestand.LeesLeerlingenLijst(klas, werk), std::optional<QStringList>(lijst));

        QCOMPARE(bestand.ZoekLeegSlot(klas, werk), std::optional<int>(leegSlot));
        const int laatste = leegSlot == 0 ? 30 : leegSlot;
        // For class 2, slot 3 this is record 33, at offset 32 × 212 = 6784.
        const int offset = (Leerlingbestand::RecordNummer(klas, laatste) - 1) * 212;
        // A slot beyond the end of the file leaves werk as an empty slot, as in the cut-off block
        // row.
        QCOMPARE(codeer(werk), offset < inhoud.size() ? inhoud.mid(offset, 212) : leeg());
        QCOMPARE(map.lees(u"glijpeil.dat"_s), inhoud);
    }

    // Reading past the end of the file succeeds and gives all zeros rather than an empty slot, and
    // the file does not grow.
    void recordVoorbijHetEinde_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::newRow("next block") << 31;
        // 750 is (25 - 1) × 30 + 30, slot 30 of class 25.
        QTest::newRow("last record of class 25") << 750;
    }

    void recordVoorbijHetEinde()
    {
        QFETCH(int, nummer);
        TijdelijkeMap map;
        const QByteArray inhoud = blok(u"1A"_s, 2);
        map.schrijf(u"glijpeil.dat"_s, inhoud);
        Leerlingbestand bestand(map.pad(), {});
        LeerlingRecord werk = LeerlingRecord::leeg();
        QVERIFY(bestand.LeesRecord(nummer, werk));
        QCOMPARE(codeer(werk), QByteArray(212, '\0'));
        QVERIFY(!werk.isLeegSlot());
        QCOMPARE(map.lees(u"glijpeil.dat"_s), inhoud);
    }

    // 300 bytes: record 1 whole, record 2 up to the middle of its lesson 2 field.
    void recordDoorHetEindeAfgekapt()
    {
        TijdelijkeMap map;
        LeerlingRecord tweede = leerling(u"#1A"_s, u"Piet"_s, u"Jansen"_s);
        tweede.Les2Resultaat = u"123456789012345"_s;
        tweede.Les5Cijfer = 9;
        // 212 + 88 = 300 bytes. Byte 88 of record 2 lies in Les2Resultaat (bytes 75 to 89), so 13
        // of its characters survive and grade 5 at byte 120 is gone.
        const QByteArray inhoud = blok(u"1A"_s, 1).left(212) + codeer(tweede).left(88);
        map.schrijf(u"glijpeil.dat"_s, inhoud);
        Leerlingbestand bestand(map.pad(), {});
        LeerlingRecord werk;
        QVERIFY(bestand.LeesRecord(2, werk));
        QCOMPARE(werk.Achternaam.tekst(), u"Jansen         "_s);
        // The two missing bytes of the field read as NUL characters.
        QCOMPARE(werk.Les2Resultaat.tekst(), u"1234567890123"_s + QString(2, QChar(0)));
        QCOMPARE(werk.Les5Cijfer, qint16(0));
    }

    void schrijfRecord_data()
    {
        QTest::addColumn<QByteArray>("voor");
        QTest::addColumn<int>("nummer");

        // Record 3 starts at 424, so the 424 bytes before it become zeros.
        QTest::newRow("empty file, record 3") << QByteArray() << 3;
        QTest::newRow("overwrite record 1 of 2") << blok(u"1A"_s, 2).left(424) << 1;
        QTest::newRow("cut-off record 2 completed") << blok(u"1A"_s, 2).left(300) << 2;
        // Record 3 at 424 is past the 300 bytes on disk: bytes 300 to 423 become zeros, and the
        // cut-off record 2 is left as it is.
        QTest::newRow("beyond a cut-off record") << blok(u"1A"_s, 2).left(300) << 3;
        QTest::newRow("class 25, slot 30") << blok(u"1A"_s, 2) << 750;
    }

    void schrijfRecord()
    {
        QFETCH(QByteArray, voor);
        QFETCH(int, nummer);

        TijdelijkeMap map;
        map.schrijf(u"glijpeil.dat"_s, voor);
        Leerlingbestand bestand(map.pad(), {});
        const LeerlingRecord nieuw = leerling(u"#9Z"_s, u"Nieuw"_s, u"Record"_s);
        QVERIFY(bestand.SchrijfRecord(nummer, nieuw));

        // The expected file is the old bytes, zero-padded up to the record's offset, with exactly
        // 212 bytes replaced; replace() at the end appends.
        const int offset = (nummer - 1) * 212;
        QByteArray verwacht = voor;
        if (verwacht.size() < offset)
            verwacht.append(offset - verwacht.size(), '\0');
        verwacht.replace(offset, 212, codeer(nieuw));
        QCOMPARE(map.lees(u"glijpeil.dat"_s), verwacht);

        LeerlingRecord terug;
        QVERIFY(bestand.LeesRecord(nummer, terug));
        QVERIFY(terug == nieuw);
    }

    void naamInAndereHoofdletters()
    {
        TijdelijkeMap map;
        // The file is found under another case of its name and written in place, with no second
        // file glijpeil.dat made beside it.
        map.schrijf(u"GLIJPEIL.DAT"_s, blok(u"1A"_s, 1));
        Leerlingbestand bestand(map.pad(), {});
        LeerlingRecord werk;
        const auto klassen = bestand.LeesKlassenLijst(werk);
        QVERIFY(klassen);
        QCOMPARE(klassen->namen, QStringList{u"#1A       "_s});
        QCOMPARE(uitkomst(bestand.VoegLeerlingToe(1, leerling(u"#1A"_s, u"Els"_s, u"Kok"_s))), u"klas 1 slot 2"_s);
        QCOMPARE(bestandenIn(map.pad()), QStringList{u"GLIJPEIL.DAT"_s});
        // Slot 2 is bytes 212 to 423.
        QCOMPARE(map.lees(u"GLIJPEIL.DAT"_s).mid(212, 212), codeer(leerling(u"#1A"_s, u"Els"_s, u"Kok"_s)));
    }

    void voegLeerlingToe()
    {
        // Two pupils and one empty slot on disk; the block's other slots lie
        // beyond the end of the file.
        TijdelijkeMap map;
        // 3 × 212 bytes: pupils in slots 1 and 2 and an empty slot 3.
        const QByteArray voor = blok(u"1A"_s, 2).left(3 * 212);
        map.schrijf(u"glijpeil.dat"_s, voor);
        Leerlingbestand bestand(map.pad(), {});
        const LeerlingRecord nieuw = leerling(u"#1A"_s, u"Els"_s, u"Kok"_s);
        QCOMPARE(uitkomst(bestand.VoegLeerlingToe(1, nieuw)), u"klas 1 slot 3"_s);
        // The add writes the whole rest of the block: the new pupil in slot 3 and 27 empty slots,
        // 6360 bytes in all.
        QCOMPARE(map.lees(u"glijpeil.dat"_s), voor.left(2 * 212) + codeer(nieuw) + leeg(27));
    }

    void voegLeerlingToeAanVolleKlas()
    {
        TijdelijkeMap map;
        const QByteArray voor = blok(u"1A"_s, 30) + blok(u"1B"_s, 1);
        map.schrijf(u"glijpeil.dat"_s, voor);
        Leerlingbestand bestand(map.pad(), {});
        // All 30 slots are taken, so the answer is vol and nothing is written, even with class 1B
        // after it.
        QCOMPARE(uitkomst(bestand.VoegLeerlingToe(1, leerling(u"#1A"_s, u"Els"_s, u"Kok"_s))), u"vol"_s);
        QCOMPARE(map.lees(u"glijpeil.dat"_s), voor);
    }

    void voegKlasToe_data()
    {
        QTest::addColumn<QByteArray>("voor");
        QTest::addColumn<bool>("uniek");
        QTest::addColumn<QString>("antwoord");

        // A new class takes the first block whose slot 1 has no '#'.
        QByteArray vijfentwintig;
        for (int k = 1; k <= 25; ++k)
            vijfentwintig += blok(u"K%1"_s.arg(k), 1);
        QTest::newRow("empty file") << QByteArray() << false << u"klas 1"_s;
        QTest::newRow("after one class") << blok(u"1A"_s, 3) << false << u"klas 2"_s;
        // The blank block 2 counts as free.
        QTest::newRow("over a blank block") << QByteArray(blok(u"1A"_s, 3) + leeg(30) + leeg(30)) << false << u"klas 2"_s;
        // 500 bytes hold two records and 76 bytes of a third. Class 1 still stands, so the new
        // class goes to block 2 at 6360, with zeros in between.
        QTest::newRow("after a cut-off block") << blok(u"1A"_s, 3).left(500) << false << u"klas 2"_s;
        // 25 classes fill every block, so a 26th is vol.
        QTest::newRow("a 26th class is refused") << vijfentwintig << false << u"vol"_s;
        // Another workstation added the class since this one checked its list.
        QTest::newRow("the name exists in other letters") << QByteArray(blok(u"1A"_s, 3) + blok(u"3d"_s, 1)) << true << u"bestaat al"_s;
        // Without uniek the name is not compared, and 3D is added as a second class.
        QTest::newRow("the name exists, not asked") << QByteArray(blok(u"1A"_s, 3) + blok(u"3d"_s, 1)) << false << u"klas 3"_s;
        // uniek compares whole names regardless of case, and 3D2 is not 3D.
        QTest::newRow("a name that begins alike") << QByteArray(blok(u"1A"_s, 3) + blok(u"3D2"_s, 1)) << true << u"klas 3"_s;
    }

    void voegKlasToe()
    {
        QFETCH(QByteArray, voor);
        QFETCH(bool, uniek);
        QFETCH(QString, antwoord);

        TijdelijkeMap map;
        map.schrijf(u"glijpeil.dat"_s, voor);
        Leerlingbestand bestand(map.pad(), {});
        const LeerlingRecord eerste = leerling(u"#3D"_s, u"Eerste"_s, u"Leerling"_s);
        QCOMPARE(uitkomst(bestand.VoegKlasToe(eerste, uniek)), antwoord);

        QByteArray verwacht = voor;
        if (antwoord.startsWith(u"klas "_s)) {
            // Block n starts at (n - 1) × 30 × 212, which is 6360 for klas 2. That block becomes
            // the first pupil followed by 29 empty slots.
            const int offset = (antwoord.mid(5).toInt() - 1) * 30 * 212;
            if (verwacht.size() < offset)
                verwacht.append(offset - verwacht.size(), '\0');
            verwacht.replace(offset, 30 * 212, QByteArray(codeer(eerste) + leeg(29)));
        }
        QCOMPARE(map.lees(u"glijpeil.dat"_s), verwacht);
    }

    // A workstation remembers where its pupil was (class 3, slot 3) and
    // stores a grade there later; meanwhile another workstation changed the
    // file. The grade must land on that pupil, wherever they are now, and
    // nowhere else; everything the other stored stays.
    // The teacher's screens page through a class by its name: after another
    // workstation moved or deleted classes, place n is read in the class of
    // that name, never in the block where it was.
    void leesLeerlingOpNaEenAndereWerkplek_data()
    {
        QTest::addColumn<QStringList>("ander");
        QTest::addColumn<int>("plaats");
        QTest::addColumn<int>("klas");        // where 3C is now (0: gone)
        QTest::addColumn<QString>("voornaam"); // "*": an empty place

        QTest::newRow("nothing") << QStringList() << 3 << 3 << u"Kind3"_s;
        // After wisklas 4 there are three classes; wisklas 1 then copies 3C into block 1 and
        // empties block 3.
        QTest::newRow("3C moved into block 1") << QStringList{u"wisklas 4"_s, u"wisklas 1"_s} << 3 << 1 << u"Kind3"_s;
        // 3C has four pupils, so place 5 is an empty slot, whose trimmed first name is '*'.
        QTest::newRow("beyond its last pupil") << QStringList{u"wisklas 4"_s, u"wisklas 1"_s} << 5 << 1 << u"*"_s;
        // 4D moves into block 3, so no class named 3C is left and klas is 0.
        QTest::newRow("3C deleted, 4D moved into its block") << QStringList{u"wisklas 3"_s} << 3 << 0 << QString();
    }

    void leesLeerlingOpNaEenAndereWerkplek()
    {
        QFETCH(QStringList, ander);
        QFETCH(int, plaats);
        QFETCH(int, klas);
        QFETCH(QString, voornaam);

        TijdelijkeMap map;
        // Classes of 2, 3, 4 and 1 pupils; the pupil looked at is Kind3 in 3C, record 63.
        map.schrijf(u"glijpeil.dat"_s, blok(u"1A"_s, 2) + blok(u"2B"_s, 3) + blok(u"3C"_s, 4) + blok(u"4D"_s, 1));
        // Two Leerlingbestand objects on one folder play two workstations.
        Leerlingbestand wij(map.pad(), {});
        Leerlingbestand anderen(map.pad(), {});
        for (const QString& wat : ander)
            watEenAnderDoet(anderen, wat);
        const QByteArray voor = map.lees(u"glijpeil.dat"_s);

        // Asks for 3C where this workstation last saw it, block 3, at place plaats.
        const auto op = wij.LeesLeerlingOp(u"#3C"_s, 3, plaats);
        QVERIFY(op);
        QCOMPARE(op->klas, klas);
        if (klas != 0)
            QCOMPARE(op->record.Voornaam.tekst().trimmed(), voornaam);
        QCOMPARE(map.lees(u"glijpeil.dat"_s), voor); // a read writes nothing
    }

    void wijzigLeerlingNaEenAndereWerkplek_data()
    {
        QTest::addColumn<QStringList>("ander"); // what the other workstation did meanwhile
        QTest::addColumn<int>("klas");          // where the pupil is now (0: gone)
        QTest::addColumn<int>("slot");

        QTest::newRow("nothing") << QStringList() << 3 << 3;
        QTest::newRow("another grade of the pupil stored") << QStringList{u"cijfer 3 3"_s} << 3 << 3;
        // wis 3 1 moves the pupil from slot 3 to slot 2.
        QTest::newRow("a pupil before them deleted") << QStringList{u"wis 3 1"_s} << 3 << 2;
        QTest::newRow("the pupil after them deleted") << QStringList{u"wis 3 4"_s} << 3 << 3;
        QTest::newRow("a later class deleted") << QStringList{u"wisklas 4"_s} << 3 << 3;
        QTest::newRow("an earlier class deleted: theirs moved")
            << QStringList{u"wisklas 4"_s, u"wisklas 1"_s} << 1 << 3;
        // wis 3 2 moves them to slot 2, wisklas 4 leaves three classes, and wisklas 2 copies 3C
        // into block 2, giving class 2, slot 2.
        QTest::newRow("both") << QStringList{u"wis 3 2"_s, u"wisklas 4"_s, u"wisklas 2"_s} << 2 << 2;
        QTest::newRow("the pupil deleted") << QStringList{u"wis 3 3"_s} << 0 << 0;
        // A changed first name means the pupil is no longer found, so nothing is written.
        QTest::newRow("the pupil renamed") << QStringList{u"hernoem 3 3"_s} << 0 << 0;
        // wisklas 3 copies 4D, with one pupil, into block 3, leaving no pupil of 3C.
        QTest::newRow("their class deleted, another moved in") << QStringList{u"wisklas 3"_s} << 0 << 0;
        QTest::newRow("their class deleted") << QStringList{u"wisklas 4"_s, u"wisklas 3"_s} << 0 << 0;
    }

    void wijzigLeerlingNaEenAndereWerkplek()
    {
        QFETCH(QStringList, ander);
        QFETCH(int, klas);
        QFETCH(int, slot);

        TijdelijkeMap map;
        map.schrijf(u"glijpeil.dat"_s, blok(u"1A"_s, 2) + blok(u"2B"_s, 3) + blok(u"3C"_s, 4) + blok(u"4D"_s, 1));
        Vragen vragen;
        Leerlingbestand wij(map.pad(), vragen.maak());
        Leerlingbestand anderen(map.pad(), {});
        LeerlingRecord onze;
        QVERIFY(wij.LeesRecord(Leerlingbestand::RecordNummer(3, 3), onze));
        // Identifies the pupil by class name and by the record as read now, before the other
        // workstation acts.
        const auto wie = Leerlingbestand::Leerling::van(u"#3C"_s, onze);

        for (const QString& wat : ander)
            watEenAnderDoet(anderen, wat);
        const QByteArray tussen = map.lees(u"glijpeil.dat"_s);

        LeerlingRecord geschreven;
        // {3, 3} is where the pupil was; the edit changes only grade 5, and geschreven receives
        // the record as written.
        const auto plaats = wij.WijzigLeerling(wie, {3, 3}, [](LeerlingRecord& r) { r.Les5Cijfer = 7; }, &geschreven);
        QVERIFY(plaats);
        QCOMPARE(plaats->klas, klas);
        QCOMPARE(plaats->slot, slot);
        QByteArray verwacht = tussen;
        if (klas != 0) {
            const int offset = (Leerlingbestand::RecordNummer(klas, slot) - 1) * 212;
            // The record as it is on disk now, so a grade 6 of 9 stored by the other workstation
            // stays.
            LeerlingRecord r = decodeer(tussen.mid(offset, 212));
            QCOMPARE(r.Voornaam.tekst(), onze.Voornaam.tekst());
            r.Les5Cijfer = 7; // only the field that was changed
            verwacht.replace(offset, 212, codeer(r));
            QVERIFY(geschreven == r);
        }
        // When the pupil is gone, the file must stay byte for byte as the other workstation left
        // it.
        QCOMPARE(map.lees(u"glijpeil.dat"_s), verwacht);
        // Finding no pupil asks nothing either.
        QCOMPARE(vragen.herhaalvragen, 0);
        QCOMPARE(vragen.meldingen, QStringList());
    }

    // Another workstation holds the lock for longer than a second.
    void slotBezetAnnuleren_data()
    {
        QTest::addColumn<QString>("bewerking");
        QTest::newRow("SchrijfRecord") << u"SchrijfRecord"_s;
        QTest::newRow("VoegLeerlingToe") << u"VoegLeerlingToe"_s;
        QTest::newRow("VoegKlasToe") << u"VoegKlasToe"_s;
    }

    void slotBezetAnnuleren()
    {
        QFETCH(QString, bewerking);
        TijdelijkeMap map;
        const QByteArray voor = blok(u"1A"_s, 2);
        map.schrijf(u"glijpeil.dat"_s, voor);
        // A Slot with its own key stands for the other workstation and takes the lock first.
        Slot ander(map.pad(), Slot::nieuweSleutel()); // another workstation
        QCOMPARE(ander.neem(), Slot::Uitkomst::Genomen);

        Vragen vragen;
        Leerlingbestand bestand(map.pad(), vragen.maak());
        const LeerlingRecord r = leerling(u"#1A"_s, u"Els"_s, u"Kok"_s);
        bool gelukt = true;
        if (bewerking == u"SchrijfRecord")
            gelukt = bestand.SchrijfRecord(1, r);
        else if (bewerking == u"VoegLeerlingToe")
            gelukt = bestand.VoegLeerlingToe(1, r).has_value();
        else
            gelukt = bestand.VoegKlasToe(r).has_value();

        // The default answer false cancels the single retry question, and nothing is written.
        QVERIFY(!gelukt);
        QCOMPARE(vragen.herhaalvragen, 1);
        QCOMPARE(vragen.meldingen, QStringList());
        QCOMPARE(map.lees(u"glijpeil.dat"_s), voor);
    }

    void slotVrijNaHerhaalvraag()
    {
        TijdelijkeMap map;
        map.schrijf(u"glijpeil.dat"_s, blok(u"1A"_s, 2));
        Slot ander(map.pad(), Slot::nieuweSleutel()); // another workstation
        QCOMPARE(ander.neem(), Slot::Uitkomst::Genomen);

        Vragen vragen;
        // Releases the lock and asks to retry, so the second attempt gets the lock.
        vragen.antwoord = [&] {
            ander.laatGaan(); // the other workstation finished while the box was up
            return true;
        };
        Leerlingbestand bestand(map.pad(), vragen.maak());
        const LeerlingRecord r = leerling(u"#1A"_s, u"Els"_s, u"Kok"_s);
        QVERIFY(bestand.SchrijfRecord(2, r));
        QCOMPARE(vragen.herhaalvragen, 1);
        QCOMPARE(map.lees(u"glijpeil.dat"_s).mid(212, 212), codeer(r));
        // Slot::Naam exists only while someone holds the lock, so the write has released it.
        QVERIFY(!map.bestaat(Slot::Naam));
    }

    // Something else than another workstation stands in the way: the user is
    // told what, at once (nobody waits a second for a lock that cannot come),
    // and may try again after someone has looked.
    void ietsAndersInDeWeg_data()
    {
        QTest::addColumn<QString>("map");     // a folder made under this name (the lock: a file)
        QTest::addColumn<bool>("lezen");
        QTest::addColumn<QString>("probleem");
        QTest::addColumn<bool>("gelezen");   // read without the lock, and told once
        const QString bestand = u"Op de plaats van het leerlingbestand glijpeil.dat staat een map."_s;
        const QString slot = u"Op de plaats van het slot glijpeil.dat.slot staat een bestand: "
                             u"de gegevens kunnen worden bekeken, maar er kan niets worden bewaard."_s;
        // A folder in place of the data file stops reading as well as writing.
        QTest::newRow("a folder for the file, reading") << u"glijpeil.dat"_s << true << bestand << false;
        QTest::newRow("a folder for the file, writing") << u"glijpeil.dat"_s << false << bestand << false;
        // A file in place of the lock lets a read go ahead without the lock, told once as a
        // message rather than asked as a question.
        QTest::newRow("a file for the lock, reading") << Slot::Naam << true << slot << true;
        QTest::newRow("a file for the lock, writing") << Slot::Naam << false << slot << false;
    }

    void ietsAndersInDeWeg()
    {
        QFETCH(QString, map);
        QFETCH(bool, lezen);
        QFETCH(QString, probleem);
        QFETCH(bool, gelezen);
        TijdelijkeMap m;
        m.schrijf(u"GLIJPEIL.DAT"_s, blok(u"1A"_s, 1));
        // The lock is normally a folder holding an eigenaar file, so a plain file under its name
        // blocks it.
        if (map == Slot::Naam)
            m.schrijf(map, "geen slot"_ba);
        else
            QVERIFY(QDir(m.pad()).mkdir(map));
        Vragen vragen;
        int keer = 0;
        // The problem question gets true twice and then false, so each blocked operation reports
        // the problem three times.
        vragen.antwoord = [&] { return ++keer < 3; }; // OK twice, then Cancel
        Leerlingbestand bestand(m.pad(), vragen.maak());
        LeerlingRecord werk;
        QElapsedTimer klok;
        klok.start();
        if (lezen)
            QCOMPARE(bestand.LeesKlassenLijst(werk).has_value(), gelezen);
        else
            QCOMPARE(bestand.SchrijfRecord(1, werk), false);
        QVERIFY2(klok.elapsed() < 1000, "waited for a lock that nobody holds");
        QCOMPARE(vragen.problemen, gelezen ? QStringList() : QStringList(3, probleem));
        // A message gets the advice to ask the teacher or administrator appended after a blank
        // line.
        QCOMPARE(vragen.meldingen, gelezen ? QStringList{probleem + u"\r\n\r\nVraag de leraar of de systeembeheerder om hiernaar te kijken."_s}
                                           : QStringList());
        QCOMPARE(vragen.herhaalvragen, 0);
        QCOMPARE(m.lees(u"GLIJPEIL.DAT"_s), blok(u"1A"_s, 1));
    }

    // A folder the pupils may only read: the classes and names are shown, the
    // user hears once that nothing can be stored, and a write says why.
    void alleenLezendeMap()
    {
        if (isRoot())
            QSKIP("root may write in a read-only folder (the read-only disk is tested in records_schijfproblemen)");
        TijdelijkeMap map;
        const QByteArray inhoud = blok(u"1A"_s, 2);
        map.schrijf(u"glijpeil.dat"_s, inhoud);
        // The owner may read and enter the folder but not create files in it, so no lock can be
        // made.
        QFile::setPermissions(map.pad(), QFile::ReadOwner | QFile::ExeOwner);
        Vragen vragen;
        Leerlingbestand bestand(map.pad(), vragen.maak());
        LeerlingRecord werk;
        // Two reads are made, yet the read-only notice arrives only once.
        for (int keer = 0; keer < 2; ++keer) {
            const auto klassen = bestand.LeesKlassenLijst(werk);
            QVERIFY(klassen);
            QCOMPARE(klassen->namen, QStringList{u"#1A       "_s});
        }
        QCOMPARE(bestand.LeesLeerlingenLijst(1, werk)->size(), 2);
        const QString alleenLezen = u"De map met de leerlinggegevens is alleen-lezen, of dit programma heeft er geen schrijfrechten: "
                                    u"de gegevens kunnen worden bekeken, maar er kan niets worden bewaard."_s;
        QCOMPARE(vragen.meldingen, QStringList{alleenLezen + u"\r\n\r\nVraag de leraar of de systeembeheerder om hiernaar te kijken."_s});
        // The problem is asked once and answered false, so the add gives nothing.
        QCOMPARE(uitkomst(bestand.VoegLeerlingToe(1, leerling(u"#1A"_s, u"Els"_s, u"Kok"_s))), u"niets"_s);
        QCOMPARE(vragen.problemen, QStringList{alleenLezen});
        QCOMPARE(vragen.herhaalvragen, 0);
        // Write permission is given back before the folder's contents are checked.
        QFile::setPermissions(map.pad(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(map.lees(u"glijpeil.dat"_s), inhoud);
    }

    // The pupil file alone is read-only: it is read as usual, a write says why.
    void alleenLezendBestand()
    {
        if (isRoot())
            QSKIP("root may write a read-only file");
        TijdelijkeMap map;
        const QByteArray inhoud = blok(u"1A"_s, 2);
        map.schrijf(u"glijpeil.dat"_s, inhoud);
        // Only the file is read-only and the folder stays writable, so reading gives no message at
        // all.
        QFile::setPermissions(map.bestand(u"glijpeil.dat"_s), QFile::ReadOwner);
        Vragen vragen;
        Leerlingbestand bestand(map.pad(), vragen.maak());
        LeerlingRecord werk;
        QCOMPARE(bestand.LeesKlassenLijst(werk)->namen, QStringList{u"#1A       "_s});
        QCOMPARE(vragen.meldingen, QStringList());
        // A write explains why through the problem question, naming the file rather than the
        // folder.
        QCOMPARE(bestand.SchrijfRecord(3, werk), false);
        QCOMPARE(vragen.problemen, QStringList{u"Het leerlingbestand glijpeil.dat is alleen-lezen, of dit programma heeft er geen "
                                               u"schrijfrechten: de gegevens kunnen worden bekeken, maar er kan niets worden bewaard."_s});
        QCOMPARE(vragen.herhaalvragen, 0);
        QCOMPARE(map.lees(u"glijpeil.dat"_s), inhoud);
    }

    // A lock left by a workstation that went away is taken over before anyone
    // is asked whether to try again.
    void verlatenSlotWordtOvergenomen_data()
    {
        QTest::addColumn<QByteArray>("slot");
        // Builds the owner line for this system, split into its fields; the second field is set to
        // 999999999, which this row treats as a process that is gone.
        QList<QByteArray> vanDitSysteem = Houder::regelVan("abc", 0).simplified().split(' ');
        vanDitSysteem[1] = "999999999";
        QTest::newRow("its process on this computer is gone") << Houder::regel(vanDitSysteem);
        // Killed between making the lock and writing its number in it.
        QTest::newRow("empty owner") << QByteArray();
    }

    void verlatenSlotWordtOvergenomen()
    {
        QFETCH(QByteArray, slot);
        TijdelijkeMap map;
        // The lock is a folder named Slot::Naam, with its owner in the eigenaar file inside.
        QVERIFY(QDir(map.pad()).mkdir(Slot::Naam));
        map.schrijf(Slot::Naam + u"/eigenaar"_s, slot);
        Vragen vragen;
        Leerlingbestand bestand(map.pad(), vragen.maak());
        // The abandoned lock is taken over without a retry question, the record goes into a new
        // file, and the lock is removed.
        QVERIFY(bestand.SchrijfRecord(1, LeerlingRecord::leeg()));
        QCOMPARE(vragen.herhaalvragen, 0);
        QCOMPARE(map.lees(u"glijpeil.dat"_s), codeer(LeerlingRecord::leeg()));
        QVERIFY(!map.bestaat(Slot::Naam));
    }

    // A disk that fills up halfway through a visit: this process may not make
    // a file longer than 500 bytes. The visit is stored whole or not at all,
    // and the user is told why in words; Enter again must not store anything
    // twice.
    void schrijfFoutLaatHetBestandZoals_data()
    {
        QTest::addColumn<QString>("bewerking");
        QTest::newRow("a pupil into slot 2, empty slots after it") << u"VoegLeerlingToe"_s;
        QTest::newRow("a new class") << u"VoegKlasToe"_s;
        QTest::newRow("a record beyond the end") << u"SchrijfRecord"_s;
    }

    void schrijfFoutLaatHetBestandZoals()
    {
#ifdef Q_OS_UNIX
        QFETCH(QString, bewerking);
        TijdelijkeMap map;
        // 424 bytes: a pupil in slot 1 and an empty slot 2.
        const QByteArray voor = codeer(leerling(u"#1A"_s, u"Els"_s, u"Kok"_s)) + leeg();
        map.schrijf(u"glijpeil.dat"_s, voor);
        Vragen vragen;
        Leerlingbestand bestand(map.pad(), vragen.maak());
        const LeerlingRecord jan = leerling(u"#1A"_s, u"Jan"_s, u"Kok"_s);
        for (int keer = 1; keer <= 2; ++keer) {
            // Each attempt runs under the 500-byte limit, lifted at the end of its iteration.
            // Slots 2 to 30 of a block, a new block at 6360 and record 4 at 636 all reach past
            // that limit.
            const BestandsgrootteBeperkt beperkt(500);
            bool gelukt = true;
            if (bewerking == u"VoegLeerlingToe")
                gelukt = bestand.VoegLeerlingToe(1, jan).has_value();
            else if (bewerking == u"VoegKlasToe")
                gelukt = bestand.VoegKlasToe(jan).has_value();
            else
                gelukt = bestand.SchrijfRecord(4, jan);
            QVERIFY(!gelukt);
        }
        // Both failed attempts left the file as it was and no lock, and each gave the same
        // message.
        QCOMPARE(map.lees(u"glijpeil.dat"_s), voor);
        QCOMPARE(vragen.herhaalvragen, 0);
        QCOMPARE(vragen.meldingen,
                 QStringList(2, u"De leerlinggegevens konden niet worden bewaard: het bestand mag niet groter worden.\r\n\r\n"
                                u"Er is niets veranderd. Vraag de leraar of de systeembeheerder om hiernaar te kijken."_s));
        QVERIFY(!map.bestaat(Slot::Naam));
        // With room again, the same visit is stored once.
        QCOMPARE(uitkomst(bestand.VoegLeerlingToe(1, jan)), u"klas 1 slot 2"_s);
        // Slot 1, then Jan in slot 2, then 28 empty slots: a full 6360-byte block, with nothing
        // from the failed attempts.
        QCOMPARE(map.lees(u"glijpeil.dat"_s), QByteArray(voor.left(212) + codeer(jan) + leeg(28)));
#else
        QSKIP("needs a file size limit");
#endif
    }
};

GLIJPEIL_TEST_MAIN(TestLeerlingbestand)
#include "TestLeerlingbestand.moc"
