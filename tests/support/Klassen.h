// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Pupil files for tests, written through the records layer.
#include "records/LeerlingRecord.h"

#include <QString>
#include <QStringList>

namespace Klassen {
// A record for a pupil "Voornaam Achternaam" (or "Voornaam|Tussenvoegsel|Achternaam").
LeerlingRecord leerling(const QString& klas, const QString& naam, const QString& wachtwoord = {});
// Appends a class with these pupils to the pupil file in map; gives its number.
int voegToe(const QString& map, const QString& klas, const QStringList& namen);
// Reads record n of the pupil file in map, under its lock.
LeerlingRecord lees(const QString& map, int nummer);
// Record n as it stands on disk at this moment, past the lock: what a test
// looks at while another workstation holds it.
LeerlingRecord opSchijf(const QString& map, int nummer);
void schrijf(const QString& map, int nummer, const LeerlingRecord& r);
} // namespace Klassen
