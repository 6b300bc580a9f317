// SPDX-License-Identifier: EUPL-1.2
#include "Cijferopslag.h"

#include "platform/Dialoog.h"
#include "state/Programma.h"

namespace Cijferopslag {

bool bewaar(Programma& p, const std::function<void(LeerlingRecord&)>& wijzig)
{
    // Annuleren in the retry box gives the grade up: the box says so, and the
    // pupil is asked once more.
    const Programma::Gevolg gevolg(p, Programma::CijferGevolg, true);
    const Programma::Wijziging w = p.SchrijfResultaat(wijzig);
    // A pupil no longer in the class has been told so already.
    if (w == Programma::Wijziging::NietBewaard)
        p.dialoog().toon({NietBewaard, {}, Icoon::Waarschuwing});
    return w == Programma::Wijziging::Bewaard;
}

} // namespace Cijferopslag
