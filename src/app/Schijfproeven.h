// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Small tries in the data folder of what the program does there, with plain
// file calls on names of their own (".glijpeil-controle-<computer>-<pid>"),
// never on the program's files: make a file exclusively, write and sync it,
// replace a file whole by a rename (also one that is open), make a folder
// exclusively as the lock is made, remove a file that is open and the folder
// around it, remove a file right after closing it. On a network share each
// of these can behave otherwise than on a local disk; what each gives is
// what the lock and the whole-file writes rest on.
#include <QList>
#include <QString>

namespace Schijfproeven {

enum class Ernst { Goed, Info, Waarschuwing, Fout };

struct Uitslag {
    Ernst ernst;
    QString nl;
    QString en;
};

// Runs every try in map (which this user can write) and removes what it made.
QList<Uitslag> draai(const QString& map);

} // namespace Schijfproeven
