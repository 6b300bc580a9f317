// SPDX-License-Identifier: EUPL-1.2
#include "records/Onderbreking.h"
#include "records/Slot.h"
#include "state/Programma.h"
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "lessons/common/Cijferopslag.h"
#include "lessons/measuring/Meetas.h"
#include "lessons/measuring/Meetlessen.h"
#include "menu/GlijpeilerHoofdmenu.h"
#include "platform/Bedieningen.h"
#include "platform/Palet.h"
#include "platform/Paneel3D.h"
#include "platform/Schuifbalk.h"
#include "teacher/Resultaten.h"

#include <QFile>
#include <QScrollBar>

#include <map>

// A pupil takes the measuring lessons: the four scripts page by page, the entry
// with the scroll bar, the conditions of Verder, the grade in the pupil file,
// the graph and the printout.
class TestMeetlessen : public QObject {
    Q_OBJECT

    static constexpr int Record = 1; // class 2A, slot 1

    // The teacher's reference measurements of lesson les: 15,00 mm and up.
    static int referentie(int les, int i) { return 1000 * les + 500 + 105 * i; }

    // Holds one running program with one pupil in class 2A at slot Record, and the lesson screen
    // once a lesson is open; each test builds its own, so no state carries between tests.
    struct Meetsessie {
        // The program under test; its folder, dialog script, printers and clock are reached
        // through it.
        Proefprogramma t;
        // Stays null until open() is called; every helper below dereferences it.
        Meetlessen* scherm = nullptr;

        // Pictures: the name of a bitmap to put into the program folder, or none.
        explicit Meetsessie(const QString& naam = QStringLiteral("Sam Smit"), const QString& beeld = {})
        {
            // The pupil is added to class 2A's list and written to slot Record, so the program
            // finds a record for that class and name at startup.
            Klassen::voegToe(t.map.pad(), QStringLiteral("2A"), {naam});
            Klassen::schrijf(t.map.pad(), Record, Klassen::leerling(QStringLiteral("2A"), naam, QStringLiteral("X")));
            if (!beeld.isEmpty()) {
                // 300 by 200 pixels filled with palette colour 14;
                // eenWerkstukStaatOnverkleindLinksboven checks exactly these bounds and this
                // colour on the drawing area.
                QImage werkstuk(300, 200, QImage::Format_RGB32);
                werkstuk.fill(Palet::kleur(14));
                werkstuk.save(t.map.bestand(beeld), "BMP");
            }
            // The steps below need a started program: the list and text field belong to its start
            // screen.
            t.opstarten();
            t.kies(QStringLiteral("List1"), 0);
            t.kies(QStringLiteral("List1"), 0);
            t.typ(QStringLiteral("Text1"), QStringLiteral("x"));
            t.toets(QStringLiteral("Text1"), Qt::Key_Return);
            // The references are written after startup into the running program's state, for
            // lessons 1 to 4 and measurements 1 to 10; tests that want other references overwrite
            // them after construction, as deAfdrukVanMeetles3 and
            // zonderReferentiematenBegintDeLesNiet do.
            for (int les = 1; les <= 4; ++les)
                for (int i = 1; i <= 10; ++i)
                    t.p().ReferentieMaten[les][i] = referentie(les, i);
        }
        void open(int les)
        {
            // The menu buttons are named Btn_Meting1 to Btn_Meting4; the lesson screen becomes the
            // active screen only when the menu lets the lesson start.
            t.klik(QStringLiteral("Btn_Meting%1").arg(les));
            // qobject_cast gives null when the active screen is not a Meetlessen, for example when
            // the menu refused the lesson with a message.
            scherm = qobject_cast<Meetlessen*>(t.actiefScherm());
            QVERIFY(scherm);
        }
        // Sets a value as a pupil would: a scroll bar that already stands there is moved away and back.
        void zet(int honderdsten)
        {
            // 120 stands for 0,00 mm and each step down adds 0,05 mm, so hundredths divide by 5:
            // 3585 gives 120 - 717 = -597, the value deGemetenMaatOpDeSchuifbalk expects to read
            // as 35,85 mm.
            const int waarde = 120 - honderdsten / 5;
            if (scherm->HScroll1_Meten->waarde() == waarde)
                scherm->HScroll1_Meten->zetWaarde(waarde == 120 ? 119 : waarde - 1);
            scherm->HScroll1_Meten->zetWaarde(waarde);
            // Lets the program handle the events of the change before the caller looks at the
            // screen.
            Proefprogramma::verwerk();
        }
        // The comma joins the click and the event processing into one statement; the page number
        // is read only after both.
        void verder() { QTest::mouseClick(scherm->Knop_Verder(), Qt::LeftButton), Proefprogramma::verwerk(); }
        // Steps on to page n, entering value(k) on measurement page k of a script whose first is eerste.
        void naar(int n, int eerste, const std::function<int(int)>& waarde)
        {
            // Each pass handles one page and clicks Verder, so the loop needs every page below n
            // to accept Verder once it is filled in.
            while (scherm->PaginaNummer < n) {
                const int p = scherm->PaginaNummer;
                // Measurement page p holds measurement p - eerste + 1, so with eerste 6 page 6
                // gets waarde(1) and page 15 gets waarde(10); waarde is called only for these
                // pages, which lets callers pass an empty function when n does not reach eerste.
                if (p >= eerste && p < eerste + 10)
                    zet(waarde(p - eerste + 1));
                else if (eerste == 6 && p == 2)
                    zet(5);
                else if (eerste == 6 && p == 4)
                    zet(3585);
                // Lesson 1 (eerste 6) has two pages before its measurements that refuse Verder
                // without input: page 2 wants any touch of the scroll bar (0,05 mm here), page 4
                // wants exactly 35,85 mm.
                verder();
                // A refused Verder leaves the page number unchanged; the failure then shows the
                // dialog errors that the test program collected.
                if (scherm->PaginaNummer != p + 1)
                    QFAIL(qPrintable(QStringLiteral("stuck on page %1: %2").arg(p).arg(t.boxfouten())));
            }
        }
        // The keyword panel's caption, such as "Maat  3" or "Evaluatie".
        QString trefwoord() const { return scherm->Panel_Trefwoord()->opschrift(); }
        // The text under the scroll bar, such as "35,85 mm"; after a repaint that clears it, it is
        // empty.
        QString label() const { return scherm->Label_Maatis_Meten->text(); }
        // The page text as printed, one entry per line.
        QStringList regels() const
        {
            // std::map orders its keys, so the entries come out from top to bottom by their y
            // position; entries on one row are appended in the order afdrukken() gives them.
            std::map<double, QString> opY;
            for (const auto& a : scherm->afdrukken())
                opY[a.plaats.y()] += a.tekst;
            QStringList uit;
            for (const auto& [y, tekst] : opY)
                uit << tekst;
            return uit;
        }
        // Reads the record from the class file on disk, unlike t.p().LeerlingRecord, the program's
        // working record in memory; several tests compare the two.
        LeerlingRecord inBestand() { return Klassen::lees(t.map.pad(), Record); }
    };

