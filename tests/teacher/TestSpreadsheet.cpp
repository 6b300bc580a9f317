#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "teacher/Resultatenbestand.h"

#include <QDir>

// The results as a file for a spreadsheet: its fields and lines, and
// "Naar spreadsheet" on the class overview. That a real spreadsheet reads the
// file as meant is the end-to-end run's (tests/e2e/spreadsheet.sh).
class TestSpreadsheet : public QObject {
    Q_OBJECT

    static void naarOverzicht(Proefprogramma& t, int klas)
    {
        QVERIFY(t.klik(QStringLiteral("Command10")));
        t.kies(QStringLiteral("List1"), klas);
        QCOMPARE(t.p().SchermToestand, Toestand::Overzicht);
    }
    // The file's lines, without the byte order mark, split at CR LF.
    static QStringList lijnen(const QByteArray& inhoud)
    {
        if (!inhoud.startsWith("\xEF\xBB\xBF"))
            return {QStringLiteral("no byte order mark")};
        QStringList l = QString::fromUtf8(inhoud.mid(3)).split(QStringLiteral("\r\n"));
        if (l.last().isEmpty())
            l.removeLast();
        return l;
    }
    static int kolom(const QString& kop)
    {
        return static_cast<int>(Resultatenbestand::kopregel().indexOf(kop));
    }
    // A pupil with lesson 1 (2 misses on question 7, grade 8), measuring
    // lesson 3 (grade 2: values 1 and 3 off) and nothing else.
    static LeerlingRecord ada()
    {
        LeerlingRecord r = Klassen::leerling(QStringLiteral("2B"), QStringLiteral("Ada|van der|Zee"));
        r.Les1Resultaat = QStringLiteral("      2  8");
        Meetwaarden& m = r.Meetles3Waarden;
        m = {2, 1215, 1000, 990, 1000, 1000, 1000, 1000, 1000, 1000, 1010};
        return r;
    }
    static ReferentieTabellen referenties()
    {
        ReferentieTabellen r{};
        for (int i = 1; i <= 10; ++i)
            r[3][i] = 1000;
        r[3][1] = 1200.5;
        return r;
    }

private slots:
    void tekstveld_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("veld");
        QTest::newRow("gewoon") << QStringLiteral("Jan") << QStringLiteral("Jan");
        QTest::newRow("accenten") << QStringLiteral("Éva Müller-Zoë") << QStringLiteral("Éva Müller-Zoë");
        QTest::newRow("puntkomma") << QStringLiteral("Jan; Piet") << QStringLiteral("\"Jan; Piet\"");
        QTest::newRow("aanhalingstekens") << QStringLiteral("Jan \"de\" Vries") << QStringLiteral("\"Jan \"\"de\"\" Vries\"");
        QTest::newRow("=1+1") << QStringLiteral("=1+1") << QStringLiteral("'=1+1");
        QTest::newRow("+31") << QStringLiteral("+31") << QStringLiteral("'+31");
        QTest::newRow("-Jan") << QStringLiteral("-Jan") << QStringLiteral("'-Jan");
        QTest::newRow("@SOM") << QStringLiteral("@SOM(A1)") << QStringLiteral("'@SOM(A1)");
        QTest::newRow("tab en =") << QStringLiteral("\t=1") << QStringLiteral("\"'\t=1\"");
        QTest::newRow("= en ;") << QStringLiteral("=A1;B1") << QStringLiteral("\"'=A1;B1\"");
        QTest::newRow("= midden in") << QStringLiteral("a=b") << QStringLiteral("a=b");
        QTest::newRow("'t Hart") << QStringLiteral("'t Hart") << QStringLiteral("'t Hart");
        QTest::newRow("leeg") << QString() << QString();
    }
    void tekstveld()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, veld);
        QCOMPARE(Resultatenbestand::tekstveld(tekst), veld);
    }

    // One header line and a line per pupil, each with as many fields as the
    // header; the cells of a lesson not done stay empty.
    void regels()
    {
        LeerlingRecord leeg = Klassen::leerling(QStringLiteral("2B"), QStringLiteral("Bo Dam"));
        const QByteArray inhoud = Resultatenbestand::inhoud({{QStringLiteral("2B"), {ada(), leeg}}, {QStringLiteral("3C"), {}}}, referenties());
        QVERIFY(!inhoud.contains("\n\n") && inhoud.count('\n') == inhoud.count("\r\n"));
        const QStringList l = lijnen(inhoud);
        QCOMPARE(l.size(), 3);
        const QStringList kop = l[0].split(QLatin1Char(';'));
        QCOMPARE(kop.size(), 4 + 11 + 9 + 30 + 120);
        const QStringList a = l[1].split(QLatin1Char(';'));
        const QStringList b = l[2].split(QLatin1Char(';'));
        QCOMPARE(a.size(), kop.size());
        QCOMPARE(b.size(), kop.size());
        QCOMPARE(a.mid(0, 4), (QStringList{QStringLiteral("2B"), QStringLiteral("Ada"), QStringLiteral("van der"), QStringLiteral("Zee")}));
        QCOMPARE(a[kolom(QStringLiteral("Les 1 Benamingen"))], QStringLiteral("8"));
        QCOMPARE(a[kolom(QStringLiteral("Les 2 Aflezen mm"))], QString());
        QCOMPARE(a[kolom(QStringLiteral("Les 9 Meting 3"))], QStringLiteral("2"));
        QCOMPARE(a[kolom(QStringLiteral("Les 11 reserve"))], QString());
        QCOMPARE(a[kolom(QStringLiteral("Les 1 missers Nonius"))], QStringLiteral("2"));   // question 7
        QCOMPARE(a[kolom(QStringLiteral("Les 1 missers Losse bek"))], QStringLiteral("0"));
        QCOMPARE(a[kolom(QStringLiteral("Les 2 missers opgave 1"))], QString());
        QCOMPARE(a[kolom(QStringLiteral("Meting 3 maat 1 gemeten"))], QStringLiteral("12,15"));
        QCOMPARE(a[kolom(QStringLiteral("Meting 3 maat 1 referentie"))], QStringLiteral("12,005"));
        QCOMPARE(a[kolom(QStringLiteral("Meting 3 maat 1 afwijking"))], QStringLiteral("0,145"));
        QCOMPARE(a[kolom(QStringLiteral("Meting 3 maat 3 afwijking"))], QStringLiteral("-0,10"));
        QCOMPARE(a[kolom(QStringLiteral("Meting 1 maat 1 gemeten"))], QString());
        for (int i = 4; i < b.size(); ++i)
            QVERIFY2(b[i].isEmpty(), qPrintable(kop[i]));
    }

    // "Naar spreadsheet": the shown class, then every class; a second export
    // asks before it replaces the first, or takes a new name, or stops.
    void exporteren()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Cor Dam")});
        Klassen::voegToe(t.map.pad(), QStringLiteral("2B"), {QStringLiteral("Ada|van der|Zee"), QStringLiteral("Bo Dam")});
        Klassen::schrijf(t.map.pad(), 31, ada());
        t.alsLeraar();
        t.p().ReferentieMaten = referenties();
        naarOverzicht(t, 1);
        const QString keuze = QStringLiteral("Welke resultaten wilt u in een bestand voor een spreadsheet zetten?");
        const QString bestaat = QStringLiteral("Het bestand \"Resultaten - 2B.csv\" staat al in de programmamap.\r\n\r\n"
                                               "Wilt u het vervangen, of de resultaten in een nieuw bestand zetten?");
        auto klaar = [&](const QString& naam) -> QString {
            return QStringLiteral("De resultaten staan in het bestand\r\n") + QDir::toNativeSeparators(t.map.bestand(naam));
        };
        t.dialoog.verwacht(keuze, Antwoord::Ja, QStringLiteral("Naar spreadsheet"), Knoppen::JaNeeAnnuleren);
        t.dialoog.verwacht(klaar(QStringLiteral("Resultaten - 2B.csv")));
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QCOMPARE(t.dialoog.getoond().first().melding.knopteksten,
                 (QStringList{QStringLiteral("Klas 2B"), QStringLiteral("Alle klassen"), QStringLiteral("Annuleren")}));
        const QByteArray eerste = t.map.lees(QStringLiteral("Resultaten - 2B.csv"));
        QCOMPARE(eerste, Resultatenbestand::inhoud({{QStringLiteral("2B"), {ada(), Klassen::lees(t.map.pad(), 32)}}}, referenties()));

        // A pupil's grade changes; "Nieuw bestand" keeps the first file.
        LeerlingRecord bo = Klassen::lees(t.map.pad(), 32);
        bo.Les5Cijfer = 7;
        Klassen::schrijf(t.map.pad(), 32, bo);
        t.dialoog.verwacht(keuze, Antwoord::Ja);
        t.dialoog.verwacht(bestaat, Antwoord::Nee, QStringLiteral("Naar spreadsheet"), Knoppen::JaNeeAnnuleren);
        t.dialoog.verwacht(klaar(QStringLiteral("Resultaten - 2B (2).csv")));
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QCOMPARE(t.map.lees(QStringLiteral("Resultaten - 2B.csv")), eerste);
        QVERIFY(lijnen(t.map.lees(QStringLiteral("Resultaten - 2B (2).csv"))).at(2).contains(QStringLiteral("2B;Bo;;Dam;;;;;7;")));
        // "Annuleren" writes nothing; "Vervangen" replaces.
        t.dialoog.verwacht(keuze, Antwoord::Ja);
        t.dialoog.verwacht(bestaat, Antwoord::Annuleren);
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QVERIFY(!t.map.bestaat(QStringLiteral("Resultaten - 2B (3).csv")));
        QCOMPARE(t.map.lees(QStringLiteral("Resultaten - 2B.csv")), eerste);
        t.dialoog.verwacht(keuze, Antwoord::Ja);
        t.dialoog.verwacht(bestaat, Antwoord::Ja);
        t.dialoog.verwacht(klaar(QStringLiteral("Resultaten - 2B.csv")));
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QCOMPARE(t.map.lees(QStringLiteral("Resultaten - 2B.csv")), t.map.lees(QStringLiteral("Resultaten - 2B (2).csv")));

        // Every class, in the order of the class list.
        t.dialoog.verwacht(keuze, Antwoord::Nee);
        t.dialoog.verwacht(klaar(QStringLiteral("Resultaten - alle klassen.csv")));
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        const QStringList alle = lijnen(t.map.lees(QStringLiteral("Resultaten - alle klassen.csv")));
        QCOMPARE(alle.size(), 4);
        QVERIFY(alle[1].startsWith(QStringLiteral("1A;Cor;;Dam;")));
        QVERIFY(alle[2].startsWith(QStringLiteral("2B;Ada;van der;Zee;8;")));
        // Cancel in the first box: nothing happens.
        t.dialoog.verwacht(keuze, Antwoord::Annuleren);
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        QCOMPARE(t.dialoog.nogTeGaan(), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::Overzicht);
    }

    // The class is found by its name as the file holds it now: deleted on
    // another workstation while the question was up, nothing is written, and
    // never another class's pupils under its name.
    void klasIntussenGewist()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("2B"), {QStringLiteral("Ada Zee")});
        t.alsLeraar();
        naarOverzicht(t, 0);
        t.dialoog.verwacht(QStringLiteral("Welke resultaten wilt u in een bestand voor een spreadsheet zetten?"), Antwoord::Ja)
            .terwijlOpen([&] { Klassen::schrijf(t.map.pad(), 1, Klassen::leerling(QStringLiteral("3C"), QStringLiteral("Eva Eik"))); });
        t.dialoog.verwachtDeel(QStringLiteral("Klas 2B staat niet meer in het leerlingbestand: er is niets opgeslagen."));
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QVERIFY(!t.map.bestaat(QStringLiteral("Resultaten - 2B.csv")));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // A class name that is no file name still gives one, in the program folder.
    void bestandsnaam_data()
    {
        QTest::addColumn<QString>("klas");
        QTest::addColumn<QString>("naam");
        QTest::newRow("2B") << QStringLiteral("2B") << QStringLiteral("Resultaten - 2B");
        QTest::newRow("../x") << QStringLiteral("../x") << QStringLiteral("Resultaten - x");
        QTest::newRow("a/b:c") << QStringLiteral("a/b:c") << QStringLiteral("Resultaten - a b c");
        QTest::newRow("alleen tekens") << QStringLiteral("?*") << QStringLiteral("Resultaten - klas");
    }
    void bestandsnaam()
    {
        QFETCH(QString, klas);
        QFETCH(QString, naam);
        QCOMPARE(Resultatenbestand::naam(klas), naam);
    }
};

GLIJPEIL_TEST_MAIN(TestSpreadsheet)
#include "TestSpreadsheet.moc"
