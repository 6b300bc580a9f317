// SPDX-License-Identifier: EUPL-1.2
#include "Klashulp.h"

#include "lessons/parts/Overhoring.h"
#include "records/Lesresultaat.h"

#include <algorithm>

namespace Klashulp {

QString les1Vraag(int i)
{
    const auto vraag = Overhoring::vraagOpPagina(Overhoring::EerstePagina + i - 1);
    return vraag ? Overhoring::naam(vraag->onderdeel) : QString();
}

Analyse analyseer(const QList<LeerlingRecord>& klas)
{
    Analyse a;
    a.leerlingen = static_cast<int>(klas.size());
    std::array<int, 10> gemist{}; // per question, 1..9
    for (const LeerlingRecord& r : klas) {
        const Resultaten::Kolommen k = Resultaten::kolommen(r);
        Zwakke zwak{Resultaten::volledigeNaam(r), {}, {}};
        for (int c = 1; c <= Lessen; ++c) {
            if (k[c] == 0)
                continue;
            a.perLes[c].som += k[c];
            ++a.perLes[c].aantal;
            if (k[c] < 6) {
                zwak.lessen << c;
                zwak.cijfers << k[c];
            }
        }
        if (!zwak.lessen.isEmpty())
            a.onvoldoende << zwak;
        // Only a test that was taken counts: the counters of a lesson let go
        // again are blank, those of a test under way are not finished.
        if (k[1] != 0) {
            ++a.les1Gedaan;
            for (int i = 1; i <= 9; ++i)
                gemist[i] += missers(r, 1, i);
        }
    }
    for (int i = 1; i <= 9; ++i)
        if (gemist[i] > 0)
            a.meestGemist << Onderdeel{les1Vraag(i), gemist[i]};
    // Most misses first; equal counts keep the order of the test.
    std::stable_sort(a.meestGemist.begin(), a.meestGemist.end(),
                     [](const Onderdeel& x, const Onderdeel& y) { return x.missers > y.missers; });
    // The three most missed, and every part missed as often as the third:
    // a tie is named, never cut off without a word.
    if (a.meestGemist.size() > MeestGemist) {
        const int grens = a.meestGemist[MeestGemist - 1].missers;
        a.meestGemist.removeIf([grens](const Onderdeel& d) { return d.missers < grens; });
    }
    return a;
}

} // namespace Klashulp
