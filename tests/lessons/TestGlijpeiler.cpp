// SPDX-License-Identifier: EUPL-1.2
#include "records/Slot.h"
#include "state/Programma.h"
#include "support/Klassen.h"
#include "support/Paginaloper.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "lessons/common/Cijferopslag.h"
#include "lessons/parts/Glijpeiler.h"
#include "lessons/parts/Onderdelen.h"
#include "lessons/parts/Overhoring.h"
#include "menu/GlijpeilerHoofdmenu.h"
#include "platform/Bedieningen.h"
#include "platform/Palet.h"
#include "platform/Paneel3D.h"
#include "platform/Tekenvlak.h"

#include <QFile>

using namespace Qt::StringLiterals;

// Lesson 1 as a pupil goes through it: every page forward and back, the
// clickable words, the slider that slides in, the practice buttons, the
// naming test with its misses and grade, and what reaches the pupil file.
class TestGlijpeiler : public QObject {
    Q_OBJECT

    static constexpr int Record = 1; // class 1, slot 1

    // One entry per lesson page, indexed by page number: script() expects the keyword panel of
    // page n to show Trefwoorden[n], so the list's size, 33, sets how many pages the walks cover.
    // Entry 5 is an empty string, so page 5 is expected to show an empty keyword panel. Entries 23
    // to 31 are the nine test pages and entry 32 is the last page.
    static const inline QStringList Trefwoorden{
        u"Bediening"_s, u"Terug"_s, u"Help"_s, u"Klikken"_s, u"Benaming\ren Functie"_s, QString(), u"Liniaal"_s,
        u"Millimeter\rverdeling"_s, u"Inches"_s, u"Schuif"_s, u"Vastzet-\rschroef"_s, u"Nonius"_s, u"Nonius"_s,
        u"Buiten bekken"_s, u"Buiten bekken"_s, u"Buiten bekken"_s, u"Los en Vast"_s, u"Binnen bekken"_s,
        u"Binnen maten"_s, u"Diepte meetstift"_s, u"Diepte meetstift"_s, u"Diepte meetstift"_s, u"Oefenen"_s,
        u"? ! ?"_s, u"? ! ?"_s, u"? ! ?"_s, u"? ! ?"_s, u"? ! ?"_s, u"? ! ?"_s, u"? ! ?"_s, u"? ! ?"_s, u"? ! ?"_s,
        u"Einde les."_s};

    // Help text per page, in the same order as Trefwoorden; script() pairs Hulp[n] with
    // Trefwoorden[n], so both lists must keep the same length and order. The test for help after a
    // right answer also takes Hulp[24] directly.
    static const inline QStringList Hulp{
        /*  0 */ u"Lees de tekst op het scherm.\r\n\r\nZet daarna de muispijl op 'Verder'\r\nDruk dan op de linkermuistoets.\r\n\r\nVoordat je dat kunt doen, moet je hieronder\r\nop 'OK' klikken."_s,
        /*  1 */ u"Je bepaalt zelf hoe lang je wilt lezen.\r\n\r\nBen je iets vergeten, of wil je het overnieuw\r\nlezen, dan ga je gewoon weer 'Terug'.\r\n\r\nVoordat je dat kunt doen, moet je hieronder\r\nop 'OK' klikken."_s,
        /*  2 */ u"In dit venster wordt de extra hulp gezet.\r\n\r\nWanneer dat beter uitkomt, kun je dit venster\r\nover het scherm verplaatsen\r\n\r\nZet dan de muispijl op het blauwe deel dat bovenaan\r\ndit venster getekend is.\r\n\r\nDruk op de linkermuistoets en hou deze ingedrukt.\r\nZolang de muistoets ingedrukt is, kun je het venster\r\nverplaatsen.\r\n\r\nVoordat je verder gaat met de les moet je\r\nhieronder op OK klikken."_s,
        /*  3 */ u"De betekenis van het woord\r\n\r\n'KLIKKEN'\r\n\r\nvind je door de punt van de pijl op\r\nhet woord te zetten.\r\n\r\nDaarna druk je op de linkermuistoets."_s,
        /*  4 */ u"Een aantal onderdelen van je fiets zijn:\r\n\r\n  - de bel;\r\n  - de trappers;\r\n  - het stuur;\r\n  - het achterlicht.\r\n\r\nDe glijpeiler bestaat uit een aantal onderdelen.\r\n\r\nIn deze les leer je daar de namen van."_s,
        /*  5 */ u"Als er geen glijpeiler ligt, haal dan\r\nje eigen glijpeiler.\r\nAnders vraag je er een aan de leraar.\r\n\r\nProbeer de onderdelen straks op je eigen\r\nglijpeiler terug te vinden."_s,
        /*  6 */ u"De liniaal is een strip staal waarop meestal een\r\nverdeling met streepjes op aangebracht is.\r\n\r\nDe afstand tussen de streepjes is overal gelijk."_s,
        /*  7 */ u"De millimeter verdeling op de liniaal is vergelijkbaar\r\nmet de verdeling op je maatlat of Geo driehoek"_s,
        /*  8 */ u"In de komende lessen leer je hoe je de\r\nglijpeiler in millimeters moet aflezen.\r\n\r\nJe hoeft alleen maar de benaming\r\n\r\nENGELSE MAATVERDELING \r\n\r\nte kennen.\r\n"_s,
        /*  9 */ u"Probeer of je bij jouw glijpeiler de schuif\r\nkunt verplaatsen.\r\n\r\nLukt dat niet, draai dan het schroefje op de\r\nschuif los."_s,
        /* 10 */ u"Bij sommige glijpeilers zit deze schroef onderaan.\r\n\r\nHet knopje zelf is meestal gekarteld.\r\n\r\nGekarteld wil zeggen dat er 'ribbels' zijn\r\naangebracht voor een betere grip."_s,
        /* 11 */ u"Op de nonius staan ook streepjes met getallen.\r\n\r\nOp de volgende pagina wordt de nonius vergroot\r\ngetekend."_s,
        /* 12 */ u"Je hoeft de maten die hieronder in de tekening\r\nstaan niet uit je hoofd te leren.\r\n\r\nDe lengte van de nonius kun je zelf meten door\r\nde glijpeiler 'dicht' te schuiven.\r\n\r\nHet streepje 10 van de nonius staat dan gelijk\r\nmet het 39 mm. streepje van de liniaal\r\n\r\nProbeer het maar."_s,
        /* 13 */ u"Tussen de buitenbekken kun je bijvoorbeeld\r\neen as zetten.\r\n\r\nWanneer je de schuif verplaatst tot het werkstuk\r\ngeklemd wordt, kun je de diameter aflezen."_s,
        /* 14 */ u"Alle getekende maten kun je tussen de\r\nbuitenbekken meten."_s,
        /* 15 */ u"Schuif altijd eerst de bekken uitelkaar voordat\r\nje het werkstuk er tussen zet.\r\n\r\nDaarna verplaats je de schuif tot het werkstuk\r\ngeklemd wordt."_s,
        /* 16 */ u"Los wil zeggen 'verplaatsbaar'.\r\n\r\nVast wil zeggen 'niet verplaatsbaar"_s,
        /* 17 */ u"De punten van de binnenbekken moeten scherp zijn.\r\n\r\nIs dat bij jouw glijpeiler niet zo, dan kun je niet\r\nnauwkeurig meten.\r\n\r\nVraag dan je leraar of hij de glijpeiler wil controleren.\r\n"_s,
        /* 18 */ u"De diameter van een geboord gat is een binnenmaat.\r\n\r\nOok de breedte en de lengte van een gleuf zijn\r\nbinnenmaten."_s,
        /* 19 */ u"De diepte van een gleuf is een binnenmaat.\r\n\r\nOp de volgende schermen worden een aantal \r\nbinnenmaten getekend."_s,
        /* 20 */ u"Het blauwe gearceerde onderdeel is een werkstuk.\r\nmet een gat er in.\r\n\r\nDe bodem van het gat is niet helemaal vlak.\r\n\r\nZou de dieptemeetstift recht zijn, dan raakt het einde\r\nvan de stift de bodem van het gat niet.\r\n\r\nJe zou dan een verkeerde maat meten."_s,
        /* 21 */ u"Het blauwe gearceerde onderdeel is een werkstuk.\r\n\r\nHet groene gearceerde onderdeel is een vlakplaat.\r\n\r\nMet de buitenbekken kan de getekende maat niet.\r\ngemeten worden.\r\nJe kunt met de buitenbekken alleen de hele hoogte\r\nvan het werkstuk meten."_s,
        /* 22 */ u"Klik op de knopjes met het vraagteken.\r\n\r\nIn het groene venster wordt dan de naam van dat onderdeel gezet.\r\n\r\nKlik je op verder, dan begint de overhorning.\r\n\r\nOefen dus goed."_s,
        /* 23 */ u"De losse bek is verplaatsbaar en zit vast aan de schuif."_s,
        /* 24 */ u"De schuif is verplaatsbaar over de liniaal."_s,
        /* 25 */ u"De millimeter verdeling is te vergelijken met een maatlat."_s,
        /* 26 */ u"De vaste bek is niet verplaatsbaar."_s,
        /* 27 */ u"De dieptemeetstift is aan het eind afgerond."_s,
        /* 28 */ u"De vastzetschroef is meestal gekarteld."_s,
        /* 29 */ u"De nonius heeft een verdeling van 1 tot en met 10."_s,
        /* 30 */ u"Met de binnenbekken kun je de diameter van een\r\ngeboord gat meten."_s,
        /* 31 */ u"Met de buitenbekken kun je de diameter van een\r\nblokje meten."_s,
        /* 32 */ u"Klik op verder om de les af te sluiten.\r\n\r\nHet cijfer staat op disk, dus de leraar\r\nkan het terug vinden."_s,
    };

