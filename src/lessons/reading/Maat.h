// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The instrument's geometry and the texts of a measurement. 20 pixels per
// millimetre; ruler position p (the screen x of the ruler's left edge) reads
// (120 - p) / 20 mm, so p = 120 reads 0,00 mm and p = -2880 reads 150,00 mm.
#include <QString>

namespace Maat {

constexpr int NulPositie = 120;     // ruler position of 0,00 mm
constexpr int EindPositie = -2880;  // ruler position of 150,00 mm
constexpr int PixelsPerMm = 20;

// Hundredths of a millimetre read at ruler position p: always a multiple of 5.
constexpr int honderdsten(int p) { return (NulPositie - p) * 5; }
// The ruler position for a measurement in hundredths (a multiple of 5).
constexpr int positie(int honderdsten) { return NulPositie - honderdsten / 5; }

// The text of a measurement of h hundredths (0..15000): "0,00" .. "0,95" for
// less than a millimetre, else with a leading blank (" 12,35") and the suffix.
QString MaatTekst(int h, const QString& achtervoegsel = {});

// h with two decimals and a decimal comma, no blank: "12,15", "0,05".
QString metKomma(int h);

} // namespace Maat
