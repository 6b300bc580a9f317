// SPDX-License-Identifier: EUPL-1.2
#include "records/Referentiebestand.h"

#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <bit>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using Referentiecodering::sleutelcode;

namespace {

// Sets every slot, including the unused table 0 and entry 0, so a slot the reader never writes
// still shows the fill value (-1 or 7 in the tests below).
ReferentieTabellen gevuld(double waarde)
{
    ReferentieTabellen t;
    for (auto& tabel : t)
        tabel.fill(waarde);
    return t;
}

// Whole values that differ in every table and entry.
double heel(int t, int i)
{
    // Example: table 2, entry 3 gives 2035. The thousands give the table and the tens give the
    // entry, so no two of the 40 values are equal, and the final 5 keeps any of them from being
    // zero.
    return 1000 * t + 10 * i + 5;
}

ReferentieTabellen heleWaarden()
{
    // Starts from zero so that table 0 and entry 0 of each table, which the file does not hold,
    // stay 0.
    ReferentieTabellen tabellen = gevuld(0);
    for (int t = 1; t <= 4; ++t)
        for (int i = 1; i <= 10; ++i)
            tabellen[t][i] = heel(t, i);
    return tabellen;
}

// The product on line 4(i-1)+t of a file holding heleWaarden().
qint64 product(int t, int i)
{
    // A file line holds value times key code. The multiplication is done in 64 bits before the
    // number is written.
    return qint64(heel(t, i)) * sleutelcode(t, i);
}

// The 40 lines of a file holding heleWaarden(), without line ends.
QList<QByteArray> heleRegels()
{
    QList<QByteArray> regels;
    for (int i = 1; i <= 10; ++i)
        for (int t = 1; t <= 4; ++t)
            regels.append(" " + QByteArray::number(product(t, i)) + " ");
    return regels;
}

QByteArray bestand(const QList<QByteArray>& regels)
{
    QByteArray uit;
    for (const QByteArray& r : regels)
        uit += r + "\r\n";
    return uit;
}

// The 40 entries of heleWaarden() in file order, for tables of expectations.
QList<double> heleLijst()
{
    QList<double> lijst;
    for (int i = 1; i <= 10; ++i)
        for (int t = 1; t <= 4; ++t)
            lijst.append(heel(t, i));
    return lijst;
}

QList<double> inBestandsvolgorde(const ReferentieTabellen& tabellen)
{
    QList<double> lijst;
    for (int i = 1; i <= 10; ++i)
        for (int t = 1; t <= 4; ++t)
            lijst.append(tabellen[t][i]);
    return lijst;
}

// Entry i of table t after a skipped read: the previous line's number
// divided by this entry's own key code.
double metVorigGetal(long double vorig, int t, int i)
{
    // The division is done in long double before rounding to double, and the expectations below
    // use this helper for an entry whose own line could not be read.
    return double(vorig / sleutelcode(t, i));
}

int regelVan(int t, int i)
{
    return 4 * (i - 1) + t; // counted from 1
}

// Records every question the reader asks and answers it with antwoord. The default answer is
// false, which the tests treat as Cancel.
struct Vragen {
    QStringList gesteld;
    std::function<bool(const QString&)> antwoord = [](const QString&) { return false; };

