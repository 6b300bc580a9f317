// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "platform/Bedieningen.h"
#include "platform/Bewaakt.h"
#include "platform/Tekenvlak.h"
#include "signin/HoofdmenuVolgsysteem.h"
#include "teacher/Hulpoverzicht.h"
#include "teacher/Klashulp.h"
#include "teacher/Referentiescherm.h"

#include <map>

// Who needs help: the class overview's second page on the window and the
// block below the grid on paper, from one model; and the warning for
// references left at 0 when the teacher leaves the reference screen.
class TestKlashulp : public QObject {
    Q_OBJECT

    // A pupil of class 2B: lesson 1's field (nine counters and the grade) and
    // the grades of lessons 2 to 10 (0: not done).
    static LeerlingRecord leerling(const QString& naam, const QString& les1, const QList<int>& cijfers)
    {
        LeerlingRecord r = Klassen::leerling(QStringLiteral("2B"), naam);
        r.Les1Resultaat = les1;
        auto veld = [](int c) -> QString { return QStringLiteral("1111111111") + (c ? QString::number(c) : QString()); };
        r.Les2Resultaat = veld(cijfers[0]);
        r.Les3Resultaat = veld(cijfers[1]);
        r.Les4Resultaat = veld(cijfers[2]);
        r.Les5Cijfer = static_cast<qint16>(cijfers[3]);
        r.Les6Cijfer = static_cast<qint16>(cijfers[4]);
        for (int m = 1; m <= 4; ++m)
            r.meetles(m)[0] = static_cast<qint16>(cijfers[4 + m]);
        return r;
    }
    // The fixture class: averages 7,7 and 6,7 for lessons 1 and 2, a 4 in
    // lesson 3 only, three pupils below 6, and lesson 1's counters adding up
    // to 5, 3 and 1 misses on three questions. Cor's counters do not count:
    // his test has no grade.
    static QList<LeerlingRecord> fixture()
    {
        return {leerling(QStringLiteral("Ada Zee"), QStringLiteral("  3 1    8"), {5, 0, 0, 7, 0, 4, 0, 0, 0}),
                leerling(QStringLiteral("Bram|de|Boer"), QStringLiteral("1 2 2    5"), {9, 4, 0, 0, 0, 0, 0, 0, 0}),
                leerling(QStringLiteral("Cor Dam"), QStringLiteral("999999999"), {0, 0, 0, 0, 0, 0, 0, 0, 0}),
                leerling(QStringLiteral("Dirk Eik"), QStringLiteral("         10"), {6, 0, 0, 0, 3, 0, 0, 0, 0})};
    }
    static void schrijfKlas(Proefprogramma& t, const QList<LeerlingRecord>& klas)
    {
        QStringList namen;
        for (int i = 0; i < klas.size(); ++i)
            namen << QStringLiteral("x%1 y").arg(i);
        Klassen::voegToe(t.map.pad(), QStringLiteral("2B"), namen);
        for (int i = 0; i < klas.size(); ++i)
            Klassen::schrijf(t.map.pad(), i + 1, klas[i]);
    }
    // What was printed in the band [van, tot) of y and left of x rechts, line
    // by line from the top: the pieces of one line (tops less than a third of
    // a line apart: a smaller font stands a little lower) from left to right.
    static QStringList regels(const QList<Tekenaar::Afdruk>& afdrukken, double van, double tot, double rechts)
    {
        std::map<double, std::map<double, QString>> opY;
        for (const Tekenaar::Afdruk& a : afdrukken)
            if (a.plaats.y() >= van && a.plaats.y() < tot && a.plaats.x() < rechts)
                opY[a.plaats.y()][a.plaats.x()] = a.tekst;
        std::map<double, std::map<double, QString>> perRegel;
        double regel = -1e9;
        for (const auto& [y, stukken] : opY) {
            if (y - regel >= 75)
                regel = y;
            perRegel[regel].insert(stukken.begin(), stukken.end());
        }
        QStringList uit;
        for (const auto& [y, stukken] : perRegel) {
            QStringList r;
            for (const auto& [x, tekst] : stukken)
                r << tekst;
            uit << r.join(QStringLiteral(" | "));
        }
        return uit;
    }
    static const QStringList& verwachteRegels()
    {
        static const QStringList r{
            QStringLiteral("Wie heeft hulp nodig?"),
            QStringLiteral("Les | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10"),
            QStringLiteral("Gemiddelde | 7,7 | 6,7 | 4,0 | - | 7,0 | 3,0 | 4,0 | - | - | -"),
            QStringLiteral("Gedaan door (van 4) | 3 | 3 | 1 | 0 | 1 | 1 | 1 | 0 | 0 | 0"),
            QStringLiteral("Les 1, het vaakst gemist: | Millimeter verdeling (5 keer)"),
            QStringLiteral("Diepte meetstift (3 keer)"),
            QStringLiteral("Losse bek (1 keer)"),
            QStringLiteral("Lager dan een 6 (cijfer per les):"),
            QStringLiteral("Ada Zee | 5 | 4"),
            QStringLiteral("Bram de Boer | 5 | 4"),
            QStringLiteral("Dirk Eik | 3"),
        };
        return r;
    }

private slots:
    void model()
    {
        const Klashulp::Analyse a = Klashulp::analyseer(fixture());
        QCOMPARE(a.leerlingen, 4);
        QCOMPARE(a.perLes[1].tekst(), QStringLiteral("7,7"));
        QCOMPARE(a.perLes[1].aantal, 3);
        QCOMPARE(a.perLes[3].tekst(), QStringLiteral("4,0"));
        QVERIFY(a.perLes[3].onvoldoende());
        QVERIFY(!a.perLes[4].bestaat());
        QCOMPARE(a.les1Gedaan, 3);
        QCOMPARE(a.onvoldoende.size(), 3);
        QCOMPARE(a.onvoldoende[1].naam, QStringLiteral("Bram de Boer"));
        QCOMPARE(a.onvoldoende[1].lessen, (QList<int>{1, 3}));
        QCOMPARE(a.onvoldoende[1].cijfers, (QList<int>{5, 4}));
        QCOMPARE(a.meestGemist.size(), 3);
        QCOMPARE(a.meestGemist[0].naam, QStringLiteral("Millimeter verdeling"));
        QCOMPARE(a.meestGemist[0].missers, 5);
        // Equal counts keep the test's order; a tie with the third is named too, never cut off.
        const Klashulp::Analyse gelijk = Klashulp::analyseer(
            {leerling(QStringLiteral("A B"), QStringLiteral("1111111111"), {0, 0, 0, 0, 0, 0, 0, 0, 0})});
        QCOMPARE(gelijk.meestGemist.size(), 9);
        QCOMPARE(gelijk.meestGemist[0].naam, QStringLiteral("Losse bek"));
        QCOMPARE(gelijk.meestGemist[2].naam, QStringLiteral("Millimeter verdeling"));
        // 5, 2, 2, 2, 2 and 1 misses: the four parts with 2 are all named, the one with 1 is not.
        const Klashulp::Analyse vier = Klashulp::analyseer(
            {leerling(QStringLiteral("A B"), QStringLiteral("5222210008"), {0, 0, 0, 0, 0, 0, 0, 0, 0})});
        QCOMPARE(vier.meestGemist.size(), 5);
        QCOMPARE(vier.meestGemist[0].missers, 5);
        QCOMPARE(vier.meestGemist[4].missers, 2);
        // Nobody did lesson 1: nothing is named.
        QVERIFY(Klashulp::analyseer({fixture()[2]}).meestGemist.isEmpty());
    }

