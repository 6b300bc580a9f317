// SPDX-License-Identifier: EUPL-1.2
// Draws the workpiece pictures of measuring lessons 3 and 4 and writes them as
// 16-colour Windows bitmaps, METEN3.BMP and METEN4.BMP, into the folder named
// on the command line (the program folder). They are our own drawings: a
// stepped block with a slot and a bore, and a flanged bush, each with its ten
// dimensions marked and numbered 1 to 10. A school replaces them with pictures
// of its own workpieces (see the README).
#include "platform/Lettertypen.h"
#include "platform/Palet.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

constexpr int Breedte = 641;
constexpr int Hoogte = 319;

QColor kleur(int n)
{
    return Palet::kleur(n);
}

// A drawing in whole pixels, in the palette's colours only.
class Tekening {
public:
    Tekening() : m_beeld(Breedte, Hoogte, QImage::Format_RGB32), m_p(&m_beeld)
    {
        m_beeld.fill(kleur(15));
        m_p.setRenderHint(QPainter::Antialiasing, false);
        m_p.setRenderHint(QPainter::TextAntialiasing, false);
    }

    QPainter& p() { return m_p; }

    void lijn(QPointF a, QPointF b, int k, Qt::PenStyle stijl = Qt::SolidLine)
    {
        QPen pen(kleur(k), 1, stijl);
        pen.setCapStyle(Qt::FlatCap);
        m_p.setPen(pen);
        m_p.drawLine(a, b);
    }

    void vlak(const QPainterPath& vorm, int vul, int rand = 0)
    {
        m_p.setPen(QPen(kleur(rand), 2));
        m_p.setBrush(kleur(vul));
        m_p.drawPath(vorm);
    }

    // The cut faces of a section: hatched at 45 degrees, outlined.
    void doorsnede(const QPainterPath& vorm)
    {
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(kleur(7));
        m_p.drawPath(vorm);
        m_p.setBrush(QBrush(kleur(8), Qt::BDiagPattern));
        m_p.drawPath(vorm);
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(QPen(kleur(0), 2));
        m_p.drawPath(vorm);
    }

    void cirkel(QPointF m, double r, int k, int dikte = 2, Qt::PenStyle stijl = Qt::SolidLine, int vul = -1)
    {
        m_p.setPen(QPen(kleur(k), dikte, stijl));
        m_p.setBrush(vul < 0 ? QBrush(Qt::NoBrush) : QBrush(kleur(vul)));
        m_p.drawEllipse(m, r, r);
    }

    void hartlijn(QPointF a, QPointF b) { lijn(a, b, 1, Qt::DashDotLine); }
    void verborgen(QPointF a, QPointF b) { lijn(a, b, 8, Qt::DashLine); }

    // A dimension line in light red from a to b with arrow heads at both ends.
    void maatlijn(QPointF a, QPointF b)
    {
        lijn(a, b, 12);
        pijl(a, b);
        pijl(b, a);
    }
    // An arrow head at a, pointing away from b.
    void pijl(QPointF a, QPointF b)
    {
        const double hoek = std::atan2(b.y() - a.y(), b.x() - a.x());
        for (const double zij : {0.35, -0.35})
            lijn(a, a + QPointF(std::cos(hoek + zij), std::sin(hoek + zij)) * 9, 12);
    }
    // A thin extension line from the workpiece to just past the dimension line.
    void hulplijn(QPointF a, QPointF b) { lijn(a, b, 12); }

    // The number of a dimension in a blue ring.
    void nummer(QPointF m, int n)
    {
        cirkel(m, 9, 1, 1, Qt::SolidLine, 15);
        m_p.setPen(kleur(1));
        m_p.setFont(Lettertypen::scherm(8.25));
        m_p.drawText(QRectF(m.x() - 9, m.y() - 9, 19, 19), Qt::AlignCenter, QString::number(n));
    }

    void tekst(QPointF plaats, const QString& t, int k = 0, double punten = 8.25)
    {
        m_p.setPen(kleur(k));
        m_p.setFont(Lettertypen::scherm(punten));
        m_p.drawText(plaats, t);
    }

