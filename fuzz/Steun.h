// SPDX-License-Identifier: EUPL-1.2
#pragma once
// What the fuzz targets share: a scratch program folder that lives as long as
// the fuzzing run, and a check that aborts loudly, so that libFuzzer keeps the
// input that broke a promise of the readers.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// A folder for this process; the same one on every call.
const QString& map();
// A second one, for writing back what was read.
const QString& tweedeMap();

// Puts the input in map() under the given name, replacing what was there.
void zetBestand(const QString& naam, const uint8_t* data, size_t grootte);

[[noreturn]] void mislukt(const char* wat);

} // namespace fuzz

#define FUZZ_EIS(voorwaarde)                                                   \
    do {                                                                       \
        if (!(voorwaarde))                                                     \
            fuzz::mislukt(#voorwaarde);                                        \
    } while (false)
