// SPDX-License-Identifier: EUPL-1.2
#include "Openingsbeeld.h"

#include "platform/Lettertypen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Openingsbeeld {

namespace {

// A caliper in outline: the ruler with its scale, the slide with the vernier,
// the two jaws. Only decoration; the lessons draw the real instrument.
void tekenGlijpeiler(QPainter& p, QPointF o)
{
    const QColor staal(0xD8, 0xD8, 0xE0), rand(0x30, 0x30, 0x40);
    p.setPen(QPen(rand, 2));
    p.setBrush(staal);
    p.drawRect(QRectF(o.x(), o.y(), 520, 46));                                    // ruler
    p.drawPolygon(QPolygonF({o + QPointF(0, 46), o + QPointF(40, 46), o + QPointF(40, 150),
                             o + QPointF(20, 170), o + QPointF(0, 150)}));        // fixed jaw
    p.setBrush(QColor(0xC8, 0xE8, 0xC8));
    p.drawRect(QRectF(o.x() + 120, o.y() - 14, 120, 74));                         // slide
    p.drawPolygon(QPolygonF({o + QPointF(120, 60), o + QPointF(160, 60), o + QPointF(160, 150),
                             o + QPointF(140, 170), o + QPointF(120, 150)}));     // moving jaw
    p.setPen(QPen(rand, 1));
    for (int i = 0; i <= 100; ++i) {
        const double x = o.x() + 50 + i * 4.6;
        p.drawLine(QPointF(x, o.y() + 46), QPointF(x, o.y() + 46 - (i % 10 == 0 ? 14 : i % 5 == 0 ? 10 : 6)));
    }
    for (int i = 0; i <= 20; ++i) {
        const double x = o.x() + 130 + i * 4.37;
        p.drawLine(QPointF(x, o.y() + 60), QPointF(x, o.y() + 60 - (i % 2 == 0 ? 10 : 6)));
    }
}

} // namespace

void teken(QPainter& p, const QString& makerregel)
{
    // The picture uses few text sizes: each costs time to prepare at start.
    p.save();
    QLinearGradient lucht(0, 0, 0, Hoogte);
    lucht.setColorAt(0, QColor(0x10, 0x20, 0x60));
    lucht.setColorAt(1, QColor(0x30, 0x70, 0xB0));
    p.fillRect(QRect(0, 0, Breedte, Hoogte), lucht);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QColor(0xFF, 0xE0, 0x60));
    p.setFont(Lettertypen::scherm(40));
    p.drawText(QRect(0, 40, 641, 70), Qt::AlignHCenter, QStringLiteral("GLIJPEIL"));
    p.setPen(Qt::white);
    p.setFont(Lettertypen::scherm(12));
    p.drawText(QRect(0, 116, 641, 30), Qt::AlignHCenter, QStringLiteral("Werken met de glijpeiler"));

    tekenGlijpeiler(p, QPointF(60, 200));

    p.setFont(Lettertypen::scherm(8.25));
    p.setPen(QColor(0xD0, 0xE0, 0xFF));
    p.drawText(QRect(0, 390, 641, 20), Qt::AlignHCenter, makerregel);
    p.setFont(Lettertypen::scherm(12));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 425, 641, 24), Qt::AlignHCenter, QStringLiteral("Druk op de linker muisknop om te beginnen."));
    p.restore();
}

} // namespace Openingsbeeld
