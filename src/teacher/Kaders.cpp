// SPDX-License-Identifier: EUPL-1.2
#include "Kaders.h"

#include "platform/Tekenaar.h"

namespace {
// Draws the four edges of the rectangle from (l, b) to (r, o): the top and left edges in
// lichtKant, the bottom and right edges in donkerKant.
void kader(Tekenaar& t, double l, double b, double r, double o, const QColor& lichtKant, const QColor& donkerKant)
{
    // Single rows and columns of pixels, both ends included.
    t.blok(l, b, r, b, lichtKant);
    t.blok(l, b, l, o, lichtKant);
    // The dark edges come after the light ones, so the two corners they share, bottom-left (l, o)
    // and top-right (r, b), are painted last in donkerKant.
    t.blok(l, o, r, o, donkerKant);
    t.blok(r, b, r, o, donkerKant);
}
} // namespace

void VerhoogdKader(Tekenaar& t, double links, double boven, double rechts, double onder)
{
    kader(t, links, boven, rechts, onder, Qt::white, Qt::black);
}

void VerzonkenKader(Tekenaar& t, double links, double boven, double rechts, double onder)
{
    // The same frame with the two colours swapped, so the light falls on the bottom and right.
    kader(t, links, boven, rechts, onder, Qt::black, Qt::white);
}
