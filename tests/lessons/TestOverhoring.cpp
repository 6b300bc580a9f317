// SPDX-License-Identifier: EUPL-1.2
#include "support/TestHoofd.h"

#include "lessons/parts/Overhoring.h"

using namespace Qt::StringLiterals;

// The scoring of the naming test: misses counted per question and in total,
// the grade, and the texts that show them.
class TestOverhoring : public QObject {
    Q_OBJECT

private slots:
    // Each row is one click on a question page: characters 1 to 9 of the field count misses per
    // question, the grade sits from character 10 on, and the total of misses comes back on its
    // own.
    void klikken_data()
    {
        QTest::addColumn<QString>("voor");     // Les1Resultaat before
        QTest::addColumn<int>("missers");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("gekozen");
        QTest::addColumn<QString>("na");
        QTest::addColumn<int>("missersNa");
        // Page 23 asks part 6, so choosing 6 is right and changes neither the field nor the total.
        QTest::newRow("right part") << u""_s << 0 << 23 << 6 << u""_s << 0;
        // A choice of 0 is no choice, so field and total stay as they were.
        QTest::newRow("no part yet") << u""_s << 0 << 23 << 0 << u""_s << 0;
        // A wrong part on page 23 writes "1" into character 1, the counter of that page, and the
        // total goes from 0 to 1.
        QTest::newRow("wrong part, blank counter") << u""_s << 0 << 23 << 1 << u"1"_s << 1;
        QTest::newRow("second miss on a question") << u"1"_s << 1 << 23 << 5 << u"2"_s << 2;
        // Page 31 is question 9, so its counter is the ninth character: "12" is padded with blanks
        // up to it, and the total goes from 3 to 4.
        QTest::newRow("ninth question's counter") << u"12"_s << 3 << 31 << 1 << u"12      1"_s << 4;
        QTest::newRow("counter 8 to 9") << u" 8"_s << 8 << 24 << 1 << u" 9"_s << 9;
        // A tenth miss on one question leaves its counter at 9 (one digit cannot show 10).
        QTest::newRow("counter stays at 9") << u" 9"_s << 9 << 24 << 1 << u" 9"_s << 9;
        // The total never passes 9, so the grade never drops below 1.
        QTest::newRow("total stays at 9") << u"333"_s << 9 << 26 << 1 << u"3331"_s << 9;
        // Counting in character 6 leaves the grade in character 10 as it was.
        QTest::newRow("grade characters stay") << u"         7"_s << 0 << 28 << 1 << u"     1   7"_s << 1;
        // A non-digit in a counter's character is read as 0, so one miss turns it into "1".
        QTest::newRow("unreadable counter counts as 0") << u"x"_s << 0 << 23 << 1 << u"1"_s << 1;
        // Page 22 lies before the first question page, so nothing is counted.
        QTest::newRow("not a question page") << u""_s << 0 << 22 << 1 << u""_s << 0;
    }
    void klikken()
    {
        QFETCH(QString, voor);
        QFETCH(int, missers);
        QFETCH(int, pagina);
        QFETCH(int, gekozen);
        QFETCH(QString, na);
        QFETCH(int, missersNa);
        VastVeld<15> veld(voor);
        // verwerkKlik updates the field in place and returns the new total; both field texts go
        // through VastVeld<15>, so the expected string is shaped the same way as the real one.
        QCOMPARE(Overhoring::verwerkKlik(missers, veld, pagina, gekozen), missersNa);
        QCOMPARE(veld.tekst(), VastVeld<15>(na).tekst());
    }

    void vragen()
    {
        // Each question page asks one part and counts in its own character, in page order.
        QList<int> delen;
        for (int p = Overhoring::EerstePagina; p <= Overhoring::LaatstePagina; ++p) {
            const auto v = Overhoring::vraagOpPagina(p);
            QVERIFY(v);
            // The position is the page minus 22, so page 23 counts in character 1 and page 31 in
            // character 9.
            QCOMPARE(v->positie, p - 22);
            delen << v->onderdeel;
        }
        QCOMPARE(delen, (QList<int>{6, 3, 9, 7, 8, 2, 4, 1, 5}));
        // Pages 22 and 32, just outside EerstePagina to LaatstePagina, give no question.
        QVERIFY(!Overhoring::vraagOpPagina(22));
        QVERIFY(!Overhoring::vraagOpPagina(32));
        QCOMPARE(Overhoring::naam(2), u"Vastzetschroef"_s);
        QCOMPARE(Overhoring::naam(7), u"Vaste Bek"_s);
        QCOMPARE(Overhoring::naam(9), u"Millimeter verdeling"_s);
    }

