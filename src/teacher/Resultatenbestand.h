// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The results as a table, one line per pupil: class and names, the eleven
// grades of the overview, lesson 1's misses per question, the misses of each
// exercise of the reading lessons, and of each measuring lesson the ten
// measured values with their reference and deviation. A lesson not done
// leaves its cells empty, and so does a reference the teacher has not filled
// in yet (0), with the deviation it would give.
//
// The table goes into a workbook (Werkboek) or a CSV file for administration
// systems with Dutch settings: ";" between the fields, a decimal comma, UTF-8
// with a byte order mark (without one a spreadsheet reads the accents as
// Windows characters). In the CSV file every field but a line's first is
// quoted: a spreadsheet that guesses the separator (Gnumeric) takes ";" only
// when it sees quotes beside it, and splits on the decimal commas otherwise;
// quoted numbers are still numbers to every spreadsheet.
#include "records/LeerlingRecord.h"
#include "records/Referentiecodering.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Resultatenbestand {

struct Klas {
    QString naam; // without its "#" and blanks
    QList<LeerlingRecord> leerlingen;
};

// One cell of the table.
struct Cel {
    enum class Soort { Leeg, Tekst, Getal, Millimeters };
    Soort soort = Soort::Leeg;
    QString tekst;    // Tekst
    double getal = 0; // Getal: a whole number; Millimeters: in hundredths
};

QStringList kopregel();
QList<Cel> cellen(const QString& klas, const LeerlingRecord& r, const ReferentieTabellen& referenties);
// Whether the measuring lesson's reference for value i is still to be filled in.
bool zonderReferentie(const ReferentieTabellen& referenties, int meetles, int i);

// A pupil's line as the CSV file's fields.
QStringList regel(const QString& klas, const LeerlingRecord& r, const ReferentieTabellen& referenties);

// A text as a field: quoted when it holds ";", ",", a quote, a tab or a line
// break, or when aanhalen says so, and with an apostrophe before a first "=",
// "+", "-" or "@" (or tab or return), so that a spreadsheet shows it as text
// and never runs it as a formula.
QString tekstveld(const QString& tekst, bool aanhalen = false);

QByteArray inhoud(const QList<Klas>& klassen, const ReferentieTabellen& referenties);

// The file's name without ".csv": "Resultaten - 2B", and for every class:
QString naam(const QString& klas);
inline const QString AlleKlassen = QStringLiteral("Resultaten - alle klassen");

} // namespace Resultatenbestand
