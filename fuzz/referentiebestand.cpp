// SPDX-License-Identifier: EUPL-1.2
// The reference file as the program reads it at start-up, with a user who
// answers Cancel to every "Er gaat iets fout!": the reader always ends, every
// entry is a number the screens can show (at most ten metres either way), and
// when it had nothing to ask, the tables it read are written and read back bit
// for bit.
#include "Steun.h"

#include "records/Referentiebestand.h"

#include <bit>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    fuzz::zetBestand(Referentiebestand::Naam, data, grootte);
    int vragen = 0;
    ReferentieTabellen tabellen{};
    Referentiebestand(fuzz::map(), [&](const QString& omschrijving) {
        FUZZ_EIS(!omschrijving.isEmpty());
        ++vragen;
        return false;
    }).LeesReferentiebestand(tabellen);
    // At most one question for the open and two for each of the 40 entries.
    FUZZ_EIS(vragen <= 1 + 2 * 40);
    for (int t = 1; t <= 4; ++t)
        for (int i = 1; i <= 10; ++i)
            FUZZ_EIS(std::isfinite(tabellen[t][i]) && std::fabs(tabellen[t][i]) <= 1e6);
    if (vragen > 0)
        return 0;

    Referentiebestand ander(fuzz::tweedeMap(), [](const QString&) { return false; });
    FUZZ_EIS(ander.SchrijfReferentiebestand(tabellen).isEmpty());
    ReferentieTabellen terug{};
    ander.LeesReferentiebestand(terug);
    for (int t = 1; t <= 4; ++t)
        for (int i = 1; i <= 10; ++i)
            FUZZ_EIS(std::bit_cast<quint64>(terug[t][i]) == std::bit_cast<quint64>(tabellen[t][i]));
    return 0;
}
