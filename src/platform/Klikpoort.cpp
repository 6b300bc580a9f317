// SPDX-License-Identifier: EUPL-1.2
#include "Klikpoort.h"

#include "Klok.h"

#include <QInputEvent>
#include <QWidget>

#include <cmath>

Klikpoort::Klikpoort(Klok& klok, QObject* ouder) : QObject(ouder), m_klok(klok)
{
}

void Klikpoort::bewaak(QWidget* w)
{
    m_bewaakt.insert(w);
    w->installEventFilter(this);
}

void Klikpoort::sluit()
{
    m_dicht = true;
    m_antwoordStempel = m_laatsteStempel;
    m_antwoordTijd = m_klok.verstreken();
}

void Klikpoort::open()
{
    if (!m_dicht)
        return;
    m_dicht = false;
    // The stamps count milliseconds of the window system's clock, which ran
    // on as long as ours since the answer.
    const double duur = std::max(0.0, m_klok.verstreken() - m_antwoordTijd);
    m_openStempel = m_antwoordStempel + static_cast<quint64>(std::ceil(duur * 1000));
}

bool Klikpoort::eventFilter(QObject* object, QEvent* event)
{
    if (!m_bewaakt.contains(object))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const quint64 stempel = static_cast<QInputEvent*>(event)->timestamp();
        // Input without a stamp (0) is judged by the gate alone.
        if (m_dicht || (stempel > m_antwoordStempel && stempel < m_openStempel))
            return true;
        m_laatsteStempel = stempel;
        return false;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        m_laatsteStempel = static_cast<QInputEvent*>(event)->timestamp();
        return false;
    default: return false;
    }
}
