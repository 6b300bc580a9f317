// SPDX-License-Identifier: EUPL-1.2
#include "Getalvorm.h"

#include <cmath>

namespace Getalvorm {

namespace {
// The digits of |getal| with a period; the lesson's numbers (at most 170, in
// steps of 0,05 or 0,5) come out exact at 12 significant digits.
QString cijfers(double getal)
{
    return QString::number(std::abs(getal), 'g', 12);
}
} // namespace

QString metTeken(double getal)
{
    QString c = cijfers(getal);
    if (c.startsWith(QLatin1String("0.")))
        c.remove(0, 1);
    return (getal < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + c;
}

QString gewoon(double getal)
{
    QString c = cijfers(getal).replace(QLatin1Char('.'), QLatin1Char(','));
    return getal < 0 ? QStringLiteral("-") + c : c;
}

} // namespace Getalvorm
