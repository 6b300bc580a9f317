// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Keeps out the clicks that follow an accepted answer until the page it earned
// is fully shown. The second click of a double-click, or an impatient one, was
// meant for the page before; judged on the next page it would count as a miss.
// Such a click comes in one of two ways: while the page is still being drawn
// (an animation lets clicks in), or held back until it is drawn (a flash keeps
// them waiting). The second kind is known by the time stamp the window system
// gave it when the button went down: before the page was complete.
#include <QObject>
#include <QSet>

class Klok;
class QWidget;

class Klikpoort : public QObject {
public:
    explicit Klikpoort(Klok& klok, QObject* ouder = nullptr);

    // Mouse presses on w are kept out while the gate is shut.
    void bewaak(QWidget* w);
    // The mouse or key input being handled (or else the last one on a guarded
    // control) made an answer that was accepted: the gate shuts.
    void sluit();
    // The page the answer earned is fully shown: the gate opens for clicks
    // made from now on.
    void open();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Klok& m_klok;
    QSet<QObject*> m_bewaakt;
    bool m_dicht = false;
    quint64 m_laatsteStempel = 0; // of the last input let through to a guarded control
    quint64 m_antwoordStempel = 0;
    double m_antwoordTijd = 0;    // the clock when the gate shut
    quint64 m_openStempel = 0;    // presses stamped after the answer and before this were too early
};
