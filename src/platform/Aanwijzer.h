// SPDX-License-Identifier: EUPL-1.2
#pragma once
#include <QApplication>

// The hourglass pointer for as long as the object lives.
class Zandloper {
public:
    Zandloper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Zandloper() { QApplication::restoreOverrideCursor(); }
    Zandloper(const Zandloper&) = delete;
    Zandloper& operator=(const Zandloper&) = delete;
};