    // Each row takes a miss total to its grade, the grade's place in a blank field, the score text
    // with \r line breaks, and the lines of the verdict.
    void cijfers_data()
    {
        QTest::addColumn<int>("missers");
        QTest::addColumn<QString>("veld"); // Les1Resultaat after the grade, from blanks
        QTest::addColumn<QString>("score");
        QTest::addColumn<QStringList>("regels");
        const QStringList door{{}, u"  Nu je de benamingen kent, kun je verder gaan met het leren aflezen"_s, u"  van de glijpeiler."_s, {},
                               u"  Klik op Verder."_s};
        const QStringList leraar{{}, u"  Overleg met je leraar wat je moet gaan doen."_s, {},
                                 u"  Is je leraar erg druk, ga dan verder met het leren aflezen van de"_s, u"  glijpeiler."_s, {},
                                 u"  Klik op Verder."_s};
        // Grade 10 is two characters wide, so it fills characters 10 and 11 and leaves blanks up
        // to 13.
        QTest::newRow("10") << 0 << u"         10  "_s << u"Overhoring.\r\rMissers :  0\r\rCijfer :  10"_s
                            << QStringList{u"  Je hebt 10.   Heel goed gedaan."_s} + door;
        QTest::newRow("9") << 1 << u"         9"_s << u"Overhoring.\r\rMissers :  1\r\rCijfer :  9"_s
                           << QStringList{u"  Je hebt een  9.   Goed gedaan."_s} + door;
        QTest::newRow("7") << 3 << u"         7"_s << u"Overhoring.\r\rMissers :  3\r\rCijfer :  7"_s
                           << QStringList{u"  Je hebt een  7.   Goed gedaan."_s} + door;
        QTest::newRow("6") << 4 << u"         6"_s << u"Overhoring.\r\rMissers :  4\r\rCijfer :  6"_s
                           << QStringList{u"  Je hebt een 6.   Dat is voldoende."_s} + door;
        // From grade 5 down the verdict sends the pupil to the teacher; from 6 up it says to go
        // on.
        QTest::newRow("5") << 5 << u"         5"_s << u"Overhoring.\r\rMissers :  5\r\rCijfer :  5"_s
                           << QStringList{u"  Je hebt een 5.   Dat is net onvoldoende."_s} + leraar;
        QTest::newRow("4") << 6 << u"         4"_s << u"Overhoring.\r\rMissers :  6\r\rCijfer :  4"_s
                           << QStringList{u"  Je hebt een  4.   Dat is onvoldoende."_s} + leraar;
        QTest::newRow("2") << 8 << u"         2"_s << u"Overhoring.\r\rMissers :  8\r\rCijfer :  2"_s
                           << QStringList{u"  Je hebt een  2.   Dat is onvoldoende."_s} + leraar;
        QTest::newRow("1") << 9 << u"         1"_s << u"Overhoring.\r\rMissers :  9\r\rCijfer :  1"_s
                           << QStringList{u"  Je hebt een 1.   Dat is niet goed."_s} + leraar;
    }
    void cijfers()
    {
        QFETCH(int, missers);
        QFETCH(QString, veld);
        QFETCH(QString, score);
        QFETCH(QStringList, regels);
        // In every row the grade is 10 minus the misses, so 0 misses give 10 and 9 give 1.
        const int c = Overhoring::cijfer(missers);
        QCOMPARE(c, 10 - missers);
        VastVeld<15> resultaat;
        // zetCijfer writes into an empty field, so everything but the grade stays blank.
        Overhoring::zetCijfer(resultaat, c);
        QCOMPARE(resultaat.tekst(), VastVeld<15>(veld).tekst());
        QCOMPARE(Overhoring::scoretekst(missers), score);
        QCOMPARE(Overhoring::uitslagregels(c), regels);
    }

    void cijferLaatTellersStaan()
    {
        // Counters in characters 1 and 3, a 9 as the grade and "xy" in characters 14 and 15 show
        // which characters zetCijfer may touch.
        VastVeld<15> resultaat(u"1 2      9   xy"_s);
        Overhoring::zetCijfer(resultaat, 10);
        // The two digits of 10 overwrite the old 9 and the blank after it, while the counters and
        // "xy" stay.
        QCOMPARE(resultaat.tekst(), u"1 2      10  xy"_s);
        // Characters 10 to 13 hold the grade alone, left-aligned.
        Overhoring::zetCijfer(resultaat, 8);
        // Writing 8 after 10 blanks the second digit, so no 0 is left behind to turn the grade
        // into 80.
        QCOMPARE(resultaat.tekst(), u"1 2      8   xy"_s);
    }
};

// The moc include below supplies the code that Q_OBJECT needs, because the class is declared in
// this .cpp file.
GLIJPEIL_TEST_MAIN(TestOverhoring)
#include "TestOverhoring.moc"
