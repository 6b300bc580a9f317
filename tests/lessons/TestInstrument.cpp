// SPDX-License-Identifier: EUPL-1.2
#include "support/TestHoofd.h"

#include "lessons/practice/Oefenrekening.h"
#include "lessons/reading/Instrument.h"
#include "lessons/reading/Maat.h"
#include "platform/Klok.h"
#include "platform/Palet.h"
#include "platform/Schuifbalk.h"
#include "platform/Tekenvlak.h"
#include "platform/Toeval.h"

// The ruler and vernier at their exact geometry, and the texts of a measurement.
class TestInstrument : public QObject {
    Q_OBJECT

    static constexpr QRgb Zwart = 0xFF000000;

    struct Proefscherm {
        QWidget scherm;
        Instrument instrument{&scherm, Instrument::Scherm::Oefenen};
        Proefscherm()
        {
            scherm.resize(641, 479);
            scherm.show();
            instrument.TekenLiniaalEnNonius();
        }
        QImage foto() { return scherm.grab().toImage(); }
    };

private slots:
    void deLijnOnderDeNoniusnul_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("liniaalX");
        QTest::addColumn<int>("lengte"); // how far up from the lower edge the line reaches
        QTest::newRow("0 mm") << 120 << 50 << 15;
        QTest::newRow("1 mm") << 100 << 70 << 5;
        QTest::newRow("150 mm") << -2880 << 3050 << 15;
    }
    void deLijnOnderDeNoniusnul()
    {
        QFETCH(int, p);
        QFETCH(int, liniaalX);
        QFETCH(int, lengte);
        Proefscherm t;
        t.instrument.zetLiniaal(p);
        const QImage foto = t.foto();
        // The vernier zero stands at screen x 171 (vernier x 10 inside its border).
        const int x = 171;
        QCOMPARE(x, p + 1 + liniaalX);
        const int onder = 72 + 1 + 59; // the ruler's last drawn row
        for (int y = onder - lengte + 1; y <= onder; ++y)
            QCOMPARE(foto.pixel(x, y), Zwart);
        QVERIFY(foto.pixel(x, onder - lengte) != Zwart);
        QVERIFY(foto.pixel(x - 1, onder) != Zwart);
        QVERIFY(foto.pixel(x + 1, onder) != Zwart);
        // The vernier's own zero line below the ruler, at the same x.
        QCOMPARE(foto.pixel(x, 48 + 1 + 90), Zwart);
        QCOMPARE(foto.pixel(x + 19, 48 + 1 + 90), Zwart); // the next vernier line, 0,95 mm on
    }

    void deInchschaal()
    {
        Proefscherm t;
        const Tekenvlak& l = *t.instrument.Liniaal;
        auto zwart = [&](int x, int y) { return l.pixel(x, y).rgba() == Zwart; };
        // A whole inch: unbroken from 0 to 17, no dot beside it.
        for (int y = 0; y <= 17; ++y)
            QVERIFY2(zwart(50, y), qPrintable(QString::number(y)));
        QVERIFY(!zwart(50, 18));
        QVERIFY(!zwart(49, 12) && !zwart(51, 12));
        QVERIFY(zwart(558, 17) && !zwart(559, 12)); // the second inch, at 50 + 508
        // An eighth: a line down to a black dot at y 12.
        QVERIFY(zwart(114, 11) && zwart(114, 12) && zwart(115, 12) && zwart(113, 12));
        // A sixteenth: 8 pixels long.
        QVERIFY(zwart(82, 0) && zwart(82, 7));
        QVERIFY(!zwart(82, 8));
        // Labels are printed after a point in their colour at their top-left corner.
        QCOMPARE(l.pixel(39, 34), Palet::kleur(10));
        QCOMPARE(t.instrument.Nonius->pixel(415, 90), Palet::kleur(7));
    }

    void deNonius()
    {
        Proefscherm t;
        const Tekenvlak& n = *t.instrument.Nonius;
        for (int k = 0; k <= 20; ++k) {
            const int x = 10 + 19 * k;
            QCOMPARE(n.pixel(x, 94).rgba(), Zwart);
            QCOMPARE(n.pixel(x, 99).rgba() == Zwart, k % 2 == 0); // long lines on the even ones
        }
        QCOMPARE(n.pixel(100, 50), Palet::kleur(7)); // the band behind the ruler
        QCOMPARE(n.pixel(100, 24).rgba(), Zwart);    // and its outline
        QCOMPARE(n.pixel(10 + 55, 20).rgba(), Zwart); // the fifth inch-vernier line, 10 + 54,8
    }

    void tweeKeerTekenenVeranderdNiets()
    {
        Proefscherm t;
        const QImage liniaal = t.instrument.Liniaal->samengesteld();
        const QImage nonius = t.instrument.Nonius->samengesteld();
        t.instrument.TekenLiniaalEnNonius();
        QCOMPARE(t.instrument.Liniaal->samengesteld(), liniaal);
        QCOMPARE(t.instrument.Nonius->samengesteld(), nonius);
    }

    // A vernier line marked for a moment: red over the line while clicks wait,
    // then the vernier exactly as before, the drawing of a page included.
    void eenNoniusstreepAanwijzen()
    {
        struct Kijkklok : DirecteKlok {
            std::function<void()> bijPauze;
            void pauzeer(double s) override
            {
                bijPauze();
                DirecteKlok::pauzeer(s);
            }
        };
        Proefscherm t;
        Tekenvlak& n = *t.instrument.Nonius;
        n.blok(5, 32, 120, 80, Palet::kleur(2)); // what a page drew on the vernier stays
        n.zetPositie(32, 38);
        const QImage voor = n.samengesteld();
        Kijkklok klok;
        QList<QColor> tijdens;
        klok.bijPauze = [&] {
            // Line 9 (the 4,5) at x 181: red across it, its neighbours untouched.
            tijdens << n.pixel(181, 90) << n.pixel(180, 90) << n.pixel(182, 90) << n.pixel(181, 110) << n.pixel(162, 90);
        };
        t.instrument.wijsNoniusStreepAan(9, klok);
        const QColor rood = Palet::kleur(12);
        QCOMPARE(tijdens, QList<QColor>({rood, rood, rood, rood, QColor(Qt::black)}));
        QCOMPARE(klok.gepauzeerd(), 1.5);
        QCOMPARE(n.samengesteld(), voor);
        QCOMPARE(QPointF(n.huidigeX(), n.huidigeY()), QPointF(32, 38));
        QVERIFY(n.vasthouden());
    }

    void liniaalBovenDeNonius()
    {
        Proefscherm t;
        t.instrument.zetLiniaal(-2880);
        // The closing text begins at screen x 510, over the vernier plate.
        QCOMPARE(t.instrument.Liniaal->geometry().left() + 1 + 3390, 511);
        const QImage foto = t.foto();
        QCOMPARE(QColor(foto.pixel(300, 100)), QColor(0xC0, 0xC0, 0xC0)); // the ruler hides the vernier's band
    }

    void schuifLiniaalOpHetTempoVanHetBeeld()
    {
        Proefscherm t;
        DirecteKlok klok;
        t.instrument.HScroll1_Nonius->zetWaarde(55);
        QList<int> posities;
        connect(t.instrument.Liniaal, &QObject::objectNameChanged, t.instrument.Liniaal, [] {});
        t.instrument.zetLiniaal(120);
        // Count the steps through the positions the ruler passes.
        class Teller : public QObject {
        public:
            QList<int>* lijst;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Move)
                    lijst->append(static_cast<QWidget*>(o)->x());
                return false;
            }
        } teller;
        teller.lijst = &posities;
        t.instrument.Liniaal->installEventFilter(&teller);
        klok.zetGewacht(0);
        t.instrument.SchuifLiniaal(120, -120, klok);
        // 240 steps are more than two seconds of frames: 120 frames, two steps each.
        QCOMPARE(posities.size(), 120);
        QCOMPARE(posities.first(), 118);
        QCOMPARE(posities.at(59), 0);
        QCOMPARE(posities.last(), -120);
        QVERIFY(klok.gewacht() <= 2.0 + 1e-9);
        QCOMPARE(t.instrument.liniaalPositie(), -120);
        QCOMPARE(t.instrument.HScroll1_Nonius->waarde(), 55);
        // A short move shows every pixel, one a frame.
        posities.clear();
        klok.zetGewacht(0);
        t.instrument.SchuifLiniaal(-120, -100, klok);
        QCOMPARE(posities.size(), 20);
        QCOMPARE(posities.first(), -119);
        QCOMPARE(posities.last(), -100);
        QCOMPARE(klok.gewacht(), 20.0 / 60);
    }

    void maatTekst_data()
    {
        QTest::addColumn<int>("waarde");
        QTest::addColumn<QString>("aflezen");  // "De maat is:" on the reading screen
        QTest::addColumn<QString>("oefenen");  // the practice screen's "Aflezen" mode
        QTest::newRow("120") << 120 << QStringLiteral("0,00 mm") << QStringLiteral("0,00");
        QTest::newRow("119") << 119 << QStringLiteral("0,05 mm") << QStringLiteral("0,05");
        QTest::newRow("118") << 118 << QStringLiteral("0,10 mm") << QStringLiteral("0,10");
        QTest::newRow("111") << 111 << QStringLiteral("0,45 mm") << QStringLiteral("0,45");
        QTest::newRow("101") << 101 << QStringLiteral("0,95 mm") << QStringLiteral("0,95");
        QTest::newRow("100") << 100 << QStringLiteral(" 1,00 mm") << QStringLiteral(" 1,00 mm.");
        QTest::newRow("-309") << -309 << QStringLiteral(" 21,45 mm") << QStringLiteral(" 21,45 mm.");
        QTest::newRow("-1681") << -1681 << QStringLiteral(" 90,05 mm") << QStringLiteral(" 90,05 mm.");
        QTest::newRow("-2880") << -2880 << QStringLiteral(" 150,00 mm") << QStringLiteral(" 150,00 mm.");
    }
    void maatTekst()
    {
        QFETCH(int, waarde);
        QFETCH(QString, aflezen);
        QFETCH(QString, oefenen);
        const int h = Maat::honderdsten(waarde);
        QCOMPARE(Maat::MaatTekst(h) + QStringLiteral(" mm"), aflezen);
        QCOMPARE(Maat::MaatTekst(h, QStringLiteral(" mm.")), oefenen);
        QCOMPARE(Maat::positie(h), waarde);
    }

    void metKomma()
    {
        QCOMPARE(Maat::metKomma(Maat::honderdsten(-1681)), QStringLiteral("90,05"));
        QCOMPARE(Maat::metKomma(5), QStringLiteral("0,05"));
        QCOMPARE(Maat::metKomma(1215), QStringLiteral("12,15"));
    }

    void scoreEnCijfer_data()
    {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("fout");
        QTest::addColumn<QString>("score");
        QTest::addColumn<int>("cijfer");
        QTest::addColumn<int>("balk");
        QTest::newRow("10, 2 fout") << 10 << 2 << QStringLiteral("8,0") << 8 << 96;
        QTest::newRow("20, 5 fout: 7,5 naar 8") << 20 << 5 << QStringLiteral("7,5") << 8 << 90;
        QTest::newRow("20, 3 fout: 8,5 naar 8") << 20 << 3 << QStringLiteral("8,5") << 8 << 102;
        QTest::newRow("12, 2 fout") << 12 << 2 << QStringLiteral("8,3") << 8 << 100;
        QTest::newRow("16, 1 fout: 9,375") << 16 << 1 << QStringLiteral("9,4") << 9 << 113;
        QTest::newRow("40, 1 fout: 9,75 halve naar boven") << 40 << 1 << QStringLiteral("9,8") << 10 << 117;
        QTest::newRow("alles goed") << 10 << 0 << QStringLiteral("10,0") << 10 << 120;
        QTest::newRow("alles fout") << 10 << 10 << QStringLiteral("0,0") << 0 << 0;
        QTest::newRow("0,4 wordt 0") << 25 << 24 << QStringLiteral("0,4") << 0 << 5;
    }
    void scoreEnCijfer()
    {
        QFETCH(int, aantal);
        QFETCH(int, fout);
        QFETCH(QString, score);
        QFETCH(int, cijfer);
        QFETCH(int, balk);
        QCOMPARE(Oefenrekening::scoreTekst(aantal, fout), score);
        QCOMPARE(Oefenrekening::cijfer(aantal, fout), cijfer);
        QCOMPARE(Oefenrekening::balkBreedte(aantal, fout), balk);
    }

    void vragen()
    {
        // 0,5 0,5 0,5: 75 mm + 0,6 + 0,05.
        VasteToeval midden({0.5, 0.5, 0.5});
        QCOMPARE(Oefenrekening::nieuweVraag(midden), 7565);
        QCOMPARE(midden.herzaaid(), 1);
        // The lowest and the highest that can come.
        VasteToeval laag({0.0, 0.0, 0.0});
        QCOMPARE(Oefenrekening::nieuweVraag(laag), 110);
        VasteToeval hoog({0.9999, 0.95, 0.1});
        QCOMPARE(Oefenrekening::nieuweVraag(hoog), 15000);
        // 150,05 cannot be dialled: it is drawn again.
        VasteToeval teHoog({0.9999, 0.95, 0.9, 0.0, 0.0, 0.0});
        QCOMPARE(Oefenrekening::nieuweVraag(teHoog), 110);
        QCOMPARE(teHoog.herzaaid(), 2);
    }
};

GLIJPEIL_TEST_MAIN(TestInstrument)
#include "TestInstrument.moc"
