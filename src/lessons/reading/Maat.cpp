// SPDX-License-Identifier: EUPL-1.2
#include "Maat.h"

namespace Maat {

QString MaatTekst(int h, const QString& achtervoegsel)
{
    // s is h as a number is written: a blank in the place of the sign.
    const QString s = QLatin1Char(' ') + QString::number(h);
    if (h >= 0 && h <= 5)
        return QStringLiteral("0,0") + s.right(1);
    if (h >= 10 && h <= 95)
        return QStringLiteral("0,") + s.right(2);
    return s.left(s.size() - 2) + QLatin1Char(',') + s.right(2) + achtervoegsel;
}

QString metKomma(int h)
{
    return QStringLiteral("%1,%2").arg(h / 100).arg(h % 100, 2, 10, QLatin1Char('0'));
}

} // namespace Maat
