// SPDX-License-Identifier: EUPL-1.2
#pragma once
#include <QStringView>

// The leading number of a text, as the result fields and the reference input
// are read: blanks anywhere are skipped, an optional sign, digits, a decimal
// point with digits, an optional exponent; reading stops at the first other
// character. A text without a leading number gives 0.
double Val(QStringView tekst);
