#include "Maatinvoer.h"

#include <algorithm>
#include <charconv>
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
