// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The texts of the measuring lessons: the page texts of the four scripts and
// the help per page. Page lines use the marks of Opmaak ("{12|...}" light red,
// "{tab10}" text column 10); "%1" in a line stands for the number of the
// measurement, printed as a number is printed (" 3 ").
#include <QString>
#include <QStringList>

#include <map>

namespace Meetteksten {

using Regels = QStringList;

// Lesson 1, the six pages that teach the scroll bar (pages 0 and 1 differ
// between the shaft and a loaded picture).
inline const Regels Les1AsBegin{
    QStringLiteral("  In deze les ga je meten met een glijpeiler."), QString(),
    QStringLiteral("  Van een meetas moeten tien maten gemeten worden."), QString(),
    QStringLiteral("  Hierboven is de meetas getekend.")};
// The picture counterpart of Les1AsBegin, the same except that it speaks of a part ("onderdeel")
// instead of the measuring shaft; page 0 of lesson 1 uses one or the other.
inline const Regels Les1BeeldBegin{
    QStringLiteral("  In deze les ga je meten met een glijpeiler."), QString(),
    QStringLiteral("  Van een onderdeel moeten tien maten gemeten worden."), QString(),
    QStringLiteral("  Hierboven is dat onderdeel getekend.")};
// Page 1 on the shaft: the real shaft and a calliper ("glijpeiler") must lie on the table, else
// the pupil asks the teacher.
inline const Regels Les1AsNodig{
    QStringLiteral("  De meetas moet ergens op je tafel liggen."), QString(),
    QStringLiteral("  Je hebt ook een glijpeiler nodig."), QString(),
    QStringLiteral("  Liggen ze er niet, dan vraag je de leraar om hulp.")};
// Page 1 with a loaded picture; only the first line differs from Les1AsNodig.
inline const Regels Les1BeeldNodig{
    QStringLiteral("  Het onderdeel moet ergens op je tafel liggen."), QString(),
    QStringLiteral("  Je hebt ook een glijpeiler nodig."), QString(),
    QStringLiteral("  Liggen ze er niet, dan vraag je de leraar om hulp.")};
// The last line carries the light-red mark of Opmaak, setting off the instruction to click the
// scroll bar and then Verder.
inline const Regels Les1Invoeren{
    QStringLiteral("  Wanneer je een maat gemeten hebt, moet je die invoeren."), QString(),
    QStringLiteral("  Je gebruikt daarvoor niet het toetsenbord, maar de scroll-bar."), QString(),
    QStringLiteral("{12|  Klik eerst op de scroll-bar en daarna op Verder.}")};
// The three "{tab10}" lines start at text column 10, so the dragging steps stand indented under
// the first line.
inline const Regels Les1Slepen{
    QStringLiteral("  Gebruik de scroll-bar op de onderstaande manier."), QString(),
    QStringLiteral("{tab10}- Zet de muispijl op het blokje;"),
    QStringLiteral("{tab10}- Druk op de linkermuistoets;"),
    QStringLiteral("{tab10}- Verschuif de muis. (Met ingedrukte linkermuistoets!)")};
// The target 35,85 mm is 3585 hundredths; with 5 x (120 - position) that is position 120 - 717 =
// -597, reached roughly by dragging and then exactly with arrow clicks of 0,05 mm.
inline const Regels Les1Pijltjes{
    QStringLiteral("  Op deze manier kun je de maat alleen grof instellen."), QString(),
    QStringLiteral("  Daarna kun je de maat precies instellen door op de pijltjes van de"),
    QStringLiteral("  scroll-bar te klikken."), QString(),
    QStringLiteral("{12|  Zet de 'Gemeten maat' op 35,85 mm.}")};
// The last of the six teaching pages of lesson 1 (page 5), before the first measurement page.
inline const Regels Les1Nauwkeurig{
    QStringLiteral("  Elke maat die je meet, voer je met de scroll-bar in."), QString(),
    QStringLiteral("  Doe dat nauwkeurig, want fout is fout!")};

// Lesson 2 on the shaft, and lessons 2 to 4 on their picture: the two pages before measuring.
inline const Regels Les2AsBegin{
    QStringLiteral("  In deze meetles ga je 10 maten meten."), QString(),
    QStringLiteral("  Het zijn wel andere maten dan van meetles 1."), QString(),
    QStringLiteral("  Je gebruikt wel dezelfde meetas.")};
// Asks for the calliper square to the shaft; BeeldScrollbar allows parallel or square to the
// workpiece.
inline const Regels Les2AsScrollbar{
    QStringLiteral("  De maten voer je in met behulp van de scroll bar."), QString(),
    QStringLiteral("  Probeer zuiver te meten."), QString(),
    QStringLiteral("  Hou tijdens het meten de glijpeiler haaks op de meetas.")};
// Shorter than Les2AsBegin: it neither compares with lesson 1 nor names the shaft, so it reads the
// same for lessons 2 to 4.
inline const Regels BeeldBegin{
    QStringLiteral("  In deze meetles ga je 10 maten meten."), QString(),
    QStringLiteral("  Gebruik voor het meten een glijpeiler.")};
inline const Regels BeeldScrollbar{
    QStringLiteral("  De maten voer je in met behulp van de scroll bar."), QString(),
    QStringLiteral("  Hou tijdens het meten de glijpeiler evenwijdig of juist haaks"),
    QStringLiteral("  op het werkstuk.")};

// The measurement pages: the first one of a script, and the nine after it.
inline const Regels AsEersteMaat{
    QStringLiteral("  Meet met de glijpeiler de aangegeven maat."), QString(),
    QStringLiteral("  Niet van het beeldscherm meten, maar van de echte as."), QString(),
    QStringLiteral("{12|  Voer met de scroll-bar de gemeten maat in.}")};
// The shaft texts carry no "%1": on the shaft the dimension is shown by its drawn mark, not by a
// number.
inline const Regels AsVolgendeMaat{
    QStringLiteral("  Meet met de glijpeiler de aangegeven maat."), QString(),
    QStringLiteral("  Voer met de scroll-bar de gemeten maat in.")};
// For lesson 1 with a loaded picture; for measurement 3, "%1" gives "maat 3 ", the number with a
// blank on either side.
inline const Regels Les1BeeldEersteMaat{
    QStringLiteral("  Meet met de glijpeiler maat %1"), QString(),
    QStringLiteral("  Niet van het beeldscherm meten."), QString(),
    QStringLiteral("{12|  Voer met de scroll-bar de gemeten maat in.}")};
// For lessons 2 to 4 on their picture; it adds "van het werkstuk" after the number, which
// Les1BeeldEersteMaat leaves out.
inline const Regels BeeldEersteMaat{
    QStringLiteral("  Meet met de glijpeiler maat %1 van het werkstuk."), QString(),
    QStringLiteral("  Niet van het beeldscherm meten."), QString(),
    QStringLiteral("{12|  Voer met de scroll-bar de gemeten maat in.}")};
// Unlike the first-page texts, the follow-up page drops the warning not to measure from the screen
// and the light-red mark.
inline const Regels BeeldVolgendeMaat{
    QStringLiteral("  Meet met de glijpeiler maat %1"), QString(),
    QStringLiteral("  Voer met de scroll-bar de gemeten maat in.")};

// After the evaluation: the graph, its colours and the printout.
inline const Regels GrafiekGetekend{
    QStringLiteral("  Hierboven is een grafiek getekend met jouw meetgegevens."), QString(),
    QStringLiteral("{1|  Links staan de afwijkingen in millimeters.}"), QString(),
    QStringLiteral("{2|  De lijn midden door het groene vlak is de werkelijke maat.}")};
// The bounds match Meetrekening::klasse: 0,10 mm is 20 pixels and 0,55 mm is 110 at two pixels per
// hundredth; red is palette 12, "bruin" is palette 4.
inline const Regels Kleuren{
    QStringLiteral("  Alles binnen het lichtgroene deel is goed."), QString(),
    QStringLiteral("  Een afwijking van 0,10 tot en met 0,55 mm. is rood getekend"), QString(),
    QStringLiteral("  Een afwijking groter dan 0,55 mm. is bruin getekend.")};
// The print page, the last page of a script; it names the button 'Druk af'.
inline const Regels Afdrukken{
    QStringLiteral("  Je kunt de grafiek op papier afdrukken."), QString(),
    QStringLiteral("  Controleer eerst of de printer aan staat."), QString(),
    QStringLiteral("  Klik daarna op de knop 'Druk af'.")};
inline const QString KlikVerder = QStringLiteral("  Klik op verder om de gemeten maten te bekijken.");

// Help. Lines are joined with NieuweRegel; an empty line ends a paragraph, a
// final empty entry gives the final line break.
inline const QString Les1Titel = QStringLiteral("De Glijpeiler 'Meetles 1'.");
// Unlike Les1Titel it has no lesson number.
inline const QString Les2Titel = QStringLiteral("De Glijpeiler");
inline const QString Les1Algemeen = QStringLiteral("Meet de aangegeven maat van het werkstuk.");
// Differs from Les1Algemeen only in "gevraagde" for "aangegeven".
inline const QString Les2Algemeen = QStringLiteral("Meet de gevraagde maat van het werkstuk.");

// In lesson 1 this is the help of page 16, the evaluation: pages 0..5 teach the scroll bar and
// 6..15 are the ten measurements, so 17 and 18 are the graph pages and 19 the print page. Like the
// other three lists, it ends in an empty entry for the final line break.
inline const Regels HelpKlaar{QStringLiteral("Je bent klaar met meten."), QString(),
                               QStringLiteral("Ga verder om de resultaten te bekijken."), QString()};
// The example traced: reference 1520 and measured 1525 hundredths differ by 0,05 mm, within the
// 0,10 mm of MaatGoed, so the value counts as right; its bar is 2 x (1520 - 1525) = -10 pixels,
// upwards, and klasse gives Goed since 10 <= 20.
inline const Regels HelpGrafiek{QStringLiteral("In de grafiek zijn de afwijkingen getekend."), QString(),
                                 QStringLiteral("Stel dat de werkelijke maat 15,20 mm is."), QString(),
                                 QStringLiteral("Wanneer je 15,25 gemeten hebt, dan is dat toch goed."), QString(),
                                 QStringLiteral("Het verschil tussen de maten is in de grafiek getekend."), QString()};
// With every value equal to the reference, every bar is 0 pixels, all in the Goed class.
inline const Regels HelpKleuren{QStringLiteral("Wanneer je precies dezelfde maten als je leraar gemeten hebt,"),
                                 QStringLiteral("is de grafiek helemaal vlak."), QString(),
                                 QStringLiteral("Afhankelijk van je meetwaarden worden sommige kleuren niet gebruikt."), QString()};
// Tells the pupil the grade is also kept on the computer, so the teacher can see the result
// without a printout.
inline const Regels HelpAfdrukken{
    QStringLiteral("Vraag eventueel je leraar of je een afdruk mag maken."), QString(),
    QStringLiteral("Het behaalde cijfer staat ook op de computer."), QString(),
    QStringLiteral("Ook al mag of kun je niet afdrukken, dan kan de leraar later toch het resultaat bekijken."), QString()};

// Lesson 1, by page (the others have the general help).
inline const std::map<int, Regels> Les1Help{
    {0,
     {QStringLiteral("Op het scherm is een onderdeel met"), QStringLiteral("verschillende diameters getekend."), QString(),
      QStringLiteral("Zo'n werkstuk moet ook ergens op de"), QStringLiteral("tafel liggen."), QString(),
      QStringLiteral("Van dit werkstuk ga je verschillende maten meten.")}},
    {1,
     {QStringLiteral("Wees altijd voorzichtig met je glijpeiler."), QString(), QStringLiteral("Laat je hem vallen, dan kan het zijn dat"),
      QStringLiteral("je er niet meer zuiver mee kunt meten."), QString(), QStringLiteral("Je kunt het beste je eigen glijpeiler gebruiken.")}},
    {2,
     {QStringLiteral("De scroll-bar staat boven de 'Gemeten maat'."), QString(), QStringLiteral("Wanneer je er op klikt, komt er onder een"),
      QStringLiteral("maat te staan.")}},
    {3,
     {QStringLiteral("Door te 'slepen kun je snel een maat instellen."), QString(),
      QStringLiteral("Nauwkeurig instellen doe je door op de eindpunten"), QStringLiteral("van de scroll-bar te klikken.")}},
    {4,
     {QStringLiteral("Je kunt alleen maar verder wanneer je de maat"), QStringLiteral("goed ingesteld hebt."),
      QStringLiteral("Gebruik de scroll-bar om de maat in te voeren."), QString(),
      QStringLiteral("De pijltjes van de scroll bar zijn de driehoekjes"), QStringLiteral("aan het einde van de scroll bar.")}},
    {5,
     {QStringLiteral("De maat die je moet meten wordt straks op het scherm getekend."), QString(),
      QStringLiteral("Meet die maat met je glijpeiler."), QString(), QStringLiteral("Voer de gemeten maat in met de scroll-bar."), QString()}},
    {16, HelpKlaar},
    {17, HelpGrafiek},
    {18, HelpKleuren},
    {19, HelpAfdrukken},
};

// Lessons 2 to 4, by page; page 1 tells whether the dimensions are on the
// picture or are drawn page by page.
inline const Regels Les2HelpBegin{
    QStringLiteral("Op het scherm is een onderdeel met"), QStringLiteral("verschillende maten getekend."), QString(),
    QStringLiteral("Zo'n werkstuk moet ook ergens op de"), QStringLiteral("tafel liggen."), QString(),
    QStringLiteral("Van dit werkstuk ga je verschillende maten meten.")};
// A function rather than a constant because the third line depends on whether the picture loaded:
// with it the dimensions are already on the picture, without it they are drawn page by page. Of
// the two closing empty entries, the first ends the paragraph and the second gives the final line
// break.
inline Regels Les2HelpMaten(bool geladen)
{
    return {QStringLiteral("Je moet de aangegeven maten meten met een glijpeiler"), QString(),
            geladen ? QStringLiteral("De te meten maten zijn op het scherm getekend.")
                    : QStringLiteral("De te meten maten worden op het scherm getekend."),
            QString(), QString()};
}

} // namespace Meetteksten
