// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Why a file could not be opened, read or written, in Dutch. Qt's own reasons
// are English ("Filename refers to a directory") and have no place in the
// program's Dutch messages.
#include <QString>

class QFileDevice;

// As a clause, to stand in brackets: "er staat een map met de naam METEN.DAT".
QString foutreden(const QFileDevice& bestand);
// As a sentence of its own: "Er staat een map met de naam METEN.DAT."
QString foutredenZin(const QFileDevice& bestand);
// Why a file that is written whole (beside it, then renamed over it) could
// not be written, from what stands in the way in the folder.
QString schrijfreden(const QString& pad);
