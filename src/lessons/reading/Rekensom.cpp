// SPDX-License-Identifier: EUPL-1.2
#include "Rekensom.h"

#include "Getalvorm.h"
#include "Maat.h"

#include "records/Val.h"

namespace Rekensom {

QStringList regels(int p)
{
    const QString m = Maat::MaatTekst(Maat::honderdsten(p)); // " 21,45" or "0,45"
    const QString heel = m.left(m.indexOf(QLatin1Char(',')));  // " 21" or "0"
    const double n = Val(heel);
    const QString honderdsten = m.right(2);
    // The hundredths stand under the units of the whole millimetres.
    const int inspringing = n <= 0.9 ? 0 : n < 10 ? 1 : n < 100 ? 3 : 5;
    // One blank after "de", also before a "0" that has no sign blank.
    return {
        QStringLiteral("De nonius nul staat op of voorbij de ") + heel.trimmed() + QStringLiteral(" maar nog voor de") + Getalvorm::metTeken(n + 1)
            + QStringLiteral(" mm."),
        QString(),
        QStringLiteral("De hele millimeter maat is ") + heel + QStringLiteral(",00 mm."),
        QString(),
        QStringLiteral("Het 0,") + honderdsten + QStringLiteral(" mm. streepje van de nonius staat gelijk."),
        QString(),
        QStringLiteral("De honderdste millimeter maat is 0,") + honderdsten + QStringLiteral(" mm."),
        QString(),
        QStringLiteral("De werkelijke maat waarop de glijpeiler staat is dus:"),
        QString(),
        heel + QStringLiteral(",00 mm."),
        QString(inspringing, QLatin1Char(' ')) + QStringLiteral("0,") + honderdsten + QStringLiteral(" mm."),
        QStringLiteral("------------------  +"),
        m + QStringLiteral(" mm."),
    };
}

} // namespace Rekensom
