// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The opening picture of the sign-in screen, drawn by the program itself: of
// its 1440 x 600 pixels the window shows the top-left 641 x 479, and only that
// part is drawn, straight to the screen (a picture kept in memory would cost
// more than a megabyte, filled at every start, for a picture shown once).
class QPainter;
class QString;

namespace Openingsbeeld {
constexpr int Breedte = 641;
constexpr int Hoogte = 479;
// Paints every pixel of the visible part, from the top-left corner.
void teken(QPainter& p, const QString& makerregel);
}
