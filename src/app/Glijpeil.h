// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The running program: its services, its state, the background window and the
// screens, put together once. main() makes one; the screen-level tests make one
// on a temporary folder with scripted services.
#include "Achtergrond.h"
#include "state/Programma.h"

#include <memory>

class HoofdmenuVolgsysteem;
class GlijpeilerHoofdmenu;

class Glijpeil {
public:
    explicit Glijpeil(Diensten diensten);
    ~Glijpeil();

    // The start-up sequence of the background window.
    void start();

    Programma& programma() { return m_programma; }
    Achtergrond& achtergrond() { return m_achtergrond; }
    HoofdmenuVolgsysteem& aanmelden() { return *m_aanmelden; }
    GlijpeilerHoofdmenu& lesmenu();

private:
    Programma m_programma;
    Achtergrond m_achtergrond;
    HoofdmenuVolgsysteem* m_aanmelden;
};
