// SPDX-License-Identifier: EUPL-1.2
#include "Aflezenteksten.h"

#include "Getalvorm.h"
#include "Maat.h"

#include <array>

using namespace Qt::StringLiterals;

namespace Aflezenteksten {

namespace {

// The text of pages 25 to 28 and 30 to 33. The braced items are drawing directives that this file
// only passes on and never parses. The long instruction is split over two items, each wrapped in
// its own directive.
const QStringList Verschoven = {
    u"  De liniaal is verschoven."_s, {}, u"  Een ander streepje van de nonius staat gelijk met een liniaal streepje."_s, {},
    u"{12|  Klik op het streepje van de nonius dat gelijk staat met een }"_s, u"{12|  liniaal streepje.}"_s};
// The help of pages 27, 28, 32 and 33. It is two sentence lines followed by two empty lines.
const QStringList KlikGelijk = {u"Klik op het streepje van de nonius dat"_s, u"gelijk staat met een liniaal streepje."_s, {}, {}};
// The text of pages 13 to 21. "%1" has no spaces around it, so the piece filled in by ingevuld
// must bring its own. For example, {" 35 "} gives "{12|  Zet de liniaal op 35 millimeter.}".
const QStringList HeleMm = {u"{12|  Zet de liniaal op%1millimeter.}"_s, {}, u"  Wanneer de liniaal goed staat, klik je op verder."_s};
// The text of pages 40 to 44. "%1" is the measurement to set, filled in by ingevuld; it follows a
// tab directive.
const QStringList Instellen = {
    u"  Zet de glijpeiler op de onderstaande maat."_s, {}, u"{tab20}{12|%1 millimeter.}"_s, {},
    u"  Gebruik voor het instellen de scrollbar."_s, {}, u"  Pas wanneer de glijpeiler goed staat klik je op verder."_s};
// The help of pages 40 to 44: first the whole millimetres, then the matching vernier line.
const QStringList InstellenHelp = {u"Stel eerst het aantal hele millimeters in."_s, {}, u"Zet daarna het juiste nonius streepje gelijk."_s};
// The text of pages 45 to 49. It has no placeholder, because the measurement is read off the
// instrument, not shown.
const QStringList Aflezen = {u"{12|  Op welke maat staat de glijpeiler?.}"_s, {}, u"  Stel de maat in met de scrollbar."_s, {},
                             u"  Pas wanneer de maat goed is klik je op verder."_s};
// The help of pages 45 to 49, in the same order as the setting help: whole millimetres first, then
// the vernier line.
const QStringList AflezenHelp = {u"Lees eerst het aantal hele millimeters af."_s, {}, u"Kijk daarna welk nonius streepje gelijk staat."_s};

// The grades of the first two parts, on page 50 and where each part ends.
const QString CijferHeleMm = u"  Cijfer aflezen hele millimeters: %1"_s;
// Each grade line has one "%1". cijferVanDeel fills it with a grade, while page 50 refills it with
// a new placeholder.
const QString CijferNonius = u"  Cijfer aanwijzen van de nonius : %1"_s;

// Page n sits at index n; each entry holds the page's text lines and then its help lines. A 52nd
// entry would not compile, while a missing one would leave the last page empty. On page 50,
// CijferHeleMm.arg("%1") keeps "%1" and CijferNonius.arg("%2") turns its "%1" into "%2". The page
// thus has three distinct placeholders, %1, %2 and %3, for one ingevuld call.
const std::array<Paginatekst, 51> Paginas = {{
    // 0
    {{u"  Met een glijpeiler kun je nauwkeurig meten."_s, {}, u"  De kleinste maat die kunt meten is 5/100 mm."_s, {},
      u"  Dat is ongeveer de dikte van een haar."_s, {}, u"  In deze les leer je hoe de glijpeiler afgelezen wordt."_s},
     {u"De dikte van een haar is gemiddeld 0,05 mm."_s, {}, u"Wanneer je 1 millimeter in 20 gelijke stukjes"_s,
      u"verdeelt, heb je 0,05 mm. (Vijfhonderdste mm.)"_s, {}, u"0,05 mm. is gelijk aan 1/20 mm."_s, {}}},
    // 1
    {{u"  Als het goed is, ken je de benamingen van de glijpeiler."_s, {},
      u"  Twee belangrijke onderdelen zijn:{tab33}{9|- }{9_|de Liniaal}{9| en}"_s, u"{tab33}{9|- }{9_|de Nonius}{9|.}"_s, {},
      u"  Hierboven is de liniaal van een glijpeiler getekend."_s, {}, u"  De liniaal lijkt op een maatlat."_s, {},
      u"  Om de millimeter staat een streepje."_s},
     {u"In het eerste hoofdstuk heb je de onderdelen"_s, u"van de glijpeiler kunnen leren."_s, {}, u"Wanneer je de maat wilt aflezen, zijn twee"_s,
      u"onderdelen heel belangrijk."_s, {}, u"De Liniaal en de Nonius."_s, {}}},
    // 2
    {{u"  Hierboven staat de nonius van de glijpeiler."_s, {}, u"  Ook hier is een verdeling met streepjes op aangebracht."_s, {},
      u"  Deze streepjes staan niet om de hele millimeter."_s, {}, u"  Dus niet als een liniaal."_s},
     {u"Afhankelijk van de maker van de glijpeiler is"_s, u"de lengte van de nonius anders."_s, {}, u"Voor het aflezen maakt het niet uit."_s, {},
      u"Op het beeldscherm komt het beter uit wanneer"_s, u"de nonius 19 mm. lang is."_s, {}, u"Nonius 19 mm. ==> afstand 0,95 mm."_s,
      u"Nonius 39 mm. ==> afstand 1,95 mm."_s, {}}},
    // 3
    {{u"  Een belangrijk streepje van de nonius is de 'nul'"_s, {}, u"  Daar is nu een groene pijl bij getekend."_s, {},
      u"  De nonius-nul geeft het aantal hele millimeters aan."_s, {}, {}, u"{12|  Klik met de muis op het streepje van de nonius nul.}"_s},
     {u"De nonius nul gebruik je altijd wanneer je een"_s, u"maat wilt aflezen."_s, {}, u"De bovenste nonius nul wordt gebruikt voor het"_s,
      u"aflezen van Engesle maten."_s, {}, u"Je moet, met de punt van de muis, het lijntje van"_s, u"de nonius nul aanwijzen."_s,
      u"Dan druk je op de linkermuistoets."_s, {}, u"Heb je dat gedaan, dan gaat het programma "_s, u"automatisch verder."_s}},
    // 4
    {{u"  Hierboven zijn de liniaal en de nonius getekend."_s, {}, u"  De nul van de nonius staat precies gelijk met de nul van de liniaal."_s, {},
      u"  De maat is nul millimeter."_s},
     {u"Kijk eens goed naar het streepje naast de nul."_s, {}, u"Dit streepje staat niet gelijk met een liniaal streepje."_s, {},
      u"Bekijk ook de andere streepjes van de nonius."_s, {}, u"Alleen het streepje met de 10 staat ook gelijk met een ander streepje."_s, {},
      u"Wanneer de nul gelijk staat met een liniaal streepje, dan staat ook de 10 gelijk met een streepje."_s}},
    // 5
    {{u"  De maat van de liniaal lees je af bij de nonius nul."_s, {}, u"  Bekijk welke maat de nonius nul aangeeft."_s, {}, u"  Klik daarna op verder."_s},
     {u"Je moet kijken bij de nonius nul."_s, {}, u"De nonius nul 'wijst' op de liniaal de millimeter maat aan."_s, {},
      u"In dit geval is dat 12 millimeter."_s}},
    // 6
    {{u"  Zie je dat de glijpeiler op 12 millimeter staat?"_s, {}, u"  De nonius nul 'wijst' de maat aan. "_s, {}, u"  De maat is dus 12 millimeter."_s, {},
      u"{12|  Klik met de muis op het 12 mm streepje van de liniaal.}"_s},
     {u"Bij het 12 mm. liniaal streepje is een groene pijl getekend."_s, {}, u"Dit streepje en de nonius nul staan precies boven elkaar."_s, {},
      u"De maat is dan 12 millimeter."_s, {}, u"Je kunt alleen verder door op het 12 mm streepje te klikken."_s, {},
      u"De punt van de muispijl moet precies op het streepje gezet worden."_s}},
    // 7
    {{u"  De nonius nul staat niet gelijk met een liniaal streepje."_s, {}, u"  De maat is groter dan 27 en kleiner dan 28 millimeter."_s, {},
      u"  De hele millimeter maat is 27 millimeter."_s, {}, u"{12|  Klik op het streepje van de liniaal dat de maat aangeeft.}"_s},
     {u"27,5 millimeter is nog niet 28 millimeter."_s, {}, u"Hierdoor komt het dat deze maat toch 27 millimeter is."_s, {},
      u"De maat is pas 28 millimeter wanneer de nonius op of"_s, u"voorbij de 28 millimeter staat."_s, {},
      u"Je moet hier dus op het 27 millimeter streepje klikken."_s, {}, u"Doe dat nauwkeurig."_s}},
    // 8
    {{u"  Wanneer de nonius nul voorbij de 27 millimeter staat, is de maat"_s, u"  nog steeds 27 millimeter!"_s, {},
      u"  De maat is pas 28 wanneer de nonius nul op of voorbij 28 staat."_s, {},
      u"  Het aflezen van de maat begint met het aantal hele millimeters."_s},
     {u"Wanneer je een glijpeiler afleest, begin je altijd met de"_s, u"hele millimeter maat."_s, {}}},
    // 9
    {{u"  De nonius nul staat niet precies gelijk met een liniaal streepje."_s, {}, u"  Bekijk hoeveel millimeter de nonius nul aangeeft."_s, {},
      u"{12|  Klik op het millimeter streepje van de liniaal dat de maat aangeeft.}"_s},
     {u"De nonius nul staat net voorbij het 78 millimeter streepje,"_s, u"maar nog voor het 79 millimeter streepje."_s, {},
      u"De hele millimeter maat is dus gewoon 78 millimeter."_s, {}, u"Klik dus op het 78 millimeter streepje."_s}},
    // 10
    {{u"  De nonius nul staat voorbij het 78 millimeter streepje."_s, {}, u"  De maat is 78 millimeter en een beetje."_s, {},
      u"  Je begint altijd met het aflezen van het aantal hele millimeters."_s},
     {u"Wanneer je 15 jaar bent mag je nog niet brommer rijden."_s, {}, u"Ook al ben je 15 jaar en 11 maanden, het mag niet."_s, {},
      u"Zolang je niet 16 jaar bent, ben je 15."_s, {}, u"Hetzelfde geldt voor het aflezen van de glijpeiler."_s}},
    // 11
    {{u"  Hiernaast is op het scherm een scroll-bar getekend."_s, {}, u"  Wanneer je met de muis op de scrollbar klikt, kun je de liniaal"_s,
      u"  verplaatsen."_s, {}, u"  Klik niet alleen op de pijltjes, maar ook naast het blokje in de"_s, u"  scroll-bar."_s, {},
      u"  De verplaatsing zal dan sneller gaan."_s, {}, u"{12|  Zet de liniaal op een andere maat.}"_s},
     // The arrow of the last line points at the scroll bar to the right of the box.
     {u"Zoek uit hoe een scroll bar werkt door er op te klikken."_s, {}, u"Door de scroll bar goed te gebruiken, kun je snel en"_s,
      u"nauwkeurig maten instellen."_s, {}, {}, {}, {}, {}, {}, {}, {},
      QString(36, u' ') + u"O ja, de scroll bar staat hier =====>"_s}},
    // 12: the help tells where the ruler stands
    {{u"  Je moet 10 keer een maat instellen."_s, {}, u"{12|  Zet de liniaal op%1millimeter.}"_s, {},
      u"  De nonius nul moet dus op, of net voorbij de%1mm staan."_s, {}, u"  Daarna klik je op verder."_s, {},
      u"  Elke gemaakte fout geeft een lager cijfer."_s},
     {}},
    // 13 to 21
    {HeleMm, {}}, {HeleMm, {}}, {HeleMm, {}}, {HeleMm, {}}, {HeleMm, {}}, {HeleMm, {}}, {HeleMm, {}}, {HeleMm, {}}, {HeleMm, {}},
    // 22
    {{u"  Maar met de glijpeiler kun je veel nauwkeuriger meten."_s, {}, u"  Je gebruikt daar de streepjes op de nonius voor."_s},
     {u"Tot nu toe hebben we alleen hele millimeter maten gebruikt."_s, {}, u"De nonius wordt gebruikt voor de getallen achter de komma."_s}},
    // 23
    {{u"  Kijk eens goed naar de streepjes van de nonius."_s, {}, u"  Let vooral op het streepje waar de 5 bij staat."_s, {},
      u"  Dit streepje staat precies gelijk met een liniaal streepje."_s},
     {u"Er staat altijd een nonius streepje gelijk met een."_s, u"liniaal streepje."_s, {},
      u"Staat de nonius nul niet gelijk, dan staat er een ander"_s, u"nonius streepje gelijk."_s, {},
      u"Wanneer je goed kijkt, zie je dat het nonius 5 streepje"_s, u"gelijk staat met een liniaal streepje."_s}},
    // 24: printed before the ruler slides
    {{u"  De 5 van de nonius is de maat in tiende millimeters."_s, {}, u"  Dat is dus 0,5 millimeter. (een halve mm.)"_s, {}, {},
      u"  LET OP!! Je moet 10 keer een nonius streepje aanwijzen."_s, {}, u"  Elke gemaakte fout geeft een lager cijfer."_s, {}, {},
      u"{12|  Klik met de muis op het 0,5 millimeter streepje van de nonius.}"_s},
     {u"De nonius zorgt voor de cijfers achter de komma."_s, {}, u"De 5 van de nonius is dus 0,5 millimeter."_s}},
    // 25
    {Verschoven,
     {u"Wanneer je goed kijkt, zie je dat het nonius 1 streepje"_s, u"gelijk staat met een liniaal streepje."_s, {},
      u"Klik dus op het 0,1 millimeter streepje van de nonius."_s}},
    // 26
    {Verschoven, {u"Wanneer je goed kijkt, zie je dat het nonius 9 streepje"_s, u"gelijk staat met een liniaal streepje."_s, {}, {}}},
    // 27, 28
    {Verschoven, KlikGelijk},
    {Verschoven, KlikGelijk},
    // 29: printed before the ruler slides
    {{u"  Tussen de streepjes van de tiende mm staat nog een streepje."_s, {}, u"  Dit streepje geeft de 5 honderste millimeters aan."_s, {},
      u"  Hierboven zie je dat het eerste streepje na de 4 gelijk staat"_s, u"  met een liniaal streepje."_s, {},
      u"  Dit is het 0,45 mm streepje. (vijfenveertig honderste)"_s, {},
      u"{12|  Klik op het streepje van de nonius dat gelijk staat met een }"_s, u"{12|  liniaal streepje.}"_s},
     {u"Het streepje tussen de 4 en de 5 van de nonius staat"_s, u"precies gelijk met een liniaal streepje."_s, {},
      u"De glijpeiler werkt op 0,05 millimeter nauwkeurig."_s, {}, u"Het streepje dat gelijk staat is het 45 honderste mm streepje."_s}},
    // 30
    {Verschoven,
     {u"Ook nu staat er een 0,05 millimeter streepje"_s, u"precies gelijk met een liniaal streepje."_s, {},
      u"In dit geval het streepje tussen de nonius 0 en 1."_s, {}, u"Dat is het 0,05 millimeter streepje."_s, {},
      u"0,0 + 0,05 = 0,05 millimeter."_s}},
    // 31
    {Verschoven, {u"Kijk eens goed naar het streepje tussen de 7 en de 8."_s, {}, u"We noemen dit het 0,75 millimeter streepje."_s}},
    // 32, 33
    {Verschoven, KlikGelijk},
    {Verschoven, KlikGelijk},
    // 34
    {{u"  Op dit moment staat het 0,45 millimeter streepje gelijk."_s, {}, u"  Dit streepje is de honderste millimeter maat, dus 0,45 mm."_s, {},
      u"  Deze maat moet je optellen bij de hele millimeter maat."_s, {}, {}, u"  De hele millimeters lees je af bij de nonius nul."_s, {},
      u"{12|  Klik op het 0,45 mm streepje van de nonius.}"_s},
     {u"Het 0,45 mm streepje is het streepje dat staat"_s, u"tussen de 4 en de 5 van de nonius."_s}},
    // 35: the help is the worked sum
    {{u"  De nonius nul geeft 21 millimeter aan."_s, {}, u"  Van de nonius staat het 0,45 millimeter streepje gelijk."_s, {},
      u"{12|  De maat is dan  21,00 + 0,45 = 21,45 mm}"_s, {}, u"  Klik op de nonius nul."_s},
     {}},
    // 36
    {{u"  Er is een andere maat ingesteld."_s, {}, u"  Kijk op welke maat de glijpeiler staat ingesteld."_s, {},
      u"  -  Bepaal eerst het aantal hele millimeters."_s, {}, u"  -  Kijk welk streepje van de nonius gelijk staat."_s, {},
      u"  -  Tel de gevonden waarden bij elkaar op."_s, {}, u"  Wanneer je de maat weet klik je op verder."_s},
     {u"Hoeveel is 90,00 mm + 0,05 mm.?"_s}},
    // 37: the help is the worked sum
    {{u"  De glijpeiler staat op 90,05 mm."_s, {}, u"  Wanneer je op de knop  'De maat is:' klikt, wordt de ingestelde maat in "_s,
      u"  het gele venster gezet."_s, {}, u"  Zo kun je oefenen in het aflezen."_s},
     {}},
    // 38: the help is the worked sum
    {{u"  Met de scrollbar kun je de liniaal verplaatsen."_s, {}, u"  Zet de liniaal bijvoorbeeld eens op de volgende maten."_s, {},
      u"{tab30}  115,90 mm."_s, u"{tab30}    35,05 mm."_s, u"{tab30}      2,95 mm."_s, {},
      u"  Door op  'De maat is:'  te klikken, kun je zien of je het goed doet."_s, {}, u"  Oefen goed, want straks kun je niet meer spieken."_s},
     {}},
    // 39
    {{u"  Je moet straks 5 maten instellen en 5 maten aflezen."_s, {}, u"  Wanneer je op verder klikt, begint de overhoring."_s},
     {u"Voor het instellen van de maten gebruik je de scroll bar."_s, {}, {}}},
    // 40 to 44
    {Instellen, InstellenHelp}, {Instellen, InstellenHelp}, {Instellen, InstellenHelp}, {Instellen, InstellenHelp}, {Instellen, InstellenHelp},
    // 45 to 49
    {Aflezen, AflezenHelp}, {Aflezen, AflezenHelp}, {Aflezen, AflezenHelp}, {Aflezen, AflezenHelp}, {Aflezen, AflezenHelp},
    // 50
    {{u"  Je bent klaar met de les over het aflezen van de glijpeiler."_s, {}, CijferHeleMm.arg(u"%1"_s), {},
      CijferNonius.arg(u"%2"_s), {}, u"  Cijfer 10 maten 5/100 millimeter:%3"_s, {}, u"  Klik op verder om de les af te sluiten."_s},
     {u"Geen hulp beschikbaar."_s}},
}};

} // namespace

// Any n outside 0 to 50 makes at() throw std::out_of_range. A negative n becomes a huge size_t and
// throws too.
const Paginatekst& pagina(int n)
{
    // at(), not operator[], so an out-of-range page number throws instead of reading past the
    // array.
    return Paginas.at(static_cast<std::size_t>(n));
}

// Works on its own copy of regels, and the page table is left as it is. For each line, "%1" is
// replaced by the first piece, then "%2" by the second, and so on. A piece that itself contains a
// later placeholder is replaced in the later round. For example, {"a%1b%2"} with {"X", "Y"} gives
// {"aXbY"}.
QStringList ingevuld(QStringList regels, const QStringList& stukken)
{
    for (QString& r : regels)
        for (int i = 0; i < stukken.size(); ++i)
            r.replace(u'%' + QString::number(i + 1), stukken[i]);
    return regels;
}

// Joins the lines with CR LF, so each empty entry becomes a blank line.
QString alsTekst(const QStringList& regels)
{
    return regels.join(u"\r\n"_s);
}

// A deel of 1 gives the whole-millimetre grade after an empty line. Any other deel gives the
// vernier grade line alone; for example, deel 2 with "8" gives {"  Cijfer aanwijzen van de nonius
// : 8"}.
QStringList cijferVanDeel(int deel, const QString& cijfer)
{
    // After an empty line, as the page's own lines stand; page 34's text
    // leaves room for one line more only, so there it follows straight on.
    if (deel == 1)
        return {{}, CijferHeleMm.arg(cijfer)};
    return {CijferNonius.arg(cijfer)};
}

// Each of these status lines ends with an empty entry. When put before a page's lines, they leave
// one blank line before the page text.
const QStringList LiniaalVerschoven = {u"  De liniaal is verschoven."_s, {}};
const QStringList AndereMaat = {u"  De liniaal staat op een andere maat."_s, {}};
const QStringList GlijpeilerVerzet = {u"  De glijpeiler staat op een andere maat."_s, {}};
const QStringList GoedGedaan = {u"  Goed gedaan."_s, {}};
const QStringList TienMatenIngesteld = {u"  Je hebt tien maten op 1 millimeter nauwkeurig ingesteld."_s, {}};
const QStringList VorigeKeerIngesteld = {u"  De vorige keer heb je 10 maten op 1 millimeter nauwkeurig ingesteld."_s, {}};

// The titles and explanations of the ruler and the vernier. The explanations are joined once, when
// the program starts, into CR LF text.
const QString LiniaalTitel = u"Liniaal."_s;
const QString LiniaalUitleg = alsTekst({u"Op de liniaal van de glijpeiler is een verdeling"_s, u"in millimeters aangebracht."_s, {},
                                        u"Op sommige glijpeilers is bovenaan de liniaal"_s, u"ook een verdeling in inches getekend."_s, {},
                                        u"Hier is de liniaal getekend met een verdeling in"_s, u"millimeters en inches."_s});
const QString NoniusTitel = u"Nonius."_s;
const QString NoniusUitleg = alsTekst({u"De nonius kent een verdeling van 0 tot en met 10."_s, {},
                                       u"Maar deze streepjes staan niet om de hele millimeter."_s, {},
                                       u"Voor het aflezen in millimeters gebruik je een andere"_s, u"nonius dan voor het aflezen in inches."_s});

// Two titles that differ only in a capital letter. The help title is first, then the screen title.
const QString HelpTitel = u"De glijpeiler."_s;
const QString SchermTitel = u"De Glijpeiler."_s;
const QString VraagTitel = u"Let op!!"_s;

const QString WaarBezig = u"Hallo waar zijn wij nou helemaal mee bezig?"_s;
// The message has blank lines between its sentences, made by the doubled CR LF.
const QString NietVerschoven = u"Je hebt de liniaal niet op een andere maat gezet.\r\n\r\nDat doe je door op de scroll-bar te klikken."_s;

// Only a value of 2 gives the two-parts sentence. Every other value, 0 and 3 included, gives the
// one-part sentence. The question of starting over follows in both cases.
QString hervatten(int delenGedaan)
{
    return (delenGedaan == 2 ? u"Je hebt al 2 delen van de les gedaan."_s : u"Je hebt al 1 deel van de les gedaan."_s)
           + u"\r\n\r\nJe mag overnieuw beginnen, of verder gaan waar je gebleven bent. \r\n\r\nWil je opnieuw beginnen?"_s;
}

// The messages for a wrong click on the drawing. Several separate their sentences with two CR
// characters.
const QString NauwkeurigerAanwijzen = u"Je moet het streepje van de liniaal nauwkeuriger aanwijzen."_s;
const QString DichterBijNul = u"Er staat nog een ander streepje dichter bij de nonius nul.\r\rDit is dus niet de gevraagde maat."_s;
const QString VoorbijNul = u"Dit streepje staat voorbij de nonius nul.\r\rDit is dus niet de gevraagde maat."_s;
const QString NietDeLiniaal = u"Je moet een streepje van de nonius aanwijzen. \r\rNiet van de liniaal."_s;
const QString NietDeNonius = u"Niet de nonius, maar de liniaal."_s;
const QString NietDeNoniusNul = u"Je wijst wel de nonius aan, maar niet het streepje van de nonius nul."_s;
// A tail, not a whole message: noniusStreepGekozen puts the line's value before it. That is why it
// starts with a space.
const QString NoniusNietGelijk = u" millimeter streepje aangewezen.\r\rDit streepje staat niet gelijk met een liniaal streepje."_s;
const QString NoniusTien = u"Dit is de nonius tien.\r\rDe nonius tien wordt niet gebruikt voor het aflezen."_s;
const QString NoniusNul = u"Dit is de nonius nul."_s;
const QString NietHetGevraagde = u"Je wijst wel de nonius aan, maar niet het gevraagde streepje."_s;

// The current position is formatted with Getalvorm::gewoon and the asked millimetres with
// Getalvorm::metTeken. The two take different formats, so the numbers may look different in one
// message.
QString heleMmFout(int heleMm, int gevraagd)
{
    return u"De liniaal staat op "_s + Getalvorm::gewoon(heleMm) + u" mm.\r\rJe moet de maat op "_s + Getalvorm::metTeken(gevraagd)
           + u" mm instellen!"_s;
}

// The whole millimetres come from integer division and the decimals from the remainder, always two
// digits. For example, 2105 gives metTeken(21) followed by ",05". The position is first turned
// into hundredths by Maat::honderdsten, then shown in millimetres.
QString instellingFout(int positie, int gevraagdHonderdsten)
{
    // rightJustified pads a one-digit remainder, so 5 hundredths shows as "05", not "5".
    const QString decimalen = QString::number(gevraagdHonderdsten % 100).rightJustified(2, u'0');
    return u"De liniaal staat op "_s + Getalvorm::gewoon(Maat::honderdsten(positie) / 100.0) + u" mm.\r\rJe moet de maat op "_s
           + Getalvorm::metTeken(gevraagdHonderdsten / 100) + u","_s + decimalen + u" mm instellen!"_s;
}

// The slider value is turned into hundredths with Maat::honderdsten, then divided by 100.0 to show
// millimetres.
QString aflezingFout(int waarde)
{
    return u"De liniaal staat niet op "_s + Getalvorm::gewoon(Maat::honderdsten(waarde) / 100.0) + u" mm."_s;
}

// Names the ruler line the pupil clicked, in whole millimetres.
QString liniaalStreepGekozen(int mm)
{
    return u"Je hebt het "_s + Getalvorm::metTeken(mm) + u" mm streepje aangewezen."_s;
}

// The clicked value is named first, then the pupil is told to point at the vernier zero.
QString noniusnulGevraagd(double waarde)
{
    return u"Je hebt het "_s + Getalvorm::metTeken(waarde) + u" streepje aangewezen.\r\rJe moet de nonius nul aanwijzen."_s;
}

// mid(1) drops the first character of metTeken's result, and the literal "0" stands before the
// rest.
QString noniusStreepGekozen(double waarde)
{
    // The tenth of the line's value is its millimetres: 4 is "0.4", 4,5 is "0.45".
    return u"Je hebt het 0"_s + Getalvorm::metTeken(waarde / 10).mid(1) + NoniusNietGelijk;
}

// Three cases. When the ruler already stands on the asked millimetre, the help says to move it
// there. Otherwise, pages up to 14 also give the current position plus a blank line. Later pages
// give only the scroll-bar line. For example, page 13 with 20 and 35 gives the two-part text,
// while page 16 gives the single line.
QString heleMmHelp(int pagina, int heleMm, int gevraagd)
{
    if (heleMm == gevraagd)
        return alsTekst({u"Je moet de liniaal zo verplaatsen,"_s, u"dat deze op "_s + Getalvorm::gewoon(gevraagd) + u" mm. staat."_s});
    if (pagina <= 14)
        return alsTekst({u"De liniaal staat op "_s + Getalvorm::gewoon(heleMm) + u" mm."_s, {},
                         u"Gebruik de scroll-bar om de gevraagd maat in te stellen."_s});
    // This single line is used when the whole millimetres differ and the page is past 14.
    return u"Gebruik de scroll-bar om de gevraagde maat in te stellen."_s;
}

} // namespace Aflezenteksten