    // Joins help lines with carriage return and line feed, the line breaks the dialogs are
    // expected to show; an empty string in the list becomes a blank line.
    static QString regels(std::initializer_list<const char*> r)
    {
        QStringList l;
        for (const char* s : r)
            l << QString::fromUtf8(s);
        return l.join(QStringLiteral("\r\n"));
    }

    // The help of lesson 1, page by page; every other page has the general text.
    static QString hulpLes1(int p)
    {
        // Lesson 1 has specific help on pages 0 to 5, before its measurements start on page 6; its
        // measurement pages share the default text.
        switch (p) {
        case 0:
            return regels({"Op het scherm is een onderdeel met", "verschillende diameters getekend.", "", "Zo'n werkstuk moet ook ergens op de",
                           "tafel liggen.", "", "Van dit werkstuk ga je verschillende maten meten."});
        case 1:
            return regels({"Wees altijd voorzichtig met je glijpeiler.", "", "Laat je hem vallen, dan kan het zijn dat",
                           "je er niet meer zuiver mee kunt meten.", "", "Je kunt het beste je eigen glijpeiler gebruiken."});
        case 2: return regels({"De scroll-bar staat boven de 'Gemeten maat'.", "", "Wanneer je er op klikt, komt er onder een", "maat te staan."});
        case 3:
            return regels({"Door te 'slepen kun je snel een maat instellen.", "", "Nauwkeurig instellen doe je door op de eindpunten",
                           "van de scroll-bar te klikken."});
        case 4:
            return regels({"Je kunt alleen maar verder wanneer je de maat", "goed ingesteld hebt.", "Gebruik de scroll-bar om de maat in te voeren.",
                           "", "De pijltjes van de scroll bar zijn de driehoekjes", "aan het einde van de scroll bar."});
        case 5:
            return regels({"De maat die je moet meten wordt straks op het scherm getekend.", "", "Meet die maat met je glijpeiler.", "",
                           "Voer de gemeten maat in met de scroll-bar.", ""});
        default: return QStringLiteral("Meet de aangegeven maat van het werkstuk.");
        }
    }
    // The help after the measurements, the same in every lesson (k = 0 the evaluation).
    static QString hulpNaMeten(int k)
    {
        // k counts from the evaluation page, which is page 16 in lesson 1 and page 12 in the
        // others; k of 3 and more all get the printing text.
        switch (k) {
        case 0: return regels({"Je bent klaar met meten.", "", "Ga verder om de resultaten te bekijken.", ""});
        case 1:
            return regels({"In de grafiek zijn de afwijkingen getekend.", "", "Stel dat de werkelijke maat 15,20 mm is.", "",
                           "Wanneer je 15,25 gemeten hebt, dan is dat toch goed.", "", "Het verschil tussen de maten is in de grafiek getekend.", ""});
        case 2:
            return regels({"Wanneer je precies dezelfde maten als je leraar gemeten hebt,", "is de grafiek helemaal vlak.", "",
                           "Afhankelijk van je meetwaarden worden sommige kleuren niet gebruikt.", ""});
        default:
            return regels({"Vraag eventueel je leraar of je een afdruk mag maken.", "", "Het behaalde cijfer staat ook op de computer.", "",
                           "Ook al mag of kun je niet afdrukken, dan kan de leraar later toch het resultaat bekijken.", ""});
        }
    }
    // geladen chooses between "zijn" and "worden" on page 1: a loaded picture already shows the
    // sizes, the drawn shaft or lengths show them later.
    static QString hulpLes2(int p, bool geladen)
    {
        // Pages 0 and 1 come before the measurements on pages 2 to 11 of lessons 2 to 4.
        if (p == 0)
            return regels({"Op het scherm is een onderdeel met", "verschillende maten getekend.", "", "Zo'n werkstuk moet ook ergens op de",
                           "tafel liggen.", "", "Van dit werkstuk ga je verschillende maten meten."});
        if (p == 1)
            return regels({"Je moet de aangegeven maten meten met een glijpeiler", "",
                           geladen ? "De te meten maten zijn op het scherm getekend." : "De te meten maten worden op het scherm getekend.", "",
                           ""});
        // Page 12 is the evaluation, so p - 12 maps it to k = 0 of hulpNaMeten.
        if (p >= 12)
            return hulpNaMeten(p - 12);
        return QStringLiteral("Meet de gevraagde maat van het werkstuk.");
    }

