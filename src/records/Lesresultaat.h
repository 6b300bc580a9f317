// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The grades and miss counters that the lessons write into a pupil's result
// fields, read back as the menu, the results screen and the redo read them.
// The one place that knows where in a field they stand.
#include "LeerlingRecord.h"

// The four characters of lesson les's grade in its result field: from
// character 10 in lesson 1's (after its 9 miss counters), from 11 in the
// fields of lessons 2, 3 and 4 (after their 10).
QString cijferdeel(const VastVeld<15>& veld, int les);

// Writes the grade into lesson les's result field, left-aligned in its four characters.
void zetLesCijfer(VastVeld<15>& veld, int les, int cijfer);

// The grade of lesson 1 (characters 10-13 of Les1Resultaat) or of lesson 2, 3
// or 4 (characters 11-14 of its field); 0 when the lesson was not taken.
int lesCijfer(const LeerlingRecord& r, int les);

// The grade as the class overview and the spreadsheet columns read it: the
// first two of its four characters only, as those columns were made ("1e10"
// reads as 1 there, as 0 in lesCijfer).
int overzichtCijfer(const LeerlingRecord& r, int les);

// The grade that a piece of a result field holds: its leading number (Val),
// truncated, when that is a grade of 1 to 10; anything else, a damaged field
// such as "9E99" or "-3" too, counts as not done (0).
int cijferUit(QStringView tekst);

// The miss counter of part i of lesson 1 (1..9) or exercise i of lesson 2-4 (1..10).
int missers(const LeerlingRecord& r, int les, int i);

// The result field of lesson 1..4.
const VastVeld<15>& resultaatveld(const LeerlingRecord& r, int les);
VastVeld<15>& resultaatveld(LeerlingRecord& r, int les);
