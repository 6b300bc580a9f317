// SPDX-License-Identifier: EUPL-1.2
#include "Leesoordeel.h"

#include "Getalvorm.h"

#include "records/Lesresultaat.h"
#include "records/Val.h"

#include <cmath>

namespace Leesoordeel {

int liniaalStreep(QPointF klik)
{
    if (klik.y() <= 45)
        return -1;
    const int x = static_cast<int>(std::floor(klik.x()));
    // Left of 49 even the 0 line is more than a pixel away.
    if (x < 49)
        return -1;
    // The nearest line, and whether the click is within a pixel of it.
    const int m = (x - 40) / 20;
    return std::abs(x - (50 + 20 * m)) <= 1 ? m : -1;
}

double noniusWaarde(QPointF klik)
{
    if (klik.y() < 85 || klik.y() > 110)
        return -1;
    const int x = static_cast<int>(std::floor(klik.x()));
    for (int k = 0; k <= 20; ++k)
        if (x >= 9 + 19 * k && x <= 11 + 19 * k)
            return k / 2.0;
    return -1;
}

int heleMillimeters(int p)
{
    // Truncating division: p = -1445 gives 1565 / 20 = 78 mm.
    return (120 - p) / 20;
}

bool gedaan(const VastVeld<15>& veld)
{
    return Val(cijferdeel(veld, 2)) != 0;
}

void telMisser(VastVeld<15>& veld, int k)
{
    const int oud = static_cast<int>(Val(veld.deel(k, 1)));
    veld.zetTeken(k, QChar(u'0' + qBound(1, oud + 1, 9)));
}

int cijfer(int fouten)
{
    // Three errors give 7; twelve are capped at nine and give 1.
    return 10 - qBound(0, fouten, 9);
}

void zetCijfer(VastVeld<15>& veld, int cijfer)
{
    zetLesCijfer(veld, 2, cijfer);
}

QString stand(int oefening, int fouten)
{
    return QStringLiteral("Maat ") + Getalvorm::metTeken(oefening) + QLatin1Char('\r') + QStringLiteral("Fout ")
           + Getalvorm::metTeken(fouten);
}

} // namespace Leesoordeel
