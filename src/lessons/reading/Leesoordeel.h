// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Judging the pupil on the reading lesson, without a widget in sight: which
// ruler or vernier line a click found, and how misses and grades go into the
// pupil's result fields.
#include "records/VastVeld.h"

#include <QPointF>
#include <QString>

namespace Leesoordeel {

// The millimetre line of the ruler under a click (ruler coordinates): m when
// the click is within a pixel of the line of m mm, -1 when it is not accurate
// enough. Above the millimetre lines (y 45 or less) no line can be meant: that
// is not accurate enough either, so the pupil always hears why.
int liniaalStreep(QPointF klik);

// The vernier value under a click (vernier coordinates): 0 to 10 in halves for
// the 21 lines, within a pixel of the line and between y 85 and 110; -1 elsewhere.
double noniusWaarde(QPointF klik);

// The whole millimetres read at ruler position p.
int heleMillimeters(int p);

// A part is done once its field holds a grade (characters 11 to 14).
bool gedaan(const VastVeld<15>& veld);

// One more miss of exercise k (1..10) in character k. The counter is one
// character: past nine it stays at nine.
void telMisser(VastVeld<15>& veld, int k);

// The grade for a part's errors: 10 less one per error, at least 1.
int cijfer(int fouten);
// The grade in characters 11 to 14, left-aligned; the miss counters and the
// last character stay.
void zetCijfer(VastVeld<15>& veld, int cijfer);

// The keyword panel during an exercise: «Maat  3» CR «Fout  1».
QString stand(int oefening, int fouten);

} // namespace Leesoordeel
