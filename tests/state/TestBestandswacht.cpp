// SPDX-License-Identifier: EUPL-1.2
#include "records/Slot.h"

#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

// While the program waits for the pupil file that another workstation holds,
// the window is painted, and a key pressed meanwhile is dropped: played
// afterwards it would act on whatever screen stands then (a teacher's Return
// opened "Wis de leerling ?" for the next pupil).
class TestBestandswacht : public QObject {
    Q_OBJECT

private slots:
    void toetsenTijdensHetWachtenVervallen()
    {
        TijdelijkeMap map;
        Klassen::voegToe(map.pad(), u"1A"_s, {u"Ann Aa"_s});
        Proefprogramma p(map.pad());
        QLineEdit vak;
        vak.show();
        vak.setFocus();
        Slot ander(map.pad(), Slot::nieuweSleutel()); // another workstation
        QCOMPARE(ander.neem(), Slot::Uitkomst::Genomen);
        int geverfd = 0;
        QTimer verf;
        QObject::connect(&verf, &QTimer::timeout, [&] { ++geverfd; });
        verf.start(20);
        QTimer::singleShot(100, [&] { QTest::keyClick(&vak, Qt::Key_X); });
        QTimer::singleShot(400, [&] { ander.laatGaan(); });
        QVERIFY(p.p().LeesKlassenLijst());
        Proefprogramma::verwerk();
        QCOMPARE(vak.text(), QString());
        QVERIFY(geverfd >= 5); // the window's events went on meanwhile
        // Afterwards keys count again.
        QTest::keyClick(&vak, Qt::Key_Y);
        QCOMPARE(vak.text(), u"y"_s);
    }
};

GLIJPEIL_TEST_MAIN(TestBestandswacht)
#include "TestBestandswacht.moc"
