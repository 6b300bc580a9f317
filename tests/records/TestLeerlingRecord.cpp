// SPDX-License-Identifier: EUPL-1.2
#include "records/LeerlingRecord.h"

#include "support/TestHoofd.h"

using namespace Qt::StringLiterals;

namespace {

// Overwrites the bytes of waarde into bytes from offset onward. It never appends, so bytes must
// already be long enough.
void zet(QByteArray& bytes, int offset, QByteArrayView waarde)
{
    for (qsizetype i = 0; i < waarde.size(); ++i)
        bytes[offset + i] = waarde[i];
}

// The record of the fixture below, filled through the fields' own assignments.
LeerlingRecord voorbeeld()
{
    LeerlingRecord r;
    r.KlasNaam = u"#4HAVO-Bio"_s;          // "#" + a 9-character class name: exactly full
    r.Voornaam = u"Zoë"_s;
    r.Tussenvoegsel = u"van der"_s;
    r.Achternaam = u"Ĳzerman €"_s;         // the Dutch ij ligature is not in Windows-1252
    r.Wachtwoord = u"#GEHEIMWOORD1"_s;     // a 12-character password keeps its first 9
    r.Les1Resultaat = u"1 2      10"_s;
    r.Les2Resultaat = u"  3       8"_s;
    r.Les3Resultaat = u"ŒŸ–"_s;
    // Seventeen characters go into a 15-byte field, so the file keeps only 123456789012345.
    r.Les4Resultaat = u"12345678901234567"_s;
    r.Les5Cijfer = 7;
    r.Les6Cijfer = -2;
    r.meetles(1)[0] = 9;
    r.meetles(1)[10] = 2540;
    r.meetles(2)[1] = 0x1234;
    r.meetles(3)[5] = 300;
    r.meetles(4)[0] = 0x7FFF;
    r.meetles(4)[9] = -32768;
    r.meetles(4)[10] = 0x1234;
    return r;
}

// The same record as the file holds it, byte by byte.
QByteArray voorbeeldBytes()
{
    // The 212-byte layout is: class name at 0 (10 bytes), first name at 10 (15), prefix at 25
    // (10), last name at 35 (15), password at 50 (10), four lesson results of 15 bytes from 60,
    // grades 5 and 6 at 120 and 122, then four lists of eleven 16-bit values at 124, 146, 168 and
    // 190. Any byte not set below stays zero.
    QByteArray b(212, '\0');
    zet(b, 0, "#4HAVO-Bio");
    // Text is Windows-1252, padded with spaces to the field width: ë is the single byte 0xEB, and
    // twelve spaces fill out the 15 bytes.
    zet(b, 10, "Zo\xEB" "            ");
    zet(b, 25, "van der   ");
    // The ij ligature has no Windows-1252 byte and is stored as '?'; € is 0x80.
    zet(b, 35, "?zerman \x80" "      ");
    zet(b, 50, "#GEHEIMWOO");
    zet(b, 60, "1 2      10    ");
    zet(b, 75, "  3       8    ");
    zet(b, 90, "\x8C\x9F\x96" "            ");
    zet(b, 105, "123456789012345");
    zet(b, 120, "\x07\x00"_ba);
    // Numbers are little-endian two's complement, so -2 (0xFFFE) is written low byte first.
    zet(b, 122, "\xFE\xFF"_ba);
    zet(b, 124, "\x09\x00"_ba);
    zet(b, 144, "\xEC\x09"_ba);
    zet(b, 148, "\x34\x12"_ba);
    zet(b, 178, "\x2C\x01"_ba);
    zet(b, 190, "\xFF\x7F"_ba);
    zet(b, 208, "\x00\x80"_ba);
    zet(b, 210, "\x34\x12"_ba);
    return b;
}

} // namespace

class TestLeerlingRecord : public QObject {
    Q_OBJECT

private slots:
    void codeerGeeftDeBytesVanHetBestand()
    {
        QCOMPARE(codeer(voorbeeld()), voorbeeldBytes());
    }

    void decodeerGeeftHetRecordTerug()
    {
        const LeerlingRecord r = decodeer(voorbeeldBytes());
        QVERIFY(r == voorbeeld());
        // tekst() gives the whole field as read, padding included, not the shorter text that was
        // assigned.
        QCOMPARE(r.Voornaam.tekst(), u"Zoë            "_s);
        // The '?' stays a '?', so the ligature is lost, while € comes back from 0x80.
        QCOMPARE(r.Achternaam.tekst(), u"?zerman €      "_s);
        QCOMPARE(r.Wachtwoord.tekst(), u"#GEHEIMWOO"_s);
        QCOMPARE(r.Les6Cijfer, qint16(-2));
        QCOMPARE(r.meetles(4)[9], qint16(-32768));
    }

    void leegSlot()
    {
        // An empty slot has spaces over all 120 text bytes, '*' as the first byte of the first
        // name, and zeros for every number.
        QByteArray verwacht(212, '\0');
        zet(verwacht, 0, QByteArray(120, ' '));
        verwacht[10] = '*';
        QCOMPARE(codeer(LeerlingRecord::leeg()), verwacht);
        QVERIFY(LeerlingRecord::leeg().isLeegSlot());
        QVERIFY(!LeerlingRecord::leeg().KlasNaam.bevat(u'#'));
    }

    // The end of the file may cut a record anywhere: the missing bytes read
    // as zeros, never as what happened to be in memory.
    void korteInvoer_data()
    {
        QTest::addColumn<int>("lengte");
        QTest::newRow("nothing") << 0;
        QTest::newRow("class name and part of the first name") << 15;
        QTest::newRow("up to the first grade's low byte") << 121;
        QTest::newRow("all but the last byte") << 211;
    }

    void korteInvoer()
    {
        QFETCH(int, lengte);
        const QByteArray vol = voorbeeldBytes();
        // The expected bytes are what was there, then zeros up to 212. For 121 bytes, the first
        // grade keeps its low byte 0x07 and reads as 7.
        QByteArray aangevuld = vol.left(lengte);
        aangevuld.append(212 - lengte, '\0');
        QCOMPARE(codeer(decodeer(vol.left(lengte))), aangevuld);
    }

    void korteInvoerVeldenVoorVeld()
    {
        const LeerlingRecord niets = decodeer({});
        // Empty input yields ten NUL characters, not spaces, so the record is neither an empty
        // slot nor a class.
        QCOMPARE(niets.KlasNaam.tekst(), QString(10, QChar(0)));
        QVERIFY(!niets.isLeegSlot());
        QVERIFY(!niets.KlasNaam.bevat(u'#'));
        QCOMPARE(niets.Les5Cijfer, qint16(0));

        const LeerlingRecord deel = decodeer(QByteArrayView(voorbeeldBytes()).first(15));
        QCOMPARE(deel.KlasNaam.tekst(), u"#4HAVO-Bio"_s);
        // Fifteen bytes hold the class name and five first-name bytes: 'Z', 'o', 0xEB and two
        // spaces. The remaining ten characters are NUL.
        QCOMPARE(deel.Voornaam.tekst(), u"Zoë  "_s + QString(10, QChar(0)));

        const LeerlingRecord bijna = decodeer(QByteArrayView(voorbeeldBytes()).first(211));
        // With 211 bytes, only the low byte 0x34 of the last value is present, so it reads as
        // 0x0034.
        QCOMPARE(bijna.meetles(4)[10], qint16(0x34));
        QCOMPARE(bijna.meetles(4)[9], qint16(-32768));
    }
};

GLIJPEIL_TEST_MAIN(TestLeerlingRecord)
#include "TestLeerlingRecord.moc"
