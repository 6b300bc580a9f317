// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "menu/GlijpeilerHoofdmenu.h"
#include "signin/HoofdmenuVolgsysteem.h"
#include "platform/Bedieningen.h"
#include "platform/Paneel3D.h"
#include "platform/Palet.h"

// The lesson menu: its colours follow the pupil's record, done lessons are refused.
class TestLesmenu : public QObject {
    Q_OBJECT

    static const inline QStringList Knoppen = {
        QStringLiteral("Btn_Benamingen"), QStringLiteral("Btn_Aflezen"), QStringLiteral("Btn_OefenenIJken"),
        QStringLiteral("Btn_Meting1"),    QStringLiteral("Btn_Meting2"), QStringLiteral("Btn_Meting3"),
        QStringLiteral("Btn_Meting4")};

    // The pupil signs in (password "X") and lands in the menu.
    static void aanmelden(Proefprogramma& t, const LeerlingRecord& r)
    {
        // Class "3C" with one pupil and the record r at index 1 are written into the test folder
        // before startup, so the program finds them when it launches.
        Klassen::voegToe(t.map.pad(), QStringLiteral("3C"), {QStringLiteral("Jan Jansen")});
        Klassen::schrijf(t.map.pad(), 1, r);
        t.opstarten();
        // Entry 0 of List1 is chosen twice before the password field is filled.
        t.kies(QStringLiteral("List1"), 0);
        t.kies(QStringLiteral("List1"), 0);
        // A lowercase "x" is typed although the record holds "X"; the later check that the lesson
        // menu is active only passes if this sign-in is accepted.
        t.typ(QStringLiteral("Text1"), QStringLiteral("x"));
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
    }
    // Returns one palette index per button, in the order of Knoppen, found by searching indices 0
    // to 15; a colour that matches none gives 16, so any stray colour makes the comparison fail.
    static QList<int> kleuren(Proefprogramma& t)
    {
        QList<int> r;
        for (const QString& k : Knoppen) {
            const QColor c = t.bediening<Knop3D>(k)->tekstkleur();
            int n = 0;
            while (n < 16 && Palet::kleur(n) != c)
                ++n;
            r << n;
        }
        return r;
    }

private slots:
    void kleurenVolgenDeResultaten_data()
    {
        QTest::addColumn<QString>("les1");
        QTest::addColumn<QString>("les4");
        QTest::addColumn<QList<int>>("metingen");
        QTest::addColumn<QList<int>>("kleuren");
        QTest::addColumn<bool>("alles");
        // Les1Resultaat: 9 counters, grade in 10-13; Les4Resultaat: 10 counters, grade in 11-14.
        QTest::newRow("niets gedaan") << QString() << QString() << QList<int>{0, 0, 0, 0} << QList<int>{2, 0, 0, 0, 0, 0, 0} << false;
        // A grade of 0 after the nine counters gives the same colours as "niets gedaan", so a zero
        // grade does not count as done.
        QTest::newRow("cijfer 0 telt niet") << QStringLiteral("123456789 0") << QString() << QList<int>{0, 0, 0, 0}
                                            << QList<int>{2, 0, 0, 0, 0, 0, 0} << false;
        QTest::newRow("les 1 gedaan") << QStringLiteral("1 1      8") << QString() << QList<int>{0, 0, 0, 0}
                                      << QList<int>{8, 2, 0, 0, 0, 0, 0} << false;
        // Les4Resultaat holds only counters and no grade, so the second button keeps the same
        // colour as when the lesson was untouched.
        QTest::newRow("alleen tellers") << QStringLiteral("         7") << QStringLiteral("1111111111")
                                        << QList<int>{0, 0, 0, 0} << QList<int>{8, 2, 0, 0, 0, 0, 0} << false;
        // With the grade "10" in Les4Resultaat, the second button turns 8, practice turns 9 and
        // index 2 moves on to Btn_Meting1.
        QTest::newRow("aflezen gedaan") << QStringLiteral("         7") << QStringLiteral("          10")
                                        << QList<int>{0, 0, 0, 0} << QList<int>{8, 8, 9, 2, 0, 0, 0} << false;
        // A nonzero first value for Meetles 2 colours Btn_Meting2 even though lesson 1 is still
        // open.
        QTest::newRow("meting 2 gedaan") << QString() << QString() << QList<int>{0, 6, 0, 0}
                                         << QList<int>{2, 0, 0, 0, 8, 0, 0} << false;
        // No button has index 2 here, so focus falls back to practice and the all-done message
        // must appear.
        QTest::newRow("alles gedaan") << QStringLiteral("         9") << QStringLiteral("          8")
                                      << QList<int>{1, 2, 3, 4} << QList<int>{8, 8, 9, 8, 8, 8, 8} << true;
    }
    void kleurenVolgenDeResultaten()
    {
        QFETCH(QString, les1);
        QFETCH(QString, les4);
        QFETCH(QList<int>, metingen);
        QFETCH(QList<int>, kleuren);
        QFETCH(bool, alles);
        Proefprogramma t;
        // The parts of "Jan|van|Jansen" end up as first name "Jan" and surname "van Jansen" in the
        // panels checked below.
        LeerlingRecord r = Klassen::leerling(QStringLiteral("3C"), QStringLiteral("Jan|van|Jansen"), QStringLiteral("X"));
        r.Les1Resultaat = les1;
        r.Les4Resultaat = les4;
        // The meetles index is 1-based, hence i + 1; only element 0 of each lesson is set.
        for (int i = 0; i < 4; ++i)
            r.meetles(i + 1)[0] = static_cast<qint16>(metingen[i]);
        // The expectation has to be registered before signing in, because the message comes up as
        // the menu opens.
        if (alles)
            t.dialoog.verwacht(QStringLiteral("Je hebt alle lessen al gedaan\r\n\r\nJe kunt alleen maar oefenen"));
        aanmelden(t, r);
        QVERIFY(t.glijpeil().lesmenu().isActief());
        QCOMPARE(TestLesmenu::kleuren(t), kleuren);
        // The panels show fixed-width text: two leading spaces, then the name padded with trailing
        // spaces.
        QCOMPARE(t.bediening<Paneel3D>(QStringLiteral("Panel_Voornaam"))->opschrift(), QStringLiteral("  Jan            "));
        QCOMPARE(t.bediening<Paneel3D>(QStringLiteral("Panel_Achternaam"))->opschrift(), QStringLiteral("  van Jansen         "));
        QCOMPARE(t.bediening<Paneel3D>(QStringLiteral("Panel_Klasnaam"))->opschrift(), QStringLiteral("  3C       "));
        // The keyboard starts on the green lesson (on practice when all are
        // done), and the window shows where it is before any Tab.
        const QWidget& venster = t.glijpeil().achtergrond();
        // Focus lands on the first button with index 2, otherwise on Btn_OefenenIJken; for
        // "aflezen gedaan" ({8,8,9,2,0,0,0}) that is Btn_Meting1.
        QCOMPARE(venster.focusWidget(), t.bediening(kleuren.contains(2) ? Knoppen[kleuren.indexOf(2)] : QStringLiteral("Btn_OefenenIJken")));
        // This attribute makes the focus frame visible without the user pressing Tab first.
        QVERIFY(venster.testAttribute(Qt::WA_KeyboardFocusChange));
        // Any text collected by boxfouten fails the test and is printed as the failure message.
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));

        // "Hoofdmenu": all black again for the next pupil, back to the sign-in screen.
        QVERIFY(t.klik(QStringLiteral("Btn_Hoofdmenu")));
        // Seven zeros, one for each button in Knoppen.
        QCOMPARE(TestLesmenu::kleuren(t), QList<int>(7, 0));
        QVERIFY(t.glijpeil().aanmelden().isActief());
        // SchermBezig must be cleared on return, or the sign-in screen would still count as busy.
        QVERIFY(!t.p().SchermBezig);
    }

    void gedaneLessenWordenGeweigerd()
    {
        Proefprogramma t;
        LeerlingRecord r = Klassen::leerling(QStringLiteral("3C"), QStringLiteral("Jan Jansen"), QStringLiteral("X"));
        r.Les1Resultaat = QStringLiteral("         9");
        r.Les4Resultaat = QStringLiteral("          8");
        r.Meetles3Waarden[0] = 7;
        aanmelden(t, r);
        const QString slot = QStringLiteral("\r\rAlleen in overleg met de leraar kun je deze overdoen.");
        // The three messages are expected in the same order as the clicks below; after each
        // refusal the lesson menu stays active.
        t.dialoog.verwacht(QStringLiteral("Je hebt de les over de benamingen van de glijpeiler al gedaan.") + slot)
            .verwacht(QStringLiteral("Je hebt de les over het aflezen van de glijpeiler al gedaan.") + slot)
            .verwacht(QStringLiteral("Je hebt Meetles 3 al gedaan.") + slot);
        QVERIFY(t.klik(QStringLiteral("Btn_Benamingen")));
        QVERIFY(t.klik(QStringLiteral("Btn_Aflezen")));
        QVERIFY(t.klik(QStringLiteral("Btn_Meting3")));
        QVERIFY(t.glijpeil().lesmenu().isActief());
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));

        // The help panel starts hidden, Command9 shows it, and leaving through Btn_Hoofdmenu hides
        // it again.
        QVERIFY(!t.bediening(QStringLiteral("Panel_Help"))->isVisible());
        QVERIFY(t.klik(QStringLiteral("Command9")));
        QVERIFY(t.bediening(QStringLiteral("Panel_Help"))->isVisible());
        QVERIFY(t.klik(QStringLiteral("Btn_Hoofdmenu")));
        QVERIFY(!t.bediening(QStringLiteral("Panel_Help"))->isVisible());
    }
};

// Expands to the test's main function for this class; the moc include supplies the Q_OBJECT code.
GLIJPEIL_TEST_MAIN(TestLesmenu)
#include "TestLesmenu.moc"
