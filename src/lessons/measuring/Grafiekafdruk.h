// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The printout of a measuring lesson: the deviation graph with a legend of its
// colours, a block with the lesson, the pupil's name and class, the date and
// the grade, and below it the ten measured values with their references and
// deviations, on one page of 640 units across and 1000 down. With no printer
// installed the page becomes a PDF file in the program folder.
#include "records/LeerlingRecord.h"

#include <QString>

class Programma;

namespace Grafiekafdruk {

// Prints the page of measuring lesson MeetlesNummer for the signed-in pupil,
// with the grade of the evaluation (also one the pupil file did not get).
void DrukGrafiekAf(Programma& p, int cijfer);

// "    Naam: " and the three parts of the name, each without blanks around it.
QString naamRegel(const LeerlingRecord& r);

// The name of the PDF file, before Afdruknaam::vrij gives it its own number:
// the lesson, the class and the pupil, each made harmless (Afdruknaam::veilig).
QString pdfNaam(int les, const QString& klas, const LeerlingRecord& r);

} // namespace Grafiekafdruk
