// SPDX-License-Identifier: EUPL-1.2
#include "Vorm.h"

#include <QPainter>

Vorm::Vorm(QWidget* ouder, const QString& naam, const QRect& plaats, const QColor& kleur, Soort soort)
    : QWidget(ouder), m_kleur(kleur), m_soort(soort)
{
    setObjectName(naam);
    setGeometry(plaats);
    // The shape takes no mouse events, so clicks reach whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Vorm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_soort == Soort::Lijn) {
        p.fillRect(rect(), m_kleur);
        return;
    }
    p.setPen(m_kleur);
    // Shrunk by one pixel right and bottom so that the one-pixel outline's right and bottom edges
    // stay inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
