#pragma once
// For the kill drills: every system call that changes a file of the program
// folder (a create, a write, a cut, a flush to the disk, a remove) passes
// here first. A drill or test sets after how many such calls the process is
// to stop as if its power went (SIGKILL); the program itself never sets it.
namespace Onderbreking {

// After `aantal` more changing calls, stop at the next one; -1: never.
void zet(int aantal);
// The number of changing calls since the last zet.
int geteld();
// Called before each changing system call.
void punt();

} // namespace Onderbreking
