// SPDX-License-Identifier: EUPL-1.2
#pragma once
// "Naar spreadsheet" on the class overview: the shown class, or every class,
// as a file for a spreadsheet in the program folder, beside the overview's
// printout. The name is fixed ("Resultaten - 2B.csv"), as the printouts' are:
// the teacher module shows no file dialogs, and the program folder is the
// one place every workstation and the teacher's own computer can reach. A
// file of that name is replaced only when the teacher says so.
#include <QString>

class Programma;

namespace Klasexport {

// klas: the class shown, as the overview's title shows it.
void exporteer(Programma& p, const QString& klas);

} // namespace Klasexport