    Referentiebestand::Foutvraag maak()
    {
        // The callback captures this, so the Vragen must outlive every read that uses it.
        return [this](const QString& omschrijving) {
            gesteld.append(omschrijving);
            return antwoord(omschrijving);
        };
    }
};

bool bitVoorBit(double a, double b)
{
    // Compared as bit patterns, 0.0 and -0.0 differ, and so do values one last bit apart; == would
    // let both through.
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

} // namespace

class TestReferentiebestand : public QObject {
    Q_OBJECT

private slots:
    // A workstation switched off during a save leaves its temporary file
    // behind; the next start clears such leftovers: only names this program
    // makes, and not one that may be another workstation's save in progress.
    // A teacher's own "METEN.DAT.backup" once went too.
    void achtergelatenTijdelijkeBestanden_data()
    {
        // oud means the file's modification time is set an hour back. weg means the read is
        // expected to remove the file.
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("oud");
        QTest::addColumn<bool>("weg");
        // Removed only when all of these hold: the base name is METEN.DAT in any letter case, the
        // marker follows it, six characters follow the marker and nothing else, and the file is
        // old.
        QTest::newRow("ours, old") << u"METEN.DAT.glijpeil-tijdelijk-aB12cD"_s << true << true;
        QTest::newRow("ours, other letter case") << u"Meten.dat.glijpeil-tijdelijk-Qw12Er"_s << true << true;
        QTest::newRow("ours, young: perhaps being written now") << u"METEN.DAT.glijpeil-tijdelijk-xY98zW"_s << false << false;
        QTest::newRow("a teacher's backup") << u"METEN.DAT.backup"_s << true << false;
        QTest::newRow("six letters of anyone's") << u"METEN.DAT.aB12cD"_s << true << false;
        QTest::newRow("ours, but cut short") << u"METEN.DAT.glijpeil-tijdelijk-aB12c"_s << true << false;
        QTest::newRow("ours, with more after it") << u"METEN.DAT.glijpeil-tijdelijk-aB12cD.txt"_s << true << false;
        QTest::newRow("another file's") << u"GLIJPEIL.INI.glijpeil-tijdelijk-aB12cD"_s << true << false;
    }

