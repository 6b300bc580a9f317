// SPDX-License-Identifier: EUPL-1.2
#include "records/Maatinvoer.h"
#include "records/Meetbeoordeling.h"

#include "support/TestHoofd.h"

#include <bit>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

// A reference typed by the teacher and a pupil's measured value judged against
// it. Doubles are compared bit for bit: a fuzzy compare would hide exactly the
// binary noise that decides at the edge of the tolerance.
class TestMeetbeoordeling : public QObject {
    Q_OBJECT

    static bool bitVoorBit(double a, double b)
    {
        return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
    }

private slots:
    void honderdstenUitTekst_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<std::optional<double>>("honderdsten");

        const auto rij = [](const char* naam, const QString& tekst, std::optional<double> h) {
            QTest::newRow(naam) << tekst << h;
        };
        rij("37,2", u"37,2"_s, 3720);
        rij("37.2", u"37.2"_s, 3720);
        rij("15,2", u"15,2"_s, 1520);
        rij("15.2", u"15.2"_s, 1520);
        rij("14,2", u"14,2"_s, 1420);
        rij("14.2", u"14.2"_s, 1420);
        rij("16,15", u"16,15"_s, 1615);
        rij("10.20", u"10.20"_s, 1020);
        rij("0,05", u"0,05"_s, 5);
        rij("0.05", u"0.05"_s, 5);
        rij("149,99", u"149,99"_s, 14999);
        rij("149.99", u"149.99"_s, 14999);
        rij(".5", u".5"_s, 50);
        rij(",5", u",5"_s, 50);
        rij("whole", u"7"_s, 700);
        rij("trailing comma", u"7,"_s, 700);
        rij("leading zeros", u"007,10"_s, 710);
        rij("blanks around", u" \t37,2 "_s, 3720);
        rij("plus", u"+1,5"_s, 150);
        rij("minus", u"-3"_s, -300);
        // More decimals keep the fraction of a hundredth that was typed, and no more.
        rij("22,055", u"22,055"_s, 2205.5);
        rij("22.055", u"22.055"_s, 2205.5);
        rij("0,001", u"0,001"_s, 0.1);
        rij("14,2571", u"14,2571"_s, 1425.71);

