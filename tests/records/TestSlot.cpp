#include "records/Slot.h"

#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>

#include <optional>

#include <sys/stat.h>
#include <utime.h>

using namespace Qt::StringLiterals;

// The lock beside the pupil file: who may take it over at once, who is waited
// for, and what stands in its way.
//
// The lock as a test makes it: the folder with an owner file (or without).
class TestSlot : public QObject {
    Q_OBJECT

    static QByteArray regel(const QByteArray& tekst)
    {
        return tekst.leftJustified(Slot::RegelBreedte, ' ') + '\n';
    }

    static QByteArray computer() { return QSysInfo::machineHostName().toUtf8(); }

    static const inline QString Eigenaar = Slot::Naam + u"/eigenaar"_s;

    static void maakSlot(const TijdelijkeMap& map, const std::optional<QByteArray>& eigenaar)
    {
        QVERIFY(QDir(map.pad()).mkdir(Slot::Naam));
        if (eigenaar)
            map.schrijf(Eigenaar, *eigenaar);
    }

    static QStringList inMap(const TijdelijkeMap& map)
    {
        return QDir(map.pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static void maakOud(const QString& pad, int seconden)
    {
        const time_t toen = ::time(nullptr) - seconden;
        const utimbuf tijden{toen, toen};
        QVERIFY(::utime(QFile::encodeName(pad).constData(), &tijden) == 0);
    }

private slots:
    void nemenEnLatenGaan()
    {
        TijdelijkeMap map;
        Slot slot(map.pad(), "sleutel1"_ba);
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        QCOMPARE(map.lees(Eigenaar), slot.eigenRegel());
        QVERIFY(slot.eigenRegel().contains(" sleutel1 "));
        QVERIFY(slot.schrijfJournaal("journaal"_ba));
        QCOMPARE(map.lees(Eigenaar), slot.eigenRegel() + "journaal");
        slot.laatGaan();
        QCOMPARE(inMap(map), QStringList());
    }

    // A lock whose holder is known to be gone is taken over at once, and
    // what it left after its line is handed over (its journal).
    void verlatenSloten_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("inhoud"); // the owner file; none: a bare folder
        QTest::addColumn<int>("ouderdom"); // seconds
        using Inhoud = std::optional<QByteArray>;
        QTest::newRow("its process is gone") << Inhoud(regel("glijpeil 999999999 abc " + computer()) + "rest") << 0;
        QTest::newRow("left on purpose") << Inhoud(Slot::verlatenRegel() + "rest") << 0;
        QTest::newRow("ours: a remove the share refused") << Inhoud(regel("glijpeil 1 mijn " + computer()) + "rest") << 0;
        QTest::newRow("another computer's, stood for a minute") << Inhoud(regel("glijpeil 1 abc ergens-anders") + "rest") << 60;
        // Killed between making the folder and writing its line: watched for a moment.
        QTest::newRow("a bare folder") << Inhoud() << 0;
        QTest::newRow("an empty owner") << Inhoud(QByteArray()) << 0;
        QTest::newRow("half a line") << Inhoud("glijp"_ba) << 0;
    }

    void verlatenSloten()
    {
        QFETCH(std::optional<QByteArray>, inhoud);
        QFETCH(int, ouderdom);
        TijdelijkeMap map;
        maakSlot(map, inhoud);
        if (ouderdom)
            maakOud(map.bestand(Eigenaar), ouderdom);
        Slot slot(map.pad(), "mijn"_ba);
        QElapsedTimer klok;
        klok.start();
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        QVERIFY2(klok.elapsed() < Slot::VasthoudTijd, "waited as for a live holder");
        QCOMPARE(slot.achtergelaten(), inhoud.value_or(QByteArray()).mid(Slot::JournaalBegin));
        QCOMPARE(map.lees(Eigenaar).left(Slot::JournaalBegin), slot.eigenRegel());
        QVERIFY(slot.journaalGebruikt());
        QCOMPARE(map.lees(Eigenaar), slot.eigenRegel());
        slot.laatGaan();
        QCOMPARE(inMap(map), QStringList());
    }

    // Another workstation in this process (tests run two programs side by
    // side) holds it: it is alive, so the lock is waited for, and only once
    // it has held it for VasthoudTijd is the user asked.
    void levendeHouderWordtAfgewacht()
    {
        TijdelijkeMap map;
        Slot ander(map.pad(), Slot::nieuweSleutel());
        QCOMPARE(ander.neem(), Slot::Uitkomst::Genomen);
        const QByteArray zijnSlot = map.lees(Eigenaar);
        Slot slot(map.pad(), Slot::nieuweSleutel());
        QElapsedTimer klok;
        klok.start();
        QCOMPARE(slot.neem(), Slot::Uitkomst::Bezet);
        QVERIFY(klok.elapsed() >= Slot::VasthoudTijd);
        QCOMPARE(map.lees(Eigenaar), zijnSlot);
        ander.laatGaan();
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        // The hint of whose turn it is went with the wait.
        QCOMPARE(inMap(map), QStringList{Slot::Naam});
    }

    // What stands under the lock's name and is no lock: the user hears so at
    // once, nobody waits for it or writes through it.
    void ietsAndersInDeWeg()
    {
        TijdelijkeMap map;
        map.schrijf(Slot::Naam, "een bestand"_ba);
        Slot slot(map.pad(), "mijn"_ba);
        QCOMPARE(slot.neem(), Slot::Uitkomst::Anders);
        QVERIFY(slot.isVreemd());
        QCOMPARE(slot.systeemfout(), ENOTDIR);

        TijdelijkeMap map2, elders;
        QVERIFY(QDir(elders.pad()).mkdir(u"doel"_s));
        elders.schrijf(u"doel/eigenaar"_s, regel("glijpeil 999999999 abc " + computer()));
        QVERIFY(QFile::link(elders.bestand(u"doel"_s), map2.bestand(Slot::Naam)));
        Slot slot2(map2.pad(), "mijn"_ba);
        QCOMPARE(slot2.neem(), Slot::Uitkomst::Anders);
        QVERIFY(slot2.isVreemd());
        QCOMPARE(slot2.systeemfout(), ELOOP);
        QCOMPARE(elders.lees(u"doel/eigenaar"_s), regel("glijpeil 999999999 abc " + computer()));
    }
};

GLIJPEIL_TEST_MAIN(TestSlot)
#include "TestSlot.moc"
