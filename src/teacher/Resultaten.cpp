// SPDX-License-Identifier: EUPL-1.2
#include "Resultaten.h"

#include "platform/Spaties.h"

#include <QStringList>

#include <cmath>

namespace Resultaten {

Kolommen kolommen(const LeerlingRecord& r)
{
    Kolommen k{};
    // Columns 1 to 4 take the overview grade of lessons 1 to 4, and columns 7 to 10 take element 0
    // of each measuring lesson's values; index 0 stays 0 from the value-initialisation.
    for (int les = 1; les <= 4; ++les)
        k[les] = overzichtCijfer(r, les);
    k[5] = r.Les5Cijfer;
    k[6] = r.Les6Cijfer;
    for (int m = 1; m <= 4; ++m)
        k[6 + m] = r.meetles(m)[0];
    k[11] = 0; // reserve
    return k;
}

Gemiddelde gemiddelde(const Kolommen& k)
{
    Gemiddelde g;
    for (int c = 1; c <= 11; ++c) {
        // A zero column counts as not taken and stays out of both the sum and the count.
        if (k[c] != 0) {
            g.som += k[c];
            ++g.aantal;
        }
    }
    return g;
}

QString Gemiddelde::tekst() const
{
    // This is integer rounding of 10*som/aantal with a half rounded up: som 26 and aantal 3 give
    // 523/6 = 87, shown as "8,7"; call it only when bestaat(), since aantal is the divisor.
    const int tienden = (2 * 10 * som + aantal) / (2 * aantal);
    return QStringLiteral("%1,%2").arg(tienden / 10).arg(tienden % 10);
}

QString lesnaam(int c)
{
    static const QStringList namen{QStringLiteral("Benamingen"),      QStringLiteral("Aflezen mm"),
                                   QStringLiteral("Aflezen nonius"),  QStringLiteral("Aflezen/Instellen"),
                                   QStringLiteral("Oefenen aflezen"), QStringLiteral("Oefenen instellen"),
                                   QStringLiteral("Meting 1"),        QStringLiteral("Meting 2"),
                                   QStringLiteral("Meting 3"),        QStringLiteral("Meting 4")};
    // Anything outside 1..10, column 11 included, gives an empty name.
    return c >= 1 && c <= namen.size() ? namen[c - 1] : QString();
}

QString volledigeNaam(const LeerlingRecord& r)
{
    QString naam = zonderSlotspaties(r.Voornaam.tekst());
    const QString tussen = zonderSlotspaties(r.Tussenvoegsel.tekst());
    if (!tussen.isEmpty())
        naam += QLatin1Char(' ') + tussen;
    return naam + QLatin1Char(' ') + zonderSlotspaties(r.Achternaam.tekst());
}

QString honderdstenTekst(double honderdsten)
{
    // Rounded to whole hundredths, a half away from zero, as the pattern did.
    const long long h = std::llround(honderdsten);
    // The sign is handled apart so that -5 gives "-0,05" instead of losing it in a/100 = 0; 1420.4
    // rounds to 1420 and gives "14,20".
    const long long a = h < 0 ? -h : h;
    return (h < 0 ? QStringLiteral("-") : QString()) + QStringLiteral("%1,%2").arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}

} // namespace Resultaten
