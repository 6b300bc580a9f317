// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The one rule by which a measured value is judged against its reference: the
// grade of a measuring lesson, the colours of the teacher's results per pupil
// and the deviation graph must agree on it, to the hundredth.

// Right when the measured value m lies within a tenth of a millimetre of the
// reference r, both in hundredths: r - 10 <= m <= r + 10. A deviation of
// exactly 10 is right.
bool MaatGoed(double referentie, int gemeten);
