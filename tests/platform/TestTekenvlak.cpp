// SPDX-License-Identifier: EUPL-1.2
#include "support/TestHoofd.h"

#include "platform/Palet.h"
#include "platform/Tekenvlak.h"
#include "platform/Vloedvulling.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

// The drawing surface, probed pixel by pixel: the screens' geometry depends on
// lines landing exactly where the classic toolkit put them.
class TestTekenvlak : public QObject {
    Q_OBJECT

    static constexpr QRgb Zwart = 0xFF000000;
    // Untouched pixels of a fresh surface read as this grey, so every check against Grijs means
    // that nothing was drawn there.
    static constexpr QRgb Grijs = 0xFFC0C0C0;

    // Compares the full QRgb, alpha included, so a match against Zwart or Grijs also requires a
    // fully opaque pixel.
    static QRgb kleur(const Tekenvlak& v, int x, int y) { return v.pixel(x, y).rgba(); }

private slots:
    // A vertical line from (10, 0) to (10, 8) in pixel units blackens rows 0 to 7 only. Row 8 and
    // the columns beside it stay grey, and the current position still moves to the end point.
    void lijnInPixelsLaatHetEindpuntWeg()
    {
        Tekenvlak v;
        v.plaats(0, 0, 100, 40);
        v.lijn(10, 0, 10, 8);
        for (int y = 0; y < 8; ++y)
            QCOMPARE(kleur(v, 10, y), Zwart);
        QCOMPARE(kleur(v, 10, 8), Grijs);
        QCOMPARE(kleur(v, 9, 3), Grijs);
        QCOMPARE(kleur(v, 11, 3), Grijs);
        QCOMPARE(v.huidigeX(), 10.0);
        QCOMPARE(v.huidigeY(), 8.0);
    }