    // The second page on the window, then the grid again exactly as it was;
    // a click on page 2 where a grade stood on the grid erases nothing.
    void tweedePaginaOpHetScherm()
    {
        Proefprogramma t;
        schrijfKlas(t, fixture());
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("Command10")));
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::Overzicht);
        auto& venster = t.glijpeil().aanmelden();
        const QImage raster = venster.samengesteld();

        QVERIFY(t.klik(QStringLiteral("Cmd_Hulp")));
        QCOMPARE(t.bediening<Knop>(QStringLiteral("Cmd_Hulp"))->text(), QStringLiteral("Terug naar de cijfers"));
        QCOMPARE(regels(venster.afdrukken(), 600, 7130, 7250), verwachteRegels());
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        QTest::mouseClick(&venster, Qt::LeftButton, {}, QPoint((300 * 2 + 3200) / 15, (585 + 100) / 15)); // Ada's 5 on the grid
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), voor);
        venster.ververs(); // a paint keeps the page
        QCOMPARE(regels(venster.afdrukken(), 600, 7130, 7250), verwachteRegels());

        QVERIFY(t.klik(QStringLiteral("Cmd_Hulp")));
        QCOMPARE(t.bediening<Knop>(QStringLiteral("Cmd_Hulp"))->text(), QStringLiteral("Wie heeft hulp nodig?"));
        QCOMPARE(venster.samengesteld(), raster);
        // Leaving and coming back starts on the grid.
        QVERIFY(t.klik(QStringLiteral("Cmd_Hulp")));
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QVERIFY(!t.bediening(QStringLiteral("Cmd_Hulp"))->isVisible());
        QVERIFY(t.klik(QStringLiteral("Command10")));
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(venster.samengesteld(), raster);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // On paper the block stands below the colophon, the page above as it was.
    void opPapier()
    {
        Proefprogramma t;
        schrijfKlas(t, fixture());
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("Command10")));
        t.kies(QStringLiteral("List1"), 0);
        QVERIFY(t.klik(QStringLiteral("Cmd_Hulp"))); // the page shown does not matter
        QVERIFY(t.klik(QStringLiteral("Command14")));
        QCOMPARE(t.printers.size(), 1);
        const QList<Tekenaar::Afdruk> teksten = t.printers[0]->teksten.value(0);
        QCOMPARE(regels(teksten, 8000, 20000, 20000), verwachteRegels());
        // The grid's rows are there as before.
        QVERIFY(regels(teksten, 600, 700, 3000).contains(QStringLiteral("Ada Zee")));
    }

    // A class of thirty, every pupil below 6 in every lesson, with names as
    // long as the file holds: the list stays on the window and on the page.
    void eenVolleKlasPast()
    {
        QList<LeerlingRecord> klas;
        for (int i = 0; i < 30; ++i)
            klas << leerling(QStringLiteral("Wwwwwwwwwwwwwww|Wwwwwwwwww|Wwwwwwwwwwwwwww"), QStringLiteral("9999999991"), {1, 1, 1, 1, 1, 1, 1, 1, 1});
        const Klashulp::Analyse a = Klashulp::analyseer(klas);
        QCOMPARE(a.onvoldoende.size(), 30);
        const double papier = (11.69 - 0.5) * 1440 - 300; // A4 less the margins
        QVERIFY(Hulpoverzicht::onderkant(a, {600, 7100, Qt::red}) <= 7130); // the grid's frame
        QVERIFY(Hulpoverzicht::onderkant(a, {8250, papier, Qt::red}) <= papier);
        Tekenvlak vlak;
        vlak.plaats(0, 0, 641, 479);
        vlak.zetEenheden(15);
        vlak.zetLettertype({10, true});
        Bewaakt doe(vlak);
        Hulpoverzicht::teken(doe, a, {600, 7100, Qt::red});
        // Every pupil by the whole name, with every grade below 6, inside the frame;
        // a name never runs into the grades' columns.
        int namen = 0, cijfers = 0;
        for (const Tekenaar::Afdruk& d : vlak.afdrukken()) {
            vlak.zetTekstgrootte(d.punten);
            const double rechts = d.plaats.x() + vlak.tekstBreedte(d.tekst);
            QVERIFY2(rechts <= 200 + 2 * 3450 && d.plaats.y() <= 7130, qPrintable(d.tekst));
            QVERIFY2(d.punten >= 6 || d.tekst.startsWith(u'W'), qPrintable(d.tekst)); // a size still read
            if (d.tekst == QStringLiteral("Wwwwwwwwwwwwwww Wwwwwwwwww Wwwwwwwwwwwwwww")) {
                ++namen;
                QVERIFY2(rechts <= 3360, qPrintable(QString::number(rechts)));
            }
            cijfers += d.tekst == QStringLiteral("1") && d.plaats.y() > 2700;
        }
        QCOMPARE(namen, 30);
        QCOMPARE(cijfers, 30 * 10);
    }

    // The overview's new buttons stand in the gaps of the right column: they
    // cover none of the frames, texts or buttons the overview has.
    void knoppenBedekkenNiets()
    {
        Proefprogramma t;
        schrijfKlas(t, fixture());
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("Command10")));
        t.kies(QStringLiteral("List1"), 0);
        const QList<QRect> kaders{QRect(QPoint(7300, 75), QPoint(9530, 3060)), QRect(QPoint(7300, 3400), QPoint(9530, 5930)),
                                  QRect(QPoint(25, 75), QPoint(7235, 7190))};
        QList<QWidget*> anderen;
        for (const QString& naam : {QStringLiteral("Command14"), QStringLiteral("CmdStoppen")})
            anderen << t.bediening(naam);
        for (const QString& naam : {QStringLiteral("Cmd_Hulp"), QStringLiteral("Cmd_Spreadsheet")}) {
            QWidget* k = t.bediening(naam);
            QVERIFY(k->isVisible());
            for (const QRect& v : kaders) {
                const QRect pixels(QPoint(v.left() / 15, v.top() / 15), QPoint(v.right() / 15 + 1, v.bottom() / 15 + 1));
                QVERIFY2(!k->geometry().intersects(pixels), qPrintable(naam));
            }
            for (QWidget* a : anderen)
                QVERIFY2(!k->geometry().intersects(a->geometry()), qPrintable(naam + QStringLiteral(" over ") + a->objectName()));
        }
        // Keyboard: Tab reaches them, top to bottom before the printer button.
        QWidget* w = t.bediening(QStringLiteral("Cmd_Hulp"));
        QCOMPARE(w->nextInFocusChain(), t.bediening(QStringLiteral("Cmd_Spreadsheet")));
        QCOMPARE(w->nextInFocusChain()->nextInFocusChain(), t.bediening(QStringLiteral("Command14")));
    }

    void onvolledigeReferenties_data()
    {
        QTest::addColumn<QList<int>>("nul"); // the dimensions of lesson 3 left at 0
        QTest::addColumn<QStringList>("regels");
        QTest::newRow("alle ingevuld") << QList<int>{} << QStringList{};
        QTest::newRow("maat 4 en 9") << QList<int>{4, 9} << QStringList{QStringLiteral("Meetles 3: maat 4 en maat 9 zijn nog 0.")};
        QTest::newRow("alleen maat 10") << QList<int>{10} << QStringList{QStringLiteral("Meetles 3: maat 10 is nog 0.")};
        QTest::newRow("drie") << QList<int>{1, 2, 3} << QStringList{QStringLiteral("Meetles 3: maat 1, maat 2 en maat 3 zijn nog 0.")};
        // All ten at 0: the lesson does not start at all, and says so.
        QTest::newRow("niets ingevuld") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QStringList{};
    }
    void onvolledigeReferenties()
    {
        QFETCH(QList<int>, nul);
        QFETCH(QStringList, regels);
        ReferentieTabellen r{};
        for (int les = 1; les <= 4; ++les)
            for (int i = 1; i <= 10; ++i)
                r[les][i] = les == 1 ? 0 : 1000 + i; // lesson 1 never filled in: no line
        for (int i : nul)
            r[3][i] = 0;
        QCOMPARE(Referentiescherm::onvolledig(r), regels);
    }

    // The warning comes when the teacher leaves the screen; the file is written all the same.
    void waarschuwingBijVerlaten()
    {
        Proefprogramma t;
        schrijfKlas(t, fixture());
        t.alsLeraar();
        for (int i = 1; i <= 10; ++i)
            t.p().ReferentieMaten[3][i] = (i == 4 || i == 9) ? 0 : 1000;
        t.p().ReferentieMaten[2][1] = 1500;
        QVERIFY(t.klik(QStringLiteral("CMD_Meetwaarden")));
        t.dialoog.verwacht(QStringLiteral("Meetles 2: maat 2, maat 3, maat 4, maat 5, maat 6, maat 7, maat 8, maat 9 en maat 10 zijn nog 0.\r\n"
                                          "Meetles 3: maat 4 en maat 9 zijn nog 0.\r\n\r\n"
                                          "Een leerling die zo'n maat meet, krijgt hem altijd fout.\r\n"
                                          "Vul ze in bij \"Referentie Maten\" voordat een leerling de les doet."),
                           Antwoord::OK, QStringLiteral("Referentie maten"));
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        QVERIFY(t.map.bestaat(QStringLiteral("METEN.DAT")));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        QCOMPARE(t.dialoog.nogTeGaan(), 0);
    }
};

GLIJPEIL_TEST_MAIN(TestKlashulp)
#include "TestKlashulp.moc"
