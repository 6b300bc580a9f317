// SPDX-License-Identifier: EUPL-1.2
#include "support/TestHoofd.h"

#include "lessons/parts/Instrumenttekening.h"
#include "lessons/parts/Lesplaatjes.h"
#include "lessons/parts/Onderdelen.h"
#include "platform/Tekenvlak.h"

using namespace Qt::StringLiterals;

// The instrument of lesson 1 as drawn: closed outlines that the fills do not
// leak out of, the scale under and beside the slider, and the buttons' hit
// rectangles.
class TestGlijpeilertekening : public QObject {
    Q_OBJECT

    static const inline QColor Wit{Qt::white};
    static const inline QColor Zwart{Qt::black};
    static const inline QColor Donkergrijs{128, 128, 128};
    static const inline QColor Zilver{192, 192, 192};

    // The instrument as the screen's Picture1 holds it (one pixel = 15 units).
    struct Plaatje {
        Tekenvlak v;
        Plaatje()
        {
            v.plaats(0, 0, 641, 232);
            v.zetEenheden(15);
            v.zetAchtergrond(Qt::white);
            v.zetLettertype({8.25, true});
            v.zetVasthouden(true);
            Instrumenttekening::tekenInstrument(v);
        }
        // The colour at a point given in drawing units.
        QColor op(double x, double y) const { return v.pixel(qRound(x / 15), qRound(y / 15)); }
    };

private slots:
    void vullingenBlijvenBinnenDeOmtrek_data()
    {
        QTest::addColumn<QPointF>("punt"); // drawing units
        QTest::addColumn<QColor>("kleur");
        QTest::newRow("knob of the locking screw") << QPointF(2520, 765) << Donkergrijs;
        QTest::newRow("tip of the fixed outside jaw") << QPointF(570, 2775) << Donkergrijs;
        QTest::newRow("tip of the sliding outside jaw") << QPointF(1425, 2775) << Donkergrijs;
        QTest::newRow("tip of the inside jaw") << QPointF(315, 450) << Donkergrijs;
        QTest::newRow("slider below the ruler") << QPointF(2850, 1770) << Zilver;
        QTest::newRow("slider above the ruler") << QPointF(2850, 1050) << Zilver;
        QTest::newRow("ruler body") << QPointF(300, 1200) << Zilver;
        QTest::newRow("ruler beside the slider") << QPointF(6000, 1220) << Zilver;
        QTest::newRow("depth rod") << QPointF(6000, 1120) << Wit;
        QTest::newRow("fixed jaw's body") << QPointF(400, 2400) << Wit;
        QTest::newRow("between the outside jaws") << QPointF(1000, 2500) << Wit;
        QTest::newRow("between the inside jaws") << QPointF(600, 500) << Wit;
        QTest::newRow("above the ruler") << QPointF(5000, 600) << Wit;
        QTest::newRow("below the ruler") << QPointF(5000, 2500) << Wit;
        QTest::newRow("corner of the picture") << QPointF(15, 15) << Wit;
        QTest::newRow("outline: ruler's lower edge") << QPointF(6000, 1627) << Zwart;
        QTest::newRow("outline: slider's left edge") << QPointF(1388, 1800) << Zwart;
        QTest::newRow("outline: end of the depth rod") << QPointF(9380, 1400) << Zwart;
    }
    void vullingenBlijvenBinnenDeOmtrek()
    {
        QFETCH(QPointF, punt);
        QFETCH(QColor, kleur);
        static const Plaatje p;
        QCOMPARE(p.op(punt.x(), punt.y()), kleur);
    }

