// SPDX-License-Identifier: EUPL-1.2
// The real program, started exactly as main() starts it, reporting the first
// painted frame of the opening picture on the sign-in screen. Started by
// bench_opstart, which owns the clock.
#include "EersteBeeld.h"

#include "app/Glijpeil.h"
#include "app/Opstart.h"
#include "signin/HoofdmenuVolgsysteem.h"

int main(int argc, char** argv)
{
    return startGlijpeil(argc, argv, [](Glijpeil& g) { EersteBeeld::meldNa(&g.aanmelden()); });
}
