// SPDX-License-Identifier: EUPL-1.2
#pragma once
// A measurement in millimetres as the teacher types it, turned into hundredths
// of a millimetre by moving the decimal separator in the text itself: 37,2 is
// exactly 3720, where 37.2 read as a binary number and multiplied by 100 is
// 3720.0000000000005, and a pupil's 37,10 would fall just outside the tenth.
#include <QString>
#include <QStringView>

#include <optional>

// The text holds one number: optional blanks, an optional sign, digits with a
// decimal point or a decimal comma (14,2 means 14,20 mm), optional blanks.
// Up to two decimals give a whole number of hundredths; a third and further
// decimals stay as the fraction of a hundredth that was typed (22,055 gives
// 2205.5). Nothing for any other text.
std::optional<double> HonderdstenUitTekst(QStringView tekst);

// The way back, for a file or a printout that must show a value as it is:
// hundredths as millimetres with a decimal comma and at least two decimals,
// more only where a typed fraction of a hundredth holds them (to a
// ten-thousandth of a millimetre): "14,20", "-0,15", "22,055".
QString MillimeterTekst(double honderdsten);
