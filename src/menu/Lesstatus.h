// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Whether a lesson counts as done, read from the pupil's record.
#include "records/LeerlingRecord.h"

namespace Lesstatus {
bool benamingenGedaan(const LeerlingRecord& r); // lesson 1
bool aflezenGedaan(const LeerlingRecord& r);    // lessons 2 to 4
bool metingGedaan(const LeerlingRecord& r, int les); // measuring lesson 1..4
} // namespace Lesstatus
