// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Three-dimensional frames drawn on a surface, each edge one pixel wide:
// raised (white left and top, black right and bottom) and sunken (the reverse).
class Tekenaar;

void VerhoogdKader(Tekenaar& t, double links, double boven, double rechts, double onder);
void VerzonkenKader(Tekenaar& t, double links, double boven, double rechts, double onder);