    void schaalstrepen()
    {
        const Plaatje p;
        // Main lines at 859 + 225 k: the even ones (0, 10, 20 mm) start lower, so they are shorter.
        const int nul = qRound(859 / 15.0), een = qRound(1084 / 15.0), tien = qRound(1309 / 15.0);
        QCOMPARE(p.v.pixel(nul, 97), Zilver);
        QCOMPARE(p.v.pixel(nul, 100), Zwart);
        QCOMPARE(p.v.pixel(een, 97), Zwart);
        QCOMPARE(p.v.pixel(tien, 97), Zilver);
        QCOMPARE(p.v.pixel(tien, 100), Zwart);
        // A small line starts lower still.
        QCOMPARE(p.v.pixel(qRound(904 / 15.0), 101), Zilver);
        QCOMPARE(p.v.pixel(qRound(904 / 15.0), 103), Zwart);
        // Lines outside the slider run on to the ruler's edge (1627, pixel 108),
        // lines under the slider stop at the slider's edge (1591, pixel 106).
        QCOMPARE(p.v.pixel(nul, 107), Zwart);
        QCOMPARE(p.v.pixel(qRound(3469 / 15.0), 107), Zwart);
        QCOMPARE(p.v.pixel(qRound(1444 / 15.0), 107), Zilver);
        QCOMPARE(p.v.pixel(qRound(3379 / 15.0), 107), Zilver);
        // The vernier's lines hang from the slider's edge: long, short, long.
        QCOMPARE(p.v.pixel(qRound(1536 / 15.0), 112), Zwart);
        QCOMPARE(p.v.pixel(qRound(1592 / 15.0), 112), Zilver);
        QCOMPARE(p.v.pixel(qRound(1592 / 15.0), 109), Zwart);
    }

    // The numbers 0 to 150 stand each centred on its ten-millimetre line (one
    // every 450 units from 859), on the instrument and on the large ruler of
    // pages 6 to 10 (lines from 300), whatever the width of the font's digits.
    void getallenOpHunStreep_data()
    {
        QTest::addColumn<bool>("grotLiniaal");
        QTest::addColumn<double>("nul"); // the x of the 0 mm line
        QTest::newRow("instrument") << false << 859.0;
        QTest::newRow("grote liniaal") << true << 300.0;
    }
    void getallenOpHunStreep()
    {
        QFETCH(bool, grotLiniaal);
        QFETCH(double, nul);
        Tekenvlak v;
        v.plaats(0, 0, 641, 479);
        v.zetEenheden(15);
        v.zetLettertype({8.25, true});
        if (grotLiniaal)
            Lesplaatjes::TekenLiniaal(v, 0);
        else
            Instrumenttekening::tekenInstrument(v);
        QStringList getallen;
        for (const Tekenaar::Afdruk& a : v.afdrukken()) {
            getallen << a.tekst;
            v.zetLettertype({a.punten, true});
            const double midden = a.plaats.x() + v.tekstBreedte(a.tekst) / 2;
            const double streep = nul + 450 * (a.tekst.toInt() / 10);
            QVERIFY2(qAbs(midden - streep) <= 8, qPrintable(u"%1 at %2, its line at %3"_s.arg(a.tekst).arg(midden).arg(streep)));
        }
        QCOMPARE(getallen.size(), 16);
        QCOMPARE(getallen.last(), u"150"_s);
    }

