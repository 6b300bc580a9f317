// SPDX-License-Identifier: EUPL-1.2
#include "records/Slot.h"
#include "state/Programma.h"
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "lessons/common/Cijferopslag.h"
#include "lessons/reading/GlijpeilerAflezen.h"
#include "lessons/reading/Instrument.h"
#include "lessons/reading/Leesoefeningen.h"
#include "lessons/reading/Maat.h"
#include "menu/GlijpeilerHoofdmenu.h"
#include "platform/Bedieningen.h"
#include "platform/Palet.h"
#include "platform/Paneel3D.h"
#include "platform/Schuifbalk.h"
#include "platform/Tekenvlak.h"
#include "records/Lesresultaat.h"

#include <cmath>

using namespace Qt::StringLiterals;

// The reading lesson as a pupil takes it: every page in turn, the exercises
// of its three parts with their right and wrong answers, the grades in the
// pupil file and the menu, and going on after a part done before.
class TestAflezen : public QObject {
    Q_OBJECT

    static constexpr int Record = 1; // class 1, slot 1

    // What the boxes add after a wrong answer: the part that is off, and the slip.
    static inline const QString Naast = u"Je hebt het streepje naast het goede gekozen.\rZoek het nonius-streepje dat precies in het\r"
                                        u"verlengde van een liniaal-streepje staat: de\rstreepjes ernaast wijken allebei evenveel af."_s;
    // Suffix the boxes add when the clicked vernier line is two lines away from the right one. The
    // rows "25: de nul" and "26: de tien" append it to their own first sentences.
    static inline const QString TweeErnaast = u"Je zat twee streepjes naast het goede. Kijk goed\rwelk nonius-streepje precies in het "
                                              u"verlengde\rvan een liniaal-streepje staat."_s;
    // The hundredths advice starts with this sentence. In instellenEnAflezenTotOpEenPixel it is
    // joined with Naast into the tail `naast` for the one-line slips.
    static inline const QString HonderdstenFout = u"De millimeters kloppen, de honderdsten nog niet."_s;

    // One lesson run per test. The program lives in t. les points at the reading screen that the
    // Btn_Aflezen click made active, or is null when another kind of screen is active;
    // allePaginasAlsEenLeerling verifies that it is set.
    struct Leessessie {
        Proefprogramma t;
        GlijpeilerAflezen* les = nullptr;

        // A signed-in pupil with these result fields opens "Les 2"; when
        // parts were done, the resume question gets this answer.
        explicit Leessessie(const QString& les2 = {}, const QString& les3 = {}, std::optional<Antwoord> hervat = {})
        {
            // The record is written into Record's slot after the class has been added. The file
            // then holds the pupil and the given result fields before the program starts and reads
            // it.
            LeerlingRecord r = Klassen::leerling(u"2A"_s, u"Sam Smit"_s, u"X"_s);
            r.Les2Resultaat = les2;
            r.Les3Resultaat = les3;
            Klassen::voegToe(t.map.pad(), u"2A"_s, {u"Sam Smit"_s});
            Klassen::schrijf(t.map.pad(), Record, r);
            // The steps follow the sign-in in order: the first entry of List1 twice, "x" into
            // Text1, then Return. Btn_Aflezen only comes after them.
            t.opstarten();
            t.kies(u"List1"_s, 0);
            t.kies(u"List1"_s, 0);
            t.typ(u"Text1"_s, u"x"_s);
            t.toets(u"Text1"_s, Qt::Key_Return);
            // The expected question is registered before the click because the box is shown while
            // the click is handled. An empty les3 means one finished part, anything else means
            // two.
            if (hervat)
                t.dialoog.verwacht(hervatvraag(les3.isEmpty() ? 1 : 2), *hervat, u"Let op!!"_s, Knoppen::JaNee);
            t.klik(u"Btn_Aflezen"_s);
            // qobject_cast gives null, not a crash, when the screen shown is not the reading
            // lesson.
            les = qobject_cast<GlijpeilerAflezen*>(t.actiefScherm());
        }
        // The resume question for one or two finished parts. hetLaatsteCijferNietOpgeslagen also
        // uses it for the second opening from the menu.
        static QString hervatvraag(int delen)
        {
            return (delen == 2 ? u"Je hebt al 2 delen van de les gedaan."_s : u"Je hebt al 1 deel van de les gedaan."_s)
                   + u"\r\n\r\nJe mag overnieuw beginnen, of verder gaan waar je gebleven bent. \r\n\r\nWil je opnieuw beginnen?"_s;
        }

        // Reached through les, so it is only valid while les is set.
        Instrument& ins() { return les->instrument(); }
        // The page as the lesson holds it. The tests compare it with VorigePagina to see that a
        // page was fully shown.
        int pagina() const { return les->PaginaNummer; }
        QString trefwoord() const { return les->Panel_Trefwoord()->opschrift(); }
        // Reads the record from disk at every call, so it shows only what the lesson has written,
        // never the working copy.
        LeerlingRecord inBestand() { return Klassen::opSchijf(t.map.pad(), Record); }
        // A reference to the program's working record, which changes on each miss before anything
        // reaches the file.
        LeerlingRecord& inGeheugen() { return t.p().LeerlingRecord; }

        // The comma runs the click and then the event processing as one statement, so the page
        // change is visible as soon as verder returns.
        void verder() { QTest::mouseClick(les->Knop_Verder(), Qt::LeftButton), Proefprogramma::verwerk(); }
        void schuif(int waarde)
        {
            // A scroll bar that already stands there is moved away and back, as a pupil would.
            if (ins().HScroll1_Nonius->waarde() == waarde)
                ins().HScroll1_Nonius->zetWaarde(waarde == 120 ? 119 : waarde + 1);
            // Scroll values map to millimetres as (120 - value) / 20, one step per 0,05 mm. For
            // example -740 is 43,00 mm and -759 is 43,95 mm.
            ins().HScroll1_Nonius->zetWaarde(waarde);
            Proefprogramma::verwerk();
        }
        // Clicks in the pictures' own coordinates, inside their one-pixel border.
        void klikLiniaal(int x, int y = 57)
        {
            // x and y are picture coordinates; the +1 skips the border. The default y 57 is the
            // height the test rows use for the millimetre lines.
            QTest::mouseClick(ins().Liniaal, Qt::LeftButton, {}, QPoint(x + 1, y + 1));
            Proefprogramma::verwerk();
        }
        // Millimetre lines lie 20 pixels apart from x 50, so 12 mm is x 290 and 78 mm is x 1610.
        void klikLiniaalOpMm(int mm) { klikLiniaal(50 + 20 * mm); }
        void klikNonius(int x, int y = 95)
        {
            QTest::mouseClick(ins().Nonius, Qt::LeftButton, {}, QPoint(x + 1, y + 1));
            Proefprogramma::verwerk();
        }
        // One vernier unit is 38 pixels from x 10. For example 0,5 gives 29, 1 gives 48 and 4,5
        // gives 10 + 171 = 181.
        void klikNoniusOp(double waarde) { klikNonius(10 + qRound(38 * waarde)); }

        // Leaves the current page the right way, as the page asks.
        void stapGoed()
        {
            using namespace Leesoefeningen;
            // Each branch gives the answer its page accepts. Pages without an exercise only need
            // Verder.
            const int n = pagina();
            // Pages 3 and 35 ask for the vernier zero.
            if (n == 3 || n == 35)
                klikNoniusOp(0);
            else if (n == 6 || n == 7 || n == 9)
                klikLiniaalOpMm(n == 6 ? 12 : n == 7 ? 27 : 78);
            else if (n == 11)
                schuif(-1444), verder();
            else if (n >= 12 && n <= 21)
                schuif(120 - 20 * HeleMillimeters[n - 12]), verder();
            else if (n >= 24 && n <= 33)
                klikNoniusOp(Noniusstreepjes[n - 24].noniuswaarde);
            else if (n == 34)
                klikNoniusOp(4.5);
            else if (n >= 40 && n <= 44)
                schuif(Maat::positie(Instellingen[n - 40])), verder();
            else if (n >= 45 && n <= 49)
                schuif(Aflezingen[n - 45]), verder();
            else
                verder();
        }
        // Whether a page printed a line that contains this text.
        bool gedrukt(const QString& deel) const
        {
            // Searches every line the page has printed, so a substring anywhere in its text is
            // enough.
            for (const auto& a : les->afdrukken())
                if (a.tekst.contains(deel))
                    return true;
            return false;
        }
        void naar(int doel)
        {
            while (pagina() < doel) {
                // Only steps of exactly one page are accepted. Anything else stops the whole run
                // with qFatal, since the loop would otherwise never reach doel.
                const int voor = pagina();
                stapGoed();
                if (pagina() != voor + 1)
                    qFatal("page %d did not lead to the next", voor);
            }
        }
    };

