// SPDX-License-Identifier: EUPL-1.2
#include "support/TestHoofd.h"

#include "lessons/reading/Leesfout.h"

#include <QSet>

using namespace Qt::StringLiterals;
using Leesfout::Soort;

Q_DECLARE_METATYPE(Leesfout::Soort)

// The judge of readings: from the true value and the pupil's reading (in
// hundredths of a millimetre) the slip that explains the reading, or none.
class TestLeesfout : public QObject {
    Q_OBJECT

private slots:
    void benoem_data()
    {
        QTest::addColumn<int>("waar");
        QTest::addColumn<int>("aflezing");
        QTest::addColumn<Soort>("soort");

        QTest::newRow("goed: 21,45") << 2145 << 2145 << Soort::Geen;
        QTest::newRow("goed: 0,00") << 0 << 0 << Soort::Geen;
        QTest::newRow("goed: 150,00") << 15000 << 15000 << Soort::Geen;

        QTest::newRow("naast: 21,45 als 21,50") << 2145 << 2150 << Soort::NaastStreep;
        QTest::newRow("naast: 21,45 als 21,40") << 2145 << 2140 << Soort::NaastStreep;
        // At a whole millimetre the vernier's 10 is in line too: a line beside it counts.
        QTest::newRow("naast: 22,00 als 21,95") << 2200 << 2195 << Soort::NaastStreep;
        QTest::newRow("naast: 21,95 als 22,00") << 2195 << 2200 << Soort::NaastStreep;
        // ... and read with the millimetres first, as the lesson teaches.
        QTest::newRow("naast: 22,00 als 22,95") << 2200 << 2295 << Soort::NaastStreep;
        QTest::newRow("naast: 21,00 als 21,95") << 2100 << 2195 << Soort::NaastStreep;

        QTest::newRow("mm te veel: 21,45 als 22,45") << 2145 << 2245 << Soort::MmTeVeel;
        QTest::newRow("mm te veel: 78,10 als 79,10") << 7810 << 7910 << Soort::MmTeVeel;
        QTest::newRow("mm te weinig: 21,45 als 20,45") << 2145 << 2045 << Soort::MmTeWeinig;
        QTest::newRow("mm te weinig: 102,90 als 101,90") << 10290 << 10190 << Soort::MmTeWeinig;

        QTest::newRow("laatste streep: 21,45 als 40,45") << 2145 << 4045 << Soort::LaatsteStreep;
        QTest::newRow("laatste streep: 12,35 als 31,35") << 1235 << 3135 << Soort::LaatsteStreep;

        QTest::newRow("twee strepen: 21,45 als 21,55") << 2145 << 2155 << Soort::TweeStrepen;
        QTest::newRow("twee strepen: 38,75 als 38,65") << 3875 << 3865 << Soort::TweeStrepen;
        QTest::newRow("twee strepen: 22,00 als 21,90") << 2200 << 2190 << Soort::TweeStrepen;
        QTest::newRow("twee strepen: 22,00 als 22,90") << 2200 << 2290 << Soort::TweeStrepen;

        QTest::newRow("halve mm vergeten: 21,95 als 21,45") << 2195 << 2145 << Soort::HalveMmVergeten;
        QTest::newRow("halve mm vergeten: 38,75 als 38,25") << 3875 << 3825 << Soort::HalveMmVergeten;
        QTest::newRow("halve mm erbij: 21,75 als 22,25") << 2175 << 2225 << Soort::HalveMmErbij;
        QTest::newRow("halve mm erbij: 38,55 als 39,05") << 3855 << 3905 << Soort::HalveMmErbij;

        QTest::newRow("stappen verdubbeld: 21,45 als 21,90") << 2145 << 2190 << Soort::VerkeerdeStappen;
        QTest::newRow("stappen verdubbeld: 21,85 als 22,70") << 2185 << 2270 << Soort::VerkeerdeStappen;
        QTest::newRow("stappen gehalveerd: 21,40 als 21,20") << 2140 << 2120 << Soort::VerkeerdeStappen;
        QTest::newRow("stappen gehalveerd: 38,60 als 38,30") << 3860 << 3830 << Soort::VerkeerdeStappen;

        QTest::newRow("als mm opgeteld: 21,45 als 25,50") << 2145 << 2550 << Soort::OpgeteldAlsMm;
        QTest::newRow("als mm opgeteld: 12,30 als 15,00") << 1230 << 1500 << Soort::OpgeteldAlsMm;
        QTest::newRow("als mm opgeteld: 21,45 als 66,00") << 2145 << 6600 << Soort::OpgeteldAlsMm;
        QTest::newRow("als mm opgeteld: 120,05 als 120,50") << 12005 << 12050 << Soort::OpgeteldAlsMm;

        QTest::newRow("afgetrokken: 21,45 als 20,55") << 2145 << 2055 << Soort::Afgetrokken;
        QTest::newRow("afgetrokken: 12,30 als 11,70") << 1230 << 1170 << Soort::Afgetrokken;
        // 0,10 too little, but below the vernier's 0 there is no line two aside.
        QTest::newRow("afgetrokken: 21,05 als 20,95") << 2105 << 2095 << Soort::Afgetrokken;

        // One reading, two slips: the likelier wins.
        QTest::newRow("0,05 verdubbeld is naast") << 2105 << 2110 << Soort::NaastStreep;
        QTest::newRow("0,10 gehalveerd is naast") << 2110 << 2105 << Soort::NaastStreep;
        QTest::newRow("0,10 verdubbeld is twee strepen") << 2110 << 2120 << Soort::TweeStrepen;
        QTest::newRow("0,20 gehalveerd is twee strepen") << 2120 << 2110 << Soort::TweeStrepen;
        QTest::newRow("0,50 verdubbeld is de halve mm erbij") << 2150 << 2200 << Soort::HalveMmErbij;
        QTest::newRow("21 - 0,50 is een mm te weinig") << 2150 << 2050 << Soort::MmTeWeinig;

        QTest::newRow("geen: 21,45 als 22,40") << 2145 << 2240 << Soort::Geen;
        QTest::newRow("geen: twee mm te veel") << 2145 << 2345 << Soort::Geen;
        // The half millimetre only where the vernier's 0 is past the half.
        QTest::newRow("geen: 21,20 als 21,70") << 2120 << 2170 << Soort::Geen;
        QTest::newRow("geen: 21,45 als 20,95") << 2145 << 2095 << Soort::Geen;
        // Past the vernier's 10 there is no line two aside.
        QTest::newRow("geen: 21,95 als 22,05") << 2195 << 2205 << Soort::Geen;
        // A whole millimetre has no hundredths to double, halve or misplace.
        QTest::newRow("geen: 30,00 als 30,50") << 3000 << 3050 << Soort::Geen;
        QTest::newRow("geen: 30,00 als 34,00") << 3000 << 3400 << Soort::Geen;
    }
    void benoem()
    {
        QFETCH(int, waar);
        QFETCH(int, aflezing);
        QFETCH(Soort, soort);
        QCOMPARE(Leesfout::benoem(waar, aflezing), soort);
    }

