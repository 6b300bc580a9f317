// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Where the workpiece picture of a measuring lesson is found.
#include <QString>

namespace Werkstukbeeld {

// The picture METENn.BMP in the data folder, letter case aside; when it is
// not there, the one installed with the program (programmabestanden, which
// may be empty). The data folder's own comes first so that a school can put
// its own workpiece there. What stands there need not be a usable file: the
// caller checks, as for any picture.
QString pad(const QString& datamap, const QString& programmabestanden, int les);

} // namespace Werkstukbeeld
