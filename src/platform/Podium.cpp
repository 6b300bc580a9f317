// SPDX-License-Identifier: EUPL-1.2
#include "Podium.h"

#include "Scherm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <algorithm>

Podium::Podium(QWidget* ouder) : QWidget(ouder)
{
    setObjectName(QStringLiteral("Podium"));
    resize(Breedte, Hoogte);
    setAttribute(Qt::WA_NoSystemBackground);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nu) { focusVeranderd(nu); });
}

void Podium::getoond(Scherm* scherm)
{
    const bool wasActief = actief() == scherm;
    m_zichtbaar.removeAll(scherm);
    m_zichtbaar.append(scherm);
    scherm->QWidget::show();
    scherm->raise();
    if (!wasActief)
        scherm->vraagActivering();
    scherm->vraagVerf();
}

void Podium::verborgen(Scherm* scherm)
{
    const bool wasActief = actief() == scherm;
    m_zichtbaar.removeAll(scherm);
    scherm->QWidget::hide();
    if (wasActief && actief()) {
        actief()->vraagActivering();
        actief()->vraagVerf();
    }
}

void Podium::verfActief()
{
    if (Scherm* s = actief())
        s->vraagVerf();
}

bool Podium::kanFocusKrijgen(const Scherm* s, const QWidget* w)
{
    if (!w || !s || !s->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || w->focusProxy())
        return false;
    if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
        return false;
    // Of a group of option buttons only the chosen one is a Tab stop; the arrows choose within it.
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable() && b->autoExclusive() && !b->isChecked()) {
        const auto broers = b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
        return std::none_of(broers.begin(), broers.end(), [](const QAbstractButton* o) {
            return o->isCheckable() && o->autoExclusive() && o->isChecked() && o->isVisible() && o->isEnabled();
        });
    }
    return true;
}

bool Podium::focusNextPrevChild(bool volgende)
{
    Scherm* s = actief();
    if (!s)
        return QWidget::focusNextPrevChild(volgende);
    QWidget* van = window()->focusWidget();
    // Qt asks for the next control also when the focused one was just hidden
    // or switched off: it is then left as soon as possible, and given back
    // to the one before it once the program is done.
    const bool verloren = van && s->isAncestorOf(van) && (!van->isVisible() || !van->isEnabled());
    QWidget* begin = van && s->isAncestorOf(van) ? van : s;
    QWidget* w = begin;
    QWidget* gekozen = nullptr;
    do {
        w = volgende ? w->nextInFocusChain() : w->previousInFocusChain();
        if (kanFocusKrijgen(s, w))
            gekozen = w;
    } while (!gekozen && w != begin && w);
    m_zelfVerplaatst = verloren;
    if (gekozen)
        gekozen->setFocus(volgende ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    else
        s->setFocus(Qt::OtherFocusReason);
    m_zelfVerplaatst = false;
    if (verloren)
        QTimer::singleShot(0, this, [this, s, stop = QPointer<QWidget>(gekozen ? gekozen : s)] { herstelFocus(s, stop); });
    return true;
}

void Podium::focusVeranderd(QWidget* nu)
{
    Scherm* s = actief();
    if (m_zelfVerplaatst || !s || !nu || !s->isAncestorOf(nu))
        return;
    auto& volgorde = m_focusVolgorde[s];
    volgorde.removeAll(nullptr);
    volgorde.removeAll(nu);
    volgorde.append(nu);
    if (volgorde.size() > 16)
        volgorde.removeFirst();
}

void Podium::herstelFocus(Scherm* s, QPointer<QWidget> tussenstop)
{
    if (actief() != s)
        return;
    QWidget* nu = window()->focusWidget();
    // The program gave the focus to a control of its choice: that stands.
    if (nu && nu != tussenstop && s->isAncestorOf(nu) && nu->isVisible() && nu->isEnabled())
        return;
    const auto& volgorde = m_focusVolgorde.value(s);
    for (auto it = volgorde.crbegin(); it != volgorde.crend(); ++it) {
        if (kanFocusKrijgen(s, *it)) {
            (*it)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