    void achtergelatenTijdelijkeBestanden()
    {
        QFETCH(QString, naam);
        QFETCH(bool, oud);
        QFETCH(bool, weg);
        TijdelijkeMap map;
        map.schrijf(naam, "x");
        if (oud) {
            QFile f(map.bestand(naam));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        // The cleanup runs as part of LeesReferentiebestand, so a read is needed even though its
        // result is not looked at here.
        ReferentieTabellen tabellen{};
        Referentiebestand(map.pad(), [](const QString&) { return false; }).LeesReferentiebestand(tabellen);
        QCOMPARE(map.bestaat(naam), !weg);
    }

    // A workstation whose clock is an hour ahead judges the leftovers' age by
    // the file server's clock, not its own: another workstation's save of a
    // moment ago stays.
    void tijdelijkBijEenKlokVooruit()
    {
        // The same binary is started again by faketime with this variable set. In that child run
        // the test only does a read in the given directory, so its cleanup runs with the clock
        // ahead.
        if (const QString map = qEnvironmentVariable("GLIJPEIL_OPRUIMMAP"); !map.isEmpty()) {
            // The workstation with its clock ahead (run by the test below).
            ReferentieTabellen tabellen{};
            Referentiebestand(map, [](const QString&) { return false; }).LeesReferentiebestand(tabellen);
            return;
        }
        // The test cannot shift the clock without faketime, so it is skipped.
        if (QStandardPaths::findExecutable(u"faketime"_s).isEmpty())
            QSKIP("faketime missing");
        TijdelijkeMap map;
        const QString jong = u"METEN.DAT.glijpeil-tijdelijk-xY98zW"_s;
        const QString oud = u"METEN.DAT.glijpeil-tijdelijk-aB12cD"_s;
        map.schrijf(jong, "x");
        map.schrijf(oud, "x");
        // Backdated an hour. By the shifted clock this file looks two hours old, and the young one
        // looks one hour old.
        QFile f(map.bestand(oud));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        f.close();
        QProcess werkplek;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(u"GLIJPEIL_OPRUIMMAP"_s, map.pad());
        // Only the workstation's clock: the file times the server gives stay real.
        omgeving.insert(u"NO_FAKE_STAT"_s, u"1"_s);
        werkplek.setProcessEnvironment(omgeving);
        // Runs only this test function, with the clock one hour ahead. Judged by that clock, the
        // young file would look old enough to remove as well.
        werkplek.start(u"faketime"_s, {u"-f"_s, u"+3600s"_s, QCoreApplication::applicationFilePath(), u"tijdelijkBijEenKlokVooruit"_s});
        // Waits up to 60 seconds. A child that has not finished fails here before its exit code is
        // read.
        QVERIFY(werkplek.waitForFinished(60'000));
        QCOMPARE(werkplek.exitCode(), 0);
        QVERIFY(map.bestaat(jong));
        QVERIFY(!map.bestaat(oud));
    }

    // A key character that a line could lose (a blank) or that could not be
    // divided by (zero) would make the file unreadable.
    void sleutelsZijnZichtbareTekens()
    {
        // 33 to 126 are the printable ASCII characters other than the blank, so a code is never 0
        // and never whitespace.
        for (int t = 1; t <= 4; ++t)
            for (int i = 1; i <= 10; ++i)
                QVERIFY(sleutelcode(t, i) >= 33 && sleutelcode(t, i) <= 126);
    }

    // Each row gives a value, a key code and the line expected. Example: 2540 times 43 is 109220,
    // written " 109220 ". With -12.5 times 40 the minus takes the place of the leading blank, and
    // 0.5 times 33 keeps its fraction as 16.5.
    void regel_data()
    {
        QTest::addColumn<double>("waarde");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("regel");

        QTest::newRow("whole") << 2540.0 << 43 << u" 109220 "_s;
        QTest::newRow("zero") << 0.0 << 90 << u" 0 "_s;
        QTest::newRow("negative") << -12.5 << 40 << u"-500 "_s;
        QTest::newRow("fraction") << 0.5 << 33 << u" 16.5 "_s;
        QTest::newRow("large whole") << 1.0e6 << 100 << u" 100000000 "_s;
        QTest::newRow("highest code") << 14999.0 << 255 << u" 3824745 "_s;
    }

    void regel()
    {
        QFETCH(double, waarde);
        QFETCH(int, code);
        QFETCH(QString, regel);
        QCOMPARE(Referentiecodering::regel(waarde, code), regel);
    }

    // The parser accepts blanks, tabs, a trailing CR, one sign, a decimal point and an exponent.
    // It refuses a decimal comma, trailing letters and a second number on the line.
    void getal_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<bool>("isGetal");
        QTest::addColumn<double>("waarde");

        QTest::newRow("as written") << u" 109220 "_s << true << 109220.0;
        QTest::newRow("no blanks") << u"109220"_s << true << 109220.0;
        QTest::newRow("negative") << u"-500 "_s << true << -500.0;
        QTest::newRow("plus") << u"+7"_s << true << 7.0;
        QTest::newRow("fraction, tabs") << u"\t16.5\t"_s << true << 16.5;
        QTest::newRow("exponent") << u"1.2E+07"_s << true << 1.2e7;
        QTest::newRow("trailing CR") << u" 12 \r"_s << true << 12.0;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("blanks") << u"   "_s << false << 0.0;
        QTest::newRow("letters") << u"abc"_s << false << 0.0;
        QTest::newRow("number and letters") << u" 12abc "_s << false << 0.0;
        QTest::newRow("decimal comma") << u" 1,5 "_s << false << 0.0;
        QTest::newRow("two numbers") << u" 1 2 "_s << false << 0.0;
        QTest::newRow("two signs") << u"+-3"_s << false << 0.0;
        // A number beyond the range still counts as a number, and converted to double it equals
        // HUGE_VAL. Rejecting it is left to the file reader, which asks "Overloop".
        QTest::newRow("too large for any number") << u"1e99999"_s << true << HUGE_VAL;
    }

    void getal()
    {
        QFETCH(QString, regel);
        QFETCH(bool, isGetal);
        QFETCH(double, waarde);
        const auto n = Referentiecodering::getal(regel);
        QCOMPARE(n.has_value(), isGetal);
        if (isGetal)
            QCOMPARE(double(*n), waarde);
    }

    // A missing file is not an error. Nothing is asked, the 40 entries become 0, and a new file of
    // 40 zero lines is created.
    void ontbrekendBestandWordtMetNullenGemaakt()
    {
        TijdelijkeMap map;
        Vragen vragen;
        ReferentieTabellen tabellen = gevuld(7.0);
        Referentiebestand(map.pad(), vragen.maak()).LeesReferentiebestand(tabellen);
        QCOMPARE(vragen.gesteld, QStringList());
        QCOMPARE(inBestandsvolgorde(tabellen), QList<double>(40, 0.0));
        QCOMPARE(tabellen[1][0], 7.0); // entry 0 is not the file's
        QCOMPARE(QDir(map.pad()).entryList(QDir::Files), QStringList{u"METEN.DAT"_s});
        QCOMPARE(map.lees(u"METEN.DAT"_s), " 0 \r\n"_ba.repeated(40));
    }

    // Whole values give lines without a decimal point. The two equal counts show that every LF
    // comes after a CR, so no bare line end is written.
    void bestandsvorm()
    {
        TijdelijkeMap map;
        Referentiebestand referenties(map.pad(), {});
        // An empty message means the write succeeded.
        QCOMPARE(referenties.SchrijfReferentiebestand(heleWaarden()), QString());
        const QByteArray inhoud = map.lees(u"METEN.DAT"_s);
        QCOMPARE(inhoud, bestand(heleRegels()));
        QVERIFY(!inhoud.contains('.'));
        QCOMPARE(inhoud.count("\r\n"), 40);
        QCOMPARE(inhoud.count('\n'), 40);
    }

    void rondreis_data()
    {
        // Each row holds ten values, spread over the 40 entries by rondreis.
        QTest::addColumn<QList<double>>("waarden");
        QTest::newRow("whole hundredths") << QList<double>{2540, 1, 0, 14999, 100, 7, 42, 9999, 12345, 3};
        // The fractions must come back bit for bit, including ones like 1.0 / 3 that have no short
        // decimal form.
        QTest::newRow("fractions") << QList<double>{1425.7, 0.1, 14999.99, 1.0 / 3, 2540.000001,
                                                    0.05, 1e-7, 149.99 * 100, 14.25 * 100, 2.0 / 7};
        // Up to ten metres either way; beyond that a value is damage (beschadigd).
        QTest::newRow("negative and extreme")
            << QList<double>{-0.05, -2540, 1e6, std::numeric_limits<double>::denorm_min(), -1e6, -1e-300, 123456.789123,
                             std::nextafter(1425.7, 2000.0), 0.30000000000000004, 5e-324};
    }

    void rondreis()
    {
        QFETCH(QList<double>, waarden);
        ReferentieTabellen geschreven = gevuld(0);
        for (int t = 1; t <= 4; ++t)
            for (int i = 1; i <= 10; ++i)
                geschreven[t][i] = waarden[(i + t) % 10] * (t % 2 ? 1 : -1);

        TijdelijkeMap map;
        Vragen vragen;
        Referentiebestand referenties(map.pad(), vragen.maak());
        QCOMPARE(referenties.SchrijfReferentiebestand(geschreven), QString());
        // Starts at -1 so that an entry the read does not store shows up in the comparison.
        ReferentieTabellen gelezen = gevuld(-1);
        referenties.LeesReferentiebestand(gelezen);
        QCOMPARE(vragen.gesteld, QStringList());
        for (int t = 1; t <= 4; ++t)
            for (int i = 1; i <= 10; ++i)
                QVERIFY2(bitVoorBit(gelezen[t][i], geschreven[t][i]),
                         qPrintable(u"table %1 entry %2: %3 read back as %4"_s.arg(t).arg(i)
                                        .arg(geschreven[t][i], 0, 'g', 17).arg(gelezen[t][i], 0, 'g', 17)));
    }

    void beschadigd_data()
    {
        // Each row gives the file's bytes, the questions expected in order, and the 40 entries
        // expected in file order, with every question answered Cancel.
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QStringList>("vragen");
        QTest::addColumn<QList<double>>("verwacht");

        const QString typen = u"Typen komen niet overeen"_s;
        const QString einde = u"Invoer voorbij het einde van het bestand"_s;

        {
            QList<QByteArray> r = heleRegels();
            r[1] = " abc ";
            QList<double> v = heleLijst();
            v[regelVan(2, 1) - 1] = metVorigGetal(product(1, 1), 2, 1);
            QTest::newRow("letters on line 2") << bestand(r) << QStringList{typen} << v;
        }
        {
            QList<QByteArray> r = heleRegels();
            r[4] = "";
            QList<double> v = heleLijst();
            v[regelVan(1, 2) - 1] = metVorigGetal(product(4, 1), 1, 2);
            QTest::newRow("empty line 5") << bestand(r) << QStringList{typen} << v;
        }
        {
            QList<QByteArray> r = heleRegels();
            r[0] = "x";
            QList<double> v = heleLijst();
            v[0] = 0; // nothing read before it
            QTest::newRow("line 1 unreadable") << bestand(r) << QStringList{typen} << v;
        }
        {
            QList<QByteArray> r = heleRegels();
            r[2] = " 1e99999 ";
            QList<double> v = heleLijst();
            v[regelVan(3, 1) - 1] = metVorigGetal(product(2, 1), 3, 1);
            // A number the parser reports as out of range triggers "Overloop" instead of "Typen
            // komen niet overeen", and the entry still gets the previous line's number.
            QTest::newRow("number too large on line 3") << bestand(r) << QStringList{u"Overloop"_s} << v;
        }
        {
            // Fits in the reader's number but not in a double once divided:
            // the store fails and the entry keeps what it had.
            QList<QByteArray> r = heleRegels();
            r[0] = " 1e400 ";
            QList<double> v = heleLijst();
            v[0] = -1;
            QTest::newRow("value too large for a double") << bestand(r) << QStringList{u"Overloop"_s} << v;
        }
        // Numbers that a double holds, but no measurement: once shown as
        // "-92233720368547758,08" over several cells of the screen.
        for (const QByteArray& groot : {" 1e300 "_ba, "-1e300 "_ba, " 1e200 "_ba, " 1e18 "_ba}) {
            QList<QByteArray> r = heleRegels();
            r[5] = groot;
            QList<double> v = heleLijst();
            v[5] = -1;
            QTest::addRow("%s on line 6", groot.trimmed().constData()) << bestand(r) << QStringList{u"Overloop"_s} << v;
        }
        {
            // Ten metres is the most a reference can be: just beyond it is damage.
            QList<QByteArray> r = heleRegels();
            r[regelVan(2, 2) - 1] = " " + QByteArray::number(qint64(1'000'000) * sleutelcode(2, 2)) + " ";
            r[regelVan(3, 2) - 1] = " " + QByteArray::number(qint64(1'000'001) * sleutelcode(3, 2)) + " ";
            QList<double> v = heleLijst();
            v[5] = 1e6;
            v[6] = -1;
            QTest::newRow("ten metres and beyond") << bestand(r) << QStringList{u"Overloop"_s} << v;
        }
        {
            QList<QByteArray> r = heleRegels().mid(0, 38);
            QList<double> v = heleLijst();
            v[38] = metVorigGetal(product(2, 10), 3, 10);
            v[39] = metVorigGetal(product(2, 10), 4, 10);
            QTest::newRow("38 lines") << bestand(r) << QStringList{einde, einde} << v;
        }
        // With nothing read at all, every entry asks about the end of the file and falls back to
        // 0.
        QTest::newRow("empty file") << QByteArray() << QStringList(40, einde) << QList<double>(40, 0.0);
        {
            QByteArray zonderLaatsteRegeleinde = bestand(heleRegels());
            zonderLaatsteRegeleinde.chop(2);
            // A missing line end after the last line, or bare LF line ends, raise no question at
            // all.
            QTest::newRow("no line end after line 40") << zonderLaatsteRegeleinde << QStringList() << heleLijst();
        }
        {
            QByteArray alleenLF = bestand(heleRegels());
            alleenLF.replace("\r\n", "\n");
            QTest::newRow("LF line ends") << alleenLF << QStringList() << heleLijst();
        }
    }

    void beschadigd()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, vragen);
        QFETCH(QList<double>, verwacht);

        TijdelijkeMap map;
        map.schrijf(u"METEN.DAT"_s, inhoud);
        Vragen gesteld; // every question answered with Cancel
        ReferentieTabellen tabellen = gevuld(-1);
        Referentiebestand(map.pad(), gesteld.maak()).LeesReferentiebestand(tabellen);
        QCOMPARE(gesteld.gesteld, vragen);
        QCOMPARE(inBestandsvolgorde(tabellen), verwacht);
        // A damaged file is only read. The bytes on disk are the same afterwards, unlike a missing
        // file, which gets created.
        QCOMPARE(map.lees(u"METEN.DAT"_s), inhoud);
    }

