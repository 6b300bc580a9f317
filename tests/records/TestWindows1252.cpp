// SPDX-License-Identifier: EUPL-1.2
#include "records/VastVeld.h"
#include "records/Windows1252.h"

#include "support/TestHoofd.h"

using namespace Qt::StringLiterals;

// Checks that text converts between QString and single-byte Windows-1252. Each byte decodes to one
// character and back, characters the code page lacks become '?', and upper-casing keeps to what
// the byte set can hold.
class TestWindows1252 : public QObject {
    Q_OBJECT

private slots:
    // A record read from a damaged or foreign file is written back with the
    // pupil's new results: not one byte of it may change on the way.
    void elkeByteKomtTerug()
    {
        // All 256 byte values in order, including zero and the bytes the code page leaves
        // undefined.
        QByteArray alle;
        for (int b = 0; b < 256; ++b)
            alle.append(char(b));
        const QString tekst = Windows1252::van(alle);
        // One character per byte: no byte is dropped or expanded on decoding.
        QCOMPARE(tekst.size(), 256);
        QCOMPARE(Windows1252::naar(tekst), alle);
        // Every decoded character is already storable, so opslagbaar must return it unchanged.
        for (QChar c : tekst)
            QCOMPARE(Windows1252::opslagbaar(c), c);
    }

    void tekens_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opslagbaar");

        QTest::newRow("ASCII") << u"Az09 #*"_s << "Az09 #*"_ba << true;
        QTest::newRow("Latin-1 e-acute") << u"é"_s << "\xE9"_ba << true;
        QTest::newRow("y-diaeresis") << u"ÿ"_s << "\xFF"_ba << true;
        QTest::newRow("no-break space") << u"\u00A0"_s << "\xA0"_ba << true;
        QTest::newRow("euro") << u"€"_s << "\x80"_ba << true;
        QTest::newRow("Y-diaeresis") << u"Ÿ"_s << "\x9F"_ba << true;
        QTest::newRow("OE ligature") << u"Œ"_s << "\x8C"_ba << true;
        QTest::newRow("en dash") << u"–"_s << "\x96"_ba << true;
        // An undefined byte decodes to the C1 control of the same value, which is why it survives
        // the round trip.
        QTest::newRow("undefined byte 0x81") << u"\u0081"_s << "\x81"_ba << true;
        QTest::newRow("undefined byte 0x9D") << u"\u009D"_s << "\x9D"_ba << true;
        QTest::newRow("zero") << QString(QChar(0)) << QByteArray(1, '\0') << true;
        // U+0080 is not the euro: 0x80 holds the euro sign instead.
        QTest::newRow("C1 control U+0080") << u"\u0080"_s << "?"_ba << false;
        QTest::newRow("Polish l-stroke") << u"ł"_s << "?"_ba << false;
        QTest::newRow("Dutch ij ligature") << u"Ĳ"_s << "?"_ba << false;
        // The emoji is a surrogate pair in the QString, yet it becomes a single '?', so naar
        // counts code points rather than UTF-16 units.
        QTest::newRow("emoji is one character") << u"a😀b"_s << "a?b"_ba << false;
        // A lone high surrogate has no partner to join and becomes one '?'.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << "?"_ba << false;
    }

    void tekens()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opslagbaar);

        // Encoding is checked for every row; decoding gives the text back only when every
        // character was storable.
        QCOMPARE(Windows1252::naar(tekst), bytes);
        if (opslagbaar) {
            QCOMPARE(Windows1252::van(bytes), tekst);
            for (QChar c : tekst)
                QCOMPARE(Windows1252::opslagbaar(c), c);
        } else {
            // For an unstorable row the '?' decodes as '?', never as the original character.
            QVERIFY(Windows1252::van(bytes) != tekst);
        }
    }

    // A field of the pupil file holds what the file can: an emoji typed into a
    // name is one '?', not two, and takes one of the field's places.
    void vastVeld_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("veld");
        QTest::newRow("kort") << u"Ada"_s << u"Ada  "_s;
        QTest::newRow("te lang") << u"Adelheid"_s << u"Adelh"_s;
        QTest::newRow("emoji") << u"a😀b"_s << u"a?b  "_s;
        QTest::newRow("emoji voor de grens") << u"a😀bcdef"_s << u"a?bcd"_s;
        // An emoji in the fifth place still takes only one place, so "abcd😀f" gives "abcd?".
        QTest::newRow("emoji op de grens") << u"abcd😀f"_s << u"abcd?"_s;
        QTest::newRow("l-streep") << u"łabc"_s << u"?abc "_s;
    }
    void vastVeld()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, veld);
        // A five-place field: shorter text is padded with blanks and longer text is cut after five
        // places, as the rows above show.
        VastVeld<5> v;
        v = tekst;
        QCOMPARE(v.tekst(), veld);
        // What the field holds already fits the code page, so encoding and then decoding leaves it
        // as it is.
        QCOMPARE(Windows1252::van(Windows1252::naar(v.tekst())), veld); // reads back as it is held
        VastVeld<5> deel;
        // Setting the field from place 1 must give the same field as a plain assignment.
        deel.zetDeel(1, tekst);
        QCOMPARE(deel.tekst(), veld);
    }

    void hoofdletters_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("hoofdletters");
        QTest::newRow("ASCII") << u"abc Xyz 1\r"_s << u"ABC XYZ 1\r"_s;
        QTest::newRow("Latin-1") << u"éèçñ"_s << u"ÉÈÇÑ"_s;
        // The capital of ÿ is Ÿ, which the code page holds at 0x9F, so ÿ is upper-cased.
        QTest::newRow("y-diaeresis to 0x9F") << u"ÿ"_s << u"Ÿ"_s;
        QTest::newRow("oe, s-caron, z-caron") << u"œšž"_s << u"ŒŠŽ"_s;
        // The capital of µ is Greek Mu, which lies outside the code page, so µ stays as it is.
        QTest::newRow("micro: its capital is Greek") << u"aµ"_s << u"Aµ"_s;
        // ß stays one character: upper-casing must not turn it into two letters and change the
        // length.
        QTest::newRow("sharp s does not grow") << u"groteßtas"_s << u"GROTEßTAS"_s;
        // A character the file cannot hold is left as it is, not turned into '?'; only the
        // storable letters beside it change.
        QTest::newRow("l-stroke stays, the file cannot hold it") << u"łabc"_s << u"łABC"_s;
        // Upper-casing treats the surrogate pair as one character and keeps both halves in place.
        QTest::newRow("emoji stays whole") << u"a😀"_s << u"A😀"_s;
    }
    void hoofdletters()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, hoofdletters);
        QCOMPARE(Windows1252::hoofdletters(tekst), hoofdletters);
    }

    void nietOpslagbaarWordtVraagteken()
    {
        // A character outside the code page, the C1 control U+0080 (byte 0x80 holds the euro sign
        // instead) and a bare high surrogate each give '?'. The euro sign itself passes unchanged.
        QCOMPARE(Windows1252::opslagbaar(QChar(0x0142)), QLatin1Char('?'));
        QCOMPARE(Windows1252::opslagbaar(QChar(0x0080)), QLatin1Char('?'));
        QCOMPARE(Windows1252::opslagbaar(QChar(0xD83D)), QLatin1Char('?'));
        QCOMPARE(Windows1252::opslagbaar(QChar(0x20AC)), QChar(0x20AC));
    }
};

GLIJPEIL_TEST_MAIN(TestWindows1252)
#include "TestWindows1252.moc"
