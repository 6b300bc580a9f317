// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include "records/Afdruknaam.h"
#include "teacher/Resultatenbestand.h"
#include "teacher/Werkboek.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

// The results as a workbook or a CSV file: their fields and lines, both read
// back by a real spreadsheet program (Gnumeric's ssconvert, where it is
// installed), and "Naar spreadsheet" on the class overview.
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
    // A CSV line's fields, their quotes taken off (the fixtures hold no ";" in a field).
    static QStringList velden(const QString& lijn)
    {
        QStringList v = lijn.split(QLatin1Char(';'));
        for (QString& f : v)
            if (f.size() >= 2 && f.startsWith(QLatin1Char('"')) && f.endsWith(QLatin1Char('"')))
                f = f.mid(1, f.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
        return v;
    }
    // What a spreadsheet program reads in the file: per sheet, per cell
    // ("A1"), the value as it holds it and whether it is text, a number or
    // a formula. Empty when the program is not installed.
    struct Gelezen {
        QString waarde;
        QString soort; // "tekst", "getal", "formule"
    };
    using Blad = QMap<QString, Gelezen>;
    using Bladen = QMap<QString, Blad>;
    static QString celnaam(int kol, int rij)
    {
        return (kol < 26 ? QString(QChar(u'A' + kol)) : QString(QChar(u'A' + kol / 26 - 1)) + QChar(u'A' + kol % 26))
               + QString::number(rij + 1);
    }
    // The file as Gnumeric's ssconvert reads it, in Gnumeric's own format
    // (XML). Empty when ssconvert is not installed.
    static QByteArray gnumericXml(const QString& bestand)
    {
        const QString ssconvert = QStandardPaths::findExecutable(QStringLiteral("ssconvert"));
        if (ssconvert.isEmpty())
            return {};
        const QString xml = bestand + QStringLiteral(".gnumeric");
        QProcess omzetten; // quiet: it lists the header's notes as "unhandled"
        omzetten.setStandardErrorFile(QProcess::nullDevice());
        omzetten.start(ssconvert, {bestand, xml});
        omzetten.waitForFinished();
        QProcess gz;
        gz.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), xml});
        gz.waitForFinished();
        return gz.readAllStandardOutput();
    }
    static Bladen leesMetGnumeric(const QString& bestand)
    {
        const QByteArray xml = gnumericXml(bestand);
        if (xml.isEmpty())
            return {};
        QXmlStreamReader r(xml);
        Bladen bladen;
        QString blad;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement())
                continue;
            if (r.name() == u"Name" && blad.isNull())
                blad = r.readElementText();
            else if (r.name() == u"Sheet")
                blad = QString();
            else if (r.name() == u"Cell") {
                const auto a = r.attributes();
                const QString cel = celnaam(a.value(QStringLiteral("Col")).toInt(), a.value(QStringLiteral("Row")).toInt());
                const QString soortcode = a.value(QStringLiteral("ValueType")).toString();
                const QString waarde = r.readElementText();
                bladen[blad][cel] = {waarde, soortcode == u"60" ? QStringLiteral("tekst") : soortcode == u"40" ? QStringLiteral("getal")
                                                                     : soortcode.isEmpty() ? QStringLiteral("formule") : soortcode};
            }
        }
        return bladen;
    }
    // A cell's text in a flat OpenDocument file: its paragraphs, with the
    // runs of blanks the format writes as <text:s text:c="n"/>.
    static QString odfTekst(QXmlStreamReader& r)
    {
        QString t;
        bool eersteAlinea = true;
        int diepte = 1, inAlinea = 0;
        while (diepte > 0 && !r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                ++diepte;
                if (r.name() == u"p") {
                    ++inAlinea;
                    if (!std::exchange(eersteAlinea, false))
                        t += u'\n';
                } else if (r.name() == u"s") {
                    t += QString(qMax(1, r.attributes().value(QStringLiteral("text:c")).toInt()), u' ');
                } else if (r.name() == u"tab") {
                    t += u'\t';
                }
            } else if (r.isEndElement()) {
                --diepte;
                if (r.name() == u"p")
                    --inAlinea;
            } else if (r.isCharacters() && inAlinea > 0) {
                // The layout between the file's elements is no part of the text.
                t += r.text();
            }
        }
        return t;
    }
    // LibreOffice Calc, headless with a profile of its own, through a flat
    // OpenDocument spreadsheet: every cell with its value type.
    static Bladen leesMetLibreOffice(const QString& bestand)
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            return {};
        QTemporaryDir uit;
        QProcess lo;
        lo.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(uit.filePath(QStringLiteral("profiel"))).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
                           uit.path(), bestand});
        lo.waitForFinished(120000);
        QFile f(uit.filePath(QFileInfo(bestand).completeBaseName() + QStringLiteral(".fods")));
        if (!f.open(QIODevice::ReadOnly))
            return {{QStringLiteral("LibreOffice las niets"), {}}};
        QXmlStreamReader r(&f);
        Bladen bladen;
        QString blad;
        int rij = -1, kol = 0;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement())
                continue;
            const auto a = r.attributes();
            if (r.name() == u"table" && r.namespaceUri().endsWith(u":table:1.0")) {
                blad = a.value(QStringLiteral("table:name")).toString();
                bladen[blad];
                rij = -1;
            } else if (r.name() == u"table-row") {
                // A repeated row is an empty one (a row of content is written once).
                rij += 1;
                kol = 0;
                if (a.hasAttribute(QStringLiteral("table:number-rows-repeated")))
                    rij += a.value(QStringLiteral("table:number-rows-repeated")).toInt() - 1;
            } else if (r.name() == u"table-cell" || r.name() == u"covered-table-cell") {
                const int herhaald = qMax(1, a.value(QStringLiteral("table:number-columns-repeated")).toInt());
                const QString soort = a.value(QStringLiteral("office:value-type")).toString();
                const bool formule = a.hasAttribute(QStringLiteral("table:formula"));
                const QString getal = a.value(QStringLiteral("office:value")).toString();
                const QString tekst = odfTekst(r);
                if (!soort.isEmpty() || formule)
                    for (int i = 0; i < herhaald; ++i)
                        bladen[blad][celnaam(kol + i, rij)] = {soort == u"float" ? getal : tekst,
                                                               formule            ? QStringLiteral("formule")
                                                               : soort == u"string" ? QStringLiteral("tekst")
                                                               : soort == u"float"  ? QStringLiteral("getal")
                                                                                    : soort};
                kol += herhaald;
            }
        }
        return bladen;
    }
    static Bladen leesTerug(const QString& lezer, const QString& bestand)
    {
        return lezer == u"LibreOffice" ? leesMetLibreOffice(bestand) : leesMetGnumeric(bestand);
    }
    static QString pakket(const QString& lezer)
    {
        return lezer == u"LibreOffice" ? QStringLiteral("soffice (Debian package libreoffice-calc-nogui)")
                                       : QStringLiteral("ssconvert (Debian package gnumeric)");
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
        r[3][5] = 0; // not filled in yet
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
        const QStringList kop = velden(l[0]);
        QCOMPARE(kop.size(), 4 + 11 + 9 + 30 + 120);
        const QStringList a = velden(l[1]);
        const QStringList b = velden(l[2]);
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
        // A reference not filled in yet: no reference, and no deviation that
        // would read as the whole value missed.
        QCOMPARE(a[kolom(QStringLiteral("Meting 3 maat 5 gemeten"))], QStringLiteral("10,00"));
        QCOMPARE(a[kolom(QStringLiteral("Meting 3 maat 5 referentie"))], QString());
        QCOMPARE(a[kolom(QStringLiteral("Meting 3 maat 5 afwijking"))], QString());
        // Every field but the first is quoted, a number too: a spreadsheet that
        // guesses the separator sees ";" beside the quotes, not the decimal commas.
        QVERIFY(l[1].startsWith(QStringLiteral("2B;\"Ada\";\"van der\";\"Zee\";\"8\";;")));
        QVERIFY(l[1].contains(QStringLiteral(";\"12,15\";\"12,005\";\"0,145\";")));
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
        const QString soort = QStringLiteral("Wilt u een werkboek voor een spreadsheet, of een CSV-bestand\r\nvoor een leerlingadministratie?");
        const QString bestaat = QStringLiteral("Het bestand \"Resultaten - 2B.csv\" staat al in de programmamap.\r\n\r\n"
                                               "Wilt u het vervangen, of de resultaten in een nieuw bestand zetten?");
        auto klaar = [&](const QString& naam) -> QString {
            return QStringLiteral("De resultaten staan in het bestand\r\n") + QDir::toNativeSeparators(t.map.bestand(naam));
        };
        t.dialoog.verwacht(keuze, Antwoord::Ja, QStringLiteral("Naar spreadsheet"), Knoppen::JaNeeAnnuleren);
        t.dialoog.verwacht(soort, Antwoord::Nee, QStringLiteral("Naar spreadsheet"), Knoppen::JaNeeAnnuleren);
        t.dialoog.verwacht(klaar(QStringLiteral("Resultaten - 2B.csv")));
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QCOMPARE(t.dialoog.getoond().first().melding.knopteksten,
                 (QStringList{QStringLiteral("Klas 2B"), QStringLiteral("Alle klassen"), QStringLiteral("Annuleren")}));
        QCOMPARE(t.dialoog.getoond().at(1).melding.knopteksten,
                 (QStringList{QStringLiteral("Werkboek (.xlsx)"), QStringLiteral("CSV-bestand"), QStringLiteral("Annuleren")}));
        QCOMPARE(t.dialoog.getoond().at(1).melding.standaard, std::optional<Antwoord>(Antwoord::Ja));
        const QByteArray eerste = t.map.lees(QStringLiteral("Resultaten - 2B.csv"));
        QCOMPARE(eerste, Resultatenbestand::inhoud({{QStringLiteral("2B"), {ada(), Klassen::lees(t.map.pad(), 32)}}}, referenties()));

        // A pupil's grade changes; "Nieuw bestand" keeps the first file.
        LeerlingRecord bo = Klassen::lees(t.map.pad(), 32);
        bo.Les5Cijfer = 7;
        Klassen::schrijf(t.map.pad(), 32, bo);
        t.dialoog.verwacht(keuze, Antwoord::Ja);
        t.dialoog.verwacht(soort, Antwoord::Nee);
        t.dialoog.verwacht(bestaat, Antwoord::Nee, QStringLiteral("Naar spreadsheet"), Knoppen::JaNeeAnnuleren);
        t.dialoog.verwacht(klaar(QStringLiteral("Resultaten - 2B (2).csv")));
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QCOMPARE(t.map.lees(QStringLiteral("Resultaten - 2B.csv")), eerste);
        QVERIFY(lijnen(t.map.lees(QStringLiteral("Resultaten - 2B (2).csv"))).at(2).contains(QStringLiteral("2B;\"Bo\";;\"Dam\";;;;;\"7\";")));
        // "Annuleren" writes nothing; "Vervangen" replaces.
        t.dialoog.verwacht(keuze, Antwoord::Ja);
        t.dialoog.verwacht(soort, Antwoord::Nee);
        t.dialoog.verwacht(bestaat, Antwoord::Annuleren);
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QVERIFY(!t.map.bestaat(QStringLiteral("Resultaten - 2B (3).csv")));
        QCOMPARE(t.map.lees(QStringLiteral("Resultaten - 2B.csv")), eerste);
        t.dialoog.verwacht(keuze, Antwoord::Ja);
        t.dialoog.verwacht(soort, Antwoord::Nee);
        t.dialoog.verwacht(bestaat, Antwoord::Ja);
        t.dialoog.verwacht(klaar(QStringLiteral("Resultaten - 2B.csv")));
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QCOMPARE(t.map.lees(QStringLiteral("Resultaten - 2B.csv")), t.map.lees(QStringLiteral("Resultaten - 2B (2).csv")));

        // Every class, in the order of the class list.
        t.dialoog.verwacht(keuze, Antwoord::Nee);
        t.dialoog.verwacht(soort, Antwoord::Nee);
        t.dialoog.verwacht(klaar(QStringLiteral("Resultaten - alle klassen.csv")));
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        const QStringList alle = lijnen(t.map.lees(QStringLiteral("Resultaten - alle klassen.csv")));
        QCOMPARE(alle.size(), 4);
        QVERIFY(alle[1].startsWith(QStringLiteral("1A;\"Cor\";;\"Dam\";")));
        QVERIFY(alle[2].startsWith(QStringLiteral("2B;\"Ada\";\"van der\";\"Zee\";\"8\";")));
        // The workbook, for every class: one sheet each, as a file of its own.
        t.dialoog.verwacht(keuze, Antwoord::Nee);
        t.dialoog.verwacht(soort, Antwoord::Ja);
        t.dialoog.verwacht(klaar(QStringLiteral("Resultaten - alle klassen.xlsx")));
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QVERIFY(t.map.lees(QStringLiteral("Resultaten - alle klassen.xlsx")).startsWith("PK"));
        // Cancelled at the second question: nothing written.
        t.dialoog.verwacht(keuze, Antwoord::Ja);
        t.dialoog.verwacht(soort, Antwoord::Annuleren);
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QVERIFY(!t.map.bestaat(QStringLiteral("Resultaten - 2B.xlsx")));
        // Cancel in the first box: nothing happens.
        t.dialoog.verwacht(keuze, Antwoord::Annuleren);
        QVERIFY(t.klik(QStringLiteral("Cmd_Spreadsheet")));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        QCOMPARE(t.dialoog.nogTeGaan(), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::Overzicht);
    }

    // Two teachers export the same class at the same moment: both saw no
    // file of that name, the other made it first. Theirs is not replaced;
    // these results take the next free name, which the box then names.
    void tegelijkGeschrevenBestandBlijft()
    {
        TijdelijkeMap map;
        const QString naam = QStringLiteral("Resultaten - 2B");
        const QString gezien = Afdruknaam::vrij(map.pad(), naam, QStringLiteral(".csv"));
        QFile ander(QDir(map.pad()).filePath(gezien));
        QVERIFY(ander.open(QIODevice::WriteOnly));
        ander.write("van een andere leraar");
        ander.close();
        QCOMPARE(Afdruknaam::neem(map.pad(), naam, QStringLiteral(".csv"), gezien), QStringLiteral("Resultaten - 2B (2).csv"));
        QFile terug(ander.fileName());
        QVERIFY(terug.open(QIODevice::ReadOnly));
        QCOMPARE(terug.readAll(), QByteArray("van een andere leraar"));
        QVERIFY(QFileInfo::exists(QDir(map.pad()).filePath(QStringLiteral("Resultaten - 2B (2).csv"))));
        // Free: the name wanted, made new and empty.
        QCOMPARE(Afdruknaam::neem(map.pad(), QStringLiteral("x"), QStringLiteral(".xlsx"), QStringLiteral("x.xlsx")), QStringLiteral("x.xlsx"));
        QCOMPARE(QFileInfo(QDir(map.pad()).filePath(QStringLiteral("x.xlsx"))).size(), 0);
    }

    // The workbook as a spreadsheet program reads it: names that look like a
    // formula, a date, a number or a list are the text they are, an
    // apostrophe is kept and none added; grades and millimetres are numbers;
    // one sheet per class, its name made one a sheet can have.
    void werkboekTeruggelezen_data()
    {
        QTest::addColumn<QString>("lezer");
        QTest::newRow("Gnumeric") << QStringLiteral("Gnumeric");
        QTest::newRow("LibreOffice") << QStringLiteral("LibreOffice");
    }
    void werkboekTeruggelezen()
    {
        QFETCH(QString, lezer);
        TijdelijkeMap map;
        LeerlingRecord formule = Klassen::leerling(QStringLiteral("3-1"), QStringLiteral("=1+1|'t|Smit;Jansen"));
        formule.Les5Cijfer = 7;
        LeerlingRecord streep = Klassen::leerling(QStringLiteral("3-1"), QStringLiteral("-Anna|'s|+31612345678"));
        const QString pad = QDir(map.pad()).filePath(QStringLiteral("w.xlsx"));
        QCOMPARE(Werkboek::schrijf(pad, {{QStringLiteral("3-1"), {formule, streep}}, {QStringLiteral("a/b:c"), {ada()}}}, referenties()),
                 QString());
        const auto bladen = leesTerug(lezer, pad);
        if (bladen.isEmpty())
            QSKIP(qPrintable(pakket(lezer) + QStringLiteral(" is not installed: the workbook is not read back")));
        QCOMPARE(bladen.keys(), (QStringList{QStringLiteral("3-1"), QStringLiteral("a b c")}));
        const Blad& b = bladen[QStringLiteral("3-1")];
        auto cel = [&b](const QString& c) -> QString { return b.value(c).waarde + u'|' + b.value(c).soort; };
        QCOMPARE(cel(QStringLiteral("A1")), QStringLiteral("Klas|tekst"));
        QCOMPARE(cel(QStringLiteral("A2")), QStringLiteral("3-1|tekst"));
        QCOMPARE(cel(QStringLiteral("B2")), QStringLiteral("=1+1|tekst"));
        QCOMPARE(cel(QStringLiteral("C2")), QStringLiteral("'t|tekst"));
        QCOMPARE(cel(QStringLiteral("D2")), QStringLiteral("Smit;Jansen|tekst"));
        QCOMPARE(cel(QStringLiteral("B3")), QStringLiteral("-Anna|tekst"));
        QCOMPARE(cel(QStringLiteral("C3")), QStringLiteral("'s|tekst"));
        QCOMPARE(cel(QStringLiteral("D3")), QStringLiteral("+31612345678|tekst"));
        QCOMPARE(cel(QStringLiteral("I2")), QStringLiteral("7|getal")); // Les 5
        const Blad& a = bladen[QStringLiteral("a b c")];
        const QStringList kop = Resultatenbestand::kopregel();
        auto waarde = [&](const QString& kopje) -> QString {
            const Gelezen g = a.value(celnaam(kolom(kopje), 1));
            return g.waarde + u'|' + g.soort;
        };
        QCOMPARE(a.value(QStringLiteral("A2")).waarde, QStringLiteral("a/b:c")); // the class as it is, in its cells
        QCOMPARE(waarde(QStringLiteral("Les 1 Benamingen")), QStringLiteral("8|getal"));
        QCOMPARE(waarde(QStringLiteral("Les 1 missers Nonius")), QStringLiteral("2|getal"));
        // Gnumeric keeps its numbers as long doubles: 12.1499999999999999997.
        auto getal = [&](const QString& kopje, double verwacht) {
            const Gelezen g = a.value(celnaam(kolom(kopje), 1));
            return g.soort == u"getal" && qAbs(g.waarde.toDouble() - verwacht) < 1e-9;
        };
        QVERIFY(getal(QStringLiteral("Meting 3 maat 1 gemeten"), 12.15));
        QVERIFY(getal(QStringLiteral("Meting 3 maat 1 referentie"), 12.005));
        QVERIFY(getal(QStringLiteral("Meting 3 maat 3 afwijking"), -0.1));
        QCOMPARE(waarde(QStringLiteral("Meting 3 maat 5 referentie")), QStringLiteral("|"));
        QCOMPARE(waarde(QStringLiteral("Les 2 Aflezen mm")), QStringLiteral("|"));
        QCOMPARE(kop.size(), 174);
    }

    // Every header wraps between its words only and stands whole in the
    // header row, in the bold font a spreadsheet without the workbook's own
    // font takes on Debian (DejaVu Sans, or else the narrower Liberation
    // Sans), with the widths Gnumeric gives the columns.
    void koppenPassen()
    {
        TijdelijkeMap map;
        const QString pad = QDir(map.pad()).filePath(QStringLiteral("w.xlsx"));
        QCOMPARE(Werkboek::schrijf(pad, {{QStringLiteral("2B"), {ada()}}}, referenties()), QString());
        const QByteArray xml = gnumericXml(pad);
        if (xml.isEmpty())
            QSKIP("ssconvert (Debian package gnumeric) is not installed: the workbook is not read back");
        // DejaVu Sans from its file (these tests see the program's own
        // fonts only), else the program's Liberation Sans.
        const int dejavu = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
        QFont letter(dejavu >= 0 ? QFontDatabase::applicationFontFamilies(dejavu).value(0) : QStringLiteral("Liberation Sans"));
        if (!QFontInfo(letter).family().contains(u"Sans"))
            QSKIP("neither DejaVu Sans nor Liberation Sans is at hand");
        letter.setBold(true);
        letter.setPixelSize(11); // 11 pt, measured in points
        const QFontMetricsF maat(letter);
        // Column widths and the header row's height in points; a cell's
        // text has two points of margin at either side.
        QMap<int, double> breedte;
        double kophoogte = 0;
        QXmlStreamReader r(xml);
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement())
                continue;
            const auto a = r.attributes();
            if (r.name() == u"ColInfo")
                for (int i = 0; i < qMax(1, a.value(QStringLiteral("Count")).toInt()); ++i)
                    breedte[a.value(QStringLiteral("No")).toInt() + i] = a.value(QStringLiteral("Unit")).toDouble() - 4;
            else if (r.name() == u"RowInfo" && a.value(QStringLiteral("No")).toInt() == 0)
                kophoogte = a.value(QStringLiteral("Unit")).toDouble();
        }
        const QStringList kop = Resultatenbestand::kopregel();
        int meesteRegels = 1;
        for (int k = 0; k < kop.size(); ++k) {
            QVERIFY2(breedte.contains(k), qPrintable(kop[k]));
            int regels = 1;
            QString regel;
            for (const QString& woord : kop[k].split(u' ')) {
                QVERIFY2(maat.horizontalAdvance(woord) <= breedte[k], qPrintable(kop[k] + u": " + woord));
                if (!regel.isEmpty() && maat.horizontalAdvance(regel + u' ' + woord) > breedte[k]) {
                    ++regels;
                    regel = woord;
                } else {
                    regel += (regel.isEmpty() ? QString() : QStringLiteral(" ")) + woord;
                }
            }
            meesteRegels = qMax(meesteRegels, regels);
        }
        QVERIFY2(meesteRegels * maat.lineSpacing() <= kophoogte,
                 qPrintable(QStringLiteral("%1 lines in %2 pt").arg(meesteRegels).arg(kophoogte)));
    }

    void bladnaam_data()
    {
        QTest::addColumn<QString>("klas");
        QTest::addColumn<QStringList>("bezet");
        QTest::addColumn<QString>("naam");
        QTest::newRow("2B") << QStringLiteral("2B") << QStringList() << QStringLiteral("2B");
        QTest::newRow("verboden tekens") << QStringLiteral("a[b]:c*d?e/f\\g") << QStringList() << QStringLiteral("a b c d e f g");
        QTest::newRow("te lang") << QString(40, u'x') << QStringList() << QString(31, u'x');
        QTest::newRow("apostrof") << QStringLiteral("'t Klasje'") << QStringList() << QStringLiteral("t Klasje");
        QTest::newRow("leeg") << QStringLiteral("??") << QStringList() << QStringLiteral("Klas");
        QTest::newRow("al bezet") << QStringLiteral("2b") << QStringList{QStringLiteral("2B")} << QStringLiteral("2b (2)");
        QTest::newRow("lang en bezet") << QString(31, u'x') << QStringList{QString(31, u'x')} << (QString(27, u'x') + QStringLiteral(" (2)"));
    }
    void bladnaam()
    {
        QFETCH(QString, klas);
        QFETCH(QStringList, bezet);
        QFETCH(QString, naam);
        QCOMPARE(Werkboek::bladnaam(klas, bezet), naam);
    }

    // The CSV file as Gnumeric reads it when it guesses the separator itself:
    // split on ";", not on the decimal commas, the numbers as numbers.
    void csvTeruggelezen()
    {
        TijdelijkeMap map;
        LeerlingRecord formule = Klassen::leerling(QStringLiteral("3-1"), QStringLiteral("=1+1|van|Smit;Jansen"));
        const QString pad = QDir(map.pad()).filePath(QStringLiteral("r.csv"));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Resultatenbestand::inhoud({{QStringLiteral("3-1"), {formule}}, {QStringLiteral("2B"), {ada()}}}, referenties()));
        f.close();
        const auto bladen = leesTerug(QStringLiteral("Gnumeric"), pad);
        if (bladen.isEmpty())
            QSKIP("ssconvert (Debian package gnumeric) is not installed: the file is not read back");
        const Blad& b = bladen.first();
        auto cel = [&b](const QString& c) -> QString { return b.value(c).waarde + u'|' + b.value(c).soort; };
        QCOMPARE(cel(QStringLiteral("B1")), QStringLiteral("Voornaam|tekst"));
        QCOMPARE(cel(QStringLiteral("A2")), QStringLiteral("3-1|tekst"));
        QCOMPARE(cel(QStringLiteral("B2")), QStringLiteral("=1+1|tekst"));
        QCOMPARE(cel(QStringLiteral("D2")), QStringLiteral("Smit;Jansen|tekst"));
        QCOMPARE(cel(QStringLiteral("E3")), QStringLiteral("8|getal"));
        const int k = kolom(QStringLiteral("Meting 3 maat 1 gemeten"));
        const QString c = celnaam(k, 2);
        QCOMPARE(b.value(c).soort, QStringLiteral("getal"));
        QVERIFY2(qAbs(b.value(c).waarde.toDouble() - 12.15) < 1e-9, qPrintable(b.value(c).waarde));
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
