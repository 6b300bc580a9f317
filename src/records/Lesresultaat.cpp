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

int lesCijfer(const LeerlingRecord& r, int les)
{
    return static_cast<int>(Val(resultaatveld(r, les).deel(les == 1 ? 10 : 11, 4)));
}

int missers(const LeerlingRecord& r, int les, int i)
{
    return static_cast<int>(Val(resultaatveld(r, les).deel(i, 1)));
}
