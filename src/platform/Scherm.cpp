// SPDX-License-Identifier: EUPL-1.2
#include "Scherm.h"

#include "Podium.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
const QEvent::Type ActiveerGebeurtenis = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type VerfGebeurtenis = static_cast<QEvent::Type>(QEvent::registerEventType());
} // namespace

Scherm::Scherm(Podium& podium, const QString& naam) : Tekenvlak(&podium), m_podium(podium)
{
    setObjectName(naam);
    setWindowTitle(naam);
    plaats(0, 0, Breedte, Hoogte);
    // A click on the screen itself, or on a disabled control (Qt hands that
    // click on to the screen), leaves the keyboard focus in the control that
    // had it, and Tab passes the screen by. It takes the focus only when it
    // becomes active with no control to give it to (see event()).
    setFocusPolicy(Qt::NoFocus);
    QWidget::hide();
}

void Scherm::toon()
{
    m_podium.getoond(this);
}

void Scherm::verberg()
{
    m_podium.verborgen(this);
}

bool Scherm::isActief() const
{
    return m_podium.actief() == this;
}

void Scherm::vraagVerf()
{
    if (m_verfGevraagd)
        return;
    m_verfGevraagd = true;
    QCoreApplication::postEvent(this, new QEvent(VerfGebeurtenis));
}

void Scherm::vraagActivering()
{
    if (m_activeringGevraagd)
        return;
    m_activeringGevraagd = true;
    QCoreApplication::postEvent(this, new QEvent(ActiveerGebeurtenis));
}

void Scherm::ververs()
{
    if (isVisible())
        opVerven();
}

bool Scherm::event(QEvent* e)
{
    if (e->type() == ActiveerGebeurtenis) {
        m_activeringGevraagd = false;
        if (isActief()) {
            // Keys go to the active screen: to its control that last had the
            // focus, or to the window itself.
            QWidget* f = QApplication::focusWidget();
            if (!f || !isAncestorOf(f))
                setFocus(Qt::OtherFocusReason);
            opActiveren();
        }
        return true;
    }
    if (e->type() == VerfGebeurtenis) {
        m_verfGevraagd = false;
        if (isVisible())
            opVerven();
        return true;
    }
    return Tekenvlak::event(e);
}

void Scherm::mousePressEvent(QMouseEvent* e)
{
    opMuisNeer(naarEenheden(e->position()), e->button());
}

void Scherm::keyPressEvent(QKeyEvent* e)
{
    // Places on the window itself (cells of a table, words on a page) take
    // the keys that move and choose; the rest are the screen's own.
    if (plekToets(e))
        return;
    opToets(e->key(), e->text());
}
