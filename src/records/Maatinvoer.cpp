// SPDX-License-Identifier: EUPL-1.2
#include "Maatinvoer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isCijfer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digits from position i on, which moves past them.
std::string cijfers(QStringView tekst, qsizetype& i)
{
    std::string uit;
    for (; i < tekst.size() && isCijfer(tekst[i]); ++i)
        uit += char(tekst[i].unicode());
    return uit;
}

} // namespace

std::optional<double> HonderdstenUitTekst(QStringView tekst)
{
    tekst = tekst.trimmed();
    qsizetype i = 0;
    const bool negatief = tekst.startsWith(u'-');
    if (negatief || tekst.startsWith(u'+'))
        ++i;
    const std::string heel = cijfers(tekst, i);
    std::string decimalen;
    if (i < tekst.size() && (tekst[i] == u'.' || tekst[i] == u','))
        decimalen = cijfers(tekst, ++i);
    if (i != tekst.size() || (heel.empty() && decimalen.empty()))
        return std::nullopt;

    // Millimetres a,bcd... are hundredths abc.d...: the first two decimals
    // join the whole part, the rest stays behind the point.
    decimalen.resize(std::max<std::size_t>(decimalen.size(), 2), '0');
    const std::string honderdsten = heel + decimalen.substr(0, 2) + '.' + decimalen.substr(2) + '0';
    double waarde = 0.0;
    // Correctly rounded: exact for every whole number of hundredths a teacher
    // can type, the double nearest to the typed text otherwise.
    const char* eind = honderdsten.data() + honderdsten.size();
    const auto [stop, ec] = std::from_chars(honderdsten.data(), eind, waarde, std::chars_format::fixed);
    if (ec != std::errc() || stop != eind)
        return std::nullopt;
    return negatief ? -waarde : waarde;
}

QString MillimeterTekst(double honderdsten)
{
    // A damaged reference file can hold anything: no rounding past what a long long holds.
    if (!std::isfinite(honderdsten) || std::abs(honderdsten) > 1e12)
        return QString::number(honderdsten / 100, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
    // In ten-thousandths of a millimetre, rounded: a typed reference has
    // hardly ever more decimals than that.
    const long long n = std::llround(honderdsten * 100);
    const long long a = n < 0 ? -n : n;
    QString decimalen = QStringLiteral("%1").arg(a % 10000, 4, 10, QLatin1Char('0'));
    while (decimalen.size() > 2 && decimalen.endsWith(QLatin1Char('0')))
        decimalen.chop(1);
    return (n < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 10000) + QLatin1Char(',') + decimalen;
}

