// SPDX-License-Identifier: EUPL-1.2
#include "records/Foutreden.h"

#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

// The reasons that the Dutch messages give when a file cannot be opened,
// read or written: never Qt's English ones.
class TestFoutreden : public QObject {
    Q_OBJECT

private slots:
    void redenen_data()
    {
        QTest::addColumn<QString>("naam");   // below the temporary folder
        QTest::addColumn<bool>("bewaren");   // written whole (QSaveFile), else opened for reading
        QTest::addColumn<QString>("reden");  // %1: the temporary folder
        QTest::newRow("map, lezen") << u"map"_s << false << u"er staat een map met de naam map"_s;
        QTest::newRow("map, schrijven") << u"map"_s << true << u"er staat een map met de naam map"_s;
        QTest::newRow("geen map") << u"weg/bestand"_s << true << u"de map %1/weg bestaat niet"_s;
        QTest::newRow("geen bestand") << u"nergens"_s << false << u"het bestand bestaat niet"_s;
    }
    void redenen()
    {
        QFETCH(QString, naam);
        QFETCH(bool, bewaren);
        QFETCH(QString, reden);
        TijdelijkeMap map;
        QVERIFY(QDir(map.pad()).mkdir(u"map"_s));
        const QString pad = map.bestand(naam);
        const QString verwacht = reden.contains(u"%1"_s) ? reden.arg(QDir(map.pad()).absolutePath()) : reden;
        if (bewaren) {
            QSaveFile bestand(pad);
            QVERIFY(!bestand.open(QIODevice::WriteOnly) || !bestand.commit());
            QCOMPARE(foutreden(bestand), verwacht);
        } else {
            QFile bestand(pad);
            const bool open = bestand.open(QIODevice::ReadOnly);
            if (open) // a folder opens for reading on some systems; reading it fails
                QVERIFY(bestand.read(10).isEmpty());
            QCOMPARE(foutreden(bestand), verwacht);
        }
    }

    void alsZin()
    {
        TijdelijkeMap map;
        QVERIFY(QDir(map.pad()).mkdir(u"METEN.DAT"_s));
        QSaveFile bestand(map.bestand(u"METEN.DAT"_s));
        QVERIFY(!bestand.open(QIODevice::WriteOnly));
        QCOMPARE(foutredenZin(bestand), u"Er staat een map met de naam METEN.DAT."_s);
        QFile goed(map.bestand(u"goed"_s));
        QVERIFY(goed.open(QIODevice::WriteOnly));
        QCOMPARE(foutredenZin(goed), QString()); // nothing went wrong: no reason
    }
};

GLIJPEIL_TEST_MAIN(TestFoutreden)
#include "TestFoutreden.moc"