    // What the help box says on each page when the pupil arrives there by the walk.
    static QString verwachteHelp(int n)
    {
        // The worked sum of pages 35, 37 and 38.
        auto som = [](const char* heel, int volgende, const char* inspringing, const char* honderdsten) -> QString {
            // The sum for pages 35, 37 and 38. heel carries its own leading space, as the expected
            // text has it, and inspringing lines the 0,… row up under the whole millimetres.
            const QString h = QString::fromLatin1(heel), d = QString::fromLatin1(honderdsten);
            return u"De nonius nul staat op of voorbij de"_s + h + u" maar nog voor de "_s + QString::number(volgende) + u" mm.\r\n\r\n"_s
                   + u"De hele millimeter maat is "_s + h + u",00 mm.\r\n\r\nHet 0,"_s + d + u" mm. streepje van de nonius staat gelijk.\r\n\r\n"_s
                   + u"De honderdste millimeter maat is 0,"_s + d + u" mm.\r\n\r\nDe werkelijke maat waarop de glijpeiler staat is dus:\r\n\r\n"_s
                   + h + u",00 mm.\r\n"_s + QString::fromLatin1(inspringing) + u"0,"_s + d + u" mm.\r\n------------------  +\r\n"_s + h + u","_s
                   + d + u" mm."_s;
        };
        // Built once for all calls. Pages missing from this map fall through to the ranges below.
        static const QMap<int, QString> vast = {
            {0, u"De dikte van een haar is gemiddeld 0,05 mm.\r\n\r\nWanneer je 1 millimeter in 20 gelijke stukjes\r\nverdeelt, heb je 0,05 mm. (Vijfhonderdste mm.)\r\n\r\n0,05 mm. is gelijk aan 1/20 mm.\r\n"_s},
            {1, u"In het eerste hoofdstuk heb je de onderdelen\r\nvan de glijpeiler kunnen leren.\r\n\r\nWanneer je de maat wilt aflezen, zijn twee\r\nonderdelen heel belangrijk.\r\n\r\nDe Liniaal en de Nonius.\r\n"_s},
            {2, u"Afhankelijk van de maker van de glijpeiler is\r\nde lengte van de nonius anders.\r\n\r\nVoor het aflezen maakt het niet uit.\r\n\r\nOp het beeldscherm komt het beter uit wanneer\r\nde nonius 19 mm. lang is.\r\n\r\nNonius 19 mm. ==> afstand 0,95 mm.\r\nNonius 39 mm. ==> afstand 1,95 mm.\r\n"_s},
            {3, u"De nonius nul gebruik je altijd wanneer je een\r\nmaat wilt aflezen.\r\n\r\nDe bovenste nonius nul wordt gebruikt voor het\r\naflezen van Engesle maten.\r\n\r\nJe moet, met de punt van de muis, het lijntje van\r\nde nonius nul aanwijzen.\r\nDan druk je op de linkermuistoets.\r\n\r\nHeb je dat gedaan, dan gaat het programma \r\nautomatisch verder."_s},
            {4, u"Kijk eens goed naar het streepje naast de nul.\r\n\r\nDit streepje staat niet gelijk met een liniaal streepje.\r\n\r\nBekijk ook de andere streepjes van de nonius.\r\n\r\nAlleen het streepje met de 10 staat ook gelijk met een ander streepje.\r\n\r\nWanneer de nul gelijk staat met een liniaal streepje, dan staat ook de 10 gelijk met een streepje."_s},
            {5, u"Je moet kijken bij de nonius nul.\r\n\r\nDe nonius nul 'wijst' op de liniaal de millimeter maat aan.\r\n\r\nIn dit geval is dat 12 millimeter."_s},
            {6, u"Bij het 12 mm. liniaal streepje is een groene pijl getekend.\r\n\r\nDit streepje en de nonius nul staan precies boven elkaar.\r\n\r\nDe maat is dan 12 millimeter.\r\n\r\nJe kunt alleen verder door op het 12 mm streepje te klikken.\r\n\r\nDe punt van de muispijl moet precies op het streepje gezet worden."_s},
            {7, u"27,5 millimeter is nog niet 28 millimeter.\r\n\r\nHierdoor komt het dat deze maat toch 27 millimeter is.\r\n\r\nDe maat is pas 28 millimeter wanneer de nonius op of\r\nvoorbij de 28 millimeter staat.\r\n\r\nJe moet hier dus op het 27 millimeter streepje klikken.\r\n\r\nDoe dat nauwkeurig."_s},
            {8, u"Wanneer je een glijpeiler afleest, begin je altijd met de\r\nhele millimeter maat.\r\n"_s},
            {9, u"De nonius nul staat net voorbij het 78 millimeter streepje,\r\nmaar nog voor het 79 millimeter streepje.\r\n\r\nDe hele millimeter maat is dus gewoon 78 millimeter.\r\n\r\nKlik dus op het 78 millimeter streepje."_s},
            {10, u"Wanneer je 15 jaar bent mag je nog niet brommer rijden.\r\n\r\nOok al ben je 15 jaar en 11 maanden, het mag niet.\r\n\r\nZolang je niet 16 jaar bent, ben je 15.\r\n\r\nHetzelfde geldt voor het aflezen van de glijpeiler."_s},
            {11, u"Zoek uit hoe een scroll bar werkt door er op te klikken.\r\n\r\nDoor de scroll bar goed te gebruiken, kun je snel en\r\nnauwkeurig maten instellen.\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n                                    O ja, de scroll bar staat hier =====>"_s},
            // Pages 12 to 14 tell where the ruler stands: where the pupil left it on the page before.
            {12, u"De liniaal staat op 78 mm.\r\n\r\nGebruik de scroll-bar om de gevraagd maat in te stellen."_s},
            {13, u"De liniaal staat op 43 mm.\r\n\r\nGebruik de scroll-bar om de gevraagd maat in te stellen."_s},
            {14, u"De liniaal staat op 21 mm.\r\n\r\nGebruik de scroll-bar om de gevraagd maat in te stellen."_s},
            {22, u"Tot nu toe hebben we alleen hele millimeter maten gebruikt.\r\n\r\nDe nonius wordt gebruikt voor de getallen achter de komma."_s},
            {23, u"Er staat altijd een nonius streepje gelijk met een.\r\nliniaal streepje.\r\n\r\nStaat de nonius nul niet gelijk, dan staat er een ander\r\nnonius streepje gelijk.\r\n\r\nWanneer je goed kijkt, zie je dat het nonius 5 streepje\r\ngelijk staat met een liniaal streepje."_s},
            {24, u"De nonius zorgt voor de cijfers achter de komma.\r\n\r\nDe 5 van de nonius is dus 0,5 millimeter."_s},
            {25, u"Wanneer je goed kijkt, zie je dat het nonius 1 streepje\r\ngelijk staat met een liniaal streepje.\r\n\r\nKlik dus op het 0,1 millimeter streepje van de nonius."_s},
            {26, u"Wanneer je goed kijkt, zie je dat het nonius 9 streepje\r\ngelijk staat met een liniaal streepje.\r\n\r\n"_s},
            {29, u"Het streepje tussen de 4 en de 5 van de nonius staat\r\nprecies gelijk met een liniaal streepje.\r\n\r\nDe glijpeiler werkt op 0,05 millimeter nauwkeurig.\r\n\r\nHet streepje dat gelijk staat is het 45 honderste mm streepje."_s},
            {30, u"Ook nu staat er een 0,05 millimeter streepje\r\nprecies gelijk met een liniaal streepje.\r\n\r\nIn dit geval het streepje tussen de nonius 0 en 1.\r\n\r\nDat is het 0,05 millimeter streepje.\r\n\r\n0,0 + 0,05 = 0,05 millimeter."_s},
            {31, u"Kijk eens goed naar het streepje tussen de 7 en de 8.\r\n\r\nWe noemen dit het 0,75 millimeter streepje."_s},
            {34, u"Het 0,45 mm streepje is het streepje dat staat\r\ntussen de 4 en de 5 van de nonius."_s},
            {36, u"Hoeveel is 90,00 mm + 0,05 mm.?"_s},
            {39, u"Voor het instellen van de maten gebruik je de scroll bar.\r\n\r\n"_s},
            {50, u"Geen hulp beschikbaar."_s},
        };
        if (vast.contains(n))
            return vast[n];
        // The setting pages after 14 share one text; pages 12 to 14 name the ruler position in the
        // map above.
        if (n >= 15 && n <= 21)
            return u"Gebruik de scroll-bar om de gevraagde maat in te stellen."_s;
        // These vernier exercises share one text.
        if (n == 27 || n == 28 || n == 32 || n == 33)
            return u"Klik op het streepje van de nonius dat\r\ngelijk staat met een liniaal streepje.\r\n\r\n"_s;
        // Page 35 works out 21,45 mm, the value its keyword shows.
        if (n == 35)
            return som(" 21", 22, "   ", "45");
        // Pages 37 and 38 both work out 90,05 mm, and 37's keyword shows that value.
        if (n == 37 || n == 38)
            return som(" 90", 91, "   ", "05");
        // Part 3's setting exercises.
        if (n >= 40 && n <= 44)
            return u"Stel eerst het aantal hele millimeters in.\r\n\r\nZet daarna het juiste nonius streepje gelijk."_s;
        return u"Lees eerst het aantal hele millimeters af.\r\n\r\nKijk daarna welk nonius streepje gelijk staat."_s; // 45 to 49
    }

