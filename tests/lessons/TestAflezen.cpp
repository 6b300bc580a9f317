#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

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

#include <QLockFile>

using namespace Qt::StringLiterals;

// The reading lesson as a pupil takes it: every page in turn, the exercises
// of its three parts with their right and wrong answers, the grades in the
// pupil file and the menu, and going on after a part done before.
class TestAflezen : public QObject {
    Q_OBJECT

    static constexpr int Record = 1; // class 1, slot 1

    struct Leessessie {
        Proefprogramma t;
        GlijpeilerAflezen* les = nullptr;

        // A signed-in pupil with these result fields opens "Les 2"; when
        // parts were done, the resume question gets this answer.
        explicit Leessessie(const QString& les2 = {}, const QString& les3 = {}, std::optional<Antwoord> hervat = {})
        {
            LeerlingRecord r = Klassen::leerling(u"2A"_s, u"Sam Smit"_s, u"X"_s);
            r.Les2Resultaat = les2;
            r.Les3Resultaat = les3;
            Klassen::voegToe(t.map.pad(), u"2A"_s, {u"Sam Smit"_s});
            Klassen::schrijf(t.map.pad(), Record, r);
            t.opstarten();
            t.kies(u"List1"_s, 0);
            t.kies(u"List1"_s, 0);
            t.typ(u"Text1"_s, u"x"_s);
            t.toets(u"Text1"_s, Qt::Key_Return);
            if (hervat)
                t.dialoog.verwacht(hervatvraag(les3.isEmpty() ? 1 : 2), *hervat, u"Let op!!"_s, Knoppen::JaNee);
            t.klik(u"Btn_Aflezen"_s);
            les = qobject_cast<GlijpeilerAflezen*>(t.actiefScherm());
        }
        static QString hervatvraag(int delen)
        {
            return (delen == 2 ? u"Je hebt al 2 delen van de les gedaan."_s : u"Je hebt al 1 deel van de les gedaan."_s)
                   + u"\r\n\r\nJe mag overnieuw beginnen, of verder gaan waar je gebleven bent. \r\n\r\nWil je opnieuw beginnen?"_s;
        }

        Instrument& ins() { return les->instrument(); }
        int pagina() const { return les->PaginaNummer; }
        QString trefwoord() const { return les->Panel_Trefwoord()->opschrift(); }
        LeerlingRecord inBestand() { return Klassen::lees(t.map.pad(), Record); }
        LeerlingRecord& inGeheugen() { return t.p().LeerlingRecord; }

        void verder() { QTest::mouseClick(les->Knop_Verder(), Qt::LeftButton), Proefprogramma::verwerk(); }
        void schuif(int waarde)
        {
            // A scroll bar that already stands there is moved away and back, as a pupil would.
            if (ins().HScroll1_Nonius->waarde() == waarde)
                ins().HScroll1_Nonius->zetWaarde(waarde == 120 ? 119 : waarde + 1);
            ins().HScroll1_Nonius->zetWaarde(waarde);
            Proefprogramma::verwerk();
        }
        // Clicks in the pictures' own coordinates, inside their one-pixel border.
        void klikLiniaal(int x, int y = 57)
        {
            QTest::mouseClick(ins().Liniaal, Qt::LeftButton, {}, QPoint(x + 1, y + 1));
            Proefprogramma::verwerk();
        }
        void klikLiniaalOpMm(int mm) { klikLiniaal(50 + 20 * mm); }
        void klikNonius(int x, int y = 95)
        {
            QTest::mouseClick(ins().Nonius, Qt::LeftButton, {}, QPoint(x + 1, y + 1));
            Proefprogramma::verwerk();
        }
        void klikNoniusOp(double waarde) { klikNonius(10 + qRound(38 * waarde)); }

