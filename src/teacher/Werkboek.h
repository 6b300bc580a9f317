// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The results as a workbook (.xlsx), which every spreadsheet opens the same
// way whatever its language settings: names, classes and tussenvoegsels are
// text cells, never a formula and never given an apostrophe; grades, misses
// and millimetres are numbers, shown with a decimal comma where the
// spreadsheet is Dutch. A frozen header row with the names beside it, columns
// wide enough to read, and one sheet per class.
#include "Resultatenbestand.h"

#include <QString>
#include <QStringList>

namespace Werkboek {

// Writes the classes as the workbook pad, through a temporary file beside it
// (a failure leaves an older file as it was). Empty on success, else why not.
QString schrijf(const QString& pad, const QList<Resultatenbestand::Klas>& klassen, const ReferentieTabellen& referenties);

// A class's name as a sheet can be called: at most 31 characters, none of
// []:*?/\ , no apostrophe at either end, never empty, and not a name in
// bezet (letter case aside): then "2B (2)".
QString bladnaam(const QString& klas, const QStringList& bezet);

} // namespace Werkboek