    bool bewaar(const QString& pad)
    {
        m_p.end();
        QList<QRgb> tabel;
        for (int n = 0; n < 16; ++n)
            tabel << kleur(n).rgb();
        // Every pixel is one of the sixteen colours: the conversion only renumbers.
        const QImage zestien = m_beeld.convertToFormat(QImage::Format_Indexed8, tabel, Qt::ThresholdDither | Qt::AvoidDither);
        return zestien.save(pad, "BMP");
    }

private:
    QImage m_beeld;
    QPainter m_p;
};

QPainterPath veelhoek(std::initializer_list<QPointF> punten)
{
    QPainterPath pad;
    pad.addPolygon(QPolygonF(QList<QPointF>(punten)));
    pad.closeSubpath();
    return pad;
}

// Meetles 3: a block 80 x 50 x 40 mm with a step, a slot across the high part
// and a bore through the low part. Front view at the left, top view at the
// right, both at the same scale. Every dimension is one a caliper takes on the
// part: outside jaws (1, 2, 3, 7, and 9 and 10 with one jaw in the bore or the
// slot), inside jaws (5, 8), depth rod (4, 6).
void blok(Tekening& t)
{
    constexpr double s = 2.5; // pixels per millimetre, in both views
    t.tekst({12, 20}, QStringLiteral("Meetles 3:  blok met trap, sleuf en gat"), 0, 9.75);

    // Front view: x from the left end, y up from the bottom.
    const QPointF o(60, 250);
    auto v = [&](double x, double y) { return o + QPointF(x * s, -y * s); };
    t.tekst(v(0, 62), QStringLiteral("Vooraanzicht"), 8);
    t.vlak(veelhoek({v(0, 0), v(80, 0), v(80, 40), v(61, 40), v(61, 32), v(49, 32), v(49, 40), v(30, 40), v(30, 20), v(0, 20)}), 7);
    t.verborgen(v(10, 0), v(10, 20));
    t.verborgen(v(20, 0), v(20, 20));
    t.hartlijn(v(15, -4), v(15, 24));

    // 1: length, below.
    t.hulplijn(v(0, -2), v(0, -14));
    t.hulplijn(v(80, -2), v(80, -14));
    t.maatlijn(v(0, -11), v(80, -11));
    t.nummer(v(40, -11) + QPointF(0, 14), 1);
    // 2: height, right.
    t.hulplijn(v(82, 0), v(98, 0));
    t.hulplijn(v(82, 40), v(98, 40));
    t.maatlijn(v(95, 0), v(95, 40));
    t.nummer(v(95, 20) + QPointF(16, 0), 2);
    // 3: height of the low part, left.
    t.hulplijn(v(-2, 0), v(-14, 0));
    t.hulplijn(v(-2, 20), v(-14, 20));
    t.maatlijn(v(-11, 0), v(-11, 20));
    t.nummer(v(-11, 10) - QPointF(15, 0), 3);
    // 4: length of the low part, above the block, in line with 5.
    t.hulplijn(v(0, 22), v(0, 50));
    t.hulplijn(v(30, 42), v(30, 50));
    t.maatlijn(v(0, 47), v(30, 47));
    t.nummer(v(15, 47) - QPointF(0, 15), 4);
    // 5: width of the slot, above it.
    t.hulplijn(v(49, 42), v(49, 50));
    t.hulplijn(v(61, 42), v(61, 50));
    t.maatlijn(v(49, 47), v(61, 47));
    t.nummer(v(55, 47) - QPointF(0, 15), 5);
    // 6: depth of the slot, inside it, on a leader.
    t.maatlijn(v(55, 32), v(55, 40));
    t.lijn(v(55, 36), v(70, 47), 12);
    t.nummer(v(70, 47) + QPointF(8, -6), 6);

    // Top view: x from the left end, y across the width.
    const QPointF b(380, 80);
    auto w = [&](double x, double y) { return b + QPointF(x * s, y * s); };
    t.tekst(w(30, -8) + QPointF(0, -2), QStringLiteral("Bovenaanzicht"), 8);
    t.vlak(veelhoek({w(0, 0), w(80, 0), w(80, 50), w(0, 50)}), 7);
    t.lijn(w(30, 0), w(30, 50), 0);
    t.lijn(w(49, 0), w(49, 50), 0);
    t.lijn(w(61, 0), w(61, 50), 0);
    t.cirkel(w(15, 25), 5 * s, 0, 2, Qt::SolidLine, 15);
    t.hartlijn(w(15, 17), w(15, 33));
    t.hartlijn(w(7, 25), w(23, 25));

    // 7: width, right; its number inside the drawing area.
    t.hulplijn(w(82, 0), w(91, 0));
    t.hulplijn(w(82, 50), w(91, 50));
    t.maatlijn(w(88, 0), w(88, 50));
    t.nummer(w(88, 25) + QPointF(15, 0), 7);
    // 8: diameter of the bore, on a leader to above the view.
    const QPointF hart = w(15, 25);
    const QPointF straal(5 * s * std::cos(0.8), 5 * s * std::sin(0.8));
    t.maatlijn(hart - straal, hart + straal);
    t.lijn(hart - straal, w(6, -6), 12);
    t.nummer(w(6, -6) + QPointF(-9, -7), 8);
    // 9: the wall between the left end and the bore, below: one jaw in the
    // bore. (Not to the bore's centre line: no caliper reaches that.)
    t.hulplijn(w(0, 52), w(0, 62));
    t.hulplijn(w(10, 27), w(10, 62));
    t.maatlijn(w(0, 59), w(10, 59));
    t.nummer(w(5, 59) + QPointF(0, 15), 9);
    // 10: from the slot to the right end, below.
    t.hulplijn(w(61, 52), w(61, 62));
    t.hulplijn(w(80, 52), w(80, 62));
    t.maatlijn(w(61, 59), w(80, 59));
    t.nummer(w(70.5, 59) + QPointF(0, 15), 10);
}

