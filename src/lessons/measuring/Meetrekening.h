// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The reckoning of the measuring lessons, without a screen: the value the
// scroll bar stands for, judging a measured value against the teacher's
// reference, the grade and its verdict, and the bars of the deviation graph.
// Values are hundredths of a millimetre; the references may hold fractions.
#include "records/LeerlingRecord.h"

#include <QString>
#include <QStringList>

#include <array>

namespace Meetrekening {

using Referenties = std::array<double, 11>; // entries 1..10

// The scroll bar of the entry: 120 at the left end (0,00 mm), -3880 at the
// right (200,00 mm); an arrow click is 0,05 mm, a click beside the thumb 5 mm.
constexpr int SchuifLinks = 120;
constexpr int SchuifRechts = -3880;
constexpr int KleineStap = 1;
constexpr int GroteStap = 100;

// IngesteldeMaat for a position of the scroll bar: 5 x (120 - position).
qint16 ingesteldeMaat(int schuifwaarde);
// The text of the "Gemeten maat" label: "0,00 mm", "35,85 mm", "200,00 mm".
QString maatTekst(int honderdsten);

// How many of the ten values (entries 1..10) are wrong: off by more than
// 0,10 mm from the reference (MaatGoed, the rule the teacher's screens use too).
int aantalFout(const Meetwaarden& waarden, const Referenties& referenties);
// The grade for f wrong values: the number right, but at least 1.
int cijfer(int fout);
// The verdict lines printed under the result.
QStringList oordeel(int cijfer);
// The result line, the number printed with a blank on either side.
QString resultaatRegel(int goed);

// A reference table that the teacher never filled in holds ten zeros.
bool referentiesIngevuld(const Referenties& referenties);

// The graph: two pixels per hundredth of a millimetre, positive downwards (a
// value above the reference gives a bar upwards), cut at 121 pixels.
double balk(double gemeten, double referentie);
enum class Klasse { Goed, TeVer, VerWeg };
Klasse klasse(double balk);
int paletkleur(Klasse k); // 2 green, 12 light red, 4 red ("brown" in the texts)
// The label of a grid line of v hundredths (55 .. -55): "0.55", "0.00", "-0.05";
// the graph writes a decimal point.
QString schaalTekst(int v);

} // namespace Meetrekening
