// SPDX-License-Identifier: EUPL-1.2
#include "Leesfout.h"

#include "Maat.h"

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
// line n lines beside the one in line with the ruler.
bool strepenErnaast(Stand s, int a, int n)
{
    const int v = a - 100 * s.mm; // what the pupil took from the vernier
    if (v >= 0 && v <= 100 && std::abs(v - s.h) == 5 * n)
        return true;
    // At a whole millimetre the vernier's 10 is in line too, one millimetre
    // further on: a line beside it counts as well, read with the millimetres
    // before it (22,00 read as 21,95) or, as the lesson teaches to read the
    // millimetres first, with the right ones (22,00 read as 22,95).
    return s.h == 0 && s.mm > 0 && (a - 100 * (s.mm - 1) == 100 - 5 * n || v == 100 - 5 * n);
}

struct Geval {
    Soort soort;
    bool streep; // a slip in choosing which vernier line is in line with the ruler
    bool (*past)(Stand s, int waar, int a);
    QStringList uitleg;
    // For a setting, where the slip has a direction: the other way round. None:
    // the reading's sentence holds for a setting too.
    QStringList instelling;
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
      u"streepje op of net vóór de nonius nul."_s},
     {u"Je hebt de glijpeiler een millimeter niet ver"_s, u"genoeg gezet. De nonius nul hoort op of net"_s,
      u"voorbij het streepje van de hele millimeters."_s}},
    {Soort::MmTeWeinig, false, [](Stand, int w, int a) { return a == w - 100; },
     {u"Je hebt een liniaal-streepje te vroeg genomen."_s, u"Neem het laatste streepje dat op of vóór de"_s,
      u"nonius nul staat."_s},
     {u"Je hebt de glijpeiler een millimeter te ver gezet."_s, u"De nonius nul hoort op of net voorbij het"_s,
      u"streepje van de hele millimeters."_s}},
    {Soort::LaatsteStreep, false, [](Stand, int w, int a) { return a == w + 1900; },
     {u"Je hebt de hele millimeters bij de 10 van de"_s, u"nonius genomen. De hele millimeters lees je af"_s,
      u"bij de nonius nul."_s},
     {u"Je hebt de 10 van de nonius bij de hele"_s, u"millimeters gezet. Zet de nonius nul bij de hele"_s,
      u"millimeters: de glijpeiler moet 19 mm verder."_s}},
    {Soort::TweeStrepen, true, [](Stand s, int, int a) { return strepenErnaast(s, a, 2); },
     {u"Je zat twee streepjes naast het goede. Kijk goed"_s, u"welk nonius-streepje precies in het verlengde"_s,
      u"van een liniaal-streepje staat."_s}},
    {Soort::HalveMmVergeten, false, [](Stand s, int w, int a) { return s.h >= 50 && a == w - 50; },
     {u"Je bent een halve millimeter vergeten. De nonius"_s, u"nul staat op of voorbij de helft van de"_s,
      u"millimeter: achter de komma komt dan 0,50 of meer."_s},
     {u"Je hebt de glijpeiler een halve millimeter te ver"_s, u"gezet. Onder de 0,50 achter de komma staat de"_s,
      u"nonius nul vóór de helft van de millimeter."_s}},
    {Soort::HalveMmErbij, false, [](Stand s, int w, int a) { return s.h >= 50 && a == w + 50; },
     {u"Je hebt er een halve millimeter te veel bij"_s, u"gedaan. De nonius geeft alles achter de komma,"_s,
      u"ook die halve millimeter."_s},
     {u"Je hebt de glijpeiler een halve millimeter niet"_s, u"ver genoeg gezet. De nonius nul hoort tussen het"_s,
      u"streepje van de hele millimeters en de helft."_s}},
    {Soort::VerkeerdeStappen, false,
     [](Stand s, int, int a) {
         const int v = a - 100 * s.mm;
         return s.h > 0 && (v == 2 * s.h || (s.h % 10 == 0 && 2 * v == s.h));
     },
     {u"Je hebt de stappen van de nonius verkeerd geteld."_s, u"Elk streepje telt voor 0,05 mm en de cijfers"_s,
      u"zijn tienden: bij de 4 hoort 0,40 mm."_s}},
    {Soort::OpgeteldAlsMm, false,
     [](Stand s, int, int a) { return s.h > 0 && (a == 100 * s.mm + 10 * s.h || a == 100 * (s.mm + s.h)); },
     // Worked out with the instrument's own value.
     {u"De getallen van de nonius zijn geen millimeters:"_s, u"{streepje} is {nonius} mm,"_s,
      u"dus {mm} + {nonius} = {maat} mm."_s}},
    {Soort::Afgetrokken, false, [](Stand s, int, int a) { return s.h > 0 && a == 100 * s.mm - s.h; },
     {u"Je hebt de nonius van de hele millimeters"_s, u"afgetrokken. Tel ze bij elkaar op:"_s,
      u"hele millimeters + nonius = de maat."_s}},
}};

// The vernier line of h hundredths as the lesson names it: "het streepje bij
// de 4" (0,40), "het streepje tussen de 4 en de 5" (0,45).
QString streepje(int h)
{
    if (h % 10 == 0)
        return u"het streepje bij de %1"_s.arg(h / 10);
    return u"het streepje tussen de %1 en de %2"_s.arg(h / 10).arg(h / 10 + 1);
}

QString ingevuld(QString regel, int instrument)
{
    const Stand s(instrument);
    return regel.replace(u"{streepje}"_s, streepje(s.h))
        .replace(u"{nonius}"_s, Maat::metKomma(s.h))
        .replace(u"{mm}"_s, QString::number(s.mm))
        .replace(u"{maat}"_s, Maat::metKomma(instrument));
}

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

Soort benoem(int waar, int antwoord, Wat wat)
{
    // A setting is the reading the other way round (see the header).
    return wat == Wat::Aflezing ? zoek(waar, antwoord, false) : zoek(antwoord, waar, false);
}

Soort benoemStreep(int waar, int aflezing)
{
    return zoek(waar, aflezing, true);
}

QStringList uitleg(Soort soort, Wat wat, int instrument)
{
    for (const Geval& g : Gevallen) {
        if (g.soort != soort)
            continue;
        QStringList regels = wat == Wat::Instelling && !g.instelling.isEmpty() ? g.instelling : g.uitleg;
        for (QString& r : regels)
            r = ingevuld(r, instrument);
        return regels;
    }
    return {};
}

QStringList uitleg(int waar, int antwoord, Wat wat)
{
    return uitleg(benoem(waar, antwoord, wat), wat, wat == Wat::Aflezing ? waar : antwoord);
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

QStringList deelEnUitleg(int waar, int antwoord, Wat wat)
{
    if (antwoord == waar)
        return {};
    return QStringList{welkDeel(waar, antwoord)} + uitleg(waar, antwoord, wat);
}

QString metRegels(const QString& bericht, const QStringList& regels, const QString& regeleinde)
{
    if (regels.isEmpty())
        return bericht;
    return bericht + regeleinde + regeleinde + regels.join(regeleinde);
}

} // namespace Leesfout
