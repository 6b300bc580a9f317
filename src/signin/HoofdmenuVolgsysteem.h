#pragma once
// The first screen: sign-in, and the teacher module in the same window.
#include "platform/Scherm.h"

class Programma;

class HoofdmenuVolgsysteem : public Scherm {
    Q_OBJECT
public:
    HoofdmenuVolgsysteem(Podium& podium, Programma& programma);

private:
    Programma& m_p;
};