        rij("empty", QString(), std::nullopt);
        rij("only a comma", u","_s, std::nullopt);
        rij("only a sign", u"-"_s, std::nullopt);
        rij("letters", u"abc"_s, std::nullopt);
        rij("number and letters", u"12mm"_s, std::nullopt);
        rij("two separators", u"1,2,3"_s, std::nullopt);
        rij("point and comma", u"1.234,5"_s, std::nullopt);
        rij("blank inside", u"1 2"_s, std::nullopt);
        rij("exponent", u"1e3"_s, std::nullopt);
        rij("two signs", u"+-3"_s, std::nullopt);
        rij("other digits", u"\u0663\u0667"_s, std::nullopt);
    }

    void honderdstenUitTekst()
    {
        QFETCH(QString, tekst);
        QFETCH(std::optional<double>, honderdsten);
        const std::optional<double> h = HonderdstenUitTekst(tekst);
        QCOMPARE(h.has_value(), honderdsten.has_value());
        if (h)
            QVERIFY2(bitVoorBit(*h, *honderdsten),
                     qPrintable(u"%1 gives %2"_s.arg(tekst).arg(*h, 0, 'g', 17)));
    }

    // The way back, for the spreadsheet and the printouts: a typed value comes
    // out as typed, with at least two decimals and a comma.
    void millimeterTekst_data()
    {
        QTest::addColumn<double>("honderdsten");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("14,2") << *HonderdstenUitTekst(u"14,2") << u"14,20"_s;
        QTest::newRow("22,055") << *HonderdstenUitTekst(u"22,055") << u"22,055"_s;
        QTest::newRow("149.99") << *HonderdstenUitTekst(u"149.99") << u"149,99"_s;
        QTest::newRow("0,05") << 5.0 << u"0,05"_s;
        QTest::newRow("0") << 0.0 << u"0,00"_s;
        QTest::newRow("-0,15") << -15.0 << u"-0,15"_s;
        QTest::newRow("-0,104") << 1410 - 1420.4 << u"-0,104"_s;
        QTest::newRow("37.2 * 100 van vroeger") << 3720.0000000000005 << u"37,20"_s;
        QTest::newRow("-32768") << -32768.0 << u"-327,68"_s;
    }
    void millimeterTekst()
    {
        QFETCH(double, honderdsten);
        QFETCH(QString, tekst);
        QCOMPARE(MillimeterTekst(honderdsten), tekst);
    }
    void millimeterTekstVanEenBeschadigdBestand()
    {
        // Whatever a damaged reference file holds gives some text, no crash.
        for (double h : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
            QVERIFY(!MillimeterTekst(h).isEmpty());
    }

    // The tolerance is a tenth of a millimetre either side, edges included.
    void maatGoed_data()
    {
        QTest::addColumn<QString>("referentie");
        QTest::addColumn<int>("gemeten");
        QTest::addColumn<bool>("goed");

        QTest::newRow("37,2: 37,10") << u"37,2"_s << 3710 << true;
        QTest::newRow("37,2: 37,30") << u"37,2"_s << 3730 << true;
        QTest::newRow("37,2: 37,20") << u"37,2"_s << 3720 << true;
        QTest::newRow("37,2: 37,05") << u"37,2"_s << 3705 << false;
        QTest::newRow("37,2: 37,35") << u"37,2"_s << 3735 << false;
        QTest::newRow("37.2: 37,10") << u"37.2"_s << 3710 << true;
        QTest::newRow("15,2: 15,10") << u"15,2"_s << 1510 << true;
        QTest::newRow("15,2: 15,30") << u"15,2"_s << 1530 << true;
        QTest::newRow("15,2: 15,05") << u"15,2"_s << 1505 << false;
        QTest::newRow("15,2: 15,35") << u"15,2"_s << 1535 << false;
        QTest::newRow("15.2: 15,30") << u"15.2"_s << 1530 << true;
        QTest::newRow("16,15: 16,05") << u"16,15"_s << 1605 << true;
        QTest::newRow("16,15: 16,25") << u"16,15"_s << 1625 << true;
        QTest::newRow("16,15: 16,30") << u"16,15"_s << 1630 << false;
        QTest::newRow("22,055: 21,955") << u"22,055"_s << 2195 << false;
        QTest::newRow("22,055: 21,96") << u"22,055"_s << 2196 << true;
        QTest::newRow("22,055: 22,15") << u"22,055"_s << 2215 << true;
        QTest::newRow("22,055: 22,16") << u"22,055"_s << 2216 << false;
    }

    void maatGoed()
    {
        QFETCH(QString, referentie);
        QFETCH(int, gemeten);
        QFETCH(bool, goed);
        const std::optional<double> r = HonderdstenUitTekst(referentie);
        QVERIFY(r);
        QCOMPARE(MaatGoed(*r, gemeten), goed);
    }

    // A file written before typed values were read as decimals may hold a
    // reference a hair off the hundredth. It is judged as it stands: the
    // tolerance is not widened to cover it, the teacher types it again.
    void oudeReferentieMetRuis()
    {
        const double boven = 3720.0000000000005; // 37.2 * 100
        const double onder = 1614.9999999999998; // 16.15 * 100
        QVERIFY(boven > 3720 && onder < 1615);
        QCOMPARE(MaatGoed(boven, 3710), false);
        QCOMPARE(MaatGoed(boven, 3730), true);
        QCOMPARE(MaatGoed(onder, 1625), false);
        QCOMPARE(MaatGoed(onder, 1605), true);
    }
};

GLIJPEIL_TEST_MAIN(TestMeetbeoordeling)
#include "TestMeetbeoordeling.moc"
