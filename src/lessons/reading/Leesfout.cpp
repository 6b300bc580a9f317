#include "Leesfout.h"

#include <array>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace Leesfout {

namespace {

// A true value taken apart as the pupil reads it: the whole millimetres at the
// vernier's 0, and the hundredths of the vernier line in line with the ruler.
struct Stand {
    int mm;
    int h; // 0 to 95

    explicit Stand(int waar) : mm(waar / 100), h(waar % 100) {}
};

// Whether the reading is the whole millimetres read right plus the vernier
// line n lines beside the one in line with the ruler. At a whole millimetre
// the vernier's 10 is in line too, one millimetre further on: a line beside it
// counts as well (22,00 read as 21,95).
bool strepenErnaast(Stand s, int a, int n)
{
    const int v = a - 100 * s.mm; // what the pupil took from the vernier
    if (v >= 0 && v <= 100 && std::abs(v - s.h) == 5 * n)
        return true;
    return s.h == 0 && s.mm > 0 && a - 100 * (s.mm - 1) == 100 - 5 * n;
}

struct Geval {
    Soort soort;
    bool streep; // a slip in choosing which vernier line is in line with the ruler
    bool (*past)(Stand s, int waar, int a);
    QStringList uitleg;
};

// The table of slips, the most likely first: where one reading fits two
// slips, the first wins.
// - A line beside the right one is the commonest slip of all; for 0,05 it
//   also doubles the hundredths and for 0,10 halves them, but a pupil who
//   miscounts the vernier's steps is rarer than one who misjudges a line.
// - The whole millimetres one off come next. 21,50 read as 20,50 is also
//   21 - 0,50; taking one ruler line too early is the likelier of the two.
// - Two lines off before the wrong steps: at 0,10 and 0,20 the coinciding
//   line carries its number, so the pupil who reads 0,20 and 0,10 there more
//   likely looked two lines aside than counted every line as 0,1 (or the
//   numbers as 0,05).
// - The half millimetre before the wrong steps: at 0,50 the vernier's 5 is in
//   line; 1,00 there is the half counted twice sooner than ten lines of 0,1.
const std::array<Geval, 10> Gevallen{{
    {Soort::NaastStreep, true, [](Stand s, int, int a) { return strepenErnaast(s, a, 1); },
     {u"Je hebt het streepje naast het goede gekozen."_s, u"Zoek het nonius-streepje dat precies in het"_s,
      u"verlengde van een liniaal-streepje staat: de"_s, u"streepjes ernaast wijken allebei evenveel af."_s}},
    {Soort::MmTeVeel, false, [](Stand, int w, int a) { return a == w + 100; },
     {u"Je hebt het liniaal-streepje ná de nonius nul"_s, u"genomen. De hele millimeters lees je af bij het"_s,
      u"streepje op of net vóór de nonius nul."_s}},
    {Soort::MmTeWeinig, false, [](Stand, int w, int a) { return a == w - 100; },
     {u"Je hebt een liniaal-streepje te vroeg genomen."_s, u"Neem het laatste streepje dat op of vóór de"_s,
      u"nonius nul staat."_s}},
    {Soort::LaatsteStreep, false, [](Stand, int w, int a) { return a == w + 1900; },
     {u"Je hebt de hele millimeters bij de 10 van de"_s, u"nonius genomen. De hele millimeters lees je af"_s,
      u"bij de nonius nul."_s}},
    {Soort::TweeStrepen, true, [](Stand s, int, int a) { return strepenErnaast(s, a, 2); },
     {u"Je zat twee streepjes naast het goede. Kijk goed"_s, u"welk nonius-streepje precies in het verlengde"_s,
      u"van een liniaal-streepje staat."_s}},
    {Soort::HalveMmVergeten, false, [](Stand s, int w, int a) { return s.h >= 50 && a == w - 50; },
     {u"Je bent een halve millimeter vergeten. De nonius"_s, u"nul staat voorbij de helft van de millimeter:"_s,
      u"achter de komma komt dan 0,50 of meer."_s}},
    {Soort::HalveMmErbij, false, [](Stand s, int w, int a) { return s.h >= 50 && a == w + 50; },
     {u"Je hebt er een halve millimeter te veel bij"_s, u"gedaan. De nonius geeft alles achter de komma,"_s,
      u"ook die halve millimeter."_s}},
    {Soort::VerkeerdeStappen, false,
     [](Stand s, int, int a) {
         const int v = a - 100 * s.mm;
         return s.h > 0 && (v == 2 * s.h || (s.h % 10 == 0 && 2 * v == s.h));
     },
     {u"Je hebt de stappen van de nonius verkeerd geteld."_s, u"Elk streepje is 0,05 mm en de cijfers zijn"_s,
      u"tienden: bij de 4 hoort 0,40 mm."_s}},
    {Soort::OpgeteldAlsMm, false,
     [](Stand s, int, int a) { return s.h > 0 && (a == 100 * s.mm + 10 * s.h || a == 100 * (s.mm + s.h)); },
     {u"De getallen van de nonius zijn geen millimeters:"_s, u"het streepje tussen de 4 en de 5 is 0,45 mm,"_s,
      u"dus 21 + 0,45 = 21,45 mm."_s}},
    {Soort::Afgetrokken, false, [](Stand s, int, int a) { return s.h > 0 && a == 100 * s.mm - s.h; },
     {u"Je hebt de nonius van de hele millimeters"_s, u"afgetrokken. Tel ze bij elkaar op:"_s,
      u"hele millimeters + nonius = de maat."_s}},
}};

Soort zoek(int waar, int aflezing, bool alleenStreep)
{
    if (aflezing == waar || waar < 0)
        return Soort::Geen;
    const Stand s(waar);
    for (const Geval& g : Gevallen)
        if ((g.streep || !alleenStreep) && g.past(s, waar, aflezing))
            return g.soort;
    return Soort::Geen;
}

} // namespace

Soort benoem(int waar, int aflezing)
{
    return zoek(waar, aflezing, false);
}

Soort benoemStreep(int waar, int aflezing)
{
    return zoek(waar, aflezing, true);
}

QStringList uitleg(Soort soort)
{
    for (const Geval& g : Gevallen)
        if (g.soort == soort)
            return g.uitleg;
    return {};
}

QString welkDeel(int waar, int aflezing)
{
    const bool mm = waar / 100 != aflezing / 100, h = waar % 100 != aflezing % 100;
    if (mm && h)
        return u"De millimeters en de honderdsten kloppen nog niet."_s;
    if (mm)
        return u"De honderdsten kloppen, de millimeters nog niet."_s;
    if (h)
        return u"De millimeters kloppen, de honderdsten nog niet."_s;
    return {};
}

QStringList deelEnUitleg(int waar, int aflezing)
{
    if (aflezing == waar)
        return {};
    return QStringList{welkDeel(waar, aflezing)} + uitleg(benoem(waar, aflezing));
}

QString metRegels(const QString& bericht, const QStringList& regels, const QString& regeleinde)
{
    if (regels.isEmpty())
        return bericht;
    return bericht + regeleinde + regeleinde + regels.join(regeleinde);
}

} // namespace Leesfout