// Meetles 4: a flanged bush, flange 60 mm across and 10 thick, body 36 mm
// across, 50 long in all, bore 20 mm with a counterbore of 26 mm, 8 deep, in
// the flange; four holes of 7 mm on a circle of 48 mm. Half section at the left,
// end view of the flange at the right. Outside jaws: 1, 2, 3, 4; inside jaws:
// 5, 6, 8, and 9 over the outer walls of two opposite holes; depth rod: 7, 10.
void bus(Tekening& t)
{
    constexpr double s = 3.0; // pixels per millimetre
    t.tekst({12, 20}, QStringLiteral("Meetles 4:  flensbus"), 0, 9.75);

    // Side view in section: x along the axis from the flange face, y from the axis (up is positive).
    const QPointF o(95, 172);
    auto z = [&](double x, double y) { return o + QPointF(x * s, -y * s); };
    t.tekst(z(52, -31), QStringLiteral("Doorsnede"), 8);
    for (const double teken : {1.0, -1.0}) {
        t.doorsnede(veelhoek({z(0, teken * 13), z(8, teken * 13), z(8, teken * 10), z(50, teken * 10), z(50, teken * 18),
                              z(10, teken * 18), z(10, teken * 30), z(0, teken * 30)}));
    }
    // The holes of the flange lie beside the cut: seen through, dashed.
    t.verborgen(z(0, 20.5), z(10, 20.5));
    t.verborgen(z(0, 27.5), z(10, 27.5));
    t.hartlijn(z(-6, 0), z(56, 0));

    // 1: length, below.
    t.hulplijn(z(0, -32), z(0, -39));
    t.hulplijn(z(50, -20), z(50, -39));
    t.maatlijn(z(0, -36), z(50, -36));
    t.nummer(z(25, -36) + QPointF(0, 14), 1);
    // 2: thickness of the flange, above.
    t.hulplijn(z(0, 32), z(0, 38));
    t.hulplijn(z(10, 32), z(10, 38));
    t.maatlijn(z(0, 35), z(10, 35));
    t.nummer(z(5, 35) + QPointF(0, -14), 2);
    // 3: diameter of the flange, left.
    t.hulplijn(z(-2, 30), z(-14, 30));
    t.hulplijn(z(-2, -30), z(-14, -30));
    t.maatlijn(z(-11, 30), z(-11, -30));
    t.nummer(z(-11, 0) - QPointF(16, 12), 3);
    // 4: diameter of the body, right.
    t.hulplijn(z(52, 18), z(66, 18));
    t.hulplijn(z(52, -18), z(66, -18));
    t.maatlijn(z(63, 18), z(63, -18));
    t.nummer(z(63, 0) + QPointF(16, -12), 4);
    // 5: the bore, inside at the far end.
    t.maatlijn(z(40, 10), z(40, -10));
    t.nummer(z(40, 0) + QPointF(-14, -12), 5);
    // 6 and 7 at the flange, each with a leader to its own number: 6 above
    // the axis, 7 below it.
    // 6: the counterbore, across it.
    t.maatlijn(z(4, 13), z(4, -13));
    t.lijn(z(4, 5), z(14, 5), 12);
    t.nummer(z(14, 5) + QPointF(9, 0), 6);
    // 7: depth of the counterbore, below the axis inside.
    t.maatlijn(z(0, -7), z(8, -7));
    t.lijn(z(8, -7), z(8, -10), 12);
    t.lijn(z(6, -7), z(14, -5), 12);
    t.nummer(z(14, -5) + QPointF(9, 0), 7);
    // 10: length of the body, above it.
    t.hulplijn(z(10, 32), z(10, 27));
    t.hulplijn(z(50, 20), z(50, 27));
    t.maatlijn(z(10, 24), z(50, 24));
    t.nummer(z(30, 24) - QPointF(0, 13), 10);

    // End view of the flange.
    const QPointF m(500, 168);
    t.tekst(m + QPointF(-40, -118), QStringLiteral("Zijaanzicht"), 8);
    t.cirkel(m, 30 * s, 0, 2, Qt::SolidLine, 7);
    t.cirkel(m, 13 * s, 0, 2, Qt::SolidLine, 15);
    t.cirkel(m, 10 * s, 0, 1);
    t.cirkel(m, 24 * s, 1, 1, Qt::DashDotLine);
    t.hartlijn(m + QPointF(-34 * s, 0), m + QPointF(34 * s, 0));
    t.hartlijn(m + QPointF(0, -34 * s), m + QPointF(0, 34 * s));
    for (const QPointF gat : {QPointF(0, -24), QPointF(24, 0), QPointF(0, 24), QPointF(-24, 0)})
        t.cirkel(m + gat * s, 3.5 * s, 0, 2, Qt::SolidLine, 15);

    // 8: diameter of a hole, across the top one.
    const QPointF boven = m + QPointF(0, -24 * s);
    t.maatlijn(boven + QPointF(-3.5 * s, 0), boven + QPointF(3.5 * s, 0));
    t.lijn(boven + QPointF(3.5 * s, 0), boven + QPointF(40, -28), 12);
    t.nummer(boven + QPointF(50, -30), 8);
    // 9: over the outer edges of two opposite holes.
    t.hulplijn(m + QPointF(-27.5 * s, 0), m + QPointF(-27.5 * s, 36 * s));
    t.hulplijn(m + QPointF(27.5 * s, 0), m + QPointF(27.5 * s, 36 * s));
    t.maatlijn(m + QPointF(-27.5 * s, 33 * s), m + QPointF(27.5 * s, 33 * s));
    t.nummer(m + QPointF(0, 33 * s) + QPointF(30, 0), 9);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Lettertypen::voorbereiden();
    QApplication app(argc, argv);
    Lettertypen::laad();
    const QDir map(QString::fromLocal8Bit(argv[1]));

    Tekening drie;
    blok(drie);
    Tekening vier;
    bus(vier);
    if (!drie.bewaar(map.filePath(QStringLiteral("METEN3.BMP"))) || !vier.bewaar(map.filePath(QStringLiteral("METEN4.BMP")))) {
        std::fprintf(stderr, "cannot write the workpiece pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
