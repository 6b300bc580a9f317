#include "Lesstatus.h"

#include "records/Val.h"

namespace Lesstatus {

int getalUit(QStringView tekens)
{
    return static_cast<int>(Val(tekens));
}

bool benamingenGedaan(const LeerlingRecord& r)
{
    return getalUit(r.Les1Resultaat.deel(10, 4)) != 0;
}

bool aflezenGedaan(const LeerlingRecord& r)
{
    return getalUit(r.Les4Resultaat.deel(11, 4)) != 0;
}

bool metingGedaan(const LeerlingRecord& r, int les)
{
    return r.meetles(les)[0] != 0;
}

} // namespace Lesstatus
