// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include <QFile>

#include "lessons/measuring/Meetas.h"
#include "lessons/measuring/Meetblad.h"
#include "platform/Palet.h"

#include <map>

// The measuring lessons' sheets, printed from the reference screen: the
// lesson's picture or the drawn shaft with its ten numbered marks, and the
// table to fill in by hand. The PDF text and pages of the real program are
// the end-to-end run's (tests/e2e/afdrukken.sh).
class TestMeetblad : public QObject {
    Q_OBJECT

    // The reference screen of a teacher, lesson les chosen.
    static void naarReferenties(Proefprogramma& t, int les)
    {
        Klassen::voegToe(t.map.pad(), QStringLiteral("2B"), {QStringLiteral("Ada Zee")});
        t.opstarten();
        t.klik(QStringLiteral("Command3"));
        t.verwachtEigenWachtwoordvraag();
        t.typ(QStringLiteral("Text1"), QStringLiteral("wolkenlaan"));
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        QVERIFY(!t.bediening(QStringLiteral("Cmd_Meetblad"))->isVisible());
        QVERIFY(t.klik(QStringLiteral("CMD_Meetwaarden")));
        QVERIFY(t.klik(QStringLiteral("Option1_%1").arg(les - 1)));
    }
    // The page's pixel of picture pixel (x, y): 15 units to a pixel, and at
    // 96 dpi 15 units are one pixel of the test page; the layout is centred.
    static QPoint beeldpunt(int x, int y)
    {
        return {qRound((BeeldPrinter::Paginabreedte - 9600) / 2 / 15) + x, 1100 / 15 + y};
    }
    // The texts of the table (below the picture), line by line.
    static QStringList tabel(const QList<Tekenaar::Afdruk>& teksten)
    {
        std::map<double, std::map<double, QString>> opY;
        for (const auto& a : teksten)
            if (a.plaats.y() > 1100 + 319 * 15)
                opY[a.plaats.y()][a.plaats.x()] = a.tekst;
        QStringList uit;
        for (const auto& [y, stukken] : opY) {
            QStringList r;
            for (const auto& [x, tekst] : stukken)
                r << tekst;
            uit << r.join(QStringLiteral(" | "));
        }
        return uit;
    }

private slots:
    void blad_data()
    {
        QTest::addColumn<int>("les");
        QTest::addColumn<bool>("metBeeld");
        QTest::addColumn<QString>("naam1");
        QTest::newRow("meetles 1, de as") << 1 << false << QStringLiteral("Maat 1 (diameter)");
        QTest::newRow("meetles 2, de as") << 2 << false << QStringLiteral("Maat 1 (lengte)");
        QTest::newRow("meetles 2, METEN2.BMP") << 2 << true << QStringLiteral("Maat 1");
        QTest::newRow("meetles 3, METEN3.BMP") << 3 << true << QStringLiteral("Maat 1");
        QTest::newRow("meetles 4 zonder beeld") << 4 << false << QStringLiteral("Maat 1");
    }
    void blad()
    {
        QFETCH(int, les);
        QFETCH(bool, metBeeld);
        QFETCH(QString, naam1);
        Proefprogramma t;
        if (metBeeld) {
            // A picture smaller than the area, with a yellow block at (100..119, 50..59).
            QImage werkstuk(300, 200, QImage::Format_RGB32);
            werkstuk.fill(Qt::white);
            for (int y = 50; y < 60; ++y)
                for (int x = 100; x < 120; ++x)
                    werkstuk.setPixelColor(x, y, Palet::kleur(14));
            werkstuk.save(t.map.bestand(QStringLiteral("meten%1.bmp").arg(les)), "BMP"); // letter case does not matter
        }
        naarReferenties(t, les);
        QVERIFY(t.klik(QStringLiteral("Cmd_Meetblad")));
        QCOMPARE(t.pdfNamen, QStringList{QStringLiteral("Meetblad meetles %1.pdf").arg(les)});
        const auto& verslag = *t.printers.first();
        QCOMPARE(verslag.paginas.size(), 1);
        const QImage& pagina = verslag.paginas.first();
        const QList<Tekenaar::Afdruk>& teksten = verslag.teksten.first();
        QCOMPARE(teksten.first().tekst, QStringLiteral("Meetblad meetles %1").arg(les));

        const QStringList regels = tabel(teksten);
        QCOMPARE(regels.size(), 11);
        QCOMPARE(regels[0], QStringLiteral("Maat | Naam | Gemeten maat (mm)"));
        QCOMPARE(regels[1], QStringLiteral("1 | ") + naam1);
        QCOMPARE(regels[10], QStringLiteral("10 | ") + QString(naam1).replace(QStringLiteral("Maat 1"), QStringLiteral("Maat 10")));

        // The picture: the school's own, the shaft with ten numbered marks, or why there is none.
        // The marks' numbers are the page's only blue texts.
        QStringList nummers, inBeeld;
        for (const auto& a : teksten) {
            if (a.kleur == Palet::kleur(1))
                nummers << a.tekst;
            else if (a.plaats.y() >= 1100 && a.plaats.y() < 1100 + 319 * 15)
                inBeeld << a.tekst;
        }
        if (metBeeld) {
            QCOMPARE(QColor(pagina.pixel(beeldpunt(110, 55))), Palet::kleur(14));
            QCOMPARE(QColor(pagina.pixel(beeldpunt(90, 55))), QColor(Qt::white));
            QVERIFY(nummers.isEmpty() && inBeeld.isEmpty());
        } else if (les <= 2) {
            QStringList tien;
            for (int i = 1; i <= 10; ++i)
                tien << QString::number(i);
            QCOMPARE(nummers, tien);
            // The first step of the shaft, grey inside; the light red of the marks.
            const Meetas::Stap& s = Meetas::Stappen[0];
            QCOMPARE(QColor(pagina.pixel(beeldpunt(s.x1 + 5, s.y1 + 5))), Palet::kleur(7));
            bool rood = false;
            for (int y = 0; y < 319 && !rood; ++y)
                for (int x = 0; x < 641 && !rood; ++x)
                    rood = QColor(pagina.pixel(beeldpunt(x, y))) == Palet::kleur(12);
            QVERIFY(rood);
        } else {
            QVERIFY(nummers.isEmpty());
            QVERIFY(inBeeld.first().contains(QStringLiteral("METEN4.BMP staat niet in de programmamap.")));
        }
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // A picture that is there but cut off (a copy that stopped half-way) is
    // told as such, not as a file that is missing: the teacher would look
    // for it and find it.
    void eenAfgebrokenTekening()
    {
        Proefprogramma t;
        QImage werkstuk(300, 200, QImage::Format_RGB32);
        werkstuk.fill(Qt::white);
        const QString pad = t.map.bestand(QStringLiteral("METEN4.BMP"));
        werkstuk.save(pad, "BMP");
        QFile f(pad);
        QVERIFY(f.resize(f.size() / 2));
        naarReferenties(t, 4);
        QVERIFY(t.klik(QStringLiteral("Cmd_Meetblad")));
        QStringList regels;
        for (const auto& a : t.printers.first()->teksten.first())
            regels << a.tekst;
        QVERIFY2(regels.contains(QStringLiteral("Er is geen bruikbare tekening van het werkstuk: METEN4.BMP is afgebroken of beschadigd.")),
                 qPrintable(regels.join(u'\n')));
        QVERIFY(!regels.join(u'\n').contains(QStringLiteral("staat niet in de programmamap")));
        // The instruction names the choice as the teacher reads it, no blank inside the quotes.
        QVERIFY(regels.contains(QStringLiteral("Voer ze daarna in bij \"Referentie Maten\", \"Meetles 4\", in dezelfde volgorde.")));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // Lesson 2's lengths all at once: two that overlap never share a height,
    // so every one of the ten can be told from the others.
    void lengtesLiggenNietOpElkaar()
    {
        const std::array<int, 10> h = Meetblad::lengteHoogtes();
        for (int a = 0; a < 10; ++a)
            for (int b = a + 1; b < 10; ++b) {
                const Meetas::Lengte& la = Meetas::Lengtes[a];
                const Meetas::Lengte& lb = Meetas::Lengtes[b];
                if (la.x1 < lb.x2 && lb.x1 < la.x2)
                    QVERIFY2(h[a] != h[b], qPrintable(QStringLiteral("lengths %1 and %2").arg(a + 1).arg(b + 1)));
            }
        QVERIFY(*std::max_element(h.begin(), h.end()) <= 3); // the lowest line stays in the picture
    }

    // The button stands where "Wijzig Wachtwoord" stood, hidden on that
    // screen; it leaves with the screen.
    void knopOpHetReferentiescherm()
    {
        Proefprogramma t;
        naarReferenties(t, 1);
        QWidget* knop = t.bediening(QStringLiteral("Cmd_Meetblad"));
        QVERIFY(knop->isVisible());
        for (const QString& naam : {QStringLiteral("CmdStoppen"), QStringLiteral("Option1_3")})
            QVERIFY(!knop->geometry().intersects(t.bediening(naam)->geometry()));
        QVERIFY(!t.bediening(QStringLiteral("Command14"))->isVisible());
        // The reference frame ends at 5300 units, above it.
        QVERIFY(knop->geometry().top() > 5300 / 15);
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QVERIFY(!knop->isVisible());
    }
};

GLIJPEIL_TEST_MAIN(TestMeetblad)
#include "TestMeetblad.moc"
