#pragma once
#include <QImage>

// The opening picture of the sign-in screen: 1440 x 600 pixels, of which the
// window shows the top-left 641 x 479. Drawn by the program itself.
namespace Openingsbeeld {
QImage maak(const QString& makerregel);
}