    // At 15 units per pixel, 3360 / 15 = 224 exactly, 3367 / 15 ≈ 224.47 rounds down to 224, and
    // 3368 / 15 ≈ 224.53 rounds up to 225.
    void lijnInVijftiendenLandtOpHetAfgerondePixel_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("pixel");
        QTest::newRow("exact") << 3360.0 << 224;
        QTest::newRow("rondt af naar beneden") << 3367.0 << 224;
        QTest::newRow("rondt af naar boven") << 3368.0 << 225;
    }
    void lijnInVijftiendenLandtOpHetAfgerondePixel()
    {
        QFETCH(double, x);
        QFETCH(int, pixel);
        Tekenvlak v;
        v.plaats(0, 0, 641, 479);
        v.zetEenheden(15);
        // The line runs from row 10 down to about 7130 / 15 ≈ 475, so row 100 lies well inside it
        // whichever column the rounding picks.
        v.lijn(x, 150, x, 7130);
        QCOMPARE(kleur(v, pixel, 100), Zwart);
        QCOMPARE(kleur(v, pixel - 1, 100), Grijs);
        QCOMPARE(kleur(v, pixel + 1, 100), Grijs);
        QCOMPARE(kleur(v, pixel, 9), Grijs);   // above y 150 / 15 = 10
        QCOMPARE(kleur(v, pixel, 10), Zwart);
    }

    // At width 2 the extra pixel falls to the left: a line at x = 20 covers columns 19 and 20 but
    // not 21.
    void breedteTweeEnStippels()
    {
        Tekenvlak v;
        v.plaats(0, 0, 60, 20);
        v.zetLijndikte(2);
        v.lijn(20, 0, 20, 10);
        QCOMPARE(kleur(v, 19, 5), Zwart);
        QCOMPARE(kleur(v, 20, 5), Zwart);
        QCOMPARE(kleur(v, 21, 5), Grijs);

        v.zetLijndikte(1);
        v.zetLijnstijl(Lijnstijl::Stippel);
        v.lijn(0, 15, 20, 15);
        // The stipple starts on: three pixels set, three left out, then set again from x = 6.
        const QList<QRgb> verwacht = {Zwart, Zwart, Zwart, Grijs, Grijs, Grijs, Zwart};
        for (int x = 0; x < verwacht.size(); ++x)
            QCOMPARE(kleur(v, x, 15), verwacht[x]);
    }

    // The outline takes the colour passed to kader and includes both corner pixels. The inside
    // takes the fill colour set beforehand, and column 16, one past the right corner, stays grey.
    void kaderEnBlokOmvattenBeideHoeken()
    {
        Tekenvlak v;
        v.plaats(0, 0, 50, 50);
        v.zetVulstijl(Vulstijl::Vol);
        v.zetVulkleur(Palet::kleur(14));
        v.kader(5, 5, 15, 12, Palet::kleur(4));
        QCOMPARE(v.pixel(5, 5), Palet::kleur(4));
        QCOMPARE(v.pixel(15, 12), Palet::kleur(4));
        QCOMPARE(v.pixel(10, 8), Palet::kleur(14)); // inside: the fill colour
        QCOMPARE(kleur(v, 16, 12), Grijs);

        v.blok(22, 21, 20, 20, Palet::kleur(2)); // corners given the other way round: the same box
        // The box spans x 20 to 22 and y 20 to 21 inclusive, so column 23 and row 22 just past it
        // stay grey.
        QCOMPARE(v.pixel(20, 20), Palet::kleur(2));
        QCOMPARE(v.pixel(22, 21), Palet::kleur(2));
        QCOMPARE(kleur(v, 23, 21), Grijs);
        QCOMPARE(kleur(v, 22, 22), Grijs);
    }

    void cirkelMetVullingEnPunt()
    {
        Tekenvlak v;
        v.plaats(0, 0, 50, 50);
        v.zetVulstijl(Vulstijl::Vol);
        // With no fill colour set, the circle is filled black. Row 27 lies 7 pixels below the
        // centre, beyond the radius of 5.
        v.cirkel(20, 20, 5);
        QCOMPARE(kleur(v, 20, 20), Zwart); // filled with the (black) fill colour
        QCOMPARE(kleur(v, 20, 27), Grijs);
        v.punt(40, 40, Palet::kleur(10));
        QCOMPARE(v.pixel(40, 40), Palet::kleur(10));
        QCOMPARE(kleur(v, 41, 40), Grijs);
    }

    void vloedvullingBlijftBinnenDeOmtrek()
    {
        Tekenvlak v;
        v.plaats(0, 0, 60, 40);
        // No colour is given, so the outline is drawn black; that is the colour passed to vul
        // below as the border the fill stops at.
        v.kader(10, 10, 30, 30);
        v.zetVulstijl(Vulstijl::Vol);
        v.zetVulkleur(Palet::kleur(12));
        // The fill spreads from (20, 20) until it meets black. The pixels checked sit just inside
        // the outline, on it, and outside it.
        v.vul(20, 20, Qt::black);
        QCOMPARE(v.pixel(11, 11), Palet::kleur(12));
        QCOMPARE(v.pixel(29, 29), Palet::kleur(12));
        QCOMPARE(kleur(v, 10, 20), Zwart); // the outline stays
        QCOMPARE(kleur(v, 9, 20), Grijs);  // outside untouched
        QCOMPARE(kleur(v, 40, 5), Grijs);

        // Four-connected: a diagonal gap in the outline does not let the fill out.
        Tekenvlak d;
        d.plaats(0, 0, 10, 10);
        for (int i = 0; i < 10; ++i)
            d.punt(i, 9 - i); // a diagonal line from bottom left to top right
        d.zetVulstijl(Vulstijl::Vol);
        d.zetVulkleur(Palet::kleur(9));
        d.vul(0, 0, Qt::black);
        // (1, 1) lies on the same side of the diagonal as the start (0, 0). (9, 9) lies on the far
        // side, reachable from there only through diagonal steps between outline pixels.
        QCOMPARE(d.pixel(1, 1), Palet::kleur(9));
        QCOMPARE(kleur(d, 9, 9), Grijs);
    }

    void vloedgebiedEnZijnGrenzen()
    {
        QImage beeld(20, 10, QImage::Format_ARGB32_Premultiplied);
        beeld.fill(Qt::white);
        for (int y = 0; y < 10; ++y)
            beeld.setPixel(12, y, qRgb(0, 0, 0)); // a wall at x = 12
        QRect grenzen;
        // vloedgebied marks the region in a bit array indexed y * width + x and reports its
        // bounding box through the last argument. Starting at (3, 4), the wall at column 12 limits
        // it to columns 0 to 11 over all 10 rows.
        const QBitArray gebied = vloedgebied(beeld, {3, 4}, qRgb(0, 0, 0), &grenzen);
        QCOMPARE(grenzen, QRect(0, 0, 12, 10));
        // Bit 4 * 20 + 11 = 91 is row 4, column 11, the last free column. Bits 92 and 93 are the
        // wall and the pixel beyond it.
        QVERIFY(gebied.testBit(4 * 20 + 11));
        QVERIFY(!gebied.testBit(4 * 20 + 12));
        QVERIFY(!gebied.testBit(4 * 20 + 13));
        // The format the fill reads directly gives the same region.
        QCOMPARE(vloedgebied(beeld.convertToFormat(QImage::Format_RGB32), {3, 4}, qRgb(0, 0, 0)), gebied);
        // From the wall itself: nothing.
        QVERIFY(vloedgebied(beeld, {12, 4}, qRgb(0, 0, 0), &grenzen).isEmpty());
        // A start on the border colour gives an empty region and leaves the bounding box null.
        QVERIFY(grenzen.isNull());
    }

    void arceringenLopenDeGoedeKantOp()
    {
        // Style 4 rises from lower left to upper right, style 5 falls.
        for (int stijl : {4, 5}) {
            Tekenvlak v;
            v.plaats(0, 0, 40, 40);
            v.kader(0, 0, 39, 39);
            v.zetVulstijl(static_cast<Vulstijl>(stijl));
            v.vul(20, 20, Qt::black);
            // Pixels are collected row by row from the top, so with one pixel per row, a lies in
            // row 16 and b in row 23.
            QList<QPoint> gezet;
            for (int y = 16; y < 24; ++y)
                for (int x = 16; x < 24; ++x)
                    if (kleur(v, x, y) == Zwart)
                        gezet << QPoint(x, y);
            QCOMPARE(gezet.size(), 8); // one line crosses each 8 x 8 cell
            const QPoint a = gezet.first(), b = gezet.last();
            if (stijl == 4)
                QVERIFY2(b.x() < a.x(), "rising hatch: lower rows lie further left");
            else
                QVERIFY2(b.x() > a.x(), "falling hatch: lower rows lie further right");
        }
        // A box takes the same hatch inside its outline.
        Tekenvlak k;
        k.plaats(0, 0, 40, 40);
        // The fill style is set before the box is drawn, so kader hatches the inside itself
        // without a separate vul. Row 20 across the 8-pixel cell must then hold exactly one set
        // pixel.
        k.zetVulstijl(Vulstijl::Opwaarts);
        k.kader(0, 0, 39, 39);
        int zwart = 0;
        for (int x = 16; x < 24; ++x)
            zwart += kleur(k, x, 20) == Zwart;
        QCOMPARE(zwart, 1);
    }

    void tabKolommenEnAfdrukpositie()
    {
        Tekenvlak v;
        v.plaats(0, 0, 641, 479);
        v.zetEenheden(15);
        v.zetLettertype({10, true});
        const double kolom = v.kolomBreedte();
        // Widths are in units here: 6 * 15 = 90 and 9 * 15 = 135 bound a column of roughly 8
        // pixels.
        QVERIFY2(kolom > 6 * 15 && kolom < 9 * 15, "a 10 pt column is near 8 pixels");
        v.zetPositie(0, 600);
        // Columns count from 1, so tab(20) puts x at the start of column 20, 19 column widths in.
        v.tab(20);
        QCOMPARE(v.huidigeX(), 19 * kolom);
        QCOMPARE(v.huidigeY(), 600.0);
        // OpRegel keeps the position on the line, so x advances by exactly the text's width.
        v.druk(QStringLiteral("Maat"), Tekenaar::OpRegel);
        QCOMPARE(v.huidigeX(), 19 * kolom + v.tekstBreedte(QStringLiteral("Maat")));
        v.tab(3); // already past column 3: column 3 of the next line
        QCOMPARE(v.huidigeX(), 2 * kolom);
        QCOMPARE(v.huidigeY(), 600 + v.tekstHoogte());
        // Printing without OpRegel ends on the next line at x = 0.
        v.druk(QStringLiteral("x"));
        QCOMPARE(v.huidigeX(), 0.0);
        QCOMPARE(v.huidigeY(), 600 + 2 * v.tekstHoogte());
    }

    void getallenMetTekenplaatsEnSpatie_data()
    {
        QTest::addColumn<double>("getal");
        QTest::addColumn<QString>("tekst");
        // A non-negative number gets a leading space in place of a sign and every number a
        // trailing space: 7 gives " 7 ", while -3 uses its minus sign there and gives "-3 ".
        QTest::newRow("7") << 7.0 << QStringLiteral(" 7 ");
        QTest::newRow("10") << 10.0 << QStringLiteral(" 10 ");
        QTest::newRow("-3") << -3.0 << QStringLiteral("-3 ");
        QTest::newRow("0") << 0.0 << QStringLiteral(" 0 ");
        QTest::newRow("8.5") << 8.5 << QStringLiteral(" 8.5 ");
    }
    void getallenMetTekenplaatsEnSpatie()
    {
        QFETCH(double, getal);
        QFETCH(QString, tekst);
        QCOMPARE(Tekenaar::getalTekst(getal), tekst);
    }

    void tekstStaatMetLinkerbovenhoekOpDePositie()
    {
        Tekenvlak v;
        v.plaats(0, 0, 200, 40);
        v.zetAchtergrond(Qt::white);
        v.zetPositie(50, 10);
        v.zetVoorkleur(Palet::kleur(12));
        v.druk(QStringLiteral("HHH"));
        // The background is white, so every non-white pixel of the composed image counts as ink.
        // Its bounding box must start within 2 pixels right and 4 pixels below the position (50,
        // 10).
        const QImage beeld = v.samengesteld();
        QRect inkt;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                if (beeld.pixel(x, y) != qRgb(255, 255, 255))
                    inkt |= QRect(x, y, 1, 1);
        QVERIFY(inkt.left() >= 50 && inkt.left() <= 52);
        QVERIFY(inkt.top() >= 10 && inkt.top() <= 14);
    }

    void tweeLagenNaWissen()
    {
        Tekenvlak v;
        v.plaats(0, 0, 30, 30);
        // While vasthouden is on, drawing goes to the permanent layer. Once it is off, drawing
        // goes to a temporary layer painted above it.
        v.zetVasthouden(true);
        v.blok(0, 0, 9, 9, Palet::kleur(1));
        v.zetVasthouden(false);
        v.blok(5, 5, 14, 14, Palet::kleur(4));
        QCOMPARE(v.pixel(6, 6), Palet::kleur(4)); // temporary lies over permanent

        // Clearing also resets the current position to the origin.
        v.wis(); // not keeping drawing: only the temporary layer goes
        QCOMPARE(v.pixel(6, 6), Palet::kleur(1));
        QCOMPARE(kleur(v, 12, 12), Grijs);
        QCOMPARE(v.huidigeX(), 0.0);

        v.blok(20, 20, 25, 25, Palet::kleur(4));
        v.zetVasthouden(true);
        v.wis(); // keeping drawing: both go
        QCOMPARE(kleur(v, 6, 6), Grijs);
        QCOMPARE(kleur(v, 22, 22), Grijs);

        v.blok(0, 0, 3, 3, Palet::kleur(2));
        // Setting a background colour repaints the whole surface in it, wiping the drawing as
        // well.
        v.zetAchtergrond(Palet::kleur(12)); // a new background clears the drawing
        QCOMPARE(v.pixel(1, 1), Palet::kleur(12));
    }

    void bitmapAlsAchtergrondbeeld()
    {
        QTemporaryDir map;
        QImage bmp(4, 3, QImage::Format_RGB32);
        bmp.fill(qRgb(0, 0, 255));
        bmp.setPixel(2, 1, qRgb(255, 0, 0));
        const QString pad = map.filePath(QStringLiteral("METEN1.BMP"));
        QVERIFY(bmp.save(pad, "BMP"));
        Tekenvlak v;
        v.plaats(0, 0, 10, 10);
        // A file that does not exist is rejected with false and leaves the surface as it was.
        QVERIFY(!v.laadAchtergrondbeeld(map.filePath(QStringLiteral("bestaat-niet.bmp"))));
        QVERIFY(v.laadAchtergrondbeeld(pad));
        QCOMPARE(v.pixel(2, 1), QColor(255, 0, 0));
        QCOMPARE(v.pixel(0, 0), QColor(0, 0, 255));
        // The 4 x 3 picture sits at the top left, and pixels beyond it show the surface's own
        // background colour.
        QCOMPARE(kleur(v, 6, 6), Grijs); // beyond the picture: the background colour
        v.blok(0, 0, 0, 0, Palet::kleur(2));
        QCOMPARE(v.pixel(0, 0), Palet::kleur(2)); // drawing lies over the picture
        v.wis();
        QCOMPARE(v.pixel(0, 0), QColor(0, 0, 255)); // clearing keeps the picture
    }

    // A background picture given as a routine (the opening picture): shown
    // painted straight to the screen and in what the surface shows, below the
    // drawing, until it is taken away.
    void getekendAchtergrondbeeld()
    {
        QWidget ouder;
        Tekenvlak v(&ouder);
        v.plaats(0, 0, 10, 10);
        v.zetAchtergrondbeeld([](QPainter& p) {
            p.fillRect(0, 0, 10, 10, QColor(0, 0, 255));
            p.fillRect(2, 1, 1, 1, QColor(255, 0, 0));
        });
        QVERIFY(v.heeftAchtergrondbeeld());
        // grab() renders the widget as it is painted on screen, while kleur reads the surface's
        // pixels. The test checks both.
        auto opHetScherm = [&v](int x, int y) { return v.grab().toImage().pixel(x, y); };
        QCOMPARE(kleur(v, 2, 1), qRgb(255, 0, 0));
        QCOMPARE(opHetScherm(2, 1), qRgb(255, 0, 0));
        QCOMPARE(opHetScherm(7, 7), qRgb(0, 0, 255));
        v.blok(0, 0, 0, 0, Palet::kleur(2));
        QCOMPARE(opHetScherm(0, 0), Palet::kleur(2).rgba()); // drawing lies over the picture
        v.wisAchtergrondbeeld();
        QVERIFY(!v.heeftAchtergrondbeeld());
        // Once the picture is removed, both the screen and the surface fall back to grey.
        QCOMPARE(opHetScherm(7, 7), Grijs);
        QCOMPARE(kleur(v, 2, 1), Grijs);
    }

    // A picture cut off in a copy is no picture, rather than one that shows
    // as far as it got with black below.
    void eenAfgebrokenBeeldIsGeenBeeld_data()
    {
        QTest::addColumn<QByteArray>("formaat");
        QTest::addColumn<int>("kleuren"); // 16: a four-bit bitmap as the workpiece pictures; 0: 24-bit
        QTest::addColumn<int>("houd");    // bytes kept: 0 all, negative so many fewer, else the first so many
        QTest::addColumn<bool>("beeld");
        QTest::newRow("bmp 16 kleuren, heel") << QByteArray("BMP") << 16 << 0 << true;
        QTest::newRow("bmp 16 kleuren, eerste 5000 bytes") << QByteArray("BMP") << 16 << 5000 << false;
        QTest::newRow("bmp 16 kleuren, laatste byte weg") << QByteArray("BMP") << 16 << -1 << false;
        QTest::newRow("bmp 24 bits, heel") << QByteArray("BMP") << 0 << 0 << true;
        // A 24-bit row of 641 pixels is 641 * 3 = 1923 bytes, padded to 1924 in a BMP. Dropping
        // 1924 bytes removes exactly one stored row.
        QTest::newRow("bmp 24 bits, laatste rij weg") << QByteArray("BMP") << 0 << -(641 * 3 + 1) << false;
        // Twenty bytes end inside the BMP headers, before any pixel data.
        QTest::newRow("bmp, alleen de kop") << QByteArray("BMP") << 0 << 20 << false;
        QTest::newRow("png, heel") << QByteArray("PNG") << 0 << 0 << true;
        QTest::newRow("png, afgebroken") << QByteArray("PNG") << 0 << 2000 << false;
    }
    void eenAfgebrokenBeeldIsGeenBeeld()
    {
        QFETCH(QByteArray, formaat);
        QFETCH(int, kleuren);
        QFETCH(int, houd);
        QFETCH(bool, beeld);
        // The image is stripes 7 pixels wide and 5 pixels high that cycle through the 16 palette
        // colours. Pixel (100, 100) gets (14 + 20) % 16 = 2.
        QImage b(641, 319, QImage::Format_RGB32);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                b.setPixel(x, y, Palet::kleur((x / 7 + y / 5) % 16).rgb());
        if (kleuren == 16) {
            QList<QRgb> tabel;
            for (int n = 0; n < 16; ++n)
                tabel << Palet::kleur(n).rgb();
            // Because the table is the palette itself and dithering is avoided, each pixel maps to
            // its own exact palette entry, which keeps the later pixel check exact.
            b = b.convertToFormat(QImage::Format_Indexed8, tabel, Qt::ThresholdDither | Qt::AvoidDither);
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(b.save(&buffer, formaat.constData()));
        // houd = 0 keeps every byte. -1 drops the last byte, and 5000 keeps the first 5000.
        bytes = houd == 0 ? bytes : houd < 0 ? bytes.left(bytes.size() + houd) : bytes.left(houd);
        QTemporaryDir map;
        // The name ends in .BMP whatever the format, and the whole-PNG row still expects the load
        // to succeed.
        QFile f(map.filePath(QStringLiteral("METEN3.BMP")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        Tekenvlak v;
        v.plaats(0, 0, 641, 319);
        QCOMPARE(v.laadAchtergrondbeeld(f.fileName()), beeld);
        if (beeld)
            QCOMPARE(v.pixel(100, 100), Palet::kleur((100 / 7 + 100 / 5) % 16));
    }

    void leiderLijnenStipEnPijl()
    {
        Tekenvlak v;
        v.plaats(0, 0, 100, 60);
        v.zetEenheden(15);
        const QColor rood = Palet::kleur(12);
        // (30, 30) -> (300, 30) -> (300, 600) in units: pixels (2, 2) -> (20, 2) -> (20, 40).
        v.lijnen({{30, 30}, {300, 30}, {300, 600}}, rood);
        QCOMPARE(v.pixel(2, 2), rood);
        QCOMPARE(v.pixel(19, 2), rood);
        // (20, 20) lies halfway down the second segment, from pixel (20, 2) to (20, 40).
        QCOMPARE(v.pixel(20, 20), rood);
        QCOMPARE(v.pixel(20, 40), QColor(Grijs)); // the end point is left out
        QCOMPARE(v.huidigeX(), 300.0);
        // A dot of radius 30 units (2 pixels) is filled whatever the fill style.
        v.zetVulstijl(Vulstijl::Transparant);
        // (900, 450) is pixel (60, 30) and 30 units is a radius of 2 pixels, so (60, 34), 4 pixels
        // below, stays grey.
        v.stip(900, 450, 30, rood);
        for (int dx = -1; dx <= 1; ++dx)
            QCOMPARE(v.pixel(60 + dx, 30), rood);
        QCOMPARE(v.pixel(60, 34), QColor(Grijs));
        // An arrow head: two lines from its point.
        v.pijl(1200, 600, 1140, 510, 1260, 510, Qt::black);
        QCOMPARE(kleur(v, 80, 40), Zwart);
        QCOMPARE(kleur(v, 78, 37), Zwart);
        QCOMPARE(kleur(v, 82, 37), Zwart);
        QCOMPARE(kleur(v, 80, 36), Grijs);
    }

    void stukkenInEigenKleurEnWatWaarGedruktIs()
    {
        Tekenvlak v;
        v.plaats(0, 0, 641, 479);
        v.zetAchtergrond(Qt::white);
        v.zetEenheden(15);
        v.zetLettertype({9.75, true});
        v.zetPositie(0, 3600);
        // Each piece gives its text and optionally a colour and whether it is underlined. A piece
        // with no colour prints black, as a[0] shows.
        v.drukStukken({{QStringLiteral("  Daar mag je op ")},
                       {QStringLiteral("Klikken."), Palet::kleur(9), true},
                       {QStringLiteral("'"), Palet::kleur(9)}});
        const auto& a = v.afdrukken();
        QCOMPARE(a.size(), 3);
        QCOMPARE(a[0].kleur, QColor(Qt::black));
        QCOMPARE(a[1].tekst, QStringLiteral("Klikken."));
        QCOMPARE(a[1].kleur, Palet::kleur(9));
        QVERIFY(a[1].onderstreept);
        // The second piece starts where the first one's width ends, on the same line at y 3600.
        QCOMPARE(a[1].plaats, QPointF(v.tekstBreedte(QStringLiteral("  Daar mag je op ")), 3600));
        QVERIFY(!a[2].onderstreept);
        // Afterwards black and plain again, on the next line.
        QCOMPARE(v.voorkleur(), QColor(Qt::black));
        QVERIFY(!v.lettertype().onderstreept);
        QCOMPARE(v.huidigeX(), 0.0);
        QCOMPARE(v.huidigeY(), 3600 + v.tekstHoogte());
        // The underline is drawn in the piece's colour, below the word.
        const int x = qRound(a[1].plaats.x() / 15) + 2;
        int onder = 0;
        for (int y = 240; y < 240 + 18; ++y)
            onder += v.pixel(x, y) == Palet::kleur(9);
        QVERIFY(onder > 0);
        // A box over the start of a text takes it from the record; clearing takes the rest.
        v.blok(0, 3600, 15, 3615, Qt::white);
        QCOMPARE(v.afdrukken().size(), 2);
        v.wis();
        QVERIFY(v.afdrukken().isEmpty());
    }

    void muisOpEenPlaatjeInZijnEigenEenheden()
    {
        struct Venster : QWidget {
            QPoint gezien{-1, -1};
            void mousePressEvent(QMouseEvent* e) override { gezien = e->position().toPoint(); }
        } venster;
        venster.resize(200, 100);
        Tekenvlak plaatje(&venster);
        plaatje.plaats(20, 10, 100, 50);
        plaatje.zetEenheden(15);
        QTest::mouseClick(&plaatje, Qt::LeftButton, {}, QPoint(7, 3));
        // Without a handler the click goes on to the parent window, shifted by the surface's
        // place: (7, 3) + (20, 10) = (27, 13).
        QCOMPARE(venster.gezien, QPoint(27, 13)); // without a handler the window gets it
        QPointF gezien(-1, -1);
        venster.gezien = {-1, -1};
        plaatje.bijMuisNeer = [&](QPointF p, Qt::MouseButton) { gezien = p; };
        QTest::mouseClick(&plaatje, Qt::LeftButton, {}, QPoint(7, 3));
        // With a handler set, the click is delivered in units, (7, 3) * 15 = (105, 45), and it no
        // longer reaches the parent.
        QCOMPARE(gezien, QPointF(105, 45));
        QCOMPARE(venster.gezien, QPoint(-1, -1));
    }

    void randVerschuiftDeTekencoordinaten()
    {
        Tekenvlak v;
        v.plaats(0, 0, 20, 20);
        v.zetRand(Tekenvlak::Rand::DunVerzonken);
        // The thin sunken border takes one pixel on each side, so a 20 x 20 surface keeps 18 x 18
        // to draw in.
        QCOMPARE(v.binnenGrootte(), QSize(18, 18));
        QCOMPARE(v.naarEenheden(QPointF(1, 1)), QPointF(0, 0));
        v.punt(0, 0);
        QCOMPARE(kleur(v, 0, 0), Zwart);
        // Drawing coordinates start inside the border: pixel (0, 0) of the drawing is widget pixel
        // (1, 1) on screen.
        QCOMPARE(v.grab().toImage().pixel(1, 1), Zwart); // inside the one-pixel border
    }
};

GLIJPEIL_TEST_MAIN(TestTekenvlak)
#include "TestTekenvlak.moc"