    // A signed-in pupil who opened lesson 1 from the menu.
    struct Les1 {
        Proefprogramma t;
        // Set by the constructor from the active screen and not deleted here; it stays nullptr
        // only if the cast below fails.
        Glijpeiler* les = nullptr;

        // Builds the pupil file before start-up: a record for pupil "Sam Smit" in class "2A", the
        // pupil added to that class's list, and the record written to slot Record. The steps after
        // start-up choose row 0 of List1 twice, type "x" with Return in Text1, and press
        // Btn_Benamingen, after which the active screen must be the lesson.
        Les1()
        {
            LeerlingRecord r = Klassen::leerling(u"2A"_s, u"Sam Smit"_s, u"X"_s);
            Klassen::voegToe(t.map.pad(), u"2A"_s, {u"Sam Smit"_s});
            Klassen::schrijf(t.map.pad(), Record, r);
            t.opstarten();
            t.kies(u"List1"_s, 0);
            t.kies(u"List1"_s, 0);
            t.typ(u"Text1"_s, u"x"_s);
            t.toets(u"Text1"_s, Qt::Key_Return);
            t.klik(u"Btn_Benamingen"_s);
            // qobject_cast gives null when the active screen is not a Glijpeiler; Q_ASSERT only
            // checks this in debug builds.
            les = qobject_cast<Glijpeiler*>(t.actiefScherm());
            Q_ASSERT(les);
        }
        // A click with the mouse on the middle of part n's button (pixels of Picture1).
        void klikOnderdeel(int n)
        {
            // Button positions are in units of 15 per pixel of Picture1, shifted by 350 and 150
            // first. Example: a button at (1150, 450) is clicked at pixel ((1150 + 350) / 15, (450
            // + 150) / 15) = (100, 40).
            const QPointF k = Onderdelen::onderdeel(n).knop;
            QTest::mouseClick(les->Picture1, Qt::LeftButton, {}, QPoint(qRound((k.x() + 350) / 15), qRound((k.y() + 150) / 15)));
            Proefprogramma::verwerk();
        }
        // A click on Picture1 beside every button.
        void klikNaast()
        {
            // Given in pixels directly, not in the 15-per-pixel units used elsewhere here.
            QTest::mouseClick(les->Picture1, Qt::LeftButton, {}, QPoint(400, 200));
            Proefprogramma::verwerk();
        }
        void verder()
        {
            QTest::mouseClick(les->Knop_Verder(), Qt::LeftButton);
            Proefprogramma::verwerk();
        }
        // On to page n, answering every question right.
        void naar(int n)
        {
            // Each pass must move PaginaNummer forward; on a test page that only happens with the
            // right part chosen, so the right button is clicked before Verder. If a pass leaves
            // the page where it is, the loop does not end.
            while (les->PaginaNummer < n) {
                // vraagOpPagina gives a value only for pages that ask a part; on all other pages
                // only Verder is pressed.
                if (const auto v = Overhoring::vraagOpPagina(les->PaginaNummer))
                    klikOnderdeel(v->onderdeel);
                verder();
            }
        }
        // The lines the page printed, the pieces of a line joined; the part
        // asked (in large letters, raised) apart.
        QStringList regels() const
        {
            // Starts a new line for the first print and whenever a print's x is not to the right
            // of the previous one. Example: prints at x 100, 500 and 100 give two lines, the first
            // made of the first two texts joined.
            QStringList r;
            double x = 0;
            for (const Tekenaar::Afdruk& a : les->afdrukken()) {
                // Prints at 18 points are the asked part's name; they are left out here and
                // returned by gevraagd() instead.
                if (a.punten == 18)
                    continue;
                if (a.plaats.x() <= x || r.isEmpty())
                    r << QString();
                x = a.plaats.x();
                r.last() += a.tekst;
            }
            return r;
        }
        QString gevraagd() const
        {
            // Keeps the last 18-point print; stays empty when the page has none.
            QString naam;
            for (const Tekenaar::Afdruk& a : les->afdrukken())
                if (a.punten == 18)
                    naam = a.tekst;
            return naam;
        }
        QString trefwoord() const { return les->Panel_Trefwoord()->opschrift(); }
        // Samples the rendered page at the same 15-units-per-pixel scale, rounding each
        // coordinate.
        QColor scherm(double x, double y) const { return Paginaloper::beeld(*les).pixelColor(qRound(x / 15), qRound(y / 15)); }
        // Reads the pupil record back from slot Record, so tests can compare the file with the
        // record in memory.
        LeerlingRecord inBestand() { return Klassen::lees(t.map.pad(), Record); }
        QByteArray bestand()
        {
            // Empty when the file cannot be opened; tests compare these bytes before and after an
            // action to show the file was left as it was.
            QFile f(t.map.bestand(u"glijpeil.dat"_s));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
    };

