// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The reference measurements in "METEN.DAT" are stored multiplied by the code
// of a key character, so that the file shows no plain figures.
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Table t (1..4) of measuring lesson t; entries 1..10 in hundredths of a
// millimetre; index 0 of each table and table 0 are not used.
using ReferentieTabellen = std::array<std::array<double, 11>, 5>;

namespace Referentiecodering {

// Character i (1..10) of key t belongs to entry i of table t. Changing a key
// changes the meaning of every existing file.
int sleutelcode(int tabel, int entry);

// The line for one value (without line end): " N " with N = waarde * code,
// computed and written exactly, so that lees() gives waarde back bit for bit.
// Whole numbers carry no decimal point; a negative number has "-" for its blank.
QString regel(double waarde, int code);

// The number on a line (blanks around it ignored), or nothing when the line
// holds no number.
std::optional<long double> getal(QStringView regel);

// N divided by code, exactly as the writer meant it.
double waarde(long double n, int code);

} // namespace Referentiecodering
