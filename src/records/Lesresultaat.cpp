#include "Lesresultaat.h"

#include "Val.h"

const VastVeld<15>& resultaatveld(const LeerlingRecord& r, int les)
{
    switch (les) {
    case 1: return r.Les1Resultaat;
    case 2: return r.Les2Resultaat;
    case 3: return r.Les3Resultaat;
    default: return r.Les4Resultaat;
    }
}

int cijferUit(QStringView tekst)
{
    // Compared as a double first: converting one beyond the range of int is undefined.
    const double v = Val(tekst);
    return v >= 1 && v < 11 ? static_cast<int>(v) : 0;
}

int lesCijfer(const LeerlingRecord& r, int les)
{
    return cijferUit(resultaatveld(r, les).deel(les == 1 ? 10 : 11, 4));
}

int missers(const LeerlingRecord& r, int les, int i)
{
    return static_cast<int>(Val(resultaatveld(r, les).deel(i, 1)));
}
