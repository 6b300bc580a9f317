// SPDX-License-Identifier: EUPL-1.2
#pragma once
// What the teacher module needs of the window it shares with the sign-in: the
// screen to draw on, the window's controls, and the four routines of the
// sign-in that serve the module's states as well. The sign-in window offers
// this and makes the module; the module knows nothing else of the sign-in.
#include "Vensterbedieningen.h"

class Scherm;

class Leraarvenster {
public:
    virtual Scherm& scherm() = 0;
    virtual Vensterbedieningen& bedieningen() = 0;

    // The class list read afresh and shown, as the sign-in shows it (state KlasKiezen).
    virtual void ToonKlassenLijst() = 0;
    // The window's drawing for the current state.
    virtual void TekenScherm() = 0;
    // The instruction line of the current state.
    virtual void ToonInstructie() = 0;
    // A choice in List1, handed to the state it is made in.
    virtual void KiesUitLijst() = 0;

protected:
    ~Leraarvenster() = default;
};
