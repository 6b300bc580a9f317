// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The moment a start-up measurement stops its clock: the first frame of a
// window has been painted and has reached the X server, so a user would now
// see it. Shared by the program's measurement and the empty-window floor, so
// both stop their clock in exactly the same way.
class QWidget;

namespace EersteBeeld {

// Watches the widget. After its first paint while it is visible has been
// flushed to the display server, writes one line
//     <CLOCK_MONOTONIC nanoseconds> <VmHWM kB> <VmRSS kB>
// on the file descriptor named by BENCH_MELD_FD (standard output when unset)
// and ends the process at once.
void meldNa(QWidget* venster);

} // namespace EersteBeeld
