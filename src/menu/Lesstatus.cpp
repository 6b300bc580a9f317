// SPDX-License-Identifier: EUPL-1.2
#include "Lesstatus.h"

#include "records/Lesresultaat.h"

namespace Lesstatus {

// Done once lesson 1 has a non-zero grade.
bool benamingenGedaan(const LeerlingRecord& r)
{
    return lesCijfer(r, 1) != 0;
}

// Grade 4 belongs to reading part 3, the last part.
bool aflezenGedaan(const LeerlingRecord& r)
{
    return lesCijfer(r, 4) != 0;
}

bool metingGedaan(const LeerlingRecord& r, int les)
{
    // Done when that lesson's first value is non-zero.
    return r.meetles(les)[0] != 0;
}

} // namespace Lesstatus
