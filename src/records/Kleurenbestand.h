// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The teacher's "Goed leesbare kleuren" in a file of its own, kleuren.ini in
// the program folder, so that no other file changes its format:
//
//   [Kleuren]
//   GoedLeesbaar=1
//
// A missing or unreadable file, or any other value, means off: the program's
// own colours.
#include <QString>

namespace Kleurenbestand {

inline const QString Naam = QStringLiteral("kleuren.ini");

bool leesGoedLeesbaar(const QString& map);
// Written whole; empty on success, else the reason in Dutch.
QString schrijfGoedLeesbaar(const QString& map, bool aan);

} // namespace Kleurenbestand
