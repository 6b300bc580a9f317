// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Files written whole (the settings, the reference values, the printouts) go
// first to a temporary file beside the old one, under a name that only this
// program makes, "<name>.glijpeil-tijdelijk-XXXXXX", and that file is then
// renamed over the old one. A crash leaves the old file or the new one, never
// half of one; and a symbolic link under the file's name is replaced by the
// new file, not written through to whatever it points at.
#include <QByteArray>
#include <QString>

namespace Vervangbestand {

// Makes a new, empty temporary file for pad (never opening an existing file
// or link) and gives its path; empty when none could be made, with the
// reason in fout.
QString maakTijdelijk(const QString& pad, QString* fout = nullptr);

// Renames tijdelijk over pad. Empty on success, else the system's reason;
// tijdelijk then stays, to be tried again or removed.
QString zetOpZijnPlaats(const QString& tijdelijk, const QString& pad);

// Writes inhoud whole as the file pad, through a temporary file. Empty on
// success, else the system's reason; the old file is then as it was.
QString schrijf(const QString& pad, const QByteArray& inhoud);

// Whether naam is a temporary file that this program made for the file
// bestandsnaam (letter case aside).
bool isTijdelijkVan(const QString& naam, const QString& bestandsnaam);

} // namespace Vervangbestand
