// SPDX-License-Identifier: EUPL-1.2
#include "Paneel3D.h"

#include "Palet.h"

#include "Spaties.h"
#include "Toegang.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

void tekenReliëf(QPainter& p, const QRect& r, bool verhoogd)
{
    const QColor licht = Qt::white, donker = QColor(0x80, 0x80, 0x80);
    p.setPen(verhoogd ? licht : donker);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(verhoogd ? donker : licht);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

Paneel3D::Paneel3D(QWidget* ouder, const QString& naam, const QRect& plaats) : QWidget(ouder)
{
    setObjectName(naam);
    setGeometry(plaats);
    setFont(Lettertypen::scherm(8.25));
    Toegang::installeer();
}

void Paneel3D::zetOpschrift(const QString& tekst)
{
    const bool anders = tekst != m_opschrift;
    m_opschrift = tekst;
    update();
    // A screen reader hears a new keyword or score as it comes.
    if (anders && QAccessible::isActive() && accessibleName().isEmpty()) {
        QAccessibleEvent e(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
}

void Paneel3D::zetTekstkleur(const QColor& kleur)
{
    m_tekstkleur = kleur;
    update();
}

void Paneel3D::zetAchtergrond(const QColor& kleur)
{
    m_achtergrond = kleur;
    update();
}

void Paneel3D::zetLettertype(const Lettertypen::Stijl& stijl)
{
    setFont(Lettertypen::scherm(stijl));
    update();
}

void Paneel3D::zetUitlijning(Qt::Alignment uitlijning)
{
    m_uitlijning = uitlijning;
    update();
}

void Paneel3D::zetPassend(bool passend)
{
    m_passend = passend;
    update();
}

void Paneel3D::zetOmslag(bool omslag)
{
    m_omslag = omslag;
    update();
}

void Paneel3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_achtergrond);
    tekenReliëf(p, rect(), true);
    if (!m_opschrift.isEmpty()) {
        p.setPen(Palet::tekstOp(m_tekstkleur, m_achtergrond));
        // Blanks at the start of a caption are its margin: keep them. A carriage
        // return (alone or before a line feed) starts a new line.
        QString tekst = m_opschrift;
        tekst.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QFont f = font();
        const QRect vak = rect().adjusted(3, 1, -3, -1);
        if (m_passend && !m_omslag) {
            // The lines as they take room when drawn: a centred caption's
            // blanks at the end move it too ("Naam : "). Measured on this
            // widget, whose scale the drawing has: at 2.25 times the letters
            // come out wider than the unscaled font says.
            const bool links = (m_uitlijning & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
            auto breedte = [&](const QFont& lettertype) {
                const QFontMetricsF maat(lettertype, this);
                qreal b = 0;
                for (const QString& regel : tekst.split(QLatin1Char('\n')))
                    b = qMax(b, maat.horizontalAdvance(links ? zonderSlotspaties(regel) : regel));
                return b;
            };
            while (f.pixelSize() > 6 && breedte(f) > vak.width())
                f.setPixelSize(f.pixelSize() - 1);
        }
        p.setFont(f);
        const int vlaggen = m_omslag ? Qt::TextWordWrap : tekst.contains(QLatin1Char('\n')) ? 0 : Qt::TextSingleLine;
        p.drawText(vak, static_cast<int>(m_uitlijning) | vlaggen, tekst);
    }
}

void Paneel3D::mousePressEvent(QMouseEvent* e)
{
    e->accept();
}

void Paneel3D::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (bijKlik && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        bijKlik();
}
