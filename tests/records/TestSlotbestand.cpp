#include "records/Slotbestand.h"

#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>

#include <sys/stat.h>
#include <utime.h>

using namespace Qt::StringLiterals;

// The lock beside the pupil file: who may take it over at once, who is waited
// for, and what stands in its way.
class TestSlotbestand : public QObject {
    Q_OBJECT

    static QByteArray regel(const QByteArray& tekst)
    {
        return tekst.leftJustified(Slotbestand::RegelBreedte, ' ') + '\n';
    }

    static QByteArray computer() { return QSysInfo::machineHostName().toUtf8(); }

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
        Slotbestand slot(map.pad(), "sleutel1"_ba);
        QCOMPARE(slot.neem(), Slotbestand::Uitkomst::Genomen);
        QCOMPARE(map.lees(Slotbestand::Naam), slot.eigenRegel());
        QVERIFY(slot.eigenRegel().contains(" sleutel1 "));
        QVERIFY(slot.schrijfJournaal("journaal"_ba));
        QCOMPARE(map.lees(Slotbestand::Naam), slot.eigenRegel() + "journaal");
        slot.laatGaan();
        QCOMPARE(QDir(map.pad()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A lock whose holder is known to be gone is taken over at once, and
    // what it left after its line is handed over (its journal).
    void verlatenSloten_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<int>("ouderdom"); // seconds
        QTest::newRow("its process is gone") << regel("glijpeil 999999999 abc " + computer()) + "rest" << 0;
        QTest::newRow("left on purpose") << Slotbestand::verlatenRegel() + "rest" << 0;
        QTest::newRow("ours: a remove the share refused") << regel("glijpeil 1 mijn " + computer()) + "rest" << 0;
        QTest::newRow("another computer's, stood for a minute") << regel("glijpeil 1 abc ergens-anders") + "rest" << 60;
        // Killed between making the file and writing its line: watched for a moment.
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("half a line") << "glijp"_ba << 0;
    }

    void verlatenSloten()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(int, ouderdom);
        TijdelijkeMap map;
        map.schrijf(Slotbestand::Naam, inhoud);
        if (ouderdom)
            maakOud(map.bestand(Slotbestand::Naam), ouderdom);
        Slotbestand slot(map.pad(), "mijn"_ba);
        QElapsedTimer klok;
        klok.start();
        QCOMPARE(slot.neem(), Slotbestand::Uitkomst::Genomen);
        QVERIFY2(klok.elapsed() < Slotbestand::VasthoudTijd, "waited as for a live holder");
        QCOMPARE(slot.achtergelaten(), inhoud.mid(Slotbestand::JournaalBegin));
        QCOMPARE(map.lees(Slotbestand::Naam).left(Slotbestand::JournaalBegin), slot.eigenRegel());
        QVERIFY(slot.journaalGebruikt());
        QCOMPARE(map.lees(Slotbestand::Naam), slot.eigenRegel());
        slot.laatGaan();
        QCOMPARE(QDir(map.pad()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Another workstation in this process (tests run two programs side by
    // side) holds it: it is alive, so the lock is waited for, and only once
    // it has held it for VasthoudTijd is the user asked.
    void levendeHouderWordtAfgewacht()
    {
        TijdelijkeMap map;
        Slotbestand ander(map.pad(), Slotbestand::nieuweSleutel());
        QCOMPARE(ander.neem(), Slotbestand::Uitkomst::Genomen);
        const QByteArray zijnSlot = map.lees(Slotbestand::Naam);
        Slotbestand slot(map.pad(), Slotbestand::nieuweSleutel());
        QElapsedTimer klok;
        klok.start();
        QCOMPARE(slot.neem(), Slotbestand::Uitkomst::Bezet);
        QVERIFY(klok.elapsed() >= Slotbestand::VasthoudTijd);
        QCOMPARE(map.lees(Slotbestand::Naam), zijnSlot);
        ander.laatGaan();
        QCOMPARE(slot.neem(), Slotbestand::Uitkomst::Genomen);
        // The hint of whose turn it is went with the wait.
        QCOMPARE(QDir(map.pad()).entryList(QDir::Files | QDir::Hidden), QStringList{Slotbestand::Naam});
    }

    // What stands under the lock's name and is no lock: the user hears so at
    // once, nobody waits for it.
    void ietsAndersInDeWeg()
    {
        TijdelijkeMap map;
        QVERIFY(QDir(map.pad()).mkdir(Slotbestand::Naam));
        Slotbestand slot(map.pad(), "mijn"_ba);
        QCOMPARE(slot.neem(), Slotbestand::Uitkomst::Anders);
        QVERIFY(slot.isVreemd());

        TijdelijkeMap map2, elders;
        elders.schrijf(u"doel"_s, regel("glijpeil 1 abc ergens-anders"));
        QVERIFY(QFile::link(elders.bestand(u"doel"_s), map2.bestand(Slotbestand::Naam)));
        Slotbestand slot2(map2.pad(), "mijn"_ba);
        QCOMPARE(slot2.neem(), Slotbestand::Uitkomst::Anders);
        QVERIFY(slot2.isVreemd());
        QCOMPARE(slot2.systeemfout(), ELOOP);
    }
};

GLIJPEIL_TEST_MAIN(TestSlotbestand)
#include "TestSlotbestand.moc"
