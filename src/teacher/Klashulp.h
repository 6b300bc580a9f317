// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Who in a class needs help, read from the grades and from lesson 1's miss
// counters: per lesson the class average and how many pupils did it, the
// pupils with a grade below 6 and the lessons concerned, and the parts of
// lesson 1 the class missed most. One model for the class overview's second
// page on the window and for its printout.
#include "Resultaten.h"

#include "records/LeerlingRecord.h"

#include <QList>
#include <QString>

#include <array>

namespace Klashulp {

constexpr int Lessen = 10;     // the reserve column holds no lesson
constexpr int MeestGemist = 3; // how many of lesson 1's parts are named, ties with the third besides

struct Zwakke {
    QString naam;
    QList<int> lessen; // the lessons with a grade of 1 to 5, in lesson order
    QList<int> cijfers; // their grades
};

struct Onderdeel {
    QString naam; // as the test asks for it
    int missers;  // of the whole class
};

struct Analyse {
    int leerlingen = 0;
    std::array<Resultaten::Gemiddelde, Lessen + 1> perLes{}; // 1..10: the grades of those who did it
    QList<Zwakke> onvoldoende; // in slot order
    QList<Onderdeel> meestGemist; // most misses first; parts nobody missed are left out
    int les1Gedaan = 0; // the pupils whose lesson 1 counters count
};

Analyse analyseer(const QList<LeerlingRecord>& klas);

// The name of lesson 1's question i (1..9), the part it asks for, as the test
// prints it: the i-th miss counter belongs to it.
QString les1Vraag(int i);

} // namespace Klashulp
