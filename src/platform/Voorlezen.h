// SPDX-License-Identifier: EUPL-1.2
#pragma once
// What a screen reader gets of a drawing surface: the text printed on it,
// which it cannot see in the pixels, as lines of words.
#include <QRectF>
#include <QString>

class Tekenaar;

namespace Voorlezen {

// The texts printed inside gebied (drawing units, where each text starts),
// one line per printing line from top to bottom, the pieces of a line from
// left to right; blank runs made one blank.
QString tekstIn(const Tekenaar& t, const QRectF& gebied);

// "S T O P P E N" said as the word it spells: "Stoppen". Other captions
// keep their words, their runs of blanks made one.
QString inWoorden(const QString& opschrift);

} // namespace Voorlezen
