// SPDX-License-Identifier: EUPL-1.2
#include "records/Instellingenbestand.h"
#include "records/Wachtwoordcodering.h"

#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Key codes in a fixed order, starting over when used up.
std::function<int()> sleutels(QList<int> codes)
{
    // Each call returns the next code, wrapping around with the modulo; for example, {34, 123}
    // yields 34, 123, 34, 123, …
    return [codes, i = qsizetype(0)]() mutable { return codes[i++ % codes.size()]; };
}

QStringList bestandenIn(const QString& map)
{
    // Hidden and system entries are listed too, so any stray file left beside the settings file,
    // such as a temporary one, makes the comparisons fail.
    return QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestInstellingenbestand : public QObject {
    Q_OBJECT

private slots:
    void nieuweMapKrijgtHetStandaardwachtwoord()
    {
        TijdelijkeMap map;
        // Ten codes, one for each of the ten characters of WOLKENLAAN, so each character takes its
        // own key from this list in order.
        const QList<int> codes{34, 123, 44, 90, 77, 35, 100, 58, 64, 99};
        Instellingenbestand instellingen(map.pad(), sleutels(codes));
        const auto gelezen = instellingen.LeesInstellingen();
        QCOMPARE(gelezen.wachtwoord, u"WOLKENLAAN"_s);
        QCOMPARE(gelezen.melding, QString());
        // Reading a folder that has no settings file writes one holding the default password and
        // produces no message.
        QCOMPARE(bestandenIn(map.pad()), QStringList{u"GLIJPEIL.INI"_s});

        const QByteArray inhoud = map.lees(u"GLIJPEIL.INI"_s);
        QVERIFY(inhoud.endsWith("\r\n"));
        // One count line plus a key line and a product line for each of 10 characters: 1 + 2 × 10
        // = 21 lines, each ended by CR LF.
        QCOMPARE(inhoud.count("\r\n"), 21);
        QCOMPARE(inhoud.count('\n'), 21);
        QCOMPARE(inhoud.count('\r'), 21);
        QList<QByteArray> regels = inhoud.split('\n');
        regels.removeLast(); // after the last line end
        for (QByteArray& r : regels) {
            QVERIFY(r.endsWith('\r'));
            r.chop(1);
        }
        QCOMPARE(regels.size(), 21);
        // The count is 5 per character: 10 characters give 50.
        QCOMPARE(regels[0], " 50 "_ba);
        const QByteArray wachtwoord = "WOLKENLAAN";
        for (int i = 0; i < 10; ++i) {
            const QByteArray sleutel = regels[1 + 2 * i];
            QCOMPARE(sleutel.size(), 1);
            const int r = static_cast<unsigned char>(sleutel[0]);
            QVERIFY(r >= 34 && r <= 123);
            // The keys appear in the order the generator gave them, so the writer draws exactly
            // one key per character.
            QCOMPARE(r, codes[i]);
            // The product line is the key code times the character code; for example 'W' (87) with
            // key 34 gives 2958.
            QCOMPARE(regels[2 + 2 * i], " " + QByteArray::number(r * wachtwoord[i]) + " ");
        }
        // And the file reads back.
        QCOMPARE(instellingen.LeesInstellingen().wachtwoord, u"WOLKENLAAN"_s);
    }

    void bestandBytePerByte()
    {
        TijdelijkeMap map;
        Instellingenbestand instellingen(map.pad(), sleutels({34, 123}));
        // An empty string means the password was stored.
        QCOMPARE(instellingen.SchrijfLeraarWachtwoord(u"Aé"_s), QString());
        // 'A' = 65, 'é' = 233 in Windows-1252; keys '"' = 34 and '{' = 123.
        QCOMPARE(map.lees(u"GLIJPEIL.INI"_s), " 10 \r\n\"\r\n 2210 \r\n{\r\n 28659 \r\n"_ba);
    }

    // What is written must read back as it was, or the teacher is locked out
    // after the next start: characters the file cannot hold are refused.
    void tekensBuitenHetBestand_data()
    {
        QTest::addColumn<QString>("wachtwoord");
        QTest::addColumn<QString>("geweigerd"); // empty: written
        // µ and ß both exist in Windows-1252, so they are written and must read back unchanged.
        QTest::newRow("micro") << u"µab"_s << QString();
        QTest::newRow("sharp s") << u"groteß"_s << QString();
        QTest::newRow("l-stroke") << u"łabc"_s << u"ł"_s;
        // ł appears twice but is named once in the refusal.
        QTest::newRow("two, each once") << u"łaĳbł"_s << u"ł ĳ"_s;
        QTest::newRow("emoji") << u"ab😀"_s << u"😀"_s;
    }
    void tekensBuitenHetBestand()
    {
        QFETCH(QString, wachtwoord);
        QFETCH(QString, geweigerd);
        TijdelijkeMap map;
        Instellingenbestand instellingen(map.pad(), sleutels({34, 77, 123}));
        QCOMPARE(instellingen.SchrijfLeraarWachtwoord(u"Oud"_s), QString());
        const QByteArray oud = map.lees(u"GLIJPEIL.INI"_s);
        const QString fout = instellingen.SchrijfLeraarWachtwoord(wachtwoord);
        if (geweigerd.isEmpty()) {
            QCOMPARE(fout, QString());
            QCOMPARE(instellingen.LeesInstellingen().wachtwoord, wachtwoord);
            return;
        }
        // A blank in the expected list means more than one character was refused, which selects
        // the plural wording.
        const bool meer = geweigerd.contains(u' ');
        QCOMPARE(fout, u"Het wachtwoord kan niet worden bewaard: het instellingenbestand GLIJPEIL.INI kan %1 niet bevatten.\n"
                       "Kies een wachtwoord zonder %2."_s.arg(geweigerd, meer ? u"deze tekens"_s : u"dit teken"_s));
        // A refused password leaves the file as it was, so the old password stays in force.
        QCOMPARE(map.lees(u"GLIJPEIL.INI"_s), oud);
        QCOMPARE(instellingen.LeesInstellingen().wachtwoord, u"Oud"_s);
    }

    void rondreis_data()
    {
        QTest::addColumn<QString>("wachtwoord");
        QTest::addColumn<QList<int>>("codes");

        QTest::newRow("default") << u"WOLKENLAAN"_s << QList<int>{34, 50, 123};
        QTest::newRow("mixed case") << u"geHeimPW"_s << QList<int>{60, 61};
        QTest::newRow("accents and euro") << u"Crème€brûlée"_s << QList<int>{90};
        QTest::newRow("key is a comma") << u"a,b"_s << QList<int>{44};
        QTest::newRow("key is a double quote") << u"\"x\""_s << QList<int>{34};
        QTest::newRow("one character, highest key") << u"Z"_s << QList<int>{123};
        QTest::newRow("blanks in the password") << u" a b "_s << QList<int>{40, 41};
        QTest::newRow("same key every time") << u"KLOKTIK"_s << QList<int>{77};
        // A zero key could not be divided by, a 13 or 10 would break its line.
        QTest::newRow("key codes out of range") << u"abcd"_s << QList<int>{0, 13, 10, 200};
    }

    void rondreis()
    {
        QFETCH(QString, wachtwoord);
        QFETCH(QList<int>, codes);

        TijdelijkeMap map;
        Instellingenbestand instellingen(map.pad(), sleutels(codes));
        QCOMPARE(instellingen.SchrijfLeraarWachtwoord(wachtwoord), QString());
        const QList<QByteArray> regels = map.lees(u"GLIJPEIL.INI"_s).split('\n');
        // Splitting on LF gives one count line, two lines per character, and one empty piece after
        // the final line end: for "a,b", 2 + 2 × 3 = 8.
        QCOMPARE(regels.size(), 2 + 2 * wachtwoord.size());
        for (int i = 1; i < regels.size() - 1; i += 2) {
            // One key byte followed by the CR that remains after splitting on LF.
            QCOMPARE(regels[i].size(), 2); // the key and CR
            const int r = static_cast<unsigned char>(regels[i][0]);
            QVERIFY2(r >= 34 && r <= 123, qPrintable(QString::number(r)));
        }
        const auto gelezen = instellingen.LeesInstellingen();
        QCOMPARE(gelezen.melding, QString());
        QCOMPARE(gelezen.wachtwoord, wachtwoord);
    }

    void beschadigd_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("reden");

        // 'A' is 65 and 65 * 65 = 4225.
        QTest::newRow("empty file") << QByteArray() << u"het bestand is leeg"_s;
        QTest::newRow("letters for the count") << "abc\r\n"_ba << u"regel 1 bevat geen aantal"_s;
        // A negative count is reported like letters: not a count at all.
        QTest::newRow("negative count") << " -5 \r\nA\r\n 4225 \r\n"_ba << u"regel 1 bevat geen aantal"_s;
        QTest::newRow("count too large to hold") << " 99999999999999999999 \r\n"_ba << u"regel 1 bevat geen aantal"_s;
        QTest::newRow("count 0") << " 0 \r\n"_ba << u"regel 1 geeft een wachtwoord zonder tekens"_s;
        // Every character takes 5 from the count, so 7 cannot describe whole characters.
        QTest::newRow("count not a multiple of 5") << " 7 \r\nA\r\n 4225 \r\n"_ba << u"regel 1 bevat geen veelvoud van 5"_s;
        // A count of 10 means 2 characters and 1 + 2 × 2 = 5 lines, but the file ends after 3.
        QTest::newRow("lines missing") << " 10 \r\nA\r\n 4225 \r\n"_ba
                                       << u"het bestand houdt op na regel 3, er zijn 5 regels nodig"_s;
        // 999999999999995 / 5 = 199999999999999 characters, so 1 + 2 × 199999999999999 =
        // 399999999999999 lines are needed; the count is checked against the lines present rather
        // than used to reserve space.
        QTest::newRow("huge count") << " 999999999999995 \r\nA\r\n 4225 \r\n"_ba << u"het bestand houdt op na regel 3, er zijn 399999999999999 regels nodig"_s;
        QTest::newRow("empty key line") << " 5 \r\n\r\n 4225 \r\n"_ba << u"regel 2 is leeg"_s;
        QTest::newRow("key with code 0") << QByteArray(" 5 \r\n" + QByteArray(1, '\0') + "\r\n 4225 \r\n")
                                         << u"regel 2 bevat geen bruikbare sleutel"_s;
        QTest::newRow("letters in the product") << " 5 \r\nA\r\n 42x5 \r\n"_ba << u"regel 3 bevat geen getal"_s;
        QTest::newRow("decimal product") << " 5 \r\nA\r\n 4225.0 \r\n"_ba << u"regel 3 bevat geen getal"_s;
        // 4226 is not a multiple of 65, the code of key 'A'.
        QTest::newRow("product does not divide") << " 5 \r\nA\r\n 4226 \r\n"_ba
                                                 << u"regel 3 past niet bij de sleutel op regel 2"_s;
        QTest::newRow("product gives code 0") << " 5 \r\nA\r\n 0 \r\n"_ba
                                              << u"regel 3 past niet bij de sleutel op regel 2"_s;
        // 16640 / 65 = 256, one past the largest byte value, so it gives no character.
        QTest::newRow("product gives code 256") << " 5 \r\nA\r\n 16640 \r\n"_ba
                                                << u"regel 3 past niet bij de sleutel op regel 2"_s;
        // The first pair decodes as 'A'; 1 is not a multiple of 66 (key 'B'), so the error points
        // at the second pair.
        QTest::newRow("second character damaged") << " 10 \r\nA\r\n 4225 \r\nB\r\n 1 \r\n"_ba
                                                  << u"regel 5 past niet bij de sleutel op regel 4"_s;
    }

    void beschadigd()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, reden);

        TijdelijkeMap map;
        map.schrijf(u"GLIJPEIL.INI"_s, inhoud);
        Instellingenbestand instellingen(map.pad(), sleutels({50}));
        const auto gelezen = instellingen.LeesInstellingen();
        // Any damage falls back to the default password instead of leaving the teacher with none.
        QCOMPARE(gelezen.wachtwoord, StandaardLeraarWachtwoord);
        QCOMPARE(gelezen.melding,
                 u"Het instellingenbestand GLIJPEIL.INI is beschadigd: "_s + reden + u".\n"
                     u"Het standaardwachtwoord wordt gebruikt. Wijzig het wachtwoord in de "
                     u"leraarmodule; dan wordt GLIJPEIL.INI opnieuw geschreven."_s);
        // Left for the teacher to look at; the next password change mends it.
        QCOMPARE(map.lees(u"GLIJPEIL.INI"_s), inhoud);
    }

    void regeleinden_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        // 'A' = 65 with key 'B' (66): 4290; 'b' = 98 with key ',' (44): 4312.
        QTest::newRow("CR LF") << " 10 \r\nB\r\n 4290 \r\n,\r\n 4312 \r\n"_ba;
        QTest::newRow("LF only") << " 10 \nB\n 4290 \n,\n 4312 \n"_ba;
        QTest::newRow("no line end after the last line") << " 10 \r\nB\r\n 4290 \r\n,\r\n 4312 "_ba;
        QTest::newRow("empty lines after the end") << " 10 \r\nB\r\n 4290 \r\n,\r\n 4312 \r\n\r\n\r\n"_ba;
        QTest::newRow("no blanks around the numbers") << "10\r\nB\r\n4290\r\n,\r\n4312\r\n"_ba;
    }

    void regeleinden()
    {
        QFETCH(QByteArray, inhoud);
        TijdelijkeMap map;
        map.schrijf(u"GLIJPEIL.INI"_s, inhoud);
        // The key generator is only used for writing; reading takes the keys from the file, so 50
        // plays no part here.
        const auto gelezen = Instellingenbestand(map.pad(), sleutels({50})).LeesInstellingen();
        QCOMPARE(gelezen.melding, QString());
        // 4290 / 66 = 65 gives 'A' and 4312 / 44 = 98 gives 'b', whichever line ends or blanks
        // surround them.
        QCOMPARE(gelezen.wachtwoord, u"Ab"_s);
    }

    void naamInAndereHoofdletters()
    {
        TijdelijkeMap map;
        // The file is found under lower-case letters; key 'B' (66) times 'A' (65) gives 4290.
        map.schrijf(u"glijpeil.ini"_s, " 5 \r\nB\r\n 4290 \r\n"_ba);
        Instellingenbestand instellingen(map.pad(), sleutels({66}));
        QCOMPARE(instellingen.LeesInstellingen().wachtwoord, u"A"_s);
        QCOMPARE(instellingen.SchrijfLeraarWachtwoord(u"AA"_s), QString());
        // Writing keeps the name the file already had, so no second file in capitals appears
        // beside it.
        QCOMPARE(bestandenIn(map.pad()), QStringList{u"glijpeil.ini"_s});
        // Key 66 is used for both characters, so the pair "B" / 4290 appears twice, under a count
        // of 10.
        QCOMPARE(map.lees(u"glijpeil.ini"_s), " 10 \r\nB\r\n 4290 \r\nB\r\n 4290 \r\n"_ba);
    }

    void mapOpDePlaatsVanHetBestand()
    {
        // A folder stands where the file should be: it can be neither read nor
        // replaced, whoever runs the program.
        TijdelijkeMap map;
        QVERIFY(QDir(map.pad()).mkdir(u"GLIJPEIL.INI"_s));
        Instellingenbestand instellingen(map.pad(), sleutels({50}));

        const auto gelezen = instellingen.LeesInstellingen();
        QCOMPARE(gelezen.wachtwoord, StandaardLeraarWachtwoord);
        // The reasons in Dutch: Qt's own are English.
        QVERIFY2(gelezen.melding.startsWith(
                     u"Het instellingenbestand GLIJPEIL.INI kon niet worden gelezen (er staat een map met de naam GLIJPEIL.INI).\n"_s),
                 qPrintable(gelezen.melding));
        QVERIFY(gelezen.melding.endsWith(u"dan wordt GLIJPEIL.INI opnieuw geschreven."_s));

        const QString fout = instellingen.SchrijfLeraarWachtwoord(u"NIEUW"_s);
        QCOMPARE(fout, u"Het instellingenbestand GLIJPEIL.INI kon niet worden geschreven (er staat een map met de naam GLIJPEIL.INI)."_s);
        // A failed write leaves the folder in place; nothing is removed to make room for the file.
        QVERIFY(QFileInfo(map.bestand(u"GLIJPEIL.INI"_s)).isDir());
        QCOMPARE(bestandenIn(map.pad()), QStringList{u"GLIJPEIL.INI"_s});
    }

    void nieuwBestandNietTeSchrijven()
    {
        TijdelijkeMap map;
        // The path given is a folder that does not exist, so the settings file in it can neither
        // be read nor created.
        const QString weg = map.bestand(u"bestaat-niet"_s);
        const auto gelezen = Instellingenbestand(weg, sleutels({50})).LeesInstellingen();
        QCOMPARE(gelezen.wachtwoord, StandaardLeraarWachtwoord);
        // With no file to read, the default is written; the message therefore reports the failed
        // write and names the missing folder.
        QVERIFY2(gelezen.melding.startsWith(u"Het instellingenbestand GLIJPEIL.INI kon niet worden geschreven (de map %1 bestaat niet)."_s
                                                .arg(weg)),
                 qPrintable(gelezen.melding));
    }
};

GLIJPEIL_TEST_MAIN(TestInstellingenbestand)
#include "TestInstellingenbestand.moc"
