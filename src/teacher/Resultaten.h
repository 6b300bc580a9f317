// SPDX-License-Identifier: EUPL-1.2
#pragma once
// What the teacher's screens read from a pupil's record: grades and miss
// counters of the lessons, the class overview's row. One model for the screen
// and the printout.
#include "records/LeerlingRecord.h"
#include "records/Lesresultaat.h"

#include <QString>

#include <array>
#include <optional>

namespace Resultaten {

// The eleven lesson columns of the class overview (index 1..11; 0 = not taken).
using Kolommen = std::array<int, 12>;
Kolommen kolommen(const LeerlingRecord& r);

// The mean of the non-zero columns; nothing when there is none.
struct Gemiddelde {
    int som = 0;
    int aantal = 0;
    bool bestaat() const { return aantal > 0; }
    bool isTien() const { return aantal > 0 && som == 10 * aantal; }
    bool onvoldoende() const { return 2 * som < 11 * aantal; } // below 5,5
    // One decimal, a half rounded up, with a decimal comma: "8,7", "10,0".
    QString tekst() const;
};
Gemiddelde gemiddelde(const Kolommen& k);

// The name of lesson column c (1..10) as the printed legend spells it,
// without its number: "Benamingen", "Aflezen/Instellen", "Meting 1".
QString lesnaam(int c);

// "Voornaam [Tussenvoegsel] Achternaam", each without its trailing blanks.
QString volledigeNaam(const LeerlingRecord& r);

// A measurement in hundredths as "0.00" with a decimal comma: "14,20".
QString honderdstenTekst(double honderdsten);

} // namespace Resultaten