    static QString verwachtTrefwoord(int n)
    {
        // Pages not in this map show the exercise number with an error count of 0, the count on
        // first arrival.
        static const QMap<int, QString> vast = {
            {0, {}},
            {1, u"De Liniaal"_s},
            {2, u"De Nonius"_s},
            {3, u"De Nonius"_s},
            {4, u"Liniaal en Nonius"_s},
            {5, u"De maat is?"_s},
            {6, u"12 mm.!!"_s},
            {7, u"De maat is?"_s},
            {8, u"27 mm.!!"_s},
            {9, u"De maat is?"_s},
            {10, u"78 mm.!!"_s},
            {11, u"Zelf- bediening."_s},
            {22, u"1 Tiende"_s},
            {23, u"1 Tiende"_s},
            {34, u"45 honderste"_s},
            {35, u"21,45 mm"_s},
            {36, u"??.?? mm"_s},
            {37, u"90,05 mm"_s},
            {38, u"? mm"_s},
            {39, u"? mm"_s},
            {50, u"Einde les."_s},
        };
        if (vast.contains(n))
            return vast[n];
        // Each part numbers its exercises from 1. Page 12 gives 1 and page 21 gives 10; page 24
        // gives 1; page 40 gives 1 and page 49 gives 10.
        const int oefening = n <= 21 ? n - 11 : n <= 33 ? n - 23 : n - 39;
        return u"Maat  %1\rFout  0"_s.arg(oefening);
    }

private slots:
    void allePaginasAlsEenLeerling()
    {
        Leessessie s;
        QVERIFY(s.les);
        // Walks every page, 0 to 50, with the right answers only, so each keyword shows "Fout  0"
        // and each help box its text for an arrival without errors.
        for (int n = 0; n <= 50; ++n) {
            QCOMPARE(s.pagina(), n);
            // VorigePagina equal to the page means the page finished showing.
            QCOMPARE(s.les->VorigePagina, n);
            QVERIFY2(s.trefwoord() == verwachtTrefwoord(n), qPrintable(u"page %1: %2"_s.arg(n).arg(s.trefwoord())));
            // A repaint shows the page as it was, pixel for pixel.
            const QImage voor = s.les->grab().toImage();
            // The grab before and after ververs must be equal to the pixel, so drawing has no
            // state that changes between paints.
            s.les->ververs();
            Proefprogramma::verwerk();
            QVERIFY2(s.les->grab().toImage() == voor, qPrintable(u"page %1 changed on a repaint"_s.arg(n)));
            // The help box is expected before the click, with its text, an OK answer and its
            // title.
            s.t.dialoog.verwacht(verwachteHelp(n), Antwoord::OK, u"De glijpeiler."_s);
            s.t.klik(u"Knop_Help_Nonius"_s);
            QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(u"page %1: %2"_s.arg(n).arg(s.t.boxfouten())));
            QCOMPARE(s.pagina(), n);
            // On page 50 this leaves the lesson, which the checks after the loop rely on.
            s.stapGoed();
            QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(u"page %1: %2"_s.arg(n).arg(s.t.boxfouten())));
        }
        // Past page 50 the lesson is over; the menu shows the reading lessons done.
        QVERIFY(!s.les->isVisible());
        QVERIFY(s.t.glijpeil().lesmenu().isActief());
        // With all three reading parts graded, the menu button shows palette colour 8.
        QCOMPARE(s.t.bediening<Knop>(u"Btn_Aflezen"_s)->tekstkleur(), Palet::kleur(8));
        // Ten spaces, because no exercise had a miss, then the grade 10 from position 10; 15
        // characters in all.
        const QString tien = QString(10, u' ') + u"10   "_s;
        QCOMPARE(s.inBestand().Les2Resultaat.tekst(), tien);
        QCOMPARE(s.inBestand().Les3Resultaat.tekst(), tien);
        QCOMPARE(s.inBestand().Les4Resultaat.tekst(), tien);
    }

    // The info panel's grey text on its light grey reads at 4.5 to 1 at least.
    void hetInfopaneelIsLeesbaar()
    {
        Leessessie s;
        // Looked up by object name; the QVERIFY stops the test before a null is dereferenced.
        const auto* info = s.t.bediening<Paneel3D>(u"Panel_Info_Nonius"_s);
        QVERIFY(info);
        // The relative luminance of WCAG, on the sRGB channels.
        auto luminantie = [](const QColor& c) {
            auto kanaal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * kanaal(c.redF()) + 0.7152 * kanaal(c.greenF()) + 0.0722 * kanaal(c.blueF());
        };
        const double licht = luminantie(info->achtergrond()), donker = luminantie(info->tekstkleur());
        // The WCAG contrast ratio (lighter + 0,05) / (darker + 0,05) must reach 4.5. The failure
        // message names the text colour.
        QVERIFY2((std::max(licht, donker) + 0.05) / (std::min(licht, donker) + 0.05) >= 4.5, qPrintable(info->tekstkleur().name()));
    }

    void paginaTwaalfTeltHeleMillimeters_data()
    {
        QTest::addColumn<int>("positie");
        QTest::addColumn<QString>("bericht"); // empty: right
        // -759 is 43,95 mm. Only the whole millimetres are asked, and 43,95 is not yet 44, so it
        // passes.
        QTest::newRow("43,95 mm is 43") << -759 << QString();
        QTest::newRow("43,00 mm") << -740 << QString();
        // -760 is exactly 44,00 mm, the first value past 43, and is rejected.
        QTest::newRow("44,00 mm") << -760 << u"De liniaal staat op 44 mm.\r\rJe moet de maat op  43 mm instellen!"_s;
        // -739 is 42,95 mm, one step below 43,00, and is rejected as 42.
        QTest::newRow("42,95 mm") << -739 << u"De liniaal staat op 42 mm.\r\rJe moet de maat op  43 mm instellen!"_s;
    }
    void paginaTwaalfTeltHeleMillimeters()
    {
        QFETCH(int, positie);
        QFETCH(QString, bericht);
        Leessessie s;
        s.naar(12);
        s.schuif(positie);
        // The box is registered only for wrong rows, so a right row fails on any unexpected box.
        if (!bericht.isEmpty())
            s.t.dialoog.verwacht(bericht);
        s.verder();
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        if (bericht.isEmpty()) {
            QCOMPARE(s.pagina(), 13);
            QCOMPARE(s.les->FoutenHeleMillimeters, 0);
            return;
        }
        QCOMPARE(s.pagina(), 12);
        // The error shows in the keyword at once, and in the working record at the first position,
        // which belongs to exercise 1.
        QCOMPARE(s.trefwoord(), u"Maat  1\rFout  1"_s);
        QCOMPARE(s.les->FoutenHeleMillimeters, 1);
        QCOMPARE(s.inGeheugen().Les2Resultaat.tekst(), u"1"_s.leftJustified(15));
    }

    void hetCijferVanDeel1_data()
    {
        QTest::addColumn<int>("fout");
        QTest::addColumn<QString>("veld");
        QTest::addColumn<int>("teller");
        // Twelve wrong answers on the first exercise: its counter stops at 9.
        QTest::newRow("twaalf fout") << 12 << u"9         1    "_s << 9;
        // Without errors the grade is 10, written from position 10.
        QTest::newRow("geen fout") << 0 << u"          10   "_s << 0;
    }
    void hetCijferVanDeel1()
    {
        QFETCH(int, fout);
        QFETCH(QString, veld);
        QFETCH(int, teller);
        Leessessie s;
        s.naar(12);
        for (int i = 0; i < fout; ++i) {
            s.t.dialoog.verwachtDeel(u"Je moet de maat op  43 mm instellen!"_s);
            // -760 - 20 × i walks 44, 45, … mm, a new wrong value each time. The expected box
            // names the target of 43 mm.
            s.schuif(-760 - 20 * i);
            s.verder();
        }
        QCOMPARE(s.les->FoutenHeleMillimeters, fout);
        s.naar(22);
        // After grading on page 22 the counter holds the capped value.
        QCOMPARE(s.les->FoutenHeleMillimeters, teller);
        QCOMPARE(s.inBestand().Les2Resultaat.tekst(), veld);
        // Page 22 prints the part's summary line.
        QVERIFY(s.gedrukt(u"  Je hebt tien maten op 1 millimeter nauwkeurig ingesteld."_s));
        // Page 22 leaves the ruler at -450 whatever the errors.
        QCOMPARE(s.ins().liniaalPositie(), -450);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void eersteEnTweedeMisserVanEenOefening()
    {
        Leessessie s;
        s.naar(13);
        const QString bericht = u"De liniaal staat op 43 mm.\r\rJe moet de maat op  21 mm instellen!"_s;
        s.t.dialoog.verwacht(bericht);
        s.verder();
        // Page 13 is exercise 2, so the miss lands at the second position of the field.
        QCOMPARE(s.inGeheugen().Les2Resultaat.tekst(), u" 1"_s.leftJustified(15));
        QCOMPARE(s.trefwoord(), u"Maat  2\rFout  1"_s);
        // The page was not stepped: no "Goed gedaan." on a page that did not change.
        s.t.dialoog.verwacht(bericht);
        s.verder();
        // A second miss on the same exercise raises its digit to 2.
        QCOMPARE(s.inGeheugen().Les2Resultaat.tekst(), u" 2"_s.leftJustified(15));
        QCOMPARE(s.trefwoord(), u"Maat  2\rFout  2"_s);
        // Nothing reaches the pupil file before the part is graded.
        QVERIFY(s.inBestand().Les2Resultaat.tekst().trimmed().isEmpty());
        s.naar(22);
        // Grading on page 22 writes two misses and grade 8 (10 - 2) at once.
        QCOMPARE(s.inBestand().Les2Resultaat.tekst(), u" 2        8    "_s);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void klikkenOpDeLiniaal_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QPoint>("klik"); // ruler coordinates
        QTest::addColumn<QString>("bericht"); // empty: on to the next page
        QTest::newRow("6: de 12") << 6 << QPoint(290, 57) << QString();
        // x 291 is one pixel off the 12 mm line at 290 and is still accepted; 292 is not.
        QTest::newRow("6: een pixel ernaast") << 6 << QPoint(291, 57) << QString();
        QTest::newRow("6: twee pixels ernaast") << 6 << QPoint(292, 57) << u"Je moet het streepje van de liniaal nauwkeuriger aanwijzen."_s;
        QTest::newRow("6: de 13") << 6 << QPoint(310, 57) << u"Je hebt het  13 mm streepje aangewezen."_s;
        // y 40 lies above the millimetre lines, so even the right x is rejected there.
        QTest::newRow("6: boven de millimeters") << 6 << QPoint(290, 40) << u"Je moet het streepje van de liniaal nauwkeuriger aanwijzen."_s;
        QTest::newRow("7: de 27") << 7 << QPoint(590, 57) << QString();
        // On page 7 the zero stands at 27,5 mm, so 26 and 28 each get their own advice; only 25
        // gets the plain message.
        QTest::newRow("7: de 26") << 7 << QPoint(570, 57)
                                  << u"Er staat nog een ander streepje dichter bij de nonius nul.\r\rDit is dus niet de gevraagde maat."_s;
        QTest::newRow("7: de 28") << 7 << QPoint(610, 57) << u"Dit streepje staat voorbij de nonius nul.\r\rDit is dus niet de gevraagde maat."_s;
        QTest::newRow("7: de 25") << 7 << QPoint(550, 57) << u"Je hebt het  25 mm streepje aangewezen."_s;
        QTest::newRow("9: de 78") << 9 << QPoint(1610, 57) << QString();
        QTest::newRow("9: de 79") << 9 << QPoint(1630, 57) << u"Dit streepje staat voorbij de nonius nul.\r\rDit is dus niet de gevraagde maat."_s;
        // x 810 is the 38 mm line. Page 24 belongs to part 2, where only vernier lines count.
        QTest::newRow("24: de liniaal") << 24 << QPoint(810, 57) << u"Je moet een streepje van de nonius aanwijzen. \r\rNiet van de liniaal."_s;
    }
    void klikkenOpDeLiniaal()
    {
        QFETCH(int, pagina);
        QFETCH(QPoint, klik);
        QFETCH(QString, bericht);
        Leessessie s;
        s.naar(pagina);
        if (!bericht.isEmpty())
            s.t.dialoog.verwacht(bericht);
        s.klikLiniaal(klik.x(), klik.y());
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        // A wrong click leaves the page; a right one moves exactly one page on.
        QCOMPARE(s.pagina(), bericht.isEmpty() ? pagina + 1 : pagina);
        // Pointing at the ruler costs nothing.
        QCOMPARE(s.les->FoutenHeleMillimeters + s.les->FoutenNoniusAanwijzen, 0);
    }

    void klikkenOpDeNonius_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("x"); // vernier coordinates, at y 95
        QTest::addColumn<QString>("bericht"); // empty: on to the next page
        QTest::addColumn<int>("fouten");      // part 2's errors afterwards
        QTest::addColumn<QString>("veld");    // Les3Resultaat in memory afterwards
        const QString leeg(15, u' ');
        // x 10 is the zero (10 + 38 × 0). Page 3 lies before any graded part, so no row there
        // changes the field.
        QTest::newRow("3: de nul") << 3 << 10 << QString() << 0 << leeg;
        QTest::newRow("3: de 0,5") << 3 << 29 << u"Je hebt het  .5 streepje aangewezen.\r\rJe moet de nonius nul aanwijzen."_s << 0 << leeg;
        QTest::newRow("3: de 10") << 3 << 390 << u"Je hebt het  10 streepje aangewezen.\r\rJe moet de nonius nul aanwijzen."_s << 0 << leeg;
        // x 20 lies between lines, so the box says the vernier was hit but not a line.
        QTest::newRow("3: ernaast") << 3 << 20 << u"Je wijst wel de nonius aan, maar niet het streepje van de nonius nul."_s << 0 << leeg;
        QTest::newRow("6: de nonius") << 6 << 10 << u"Niet de nonius, maar de liniaal."_s << 0 << leeg;
        // Page 25 is part 2's exercise 2, which asks for 0,1 at x 48.
        QTest::newRow("25: de 1") << 25 << 48 << QString() << 0 << leeg;
        QTest::newRow("25: de 4") << 25 << 162
                                  << u"Je hebt het 0.4 millimeter streepje aangewezen.\r\rDit streepje staat niet gelijk met een liniaal streepje."_s
                                  << 1 << u" 1"_s.leftJustified(15);
        // The 0 beside the 0,10 line asked: two lines off.
        QTest::newRow("25: de nul") << 25 << 10 << u"Dit is de nonius nul.\r\r"_s + TweeErnaast << 1 << u" 1"_s.leftJustified(15);
        QTest::newRow("25: de 1,5, ernaast") << 25 << 67
                                             << u"Je hebt het 0.15 millimeter streepje aangewezen.\r\rDit streepje staat niet gelijk met een "
                                                u"liniaal streepje.\r\r"_s + Naast
                                             << 1 << u" 1"_s.leftJustified(15);
        // Page 26 is exercise 3, so its miss goes to the third position.
        QTest::newRow("26: de tien, voor de 9") << 26 << 390
                                                << u"Dit is de nonius tien.\r\rDe nonius tien wordt niet gebruikt voor het aflezen.\r\r"_s
                                                       + TweeErnaast
                                                << 1 << u"  1"_s.leftJustified(15);
        QTest::newRow("25: de tien") << 25 << 390 << u"Dit is de nonius tien.\r\rDe nonius tien wordt niet gebruikt voor het aflezen."_s << 1
                                     << u" 1"_s.leftJustified(15);
        // Beside the lines: a miss, but no error.
        QTest::newRow("25: ernaast") << 25 << 20 << u"Je wijst wel de nonius aan, maar niet het gevraagde streepje."_s << 0
                                     << u" 1"_s.leftJustified(15);
        // 4,5 at x 181 is right on page 34; 4 at x 162 is beside the asked line.
        QTest::newRow("34: de 4,5") << 34 << 181 << QString() << 0 << leeg;
        QTest::newRow("34: de 4") << 34 << 162 << u"Je wijst wel de nonius aan, maar niet het gevraagde streepje."_s << 0 << leeg;
        QTest::newRow("35: de nul") << 35 << 10 << QString() << 0 << leeg;
    }
    void klikkenOpDeNonius()
    {
        QFETCH(int, pagina);
        QFETCH(int, x);
        QFETCH(QString, bericht);
        QFETCH(int, fouten);
        QFETCH(QString, veld);
        Leessessie s;
        s.naar(pagina);
        if (!bericht.isEmpty())
            s.t.dialoog.verwacht(bericht);
        s.klikNonius(x);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        QCOMPARE(s.pagina(), bericht.isEmpty() ? pagina + 1 : pagina);
        QCOMPARE(s.les->FoutenNoniusAanwijzen, fouten);
        // From page 34 on, part 2 is graded and its field holds a grade, so the misses are
        // compared only before that.
        if (pagina < 34)
            QCOMPARE(s.inGeheugen().Les3Resultaat.tekst(), veld);
        // On page 25 a miss also changes the keyword's error count at once.
        if (pagina == 25 && !bericht.isEmpty())
            QCOMPARE(s.trefwoord(), u"Maat  2\rFout  %1"_s.arg(fouten));
    }

    void instellenEnAflezenTotOpEenPixel_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("waarde"); // scroll value
        QTest::addColumn<QString>("bericht"); // empty: right
        const QString naast = u"\r\r"_s + HonderdstenFout + u"\r"_s + Naast;
        // -548 is 33,40 mm against 33,35; one step off in the hundredths.
        QTest::newRow("44: 33,40") << 44 << -548 << u"De liniaal staat op 33,4 mm.\r\rJe moet de maat op  33,35 mm instellen!"_s + naast;
        QTest::newRow("44: 33,35") << 44 << -547 << QString();
        // -163 is 14,15 mm against 14,20, one step below.
        QTest::newRow("40: 14,15") << 40 << -163 << u"De liniaal staat op 14,15 mm.\r\rJe moet de maat op  14,20 mm instellen!"_s + naast;
        QTest::newRow("45: 21,25") << 45 << -305 << QString();
        // Page 45 is a reading. -305 dials 21,25, the right answer, and -306 dials 21,30.
        QTest::newRow("45: 21,30") << 45 << -306 << u"De liniaal staat niet op 21,3 mm."_s + naast;
        // The vernier's 10 put on 102 mm: the instrument reads 83,90, and the advice is a setting's.
        QTest::newRow("43: 83,90") << 43 << -1558
                                   << u"De liniaal staat op 83,9 mm.\r\rJe moet de maat op  102,90 mm instellen!\r\r"
                                      u"De honderdsten kloppen, de millimeters nog niet.\r"
                                      u"Je hebt de 10 van de nonius bij de hele\rmillimeters gezet. Zet de nonius nul bij de hele\r"
                                      u"millimeters: de glijpeiler moet 19 mm verder."_s;
        // -762 dials 44,10 where the right reading is 44,60: half a millimetre forgotten.
        QTest::newRow("46: 44,60 als 44,10") << 46 << -762
                                             << u"De liniaal staat niet op 44,1 mm.\r\r"_s + HonderdstenFout
                                                    + u"\rJe bent een halve millimeter vergeten. De nonius\r"
                                                      u"nul staat op of voorbij de helft van de\rmillimeter: achter de komma komt dan 0,50 of meer."_s;
        // No slip explains 105,55 for 104,05: only which part is off.
        // Set half a millimetre too far: the advice points back, not further.
        QTest::newRow("40: 14,70 voor 14,20") << 40 << -174
                                              << u"De liniaal staat op 14,7 mm.\r\rJe moet de maat op  14,20 mm instellen!\r\r"_s + HonderdstenFout
                                                     + u"\rJe hebt de glijpeiler een halve millimeter te ver\rgezet. Onder de 0,50 achter de komma staat de\r"
                                                       u"nonius nul vóór de helft van de millimeter."_s;
        // -1991 dials 105,55, off in both millimetres and hundredths, so only that is said.
        QTest::newRow("47: 104,05 als 105,55") << 47 << -1991
                                               << u"De liniaal staat niet op 105,55 mm.\r\r"
                                                  u"De millimeters en de honderdsten kloppen nog niet."_s;
    }
    void instellenEnAflezenTotOpEenPixel()
    {
        QFETCH(int, pagina);
        QFETCH(int, waarde);
        QFETCH(QString, bericht);
        Leessessie s;
        s.naar(pagina);
        // Kept to check that a reading's scroll bar does not move the ruler.
        const int positie = s.ins().liniaalPositie();
        s.schuif(waarde);
        // On the reading exercises the scroll bar dials the answer and leaves the ruler be.
        if (pagina >= 45)
            QCOMPARE(s.ins().liniaalPositie(), positie);
        if (!bericht.isEmpty())
            s.t.dialoog.verwacht(bericht);
        s.verder();
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        // Part 3 numbers its exercises from page 40, so page 44 is exercise 5.
        const int oefening = pagina - 39;
        if (bericht.isEmpty()) {
            QCOMPARE(s.pagina(), pagina + 1);
            QCOMPARE(s.les->FoutenTienMaten, 0);
            if (pagina == 44) // the reading that the scroll bar gives on the next page, before the ruler slides
                QCOMPARE(s.ins().Label1->text(), u" 33,35"_s);
            return;
        }
        QCOMPARE(s.pagina(), pagina);
        QCOMPARE(s.les->FoutenTienMaten, 1);
        QCOMPARE(s.trefwoord(), u"Maat  %1\rFout  1"_s.arg(oefening));
        // The wrong answer marks the exercise's own place in the part-3 field right away.
        QCOMPARE(s.inGeheugen().Les4Resultaat.teken(oefening), u'1');
    }

    void verderHervatten_data()
    {
        QTest::addColumn<QString>("les3");
        QTest::addColumn<int>("antwoord"); // Antwoord
        QTest::addColumn<int>("pagina");
        // Unused by the rows.
        const QString negen = u"          9"_s;
        QTest::newRow("1 deel, ja") << QString() << int(Antwoord::Ja) << 0;
        // Nee after one graded part continues at page 22, where that part ends.
        QTest::newRow("1 deel, nee") << QString() << int(Antwoord::Nee) << 22;
        QTest::newRow("2 delen, ja") << u"  1       8"_s << int(Antwoord::Ja) << 0;
        // Nee after two parts continues at page 34.
        QTest::newRow("2 delen, nee") << u"  1       8"_s << int(Antwoord::Nee) << 34;
    }
    void verderHervatten()
    {
        QFETCH(QString, les3);
        QFETCH(int, antwoord);
        QFETCH(int, pagina);
        // A miss at the first position and grade 9 at position 10: part 1 counts as graded.
        const QString les2 = u"1         9"_s;
        Leessessie s(les2, les3, static_cast<Antwoord>(antwoord));
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        // The resume question is asked with the question icon.
        QCOMPARE(s.t.dialoog.getoond().last().melding.icoon, Icoon::Vraag);
        QCOMPARE(s.pagina(), pagina);
        QCOMPARE(s.les->VorigePagina, pagina);
        const bool opnieuw = antwoord == int(Antwoord::Ja);
        // Yes clears the finished parts, in memory only; No keeps them.
        QCOMPARE(s.inGeheugen().Les2Resultaat.tekst(), opnieuw ? QString(15, u' ') : les2.leftJustified(15));
        QCOMPARE(s.inGeheugen().Les3Resultaat.tekst(), opnieuw ? QString(15, u' ') : les3.leftJustified(15));
        QCOMPARE(s.inBestand().Les2Resultaat.tekst(), les2.leftJustified(15));
        // Ruler and vernier are shown only when resuming. The scroll bar and "Maat is" stay
        // disabled in both cases.
        QCOMPARE(s.ins().Liniaal->isVisible(), !opnieuw);
        QCOMPARE(s.ins().Nonius->isVisible(), !opnieuw);
        QVERIFY(!s.ins().HScroll1_Nonius->isEnabled());
        QVERIFY(!s.ins().Knop_Maatis_Nonius->isEnabled());
        // Terug is possible only when starting over; pages 22 and 34 are graded pages without
        // Terug.
        QCOMPARE(s.les->Knop_Terug()->isEnabled(), opnieuw);
        if (pagina == 22) {
            // Resuming at page 22 prints the summary in its "De vorige keer" form.
            QVERIFY(s.gedrukt(u"  De vorige keer heb je 10 maten op 1 millimeter nauwkeurig ingesteld."_s));
            QCOMPARE(s.ins().liniaalPositie(), -450);
        }
        if (pagina == 34)
            QCOMPARE(s.ins().liniaalPositie(), -309);
    }

    void eenMisserBijDeTiendeOefeningIsGeenCijfer()
    {
        // No question: the part has no grade, so the pupil starts at the beginning.
        Leessessie s(u"         1"_s);
        QCOMPARE(s.pagina(), 0);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void terugKanNietInEenBeoordeeldDeel()
    {
        Leessessie s;
        s.naar(22);
        // Page 22 holds the grade of part 1, so Terug is off there and on again at page 23.
        QVERIFY(!s.les->Knop_Terug()->isEnabled());
        s.verder();
        QVERIFY(s.les->Knop_Terug()->isEnabled());
        // Back from 23 to 22: no grading again, no slide, no line about the ten settings.
        s.t.klik(u"Knop_Terug_Nonius"_s);
        QCOMPARE(s.pagina(), 22);
        QVERIFY(!s.gedrukt(u"tien maten"_s));
        // The ruler stays where page 22 left it; no grading runs a second time.
        QCOMPARE(s.ins().liniaalPositie(), -450);
        s.naar(34);
        QVERIFY(!s.les->Knop_Terug()->isEnabled());
        // Verder on page 34 without the 0,45 click gives an error box and keeps the page.
        s.t.dialoog.verwacht(u"Hallo waar zijn wij nou helemaal mee bezig?"_s, Antwoord::OK, u"De glijpeiler."_s);
        s.verder();
        QCOMPARE(s.t.dialoog.getoond().last().melding.icoon, Icoon::Fout);
        QCOMPARE(s.pagina(), 34);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void terugNaarPagina23BegintDeel2Opnieuw()
    {
        Leessessie s;
        s.naar(25);
        // Part 2's exercise 2 is missed on the zero, giving one error.
        s.t.dialoog.verwachtDeel(u"Dit is de nonius nul."_s);
        s.klikNonius(10);
        QCOMPARE(s.les->FoutenNoniusAanwijzen, 1);
        s.t.klik(u"Knop_Terug_Nonius"_s);
        // Two steps back, from 25 to 24 to 23. Arriving at page 23 resets part 2's counter, field
        // and keyword.
        s.t.klik(u"Knop_Terug_Nonius"_s);
        QCOMPARE(s.pagina(), 23);
        QCOMPARE(s.les->FoutenNoniusAanwijzen, 0);
        QCOMPARE(s.inGeheugen().Les3Resultaat.tekst(), QString(15, u' '));
        QCOMPARE(s.trefwoord(), u"1 Tiende"_s);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void deRecordBytesNaElkCijfer()
    {
        Leessessie s;
        // A snapshot of the whole record before anything is written.
        const QByteArray begin = codeer(s.inBestand());
        // Bytes 75 to 119 hold the three 15-byte result fields of parts 1, 2 and 3, in that order.
        auto resultaten = [&s] { return codeer(s.inBestand()).mid(75, 45); };
        // Part 1: one wrong setting on exercise 3.
        s.naar(14);
        // Page 14 is exercise 3 of part 1, so its miss lands at the third position.
        s.t.dialoog.verwachtDeel(u"Je moet de maat op  66 mm instellen!"_s);
        s.verder();
        s.naar(21);
        QCOMPARE(codeer(s.inBestand()), begin); // nothing written before the grade
        s.naar(22);
        // Part 1 is graded 9 (10 - 1); parts 2 and 3 are still blank.
        QCOMPARE(resultaten(), QByteArray("  1       9    ") + QByteArray(30, ' '));
        // Part 2: a click beside the lines on exercise 1, the zero on exercise 2.
        s.naar(24);
        // Page 24 is exercise 1: a click beside the lines, a miss without error, giving digit 1 at
        // the first position.
        s.t.dialoog.verwachtDeel(u"maar niet het gevraagde streepje."_s);
        s.klikNonius(20);
        s.naar(25);
        s.t.dialoog.verwacht(u"Dit is de nonius nul.\r\r"_s + TweeErnaast);
        // Exercise 2's zero is an error and a miss, giving 1 at the second position. Grade 9 (10 -
        // 1 error).
        s.klikNonius(10);
        s.naar(34);
        QCOMPARE(resultaten(), QByteArray("  1       9    11        9    ") + QByteArray(15, ' '));
        // Part 3: two wrong on exercise 4 (a setting), one on exercise 10 (a reading).
        s.naar(43);
        for (int i = 0; i < 2; ++i) {
            s.t.dialoog.verwachtDeel(u"Je moet de maat op  102,90 mm instellen!"_s);
            // -1939 and -1940 are 102,95 and 103,00: two different wrong values on exercise 4
            // (page 43).
            s.schuif(-1939 - i);
            s.verder();
        }
        s.naar(49);
        s.t.dialoog.verwachtDeel(u"De liniaal staat niet op "_s);
        // Page 49 is exercise 10; -556 dials a wrong reading.
        s.schuif(-556);
        s.verder();
        s.naar(50);
        // Part 3 has 2 at exercise 4 and 1 at exercise 10: three errors, grade 7.
        const QByteArray alles = QByteArray("  1       9    11        9       2     17    ");
        QCOMPARE(resultaten(), alles);
        QVERIFY(s.gedrukt(u"  Cijfer 10 maten 5/100 millimeter: 7 "_s));
        // The rest of the record is as it was.
        QCOMPARE(codeer(s.inBestand()).left(75), begin.left(75));
        QCOMPARE(codeer(s.inBestand()).mid(120), begin.mid(120));
        // Page 50 writes at every rendering, with the same grades.
        Klassen::schrijf(s.t.map.pad(), Record, decodeer(begin));
        s.les->ververs();
        QCOMPARE(resultaten(), alles);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void eenCijferDatNietOpgeslagenKanWorden()
    {
        Leessessie s;
        s.naar(21);
        // Another key takes the lock, so the lesson's write on page 22 fails.
        Slot ander(s.t.map.pad(), Slot::nieuweSleutel()); // another workstation
        QCOMPARE(ander.neem(), Slot::Uitkomst::Genomen);
        // The boxes come in this order: a repeat prompt answered Annuleren, the give-up question
        // answered Ja, then the not-saved notice.
        s.t.dialoog.verwacht(Programma::HerhaalTekst + u"\r\r"_s + Programma::CijferGevolg, Antwoord::Annuleren, u"Probleempje"_s)
            .verwacht(Programma::CijferOpgeven, Antwoord::Ja, u"Probleempje"_s, Knoppen::JaNee)
            .verwacht(Cijferopslag::NietBewaard, Antwoord::OK, u"GLIJPEIL"_s);
        s.stapGoed();
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        // The page is shown as usual; the file holds no grade, and the working
        // record says so too.
        QCOMPARE(s.pagina(), 22);
        QVERIFY(s.gedrukt(u"  Je hebt tien maten op 1 millimeter nauwkeurig ingesteld."_s));
        QVERIFY(s.inBestand().Les2Resultaat.tekst().trimmed().isEmpty());
        // The working record drops the grade too, so it does not claim what the file lacks.
        QCOMPARE(lesCijfer(s.inGeheugen(), 2), 0);
        // The grade goes along with the next write.
        ander.laatGaan();
        s.naar(34);
        QCOMPARE(lesCijfer(s.inBestand(), 2), 10);
        QCOMPARE(lesCijfer(s.inBestand(), 3), 10);
        QCOMPARE(lesCijfer(s.inGeheugen(), 2), 10);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // The last grade not written: the page says it once (its repaint after
    // the boxes does not ask again), shows the grade, and the menu does not
    // call the lesson done while the file has nothing.
    void hetLaatsteCijferNietOpgeslagen()
    {
        Leessessie s;
        s.naar(49);
        Slot ander(s.t.map.pad(), Slot::nieuweSleutel()); // another workstation
        QCOMPARE(ander.neem(), Slot::Uitkomst::Genomen);
        s.t.dialoog.verwacht(Programma::HerhaalTekst + u"\r\r"_s + Programma::CijferGevolg, Antwoord::Annuleren, u"Probleempje"_s)
            .verwacht(Programma::CijferOpgeven, Antwoord::Ja, u"Probleempje"_s, Knoppen::JaNee)
            .verwacht(Cijferopslag::NietBewaard);
        s.stapGoed();
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        QCOMPARE(s.pagina(), 50);
        QVERIFY(s.gedrukt(u"  Cijfer 10 maten 5/100 millimeter: 10 "_s));
        QCOMPARE(lesCijfer(s.inBestand(), 4), 0);
        QCOMPARE(lesCijfer(s.inGeheugen(), 4), 0);
        s.verder();
        QVERIFY(s.t.glijpeil().lesmenu().isActief());
        // The grade is missing from the file, so the menu does not show the lesson as done.
        QCOMPARE(s.t.bediening<Knop3D>(u"Btn_Aflezen"_s)->tekstkleur(), Palet::kleur(0)); // to do, after lesson 1
        // The file holds parts 1 and 2, so reopening asks about two parts; Nee resumes at page 34.
        s.t.dialoog.verwacht(Leessessie::hervatvraag(2), Antwoord::Nee);
        s.t.klik(u"Btn_Aflezen"_s);
        QVERIFY(s.les->isActief());
        QCOMPARE(s.pagina(), 34);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // A double-click on the line that earns the next page: the second press
    // was waiting while the page flashed and the ruler slid. It was meant for
    // the page before and is dropped, not judged against the next question.
    void eenDubbelklikOpHetGoedeStreepje_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("liniaal");
        QTest::addColumn<QPoint>("plaats"); // in the picture's own coordinates
        QTest::addColumn<QString>("daarna"); // what a click there says once the next page is shown
        // x 290 is the 12 mm line that page 6 asks for. Page 7 asks 27, so the same line gets a
        // different answer there.
        QTest::newRow("liniaal, pagina 6") << 6 << true << QPoint(50 + 20 * 12, 57) << u"Je hebt het  12 mm streepje aangewezen."_s;
        // x 200 is vernier 5, the answer on page 24. 8,5 gives x 333 on page 33.
        QTest::newRow("nonius, pagina 24") << 24 << false << QPoint(10 + 38 * 5, 95) << u"Je hebt het 0.5 millimeter streepje aangewezen."_s;
        QTest::newRow("nonius, pagina 33") << 33 << false << QPoint(10 + qRound(38 * 8.5), 95)
                                           << u"Je wijst wel de nonius aan, maar niet het gevraagde streepje."_s;
    }
    void eenDubbelklikOpHetGoedeStreepje()
    {
        QFETCH(int, pagina);
        QFETCH(bool, liniaal);
        QFETCH(QPoint, plaats);
        QFETCH(QString, daarna);
        Leessessie s;
        s.naar(pagina);
        Tekenvlak* plaatje = liniaal ? s.ins().Liniaal : s.ins().Nonius;
        // Both presses arrive before the next page is ready. The second one must be dropped, so
        // the page moves only once.
        Proefprogramma::dubbelklik(plaatje, plaats + QPoint(1, 1));
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        QCOMPARE(s.pagina(), pagina + 1);
        QCOMPARE(s.les->FoutenNoniusAanwijzen, 0);
        // The first ten positions hold part 2's per-exercise misses; none may be set.
        QCOMPARE(s.inGeheugen().Les3Resultaat.tekst().left(10).trimmed(), QString());
        // A click made once the page is shown is judged as ever.
        s.t.dialoog.verwachtDeel(daarna);
        // A single click now is judged against the new page's question.
        QTest::mouseClick(plaatje, Qt::LeftButton, {}, plaats + QPoint(1, 1));
        Proefprogramma::verwerk();
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void stopBewaartNietsEnTeltDoor()
    {
        Leessessie s;
        s.naar(13);
        s.t.dialoog.verwachtDeel(u"Je moet de maat op  21 mm instellen!"_s);
        s.verder();
        // The stop box is confirmed with OK.
        s.t.dialoog.verwacht(u"Weet je zeker dat je wilt stoppen"_s, Antwoord::OK, u"De Glijpeiler."_s, Knoppen::OKAnnuleren);
        s.t.klik(u"Knop_Stop_Nonius"_s);
        QVERIFY(s.t.glijpeil().lesmenu().isActief());
        QVERIFY(!s.ins().Liniaal->isVisible() && !s.ins().Nonius->isVisible());
        // Stopping hides the instrument and resets the ruler to 0, and nothing of the part is
        // written.
        QCOMPARE(s.ins().liniaalPositie(), 0);
        QVERIFY(s.inBestand().Les2Resultaat.tekst().trimmed().isEmpty());
        // The lesson begins again at page 0; the count of errors goes on.
        s.t.klik(u"Btn_Aflezen"_s);
        QCOMPARE(s.pagina(), 0);
        QCOMPARE(s.trefwoord(), QString());
        // The lesson opens at page 0 with the error count still 1, and Terug is already enabled.
        QCOMPARE(s.les->FoutenHeleMillimeters, 1);
        QVERIFY(s.les->Knop_Terug()->isEnabled());
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // The right line clicked while a page still slides the ruler. On page 9,
    // reached with Verder, it earns the next page, which follows when page 9
    // is done. On page 25, reached by the right answer on page 24, a click
    // before the page is fully shown was meant for page 24: it is dropped.
    void eenKlikTijdensHetSchuiven_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("telt");
        QTest::addColumn<int>("positie"); // of the ruler afterwards
        QTest::newRow("pagina 9, na Verder") << 9 << true << -1445;
        QTest::newRow("pagina 25, na een goed antwoord") << 25 << false << -342;
    }
    void eenKlikTijdensHetSchuiven()
    {
        QFETCH(int, pagina);
        QFETCH(bool, telt);
        QFETCH(int, positie);
        // Filters the ruler's events and clicks once, at the first move while the target page is
        // current. gedaan keeps the click from repeating when it moves the ruler again.
        struct Tijdens : QObject {
            Leessessie* s;
            int pagina = 0;
            bool gedaan = false;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Move && s->pagina() == pagina && !gedaan) {
                    gedaan = true;
                    if (pagina == 9)
                        s->klikLiniaalOpMm(78);
                    else
                        s->klikNoniusOp(1);
                }
                // Returns false so that the move itself goes through.
                return false;
            }
        };
        Leessessie s;
        // Starts one page earlier, so stapGoed moves to pagina and the slide happens while the
        // filter watches.
        s.naar(pagina - 1);
        Tijdens tijdens;
        tijdens.s = &s;
        tijdens.pagina = pagina;
        // Installed only after naar, so the earlier slides do not trigger it.
        s.ins().Liniaal->installEventFilter(&tijdens);
        s.stapGoed();
        QVERIFY(tijdens.gedaan);
        // On page 9 the click counts and the lesson moves to 10; on page 25 it is dropped.
        const int daarna = telt ? pagina + 1 : pagina;
        QCOMPARE(s.pagina(), daarna);
        QCOMPARE(s.les->VorigePagina, daarna);
        // The ruler ends where the next page, or page 25 itself, leaves it: -1445 and -342.
        QCOMPARE(s.ins().liniaalPositie(), positie);
        QCOMPARE(s.les->FoutenNoniusAanwijzen, 0);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void deMaatIsEnDeScrollbar()
    {
        Leessessie s;
        s.naar(37);
        s.t.klik(u"Knop_Maatis_Nonius"_s);
        // "Maat is" shows the value set on page 37.
        QCOMPARE(s.ins().Label1->text(), u" 90,05 mm"_s);
        s.naar(38);
        QVERIFY(s.ins().Label1->text().isEmpty());
        // -1681 is (120 + 1681) / 20 = 90,05 mm, the value of page 38.
        QCOMPARE(s.ins().HScroll1_Nonius->waarde(), -1681);
        s.schuif(119);
        // At 119 the ruler reads (120 - 119) / 20 = 0,05 mm, which "Maat is" then shows.
        QCOMPARE(s.ins().liniaalPositie(), 119);
        s.t.klik(u"Knop_Maatis_Nonius"_s);
        QCOMPARE(s.ins().Label1->text(), u"0,05 mm"_s);
        // Moving the scroll bar clears the label. 61 is (120 - 61) / 20 = 2,95 mm, so the help
        // names 2 and 3 mm.
        s.schuif(61);
        QVERIFY(s.ins().Label1->text().isEmpty());
        s.t.dialoog.verwachtDeel(u"De nonius nul staat op of voorbij de 2 maar nog voor de 3 mm.\r\n"_s);
        s.t.klik(u"Knop_Help_Nonius"_s);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // From the second miss on one exercise the vernier line in line with the
    // ruler is marked for a moment, after the box.
    void deTweedeMisserWijstDeStreepAan()
    {
        Leessessie s;
        s.naar(27); // 0,40: line 8
        Tekenvlak& nonius = *s.ins().Nonius;
        // Compared afterwards: the mark must be gone.
        const QImage voor = nonius.samengesteld();
        QList<QColor> tijdens;
        struct Kijker : QObject {
            std::function<void()> bijVerf;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    bijVerf();
                return false;
            }
        } kijker;
        // Samples the line's pixel at every paint, so a brief mark is caught even though it does
        // not stay.
        kijker.bijVerf = [&] { tijdens << nonius.pixel(10 + 19 * 8, 90); };
        nonius.installEventFilter(&kijker);
        // Each box repaints the page when it closes; the mark holds the pupil 1,5 seconds more.
        auto pauzeNaKlik = [&s](auto klik) {
            // The difference of the paused time gives the extra wait that the click caused.
            const double voor = s.t.klok.gepauzeerd();
            klik();
            return s.t.klok.gepauzeerd() - voor;
        };
        s.t.dialoog.verwachtDeel(u"Je hebt het 0.35 millimeter streepje aangewezen."_s);
        // 3,5 is a wrong line; the first miss gives the base pause and no mark.
        const double zonderTeken = pauzeNaKlik([&s] { s.klikNoniusOp(3.5); });
        QVERIFY(!tijdens.contains(Palet::kleur(12))); // the first miss: no mark
        // A click beside the lines is a miss too.
        s.t.dialoog.verwacht(u"Je wijst wel de nonius aan, maar niet het gevraagde streepje."_s);
        // x 20 lies beside the lines but counts as a miss. As the second miss it adds exactly 1,5
        // seconds and shows colour 12.
        QCOMPARE(pauzeNaKlik([&s] { s.klikNonius(20); }), zonderTeken + 1.5);
        QVERIFY(tijdens.contains(Palet::kleur(12)));
        QCOMPARE(nonius.samengesteld(), voor);
        QCOMPARE(s.pagina(), 27);
        // Only the 3,5 click was an error; the click beside the lines was not.
        QCOMPARE(s.les->FoutenNoniusAanwijzen, 1);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        // The next exercise counts its own misses.
        s.naar(28);
        s.t.dialoog.verwachtDeel(u"Dit streepje staat niet gelijk"_s);
        // The first miss on exercise 5 (page 28) waits only the base pause again.
        QCOMPARE(pauzeNaKlik([&s] { s.klikNoniusOp(3); }), zonderTeken);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // Pages 22 and 34 end with the grade of the part just finished, in the
    // words of page 50, inside the text area.
    void hetCijferVanHetDeelDatKlaarIs()
    {
        Leessessie s;
        // Checks the last printed line and that it ends at y 431 or above.
        auto laatsteRegel = [&s](const QString& tekst) {
            const Tekenaar::Afdruk& a = s.les->afdrukken().last();
            QCOMPARE(a.tekst, tekst);
            QVERIFY2(a.plaats.y() + s.les->tekstHoogte() <= 431, qPrintable(QString::number(a.plaats.y())));
        };
        s.naar(13);
        s.t.dialoog.verwachtDeel(u"Je moet de maat op  21 mm instellen!"_s);
        s.verder();
        s.naar(22);
        // One error on exercise 2 of part 1 gives grade 9.
        laatsteRegel(u"  Cijfer aflezen hele millimeters:  9 "_s);
        s.verder();
        // Going back from 23 shows page 22 again with the same grade.
        s.t.klik(u"Knop_Terug_Nonius"_s); // back from 23: the grade is still the grade
        laatsteRegel(u"  Cijfer aflezen hele millimeters:  9 "_s);
        s.naar(24);
        for (int i = 0; i < 2; ++i) {
            s.t.dialoog.verwachtDeel(u"Dit is de nonius nul."_s);
            // Two errors on exercise 1 of part 2 give grade 8.
            s.klikNoniusOp(0);
        }
        s.naar(34);
        laatsteRegel(u"  Cijfer aanwijzen van de nonius :  8 "_s);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void hetCijferBijVerderGaan_data()
    {
        QTest::addColumn<QString>("les3");
        QTest::addColumn<QString>("regel");
        QTest::newRow("na deel 1") << QString() << u"  Cijfer aflezen hele millimeters:  7 "_s;
        // The grade is read from position 10 of each field. The 10 here runs one character past
        // it, yet the line shows 10.
        QTest::newRow("na deel 2") << u"  1       10"_s << u"  Cijfer aanwijzen van de nonius :  10 "_s;
    }
    void hetCijferBijVerderGaan()
    {
        QFETCH(QString, les3);
        QFETCH(QString, regel);
        // Part 1's field holds misses 1 and 2 and grade 7; Nee continues after the finished parts.
        Leessessie s(u"1 2       7"_s, les3, Antwoord::Nee);
        QCOMPARE(s.les->afdrukken().last().tekst, regel);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void deWoordenVanPagina1_data()
    {
        QTest::addColumn<QPoint>("klik"); // window pixels
        QTest::addColumn<QString>("titel"); // empty: nothing
        // Window pixels on page 1's text. Each word has its own box, with its own title and the
        // information icon.
        QTest::newRow("de Liniaal, linksboven") << QPoint(267, 275) << u"Liniaal."_s;
        QTest::newRow("de Liniaal, rechtsonder") << QPoint(335, 286) << u"Liniaal."_s;
        QTest::newRow("de Nonius") << QPoint(300, 296) << u"Nonius."_s;
        // Between the two words or right of them nothing opens, so getoond must stay empty.
        QTest::newRow("ertussen") << QPoint(300, 288) << QString();
        QTest::newRow("rechts ernaast") << QPoint(336, 280) << QString();
    }
    void deWoordenVanPagina1()
    {
        QFETCH(QPoint, klik);
        QFETCH(QString, titel);
        Leessessie s;
        s.naar(1);
        if (!titel.isEmpty())
            s.t.dialoog.verwachtDeel(titel == u"Liniaal."_s ? u"Op de liniaal van de glijpeiler"_s : u"De nonius kent een verdeling"_s);
        QTest::mouseClick(s.les, Qt::LeftButton, {}, klik);
        Proefprogramma::verwerk();
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        QCOMPARE(s.t.dialoog.getoond().size(), titel.isEmpty() ? 0 : 1);
        if (!titel.isEmpty()) {
            QCOMPARE(s.t.dialoog.getoond().last().melding.titel, titel);
            QCOMPARE(s.t.dialoog.getoond().last().melding.icoon, Icoon::Informatie);
        }
    }
};

GLIJPEIL_TEST_MAIN(TestAflezen)
#include "TestAflezen.moc"
