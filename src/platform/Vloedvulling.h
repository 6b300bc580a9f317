// SPDX-License-Identifier: EUPL-1.2
#pragma once
#include <QBitArray>
#include <QColor>
#include <QImage>
#include <QPoint>

// The four-connected region of pixels around start that are not the border
// colour, as a mask of width*height bits (row by row). Empty when start lies
// outside the image or on the border colour. grenzen, when given, receives the
// smallest rectangle that holds the region.
QBitArray vloedgebied(const QImage& beeld, QPoint start, QRgb rand, QRect* grenzen = nullptr);

// Whether a hatch of the given fill style (4 up, 5 down, ...) covers device pixel (x, y).
bool arceringDekt(int vulstijl, int x, int y);