    void leesstapNogEens()
    {
        TijdelijkeMap map;
        QList<QByteArray> r = heleRegels();
        r[1] = "abc";
        map.schrijf(u"METEN.DAT"_s, bestand(r));
        Vragen vragen;
        int keer = 0;
        vragen.antwoord = [&](const QString&) { return ++keer == 1; }; // OK, then Cancel
        ReferentieTabellen tabellen = gevuld(-1);
        Referentiebestand(map.pad(), vragen.maak()).LeesReferentiebestand(tabellen);
        QCOMPARE(vragen.gesteld, QStringList(2, u"Typen komen niet overeen"_s));
        QCOMPARE(tabellen[2][1], metVorigGetal(product(1, 1), 2, 1));
        // The lines after the bad one still meet their own entries.
        QCOMPARE(tabellen[3][1], heel(3, 1));
        QCOMPARE(tabellen[4][10], heel(4, 10));
    }

    void openenNogEens()
    {
        TijdelijkeMap map;
        QVERIFY(QDir(map.pad()).mkdir(u"METEN.DAT"_s));
        Vragen vragen;
        // OK retries the open. By then the directory is gone and a file named in other letter case
        // is there, and the retry finds it.
        vragen.antwoord = [&](const QString&) {
            // The teacher puts the file right while the question is up.
            QDir(map.pad()).rmdir(u"METEN.DAT"_s);
            map.schrijf(u"Meten.dat"_s, bestand(heleRegels()));
            return true;
        };
        ReferentieTabellen tabellen = gevuld(-1);
        Referentiebestand(map.pad(), vragen.maak()).LeesReferentiebestand(tabellen);
        QCOMPARE(vragen.gesteld, QStringList{u"Fout bij toegang tot pad/bestand (METEN.DAT is een map)"_s});
        QCOMPARE(inBestandsvolgorde(tabellen), heleLijst());
    }

