// SPDX-License-Identifier: EUPL-1.2
#include "Glijpeilerteksten.h"

#include <array>

using namespace Qt::StringLiterals;

namespace Glijpeilerteksten {

namespace {

// Joins lines into one string with CR LF between them, the form in which Paginatekst::help and a
// clickable word's text are kept. A default-constructed entry ({}) becomes an empty line, so {"a",
// {}, "b"} gives "a\r\n\r\nb". No separator follows the last line, so a trailing {} (as in the
// word texts of pages 4 and 8) still adds one CR LF and the text ends on an empty line. The
// keywords such as "Benaming\ren Functie" are not built with this and split with a bare CR
// instead.
QString regels(const QStringList& r)
{
    // An empty list yields an empty string, and a single line comes back unchanged.
    return r.join(u"\r\n"_s);
}

// Builds a clickable word from its designed box. The arguments are both x edges, then both y
// edges, not two corners: page 3's woord(1830, 2715, 4125, 4290, ...) spans x 1830 to 2715 and y
// 4125 to 4290. maakPaginas passes it through pasAan together with the woordteksten entry at the
// same index. That entry must equal a word that the page's blocks print underlined, as "Klikken."
// in {9_|Klikken.} on page 3. When it does, the height is kept and the left and right edge move to
// where that word prints; otherwise the designed box stays.
Klikwoord woord(double x1, double x2, double y1, double y2, const QString& titel, const QStringList& tekst)
{
    return {QRectF(QPointF(x1, y1), QPointF(x2, y2)), titel, regels(tekst)};
}

// The keyword shared by the nine question pages, 23 to 31. maakPaginas keeps a page's keyword only
// when Overhoring::vraagOpPagina gives no question for that page. On a page that does ask one,
// this value is not passed on to the Pagina, and the question sets its keyword itself when it is
// asked.
const QString Toets = u"? ! ?"_s;

// Builds the whole table once, on the first call, as a function-local static that C++ initialises
// only once and keeps until the program ends, so every reference handed out by pagina stays valid.
// The array holds exactly AantalPaginas entries indexed by page number, and maakPaginas builds one
// Pagina per entry. Entries 0 to 22 get the page routine of the same number, 23 to 31 get
// vraagPagina, and the last one, 32, gets uitslagPagina.
const std::array<Paginatekst, AantalPaginas>& tabel()
{
    // Each entry lists, in order: the keyword, the help text, the blocks of printed lines, the
    // clickable words and, last, the text each word is printed as. The routines of pages 6 and 8
    // print block 1 after moving down with vanaf, so those entries need two blocks. Pages 23 to 32
    // have none, because their routines print no block. Pages 21 and 22 must keep a keyword, since
    // their routines dereference it. Pages 14 and 20 have none, while page 5 holds a present but
    // empty one.
    static const std::array<Paginatekst, AantalPaginas> t{{
        // 0
        {u"Bediening"_s,
         regels({u"Lees de tekst op het scherm."_s, {}, u"Zet daarna de muispijl op 'Verder'"_s, u"Druk dan op de linkermuistoets."_s, {},
                 u"Voordat je dat kunt doen, moet je hieronder"_s, u"op 'OK' klikken."_s}),
         {{u"  Dit programma bedien je met de muis."_s, {}, u"  Staat er  'Klik op Verder',  dan wordt het volgende bedoeld;"_s, {},
           u"  - zet de muispijl op het genoemde onderdeel; (In dit geval Verder)"_s, {},
           u"  - druk daarna, zonder de muis te verschuiven, op de linkermuistoets."_s, {}, u"  Klik op Verder."_s}},
         {}},
        // 1
        {u"Terug"_s,
         regels({u"Je bepaalt zelf hoe lang je wilt lezen."_s, {}, u"Ben je iets vergeten, of wil je het overnieuw"_s,
                 u"lezen, dan ga je gewoon weer 'Terug'."_s, {}, u"Voordat je dat kunt doen, moet je hieronder"_s, u"op 'OK' klikken."_s}),
         {{u"  Misschien klik je een keer te snel op  'Verder'."_s, {}, u"  Dan kun je meestal gewoon op  'Terug'  klikken."_s, {},
           u"  Met  'Terug'  zie je de vorige tekst weer."_s}},
         {}},
        // 2
        {u"Help"_s,
         regels({u"In dit venster wordt de extra hulp gezet."_s, {}, u"Wanneer dat beter uitkomt, kun je dit venster"_s,
                 u"over het scherm verplaatsen"_s, {}, u"Zet dan de muispijl op het blauwe deel dat bovenaan"_s,
                 u"dit venster getekend is."_s, {}, u"Druk op de linkermuistoets en hou deze ingedrukt."_s,
                 u"Zolang de muistoets ingedrukt is, kun je het venster"_s, u"verplaatsen."_s, {},
                 u"Voordat je verder gaat met de les moet je"_s, u"hieronder op OK klikken."_s}),
         {{u"  Wanneer je iets niet begrijpt, mag je op  'Help'  klikken."_s, {}, u"  Op het scherm wordt dan extra informatie gegeven."_s, {},
           u"  Nadat je  'Help'  gelezen hebt, moet je eerst op  'OK'  klikken."_s, {}, u"  Help heeft geen invloed op je cijfer."_s}},
         {}},
        // 3
        {u"Klikken"_s,
         regels({u"De betekenis van het woord"_s, {}, u"'KLIKKEN'"_s, {}, u"vind je door de punt van de pijl op"_s, u"het woord te zetten."_s, {},
                 u"Daarna druk je op de linkermuistoets."_s}),
         {{u"  Soms zie je een blauw onderstreept woord."_s, {}, u"  Daar mag je op {9|'}{9_|Klikken.}{9|'}"_s, {},
           u"  Probeer het maar met het blauwe onderstreepte woord."_s, {}, u" Je krijgt dan uitleg over de betekenis van dat woord."_s}},
         {woord(1830, 2715, 4125, 4290, u"Klikken."_s,
                {u"Klikken betekent: "_s, {}, u"- eerst met de pijl op het scherm iets aanwijzen;"_s, u"- daarna op de linkermuistoets drukken."_s, {},
                 u"Klik je op een blauw onderstreept woord,"_s, u"dan krijg je daarover extra uitleg."_s})},
         {u"Klikken."_s}},
        // 4
        {u"Benaming\ren Functie"_s,
         regels({u"Een aantal onderdelen van je fiets zijn:"_s, {}, u"  - de bel;"_s, u"  - de trappers;"_s, u"  - het stuur;"_s,
                 u"  - het achterlicht."_s, {}, u"De glijpeiler bestaat uit een aantal onderdelen."_s, {}, u"In deze les leer je daar de namen van."_s}),
         {{u"  Je moet van de glijpeiler een aantal onderdelen kennen."_s, {},
           u"  We bespreken van elk onderdeel{x3765}{9|- }{9_|de benaming}{9|.}"_s, u"{x3765}{9|- }{9_|de functie}{9|.}"_s, {},
           u"  Aan het einde van deze les krijg je een cijfer."_s, {}, u"  Dat cijfer wordt ook op disk gezet."_s}},
         {woord(3765, 5265, 4125, 4290, u"Benaming."_s,
                {u"Hoe de verschillende onderdelen genoemd worden."_s, {}, u"De benaming van onderdelen van je fiets zijn"_s, u"bijvoorbeeld:"_s, {},
                 u"- het stuur;"_s, u"- de bel."_s, {}}),
          woord(3765, 4920, 4365, 4530, u"Functie."_s,
                {u"Het doel of de werking van het onderdeel."_s, {}, u"Het doel van de bel op een fiets is dat je"_s,
                 u"iemand voor gevaar kunt waarschuwen."_s, {}, u"Het doel (functie) van het achterlicht is, dat je "_s,
                 u"in het donker gezien wordt."_s, {}})},
         {u"de benaming"_s, u"de functie"_s}},
        // 5
        {QString(),
         regels({u"Als er geen glijpeiler ligt, haal dan"_s, u"je eigen glijpeiler."_s, u"Anders vraag je er een aan de leraar."_s, {},
                 u"Probeer de onderdelen straks op je eigen"_s, u"glijpeiler terug te vinden."_s}),
         {{u"  Een glijpeiler gebruik je om nauwkeurig te meten."_s, {}, u"  Als het goed is, ligt bij jou op de tafel ook een glijpeiler."_s, {},
           u"  Je kunt die bij deze les gebruiken."_s}},
         {}},
        // 6
        {u"Liniaal"_s,
         regels({u"De liniaal is een strip staal waarop meestal een"_s, u"verdeling met streepjes op aangebracht is."_s, {},
                 u"De afstand tussen de streepjes is overal gelijk."_s}),
         {{u"  Het eerste onderdeel is de {12|Liniaal.}"_s}, {u"  Op de liniaal zijn strepen met getallen getekend."_s}},
         {}},
        // 7
        {u"Millimeter\rverdeling"_s,
         regels({u"De millimeter verdeling op de liniaal is vergelijkbaar"_s, u"met de verdeling op je maatlat of Geo driehoek"_s}),
         {{u"  Het tweede onderdeel is de {12|Millimeter verdeling.}"_s, {}, u"  De liniaal geeft het aantal hele millimeters aan."_s}},
         {}},
        // 8
        {u"Inches"_s,
         regels({u"In de komende lessen leer je hoe je de"_s, u"glijpeiler in millimeters moet aflezen."_s, {}, u"Je hoeft alleen maar de benaming"_s, {},
                 u"ENGELSE MAATVERDELING "_s, {}, u"te kennen."_s, {}}),
         {{u"  Bij veel glijpeilers worden twee verdelingen gemaakt."_s, u"  Dan kan de maat ook in Engelse {9_|inches} afgelezen worden."_s},
          {u"  Hierboven zie je de {12|Engelse maatverdeling.}"_s, {}, u"  Bij de bovenste glijpeiler is de Engelse verdeling niet getekend."_s}},
         {woord(3555, 4185, 3885, 4050, u"Inches."_s,
                {u"In Engeland gebruikte men geen millimeters"_s, u"maar inches."_s, {}, u"Ze zijn bezig dit om te zetten naar millimeters."_s, {},
                 u"1 inch is gelijk aan 25.4 mm."_s, {}})},
         {u"inches"_s}},
        // 9
        {u"Schuif"_s,
         regels({u"Probeer of je bij jouw glijpeiler de schuif"_s, u"kunt verplaatsen."_s, {}, u"Lukt dat niet, draai dan het schroefje op de"_s,
                 u"schuif los."_s}),
         {{u"  Het over de liniaal beweegbare deel noemen we de {12|Schuif.}"_s, {}, u"  Door de schuif te verplaatsen kun je een maat instellen."_s}},
         {}},
        // 10
        {u"Vastzet-\rschroef"_s,
         regels({u"Bij sommige glijpeilers zit deze schroef onderaan."_s, {}, u"Het knopje zelf is meestal gekarteld."_s, {},
                 u"Gekarteld wil zeggen dat er 'ribbels' zijn"_s, u"aangebracht voor een betere grip."_s}),
         {{{}, u"  De schuif kun je vastzetten met de {12|Vastzetschroef.}"_s, {}, u"  Wanneer je de vastzetschroef aandraait, kan de schuif niet meer"_s,
           u"  bewegen."_s}},
         {}},
        // 11
        {u"Nonius"_s,
         regels({u"Op de nonius staan ook streepjes met getallen."_s, {}, u"Op de volgende pagina wordt de nonius vergroot"_s, u"getekend."_s}),
         {{u"  Op de schuif zit een verdeling die{12| Nonius }genoemd wordt."_s, {},
           u"  Je gebruikt de nonius om op {9_|0,05 millimeter} nauwkeurig te meten."_s, {},
           u"  In de volgende les over de glijpeiler leer je hoe je dat moet doen."_s}},
         {woord(3135, 4605, 5430, 5595, u"0,05 millimeter."_s,
                {u"Spreek dit uit als"_s, {}, u"VIJF HONDERSTE MILLIMETER."_s, {}, u"Dit is ongeveer de dikte van een haar."_s, {}})},
         {u"0,05 millimeter"_s}},
        // 12
        {u"Nonius"_s,
         regels({u"Je hoeft de maten die hieronder in de tekening"_s, u"staan niet uit je hoofd te leren."_s, {},
                 u"De lengte van de nonius kun je zelf meten door"_s, u"de glijpeiler 'dicht' te schuiven."_s, {},
                 u"Het streepje 10 van de nonius staat dan gelijk"_s, u"met het 39 mm. streepje van de liniaal"_s, {}, u"Probeer het maar."_s}),
         {{u"  De streepjes op de nonius staan niet om de millimeter. Bij sommige"_s, u"  glijpeilers is de afstand tussen de streepjes 1,95 mm."_s, {},
           u"  De lengte van de nonius is dan {9_|20} x 1,95 = 39 mm."_s}},
         {woord(3405, 3600, 4365, 4530, u"1/20 millimeter = 0,05 millimeter."_s,
                {u"Als je van de nonius het aantal streepjes telt,"_s, u"kom je uit op 21."_s, {}, u"Voor de berekening moet je het aantal delen"_s,
                 u"tussen de streepjes tellen."_s, {}, u"Dat zijn er dus 20."_s, {}})},
         {u"20"_s}},
        // 13
        {u"Buiten bekken"_s,
         regels({u"Tussen de buitenbekken kun je bijvoorbeeld"_s, u"een as zetten."_s, {}, u"Wanneer je de schuif verplaatst tot het werkstuk"_s,
                 u"geklemd wordt, kun je de diameter aflezen."_s}),
         {{u"  De {12|Buiten bekken} gebruik je om buitenmaten te meten."_s, {}, u"  Buitenmaten zijn bijvoorbeeld: {tab30}- de lengte van een blokje."_s,
           {}, u"{tab30}- de dikte van een rond werkstuk."_s, {}, u"  Buitenmaten meet je tussen de buiten bekken."_s}},
         {}},
        // 14
        {std::nullopt, regels({u"Alle getekende maten kun je tussen de"_s, u"buitenbekken meten."_s}),
         {{u"  Hieronder zie je een aantal buitenmaten."_s}}, {}},
        // 15
        {u"Buiten bekken"_s,
         regels({u"Schuif altijd eerst de bekken uitelkaar voordat"_s, u"je het werkstuk er tussen zet."_s, {},
                 u"Daarna verplaats je de schuif tot het werkstuk"_s, u"geklemd wordt."_s}),
         {{u"  Hierboven zie je hoe je een buitenmaat meet."_s, {}, u"  - Schuif de bekken zo ver uitelkaar dat het werkstuk er ruim tussen past."_s,
           {}, u"  - Plaats het onderdeel tussen de buitenbekken."_s, {}, u"  - Verplaats de schuif tot het werkstuk geklemd wordt."_s}},
         {}},
        // 16
        {u"Los en Vast"_s, regels({u"Los wil zeggen 'verplaatsbaar'."_s, {}, u"Vast wil zeggen 'niet verplaatsbaar"_s}),
         {{u"{tab18}De buitenbekken worden nog weer verdeeld in:"_s, {}, u"{tab18}{12|- de Losse Bek.} en"_s, {}, u"{tab18}{12|- de Vaste Bek.}"_s, {},
           {}, u"  De 'losse' bek zit vast aan de schuif en kan dus verschoven worden."_s}},
         {}},
        // 17
        {u"Binnen bekken"_s,
         regels({u"De punten van de binnenbekken moeten scherp zijn."_s, {}, u"Is dat bij jouw glijpeiler niet zo, dan kun je niet"_s,
                 u"nauwkeurig meten."_s, {}, u"Vraag dan je leraar of hij de glijpeiler wil controleren."_s, {}}),
         {{u"  De {12|Binnen bekken} gebruik je om binnenmaten te meten."_s, {}, u"  De punten van deze bekken zijn scherp."_s, {},
           u"  Laat je glijpeiler niet vallen."_s, {}, u"  De kans is groot dat je deze bekken beschadigt."_s}},
         {}},
        // 18
        {u"Binnen maten"_s,
         regels({u"De diameter van een geboord gat is een binnenmaat."_s, {}, u"Ook de breedte en de lengte van een gleuf zijn"_s,
                 u"binnenmaten."_s}),
         {{u"  Hieronder zie je een aantal binnenmaten."_s}},
         {}},
        // 19
        {u"Diepte meetstift"_s,
         regels({u"De diepte van een gleuf is een binnenmaat."_s, {}, u"Op de volgende schermen worden een aantal "_s, u"binnenmaten getekend."_s}),
         {{u"  De{12| Dieptemeetstift}  gebruik je om dieptematen te meten."_s, {}, u"  Schuif je de glijpeiler dicht, dan zie je deze stift niet."_s, {},
           u"  Schuif je glijpeiler 'open' en bekijk de dieptemeetstift."_s}},
         {}},
        // 20
        {std::nullopt,
         regels({u"Het blauwe gearceerde onderdeel is een werkstuk."_s, u"met een gat er in."_s, {}, u"De bodem van het gat is niet helemaal vlak."_s,
                 {}, u"Zou de dieptemeetstift recht zijn, dan raakt het einde"_s, u"van de stift de bodem van het gat niet."_s, {},
                 u"Je zou dan een verkeerde maat meten."_s}),
         {{u"  Hierboven zie je waarom er aan het eind van de dieptemeetstift een"_s, u"  stukje materiaal weggehaald is."_s}},
         {}},
        // 21
        {u"Diepte meetstift"_s,
         regels({u"Het blauwe gearceerde onderdeel is een werkstuk."_s, {}, u"Het groene gearceerde onderdeel is een vlakplaat."_s, {},
                 u"Met de buitenbekken kan de getekende maat niet."_s, u"gemeten worden."_s, u"Je kunt met de buitenbekken alleen de hele hoogte"_s,
                 u"van het werkstuk meten."_s}),
         {{u"  Soms moet je een buitenmaat"_s, u"  als een dieptemaat meten."_s, {}, u"  De hiernaast getekende maat"_s, u"  kun je niet met de"_s,
           u"  buitenbekken meten."_s}},
         {}},
        // 22
        {u"Oefenen"_s,
         regels({u"Klik op de knopjes met het vraagteken."_s, {}, u"In het groene venster wordt dan de naam van dat onderdeel gezet."_s, {},
                 u"Klik je op verder, dan begint de overhorning."_s, {}, u"Oefen dus goed."_s}),
         {{u"  Bij elk besproken onderdeel is een knopje met een ? getekend."_s, {},
           u"  Wanneer je er op klikt, wordt de benaming van het onderdeel op"_s, u"  het scherm gezet."_s, {},
           u"  Controleer of je alle onderdelen kent."_s, {}, u"  Klik dan op verder."_s}},
         {}},
        // 23 to 31: the questions
        {Toets, u"De losse bek is verplaatsbaar en zit vast aan de schuif."_s, {}, {}},
        {Toets, u"De schuif is verplaatsbaar over de liniaal."_s, {}, {}},
        {Toets, u"De millimeter verdeling is te vergelijken met een maatlat."_s, {}, {}},
        {Toets, u"De vaste bek is niet verplaatsbaar."_s, {}, {}},
        {Toets, u"De dieptemeetstift is aan het eind afgerond."_s, {}, {}},
        {Toets, u"De vastzetschroef is meestal gekarteld."_s, {}, {}},
        {Toets, u"De nonius heeft een verdeling van 1 tot en met 10."_s, {}, {}},
        {Toets, regels({u"Met de binnenbekken kun je de diameter van een"_s, u"geboord gat meten."_s}), {}, {}},
        {Toets, regels({u"Met de buitenbekken kun je de diameter van een"_s, u"blokje meten."_s}), {}, {}},
        // 32
        {u"Einde les."_s,
         regels({u"Klik op verder om de les af te sluiten."_s, {}, u"Het cijfer staat op disk, dus de leraar"_s, u"kan het terug vinden."_s}), {}, {}},
    }};
    // A reference to the static, not a copy, so each call after the first only passes the
    // initialisation guard.
    return t;
}

} // namespace

// Looks up page n's words. n must lie in 0 to AantalPaginas - 1, that is 0 to 32; std::array::at
// throws std::out_of_range otherwise. maakPaginas calls it for each n in that range, drukBlok
// calls it with the current PaginaNummer, and the routines of pages 21 and 22 call it with their
// own number.
const Paginatekst& pagina(int n)
{
    // The cast turns a negative n into a very large index, so -1 becomes SIZE_MAX and at() throws
    // instead of reading before the table.
    return tabel().at(static_cast<size_t>(n));
}

} // namespace Glijpeilerteksten
