// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The classic look the screens were designed in: grey button faces, navy
// selection, the program's own fonts.
namespace Klassiek {
void toepassen();
}
