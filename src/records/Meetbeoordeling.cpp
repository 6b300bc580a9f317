// SPDX-License-Identifier: EUPL-1.2
#include "Meetbeoordeling.h"

bool MaatGoed(double referentie, int gemeten)
{
    // Wrong when m - 10 > r or m + 10 < r, in that form: the sums are whole
    // numbers and exact, so only the reference itself decides at the edge.
    const double m = gemeten;
    return !(m - 10 > referentie || m + 10 < referentie);
}
