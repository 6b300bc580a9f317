// SPDX-License-Identifier: EUPL-1.2
#pragma once
// For the kill drills: every system call that changes a file of the program
// folder (a create, a write, a cut, a flush to the disk, a remove) passes
// here first. A drill or test sets after how many such calls the process is
// to stop as if its power went (SIGKILL); the program itself never sets it.
#include <functional>

namespace Onderbreking {

// After `aantal` more changing calls, stop at the next one; -1: never.
void zet(int aantal);
// The number of changing calls since the last zet.
int geteld();
// Tests: at the changing call `aantal` from now, haak runs first, once (what
// another workstation does just then), and the call then goes on.
void zetHaak(int aantal, std::function<void()> haak);
// Called before each changing system call.
void punt();

// Tests: haak runs once, before the holder's check `aantal` from now of
// whether the lock is still its own (as if it was taken over just then).
void zetControleHaak(int aantal, std::function<void()> haak);
// The checks since the last zetControleHaak.
int controlesGeteld();
// Called before each such check.
void controle();

} // namespace Onderbreking
