// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The classic look the screens were designed in: grey button faces, navy
// selection, the program's own fonts.
namespace Klassiek {
void toepassen();
// The grey of a switched-off control's text, after "Goed leesbare kleuren" changed.
void zetUitgezetKleur();
}