    void openenGeannuleerd()
    {
        TijdelijkeMap map;
        QVERIFY(QDir(map.pad()).mkdir(u"METEN.DAT"_s));
        Vragen vragen;
        ReferentieTabellen tabellen = gevuld(-1);
        Referentiebestand(map.pad(), vragen.maak()).LeesReferentiebestand(tabellen);
        // After Cancel on the open, each of the 40 reads still runs and asks once more, and every
        // entry ends at 0.
        QCOMPARE(vragen.gesteld.size(), 41);
        QCOMPARE(vragen.gesteld.first(), u"Fout bij toegang tot pad/bestand (METEN.DAT is een map)"_s);
        QCOMPARE(vragen.gesteld.mid(1), QStringList(40, u"Bestand is niet geopend"_s));
        QCOMPARE(inBestandsvolgorde(tabellen), QList<double>(40, 0.0));
    }

    // An existing file whose name differs only in letter case is written under its own name. No
    // second file called METEN.DAT appears.
    void naamInAndereHoofdletters()
    {
        TijdelijkeMap map;
        map.schrijf(u"Meten.dat"_s, " 0 \r\n"_ba.repeated(40));
        Referentiebestand referenties(map.pad(), {});
        QCOMPARE(referenties.SchrijfReferentiebestand(heleWaarden()), QString());
        QCOMPARE(QDir(map.pad()).entryList(QDir::Files), QStringList{u"Meten.dat"_s});
        ReferentieTabellen tabellen = gevuld(-1);
        referenties.LeesReferentiebestand(tabellen);
        QCOMPARE(inBestandsvolgorde(tabellen), heleLijst());
    }

    void schrijfFout()
    {
        TijdelijkeMap map;
        QVERIFY(QDir(map.pad()).mkdir(u"METEN.DAT"_s));
        // A failed write returns the message text instead of asking a question, and the directory
        // in the way is left in place.
        const QString fout = Referentiebestand(map.pad(), {}).SchrijfReferentiebestand(heleWaarden());
        QCOMPARE(fout, u"Het bestand met de referentiematen METEN.DAT kon niet worden geschreven "
                       "(er staat een map met de naam METEN.DAT)."_s);
        QVERIFY(QFileInfo(map.bestand(u"METEN.DAT"_s)).isDir());
    }
};

GLIJPEIL_TEST_MAIN(TestReferentiebestand)
#include "TestReferentiebestand.moc"
