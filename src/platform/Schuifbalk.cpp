#include "Schuifbalk.h"

#include <QScrollBar>

Schuifbalk::Schuifbalk(QWidget* ouder, const QString& naam, const QRect& plaats) : QWidget(ouder)
{
    setObjectName(naam);
    setGeometry(plaats);
    m_balk = new QScrollBar(Qt::Horizontal, this);
    m_balk->setObjectName(naam + QStringLiteral("_balk"));
    m_balk->setGeometry(0, 0, plaats.width(), plaats.height());
    connect(m_balk, &QScrollBar::valueChanged, this, [this] {
        if (m_balk->isSliderDown())
            emit schuift(waarde());
        else
            emit veranderd(waarde());
    });
    connect(m_balk, &QScrollBar::sliderReleased, this, [this] { emit veranderd(waarde()); });
    zetBereik(0, 32767);
}

void Schuifbalk::zetBereik(int minimum, int maximum)
{
    m_min = minimum;
    m_max = maximum;
    // Qt's minimum is always at the left. A bar that runs downwards is kept in
    // Qt as its negative, so that arrows, trough and thumb all go the right way.
    const int oud = waarde();
    m_teken = minimum > maximum ? -1 : 1;
    const QSignalBlocker stil(m_balk);
    m_balk->setRange(m_teken * minimum, m_teken * maximum);
    m_balk->setValue(m_teken * qBound(qMin(minimum, maximum), oud, qMax(minimum, maximum)));
}

void Schuifbalk::zetStappen(int klein, int groot)
{
    m_balk->setSingleStep(klein);
    m_balk->setPageStep(groot);
}

int Schuifbalk::waarde() const
{
    return m_teken * m_balk->value();
}

void Schuifbalk::zetWaarde(int waarde)
{
    m_balk->setValue(m_teken * waarde);
}