    // Pointing at a vernier line, only the choice of the line can be wrong.
    void benoemStreep_data()
    {
        QTest::addColumn<int>("waar");
        QTest::addColumn<int>("aflezing"); // the whole millimetres and the line pointed at
        QTest::addColumn<Soort>("soort");
        QTest::newRow("goed") << 2850 << 2850 << Soort::Geen;
        QTest::newRow("naast: de 5,5 voor de 5") << 2850 << 2855 << Soort::NaastStreep;
        QTest::newRow("naast: de nul voor de 0,5") << 2305 << 2300 << Soort::NaastStreep;
        QTest::newRow("twee ernaast: de tien voor de 9") << 3890 << 3900 << Soort::TweeStrepen;
        QTest::newRow("twee ernaast: de nul voor de 1") << 2310 << 2300 << Soort::TweeStrepen;
        QTest::newRow("naast de tien: de 9,5 voor de nul") << 2200 << 2295 << Soort::NaastStreep;
        // What a reading would name, a pointed line does not.
        QTest::newRow("de nul voor de 5") << 2850 << 2800 << Soort::Geen;
        QTest::newRow("de tien voor de 5") << 2850 << 2900 << Soort::Geen;
        QTest::newRow("de 8 voor de 4") << 2740 << 2780 << Soort::Geen;
    }
    void benoemStreep()
    {
        QFETCH(int, waar);
        QFETCH(int, aflezing);
        QFETCH(Soort, soort);
        QCOMPARE(Leesfout::benoemStreep(waar, aflezing), soort);
    }

