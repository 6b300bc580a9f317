// SPDX-License-Identifier: EUPL-1.2
#include "records/Val.h"

#include "support/TestHoofd.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Each row gives a string and the exact double Val must read from its start; the comparison allows
// no tolerance.
class TestVal : public QObject {
    Q_OBJECT

private slots:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("verwacht");

        QTest::newRow("whole") << u"42"_s << 42.0;
        QTest::newRow("decimal point") << u"14.25"_s << 14.25;
        // A comma is not a decimal separator here: reading stops before it, so "14,2" reads as 14.
        QTest::newRow("comma ends the number") << u"14,2"_s << 14.0;
        QTest::newRow("leading point") << u".5"_s << 0.5;
        QTest::newRow("trailing point") << u"7."_s << 7.0;
        QTest::newRow("minus") << u"-3"_s << -3.0;
        QTest::newRow("plus") << u"+7"_s << 7.0;
        // Blanks are skipped everywhere, even between the sign and the digits and inside them: " -
        // 1 2 . 5 " reads as -12.5.
        QTest::newRow("blanks anywhere") << u" - 1 2 . 5 "_s << -12.5;
        QTest::newRow("tab, CR and LF are blanks") << u"\t\r\n4\t2"_s << 42.0;
        QTest::newRow("exponent E") << u"1E3"_s << 1000.0;
        // D marks an exponent just as E does, so "1D2" is 1 × 10² = 100.
        QTest::newRow("exponent D") << u"1D2"_s << 100.0;
        QTest::newRow("exponent with sign") << u"2.5e-1"_s << 0.25;
        QTest::newRow("exponent with blanks") << u"1 e + 2"_s << 100.0;
        // An exponent marker with no digits after it, even with a sign, is dropped and the
        // mantissa alone is kept.
        QTest::newRow("E without digits") << u"1E"_s << 1.0;
        QTest::newRow("E and sign without digits") << u"3E+x"_s << 3.0;
        QTest::newRow("stops at a letter") << u"12abc"_s << 12.0;
        QTest::newRow("stops at a second point") << u"1.2.3"_s << 1.2;
        // These rows compare against the compiler's own rounding of the literal, so Val must give
        // the double nearest the decimal text.
        QTest::newRow("correctly rounded") << u"149.99"_s << 149.99;
        QTest::newRow("tenth") << u"0.1"_s << 0.1;
        QTest::newRow("letters") << u"abc"_s << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("only blanks") << u"   "_s << 0.0;
        QTest::newRow("only a point") << u"."_s << 0.0;
        QTest::newRow("only a sign") << u"-"_s << 0.0;
        // Only one sign is read; a second sign ends the number before any digit, which gives 0.
        QTest::newRow("two signs") << u"--5"_s << 0.0;
        QTest::newRow("hex is not a number") << u"&H10"_s << 0.0;
        // Overflow gives an infinity with the number's sign; a value below the smallest double
        // gives 0.
        QTest::newRow("too large") << u"1e400"_s << HUGE_VAL;
        QTest::newRow("too large, negative") << u"-1e99999"_s << -HUGE_VAL;
        QTest::newRow("too small") << u"1e-99999"_s << 0.0;
    }

    void leadingNumber()
    {
        QFETCH(QString, tekst);
        QFETCH(double, verwacht);
        // On failure both values are printed with 17 significant digits, so even a one-ulp
        // difference shows.
        const double gelezen = Val(tekst);
        // Exact: the reference screen stores what was typed times 100.
        QVERIFY2(gelezen == verwacht,
                 qPrintable(u"Val(\"%1\") = %2, expected %3"_s.arg(tekst).arg(gelezen, 0, 'g', 17).arg(verwacht, 0, 'g', 17)));
    }
};

GLIJPEIL_TEST_MAIN(TestVal)
#include "TestVal.moc"
