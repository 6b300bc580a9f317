// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The raw way into the pupil file, past the door that the program uses: a
// locked visit that reads and writes records by their number. Only the
// records' own tests and the drills in bench/ use it, to build odd files and
// to look at what was stored; the screens and lessons never do.
#include "Leerlingbestand.h"

struct Proeftoegang {
    using Toegang = Leerlingbestand::Toegang;
    using Soort = Leerlingbestand::Soort;

    static bool bezoek(Leerlingbestand& bestand, const std::function<void(Toegang&)>& werk, Soort soort = Soort::Schrijven)
    {
        return bestand.bezoek(werk, soort);
    }
};