    // Every slip says what went wrong, in lines a message box shows without
    // wrapping them: no line longer than 50 characters, also with the
    // instrument's own numbers worked in (150,95 the widest).
    void elkeFoutHeeftEenKorteUitleg()
    {
        for (const Leesfout::Wat wat : {Leesfout::Wat::Aflezing, Leesfout::Wat::Instelling}) {
            QSet<QString> gezien;
            for (int i = int(Soort::NaastStreep); i <= int(Soort::Afgetrokken); ++i) {
                for (const int instrument : {2145, 15095, 10405}) {
                    const QStringList regels = Leesfout::uitleg(static_cast<Soort>(i), wat, instrument);
                    QVERIFY2(!regels.isEmpty(), qPrintable(u"slip %1 has no sentence"_s.arg(i)));
                    for (const QString& r : regels) {
                        QVERIFY2(!r.isEmpty() && r.size() <= 50 && !r.contains(u'{'), qPrintable(r));
                        QCOMPARE(r.trimmed(), r);
                    }
                }
                const QStringList regels = Leesfout::uitleg(static_cast<Soort>(i), wat);
                QVERIFY2(!gezien.contains(regels.join(u' ')), qPrintable(u"slip %1 says what another says"_s.arg(i)));
                gezien << regels.join(u' ');
            }
        }
        QVERIFY(Leesfout::uitleg(Soort::Geen).isEmpty());
        // The example sentence the slips are measured by.
        QCOMPARE(Leesfout::uitleg(Soort::NaastStreep).join(u' '),
                 u"Je hebt het streepje naast het goede gekozen. Zoek het nonius-streepje dat precies in het verlengde "
                 "van een liniaal-streepje staat: de streepjes ernaast wijken allebei evenveel af."_s);
    }

    // A setting is the reading the other way round: the slip that puts a
    // reading too high puts a setting too short, and the advice must point
    // the way the instrument has to go. Each slip with a direction: the half
    // millimetre, the whole millimetre, the vernier's 10.
    void instelling_data()
    {
        QTest::addColumn<int>("gevraagd");
        QTest::addColumn<int>("ingesteld");
        QTest::addColumn<Soort>("soort");
        QTest::addColumn<QString>("uitleg"); // the whole sentence, its lines joined by a blank
        const QString halfTeVer = u"Je hebt de glijpeiler een halve millimeter te ver gezet. Onder de 0,50 achter de komma staat de "
                                  "nonius nul vóór de helft van de millimeter."_s;
        const QString halfTeKort = u"Je hebt de glijpeiler een halve millimeter niet ver genoeg gezet. De nonius nul hoort tussen het "
                                   "streepje van de hele millimeters en de helft."_s;
        const QString mmTeVer = u"Je hebt de glijpeiler een millimeter te ver gezet. De nonius nul hoort op of net voorbij het "
                                "streepje van de hele millimeters."_s;
        const QString mmTeKort = u"Je hebt de glijpeiler een millimeter niet ver genoeg gezet. De nonius nul hoort op of net "
                                 "voorbij het streepje van de hele millimeters."_s;
        QTest::newRow("129,35 als 129,85: halve mm te ver") << 12935 << 12985 << Soort::HalveMmVergeten << halfTeVer;
        QTest::newRow("14,20 als 14,70: halve mm te ver") << 1420 << 1470 << Soort::HalveMmVergeten << halfTeVer;
        QTest::newRow("30,00 als 30,50: halve mm te ver") << 3000 << 3050 << Soort::HalveMmVergeten << halfTeVer;
        QTest::newRow("35,40 als 34,90: halve mm te kort") << 3540 << 3490 << Soort::HalveMmErbij << halfTeKort;
        QTest::newRow("21,45 als 22,45: mm te ver") << 2145 << 2245 << Soort::MmTeWeinig << mmTeVer;
        QTest::newRow("102,90 als 103,90: mm te ver") << 10290 << 10390 << Soort::MmTeWeinig << mmTeVer;
        QTest::newRow("21,45 als 20,45: mm te kort") << 2145 << 2045 << Soort::MmTeVeel << mmTeKort;
        QTest::newRow("102,90 als 83,90: de 10 op 102") << 10290 << 8390 << Soort::LaatsteStreep
                                                        << u"Je hebt de 10 van de nonius bij de hele millimeters gezet. Zet de nonius "
                                                           "nul bij de hele millimeters: de glijpeiler moet 19 mm verder."_s;
        // Without a direction the reading's sentence holds.
        QTest::newRow("75,65 als 75,60: naast") << 7565 << 7560 << Soort::NaastStreep << Leesfout::uitleg(Soort::NaastStreep).join(u' ');
        QTest::newRow("goed") << 2145 << 2145 << Soort::Geen << QString();
    }
    void instelling()
    {
        QFETCH(int, gevraagd);
        QFETCH(int, ingesteld);
        QFETCH(Soort, soort);
        QFETCH(QString, uitleg);
        QCOMPARE(Leesfout::benoem(gevraagd, ingesteld, Leesfout::Wat::Instelling), soort);
        QCOMPARE(Leesfout::uitleg(gevraagd, ingesteld, Leesfout::Wat::Instelling).join(u' '), uitleg);
        // The reading's sentence for the same slip points the other way: never given for a setting.
        if (soort != Soort::Geen && soort != Soort::NaastStreep)
            QVERIFY(Leesfout::uitleg(soort).join(u' ') != uitleg);
    }

