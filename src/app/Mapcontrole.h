// SPDX-License-Identifier: EUPL-1.2
#pragma once
// glijpeil --controleer: what an administrator asks of a workstation from a
// terminal (over ssh, no display): which data folder the program would use
// and where it was named, what it lies on, whether this user can do there
// what the program does (make, write, rename, lock, remove), whether the
// data files already there can be written, and how much room is left. The
// report is in Dutch and English; the exit code says it in a word.
#include "Schijfproeven.h"

#include <QList>
#include <QString>

namespace Mapcontrole {

// The exit codes: all good, a fault that stops the program from storing, or
// only something to look at.
enum Code { Goed = 0, Fout = 1, Waarschuwing = 3 };

struct Rapport {
    QList<Schijfproeven::Uitslag> regels;
    int code = Goed;
    QString tekst() const;
};

// optie: --map as given (empty: none); the rest as Datamap::kies takes it.
Rapport controleer(const QString& optie, const QString& instellingen, const QString& programmamap, const QString& werkmap);

} // namespace Mapcontrole
