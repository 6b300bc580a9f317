// SPDX-License-Identifier: EUPL-1.2
#pragma once
// One pupil's record in the pupil file: 212 bytes, nine fixed-width Windows-1252
// text fields, two 16-bit grades and four arrays of eleven 16-bit values, all
// little-endian and packed without gaps.
#include "VastVeld.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>

using Meetwaarden = std::array<qint16, 11>; // element 0 the score, 1..10 the measured values

struct LeerlingRecord {
    static constexpr int Grootte = 212;

    VastVeld<10> KlasNaam;      // offset 0: "#" + class name in slot 1 of a block
    VastVeld<15> Voornaam;      // 10: "*" marks an empty slot
    VastVeld<10> Tussenvoegsel; // 25
    VastVeld<15> Achternaam;    // 35
    VastVeld<10> Wachtwoord;    // 50: blanks, or "#" + password in upper case
    VastVeld<15> Les1Resultaat; // 60: 9 miss counters, grade in characters 10-13
    VastVeld<15> Les2Resultaat; // 75: 10 miss counters, grade in characters 11-14
    VastVeld<15> Les3Resultaat; // 90
    VastVeld<15> Les4Resultaat; // 105
    qint16 Les5Cijfer = 0;      // 120
    qint16 Les6Cijfer = 0;      // 122
    Meetwaarden Meetles1Waarden{}; // 124
    Meetwaarden Meetles2Waarden{}; // 146
    Meetwaarden Meetles3Waarden{}; // 168
    Meetwaarden Meetles4Waarden{}; // 190

    // Measuring lesson k = 1..4.
    Meetwaarden& meetles(int k);
    const Meetwaarden& meetles(int k) const;

    // The empty-slot record: "*" as first name, everything else blank or 0.
    static LeerlingRecord leeg();

    // An empty slot is one whose first name contains "*".
    bool isLeegSlot() const { return Voornaam.bevat(QLatin1Char('*')); }

    bool operator==(const LeerlingRecord&) const = default;
};

// Byte-exact encoding. decodeer() reads a short input as if the missing bytes
// were zeros (a record beyond the end of the file reads as 212 zero bytes).
QByteArray codeer(const LeerlingRecord& record);
LeerlingRecord decodeer(QByteArrayView bytes);
