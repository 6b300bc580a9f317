// SPDX-License-Identifier: EUPL-1.2
// Draws the program's icon, a caliper on a blue tile, and writes it as PNG in
// the sizes a desktop menu asks for, as the icon theme lays them out:
//
//     maak_pictogram <folder> <name> 48 64 128 256
//     -> <folder>/hicolor/48x48/apps/<name>.png, ...
//
// Drawn here rather than kept as a picture so that, like the workpiece
// pictures, every part of the program comes from its own source.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>

namespace {

const QColor Tegel(0x1F, 0x4E, 0x99);
const QColor Staal(0xDD, 0xE3, 0xEA);
const QColor Rand(0x3A, 0x44, 0x4F);
const QColor Streep(0x2B, 0x33, 0x3B);
const QColor Nonius(0xC8, 0x37, 0x2D);

void vlak(QPainter& p, const QPolygonF& vorm)
{
    p.setPen(QPen(Rand, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Staal);
    p.drawPolygon(vorm);
}

// On a grid of 256 by 256, whatever the size.
void teken(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Tegel);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);

    // The beam with its main scale: a long tick every fifth millimetre.
    vlak(p, QPolygonF(QRectF(22, 90, 214, 34)));
    p.setPen(QPen(Streep, 2.5));
    for (int i = 0; i <= 18; ++i) {
        const double x = 84 + 8 * i;
        p.drawLine(QPointF(x, 91.5), QPointF(x, 91.5 + (i % 5 == 0 ? 17 : 10)));
    }

    // The fixed jaws, below for outside measurements and above for inside
    // ones; their measuring faces at x = 76.
    vlak(p, QPolygonF({{22, 124}, {76, 124}, {76, 226}, {62, 226}, {22, 166}}));
    vlak(p, QPolygonF({{56, 90}, {76, 90}, {76, 40}, {68, 40}, {56, 70}}));

    // The slider with its jaws, its vernier window and its locking screw.
    vlak(p, QPolygonF({{128, 134}, {178, 134}, {178, 162}, {142, 226}, {128, 226}}));
    vlak(p, QPolygonF({{128, 80}, {148, 80}, {140, 60}, {136, 40}, {128, 40}}));
    vlak(p, QPolygonF(QRectF(120, 80, 72, 54)));
    p.setPen(QPen(Rand, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(128, 108, 56, 18));
    p.setPen(QPen(Nonius, 2.5));
    for (int i = 0; i <= 5; ++i) {
        const double x = 132 + 9.6 * i;
        p.drawLine(QPointF(x, 109), QPointF(x, 109 + (i % 5 == 0 ? 14 : 9)));
    }
    p.setPen(QPen(Rand, 3));
    p.setBrush(Staal);
    p.drawEllipse(QPointF(170, 66), 10, 10);
    p.drawLine(QPointF(170, 76), QPointF(170, 80));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: maak_pictogram FOLDER NAME SIZE...\n");
        return 2;
    }
    const QString map = QString::fromLocal8Bit(argv[1]);
    const QString naam = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int n = QByteArray(argv[i]).toInt();
        if (n < 16 || n > 1024) {
            std::fprintf(stderr, "maak_pictogram: size %s out of range\n", argv[i]);
            return 2;
        }
        QImage beeld(n, n, QImage::Format_ARGB32_Premultiplied);
        beeld.fill(Qt::transparent);
        {
            QPainter p(&beeld);
            p.scale(n / 256.0, n / 256.0);
            teken(p);
        }
        const QString apps = QStringLiteral("%1/hicolor/%2x%2/apps").arg(map).arg(n);
        const QString pad = apps + u'/' + naam + QStringLiteral(".png");
        if (!QDir().mkpath(apps) || !beeld.save(pad, "PNG")) {
            std::fprintf(stderr, "maak_pictogram: cannot write %s\n", qPrintable(pad));
            return 1;
        }
    }
    return 0;
}
