// SPDX-License-Identifier: EUPL-1.2
#include "Invoerstop.h"

#include <QCoreApplication>
#include <QEvent>

Invoerstop::Invoerstop()
{
    // A filter on the application object sees the events of every object. The application must
    // exist at construction and at destruction.
    QCoreApplication::instance()->installEventFilter(this);
}

Invoerstop::~Invoerstop()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool Invoerstop::isInvoer(const QEvent* e)
{
    // Mouse moves and paint events are not listed, so the pointer moves and the window repaints.
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

bool Invoerstop::eventFilter(QObject* doel, QEvent* e)
{
    // Returning true drops the event for good. Every other event goes to the default filter, which
    // lets it through.
    return isInvoer(e) || QObject::eventFilter(doel, e);
}