    void schaalEinde_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("eind");
        QTest::newRow("first line") << 859.0 << 1627.0;
        QTest::newRow("1380 is not under the slider") << 1380.0 << 1627.0;
        QTest::newRow("1381") << 1381.0 << 1591.0;
        QTest::newRow("1399") << 1399.0 << 1591.0;
        QTest::newRow("3404") << 3404.0 << 1591.0;
        QTest::newRow("3405 is not under the slider") << 3405.0 << 1627.0;
        QTest::newRow("3424") << 3424.0 << 1627.0;
    }
    void schaalEinde()
    {
        QFETCH(double, x);
        QFETCH(double, eind);
        QCOMPARE(Instrumenttekening::schaalEinde(x), eind);
    }

    // At one pixel per drawing unit the lines at x = 1399 and 3424 stand apart
    // from the slider's edges (1388 and 3423), which share their pixel columns
    // on the screen: there the ends can be seen.
    void schaalEindeOpWareGrootte_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("eind");
        QTest::newRow("1399 under the slider") << 1399.0 << 1591.0;
        QTest::newRow("3424 beside the slider") << 3424.0 << 1627.0;
    }
    void schaalEindeOpWareGrootte()
    {
        QFETCH(double, x);
        QFETCH(double, eind);
        Tekenvlak v;
        v.plaats(0, 0, 120, 120);
        v.zetAchtergrond(Qt::white);
        v.zetOorsprong(x - 60, 1520);
        v.zetVasthouden(true);
        Instrumenttekening::tekenInstrument(v);
        const int px = 60, py = qRound(eind - 1520);
        QCOMPARE(v.pixel(px, py - 1), Zwart);
        // The line leaves out its end point; below it the slider's or the
        // ruler's edge follows, one unit further down comes white or the slider.
        QCOMPARE(v.pixel(px, qRound(1532 - 1520.0) + 1), Zwart);
        QVERIFY(v.pixel(px, py + 1) != Zwart);
        QCOMPARE(v.pixel(px + 2, py - 1), Wit);
    }

    void knoppenTotEnMetDeRand_data()
    {
        QTest::addColumn<QPointF>("punt");
        QTest::addColumn<int>("onderdeel");
        QTest::newRow("button 1, bottom-right corner") << QPointF(2100, 645) << 1;
        QTest::newRow("just right of button 1") << QPointF(2101, 645) << 0;
        QTest::newRow("just below button 1") << QPointF(2100, 646) << 0;
        QTest::newRow("button 1, top-left corner") << QPointF(1400, 360) << 1;
        QTest::newRow("just left of button 1") << QPointF(1399, 360) << 0;
        QTest::newRow("button 2") << QPointF(3350, 500) << 2;
        QTest::newRow("button 3") << QPointF(5300, 645) << 3;
        QTest::newRow("button 4, bottom edge") << QPointF(4500, 2150) << 4;
        QTest::newRow("between 4 and 5") << QPointF(4000, 2200) << 0;
        QTest::newRow("button 5") << QPointF(3800, 2250) << 5;
        QTest::newRow("button 6") << QPointF(4100, 2800) << 6;
        QTest::newRow("button 7, bottom edge") << QPointF(4100, 3350) << 7;
        QTest::newRow("below button 7") << QPointF(4100, 3351) << 0;
        QTest::newRow("button 8") << QPointF(8500, 360) << 8;
        QTest::newRow("button 9") << QPointF(7800, 2550) << 9;
        QTest::newRow("on the instrument") << QPointF(2850, 1770) << 0;
    }
    void knoppenTotEnMetDeRand()
    {
        QFETCH(QPointF, punt);
        QFETCH(int, onderdeel);
        QCOMPARE(Onderdelen::raak(punt), onderdeel);
    }

    void knoppenEnLeiders()
    {
        Tekenvlak v;
        v.plaats(0, 0, 641, 232);
        v.zetEenheden(15);
        v.zetAchtergrond(Qt::white);
        v.zetLettertype({8.25, true});
        Onderdelen::TekenKnoppen(v);
        // A fresh button: grey face, black frame, white top, brown bottom bevel.
        const QPoint knop(1400 / 15, 360 / 15);
        QCOMPARE(v.pixel(knop.x() + 5, knop.y() + 5), Zilver);
        QCOMPARE(v.pixel(knop.x(), knop.y() + 5), Zwart);
        QCOMPARE(v.pixel(knop.x() + 20, knop.y() + 1), Wit);
        QCOMPARE(v.pixel(knop.x() + 20, knop.y() + 19), QColor(0x80, 0x80, 0x00));
        // Every leader in blue, its dot too.
        QCOMPARE(v.pixel(960 / 15, 510 / 15), QColor(0x00, 0x00, 0x80));
        QCOMPARE(v.pixel(3000 / 15 - 5, 510 / 15), QColor(0x00, 0x00, 0x80));
        // Pressed and let go, the lower and right edge are dark grey.
        Onderdelen::tekenIngedrukt(v, Onderdelen::onderdeel(1));
        QCOMPARE(v.pixel(knop.x() + 20, knop.y() + 1), QColor(0x80, 0x80, 0x80));
        QCOMPARE(v.pixel(knop.x() + 20, knop.y() + 19), Wit);
        Onderdelen::tekenLosgelaten(v, Onderdelen::onderdeel(1));
        QCOMPARE(v.pixel(knop.x() + 20, knop.y() + 1), Wit);
        QCOMPARE(v.pixel(knop.x() + 20, knop.y() + 19), QColor(0x80, 0x80, 0x80));
        // A highlighted leader is light red; part 0 draws nothing.
        Onderdelen::TekenLeider(v, 1, 12);
        QCOMPARE(v.pixel(960 / 15, 510 / 15), QColor(0xFF, 0x00, 0x00));
        const QImage voor = v.samengesteld();
        Onderdelen::TekenLeider(v, 0, 12);
        QCOMPARE(v.samengesteld(), voor);
    }
};

GLIJPEIL_TEST_MAIN(TestGlijpeilertekening)
#include "TestGlijpeilertekening.moc"
