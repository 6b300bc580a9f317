#pragma once
// Whether a lesson counts as done, read from the pupil's record.
#include "records/LeerlingRecord.h"

namespace Lesstatus {
// The number in characters van..van+lengte-1 of a result field: its digits with
// every blank ignored, up to the first character that is neither; 0 without digits.
int getalUit(QStringView tekens);

bool benamingenGedaan(const LeerlingRecord& r); // lesson 1
bool aflezenGedaan(const LeerlingRecord& r);    // lessons 2 to 4
bool metingGedaan(const LeerlingRecord& r, int les); // measuring lesson 1..4
} // namespace Lesstatus
