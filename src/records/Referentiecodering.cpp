// SPDX-License-Identifier: EUPL-1.2
#include "Referentiecodering.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Referentiecodering {
namespace {

// Printable characters from '!' to '~': no blank that a line could lose, no
// zero to divide by. Every existing METEN.DAT was written with these.
constexpr std::array<const char*, 4> Sleutels = {
    "q7Xk@2Lm#9",
    "Tz4!hR8wPe",
    "b$N6yJ3uKd",
    "W5%rCg1Vn&",
};

bool isBlanco(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

} // namespace

int sleutelcode(int tabel, int entry)
{
    Q_ASSERT(tabel >= 1 && tabel <= 4 && entry >= 1 && entry <= 10);
    return static_cast<unsigned char>(Sleutels[tabel - 1][entry - 1]);
}

QString regel(double waarde, int code)
{
    // A double times an 8-bit code needs at most 61 bits of mantissa: the
    // product is exact in long double, and the shortest text that reads back
    // as the same long double loses nothing of it. That text is always in the
    // plain decimal form, never with an exponent ("100000000", not "1e+08");
    // a double times 255 needs at most some 310 digits before the point, or
    // some 350 after it for the tiniest values.
    const long double n = static_cast<long double>(waarde) * code;
    std::array<char, 2048> buffer{};
    const auto [eind, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(n),
                                          std::chars_format::fixed);
    const QString cijfers = ec == std::errc()
        ? QString::fromLatin1(buffer.data(), eind - buffer.data())
        : QStringLiteral("0");
    // signbit, so that even a negative zero comes back as it went.
    return (std::signbit(n) ? QLatin1Char('-') : QLatin1Char(' ')) + cijfers + u' ';
}

std::optional<long double> getal(QStringView regel)
{
    qsizetype van = 0;
    qsizetype tot = regel.size();
    while (van < tot && isBlanco(regel[van]))
        ++van;
    while (tot > van && isBlanco(regel[tot - 1]))
        --tot;
    QStringView t = regel.mid(van, tot - van);
    if (t.startsWith(u'+')) {
        t = t.mid(1);
        if (t.startsWith(u'-'))
            return std::nullopt;
    }
    if (t.isEmpty() || t.size() > 4000)
        return std::nullopt;

    const QByteArray tekst = t.toLatin1();
    const char* begin = tekst.constData();
    const char* eind = begin + tekst.size();
    long double n = 0.0L;
    const auto [stop, ec] = std::from_chars(begin, eind, n, std::chars_format::general);
    if (stop != eind || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return std::nullopt;
    // A number too large (or too small) to hold is still a number: the reader
    // reports it as an overflow, not as text where a number belongs.
    if (ec == std::errc::result_out_of_range)
        return tekst.startsWith('-') ? -std::numeric_limits<long double>::infinity()
                                     : std::numeric_limits<long double>::infinity();
    return n;
}

double waarde(long double n, int code)
{
    if (code == 0)
        return 0.0;
    return static_cast<double>(n / code);
}

} // namespace Referentiecodering
