// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "platform/Bedieningen.h"
#include "platform/Palet.h"
#include "records/Leerlingbestand.h"
#include "records/Lesresultaat.h"
#include "records/Referentiebestand.h"
#include "signin/HoofdmenuVolgsysteem.h"
#include "teacher/Klasoverzicht.h"
#include "teacher/Referentiescherm.h"
#include "teacher/Resultaten.h"

#include <QAccessible>

#include <bit>

// The teacher's views of the results: one pupil, the class overview on the
// window and on paper, letting a pupil redo a lesson, the reference values.
class TestResultaten : public QObject {
    Q_OBJECT

    static LeerlingRecord metCijfers(const QString& naam, QList<int> c)
    {
        // c: the eleven columns of the overview (lessons 1 to 10 and the reserve).
        LeerlingRecord r = Klassen::leerling(QStringLiteral("3A"), naam);
        auto grade = [](int v) { return v == 0 ? QString() : QString::number(v); };
        r.Les1Resultaat = QStringLiteral("123456789") + grade(c[0]);
        r.Les2Resultaat = QStringLiteral("1111111111") + grade(c[1]);
        r.Les3Resultaat = QStringLiteral("          ") + grade(c[2]);
        r.Les4Resultaat = QStringLiteral("          ") + grade(c[3]);
        r.Les5Cijfer = static_cast<qint16>(c[4]);
        r.Les6Cijfer = static_cast<qint16>(c[5]);
        for (int m = 1; m <= 4; ++m)
            r.meetles(m)[0] = static_cast<qint16>(c[5 + m]);
        r.Meetles1Waarden[3] = 1431;
        return r;
    }
    // A class whose pupils have these grades, in the program folder.
    static void klas(Proefprogramma& t, const QList<QList<int>>& rijen)
    {
        QStringList namen;
        for (int i = 0; i < rijen.size(); ++i)
            namen << QStringLiteral("Kind%1 Achter%1").arg(i + 1);
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen);
        for (int i = 0; i < rijen.size(); ++i)
            Klassen::schrijf(t.map.pad(), i + 1, metCijfers(QStringLiteral("Kind%1 Achter%1").arg(i + 1), rijen[i]));
    }
    // Whether any pixel of colour k lies in the rectangle (in fifteenths) of an image at 1 pixel per 15 units.
    static bool kleurIn(const QImage& beeld, QRect vijftienden, const QColor& k, QPoint verschuiving = {})
    {
        const QRect r(vijftienden.x() / 15 + verschuiving.x(), vijftienden.y() / 15 + verschuiving.y(), vijftienden.width() / 15,
                      vijftienden.height() / 15);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (beeld.pixelColor(x, y) == k)
                    return true;
        return false;
    }
    // The class overview: entered from the main screen.
    static void naarOverzicht(Proefprogramma& t)
    {
        t.klik(QStringLiteral("Command10"));
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::Overzicht);
    }

    // The line of a value in the reference file: the value times its key code,
    // exactly, in plain decimals (the values here are whole tenths of a hundredth).
    static QByteArray bestandsregel(double honderdsten, int code)
    {
        const qint64 tienden = qRound64(honderdsten * 10);
        if (tienden != honderdsten * 10)
            return "not a whole tenth of a hundredth";
        const qint64 product = tienden * code;
        return ' ' + QByteArray::number(product / 10) + (product % 10 ? '.' + QByteArray::number(product % 10) : QByteArray())
               + ' ';
    }

    // A key as the teacher presses it, on what has the keyboard.
    static void toets(Proefprogramma& t, int toets)
    {
        QWidget* f = t.glijpeil().achtergrond().focusWidget();
        QVERIFY(f);
        QTest::keyClick(f, Qt::Key(toets), toets == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        Proefprogramma::verwerk();
    }
    // Tab until the window's own cells have the keyboard.
    static void tabNaarCellen(Proefprogramma& t)
    {
        QWidget* venster = &t.glijpeil().aanmelden();
        for (int i = 0; i < 20 && t.glijpeil().achtergrond().focusWidget() != venster; ++i)
            toets(t, Qt::Key_Tab);
        QCOMPARE(t.glijpeil().achtergrond().focusWidget(), venster);
    }
    static QString naam(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

private slots:
    void gemiddelden_data()
    {
        QTest::addColumn<QList<int>>("cijfers");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("onvoldoende");
        QTest::newRow("7, 9, 10") << QList<int>{7, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0} << QStringLiteral("8,7") << false;
        QTest::newRow("5 en 5") << QList<int>{0, 5, 0, 0, 5, 0, 0, 0, 0, 0, 0} << QStringLiteral("5,0") << true;
        QTest::newRow("alleen tienen") << QList<int>{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0} << QStringLiteral("10,0") << false;
        QTest::newRow("5 en 6: 5,5 is voldoende") << QList<int>{5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QStringLiteral("5,5") << false;
        QTest::newRow("8,25 rondt naar boven") << QList<int>{8, 8, 8, 9, 0, 0, 0, 0, 0, 0, 0} << QStringLiteral("8,3") << false;
        QTest::newRow("niets") << QList<int>(11, 0) << QString() << false;
    }
    void gemiddelden()
    {
        QFETCH(QList<int>, cijfers);
        QFETCH(QString, tekst);
        QFETCH(bool, onvoldoende);
        const Resultaten::Kolommen k = Resultaten::kolommen(metCijfers(QStringLiteral("A B"), cijfers));
        for (int c = 1; c <= 10; ++c)
            QCOMPARE(k[c], cijfers[c - 1]);
        QCOMPARE(k[11], 0); // the reserve never counts
        const Resultaten::Gemiddelde g = Resultaten::gemiddelde(k);
        QCOMPARE(g.bestaat(), !tekst.isEmpty());
        if (g.bestaat()) {
            QCOMPARE(g.tekst(), tekst);
            QCOMPARE(g.onvoldoende(), onvoldoende);
        }
    }

    // A damaged grade in a lesson field counts as not done, never as a
    // wrapped number: "9E99" once showed "Cijfer -2147483648". The overview
    // reads the first two characters of the grade, the rest four.
    void beschadigdeCijfers_data()
    {
        QTest::addColumn<QString>("veld"); // characters 11 to 14 of Les2Resultaat
        QTest::addColumn<int>("cijfer");   // as the menu, the pupil's results and the redo read it
        QTest::addColumn<int>("kolom");    // as the class overview reads it
        QTest::newRow("8") << QStringLiteral("8") << 8 << 8;
        QTest::newRow("10") << QStringLiteral("10") << 10 << 10;
        QTest::newRow("9E99") << QStringLiteral("9E99") << 0 << 9;
        QTest::newRow("1e10") << QStringLiteral("1e10") << 0 << 1;
        QTest::newRow("9999") << QStringLiteral("9999") << 0 << 0;
        QTest::newRow("11") << QStringLiteral("11") << 0 << 0;
        QTest::newRow("-3") << QStringLiteral("-3") << 0 << 0;
        QTest::newRow("-9E9") << QStringLiteral("-9E9") << 0 << 0;
        QTest::newRow("0") << QStringLiteral("0") << 0 << 0;
        QTest::newRow("7.9") << QStringLiteral("7.9") << 7 << 7;
        QTest::newRow(".5") << QStringLiteral(".5") << 0 << 0;
        QTest::newRow("blank") << QString() << 0 << 0;
    }
    void beschadigdeCijfers()
    {
        QFETCH(QString, veld);
        QFETCH(int, cijfer);
        QFETCH(int, kolom);
        LeerlingRecord r = Klassen::leerling(QStringLiteral("3A"), QStringLiteral("Kind1 Achter1"));
        r.Les2Resultaat = QStringLiteral("1111111111") + veld;
        r.Les1Resultaat = QStringLiteral("123456789") + veld;
        QCOMPARE(lesCijfer(r, 2), cijfer);
        QCOMPARE(lesCijfer(r, 1), cijfer);
        QCOMPARE(Resultaten::kolommen(r)[2], kolom);
        QCOMPARE(Resultaten::kolommen(r)[1], kolom);
    }

    void overzichtOpHetScherm()
    {
        Proefprogramma t;
        QList<QList<int>> rijen = {{7, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 5, 0, 0, 5, 0, 0, 0, 0, 0, 0}, QList<int>(11, 0)};
        for (int i = 3; i < 30; ++i)
            rijen << QList<int>{6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        klas(t, rijen);
        Klassen::voegToe(t.map.pad(), QStringLiteral("4B"), {QStringLiteral("Niet Zichtbaar")});
        t.alsLeraar();
        naarOverzicht(t);
        const QImage beeld = t.glijpeil().aanmelden().samengesteld();
        const QColor rood = Palet::kleur(12);
        auto rij = [](int r) { return 585 + 225 * (r - 1); };
        // Row 2: the 5s in columns 2 and 5 and the average 5,0 in light red; row 1 has none.
        QVERIFY(kleurIn(beeld, QRect(300 * 2 + 3085, rij(2), 300, 225), rood));
        QVERIFY(kleurIn(beeld, QRect(300 * 5 + 3085, rij(2), 300, 225), rood));
        QVERIFY(kleurIn(beeld, QRect(6700, rij(2), 600, 225), rood));
        QVERIFY(!kleurIn(beeld, QRect(3100, rij(1), 4000, 200), rood));
        // Thirty rows: the last below the grid, and the next class's pupil nowhere.
        QVERIFY(kleurIn(beeld, QRect(200, rij(30), 1500, 200), Qt::black));
        QCOMPARE(t.p().LeerlingNummer, 31);
        // The grid's two-pixel lines.
        QCOMPARE(beeld.pixelColor(3360 / 15, 300), QColor(Qt::black));
        QCOMPARE(beeld.pixelColor(3360 / 15 - 1, 300), QColor(Qt::black));
        QCOMPARE(beeld.pixelColor(3660 / 15 - 1, 300), Palet::kleur(7)); // a one-pixel line beside
    }

    void overzichtAfdrukken()
    {
        Proefprogramma t;
        klas(t, {{7, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 5, 0, 0, 5, 0, 0, 0, 0, 0, 0}});
        t.alsLeraar();
        naarOverzicht(t);
        QVERIFY(t.klik(QStringLiteral("Command14")));
        QCOMPARE(t.printers.size(), 1);
        QCOMPARE(t.printers[0]->paginas.size(), 1);
        const QImage pagina = t.printers[0]->paginas.first();
        const QPoint links(qRound((BeeldPrinter::Paginabreedte - 9600) / 2 / 15), 0); // the layout is centred
        auto rij = [](int r) { return 600 + 225 * (r - 1); };
        QVERIFY(kleurIn(pagina, QRect(200, rij(1) + 30, 1500, 150), Qt::black, links));    // a name
        QVERIFY(kleurIn(pagina, QRect(300 * 5 + 3085, rij(2), 300, 225), Palet::kleur(12), links)); // a 5 in light red
        QVERIFY(!kleurIn(pagina, QRect(200, rij(3) + 30, 1500, 150), Qt::black, links));   // no third row
        QVERIFY(kleurIn(pagina, QRect(400, 7550, 3000, 200), Qt::black, links));           // the colophon line
        QVERIFY(kleurIn(pagina, QRect(7400, 230, 1500, 200), Palet::kleur(1), links));     // the legend
        QCOMPARE(pagina.pixelColor(links.x() + 40 / 15, 7600 / 15), QColor(Qt::black));   // the footer frame
        QCOMPARE(t.p().SchermToestand, Toestand::Overzicht);
        QVERIFY(!QApplication::overrideCursor()); // the hourglass is gone again
    }

    // Without a printer the overview is a PDF named after the class, and a
    // print never takes the name of an earlier one: 2B, then 3C, then 2B again.
    void overzichtAlsPdfPerKlas()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("2B"), {QStringLiteral("Ada Zee")});
        Klassen::voegToe(t.map.pad(), QStringLiteral("3C/x"), {QStringLiteral("Bram Zee")});
        t.alsLeraar();
        auto druk = [&t](int klas) {
            QVERIFY(t.klik(QStringLiteral("Command10")));
            t.kies(QStringLiteral("List1"), klas);
            QVERIFY(t.klik(QStringLiteral("Command14")));
            // What the printer of the program would have written.
            t.map.schrijf(t.pdfNamen.last(), "%PDF");
            QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        };
        druk(0);
        druk(1);
        druk(0);
        QCOMPARE(t.pdfNamen, QStringList({QStringLiteral("Klasoverzicht - 2B.pdf"), QStringLiteral("Klasoverzicht - 3C x.pdf"),
                                          QStringLiteral("Klasoverzicht - 2B (2).pdf")}));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void printerFoutIsTeHerhalenOfAfTeBreken()
    {
        Proefprogramma t;
        klas(t, {{7, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0}});
        t.alsLeraar();
        naarOverzicht(t);
        // The next printer fails at its 5th operation: OK tries it again and the page comes.
        const QString vraag = QStringLiteral("Het gaat niet goed met de printer.\rNog eens proberen?");
        t.dialoog.verwacht(vraag, Antwoord::OK, QStringLiteral("Probleempje"), Knoppen::OKAnnuleren);
        t.printerFaaltBij = 5;
        QVERIFY(t.klik(QStringLiteral("Command14")));
        QCOMPARE(t.printers.last()->paginas.size(), 1);
        // Cancel abandons the printout.
        t.dialoog.verwacht(vraag, Antwoord::Annuleren);
        t.printerFaaltBij = 5;
        QVERIFY(t.klik(QStringLiteral("Command14")));
        QCOMPARE(t.printers.last()->paginas.size(), 0);
        QVERIFY(t.printers.last()->afgebroken);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void klikOpHetRaster_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("rij");
        QTest::addColumn<int>("kolom");
        QTest::newRow("net onder de bovenste lijn") << 3500.0 << 600.0 << 0 << 0;
        QTest::newRow("y 614") << 3500.0 << 614.0 << 0 << 0;
        QTest::newRow("y 615: rij 1") << 3500.0 << 615.0 << 1 << 1;
        QTest::newRow("kolom 11") << 6390.0 << 700.0 << 1 << 11;
        QTest::newRow("gemiddelde") << 6750.0 << 700.0 << 0 << 0;
        QTest::newRow("naam") << 1000.0 << 700.0 << 0 << 0;
        QTest::newRow("links van de eerste kolom") << 3300.0 << 700.0 << 0 << 0;
        QTest::newRow("rij 29") << 3500.0 << 390.0 + 29 * 225 << 29 << 1;
        QTest::newRow("rij 30") << 3500.0 << 390.0 + 30 * 225 << 0 << 0;
    }
    void klikOpHetRaster()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, rij);
        QFETCH(int, kolom);
        const Klasoverzicht::Cel cel = Klasoverzicht::celOp(x, y);
        QCOMPARE(cel.rij, rij);
        QCOMPARE(cel.kolom, kolom);
    }

    void lesOverdoen_data()
    {
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QList<int>>("na");
        QTest::addColumn<QString>("vraag");
        const QList<int> voor{6, 8, 7, 9, 5, 4, 3, 2, 1, 7, 0};
        QTest::newRow("les 1 alleen") << 1 << QList<int>{0, 8, 7, 9, 5, 4, 3, 2, 1, 7, 0}
                                      << QStringLiteral("de les over de Benamingen overdoen? \r\n\r\nAls u 'Ja' kiest, worden de gegevens\r\nvan die les gewist!!!!");
        QTest::newRow("les 2 met 3 en 4") << 2 << QList<int>{6, 0, 0, 0, 5, 4, 3, 2, 1, 7, 0}
                                          << QStringLiteral("de les Aflezen hele mm. overdoen? \r\n\r\nAls u 'Ja' kiest, worden tevens de\r\nresultaten van les 3 en 4 gewist!!!!");
        QTest::newRow("les 3 met 4") << 3 << QList<int>{6, 8, 0, 0, 5, 4, 3, 2, 1, 7, 0}
                                     << QStringLiteral("de les over het Aflezen van de\r\nnonius overdoen?\r\nAls u 'Ja' kiest, wordt tevens het\r\nresultaat van les 4 gewist!!!!");
        QTest::newRow("oefenen instellen") << 6 << QList<int>{6, 8, 7, 9, 5, 0, 3, 2, 1, 7, 0}
                                           << QStringLiteral("de les Oefenen Instellen overdoen? \r\n\r\nAls u 'Ja' kiest, worden de gegevens\r\nvan die les gewist!!!!");
        QTest::newRow("meting 1") << 7 << QList<int>{6, 8, 7, 9, 5, 4, 0, 2, 1, 7, 0}
                                  << QStringLiteral("meetles 1 Diameters overdoen? \r\n\r\nAls u 'Ja' kiest, worden de meet-\r\ngegevens van deze les gewist!!!!");
    }
    void lesOverdoen()
    {
        QFETCH(int, kolom);
        QFETCH(QList<int>, na);
        QFETCH(QString, vraag);
        Proefprogramma t;
        klas(t, {{6, 8, 7, 9, 5, 4, 3, 2, 1, 7, 0}});
        LeerlingRecord r = Klassen::lees(t.map.pad(), 1);
        r.Tussenvoegsel = QStringLiteral("de");
        Klassen::schrijf(t.map.pad(), 1, r);
        t.alsLeraar();
        naarOverzicht(t);
        auto& venster = t.glijpeil().aanmelden();
        const QPoint plek(qRound((300 * kolom + 3200) / 15.0), qRound((585 + 100) / 15.0));
        // No first: nothing changes.
        t.dialoog.verwacht(QStringLiteral("Mag Kind1 de Achter1\r\n") + vraag, Antwoord::Nee, QStringLiteral("Wis Gegevens?"), Knoppen::JaNee);
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        QTest::mouseClick(&venster, Qt::LeftButton, {}, plek);
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), voor);
        t.dialoog.verwacht(QStringLiteral("Mag Kind1 de Achter1\r\n") + vraag, Antwoord::Ja);
        QTest::mouseClick(&venster, Qt::LeftButton, {}, plek);
        const LeerlingRecord daarna = Klassen::lees(t.map.pad(), 1);
        const Resultaten::Kolommen k = Resultaten::kolommen(daarna);
        for (int c = 1; c <= 11; ++c)
            QCOMPARE(k[c], na[c - 1]);
        if (kolom == 7)
            QCOMPARE(daarna.Meetles1Waarden[3], 0); // the measured values go with the score
        else
            QCOMPARE(daarna.Meetles1Waarden[3], 1431);
        // A click on a lesson not taken (now 0) asks nothing.
        QTest::mouseClick(&venster, Qt::LeftButton, {}, plek);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        QCOMPARE(t.p().SchermToestand, Toestand::Overzicht);
    }

    void eenLeerlingsResultaten()
    {
        Proefprogramma t;
        klas(t, {{6, 8, 0, 0, 5, 0, 3, 0, 0, 0, 0}, {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
        t.alsLeraar();
        t.p().ReferentieMaten[1][3] = 1420;
        t.klik(QStringLiteral("Command4"));
        t.kies(QStringLiteral("List1"), 0);
        Proefprogramma::verwerk();
        QCOMPARE(t.p().SchermToestand, Toestand::Resultaten);
        QImage beeld = t.glijpeil().aanmelden().samengesteld();
        // Measured 14,31 against 14,20: red; it stands on the third line from y 4000.
        QVERIFY(kleurIn(beeld, QRect(8100, 4000 + 2 * 240, 900, 240), Palet::kleur(4)));
        QVERIFY(!kleurIn(beeld, QRect(8100, 4000 + 3 * 240, 900, 240), Palet::kleur(4))); // 0,00 against 0,00 is black
        t.dialoog.verwacht(QStringLiteral("Dit is de eerste leerling."));
        QVERIFY(t.klik(QStringLiteral("Command3")));
        QVERIFY(t.klik(QStringLiteral("Command10")));
        QCOMPARE(t.p().LeerlingNummer, 2);
        t.dialoog.verwacht(QStringLiteral("De laatste leerling van de klas."));
        QVERIFY(t.klik(QStringLiteral("Command10")));
        QCOMPARE(t.p().LeerlingNummer, 2);
        QCOMPARE(t.p().LeerlingRecord.Voornaam.tekst().trimmed(), QStringLiteral("Kind2"));
        // The pupil list: a second click only beeps; a choice shows that pupil.
        QVERIFY(t.klik(QStringLiteral("Command2")));
        QCOMPARE(t.p().SchermToestand, Toestand::ResultatenMetLijst);
        QCOMPARE(t.bediening<Lijst>(QStringLiteral("List2"))->count(), 2);
        QVERIFY(t.klik(QStringLiteral("Command2")));
        QCOMPARE(t.dialoog.piepjes(), 1);
        t.kies(QStringLiteral("List2"), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::Resultaten);
        QCOMPARE(t.p().LeerlingNummer, 1);
        QVERIFY(!t.bediening(QStringLiteral("List2"))->isVisible());
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        QVERIFY(!t.bediening(QStringLiteral("Option1_0"))->isVisible());
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // A reference typed as 16,15 and a pupil who measured 16,25: exactly a
    // tenth off, so black; 16,30 is red. Read as a binary number times 100 the
    // reference was 1614.9999999999998, and 16,25 turned red.
    void getypteReferentieAanDeRand()
    {
        Proefprogramma t;
        LeerlingRecord r = metCijfers(QStringLiteral("Kind1 Achter1"), QList<int>(11, 0));
        r.Meetles1Waarden[5] = 1625;
        r.Meetles1Waarden[6] = 1630;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), {QStringLiteral("Kind1 Achter1")});
        Klassen::schrijf(t.map.pad(), 1, r);
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("CMD_Meetwaarden")));
        for (int maat : {5, 6}) {
            t.dialoog.verwachtInvoer(QStringLiteral("16,15"), QStringLiteral("Nieuwe referentie maat"));
            QTest::mouseClick(&t.glijpeil().aanmelden(), Qt::LeftButton, {},
                              QPoint(qRound((1000 + (maat - 1) * 850 + 200) / 15.0), qRound(3000 / 15.0)));
        }
        t.dialoog.verwachtDeel(QStringLiteral("Meetles 1: maat 1, maat 2, maat 3, maat 4, maat 7, maat 8, maat 9 en maat 10 zijn nog 0."));
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QVERIFY(t.klik(QStringLiteral("Command4")));
        t.kies(QStringLiteral("List1"), 0);
        Proefprogramma::verwerk();
        QCOMPARE(t.p().SchermToestand, Toestand::Resultaten);
        const QImage beeld = t.glijpeil().aanmelden().samengesteld();
        QVERIFY(!kleurIn(beeld, QRect(8100, 4000 + 4 * 240, 900, 240), Palet::kleur(4)));
        QVERIFY(kleurIn(beeld, QRect(8100, 4000 + 5 * 240, 900, 240), Palet::kleur(4)));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // Paging or choosing another measuring lesson leaves nothing of what stood
    // there before: the screen shows exactly what a fresh paint shows. The
    // values' places follow our font's columns, not the 8-pixel columns the
    // screen was laid out for.
    void bladerenGeeftDeVerseTekening_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("Volgende leerling") << QStringLiteral("volgende");
        QTest::newRow("Vorige leerling") << QStringLiteral("vorige");
        QTest::newRow("Leerlinglijst") << QStringLiteral("lijst");
        QTest::newRow("andere meetles") << QStringLiteral("meetles");
    }
    void bladerenGeeftDeVerseTekening()
    {
        QFETCH(QString, route);
        Proefprogramma t;
        // Pupils 1 and 3 fill every field as widely as it goes; pupil 2 has nothing.
        auto vol = [](const QString& naam) {
            LeerlingRecord r = Klassen::leerling(QStringLiteral("3A"), naam);
            r.Les1Resultaat = QStringLiteral("88888888810");
            for (auto* veld : {&r.Les2Resultaat, &r.Les3Resultaat, &r.Les4Resultaat})
                *veld = QStringLiteral("888888888810");
            r.Les5Cijfer = r.Les6Cijfer = 10;
            for (int m = 1; m <= 4; ++m)
                for (int i = 0; i <= 10; ++i)
                    r.meetles(m)[i] = -32768;
            return r;
        };
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"),
                         {QStringLiteral("Wwwwwwwwwwwwwww|Wwwwwwwwww|Wwwwwwwwwwwwwww"), QStringLiteral("A B"), QStringLiteral("C D")});
        Klassen::schrijf(t.map.pad(), 1, vol(QStringLiteral("Wwwwwwwwwwwwwww|Wwwwwwwwww|Wwwwwwwwwwwwwww")));
        Klassen::schrijf(t.map.pad(), 3, vol(QStringLiteral("C D")));
        LeerlingRecord leeg = Klassen::leerling(QStringLiteral("3A"), QStringLiteral("A B"));
        leeg.Meetles2Waarden[1] = 1000;
        Klassen::schrijf(t.map.pad(), 2, leeg);
        t.alsLeraar();
        for (int m = 1; m <= 4; ++m)
            for (int i = 1; i <= 10; ++i)
                t.p().ReferentieMaten[m][i] = m == 2 ? 1000 : -32768;
        t.klik(QStringLiteral("Command4"));
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::Resultaten);
        if (route == QStringLiteral("vorige")) {
            QVERIFY(t.klik(QStringLiteral("Command10")));
            QVERIFY(t.klik(QStringLiteral("Command10")));
            QCOMPARE(t.p().LeerlingNummer, 3);
            QVERIFY(t.klik(QStringLiteral("Command3")));
        } else if (route == QStringLiteral("volgende")) {
            QVERIFY(t.klik(QStringLiteral("Command10")));
        } else if (route == QStringLiteral("lijst")) {
            QVERIFY(t.klik(QStringLiteral("Command2")));
            t.kies(QStringLiteral("List2"), 1);
        } else {
            QVERIFY(t.klik(QStringLiteral("Command10")));
            Proefprogramma::verwerk();
            QVERIFY(t.klik(QStringLiteral("Option1_1"))); // from lesson 1's wide values to lesson 2's
        }
        QCOMPARE(t.p().SchermToestand, Toestand::Resultaten);
        QCOMPARE(t.p().LeerlingNummer, 2);
        auto& scherm = t.glijpeil().aanmelden();
        const QImage gebladerd = scherm.samengesteld();
        scherm.ververs();
        const QImage vers = scherm.samengesteld();
        QCOMPARE(gebladerd.size(), vers.size());
        int verschil = 0;
        for (int y = 0; y < vers.height(); ++y)
            for (int x = 0; x < vers.width(); ++x)
                verschil += gebladerd.pixel(x, y) != vers.pixel(x, y);
        QCOMPARE(verschil, 0);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // The ten lines beside the measured values read "Maat " and the number as
    // printed, with its sign blank: «Maat  1 ».
    void maatregels()
    {
        Proefprogramma t;
        klas(t, {QList<int>(11, 0)});
        t.alsLeraar();
        t.klik(QStringLiteral("Command4"));
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::Resultaten);
        const QImage beeld = t.glijpeil().aanmelden().samengesteld();
        Tekenvlak proef;
        proef.plaats(0, 0, 641, 479);
        proef.zetEenheden(15);
        proef.zetAchtergrond(Palet::kleur(7));
        proef.zetLettertype({10, true});
        proef.zetPositie(6100, 4000);
        for (int i = 1; i <= 10; ++i) {
            proef.zetHuidigeX(6100);
            proef.druk(QStringLiteral("Maat  %1 ").arg(i));
        }
        const QImage verwacht = proef.samengesteld();
        const QRect regels(6100 / 15, 4000 / 15, (7300 - 6100) / 15, 10 * 240 / 15);
        QCOMPARE(beeld.copy(regels), verwacht.copy(regels));
    }

    void referentieInvoer_data()
    {
        QTest::addColumn<std::optional<QString>>("antwoord");
        QTest::addColumn<double>("waarde");
        QTest::addColumn<bool>("melding");
        QTest::newRow("14.25") << std::optional<QString>(QStringLiteral("14.25")) << 1425.0 << false;
        QTest::newRow("14,2 met komma") << std::optional<QString>(QStringLiteral("14,2")) << 1420.0 << false;
        QTest::newRow("149.99") << std::optional<QString>(QStringLiteral("149.99")) << 14999.0 << false;
        // Typed decimals are hundredths exactly, not a binary product a hair off.
        QTest::newRow("37,2") << std::optional<QString>(QStringLiteral("37,2")) << 3720.0 << false;
        QTest::newRow("37.2") << std::optional<QString>(QStringLiteral("37.2")) << 3720.0 << false;
        QTest::newRow("16,15") << std::optional<QString>(QStringLiteral("16,15")) << 1615.0 << false;
        QTest::newRow("0,05") << std::optional<QString>(QStringLiteral("0,05")) << 5.0 << false;
        QTest::newRow("22,055") << std::optional<QString>(QStringLiteral("22,055")) << 2205.5 << false;
        QTest::newRow("150") << std::optional<QString>(QStringLiteral("150")) << 700.0 << true;
        QTest::newRow("0") << std::optional<QString>(QStringLiteral("0")) << 700.0 << true;
        QTest::newRow("-3") << std::optional<QString>(QStringLiteral("-3")) << 700.0 << true;
        QTest::newRow("abc") << std::optional<QString>(QStringLiteral("abc")) << 700.0 << true;
        QTest::newRow("leeg") << std::optional<QString>(QString()) << 700.0 << false;
        QTest::newRow("annuleren") << std::optional<QString>() << 700.0 << false;
    }
    void referentieInvoer()
    {
        QFETCH(std::optional<QString>, antwoord);
        QFETCH(double, waarde);
        QFETCH(bool, melding);
        const auto bitVoorBit = [](double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); };
        Proefprogramma t;
        klas(t, {QList<int>(11, 0)});
        t.alsLeraar();
        t.p().ReferentieMaten[4][3] = 700;
        QVERIFY(t.klik(QStringLiteral("CMD_Meetwaarden")));
        QCOMPARE(t.p().SchermToestand, Toestand::Referentiematen);
        QVERIFY(t.klik(QStringLiteral("Option1_3")));
        t.dialoog.verwachtInvoer(antwoord, QStringLiteral("Nieuwe referentie maat"));
        if (melding)
            t.dialoog.verwachtDeel(QStringLiteral("is geen geldige maat."));
        // Measurement 3: x from 1000 + 2 * 850, on the value row.
        QTest::mouseClick(&t.glijpeil().aanmelden(), Qt::LeftButton, {}, QPoint(qRound(2900 / 15.0), qRound(3000 / 15.0)));
        QVERIFY2(bitVoorBit(t.p().ReferentieMaten[4][3], waarde), qPrintable(QString::number(t.p().ReferentieMaten[4][3], 'g', 17)));
        QVERIFY(t.dialoog.getoond().first().melding.tekst.endsWith(
            QStringLiteral("\r\n\r\nMeetles:  4\r\nMaat:  3\r\n\r\nWanneer u geen maat invoert, wordt de oude maat gebruikt\r\n\r\n"
                           "Het oude maat was \r\n7,00 mm.")));
        // Leaving writes the file, changed or not: measurement 3 of lesson 4
        // stands on line 4 x (3 - 1) + 4, as the exact product with its key code.
        t.map.schrijf(QStringLiteral("METEN.DAT"), QByteArray());
        t.dialoog.verwachtDeel(QStringLiteral("Meetles 4: maat 1, maat 2, maat 4,")); // the others are still 0
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        QCOMPARE(t.map.lees(QStringLiteral("METEN.DAT")).split('\n').at(11),
                 bestandsregel(waarde, Referentiecodering::sleutelcode(4, 3)) + '\r');
        ReferentieTabellen gelezen{};
        Referentiebestand(t.map.pad(), [](const QString&) { return false; }).LeesReferentiebestand(gelezen);
        QVERIFY(bitVoorBit(gelezen[4][3], waarde));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void klikBuitenDeMatenDoetNiets_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("maat");
        QTest::newRow("Maat:-vak") << 900.0 << 3000.0 << 0;
        QTest::newRow("maat 1") << 1000.0 << 2850.0 << 1;
        QTest::newRow("maat 10") << 9450.0 << 3330.0 << 10;
        QTest::newRow("boven de rij") << 5000.0 << 2849.0 << 0;
        QTest::newRow("onder de rij") << 5000.0 << 3331.0 << 0;
        QTest::newRow("rechts") << 9451.0 << 3000.0 << 0;
    }
    void klikBuitenDeMatenDoetNiets()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, maat);
        QCOMPARE(Referentiescherm::maatOp(x, y), maat);
    }

    // What a screen reader gets of the results: the drawn tables as
    // accessible tables, each cell in words; a grade below 6 and a wrong
    // measurement, which the drawing shows by colour alone, said in words.
    void resultatenAlsTabel()
    {
        Proefprogramma t;
        klas(t, {{6, 8, 7, 4, 5, 0, 3, 2, 1, 7, 0}, {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
        t.alsLeraar();
        t.p().ReferentieMaten[1][3] = 1420;
        naarOverzicht(t);
        auto* tabel = t.bediening(QStringLiteral("Resultatentabel"));
        QVERIFY(tabel->isVisible());
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(tabel);
        QCOMPARE(i->role(), QAccessible::Table);
        QAccessibleTableInterface* ti = i->tableInterface();
        QVERIFY(ti);
        QCOMPARE(ti->rowCount(), 2);
        QCOMPARE(ti->columnCount(), 12);
        auto cel = [&](int r, int k) { return ti->cellAt(r, k)->text(QAccessible::Name); };
        QCOMPARE(cel(0, 0), QStringLiteral("Kind1 Achter1"));
        QCOMPARE(cel(0, 3), QStringLiteral("Les 3: 7"));
        QCOMPARE(cel(0, 4), QStringLiteral("Les 4: 4, onvoldoende"));
        QCOMPARE(cel(0, 6), QStringLiteral("Les 6: niet gedaan"));
        QCOMPARE(cel(1, 11), QStringLiteral("Gemiddelde: 7,0"));
        QCOMPARE(i->child(12)->text(QAccessible::Name), QStringLiteral("Kind2 Achter2"));
        QCOMPARE(i->child(13)->tableCellInterface()->columnIndex(), 1);
        // Who needs help: the other page, the other table.
        QVERIFY(t.klik(QStringLiteral("Cmd_Hulp")));
        ti = QAccessible::queryAccessibleInterface(tabel)->tableInterface();
        QCOMPARE(cel(3, 1), QStringLiteral("Gemiddelde: 4,0, onvoldoende, gedaan door 1 van 2"));
        QCOMPARE(cel(ti->rowCount() - 1, 0), QStringLiteral("Lager dan een 6: Kind1 Achter1"));
        QCOMPARE(cel(ti->rowCount() - 1, 1), QStringLiteral("Les 4: 4, Les 5: 5, Les 7: 3, Les 8: 2, Les 9: 1"));
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QVERIFY(!tabel->isVisible());
        // One pupil's results: the measured 14,31 against 14,20 is wrong.
        t.klik(QStringLiteral("Command4"));
        t.kies(QStringLiteral("List1"), 0);
        Proefprogramma::verwerk();
        QVERIFY(tabel->isVisible());
        ti = QAccessible::queryAccessibleInterface(tabel)->tableInterface();
        QCOMPARE(QAccessible::queryAccessibleInterface(tabel)->text(QAccessible::Name), QStringLiteral("Resultaten van Kind1 Achter1"));
        QCOMPARE(cel(1, 0), QStringLiteral("Les 2: 8"));
        QCOMPARE(cel(2, 1), QStringLiteral("Maat 3: gemeten 14,31 mm, referentie 14,20 mm, fout"));
        QCOMPARE(cel(3, 1), QStringLiteral("Maat 4: gemeten 0,00 mm, referentie 0,00 mm"));
        QVERIFY(t.klik(QStringLiteral("Command10"))); // the next pupil
        QCOMPARE(QAccessible::queryAccessibleInterface(tabel)->text(QAccessible::Name), QStringLiteral("Resultaten van Kind2 Achter2"));
        QCOMPARE(cel(0, 0), QStringLiteral("Les 1: 7"));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // The reference table by keys: Tab reaches the value cells, the arrows
    // go over them (named by lesson and measurement, never by value), and
    // Enter asks for the value as a click on the cell does.
    void referentieMetToetsen()
    {
        Proefprogramma t;
        klas(t, {QList<int>(11, 0)});
        t.alsLeraar();
        t.p().ReferentieMaten[2][3] = 700;
        QVERIFY(t.klik(QStringLiteral("CMD_Meetwaarden")));
        Proefprogramma::verwerk();
        auto* venster = &t.glijpeil().aanmelden();
        QCOMPARE(t.glijpeil().achtergrond().focusWidget(), venster);
        QVERIFY(t.klik(QStringLiteral("Option1_1")));
        tabNaarCellen(t);
        QCOMPARE(venster->plekken().size(), 10);
        toets(t, Qt::Key_Home);
        toets(t, Qt::Key_Right);
        toets(t, Qt::Key_Right);
        QCOMPARE(naam(venster), QStringLiteral("Meetles 2, maat 3"));
        t.dialoog.verwachtInvoer(QStringLiteral("14,2"), QStringLiteral("Nieuwe referentie maat"));
        toets(t, Qt::Key_Return);
        QCOMPARE(t.p().ReferentieMaten[2][3], 1420.0);
        QVERIFY(t.dialoog.getoond().first().melding.tekst.contains(QStringLiteral("Meetles:  2\r\nMaat:  3\r\n")));
        // Another lesson: the cursor stays on the measurement, its name follows.
        QVERIFY(t.klik(QStringLiteral("Option1_3")));
        QCOMPARE(naam(venster), QStringLiteral("Meetles 4, maat 3"));
        t.dialoog.verwachtInvoer(QStringLiteral("9"), QStringLiteral("Nieuwe referentie maat"));
        venster->setFocus();
        toets(t, Qt::Key_End);
        toets(t, Qt::Key_Space);
        QCOMPARE(t.p().ReferentieMaten[4][10], 900.0);
        QCOMPARE(t.p().ReferentieMaten[2][10], 0.0);
        // Leaving: no cells to go to on the main screen.
        t.dialoog.verwachtDeel(QStringLiteral("Meetles 4: maat 1, maat 2, maat 3,"));
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QVERIFY(venster->plekken().isEmpty());
        QVERIFY(venster->focusPolicy() == Qt::NoFocus);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // Redoing a lesson by keys: the arrows go over the grid (Up and Down a
    // pupil, Left and Right a lesson), Space asks as a click does; the
    // pupil's name and the lesson are heard, not the grade.
    void overdoenMetToetsen()
    {
        Proefprogramma t;
        klas(t, {{6, 8, 7, 9, 5, 4, 3, 2, 1, 7, 0}, {7, 6, 5, 4, 3, 2, 1, 8, 9, 10, 0}});
        t.alsLeraar();
        naarOverzicht(t);
        Proefprogramma::verwerk();
        // The list that had the keyboard is gone: the grid has it.
        auto* venster = &t.glijpeil().aanmelden();
        QCOMPARE(t.glijpeil().achtergrond().focusWidget(), venster);
        QCOMPARE(venster->plekken().size(), 20);
        toets(t, Qt::Key_Home);
        toets(t, Qt::Key_Down);
        toets(t, Qt::Key_Right);
        toets(t, Qt::Key_Right);
        toets(t, Qt::Key_Down); // no third pupil: the cursor stays
        QCOMPARE(naam(venster), QStringLiteral("Kind2 Achter2, les 3"));
        t.dialoog.verwacht(QStringLiteral("Mag Kind2  Achter2\r\nde les over het Aflezen van de\r\nnonius overdoen?\r\n"
                                          "Als u 'Ja' kiest, wordt tevens het\r\nresultaat van les 4 gewist!!!!"),
                           Antwoord::Ja, QStringLiteral("Wis Gegevens?"), Knoppen::JaNee);
        toets(t, Qt::Key_Space);
        QCOMPARE(Resultaten::kolommen(Klassen::lees(t.map.pad(), 2))[3], 0);
        QCOMPARE(Resultaten::kolommen(Klassen::lees(t.map.pad(), 2))[2], 6);
        QCOMPARE(Resultaten::kolommen(Klassen::lees(t.map.pad(), 1))[3], 7);
        // Redrawn, the keyboard still on the same cell: Up goes to the first pupil.
        QCOMPARE(venster->plek(), 12);
        toets(t, Qt::Key_Up);
        QCOMPARE(naam(venster), QStringLiteral("Kind1 Achter1, les 3"));
        // The page of who needs help has no cells.
        QVERIFY(t.klik(QStringLiteral("Cmd_Hulp")));
        QVERIFY(venster->plekken().isEmpty());
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }
};

GLIJPEIL_TEST_MAIN(TestResultaten)
#include "TestResultaten.moc"
