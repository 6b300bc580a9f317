// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Reads a picture file for a drawing area. A picture the reader reports an
// error for, or a Windows bitmap whose pixel data are shorter than its header
// says (a copy that was cut off), is no picture: shown as far as it got, it
// would leave the rest of the drawing area black without a word.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace Beeldbestand {

// The picture; a null image when there is none to show.
QImage lees(const QString& pad);

// Whether the bytes of a file hold all the pixel data that a Windows bitmap
// header at their start announces. True for anything that is not a bitmap.
bool bitmapVolledig(const QByteArray& bestand);

} // namespace Beeldbestand
