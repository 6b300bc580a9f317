// SPDX-License-Identifier: EUPL-1.2
#include "Val.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isBlanco(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isCijfer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

double Val(QStringView tekst)
{
    // Collect the number without its blanks, then let the standard library do
    // the rounding: correctly rounded, and independent of the user's locale
    // (the decimal separator here is always the point).
    std::string getal;
    qsizetype i = 0;
    auto volgende = [&]() -> QChar {
        while (i < tekst.size() && isBlanco(tekst[i]))
            ++i;
        return i < tekst.size() ? tekst[i] : QChar();
    };

    if (const QChar c = volgende(); c == u'+' || c == u'-') {
        if (c == u'-')
            getal += '-';
        ++i;
    }
    bool cijfers = false;
    for (QChar c = volgende(); isCijfer(c); ++i, c = volgende()) {
        getal += char(c.unicode());
        cijfers = true;
    }
    if (volgende() == u'.') {
        ++i;
        getal += '.';
        for (QChar c = volgende(); isCijfer(c); ++i, c = volgende()) {
            getal += char(c.unicode());
            cijfers = true;
        }
    }
    if (!cijfers)
        return 0.0;

    // An exponent counts only when digits follow: "1E" reads as 1.
    if (const QChar e = volgende(); e == u'e' || e == u'E' || e == u'd' || e == u'D') {
        const qsizetype terug = i;
        ++i;
        std::string exponent = "e";
        if (const QChar c = volgende(); c == u'+' || c == u'-') {
            exponent += char(c.unicode());
            ++i;
        }
        bool expCijfers = false;
        for (QChar c = volgende(); isCijfer(c); ++i, c = volgende()) {
            exponent += char(c.unicode());
            expCijfers = true;
        }
        if (expCijfers)
            getal += exponent;
        else
            i = terug;
    }

    const char* begin = getal.data();
    const char* eind = begin + getal.size();
    double waarde = 0.0;
    if (std::from_chars(begin, eind, waarde).ec == std::errc())
        return waarde;

    // Out of the range of a double. The wider type usually still holds it, and
    // its conversion gives the infinity or the zero that the number stands for.
    long double breed = 0.0L;
    if (std::from_chars(begin, eind, breed).ec == std::errc())
        return double(breed);

    // Beyond even that: the exponent's sign tells too large from too small.
    const bool negatief = getal.front() == '-';
    const auto e = getal.find('e');
    const bool klein = e != std::string::npos && e + 1 < getal.size() && getal[e + 1] == '-';
    if (klein)
        return negatief ? -0.0 : 0.0;
    return negatief ? -HUGE_VAL : HUGE_VAL;
}