    // The sentence that works a reading out does it with the pupil's own
    // instrument: the first line after the vernier's 0 is 0,05, not 0,5.
    void uitlegMetDeEigenGetallen_data()
    {
        QTest::addColumn<int>("waar");
        QTest::addColumn<int>("aflezing");
        QTest::addColumn<QStringList>("regels");
        const QString kop = u"De getallen van de nonius zijn geen millimeters:"_s;
        QTest::newRow("104,05 als 104,50") << 10405 << 10450
                                           << QStringList{kop, u"het streepje tussen de 0 en de 1 is 0,05 mm,"_s, u"dus 104 + 0,05 = 104,05 mm."_s};
        QTest::newRow("21,45 als 25,50") << 2145 << 2550
                                         << QStringList{kop, u"het streepje tussen de 4 en de 5 is 0,45 mm,"_s, u"dus 21 + 0,45 = 21,45 mm."_s};
        QTest::newRow("12,30 als 15,00") << 1230 << 1500
                                         << QStringList{kop, u"het streepje bij de 3 is 0,30 mm,"_s, u"dus 12 + 0,30 = 12,30 mm."_s};
    }
    void uitlegMetDeEigenGetallen()
    {
        QFETCH(int, waar);
        QFETCH(int, aflezing);
        QFETCH(QStringList, regels);
        QCOMPARE(Leesfout::uitleg(waar, aflezing, Leesfout::Wat::Aflezing), regels);
    }

    void welkDeelKloptNiet_data()
    {
        QTest::addColumn<int>("waar");
        QTest::addColumn<int>("aflezing");
        QTest::addColumn<QStringList>("regels");
        const QString honderdsten = u"De millimeters kloppen, de honderdsten nog niet."_s;
        const QString mm = u"De honderdsten kloppen, de millimeters nog niet."_s;
        const QString beide = u"De millimeters en de honderdsten kloppen nog niet."_s;
        QTest::newRow("goed") << 2145 << 2145 << QStringList();
        QTest::newRow("de honderdsten, zonder fout") << 2120 << 2170 << QStringList{honderdsten};
        QTest::newRow("de honderdsten, naast") << 2145 << 2150 << (QStringList{honderdsten} + Leesfout::uitleg(Soort::NaastStreep));
        QTest::newRow("de mm, laatste streep") << 2145 << 4045 << (QStringList{mm} + Leesfout::uitleg(Soort::LaatsteStreep));
        QTest::newRow("beide, naast over de mm") << 2200 << 2195 << (QStringList{beide} + Leesfout::uitleg(Soort::NaastStreep));
        QTest::newRow("beide, zonder fout") << 2145 << 2240 << QStringList{beide};
    }
    // A setting: asked 14,20, set 14,70.
    void welkDeelBijEenInstelling()
    {
        QCOMPARE(Leesfout::deelEnUitleg(1420, 1470, Leesfout::Wat::Instelling),
                 QStringList{u"De millimeters kloppen, de honderdsten nog niet."_s}
                     + Leesfout::uitleg(Soort::HalveMmVergeten, Leesfout::Wat::Instelling));
    }
    void welkDeelKloptNiet()
    {
        QFETCH(int, waar);
        QFETCH(int, aflezing);
        QFETCH(QStringList, regels);
        QCOMPARE(Leesfout::deelEnUitleg(waar, aflezing), regels);
    }

    void regelsNaHetBericht()
    {
        QCOMPARE(Leesfout::metRegels(u"Fout."_s, {}, u"\r"_s), u"Fout."_s);
        QCOMPARE(Leesfout::metRegels(u"Fout."_s, {u"a"_s, u"b"_s}, u"\r\n"_s), u"Fout.\r\n\r\na\r\nb"_s);
    }
};

GLIJPEIL_TEST_MAIN(TestLeesfout)
#include "TestLeesfout.moc"