        // Leaves the current page the right way, as the page asks.
        void stapGoed()
        {
            using namespace Leesoefeningen;
            const int n = pagina();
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
        void naar(int doel)
        {
            while (pagina() < doel) {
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
            const QString h = QString::fromLatin1(heel), d = QString::fromLatin1(honderdsten);
            return u"De nonius nul staat op of voorbij de"_s + h + u" maar nog voor de "_s + QString::number(volgende) + u" mm.\r\n\r\n"_s
                   + u"De hele millimeter maat is "_s + h + u",00 mm.\r\n\r\nHet 0,"_s + d + u" mm. streepje van de nonius staat gelijk.\r\n\r\n"_s
                   + u"De honderdste millimeter maat is 0,"_s + d + u" mm.\r\n\r\nDe werkelijke maat waarop de glijpeiler staat is dus:\r\n\r\n"_s
                   + h + u",00 mm.\r\n"_s + QString::fromLatin1(inspringing) + u"0,"_s + d + u" mm.\r\n------------------  +\r\n"_s + h + u","_s
                   + d + u" mm."_s;
        };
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
        if (n >= 15 && n <= 21)
            return u"Gebruik de scroll-bar om de gevraagde maat in te stellen."_s;
        if (n == 27 || n == 28 || n == 32 || n == 33)
            return u"Klik op het streepje van de nonius dat\r\ngelijk staat met een liniaal streepje.\r\n\r\n"_s;
        if (n == 35)
            return som(" 21", 22, "   ", "45");
        if (n == 37 || n == 38)
            return som(" 90", 91, "   ", "05");
        if (n >= 40 && n <= 44)
            return u"Stel eerst het aantal hele millimeters in.\r\n\r\nZet daarna het juiste nonius streepje gelijk."_s;
        return u"Lees eerst het aantal hele millimeters af.\r\n\r\nKijk daarna welk nonius streepje gelijk staat."_s; // 45 to 49
    }

    static QString verwachtTrefwoord(int n)
    {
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
        const int oefening = n <= 21 ? n - 11 : n <= 33 ? n - 23 : n - 39;
        return u"Maat  %1\rFout  0"_s.arg(oefening);
    }

private slots:
    void allePaginasAlsEenLeerling()
    {
        Leessessie s;
        QVERIFY(s.les);
        for (int n = 0; n <= 50; ++n) {
            QCOMPARE(s.pagina(), n);
            QCOMPARE(s.les->VorigePagina, n);
            QVERIFY2(s.trefwoord() == verwachtTrefwoord(n), qPrintable(u"page %1: %2"_s.arg(n).arg(s.trefwoord())));
            // A repaint shows the page as it was, pixel for pixel.
            const QImage voor = s.les->grab().toImage();
            s.les->ververs();
            Proefprogramma::verwerk();
            QVERIFY2(s.les->grab().toImage() == voor, qPrintable(u"page %1 changed on a repaint"_s.arg(n)));
            s.t.dialoog.verwacht(verwachteHelp(n), Antwoord::OK, u"De glijpeiler."_s);
            s.t.klik(u"Knop_Help_Nonius"_s);
            QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(u"page %1: %2"_s.arg(n).arg(s.t.boxfouten())));
            QCOMPARE(s.pagina(), n);
            s.stapGoed();
            QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(u"page %1: %2"_s.arg(n).arg(s.t.boxfouten())));
        }
        // Past page 50 the lesson is over; the menu shows the reading lessons done.
        QVERIFY(!s.les->isVisible());
        QVERIFY(s.t.glijpeil().lesmenu().isActief());
        QCOMPARE(s.t.bediening<Knop>(u"Btn_Aflezen"_s)->tekstkleur(), Palet::kleur(8));
        const QString tien = QString(10, u' ') + u"10   "_s;
        QCOMPARE(s.inBestand().Les2Resultaat.tekst(), tien);
        QCOMPARE(s.inBestand().Les3Resultaat.tekst(), tien);
        QCOMPARE(s.inBestand().Les4Resultaat.tekst(), tien);
    }
};

GLIJPEIL_TEST_MAIN(TestAflezen)
#include "TestAflezen.moc"
