// SPDX-License-Identifier: EUPL-1.2
// The settings lines: a damaged file gives a reason, a sound one a password
// that writes back and reads back as itself.
#include "Steun.h"

#include "records/Tekstregels.h"
#include "records/Wachtwoordcodering.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    const QStringList regels = tekstregels(QByteArray(reinterpret_cast<const char*>(data), qsizetype(grootte)));
    const Wachtwoordcodering::Ontsleuteld o = Wachtwoordcodering::ontsleutel(regels);
    if (!o.fout.isEmpty()) {
        FUZZ_EIS(o.wachtwoord.isEmpty());
        return 0;
    }
    FUZZ_EIS(!o.wachtwoord.isEmpty());

    // Write it again with keys from the input itself, over the whole range.
    int i = 0;
    const auto sleutel = [&] { return 34 + int(data[i++ % grootte]) % 90; };
    const QStringList opnieuw = Wachtwoordcodering::versleutel(o.wachtwoord, sleutel);
    const Wachtwoordcodering::Ontsleuteld terug = Wachtwoordcodering::ontsleutel(tekstregels(tekstbestand(opnieuw)));
    FUZZ_EIS(terug.fout.isEmpty());
    FUZZ_EIS(terug.wachtwoord == o.wachtwoord);
    return 0;
}
