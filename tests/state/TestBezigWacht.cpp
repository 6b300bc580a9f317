// SPDX-License-Identifier: EUPL-1.2
#include "support/TestHoofd.h"

#include "state/BezigWacht.h"

#include <functional>

// The busy flag's guard: set while it lives, then back to what it found.
class TestBezigWacht : public QObject {
    Q_OBJECT

private slots:
    void zetEnHerstelt_data()
    {
        QTest::addColumn<bool>("gevonden");
        QTest::newRow("niet bezig") << false;
        QTest::newRow("al bezig") << true;
    }
    void zetEnHerstelt()
    {
        QFETCH(bool, gevonden);
        bool bezig = gevonden;
        {
            BezigWacht wacht(bezig);
            QVERIFY(bezig);
        }
        QCOMPARE(bezig, gevonden);
    }

    // A drawing routine that calls another, which takes its own guard: the
    // flag stays set until the outer routine is done, also past an early return.
    void genesteAanroepLaatDeVlagStaan()
    {
        bool bezig = false;
        QList<bool> onderweg;
        const std::function<void(int)> teken = [&](int diepte) {
            BezigWacht wacht(bezig);
            if (diepte == 0)
                return; // early
            teken(diepte - 1);
            onderweg << bezig; // after the nested call returned
        };
        teken(2);
        QCOMPARE(onderweg, QList<bool>({true, true}));
        QVERIFY(!bezig);
    }
};

GLIJPEIL_TEST_MAIN(TestBezigWacht)
#include "TestBezigWacht.moc"
