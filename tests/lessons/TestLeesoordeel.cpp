// SPDX-License-Identifier: EUPL-1.2
#include "support/TestHoofd.h"

#include "lessons/reading/Aflezenteksten.h"
#include "lessons/reading/Getalvorm.h"
#include "lessons/reading/Leesoordeel.h"
#include "lessons/reading/Rekensom.h"

using namespace Qt::StringLiterals;

// The reading lesson's judging without a screen: the numbers in its messages,
// which line a click found, the miss counters and grades in a result field,
// and the worked sum of its help.
class TestLeesoordeel : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the two text forms of one number. metTeken puts a space before a non-negative
    // number and a minus before a negative one, and writes a point without the zero before it (0.5
    // → " .5"). gewoon keeps that zero and uses a comma (0.5 → "0,5"). Whole numbers get no
    // decimals in either form.
    void getalvormen_data()
    {
        QTest::addColumn<double>("getal");
        QTest::addColumn<QString>("metTeken");
        QTest::addColumn<QString>("gewoon");
        QTest::newRow("geheel") << 43.0 << u" 43"_s << u"43"_s;
        QTest::newRow("nul") << 0.0 << u" 0"_s << u"0"_s;
        QTest::newRow("een half") << 0.5 << u" .5"_s << u"0,5"_s;
        QTest::newRow("vier en een half") << 4.5 << u" 4.5"_s << u"4,5"_s;
        QTest::newRow("honderdsten") << 14.85 << u" 14.85"_s << u"14,85"_s;
        QTest::newRow("vijf honderdsten") << 0.05 << u" .05"_s << u"0,05"_s;
        // These values come out of floating-point division, such as 426 × 5 / 100 and 879 / 20.
        // The forms must still show 21.3 and 43.95 and no binary rest.
        QTest::newRow("uit pixels: 426 x 5 / 100") << 426 * 5 / 100.0 << u" 21.3"_s << u"21,3"_s;
        QTest::newRow("uit pixels: 879 / 20") << 879 / 20.0 << u" 43.95"_s << u"43,95"_s;
        QTest::newRow("een tiende van 4,5") << 4.5 / 10 << u" .45"_s << u"0,45"_s;
        QTest::newRow("negatief") << -2.0 << u"-2"_s << u"-2"_s;
    }
    void getalvormen()
    {
        QFETCH(double, getal);
        QFETCH(QString, metTeken);
        QFETCH(QString, gewoon);
        QCOMPARE(Getalvorm::metTeken(getal), metTeken);
        QCOMPARE(Getalvorm::gewoon(getal), gewoon);
    }

    // The rows fit millimetre lines at x = 50 + 20 × mm, so 0 lies at 50, 12 at 290 and 170 at
    // 3450. A click up to one pixel to either side still finds the line. Two pixels off gives -1,
    // as does anything left of 49.
    void liniaalStreep_data()
    {
        QTest::addColumn<QPointF>("klik"); // ruler coordinates
        QTest::addColumn<int>("mm");
        QTest::newRow("op 12") << QPointF(290, 57) << 12;
        QTest::newRow("een pixel links van 12") << QPointF(289, 57) << 12;
        QTest::newRow("een pixel rechts van 12") << QPointF(291, 57) << 12;
        QTest::newRow("twee pixels rechts van 12") << QPointF(292, 57) << -1;
        QTest::newRow("twee pixels links van 12") << QPointF(288, 57) << -1;
        QTest::newRow("op 13") << QPointF(310, 57) << 13;
        QTest::newRow("een pixel links van 1") << QPointF(69, 57) << 1;
        QTest::newRow("een pixel links van 0") << QPointF(49, 57) << 0;
        QTest::newRow("links van de schaal") << QPointF(48, 57) << -1;
        QTest::newRow("170, de laatste") << QPointF(3450, 57) << 170;
        QTest::newRow("net onder de lange streep") << QPointF(290, 45.5) << 12;
        // Above the millimetre lines no line can be meant.
        QTest::newRow("op de inchschaal") << QPointF(290, 45) << -1;
        QTest::newRow("helemaal boven") << QPointF(290, 0) << -1;
    }
    void liniaalStreep()
    {
        QFETCH(QPointF, klik);
        QFETCH(int, mm);
        QCOMPARE(Leesoordeel::liniaalStreep(klik), mm);
    }

    // The rows fit vernier marks at x = 10 + 38 × value, in steps of a half; for example 4.5 → 10
    // + 171 = 181. A click counts within one pixel across (9 to 11 for the zero, 12 misses) and
    // from y 85 to 110 inclusive. -1.0 means no mark was hit.
    void noniusWaarde_data()
    {
        QTest::addColumn<QPointF>("klik"); // vernier coordinates
        QTest::addColumn<double>("waarde");
        QTest::newRow("nul") << QPointF(10, 95) << 0.0;
        QTest::newRow("nul, linksboven") << QPointF(9, 85) << 0.0;
        QTest::newRow("nul, rechtsonder") << QPointF(11, 110) << 0.0;
        QTest::newRow("naast de nul") << QPointF(12, 95) << -1.0;
        QTest::newRow("0,5") << QPointF(29, 95) << 0.5;
        QTest::newRow("4") << QPointF(162, 95) << 4.0;
        QTest::newRow("4,5") << QPointF(181, 95) << 4.5;
        QTest::newRow("10") << QPointF(390, 95) << 10.0;
        QTest::newRow("boven de streepjes") << QPointF(10, 84) << -1.0;
        QTest::newRow("onder de streepjes") << QPointF(10, 111) << -1.0;
    }
    void noniusWaarde()
    {
        QFETCH(QPointF, klik);
        QFETCH(double, waarde);
        QCOMPARE(Leesoordeel::noniusWaarde(klik), waarde);
    }

    // A miss on exercise n is counted in character n - 1 of the 15-character field, so exercise 3
    // uses character 2 and exercise 10 uses character 9. The other characters keep what they held.
    void missersTellenTotNegen()
    {
        VastVeld<15> veld(u"          8   x"_s);
        Leesoordeel::telMisser(veld, 3);
        QCOMPARE(veld.tekst(), u"  1       8   x"_s);
        Leesoordeel::telMisser(veld, 3);
        QCOMPARE(veld.tekst(), u"  2       8   x"_s);
        // A one-character counter must not wrap to a smaller number.
        for (int i = 0; i < 10; ++i)
            Leesoordeel::telMisser(veld, 10);
        // Ten more misses on exercise 10 stop its counter at 9, and the 8 in character 10 next to
        // it stays.
        QCOMPARE(veld.tekst(), u"  2      98   x"_s);
    }

    // The rows fit a grade of 10 minus the misses, held at 1: 0 → 10, 1 → 9, 9 → 1 and 12 → 1.
    void cijfers_data()
    {
        QTest::addColumn<int>("fouten");
        QTest::addColumn<int>("cijfer");
        QTest::newRow("geen") << 0 << 10;
        QTest::newRow("een") << 1 << 9;
        QTest::newRow("negen") << 9 << 1;
        QTest::newRow("twaalf") << 12 << 1;
    }
    void cijfers()
    {
        QFETCH(int, fouten);
        QFETCH(int, cijfer);
        QCOMPARE(Leesoordeel::cijfer(fouten), cijfer);
    }

    void hetCijferStaatInTekens11Tot14()
    {
        // Misses of exercises 2 and 10, and something in the last character.
        VastVeld<15> veld(u" 1       2    x"_s);
        // The grade goes into characters 10 and 11. A 10 fills both, so the 2 counted for exercise
        // 10 in character 9 stands directly before it. The x in character 14 is left as it was.
        Leesoordeel::zetCijfer(veld, 10);
        QCOMPARE(veld.tekst(), u" 1       210  x"_s);
        QVERIFY(Leesoordeel::gedaan(veld));
        // A lower grade written over a 10 leaves no "0" behind (that would read 90).
        Leesoordeel::zetCijfer(veld, 9);
        QCOMPARE(veld.tekst(), u" 1       29   x"_s);
        // The two counts are split by a lone carriage return, not by \r\n.
        QCOMPARE(Leesoordeel::stand(3, 1), u"Maat  3\rFout  1"_s);
    }

    // A grade from character 10 on marks the part as done, whatever misses stand before it. An
    // empty field is not done.
    void gedaanIsEenCijfer_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<bool>("gedaan");
        QTest::newRow("leeg") << QString() << false;
        QTest::newRow("cijfer 7") << u"          7"_s << true;
        QTest::newRow("cijfer 10 na missers") << u"1 2      310"_s << true;
        // A miss on the tenth exercise is no grade: the part is not done.
        QTest::newRow("alleen een misser bij oefening 10") << u"         1"_s << false;
    }
    void gedaanIsEenCijfer()
    {
        QFETCH(QString, veld);
        QFETCH(bool, gedaan);
        QCOMPARE(Leesoordeel::gedaan(VastVeld<15>(veld)), gedaan);
    }

    // The rows fit a measure of (120 - positie) / 20 mm: (120 + 309) / 20 = 21.45, (120 - 61) / 20
    // = 2.95 and (120 - 119) / 20 = 0.05. The leading spaces of each line are compared exactly, so
    // any change in padding fails the row.
    void rekensom_data()
    {
        QTest::addColumn<int>("positie");
        QTest::addColumn<QStringList>("regels"); // lines 1, 3, 5, 7 and 11 to 14
        QTest::newRow("21,45") << -309
                               << QStringList{u"De nonius nul staat op of voorbij de 21 maar nog voor de 22 mm."_s,
                                              u"De hele millimeter maat is  21,00 mm."_s, u"Het 0,45 mm. streepje van de nonius staat gelijk."_s,
                                              u"De honderdste millimeter maat is 0,45 mm."_s, u" 21,00 mm."_s, u"   0,45 mm."_s,
                                              u"------------------  +"_s, u" 21,45 mm."_s};
        QTest::newRow("2,95") << 61
                              << QStringList{u"De nonius nul staat op of voorbij de 2 maar nog voor de 3 mm."_s,
                                             u"De hele millimeter maat is  2,00 mm."_s, u"Het 0,95 mm. streepje van de nonius staat gelijk."_s,
                                             u"De honderdste millimeter maat is 0,95 mm."_s, u" 2,00 mm."_s, u" 0,95 mm."_s,
                                             u"------------------  +"_s, u" 2,95 mm."_s};
        QTest::newRow("0,05") << 119
                              << QStringList{u"De nonius nul staat op of voorbij de 0 maar nog voor de 1 mm."_s,
                                             u"De hele millimeter maat is 0,00 mm."_s, u"Het 0,05 mm. streepje van de nonius staat gelijk."_s,
                                             u"De honderdste millimeter maat is 0,05 mm."_s, u"0,00 mm."_s, u"0,05 mm."_s,
                                             u"------------------  +"_s, u"0,05 mm."_s};
        QTest::newRow("115,90") << -2198
                                << QStringList{u"De nonius nul staat op of voorbij de 115 maar nog voor de 116 mm."_s,
                                               u"De hele millimeter maat is  115,00 mm."_s,
                                               u"Het 0,90 mm. streepje van de nonius staat gelijk."_s,
                                               u"De honderdste millimeter maat is 0,90 mm."_s, u" 115,00 mm."_s, u"     0,90 mm."_s,
                                               u"------------------  +"_s, u" 115,90 mm."_s};
    }
    void rekensom()
    {
        QFETCH(int, positie);
        QFETCH(QStringList, regels);
        // The 14 lines hold the text at even indexes 0 to 8, with empty lines between them. The
        // sum itself fills 10 to 13 without gaps.
        const QStringList som = Rekensom::regels(positie);
        QCOMPARE(som.size(), 14);
        QCOMPARE((QStringList{som[0], som[2], som[4], som[6], som[10], som[11], som[12], som[13]}), regels);
        QCOMPARE(som[8], u"De werkelijke maat waarop de glijpeiler staat is dus:"_s);
        for (int i : {1, 3, 5, 7, 9})
            QVERIFY(som[i].isEmpty());
    }

    // The positions follow the same (120 - positie) / 20 rule: -548 → 33.4, -163 → 14.15 and -306
    // → 21.3. The wanted measures are given in hundredths, so 3335 → 33,35 and 1420 keeps both
    // decimals as 14,20.
    void berichtenMetGetallen_data()
    {
        QTest::addColumn<QString>("bericht");
        QTest::addColumn<QString>("tekst");
        namespace T = Aflezenteksten;
        QTest::newRow("hele mm fout") << T::heleMmFout(44, 43) << u"De liniaal staat op 44 mm.\r\rJe moet de maat op  43 mm instellen!"_s;
        QTest::newRow("instelling fout") << T::instellingFout(-548, 3335)
                                         << u"De liniaal staat op 33,4 mm.\r\rJe moet de maat op  33,35 mm instellen!"_s;
        QTest::newRow("instelling fout, 14,20") << T::instellingFout(-163, 1420)
                                                << u"De liniaal staat op 14,15 mm.\r\rJe moet de maat op  14,20 mm instellen!"_s;
        QTest::newRow("aflezing fout") << T::aflezingFout(-306) << u"De liniaal staat niet op 21,3 mm."_s;
        QTest::newRow("liniaalstreep") << T::liniaalStreepGekozen(13) << u"Je hebt het  13 mm streepje aangewezen."_s;
        QTest::newRow("niet de nonius nul") << T::noniusnulGevraagd(0.5)
                                            << u"Je hebt het  .5 streepje aangewezen.\r\rJe moet de nonius nul aanwijzen."_s;
        // A vernier mark is reported as a tenth of its value, written with a point and a leading
        // zero (4 → 0.4). noniusnulGevraagd instead writes the value itself as " .5".
        QTest::newRow("noniusstreep 4") << T::noniusStreepGekozen(4)
                                        << u"Je hebt het 0.4 millimeter streepje aangewezen.\r\rDit streepje staat niet gelijk met een liniaal streepje."_s;
        QTest::newRow("noniusstreep 4,5") << T::noniusStreepGekozen(4.5)
                                          << u"Je hebt het 0.45 millimeter streepje aangewezen.\r\rDit streepje staat niet gelijk met een liniaal streepje."_s;
        // heleMmHelp's text depends on the page and on whether the current and wanted measures
        // agree. These messages break lines with \r\n, where the others use a lone \r.
        QTest::newRow("hulp: goed gezet") << T::heleMmHelp(12, 43, 43) << u"Je moet de liniaal zo verplaatsen,\r\ndat deze op 43 mm. staat."_s;
        QTest::newRow("hulp: pagina 12 op 12 mm")
            << T::heleMmHelp(12, 12, 43) << u"De liniaal staat op 12 mm.\r\n\r\nGebruik de scroll-bar om de gevraagd maat in te stellen."_s;
        QTest::newRow("hulp: pagina 15") << T::heleMmHelp(15, 12, 17) << u"Gebruik de scroll-bar om de gevraagde maat in te stellen."_s;
    }
    void berichtenMetGetallen()
    {
        QFETCH(QString, bericht);
        QFETCH(QString, tekst);
        QCOMPARE(bericht, tekst);
    }
};

GLIJPEIL_TEST_MAIN(TestLeesoordeel)
#include "TestLeesoordeel.moc"
