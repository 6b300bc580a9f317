// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The two ways the reading lesson writes a number inside its messages. Both use
// the shortest decimal form.
//   signed form: a blank in the place of the sign, a period as decimal point
//                and no zero before it: " 43", " .5", " 4.5", "-2"
//   plain form:  no blank, a decimal comma: "12", "14,85", "0,5"
#include <QString>

namespace Getalvorm {
QString metTeken(double getal);
QString gewoon(double getal);
} // namespace Getalvorm
