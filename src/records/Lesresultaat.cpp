// SPDX-License-Identifier: EUPL-1.2
#include "Lesresultaat.h"

#include "Val.h"

#include <utility>

const VastVeld<15>& resultaatveld(const LeerlingRecord& r, int les)
{
    switch (les) {
    case 1: return r.Les1Resultaat;
    case 2: return r.Les2Resultaat;
    case 3: return r.Les3Resultaat;
    // Any les other than 1, 2 or 3, such as 0, 5 or a negative number, gets lesson 4's field.
    default: return r.Les4Resultaat;
    }
}

VastVeld<15>& resultaatveld(LeerlingRecord& r, int les)
{
    // Reuses the const lookup so both overloads map a lesson the same way; the cast only removes
    // the const that std::as_const added to an r that is itself non-const.
    return const_cast<VastVeld<15>&>(resultaatveld(std::as_const(r), les));
}

int cijferUit(QStringView tekst)
{
    // Compared as a double first: converting one beyond the range of int is undefined.
    const double v = Val(tekst);
    // For example, Val giving 7.5 yields 7, 10.9 yields 10, and 0.5 or 11 yields 0.
    return v >= 1 && v < 11 ? static_cast<int>(v) : 0;
}

namespace {
constexpr int CijferLengte = 4;
int cijferBegin(int les)
{
    // With four characters, the grade of lessons 2 to 4 runs from 11 to 14, the end of the
    // 15-character field.
    return les == 1 ? 10 : 11;
}
} // namespace

QString cijferdeel(const VastVeld<15>& veld, int les)
{
    return veld.deel(cijferBegin(les), CijferLengte).toString();
}

void zetLesCijfer(VastVeld<15>& veld, int les, int cijfer)
{
    // Grade 7 is written as "7" followed by three blanks, so no digit of an older grade such as
    // "10" stays behind.
    veld.zetDeel(cijferBegin(les), QString::number(cijfer).leftJustified(CijferLengte, QLatin1Char(' ')));
}

int lesCijfer(const LeerlingRecord& r, int les)
{
    return cijferUit(cijferdeel(resultaatveld(r, les), les));
}

int overzichtCijfer(const LeerlingRecord& r, int les)
{
    return cijferUit(QStringView(cijferdeel(resultaatveld(r, les), les)).left(2));
}

int missers(const LeerlingRecord& r, int les, int i)
{
    // Each counter is the single character at position i, and its Val is truncated toward zero.
    return static_cast<int>(Val(resultaatveld(r, les).deel(i, 1)));
}
