// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The main() of every test program: headless (offscreen) Qt, the program's
// embedded fonts, and an optional helper mode for tests that need a second
// process (see draaiHulpproces).
#include <QApplication>
#include <QTest>

namespace testhoofd {
void voorbereiden(); // before QApplication
void naStart();      // after QApplication: fonts, style
} // namespace testhoofd

#define GLIJPEIL_TEST_MAIN(Klasse)                                                  \
    int main(int argc, char** argv)                                                 \
    {                                                                               \
        testhoofd::voorbereiden();                                                  \
        QApplication app(argc, argv);                                               \
        testhoofd::naStart();                                                       \
        Klasse test;                                                                \
        return QTest::qExec(&test, argc, argv);                                     \
    }
