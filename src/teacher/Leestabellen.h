// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The teacher's results in words, for a screen reader: the tables the window
// draws, each cell saying what it holds and what it is ("Les 3: 7"). What the
// drawing shows by colour alone (a grade below 6, a wrong measurement) is said
// in words too.
#include "Klashulp.h"

#include "records/LeerlingRecord.h"

#include <QList>
#include <QStringList>

namespace Leestabellen {

struct Tabel {
    QString naam;
    QStringList koppen;
    QList<QStringList> rijen;
};

// "Resultaten per KLAS": a row per pupil, the name, the ten lessons and the average.
Tabel klas(const QString& klasnaam, const QList<LeerlingRecord>& leerlingen);
// "Wie heeft hulp nodig?": each lesson's average, lesson 1's parts missed
// most, and the pupils below a 6.
Tabel hulp(const QString& klasnaam, const Klashulp::Analyse& a);
// "Resultaten per LEERLING": the ten lessons' grades beside the measuring
// lesson's ten measurements, each measured value with its reference.
Tabel leerling(const LeerlingRecord& r, int meetles, const std::array<double, 11>& referenties);

} // namespace Leestabellen
