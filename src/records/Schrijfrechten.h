// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Whether this user can change the data files that are already in the data
// folder. The pupil file is written in place, so it must be writable itself;
// the settings, the reference values and the colours are replaced whole (a
// new file renamed over the old one), so the folder must let this user do
// that. A school that gives every user one group sometimes finds that the
// first user's files were made without group write: the start says so at
// once, rather than a pupil's first grade failing.
#include <QString>
#include <QStringList>

namespace Schrijfrechten {

struct Bestand {
    QString naam;       // as found in the folder
    QString waarom;     // why it cannot be written (Dutch), e.g. "alleen eigenaar piet mag schrijven"
};

// The data files of the folder that exist and that this user cannot change.
// Empty when the folder itself cannot be written: that has its own message.
QList<Bestand> nietTeSchrijven(const QString& map);

// The names the program keeps its data in, in the order they are reported.
QStringList gegevensbestanden();

// The warning at the start, or empty when every file can be written.
QString melding(const QList<Bestand>& bestanden);

} // namespace Schrijfrechten
