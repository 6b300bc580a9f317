// SPDX-License-Identifier: EUPL-1.2
#pragma once
// While one lives, the program takes no click and no key: they are dropped,
// not kept for later. For the moments the program is busy with something the
// user cannot hurry (waiting for the pupil file while another workstation has
// it): a key pressed then must not act on whatever screen stands afterwards.
// The window is still painted, and the pointer still moves.
#include <QObject>

class Invoerstop : public QObject {
public:
    Invoerstop();
    ~Invoerstop() override;
    Invoerstop(const Invoerstop&) = delete;
    Invoerstop& operator=(const Invoerstop&) = delete;

    // Whether e is the user's input (a key, a click, the wheel, a touch).
    static bool isInvoer(const QEvent* e);

protected:
    bool eventFilter(QObject* doel, QEvent* e) override;
};