    static QPoint grafiekpunt(double x, double y) // page units of the printout to pixels of the test page
    {
        // Scales the printout's 640 by 1000 page units to the test page's 746 by 1074 pixels and
        // floors; for example (310, 315) gives x = floor(361.34) = 361 and y = floor(338.31) =
        // 338.
        return {qFloor(x * 746 / 640.0), qFloor(y * 1074 / 1000.0)};
    }

private slots:
    // Every page of each script: its keyword and help, a repaint (the help box
    // closing) that changes no pixel, the label rule, Terug closed after the
    // first measurement, the marks of the shaft; at the end grade 10 in the file.
    void paginasVanElkScript_data()
    {
        // An empty beeld means no bitmap is put in the folder, so lessons 1 and 2 draw their own
        // shaft or lengths; lessons 3 and 4 are tested only with a picture.
        QTest::addColumn<int>("les");
        QTest::addColumn<QString>("beeld");
        QTest::newRow("meetles 1, meetas") << 1 << QString();
        QTest::newRow("meetles 1, werkstuk") << 1 << QStringLiteral("METEN1.BMP");
        QTest::newRow("meetles 2, meetas") << 2 << QString();
        // The file names differ in case; the lesson is expected to find each of them.
        QTest::newRow("meetles 2, werkstuk") << 2 << QStringLiteral("meten2.bmp");
        QTest::newRow("meetles 3") << 3 << QStringLiteral("Meten3.bmp");
        QTest::newRow("meetles 4") << 4 << QStringLiteral("METEN4.BMP");
    }
    void paginasVanElkScript()
    {
        QFETCH(int, les);
        QFETCH(QString, beeld);
        Meetsessie s(QStringLiteral("Sam Smit"), beeld);
        s.open(les);
        const bool geladen = !beeld.isEmpty();
        QCOMPARE(s.scherm->WerkstukGeladen, geladen);
        // Lesson 1 has six pages before its measurements, the others two, so measurement k lies on
        // page eerste + k - 1.
        const int eerste = les == 1 ? 6 : 2;
        const QString titel = les == 1 ? QStringLiteral("De Glijpeiler 'Meetles 1'.") : QStringLiteral("De Glijpeiler");
        // The last page is eerste + 13: ten measurement pages, then the evaluation on eerste + 10
        // and three pages after it.
        for (int p = 0; p <= eerste + 13; ++p) {
            s.naar(p, eerste, [les](int k) { return referentie(les, k); });
            QCOMPARE(s.scherm->PaginaNummer, p);
            const int maat = p - eerste + 1;
            const bool meten = maat >= 1 && maat <= 10;
            // Measurement pages give "Maat" with two blanks, the evaluation and later pages
            // "Evaluatie", and pages before the measurements the lesson's "Meting" caption.
            const QString trefwoord = meten                             ? QStringLiteral("Maat  %1").arg(maat)
                                      : p >= eerste + 10                ? QStringLiteral("Evaluatie")
                                                                        : QStringLiteral("Meting %1").arg(les);
            QCOMPARE(s.trefwoord(), trefwoord);
            // Terug is still enabled on the first measurement page and disabled from the second
            // on.
            QCOMPARE(s.scherm->Knop_Terug()->isEnabled(), p <= eerste);
            if (meten && geladen) {
                QString eersteRegel = QStringLiteral("  Meet met de glijpeiler maat  %1 ").arg(maat);
                // In lessons 2 to 4 only the first measurement adds " van het werkstuk."; the
                // trailing blank of the shorter line is part of the expected text.
                if (les > 1 && maat == 1)
                    eersteRegel += QStringLiteral(" van het werkstuk.");
                QCOMPARE(s.regels().value(0), eersteRegel);
            }
            if (meten && !geladen && les == 1) {
                // Without a picture, lesson 1 marks the diameter to measure in palette colour 12,
                // checked 20 pixels above the diameter's top.
                const Meetas::Diameter d = Meetas::Diameters[maat - 1];
                QCOMPARE(s.scherm->Picture_Meten->pixel(d.x, d.boven - 20), Palet::kleur(12));
            }
            if (meten && !geladen && les == 2) {
                // Lesson 2's lengths are checked at their horizontal middle, 30 pixels below their
                // line.
                const Meetas::Lengte l = Meetas::Lengtes[maat - 1];
                QCOMPARE(s.scherm->Picture_Meten->pixel((l.x1 + l.x2) / 2, l.y + 30), Palet::kleur(12));
            }
            // All ten values equal the references, so ten are counted right.
            if (p == eerste + 10) {
                QCOMPARE(s.regels().value(0), QStringLiteral("  Van de 10 gemeten maten heb je er  10  goed."));
                QCOMPARE(s.regels().value(1), QStringLiteral("  Prima gedaan. Zo hoort het."));
            }

            // A value set before the help: kept on every measurement page but the first.
            if (meten)
                s.zet(referentie(les, maat));
            // The window, the drawing and the label are captured before the help box opens, to
            // compare after it closes.
            const QImage venster = s.scherm->samengesteld();
            const QImage tekening = s.scherm->Picture_Meten->samengesteld();
            const QString label = s.label();
            // For lesson 1 from page 16 on, the line below uses hulpNaMeten(p - 16) instead, so
            // the argument passed here is not used there.
            const QString hulp = les == 1 ? hulpLes1(p >= 16 ? 0 : p) : hulpLes2(p, geladen);
            // Lesson 1's help boxes carry the lesson in their title; the other lessons share one
            // title.
            s.t.dialoog.verwacht(les == 1 && p >= 16 ? hulpNaMeten(p - 16) : hulp, Antwoord::OK, titel);
            QTest::mouseClick(s.scherm->Knop_Help(), Qt::LeftButton);
            Proefprogramma::verwerk();
            QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(p).arg(s.t.boxfouten())));
            QVERIFY2(s.scherm->samengesteld() == venster, qPrintable(QStringLiteral("page %1 changed on a repaint").arg(p)));
            QVERIFY2(s.scherm->Picture_Meten->samengesteld() == tekening, qPrintable(QStringLiteral("picture of page %1").arg(p)));
            // The first measurement (and lesson 1's try-out) wants a new value after a repaint; the others keep theirs.
            const bool leeg = maat == 1 || (les == 1 && p == 2);
            QCOMPARE(s.label(), leeg ? QString() : label);
        }
        // The print button is shown on the last page; Verder there leaves the lesson.
        QVERIFY(s.scherm->Cmd_Drukaf->isVisible());
        s.verder();
        QVERIFY(!s.scherm->isVisible());
        QVERIFY(s.t.glijpeil().lesmenu().isActief());
        // Leaving resets the page history, opens Terug again and forgets the loaded picture, so
        // the next lesson starts from a clean screen.
        QCOMPARE(s.scherm->VorigePagina, -1);
        QVERIFY(s.scherm->Knop_Terug()->isEnabled());
        QVERIFY(!s.scherm->WerkstukGeladen);
        // Slot 0 of the stored values holds the grade, slots 1 to 10 the entered measurements.
        const Meetwaarden w = s.inBestand().meetles(les);
        QCOMPARE(w[0], 10);
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(w[i], referentie(les, i));
        // The teacher's overview reads the grade in the lesson's column (7 to 10).
        QCOMPARE(Resultaten::kolommen(s.inBestand())[6 + les], 10);
        // The menu now treats the lesson as done.
        s.t.dialoog.verwacht(QStringLiteral("Je hebt Meetles %1 al gedaan.\r\rAlleen in overleg met de leraar kun je deze overdoen.").arg(les));
        // The button does not open the lesson: the expected message is shown and the menu stays
        // active.
        s.t.klik(QStringLiteral("Btn_Meting%1").arg(les));
        QVERIFY(s.t.glijpeil().lesmenu().isActief());
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void deGemetenMaatOpDeSchuifbalk_data()
    {
        QTest::addColumn<int>("actie");
        // Used only in the row whose actie is -1; the other rows drive the scroll bar through a
        // slider action.
        QTest::addColumn<int>("waarde"); // for zetWaarde
        QTest::addColumn<QString>("tekst");
        // SliderToMinimum lands on 0,00 mm and SliderToMaximum on 200,00 mm; one single step adds
        // 0,05 mm and one page step 5,00 mm.
        QTest::newRow("links") << int(QAbstractSlider::SliderToMinimum) << 0 << QStringLiteral("0,00 mm");
        QTest::newRow("een pijltje naar rechts") << int(QAbstractSlider::SliderSingleStepAdd) << 0 << QStringLiteral("0,05 mm");
        QTest::newRow("naast het blokje") << int(QAbstractSlider::SliderPageStepAdd) << 0 << QStringLiteral("5,00 mm");
        // -597 is 120 - 3585 / 5, by the formula in zet().
        QTest::newRow("35,85") << -1 << -597 << QStringLiteral("35,85 mm");
        QTest::newRow("rechts") << int(QAbstractSlider::SliderToMaximum) << 0 << QStringLiteral("200,00 mm");
    }
    void deGemetenMaatOpDeSchuifbalk()
    {
        QFETCH(int, actie);
        QFETCH(int, waarde);
        QFETCH(QString, tekst);
        Meetsessie s;
        s.open(1);
        // A fresh lesson starts the bar on 120, which reads as 0,00 mm.
        QCOMPARE(s.scherm->HScroll1_Meten->waarde(), 120);
        // At the left end already: move off it first, so that going back is a change.
        if (actie == QAbstractSlider::SliderToMinimum)
            s.scherm->HScroll1_Meten->zetWaarde(110);
        // Every slider action used here is at least 0, so -1 marks the row that sets the value
        // directly.
        if (actie >= 0)
            s.scherm->HScroll1_Meten->balk()->triggerAction(static_cast<QAbstractSlider::SliderAction>(actie));
        else
            s.scherm->HScroll1_Meten->zetWaarde(waarde);
        QCOMPARE(s.label(), tekst);
    }

    void pagina4WilPrecies35_85_data()
    {
        QTest::addColumn<int>("maat");
        QTest::addColumn<bool>("verder");
        // One step of 0,05 mm below and above the only value page 4 accepts.
        QTest::newRow("35,80") << 3580 << false;
        QTest::newRow("35,85") << 3585 << true;
        QTest::newRow("35,90") << 3590 << false;
    }
    void pagina4WilPrecies35_85()
    {
        QFETCH(int, maat);
        QFETCH(bool, verder);
        Meetsessie s;
        s.open(1);
        // Page 4 lies before lesson 1's measurements on pages 6 to 15, so no value function is
        // needed to get there.
        s.naar(4, 6, {});
        s.zet(maat);
        if (!verder)
            s.t.dialoog.verwacht(QStringLiteral("De gevraagde maat is niet goed ingesteld."), Antwoord::OK, Dialoog::Programmatitel);
        s.verder();
        QCOMPARE(s.scherm->PaginaNummer, verder ? 5 : 4);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void verderVoordatDeMaatIngevoerdIs()
    {
        Meetsessie s;
        s.open(2);
        // Stops on lesson 2's first measurement page without entering anything there.
        s.naar(2, 2, {});
        // Verder without a change of the scroll bar is refused and the page stays.
        s.t.dialoog.verwacht(QStringLiteral("Je moet de maat nog invoeren."), Antwoord::OK, Dialoog::Programmatitel);
        s.verder();
        QCOMPARE(s.scherm->PaginaNummer, 2);
        s.zet(2345);
        // With a value entered, this Verder moves on to page 3.
        s.verder();
        // The scroll bar stays where it was; one change is needed all the same.
        QCOMPARE(s.scherm->HScroll1_Meten->waarde(), 120 - 2345 / 5);
        s.t.dialoog.verwacht(QStringLiteral("Je moet de maat nog invoeren."), Antwoord::OK, Dialoog::Programmatitel);
        s.verder();
        QCOMPARE(s.scherm->PaginaNummer, 3);
        // Page 2's value landed in slot 1 of the working record: measurement 1 of lesson 2.
        QCOMPARE(s.t.p().LeerlingRecord.Meetles2Waarden[1], 2345);
        // Lesson 1's try-out page asks for a touch of the scroll bar first.
        Meetsessie een;
        een.open(1);
        een.naar(2, 6, {});
        // Lesson 1's try-out page has its own message for the same refusal.
        een.t.dialoog.verwacht(QStringLiteral("Je moet eerst proberen hoe de scroll-bar werkt."), Antwoord::OK, Dialoog::Programmatitel);
        een.verder();
        QCOMPARE(een.scherm->PaginaNummer, 2);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        QVERIFY2(een.t.boxfouten().isEmpty(), qPrintable(een.t.boxfouten()));
    }

    void tienFouteMatenGevenEenEen()
    {
        Meetsessie s;
        s.open(1);
        // Every value is 0,15 mm too large, past the 0,10 mm that still counts as right
        // (deAfdrukToontDeMaten), so none is right and page 16 is the evaluation.
        s.naar(16, 6, [](int k) { return referentie(1, k) + 15; });
        QCOMPARE(s.regels(), QStringList({QStringLiteral("  Van de 10 gemeten maten heb je er  0  goed."),
                                          QStringLiteral("  Overleg met je leraar wat je moet doen."),
                                          QStringLiteral("  Je hebt het nog niet goed begrepen."),
                                          QStringLiteral("  Klik op verder om de gemeten maten te bekijken.")}));
        const Meetwaarden w = s.inBestand().Meetles1Waarden;
        // Zero right gives grade 1, stored in slot 0 on disk together with the wrong values.
        QCOMPARE(w[0], 1);
        QCOMPARE(w[10], referentie(1, 10) + 15);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void deBalkenVanDeGrafiek_data()
    {
        QTest::addColumn<int>("afwijking"); // measured minus reference, hundredths
        QTest::addColumn<int>("eindY");     // the last row of the bar
        QTest::addColumn<int>("kleur");     // palette colour of the bar
        QTest::addColumn<QColor>("voorbij"); // the row past its end
        // The background colour beside a bar; the bar colours come from the palette.
        const QColor vlak(255, 224, 192);
        // The rows show two pixels per hundredth from the zero line at 155: +0,10 ends 20 rows up
        // at 135, -0,20 ends 40 rows down at 195.
        QTest::newRow("0,10 mm te groot") << 10 << 135 << 2 << vlak;
        QTest::newRow("0,15 mm te groot") << 15 << 125 << 12 << vlak;
        QTest::newRow("0,55 mm te groot") << 55 << 45 << 12 << vlak;
        // From 0,60 mm the bar takes colour 4 and the row past it is black; up to 0,10 it has
        // colour 2, above that colour 12.
        QTest::newRow("0,60 mm te groot") << 60 << 35 << 4 << QColor(Qt::black);
        // +1,00 mm would reach 200 rows above 155, but the bar stops at row 34.
        QTest::newRow("1,00 mm te groot: afgekapt") << 100 << 34 << 4 << QColor(Qt::black);
        QTest::newRow("0,20 mm te klein") << -20 << 195 << 12 << vlak;
        // With no deviation only the zero line at 155 is drawn in colour 2, with green above it.
        QTest::newRow("precies") << 0 << 155 << 2 << QColor(128, 255, 128);
    }
    void deBalkenVanDeGrafiek()
    {
        QFETCH(int, afwijking);
        QFETCH(int, eindY);
        QFETCH(int, kleur);
        QFETCH(QColor, voorbij);
        Meetsessie s;
        s.open(1);
        // Writing the working record directly and calling TekenGrafiek draws the graph without
        // stepping through the pages.
        Meetwaarden& w = s.t.p().LeerlingRecord.Meetles1Waarden;
        for (int i = 1; i <= 10; ++i)
            w[i] = static_cast<qint16>(referentie(1, i) + (i == 4 ? afwijking : 0));
        s.scherm->TekenGrafiek();
        const Tekenvlak& g = *s.scherm->Picture_Meten;
        // Bars lie 50 pixels apart from x 102, so measurement 4 (index 3) is checked 23 pixels
        // into its slot: 102 + 150 + 23 = 275.
        const int x = 102 + 50 * 3 + 23;
        // -1 when the bar goes up from the zero line, +1 when it goes down.
        const int richting = eindY < 155 ? -1 : 1;
        QCOMPARE(g.pixel(x, 155), Palet::kleur(kleur));
        QCOMPARE(g.pixel(x, eindY), Palet::kleur(kleur));
        // For zero deviation the row checked is the one above the zero line.
        QCOMPARE(g.pixel(x, eindY + (afwijking == 0 ? -1 : richting)), voorbij);
        // Nothing on the other side of the zero line; the neighbours are flat and green.
        if (afwijking != 0)
            QCOMPARE(g.pixel(x, 155 - richting), QColor(128, 255, 128));
        // Measurement 3 has no deviation, so its slot shows only the zero line with green above.
        QCOMPARE(g.pixel(x - 50, 155), Palet::kleur(2));
        QCOMPARE(g.pixel(x - 50, 154), QColor(128, 255, 128));
        // The frame around it and the background.
        QCOMPARE(g.pixel(5, 5), Palet::kleur(7));
        QCOMPARE(g.pixel(93, 150), Palet::kleur(8));
        QCOMPARE(g.pixel(607, 150), Palet::kleur(15));
    }

    void deAfdrukVanMeetles3()
    {
        // A picture is present, so lesson 3 runs with its workpiece.
        Meetsessie s(QStringLiteral("Sam Smit"), QStringLiteral("METEN3.BMP"));
        // A fixed clock date makes the printed Datum line predictable.
        s.t.klok.zetDatum(QDate(2026, 3, 7));
        // Lesson 1's references lie far away: bars against them would all be red.
        for (int i = 1; i <= 10; ++i)
            s.t.p().ReferentieMaten[1][i] = referentie(3, i) + 3000;
        s.open(3);
        // Measurement 1 is 0,20 mm too small and 2 is 0,50 mm too large; the other eight are
        // right, which gives grade 8 in the Datum line.
        s.naar(15, 2, [](int k) { return referentie(3, k) + (k == 1 ? -20 : k == 2 ? 50 : 0); });
        QVERIFY(s.t.klik(QStringLiteral("Cmd_Drukaf")));
        // One click creates one print job with one page; the texts of each page are kept beside
        // its image.
        QCOMPARE(s.t.printers.size(), 1);
        const auto& verslag = *s.t.printers.first();
        QCOMPARE(verslag.paginas.size(), 1);
        const QImage& pagina = verslag.paginas.first();
        QStringList teksten;
        QPointF begin;
        for (const auto& a : verslag.teksten.first()) {
            // The class name stands as the class list holds it, blanks after it included.
            teksten << (a.tekst.startsWith(QLatin1String("    Klas:")) ? a.tekst.trimmed().prepend(QStringLiteral("    ")) : a.tekst);
            // The heading's position is kept to check where the printed block starts.
            if (a.tekst.startsWith(QLatin1String("    Resultaten")))
                begin = a.plaats;
        }
        for (const QString& t : {QStringLiteral("    Resultaten van meetles  3 ."), QStringLiteral("    Naam: Sam  Smit"),
                                 QStringLiteral("    Klas: 2A"), QStringLiteral("    Datum: 03-07-2026  Cijfer: 8 "),
                                 QStringLiteral("Afwijking <= dan 0,10 mm."), QStringLiteral("Afwijking <= 0,55 mm."),
                                 QStringLiteral("Afwijking >= 0,60 mm."), QStringLiteral("Maat Nr."), QStringLiteral("0.55"),
                                 QStringLiteral("-0.55"), QStringLiteral("0.00"), QStringLiteral(" 10 ")})
            QVERIFY2(teksten.contains(t), qPrintable(t));
        // The results heading starts at the left edge, 320 page units down.
        QCOMPARE(begin, QPointF(0, 320));
        // The legend's colours, and bars 1 and 2 against lesson 3's references:
        // 0,20 mm too small (down, light red), 0,50 mm too large (up, light red); bar 3 flat.
        QCOMPARE(QColor(pagina.pixel(grafiekpunt(310, 315))), Palet::kleur(2));
        QCOMPARE(QColor(pagina.pixel(grafiekpunt(310, 335))), Palet::kleur(12));
        QCOMPARE(QColor(pagina.pixel(grafiekpunt(310, 355))), Palet::kleur(4));
        // Bars lie 50 units apart from x 125 on the page; bar 1 is checked below the graph's zero
        // line, bar 2 above it.
        QCOMPARE(QColor(pagina.pixel(grafiekpunt(125, 185))), Palet::kleur(12));
        QCOMPARE(QColor(pagina.pixel(grafiekpunt(175, 90))), Palet::kleur(12));
        QCOMPARE(QColor(pagina.pixel(grafiekpunt(225, 145))), QColor(128, 255, 128));
        QCOMPARE(QColor(pagina.pixel(grafiekpunt(20, 20))), Palet::kleur(7));
        // Every click prints a page.
        QVERIFY(s.t.klik(QStringLiteral("Cmd_Drukaf")));
        QCOMPARE(s.t.printers.size(), 2);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // Below the graph the ten values, references and deviations; the two
    // outside the tolerance are marked in their bar's colour and in words.
    void deAfdrukToontDeMaten()
    {
        Meetsessie s(QStringLiteral("Sam Smit"), QStringLiteral("METEN3.BMP"));
        s.open(3);
        // Measurement 3 is 0,10 mm too large, which still counts as right; measurements 1 and 2
        // are outside the tolerance.
        s.naar(15, 2, [](int k) { return referentie(3, k) + (k == 1 ? -20 : k == 2 ? 50 : k == 3 ? 10 : 0); });
        QVERIFY(s.t.klik(QStringLiteral("Cmd_Drukaf")));
        std::map<double, std::map<double, Tekenaar::Afdruk>> opY;
        // Only texts from y 460 downwards belong to the table; each row is one y, its cells
        // ordered by x.
        for (const auto& a : s.t.printers.first()->teksten.first())
            if (a.plaats.y() >= 460)
                opY[a.plaats.y()][a.plaats.x()] = a;
        QStringList regels;
        std::map<QString, QColor> kleur;
        for (const auto& [y, stukken] : opY) {
            QStringList r;
            for (const auto& [x, a] : stukken) {
                r << a.tekst;
                // The key is the row's first cell (the measurement number) and the cell's text, so
                // 1/-0,20 is the deviation of measurement 1.
                kleur[r.first() + QLatin1Char('/') + a.tekst] = a.kleur;
            }
            regels << r.join(QStringLiteral(" | "));
        }
        // A heading row, ten measurement rows and a closing line.
        QCOMPARE(regels.size(), 12);
        QCOMPARE(regels[0], QStringLiteral("Maat | Gemeten | Referentie | Afwijking"));
        // Reference 3000 + 500 + 105 = 3605 is 36,05 mm; 3605 - 20 = 3585 is printed as 35,85 and
        // the deviation as -0,20.
        QCOMPARE(regels[1], QStringLiteral("1 | 35,85 | 36,05 | -0,20 | buiten de tolerantie"));
        QCOMPARE(regels[2], QStringLiteral("2 | 37,60 | 37,10 | +0,50 | buiten de tolerantie"));
        QCOMPARE(regels[3], QStringLiteral("3 | 38,25 | 38,15 | +0,10")); // a tenth off is right
        // Reference 3000 + 500 + 1050 = 4550; a deviation of zero is printed without a sign.
        QCOMPARE(regels[10], QStringLiteral("10 | 45,50 | 45,50 | 0,00"));
        QVERIFY(regels[11].startsWith(QStringLiteral("Alle maten in mm.")));
        // A deviation outside the tolerance takes its bar's colour, light red 12; one inside it
        // stays black.
        QCOMPARE(kleur[QStringLiteral("1/-0,20")], Palet::kleur(12));
        QCOMPARE(kleur[QStringLiteral("3/+0,10")], QColor(Qt::black));
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void eenPrinterfoutMagOpnieuw()
    {
        // The name is given as three parts separated by '|', and the printout joins them with
        // single blanks.
        Meetsessie s(QStringLiteral("Sam|van der|Smit"));
        s.open(2);
        s.naar(15, 2, [](int k) { return referentie(2, k); });
        // Makes the test printer fail once during printing; OK in the box below prints again and
        // the job ends with one page.
        s.t.printerFaaltBij = 7;
        s.t.dialoog.verwacht(QStringLiteral("Het gaat niet goed met de printer.\rNog eens proberen?"), Antwoord::OK, QStringLiteral("Probleempje"),
                             Knoppen::OKAnnuleren);
        QVERIFY(s.t.klik(QStringLiteral("Cmd_Drukaf")));
        QCOMPARE(s.t.printers.first()->paginas.size(), 1);
        QVERIFY(s.t.printers.first()->teksten.first().size() > 0);
        bool naam = false;
        for (const auto& a : s.t.printers.first()->teksten.first())
            naam = naam || a.tekst == QStringLiteral("    Naam: Sam van der Smit");
        QVERIFY(naam);
        // Cancel gives the page up.
        s.t.printerFaaltBij = 3;
        s.t.dialoog.verwacht(QStringLiteral("Het gaat niet goed met de printer.\rNog eens proberen?"), Antwoord::Annuleren);
        QVERIFY(s.t.klik(QStringLiteral("Cmd_Drukaf")));
        QVERIFY(s.t.printers.last()->paginas.isEmpty());
        QVERIFY(s.t.printers.last()->afgebroken);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void meetles3ZonderWerkstuk()
    {
        Meetsessie s;
        // No METEN3.BMP is placed in the folder, so opening lesson 3 shows this message.
        s.t.dialoog.verwacht(QStringLiteral("Er is iets mis met het werkstuk van meetles 3. Vraag je leraar wat je moet doen."));
        s.open(3);
        Proefprogramma::verwerk();
        QVERIFY(!s.scherm->WerkstukGeladen);
        QCOMPARE(s.trefwoord(), QStringLiteral("Meting 3"));
        // Without a picture the drawing area stays white where lesson 1 draws its shaft (colour 7
        // in eenWerkstukStaatOnverkleindLinksboven).
        QCOMPARE(s.scherm->Picture_Meten->pixel(60, 120), QColor(Qt::white));
        // The lesson still runs: the first measurement is entered and stored in slot 1 of the
        // working record.
        s.naar(3, 2, [](int k) { return referentie(3, k); });
        QCOMPARE(s.trefwoord(), QStringLiteral("Maat  2"));
        QCOMPARE(s.t.p().LeerlingRecord.Meetles3Waarden[1], referentie(3, 1));
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void eenWerkstukStaatOnverkleindLinksboven()
    {
        Meetsessie s(QStringLiteral("Sam Smit"), QStringLiteral("meten2.bmp"));
        s.open(2);
        const Tekenvlak& g = *s.scherm->Picture_Meten;
        // The 300 by 200 bitmap lies unscaled from the top left corner: its last pixel is (299,
        // 199), and one pixel past the right or bottom edge is white.
        QCOMPARE(g.pixel(0, 0), Palet::kleur(14));
        QCOMPARE(g.pixel(299, 199), Palet::kleur(14));
        QCOMPARE(g.pixel(300, 100), QColor(Qt::white));
        QCOMPARE(g.pixel(100, 200), QColor(Qt::white));
        // Stop releases it; the next lesson without a picture shows the shaft.
        s.t.dialoog.verwacht(QStringLiteral("Weet je zeker dat je wilt stoppen"), Antwoord::OK, QStringLiteral("De Glijpeiler."), Knoppen::OKAnnuleren);
        // Stop asks for confirmation; OK leaves the lesson.
        QTest::mouseClick(s.scherm->Knop_Stop(), Qt::LeftButton);
        Proefprogramma::verwerk();
        s.open(1);
        // Lesson 1 without a picture leaves the corner white and draws the shaft in colour 7.
        QCOMPARE(s.scherm->Picture_Meten->pixel(0, 0), QColor(Qt::white));
        QCOMPARE(s.scherm->Picture_Meten->pixel(60, 120), Palet::kleur(7));
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void zonderReferentiematenBegintDeLesNiet()
    {
        Meetsessie s;
        // With every reference of lesson 4 zero, the lesson counts as not prepared by the teacher.
        s.t.p().ReferentieMaten[4].fill(0);
        s.t.dialoog.verwacht(QStringLiteral("De leraar heeft de maten van Meetles 4 nog niet ingevoerd.\r\r"
                                            "Vraag je leraar om de referentiematen in te voeren."));
        s.t.klik(QStringLiteral("Btn_Meting4"));
        QVERIFY(s.t.glijpeil().lesmenu().isActief());
        // The lesson screen is never shown and nothing is written to the file.
        QVERIFY(!s.t.p().scherm(SchermRol::Meetlessen)->isVisible());
        QCOMPARE(s.inBestand().Meetles4Waarden[0], 0);
        // One value set is enough: the teacher has been at it.
        s.t.p().ReferentieMaten[4][7] = 1250;
        // No bitmap for lesson 4 is in the folder, so the lesson opens with the picture message.
        s.t.dialoog.verwacht(QStringLiteral("Er is iets mis met het werkstuk van meetles 4. Vraag je leraar wat je moet doen."));
        s.open(4);
        QVERIFY(s.scherm->isVisible());
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void stopBewaartNietsEnBegintOpnieuw()
    {
        Meetsessie s;
        s.open(2);
        // Page 5 is measurement 4 of lesson 2, past the first measurement, so Terug is disabled.
        s.naar(5, 2, [](int k) { return referentie(2, k); });
        QVERIFY(!s.scherm->Knop_Terug()->isEnabled());
        s.t.dialoog.verwacht(QStringLiteral("Weet je zeker dat je wilt stoppen"), Antwoord::OK, QStringLiteral("De Glijpeiler."), Knoppen::OKAnnuleren);
        QTest::mouseClick(s.scherm->Knop_Stop(), Qt::LeftButton);
        Proefprogramma::verwerk();
        QVERIFY(s.t.glijpeil().lesmenu().isActief());
        // Stop resets the page history, the page number, Terug and the keyword, as leaving at the
        // end does.
        QCOMPARE(s.scherm->VorigePagina, -1);
        QCOMPARE(s.scherm->PaginaNummer, 0);
        QVERIFY(s.scherm->Knop_Terug()->isEnabled());
        QCOMPARE(s.scherm->Panel_Trefwoord()->opschrift(), QString());
        // The file keeps its empty values: Stop saves nothing.
        QCOMPARE(s.inBestand().Meetles2Waarden, Meetwaarden{});
        // The working record still holds the entered values until the lesson is opened again.
        QCOMPARE(s.t.p().LeerlingRecord.Meetles2Waarden[3], referentie(2, 3));
        // The next start clears the values entered so far.
        s.open(2);
        QCOMPARE(s.scherm->PaginaNummer, 0);
        QCOMPARE(s.t.p().LeerlingRecord.Meetles2Waarden[3], 0);
        QCOMPARE(s.trefwoord(), QStringLiteral("Meting 2"));
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void hetCijferNietOpgeslagen()
    {
        Meetsessie s;
        s.open(2);
        // Page 11 is lesson 2's last measurement page; Verder there stores the grade.
        s.naar(11, 2, [](int k) { return referentie(2, k); });
        s.zet(referentie(2, 10));
        // A second lock on the same folder stands for another workstation holding the file, so the
        // grade cannot be written.
        Slot ander(s.t.map.pad(), Slot::nieuweSleutel()); // another workstation
        // Taken here, so the program's attempt below finds the lock held.
        QCOMPARE(ander.neem(), Slot::Uitkomst::Genomen);
        // The dialogs are expected in order: a retry box answered with Annuleren, a yes/no box to
        // give the grade up answered with Ja, then the notice that nothing was kept.
        s.t.dialoog.verwacht(Programma::HerhaalTekst + QStringLiteral("\r\r") + Programma::CijferGevolg, Antwoord::Annuleren, QStringLiteral("Probleempje"))
            .verwacht(Programma::CijferOpgeven, Antwoord::Ja, QStringLiteral("Probleempje"), Knoppen::JaNee)
            .verwacht(Cijferopslag::NietBewaard, Antwoord::OK, QStringLiteral("GLIJPEIL"));
        s.verder();
        // The boxes uncovered the page: it is painted again, without a second try.
        QCOMPARE(s.scherm->PaginaNummer, 12);
        QCOMPARE(s.regels().value(0), QStringLiteral("  Van de 10 gemeten maten heb je er  10  goed."));
        // Releasing the lock now does not make the next Verder store the grade.
        ander.laatGaan();
        s.verder();
        QCOMPARE(s.scherm->PaginaNummer, 13);
        QCOMPARE(s.inBestand().Meetles2Waarden[0], 0);
        // The working record says what the file says; the printout has the grade all the same.
        QCOMPARE(s.t.p().LeerlingRecord.Meetles2Waarden[0], 0);
        s.naar(15, 2, [](int k) { return referentie(2, k); });
        QVERIFY(s.t.klik(QStringLiteral("Cmd_Drukaf")));
        bool cijfer = false;
        for (const auto& a : s.t.printers.first()->teksten.first())
            cijfer = cijfer || a.tekst.endsWith(QLatin1String("  Cijfer: 10 "));
        QVERIFY(cijfer);
        s.verder();
        QVERIFY(s.t.glijpeil().lesmenu().isActief());
        // The menu offers the lesson again: nothing says it was done.
        QCOMPARE(s.t.bediening<Knop3D>(QStringLiteral("Btn_Meting2"))->tekstkleur(), Palet::kleur(0));
        s.open(2);
        // The lesson opens again from page 0 with no message.
        QCOMPARE(s.scherm->PaginaNummer, 0);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // Another computer took the pupil file over while this one could not
    // reach it, just as the grade was to be stored: it was not, the pupil
    // hears why, may try again, and then it is.
    void naEenOvernameNogEens()
    {
        Meetsessie s;
        s.open(2);
        s.naar(11, 2, [](int k) { return referentie(2, k); });
        s.zet(referentie(2, 10));
        // The program works without a server lock here, so only the folder's lock decides who
        // holds the file.
        Leerlingbestand::zetServerslot(false);
        // The hook runs once during the grade's storage and plays the other computer taking the
        // file over.
        Onderbreking::zetControleHaak(0, [&] {
            // The other computer judges by the silence alone, and has waited long enough.
            Slot::zetAlsElders(true);
            Slot::zetVerouderdNa(0);
            {
                Leerlingbestand ander(s.t.map.pad(), {});
                LeerlingRecord w;
                (void)ander.LeesKlassenLijst(w);
            }
            // Restoring the lock settings keeps them from affecting later tests.
            Slot::zetAlsElders(false);
            Slot::zetVerouderdNa(Slot::VerouderdNa);
        });
        // Only part of the first message is checked; the retry question is answered with Ja.
        s.t.dialoog.verwachtDeel(QStringLiteral("een andere computer het overgenomen"))
            .verwacht(Cijferopslag::NogEens, Antwoord::Ja, QStringLiteral("Probleempje"), Knoppen::JaNee);
        s.verder();
        // The hook and the server lock are put back before the checks, so a failing check does not
        // leave them set.
        Onderbreking::zetControleHaak(-1, nullptr);
        Leerlingbestand::zetServerslot(true);
        QCOMPARE(s.scherm->PaginaNummer, 12);
        // After the retry the grade 10 is both on disk and in the working record.
        QCOMPARE(s.inBestand().Meetles2Waarden[0], 10);
        QCOMPARE(s.t.p().LeerlingRecord.Meetles2Waarden[0], 10);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // A picture cut off in a copy (only its first 5000 bytes) is no picture:
    // the message, and the lesson runs with an empty drawing area and the help
    // of a lesson without one, not with a black rectangle.
    void eenAfgebrokenWerkstukIsGeenWerkstuk()
    {
        Meetsessie s;
        // GLIJPEIL_PROGRAMMAMAP is the folder with the shipped bitmaps.
        QFile heel(QStringLiteral(GLIJPEIL_PROGRAMMAMAP "/METEN3.BMP"));
        QVERIFY(heel.open(QIODevice::ReadOnly));
        QFile kopie(s.t.map.bestand(QStringLiteral("METEN3.BMP")));
        QVERIFY(kopie.open(QIODevice::WriteOnly));
        // Only the first 5000 bytes are copied into the data folder, a file that starts like a
        // bitmap but ends early.
        kopie.write(heel.read(5000));
        kopie.close();
        s.t.dialoog.verwacht(QStringLiteral("Er is iets mis met het werkstuk van meetles 3. Vraag je leraar wat je moet doen."));
        s.open(3);
        QVERIFY(!s.scherm->WerkstukGeladen);
        // The drawing area stays white, not filled by a partly read picture.
        QCOMPARE(s.scherm->Picture_Meten->pixel(320, 250), QColor(Qt::white));
        // Page 1 comes next; its help uses the "worden" text of a lesson without a picture.
        s.verder();
        s.t.dialoog.verwacht(regels({"Je moet de aangegeven maten meten met een glijpeiler", "", "De te meten maten worden op het scherm getekend.",
                                     "", ""}));
        // The help button is found by its name here rather than through the screen.
        QVERIFY(s.t.klik(QStringLiteral("Knop_Help_Meten")));
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // Installed as a package, the program's own pictures stand apart from the
    // data folder; the lesson finds them there when the data folder has none.
    void hetGeinstalleerdeWerkstuk()
    {
        Meetsessie s;
        // The data folder has no METEN3.BMP; the lesson must fall back to the program folder set
        // here.
        s.t.p().diensten().programmabestanden = QStringLiteral(GLIJPEIL_PROGRAMMAMAP);
        s.open(3);
        QVERIFY(s.scherm->WerkstukGeladen);
        const QImage beeld(QStringLiteral(GLIJPEIL_PROGRAMMAMAP "/METEN3.BMP"));
        // The centre pixel of the drawing area equals the bitmap's, so the picture is drawn
        // unscaled from the top left.
        QCOMPARE(s.scherm->Picture_Meten->pixel(beeld.width() / 2, beeld.height() / 2), beeld.pixelColor(beeld.width() / 2, beeld.height() / 2));
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void deMeegeleverdeWerkstukken_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::newRow("3") << QStringLiteral("METEN3.BMP");
        QTest::newRow("4") << QStringLiteral("METEN4.BMP");
    }
    void deMeegeleverdeWerkstukken()
    {
        QFETCH(QString, naam);
        QFile bestand(QStringLiteral(GLIJPEIL_PROGRAMMAMAP "/") + naam);
        QVERIFY2(bestand.open(QIODevice::ReadOnly), qPrintable(bestand.fileName()));
        const QByteArray kop = bestand.read(30);
        // A bitmap file starts with "BM".
        QCOMPARE(kop.left(2), QByteArray("BM"));
        QCOMPARE(int(kop[28]), 4); // sixteen colours, four bits a pixel
        const QImage beeld(bestand.fileName());
        // The picture fits within 641 by 319 pixels.
        QVERIFY(beeld.width() <= 641 && beeld.height() <= 319);
        QSet<QRgb> kleuren;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                kleuren.insert(beeld.pixel(x, y) & 0xFFFFFF);
        QSet<QRgb> palet;
        for (int n = 0; n < 16; ++n)
            palet.insert(Palet::kleur(n).rgb() & 0xFFFFFF);
        // Every colour in the picture must be one of the 16 palette colours.
        QVERIFY(palet.contains(kleuren));
        QVERIFY(kleuren.size() >= 6); // outline, part, hidden and centre lines, dimensions, numbers
        // Nothing runs into the edges: a number at the border would be cut off.
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                if (x < 4 || y < 4 || x >= beeld.width() - 4 || y >= beeld.height() - 4)
                    QVERIFY2(QColor(beeld.pixel(x, y)) == Qt::white, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
};

GLIJPEIL_TEST_MAIN(TestMeetlessen)
#include "TestMeetlessen.moc"
