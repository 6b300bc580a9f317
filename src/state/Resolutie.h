// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The display mode: remembered and switched to 640 x 480 at start, restored at stop.
class Programma;

namespace Resolutie {
void OnthoudResolutie(Programma& p);
void ZetLageResolutie(Programma& p);
void HerstelResolutie(Programma& p);
void WisselResolutie(Programma& p, int breedte, int hoogte);
} // namespace Resolutie
