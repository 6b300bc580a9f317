#pragma once
// The results as a file for a spreadsheet with Dutch settings: ";" between the
// fields, a decimal comma, UTF-8 with a byte order mark (without one a
// spreadsheet reads the accents as Windows characters), a header line and one
// line per pupil: class and names, the eleven grades of the overview, lesson
// 1's misses per question, the misses of each exercise of the reading lessons,
// and of each measuring lesson the ten measured values with their reference
// and deviation. A lesson not done leaves its cells empty.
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

QStringList kopregel();
QStringList regel(const QString& klas, const LeerlingRecord& r, const ReferentieTabellen& referenties);

// A text as a field: quoted when it holds ";", a quote, a tab or a line break, and
// with an apostrophe before a first "=", "+", "-" or "@" (or tab or return),
// so that a spreadsheet shows it as text and never runs it as a formula.
QString tekstveld(const QString& tekst);

QByteArray inhoud(const QList<Klas>& klassen, const ReferentieTabellen& referenties);

// The file's name without ".csv": "Resultaten - 2B", and for every class:
QString naam(const QString& klas);
inline const QString AlleKlassen = QStringLiteral("Resultaten - alle klassen");

} // namespace Resultatenbestand
