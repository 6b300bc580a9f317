// SPDX-License-Identifier: EUPL-1.2
#pragma once
// A screen of the program: a borderless 641 x 479 window at the top-left corner
// of the stage, created once and kept for the whole run. Besides Qt's own paint
// (which only copies the drawing to the display) a screen has the program's
// paint event: opVerven() renders the screen's contents again. It is raised
// deterministically: when the screen is shown, when the screen above it or a
// modal box over it goes away, and on ververs(). Likewise opActiveren() runs
// when the screen becomes the active one.
#include "Tekenvlak.h"

class Podium;

class Scherm : public Tekenvlak {
    Q_OBJECT
public:
    static constexpr int Breedte = 641;
    static constexpr int Hoogte = 479;

    Scherm(Podium& podium, const QString& naam);

    // Show: the screen comes on top and becomes active (activate, then paint).
    void toon();
    // Hide: the screen below becomes active again.
    void verberg();
    bool isActief() const;

    // A program paint event soon (when the event loop runs); several requests make one.
    void vraagVerf();
    // A program paint event now.
    void ververs();

    Podium& podium() const { return m_podium; }

protected:
    virtual void opVerven() {}
    virtual void opActiveren() {}
    // A mouse button went down on the window itself (not on a control), at a
    // position in drawing units.
    virtual void opMuisNeer(QPointF positie, Qt::MouseButton knop) {}
    // A key went down while the window itself had the focus.
    virtual void opToets(int toets, const QString& tekst) {}

    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class Podium;
    void vraagActivering();

    Podium& m_podium;
    bool m_verfGevraagd = false;
    bool m_activeringGevraagd = false;
};
