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

// Drills of a workstation that stands still: at every system call on the
// program folder (a read as well as a write), counted from zetStop, and at
// call `aantal` haak runs first, once (it may stop the process there until a
// drill lets it go on); -1: never.
void zetStop(int aantal, std::function<void()> haak);
// The calls since the last zetStop.
int aanroepenGeteld();
// Called before each system call on the program folder.
void aanroep();

} // namespace Onderbreking
