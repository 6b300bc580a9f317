// SPDX-License-Identifier: EUPL-1.2
#include "Oefenrekening.h"

#include "platform/Toeval.h"

namespace Oefenrekening {

QString scoreTekst(int aantal, int fout)
{
    // Tenths of the score, (100 (n - f) / n), rounded half up (the score is never negative).
    const int tienden = (2 * 100 * (aantal - fout) + aantal) / (2 * aantal);
    return QStringLiteral("%1,%2").arg(tienden / 10).arg(tienden % 10);
}

int cijfer(int aantal, int fout)
{
    const int teller = 10 * (aantal - fout);
    int q = teller / aantal;
    const int rest = teller % aantal;
    if (2 * rest > aantal || (2 * rest == aantal && q % 2 == 1))
        ++q;
    return q;
}

bool lagerDanScore(int opgeslagen, int aantal, int fout)
{
    return opgeslagen * aantal < 10 * (aantal - fout);
}

int balkBreedte(int aantal, int fout)
{
    // 12 s = 120 (n - f) / n, on the nearest pixel.
    return (2 * 120 * (aantal - fout) + aantal) / (2 * aantal);
}

int nieuweVraag(Toeval& toeval)
{
    for (;;) {
        toeval.herzaai();
        const double r1 = toeval.volgende(), r2 = toeval.volgende(), r3 = toeval.volgende();
        const int heel = static_cast<int>(149 * r1 + 1);
        const int tienden = static_cast<int>(10 * r2 + 1);
        const int half = static_cast<int>(2 * r3 + 1) == 2 ? 5 : 0;
        const int vraag = 100 * heel + 10 * tienden + half;
        if (vraag <= 15000)
            return vraag;
    }
}

} // namespace Oefenrekening
