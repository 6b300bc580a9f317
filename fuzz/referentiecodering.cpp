// SPDX-License-Identifier: EUPL-1.2
// One line of the reference file: any text either is a number or is not, and
// a value that came from a number is written as a line that gives the very
// same value back, for every key code.
#include "Steun.h"

#include "records/Referentiecodering.h"
#include "records/Windows1252.h"

#include <bit>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte < 1)
        return 0;
    // The first byte picks a key code, as the file's 40 keys do (1..255).
    const int code = 1 + data[0] % 255;
    const QString regel = Windows1252::van(QByteArrayView(reinterpret_cast<const char*>(data + 1), qsizetype(grootte - 1)));
    const std::optional<long double> n = Referentiecodering::getal(regel);
    if (!n || !std::isfinite(*n))
        return 0;
    const double w = Referentiecodering::waarde(*n, code);
    if (!std::isfinite(w))
        return 0;

    const QString geschreven = Referentiecodering::regel(w, code);
    const std::optional<long double> terug = Referentiecodering::getal(geschreven);
    FUZZ_EIS(terug.has_value());
    FUZZ_EIS(std::bit_cast<quint64>(Referentiecodering::waarde(*terug, code)) == std::bit_cast<quint64>(w));
    return 0;
}
