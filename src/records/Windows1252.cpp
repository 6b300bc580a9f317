// SPDX-License-Identifier: EUPL-1.2
#include "Windows1252.h"

#include <array>

namespace Windows1252 {
namespace {

// Bytes 0x80..0x9F; everything else is Latin-1 and maps to itself. The five
// bytes that Windows-1252 leaves undefined keep their Latin-1 control code, so
// that any byte read from a file is written back unchanged.
constexpr std::array<char16_t, 32> Bovenste = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// The byte for code unit u, or -1 when Windows-1252 has no such character.
int byteVoor(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(Bovenste.size()); ++i)
        if (Bovenste[i] == u)
            return 0x80 + i;
    return -1;
}

} // namespace

QByteArray naar(QStringView tekst)
{
    QByteArray uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        // A character outside the 16-bit range is one character to the user:
        // it becomes one '?', not two.
        if (c.isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
            uit.append('?');
            ++i;
            continue;
        }
        const int b = byteVoor(c.unicode());
        uit.append(b < 0 ? '?' : char(b));
    }
    return uit;
}

QString van(QByteArrayView bytes)
{
    QString uit(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        uit[i] = (b >= 0x80 && b <= 0x9F) ? QChar(Bovenste[b - 0x80]) : QChar(char16_t(b));
    }
    return uit;
}

QChar opslagbaar(QChar c)
{
    return byteVoor(c.unicode()) < 0 ? QLatin1Char('?') : c;
}

QString opslagvorm(QStringView tekst)
{
    return van(naar(tekst));
}

QString hoofdletters(QStringView tekst)
{
    QString uit = tekst.toString();
    for (QChar& c : uit) {
        const QChar hoofdletter = c.toUpper();
        if (byteVoor(hoofdletter.unicode()) >= 0)
            c = hoofdletter;
    }
    return uit;
}

} // namespace Windows1252
