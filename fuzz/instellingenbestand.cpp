// SPDX-License-Identifier: EUPL-1.2
// The settings file as the program reads it at start-up: whatever it holds,
// the reader gives a password (the default with a message when the file is
// damaged) and leaves the file alone.
#include "Steun.h"

#include "records/Instellingenbestand.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    fuzz::zetBestand(Instellingenbestand::Naam, data, grootte);
    const auto gelezen = Instellingenbestand(fuzz::map(), [] { return 77; }).LeesInstellingen();
    FUZZ_EIS(!gelezen.wachtwoord.isEmpty());
    if (!gelezen.melding.isEmpty()) {
        FUZZ_EIS(gelezen.wachtwoord == StandaardLeraarWachtwoord);
        QFile f(fuzz::map() + u'/' + Instellingenbestand::Naam);
        FUZZ_EIS(f.open(QIODevice::ReadOnly));
        FUZZ_EIS(f.readAll() == QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(grootte)));
        return 0;
    }

    // What was read is written and read back unchanged.
    Instellingenbestand ander(fuzz::tweedeMap(), [] { return 40; });
    FUZZ_EIS(ander.SchrijfLeraarWachtwoord(gelezen.wachtwoord).isEmpty());
    const auto terug = ander.LeesInstellingen();
    FUZZ_EIS(terug.melding.isEmpty());
    FUZZ_EIS(terug.wachtwoord == gelezen.wachtwoord);
    return 0;
}
