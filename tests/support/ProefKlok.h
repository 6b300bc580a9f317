// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The instant clock of the tests, whose waits also move the stamps of the
// test's mouse events on: a click that a test makes after the program waited
// two seconds is stamped two seconds later, as at a real desk. A test that
// means a click to come earlier (during a wait) builds it with its own stamp.
#include "platform/Klok.h"

#include <QTest>

#include <cmath>

class ProefKlok : public DirecteKlok {
public:
    void wacht(double seconden) override
    {
        schuifStempelsOp(seconden);
        DirecteKlok::wacht(seconden);
    }
    void pauzeer(double seconden) override
    {
        schuifStempelsOp(seconden);
        DirecteKlok::pauzeer(seconden);
    }

private:
    static void schuifStempelsOp(double seconden) { QTest::lastMouseTimestamp += static_cast<int>(std::ceil(seconden * 1000)); }
};
