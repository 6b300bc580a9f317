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
    for (;;) {
        const Programma::Wijziging w = p.SchrijfResultaat(wijzig);
        // A pupil no longer in the class has been told so already.
        if (w != Programma::Wijziging::NietBewaard)
            return w == Programma::Wijziging::Bewaard;
        // Given up in the retry box, or asked whether to try again and not.
        if (!p.leerlingbestand().isMislukt()
            || p.dialoog().toon({NogEens, QStringLiteral("Probleempje"), Icoon::Vraag, Knoppen::JaNee, Antwoord::Ja}) != Antwoord::Ja)
            break;
    }
    p.dialoog().toon({NietBewaard, {}, Icoon::Waarschuwing});
    return false;
}

} // namespace Cijferopslag
