// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The maker text is not kept as text in the program: it is built from a code
// of 36 digits, twelve groups of three, character i having the code of group i
// minus i. The colophon line stands at the foot of the sign-in screen and on
// printouts.
#include <QString>

namespace Maker {
QString tekstUitCode(const QString& code);
QString MakerTekst();
QString ColofonRegel();
} // namespace Maker
