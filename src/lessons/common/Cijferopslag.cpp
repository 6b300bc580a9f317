#include "Cijferopslag.h"

#include "platform/Dialoog.h"
#include "state/Programma.h"

namespace Cijferopslag {

bool bewaar(Programma& p, const std::function<void(LeerlingRecord&)>& wijzig)
{
    if (p.SchrijfResultaat(wijzig))
        return true;
    p.dialoog().toon({NietBewaard, {}, Icoon::Waarschuwing});
    return false;
}

} // namespace Cijferopslag
