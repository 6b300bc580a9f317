// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The nine parts of the instrument that lesson 1 names, each with its
// question-mark button beside the drawing and the leader line that joins the
// button to the part. All positions are in drawing units of the picture
// (fifteenths of a pixel).
#include "platform/Tekenvlak.h"

#include <QList>
#include <QPointF>
#include <QString>

class Klok;

namespace Onderdelen {

constexpr int Aantal = 9;
constexpr double KnopBreedte = 700;
constexpr double KnopHoogte = 300;

struct Onderdeel {
    int nummer;
    QString naam;      // as the keyword panel shows it
    QPointF knop;      // top-left corner of the button
    double raakOnder;  // the lowest y of its hit rectangle (the top row's is shorter)
    QList<QPointF> leider;
    QList<QPointF> stippen;
    QPointF vraagteken; // where the button's "?" stands
};

// The part numbered 1 to 9.
const Onderdeel& onderdeel(int nummer);

// The part whose button's hit rectangle (bounds included) holds p; 0 for none.
int raak(QPointF p);

// One button as freshly drawn: grey, framed, bevelled, with a green "?".
void tekenKnop(Tekenvlak& v, const Onderdeel& o);
// The bevel of a pressed or a released button.
void tekenIngedrukt(Tekenvlak& v, const Onderdeel& o);
void tekenLosgelaten(Tekenvlak& v, const Onderdeel& o);
// The leader of part n (0: nothing) and its "?" in palette colour c.
void TekenLeider(Tekenvlak& v, int n, int c);
// All nine buttons, then all leaders in blue.
void TekenKnoppen(Tekenvlak& v);

// The nine buttons as places to choose with the keyboard, row by row from the
// top left, each over its hit rectangle; named by their order only
// ("onderdeel 3 van 9"), so the name never gives the answer away.
QList<Tekenvlak::Plek> plekken();

} // namespace Onderdelen