    // Maps parts 1 to 9 onto a different part in the same range: 1 gives 2, 8 gives 9, 9 wraps to
    // 1. None of them maps onto itself.
    static int fout(int deel) { return deel % 9 + 1; } // some other part

    // One expectation per page, keyword and help text; on a page that asks a part the answer step
    // clicks the right button. The lambda keeps a reference to l, so the list may only be used
    // while that Les1 lives; the part number is copied into it.
    static QList<Paginaloper::Verwachting> script(Les1& l)
    {
        QList<Paginaloper::Verwachting> p;
        for (int n = 0; n < Trefwoorden.size(); ++n) {
            p.append({Trefwoorden[n], Hulp[n]});
            if (const auto v = Overhoring::vraagOpPagina(n))
                p.last().antwoord = [&l, deel = v->onderdeel] { l.klikOnderdeel(deel); };
        }
        return p;
    }

private slots:
    // Walks every page from the first to the last, with the right answer on each test page; after
    // the last Verder the lesson menu must be active.
    void elkePaginaVooruit()
    {
        Les1 l;
        Paginaloper loper(l.t, *l.les, u"De Glijpeiler."_s);
        loper.terugOpDeEerste(u"de Glijpeiler"_s);
        loper.vooruit(script(l));
        // A failed step has already been reported; checking the menu after it would only add
        // noise.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(l.t.glijpeil().lesmenu().isActief());
        // QVERIFY2 prints the collected box errors when there are any.
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    // The walk back starts on page 22, the practice page: from page 23 on the Terug button is
    // disabled, as the test run checks.
    void elkePaginaTerug()
    {
        Les1 l;
        l.naar(22);
        Paginaloper loper(l.t, *l.les, u"De Glijpeiler."_s);
        loper.terug(script(l));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    // Each row gives the page, the index of the word in klikwoorden(), the text as printed, and
    // the title and text of the box it opens; the printed word and the title may differ, as with
    // "de benaming" and "Benaming.".
    void klikwoorden_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("woord");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("uitleg");
        QTest::newRow("Klikken.") << 3 << 0 << u"Klikken."_s << u"Klikken."_s
                                  << u"Klikken betekent: \r\n\r\n- eerst met de pijl op het scherm iets aanwijzen;\r\n- daarna op de linkermuistoets drukken.\r\n\r\nKlik je op een blauw onderstreept woord,\r\ndan krijg je daarover extra uitleg."_s;
        QTest::newRow("de benaming") << 4 << 0 << u"de benaming"_s << u"Benaming."_s
                                     << u"Hoe de verschillende onderdelen genoemd worden.\r\n\r\nDe benaming van onderdelen van je fiets zijn\r\nbijvoorbeeld:\r\n\r\n- het stuur;\r\n- de bel.\r\n"_s;
        QTest::newRow("de functie") << 4 << 1 << u"de functie"_s << u"Functie."_s
                                    << u"Het doel of de werking van het onderdeel.\r\n\r\nHet doel van de bel op een fiets is dat je\r\niemand voor gevaar kunt waarschuwen.\r\n\r\nHet doel (functie) van het achterlicht is, dat je \r\nin het donker gezien wordt.\r\n"_s;
        QTest::newRow("inches") << 8 << 0 << u"inches"_s << u"Inches."_s
                                << u"In Engeland gebruikte men geen millimeters\r\nmaar inches.\r\n\r\nZe zijn bezig dit om te zetten naar millimeters.\r\n\r\n1 inch is gelijk aan 25.4 mm.\r\n"_s;
        QTest::newRow("0,05 millimeter") << 11 << 0 << u"0,05 millimeter"_s << u"0,05 millimeter."_s
                                         << u"Spreek dit uit als\r\n\r\nVIJF HONDERSTE MILLIMETER.\r\n\r\nDit is ongeveer de dikte van een haar.\r\n"_s;
        QTest::newRow("20") << 12 << 0 << u"20"_s << u"1/20 millimeter = 0,05 millimeter."_s
                            << u"Als je van de nonius het aantal streepjes telt,\r\nkom je uit op 21.\r\n\r\nVoor de berekening moet je het aantal delen\r\ntussen de streepjes tellen.\r\n\r\nDat zijn er dus 20.\r\n"_s;
    }
    void klikwoorden()
    {
        QFETCH(int, pagina);
        QFETCH(int, i);
        QFETCH(QString, woord);
        QFETCH(QString, titel);
        QFETCH(QString, uitleg);
        Les1 l;
        l.naar(pagina);
        // QList::value gives a default-built entry when i is out of range, so a missing word fails
        // the checks below instead of crashing.
        const QRectF r = l.les->klikwoorden().value(i).gebied;
        // The rectangle lies over the word as printed: light blue, underlined.
        const auto a = std::find_if(l.les->afdrukken().begin(), l.les->afdrukken().end(),
                                    [&](const Tekenaar::Afdruk& a) { return a.tekst == woord; });
        QVERIFY(a != l.les->afdrukken().end());
        QVERIFY(a->onderstreept);
        QCOMPARE(a->kleur, Palet::kleur(9));
        // The clickable area starts exactly at the printed x and lies inside the 240-unit band
        // below the print's y.
        QCOMPARE(r.left(), a->plaats.x());
        QVERIFY(r.top() > a->plaats.y() && r.bottom() < a->plaats.y() + 240);
        // At least 60 units per character: for "20", two characters, the width must be above 120
        // units.
        QVERIFY(r.width() > 15 * woord.size() * 4);

        // Its edges belong to it; one unit outside shows nothing.
        for (QPointF rand : {r.topLeft(), r.bottomRight(), r.topRight(), r.bottomLeft()}) {
            l.t.dialoog.verwacht(uitleg, Antwoord::OK, titel);
            l.les->klikOpVenster(rand);
            QCOMPARE(l.t.dialoog.getoond().last().melding.icoon, Icoon::Informatie);
        }
        const int getoond = l.t.dialoog.getoond().size();
        // One unit left of, above, right of and below the area: no new box may appear, checked by
        // the count of shown boxes.
        for (QPointF buiten : {r.topLeft() - QPointF(1, 0), r.topLeft() - QPointF(0, 1), r.bottomRight() + QPointF(1, 0),
                               r.bottomRight() + QPointF(0, 1)})
            l.les->klikOpVenster(buiten);
        QCOMPARE(l.t.dialoog.getoond().size(), getoond);
        // The pupil clicks the middle of the word with the mouse.
        l.t.dialoog.verwacht(uitleg, Antwoord::OK, titel);
        // Area units are divided by 15 to reach widget pixels; toPoint rounds. The click must not
        // change the page.
        QTest::mouseClick(l.les, Qt::LeftButton, {}, (r.center() / 15).toPoint());
        Proefprogramma::verwerk();
        QCOMPARE(l.les->PaginaNummer, pagina);
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    void schuifSchuiftInEnGaatWeer()
    {
        Les1 l;
        l.naar(8);
        QList<int> posities;
        // Records Picture2's x on each move, leaving out a move to the x already recorded last; it
        // returns false so every event still reaches the widget.
        class Teller : public QObject {
        public:
            QList<int>* lijst;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                // Each place the slider is shown at (showing it repeats its place).
                const int x = static_cast<QWidget*>(o)->x();
                if (e->type() == QEvent::Move && (lijst->isEmpty() || lijst->last() != x))
                    lijst->append(x);
                return false;
            }
        } teller;
        teller.lijst = &posities;
        l.les->Picture2->installEventFilter(&teller);
        // Baselines of the waiting and paused time, so the slide-in can be measured as an increase
        // of both.
        const double gewacht = l.t.klok.gewacht(), gepauzeerd = l.t.klok.gepauzeerd();
        const QColor zilver(192, 192, 192);
        // At 15 units per pixel this samples pixel (100, 280) of the page.
        const QPointF liniaal(1500, 4200); // the large ruler's body on pages 9 and 10

        QCOMPARE(l.scherm(liniaal.x(), liniaal.y()), QColor(Qt::white));
        l.verder();
        // Shown at the start, then 137 one-pixel steps in 120 display frames,
        // two seconds, clicks held meanwhile.
        QCOMPARE(posities.size(), 121);
        QCOMPARE(posities.first(), 333);
        QCOMPARE(posities.at(1), 332);
        QCOMPARE(posities.last(), 196);
        // Non-increasing when read backwards means the list ascends backwards, that is x falls;
        // with no equal neighbours it falls strictly on every step.
        QVERIFY(std::is_sorted(posities.rbegin(), posities.rend()));
        QVERIFY(std::adjacent_find(posities.begin(), posities.end()) == posities.end());
        QVERIFY(qAbs(l.t.klok.gewacht() - gewacht - 2.0) < 1e-9);
        QVERIFY(qAbs(l.t.klok.gepauzeerd() - gepauzeerd - 2.0) < 1e-9);
        QVERIFY(l.les->Picture2->isVisible() && l.les->Picture3->isVisible());
        QCOMPARE(l.les->Picture3->x(), 196);
        QCOMPARE(l.scherm(liniaal.x(), liniaal.y()), zilver);
        // After the slide-in no waiting line is left on the page and the lesson no longer reports
        // itself busy.
        QVERIFY(!l.regels().join(u'|').contains(u"Even geduld"_s));
        QVERIFY(!l.les->bezig());

        // Back to page 8: ruler and slider go.
        QTest::mouseClick(l.les->Knop_Terug(), Qt::LeftButton);
        QVERIFY(!l.les->Picture2->isVisible() && !l.les->Picture3->isVisible());
        QCOMPARE(l.scherm(liniaal.x(), liniaal.y()), QColor(Qt::white));
        // Forward again: it slides in again; from page 10 back to 9 it does not.
        posities.clear();
        l.verder();
        // Coming from page 8 again, the full slide-in with 121 positions repeats.
        QCOMPARE(posities.size(), 121);
        l.verder();
        QCOMPARE(l.scherm(liniaal.x(), liniaal.y()), zilver);
        posities.clear();
        QTest::mouseClick(l.les->Knop_Terug(), Qt::LeftButton);
        // Going back from page 10 to 9 gives no move at all: the slider stays where it is.
        QVERIFY(posities.isEmpty());
        l.verder();
        // Page 11 keeps the slider, without the ruler; page 12 hides the slider.
        l.verder();
        QVERIFY(l.les->Picture2->isVisible());
        QCOMPARE(l.scherm(liniaal.x(), liniaal.y()), QColor(Qt::white));
        l.verder();
        QVERIFY(!l.les->Picture2->isVisible() && !l.les->Picture3->isVisible());
        // Back from 12 to 11 the slider comes back, from 11 to 10 the ruler too.
        QTest::mouseClick(l.les->Knop_Terug(), Qt::LeftButton);
        QVERIFY(l.les->Picture2->isVisible() && l.les->Picture3->isVisible());
        QCOMPARE(l.scherm(liniaal.x(), liniaal.y()), QColor(Qt::white));
        QTest::mouseClick(l.les->Knop_Terug(), Qt::LeftButton);
        QCOMPARE(l.les->PaginaNummer, 10);
        QCOMPARE(l.scherm(liniaal.x(), liniaal.y()), zilver);
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    void oefenknoppen()
    {
        Les1 l;
        l.naar(22);
        l.les->Missers = 4; // left over from a stopped test
        // A repaint on the practice page resets the misses to 0.
        l.les->ververs();
        QCOMPARE(l.les->Missers, 0);
        const QColor rood = Palet::kleur(12), blauw = Palet::kleur(1);
        // Samples Picture1 in 15-per-pixel units; (3240, 1020) is pixel (216, 68), blue while part
        // 3 is not chosen and red once it is.
        auto picture1 = [&l](double x, double y) { return l.les->Picture1->pixel(qRound(x / 15), qRound(y / 15)); };
        QCOMPARE(picture1(3240, 1020), blauw);

        const double gepauzeerd = l.t.klok.gepauzeerd();
        l.klikOnderdeel(3);
        QCOMPARE(l.trefwoord(), u"Schuif"_s);
        QCOMPARE(l.les->Panel_Trefwoord()->tekstkleur(), rood);
        QCOMPARE(l.les->GekozenOnderdeel, 3);
        QCOMPARE(picture1(3240, 1020), rood);
        // Held down for 0.15 s with clicks waiting, then let go: the lower edge stays dark grey.
        QVERIFY(qAbs(l.t.klok.gepauzeerd() - gepauzeerd - 0.15) < 1e-9);
        // (4950, 645) is pixel (330, 43), expected in colour 8; (1750, 645) rounds to pixel (117,
        // 43), expected in colour 6.
        QCOMPARE(picture1(4600 + 350, 360 + 285), Palet::kleur(8));
        QCOMPARE(picture1(1400 + 350, 360 + 285), Palet::kleur(6));

        // Beside the buttons: the last name again, nothing else changes.
        const QImage voor = l.les->Picture1->samengesteld();
        // The waiting time is zeroed first, so any wait caused by the click beside the buttons
        // would show up.
        l.t.klok.zetGewacht(0);
        l.klikNaast();
        QCOMPARE(l.trefwoord(), u"Schuif"_s);
        // The composed image must be equal pixel for pixel to the one taken before the click.
        QCOMPARE(l.les->Picture1->samengesteld(), voor);
        QCOMPARE(l.t.klok.gewacht(), 0.0);
        // The same button again keeps its leader highlighted; another one takes over.
        l.klikOnderdeel(3);
        QCOMPARE(picture1(3240, 1020), rood);
        l.klikOnderdeel(2);
        // The name shown here is "Vastzet schroef", written differently from the Vastzet-schroef
        // entry in Trefwoorden.
        QCOMPARE(l.trefwoord(), u"Vastzet schroef"_s);
        QCOMPARE(picture1(3240, 1020), blauw);
        QCOMPARE(picture1(2430, 765), rood);
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    void overhoring_data()
    {
        QTest::addColumn<QList<QList<int>>>("klikken"); // per question: parts clicked, 0 beside, -1 a wrong part
        QTest::addColumn<QString>("resultaat");
        QTest::addColumn<int>("missers");
        QTest::addColumn<QString>("cijferregel");
        // Any positive value stands for the right part: the test run treats 0 as beside, a
        // negative value as fout(deel) and every other value as deel.
        const QList<int> goed{99};
        // Pads a list to nine questions with right answers, so a row only spells out the questions
        // it varies.
        auto reeks = [&](QList<QList<int>> begin) {
            while (begin.size() < 9)
                begin << goed;
            return begin;
        };
        // The result field holds one miss count per question in columns 0 to 8, a space for none,
        // and the grade from column 9. Example: "        28" has 2 misses on question 9 and grade
        // 8.
        QTest::newRow("nine right") << reeks({}) << u"         10  "_s << 0 << u"  Je hebt 10.   Heel goed gedaan."_s;
        QTest::newRow("wrong, then right") << reeks({{-1, 99}}) << u"1        9"_s << 1 << u"  Je hebt een  9.   Goed gedaan."_s;
        QTest::newRow("wrong, beside, right") << reeks({{-1, 0, 99}}) << u"2        8"_s << 2 << u"  Je hebt een  8.   Goed gedaan."_s;
        // After a right answer a click beside the buttons costs no miss.
        QTest::newRow("right, then beside") << reeks({{99, 0}}) << u"         10"_s << 0 << u"  Je hebt 10.   Heel goed gedaan."_s;
        QTest::newRow("last question wrong twice") << reeks({goed, goed, goed, goed, goed, goed, goed, goed, {-1, -1, 99}})
                                                   << u"        28"_s << 2 << u"  Je hebt een  8.   Goed gedaan."_s;
        QTest::newRow("four wrong") << reeks({{-1, 99}, {-1, 99}, {-1, 99}, {-1, 99}}) << u"1111     6"_s << 4
                                    << u"  Je hebt een 6.   Dat is voldoende."_s;
        QTest::newRow("five wrong") << reeks({{-1, 99}, {-1, 99}, {-1, 99}, {-1, 99}, {-1, 99}}) << u"11111    5"_s << 5
                                    << u"  Je hebt een 5.   Dat is net onvoldoende."_s;
        QList<int> tienFout(10, -1);
        tienFout << 99;
        // Ten misses on one question are stored as 9 and give grade 1, so the misses stop at 9 and
        // the grade at 1.
        QTest::newRow("ten wrong on one question") << reeks({tienFout}) << u"9        1"_s << 9 << u"  Je hebt een 1.   Dat is niet goed."_s;
        const QList<int> tweeFout{-1, -1, 99};
        // Twelve misses over six questions also end at 9 misses and grade 1.
        QTest::newRow("twelve wrong") << reeks({tweeFout, tweeFout, tweeFout, tweeFout, tweeFout, tweeFout}) << u"222222   1"_s << 9
                                      << u"  Je hebt een 1.   Dat is niet goed."_s;
    }
    void overhoring()
    {
        QFETCH(QList<QList<int>>, klikken);
        QFETCH(QString, resultaat);
        QFETCH(int, missers);
        QFETCH(QString, cijferregel);
        Les1 l;
        l.naar(23);
        QVERIFY(!l.les->Knop_Terug()->isEnabled());
        // The nine questions are on pages 23 to 31; after each Verder the page must be one
        // further, and Terug stays disabled all through the test.
        for (int q = 0; q < 9; ++q) {
            const int deel = Overhoring::vraagOpPagina(23 + q)->onderdeel;
            for (int k : klikken[q])
                k == 0 ? l.klikNaast() : l.klikOnderdeel(k < 0 ? fout(deel) : deel);
            l.verder();
            QCOMPARE(l.les->PaginaNummer, 24 + q);
            QVERIFY(!l.les->Knop_Terug()->isEnabled());
        }
        // VastVeld<15> gives the field as it is stored; the record in memory and the record in the
        // file must both equal it.
        const QString veld = VastVeld<15>(resultaat).tekst();
        QCOMPARE(l.les->Missers, missers);
        QCOMPARE(l.t.p().LeerlingRecord.Les1Resultaat.tekst(), veld);
        QCOMPARE(l.inBestand().Les1Resultaat.tekst(), veld);
        const QStringList regels = l.regels();
        QCOMPARE(regels.value(0), u"  Je hebt alle onderdelen van de glijpeiler aangewezen."_s);
        QCOMPARE(regels.value(1), cijferregel);
        // The regex "." keeps only lines with at least one character, so empty lines in
        // uitslagregels do not count; its argument is the grade, 10 less the misses.
        QCOMPARE(regels.mid(1), Overhoring::uitslagregels(10 - missers).filter(QRegularExpression(u"."_s)));
        QCOMPARE(l.trefwoord(), u"Einde les."_s);
        QCOMPARE(l.les->Panel_Trefwoord()->tekstkleur(), Palet::kleur(12));
        QVERIFY(l.les->Panel_Info()->opschrift().startsWith(u"De glijpeiler.\r\r"_s));

        // The lesson ends; the menu now counts lesson 1 as done.
        l.verder();
        QVERIFY(l.t.glijpeil().lesmenu().isActief());
        QCOMPARE(l.t.bediening<Knop3D>(u"Btn_Benamingen"_s)->tekstkleur(), Palet::kleur(8));
        l.t.dialoog.verwacht(u"Je hebt de les over de benamingen van de glijpeiler al gedaan.\r\rAlleen in overleg met de leraar kun je deze overdoen."_s);
        QVERIFY(l.t.klik(u"Btn_Benamingen"_s));
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    void scoreEnJuisteOnderdeel()
    {
        Les1 l;
        l.naar(23);
        // The first question asks for "Losse bek", which is part 6.
        QCOMPARE(l.regels().value(0), u"  Gevraagd onderdeel:   "_s);
        QCOMPARE(l.gevraagd(), u"Losse bek"_s);
        QCOMPARE(l.les->Panel_Info()->opschrift(), u"Overhoring.\r\rMissers :  0\r\rCijfer :  10"_s);
        // A wrong part counts a miss at once, and the info panel shows the new count and a grade
        // one lower.
        l.klikOnderdeel(1);
        QCOMPARE(l.trefwoord(), u"Binnen bekken"_s);
        QCOMPARE(l.les->Panel_Info()->opschrift(), u"Overhoring.\r\rMissers :  1\r\rCijfer :  9"_s);
        // A click beside the buttons empties the panel and judges the wrong part again.
        l.klikNaast();
        QCOMPARE(l.trefwoord(), QString());
        QCOMPARE(l.les->Missers, 2);
        // Choosing the right part afterwards adds no miss.
        l.klikOnderdeel(6);
        QCOMPARE(l.les->Missers, 2);
        l.verder();
        QCOMPARE(l.les->PaginaNummer, 24);
        QCOMPARE(l.regels().mid(0, 2), (QStringList{u"  Je hebt het juiste onderdeel aangewezen."_s, u"  Gevraagd onderdeel:   "_s}));
        QCOMPARE(l.gevraagd(), u"Schuif"_s);
        QCOMPARE(l.trefwoord(), u"? ! ?"_s);
        QCOMPARE(l.les->Panel_Trefwoord()->tekstkleur(), Palet::kleur(2));
        QCOMPARE(l.les->GekozenOnderdeel, 0);
        // Right after the first question its two misses are in column 0 of the working record, the
        // other 14 columns still blank.
        QCOMPARE(l.t.p().LeerlingRecord.Les1Resultaat.tekst(), u"2              "_s);
        // The ninth question after a right eighth answer says so too.
        l.naar(31);
        QCOMPARE(l.regels().mid(0, 2), (QStringList{u"  Je hebt het juiste onderdeel aangewezen."_s, u"  Gevraagd onderdeel:   "_s}));
        QCOMPARE(l.gevraagd(), u"Buiten bekken"_s);
        // A repaint (the help box closing) still says so.
        l.t.dialoog.verwacht(u"Met de buitenbekken kun je de diameter van een\r\nblokje meten."_s);
        l.les->Knop_Help()->click();
        Proefprogramma::verwerk();
        QCOMPARE(l.regels().value(0), u"  Je hebt het juiste onderdeel aangewezen."_s);
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    void verderZonderHetJuisteOnderdeel()
    {
        Les1 l;
        l.naar(23);
        // Verder without a click: the message, no miss, the same question.
        l.t.dialoog.verwacht(u"Je hebt niet het juiste onderdeel aangewezen."_s, Antwoord::OK, u"GLIJPEIL"_s, Knoppen::OK);
        l.verder();
        QCOMPARE(l.t.dialoog.getoond().last().melding.icoon, Icoon::Geen);
        QCOMPARE(l.les->PaginaNummer, 23);
        QCOMPARE(l.les->Missers, 0);
        // No miss means the result field stays 15 blanks.
        QCOMPARE(l.t.p().LeerlingRecord.Les1Resultaat.tekst(), QString(15, u' '));
        QCOMPARE(l.regels().value(0), u"  Gevraagd onderdeel:   "_s);
        QCOMPARE(l.gevraagd(), u"Losse bek"_s);
        // On the next question likewise, and then without the line for a right answer.
        l.klikOnderdeel(6);
        l.verder();
        l.klikOnderdeel(1);
        QCOMPARE(l.les->Missers, 1);
        l.t.dialoog.verwacht(u"Je hebt niet het juiste onderdeel aangewezen."_s);
        // A second Verder with a wrong part chosen brings the same box, adds no miss and clears
        // the choice.
        l.verder();
        QCOMPARE(l.les->PaginaNummer, 24);
        QCOMPARE(l.les->Missers, 1);
        QCOMPARE(l.les->GekozenOnderdeel, 0);
        // The confirmation line is gone, so the first line is the question line again.
        QCOMPARE(l.regels().value(0), u"  Gevraagd onderdeel:   "_s);
        QCOMPARE(l.gevraagd(), u"Schuif"_s);
        // Pixel (23, 34) of Picture1 is back in colour 1 after the choice is cleared.
        QCOMPARE(l.les->Picture1->pixel(qRound(345 / 15.0), qRound(510 / 15.0)), Palet::kleur(1));
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    // After a right answer, a second click of Verder or a click on the picture
    // that was waiting while the next question came up was meant for the
    // question before: it is dropped, not judged against the next one.
    void eenDubbelklikNaHetGoedeAntwoord_data()
    {
        // The first click of the pair is always Verder; the second goes to Picture1 or to Verder.
        QTest::addColumn<bool>("opHetPlaatje"); // the second click: on the part's button again, or Verder again
        QTest::newRow("Verder twee keer") << false;
        QTest::newRow("Verder, dan het plaatje") << true;
    }
    void eenDubbelklikNaHetGoedeAntwoord()
    {
        QFETCH(bool, opHetPlaatje);
        Les1 l;
        l.naar(23);
        l.klikOnderdeel(6);
        QWidget* verder = l.les->Knop_Verder();
        const QPointF knop = Onderdelen::onderdeel(6).knop;
        // The same pixel klikOnderdeel would use for part 6, worked out once to pass to the quick
        // clicks.
        const QPoint losseBek(qRound((knop.x() + 350) / 15), qRound((knop.y() + 150) / 15));
        // Two clicks in quick succession; of both, only the first Verder may count.
        Proefprogramma::snelNaElkaar({{verder, verder->rect().center()}, opHetPlaatje ? Proefprogramma::Klik{l.les->Picture1, losseBek}
                                                                                     : Proefprogramma::Klik{verder, verder->rect().center()}});
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
        QCOMPARE(l.les->PaginaNummer, 24);
        QCOMPARE(l.les->Missers, 0);
        // The dropped second click must leave no part chosen on the new question.
        QCOMPARE(l.les->GekozenOnderdeel, 0);
        QCOMPARE(l.trefwoord(), u"? ! ?"_s);
        QCOMPARE(l.regels().value(0), u"  Je hebt het juiste onderdeel aangewezen."_s);
        // Once the question is shown, clicks count again.
        l.klikOnderdeel(6);
        // Part 6 is not the answer to the second question, so this click is counted as a miss.
        QCOMPARE(l.les->Missers, 1);
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    // Help after the right click: the box uncovers the page, which is painted
    // again; the chosen part stays chosen, and Verder goes on.
    void helpNaHetGoedeAntwoordHoudtHetAntwoord()
    {
        Les1 l;
        l.naar(24);
        l.klikOnderdeel(3);
        // (4000, 1020) is pixel (267, 68) of Picture1; it turns colour 12 while part 3 is chosen.
        const QColor leider = l.les->Picture1->pixel(qRound(4000 / 15.0), qRound(1020 / 15.0));
        QCOMPARE(leider, Palet::kleur(12));
        l.t.dialoog.verwacht(Hulp[24], Antwoord::OK, u"De Glijpeiler."_s);
        QVERIFY(l.t.klik(u"Knop_Help"_s));
        QCOMPARE(l.les->GekozenOnderdeel, 3);
        QCOMPARE(l.trefwoord(), u"Schuif"_s);
        // After the help box the same pixel keeps the colour it had before.
        QCOMPARE(l.les->Picture1->pixel(qRound(4000 / 15.0), qRound(1020 / 15.0)), leider);
        l.verder();
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
        QCOMPARE(l.les->PaginaNummer, 25);
        QCOMPARE(l.regels().value(0), u"  Je hebt het juiste onderdeel aangewezen."_s);
        QCOMPARE(l.les->Missers, 0);
    }

    void stopTijdensDeToetsSlaatNietsOp()
    {
        Les1 l;
        l.naar(25);
        l.klikOnderdeel(1);
        QVERIFY(!l.les->Knop_Terug()->isEnabled());
        // klik returns false here, as the disabled Terug button cannot be pressed.
        QVERIFY(!l.t.klik(u"Knop_Terug"_s));
        const QByteArray voor = l.bestand();
        // The stop box offers OK and Cancel; OK is chosen, and the pupil file must keep the same
        // bytes afterwards.
        l.t.dialoog.verwacht(u"Weet je zeker dat je wilt stoppen"_s, Antwoord::OK, u"De Glijpeiler."_s, Knoppen::OKAnnuleren);
        QVERIFY(l.t.klik(u"Knop_Stop"_s));
        QCOMPARE(l.bestand(), voor);
        QVERIFY(l.t.glijpeil().lesmenu().isActief());
        // Colour 2 on the lesson button, where a finished lesson showed colour 8.
        QCOMPARE(l.t.bediening<Knop3D>(u"Btn_Benamingen"_s)->tekstkleur(), Palet::kleur(2));

        // Started again, the lesson begins on page 0 with nothing of the test left.
        QVERIFY(l.t.klik(u"Btn_Benamingen"_s));
        QCOMPARE(l.les->PaginaNummer, 0);
        QVERIFY(l.les->Knop_Terug()->isEnabled());
        QCOMPARE(l.trefwoord(), u"Bediening"_s);
        QCOMPARE(l.les->Panel_Trefwoord()->tekstkleur(), Palet::kleur(2));
        // Pixel (523, 27) of Picture1 is white again on the first page.
        QCOMPARE(l.les->Picture1->pixel(qRound(7850 / 15.0), qRound(410 / 15.0)), QColor(Qt::white));
        QVERIFY(!l.les->Picture2->isVisible());
        // The test starts afresh: counters and misses back to nothing.
        l.naar(23);
        QCOMPARE(l.les->Missers, 0);
        // The restarted test begins with no misses and a blank result field.
        QCOMPARE(l.t.p().LeerlingRecord.Les1Resultaat.tekst(), QString(15, u' '));
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    void cijferNietOpgeslagen()
    {
        Les1 l;
        l.naar(31);
        l.klikOnderdeel(5);
        const QByteArray voor = l.bestand();
        // A second lock with a new key, taken before Verder so the lesson cannot write the grade.
        Slot ander(l.t.map.pad(), Slot::nieuweSleutel()); // another workstation
        QCOMPARE(ander.neem(), Slot::Uitkomst::Genomen);
        // The three boxes must come in this order: the first answered with Cancel, the Ja/Nee one
        // with Ja, the last with OK.
        l.t.dialoog.verwacht(Programma::HerhaalTekst + u"\r\r"_s + Programma::CijferGevolg, Antwoord::Annuleren, u"Probleempje"_s)
            .verwacht(Programma::CijferOpgeven, Antwoord::Ja, u"Probleempje"_s, Knoppen::JaNee)
            .verwacht(Cijferopslag::NietBewaard, Antwoord::OK, u"GLIJPEIL"_s);
        l.verder();
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
        QCOMPARE(l.les->PaginaNummer, 32);
        // The grade line still shows the grade although it was not stored.
        QCOMPARE(l.regels().value(1), u"  Je hebt 10.   Heel goed gedaan."_s);
        QCOMPARE(l.bestand(), voor);
        // A repaint shows the result again without another try at the file.
        const int openingen = l.t.p().leerlingbestand().openingen();
        l.les->ververs();
        QCOMPARE(l.t.p().leerlingbestand().openingen(), openingen);
        ander.laatGaan();
        l.verder();
        QVERIFY(l.t.glijpeil().lesmenu().isActief());
        QCOMPARE(l.bestand(), voor);
        // The working record says what the file says: the menu offers the lesson again.
        QCOMPARE(l.t.p().LeerlingRecord.Les1Resultaat.tekst().mid(9).trimmed(), QString());
        QCOMPARE(l.t.bediening<Knop3D>(u"Btn_Benamingen"_s)->tekstkleur(), Palet::kleur(2));
        QVERIFY(l.t.klik(u"Btn_Benamingen"_s));
        QVERIFY(l.les->isActief());
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    void infopaneel()
    {
        Les1 l;
        const QString colofon = l.t.p().ColofonRegel;
        QVERIFY(!colofon.isEmpty());
        // The caption is the title, two returns, the colofon line, one return, then the maker
        // text.
        QCOMPARE(l.les->Panel_Info()->opschrift(), u"De Glijpeiler\r\r"_s + colofon + u"\r"_s + l.t.p().MakerTekst);
        // Large enough and dark enough to read (it was once 3 pt, four pixels high, in grey).
        QVERIFY(l.les->Panel_Info()->font().pixelSize() >= 11);
        QVERIFY(l.les->Panel_Info()->tekstkleur().lightness() < 100);
        // A click on the info panel must show this box, once.
        l.t.dialoog.verwacht(u"Glijpeil\r\nLesprogramma over het gebruik van de glijpeiler.\r\n\r\n"_s + colofon, Antwoord::OK, u"GLIJPEIL"_s);
        QTest::mouseClick(l.les->Panel_Info(), Qt::LeftButton);
        QVERIFY2(l.t.boxfouten().isEmpty(), qPrintable(l.t.boxfouten()));
        QCOMPARE(l.t.dialoog.getoond().size(), 1);
    }

    void toetsenbord()
    {
        Les1 l;
        // The lesson starts with the keyboard on Verder: Enter goes on.
        QWidget& venster = l.t.glijpeil().achtergrond();
        // The keyboard focus starts on Verder.
        QCOMPARE(venster.focusWidget(), l.les->Knop_Verder());
        QTest::keyClick(venster.focusWidget(), Qt::Key_Return);
        QCOMPARE(l.les->PaginaNummer, 1);
        // Space and Enter on the focused button work it, as a click does.
        QTest::keyClick(l.les->Knop_Verder(), Qt::Key_Space);
        QCOMPARE(l.les->PaginaNummer, 2);
        QTest::keyClick(l.les->Knop_Verder(), Qt::Key_Return);
        QCOMPARE(l.les->PaginaNummer, 3);
        // Qt::Key_Enter is the keypad Enter; on Terug it moves one page back.
        QTest::keyClick(l.les->Knop_Terug(), Qt::Key_Enter);
        QCOMPARE(l.les->PaginaNummer, 2);
    }
};

// The Q_OBJECT class lives in this .cpp file, so the moc output for it is included after the test
// entry point.
GLIJPEIL_TEST_MAIN(TestGlijpeiler)
#include "TestGlijpeiler.moc"
