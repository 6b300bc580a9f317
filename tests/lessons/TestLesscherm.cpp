// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "lessons/common/Lesscherm.h"
#include "lessons/common/Opmaak.h"
#include "platform/Bedieningen.h"
#include "platform/Palet.h"
#include "platform/Paneel3D.h"

// The page frame that the lesson screens share, on a script of four pages:
// stepping, refusals, help, stop, repaints and clickable words.
class Proefles : public Lesscherm {
public:
    // Page 0 has a keyword and its own help, and page 1 has one clickable word and no help. Page 2
    // has no keyword and starts with Pagina::Begin::Wissen, and page 3 is the page that magVerder
    // guards. Each page's drawer passes its index to teken, so renders shows which page was drawn.
    Proefles(Podium& podium, Programma& p) : Lesscherm(podium, p, opzet())
    {
        m_paginas = {
            {QStringLiteral("Begin"), QStringLiteral("Hulp bij het begin."), {}, [this] { teken(0); }},
            {QStringLiteral("Woord"), {}, {{QRectF(QPointF(1830, 4125), QPointF(2715, 4290)), QStringLiteral("Klikken."), QStringLiteral("Uitleg.")}},
             [this] { teken(1); }},
            {std::nullopt, {}, {}, [this] { teken(2); }, Pagina::Begin::Wissen},
            {QStringLiteral("Vraag"), {}, {}, [this] { teken(3); }},
        };
    }
    static Lesopzet opzet()
    {
        Lesopzet o;
        o.naam = QStringLiteral("Proefles");
        // With 15 units the tests can give positions in fifteenths of a pixel.
        o.eenheden = 15;
        o.besturing = QStringLiteral("Panel_Besturing");
        o.knoppen = {QStringLiteral("Knop_Verder"), QStringLiteral("Knop_Terug"), QStringLiteral("Knop_Help"), QStringLiteral("Knop_Stop")};
        o.trefwoord = QStringLiteral("Panel_Trefwoord");
        o.trefwoordPlaats = {504, 233, 137, 78};
        // drukbegin is where the first printed piece lands, and the first test finds it at (0,
        // 3600).
        o.tekstgebied = QRectF(QPointF(0, 3495), QPointF(7530, 6450));
        o.drukbegin = {0, 3600};
        o.helpTitel = QStringLiteral("De Glijpeiler.");
        // terugTitel titles the box that refuses Terug on the first page.
        o.terugTitel = QStringLiteral("de Glijpeiler");
        o.stopTitel = QStringLiteral("De Glijpeiler.");
        o.standaardHelp = QStringLiteral("Hier is geen extra hulp beschikbaar.");
        o.flitsHoudtInvoer = true;
        return o;
    }
    // With four pages only 0 to 3 give a page, and any other n gives nullptr.
    const Pagina* pagina(int n) const override { return n >= 0 && n < m_paginas.size() ? &m_paginas[n] : nullptr; }
    // Only page 3 can refuse. Until antwoord is set, Verder shows "Nog niet." and returns false,
    // so the page stays.
    bool magVerder() override
    {
        if (PaginaNummer == 3 && !antwoord) {
            programma().dialoog().meld(QStringLiteral("Nog niet."));
            return false;
        }
        return true;
    }

    void teken(int n)
    {
        // An entry reads like "1 van 2" after Terug from page 2. " herhaling" is added when
        // isHerhaling() holds, as on the first show ("0 van 0 herhaling") and on a repaint.
        renders << QStringLiteral("%1 van %2%3").arg(n).arg(VorigePagina).arg(isHerhaling() ? QStringLiteral(" herhaling") : QString());
        // The braced part prints "Klikken." in palette colour 9, underlined, as a piece separate
        // from the plain text before it.
        Opmaak::drukRegel(*this, QStringLiteral("  Pagina %1: {9_|Klikken.}").arg(n));
        // bezig() is sampled while page 1 draws, so the test can see the screen busy during the
        // step and idle after it.
        if (n == 1)
            bezigTijdensPagina = bezig();
    }

    QList<Pagina> m_paginas;
    QStringList renders;
    bool antwoord = false;
    bool bezigTijdensPagina = false;
};

class TestLesscherm : public QObject {
    Q_OBJECT

    struct Les {
        Proefprogramma t;
        Proefles* les;
        // Class 2A with one pupil is written into the test folder before opstarten. The lesson is
        // then built on the background's podium and shown, and pending events are processed so the
        // first page is drawn before any test step.
        Les()
        {
            Klassen::voegToe(t.map.pad(), QStringLiteral("2A"), {QStringLiteral("Sam Smit")});
            t.opstarten();
            les = new Proefles(t.glijpeil().achtergrond().podium(), t.p());
            les->toon();
            Proefprogramma::verwerk();
        }
    };

private slots:
    void stappenHerhalingenEnTrefwoord()
    {
        Les l;
        QCOMPARE(l.les->renders, QStringList{QStringLiteral("0 van 0 herhaling")});
        QCOMPARE(l.les->Panel_Trefwoord()->opschrift(), QStringLiteral("Begin"));
        QTest::mouseClick(l.les->Knop_Verder(), Qt::LeftButton);
        // After one Verder, both PaginaNummer and VorigePagina read 1, so VorigePagina already
        // holds the page just drawn.
        QCOMPARE(l.les->PaginaNummer, 1);
        QCOMPARE(l.les->VorigePagina, 1);
        QVERIFY(l.les->bezigTijdensPagina);
        QVERIFY(!l.les->bezig());
        // The text area flashed for 0.3 s before the page.
        QCOMPARE(l.t.klok.gewacht(), 0.6);
        // A repaint renders the same page again, pixel for pixel.
        const QImage voor = l.les->samengesteld();
        // ververs redraws without stepping, so the render is marked as a repeat.
        l.les->ververs();
        QCOMPARE(l.les->renders.last(), QStringLiteral("1 van 1 herhaling"));
        QCOMPARE(l.les->samengesteld(), voor);
        // Page 2 leaves the keyword as it was; Terug goes back to page 1.
        QTest::mouseClick(l.les->Knop_Verder(), Qt::LeftButton);
        QCOMPARE(l.les->Panel_Trefwoord()->opschrift(), QStringLiteral("Woord"));
        QTest::mouseClick(l.les->Knop_Terug(), Qt::LeftButton);
        QCOMPARE(l.les->renders.last(), QStringLiteral("1 van 2"));
        // What the page printed is recorded with its colour and underline.
        const auto& a = l.les->afdrukken();
        // The two pieces are the plain start at drukbegin and the braced word with its colour and
        // underline.
        QCOMPARE(a.size(), 2);
        QCOMPARE(a[0].tekst, QStringLiteral("  Pagina 1: "));
        QCOMPARE(a[0].plaats, QPointF(0, 3600));
        QCOMPARE(a[1].tekst, QStringLiteral("Klikken."));
        QCOMPARE(a[1].kleur, Palet::kleur(9));
        QVERIFY(a[1].onderstreept);
        QVERIFY2(l.t.dialoog.onverwacht().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    // Terug on page 0 is refused with a warning box titled by terugTitel, and the page number
    // stays 0.
    void terugOpDeEerstePaginaWordtGeweigerd()
    {
        Les l;
        l.t.dialoog.verwacht(QStringLiteral("U kunt niet verder terug.\r\nDit is het begin van het programma."), Antwoord::OK,
                             QStringLiteral("de Glijpeiler"));
        QTest::mouseClick(l.les->Knop_Terug(), Qt::LeftButton);
        QCOMPARE(l.les->PaginaNummer, 0);
        QCOMPARE(l.t.dialoog.getoond().last().melding.icoon, Icoon::Waarschuwing);
        QVERIFY2(l.t.dialoog.onverwacht().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    // Page 0 has its own help. Page 1's help is empty, so the lesson's standaardHelp is shown
    // instead.
    void hulpVanDePaginaOfDeAlgemene()
    {
        Les l;
        l.t.dialoog.verwacht(QStringLiteral("Hulp bij het begin."), Antwoord::OK, QStringLiteral("De Glijpeiler."));
        QTest::mouseClick(l.les->Knop_Help(), Qt::LeftButton);
        QTest::mouseClick(l.les->Knop_Verder(), Qt::LeftButton);
        l.t.dialoog.verwacht(QStringLiteral("Hier is geen extra hulp beschikbaar."), Antwoord::OK, QStringLiteral("De Glijpeiler."));
        QTest::mouseClick(l.les->Knop_Help(), Qt::LeftButton);
        // The box uncovered the window: the page is rendered again, not stepped.
        Proefprogramma::verwerk();
        QCOMPARE(l.les->renders.last(), QStringLiteral("1 van 1 herhaling"));
        QCOMPARE(l.les->PaginaNummer, 1);
        QVERIFY2(l.t.dialoog.onverwacht().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    void eenGeweigerdeStapLaatDePaginaStaan()
    {
        Les l;
        // Three Verder clicks reach page 3, where magVerder refuses the fourth.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(l.les->Knop_Verder(), Qt::LeftButton);
        l.t.dialoog.verwacht(QStringLiteral("Nog niet."));
        QTest::mouseClick(l.les->Knop_Verder(), Qt::LeftButton);
        QCOMPARE(l.les->PaginaNummer, 3);
        l.les->antwoord = true;
        // Past the last page the lesson ends and the menu comes.
        QTest::mouseClick(l.les->Knop_Verder(), Qt::LeftButton);
        Proefprogramma::verwerk();
        // Ending resets PaginaNummer to 0 and hides the screen.
        QCOMPARE(l.les->PaginaNummer, 0);
        QVERIFY(!l.les->isVisible());
        QVERIFY2(l.t.dialoog.onverwacht().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    void stopVraagtEerst()
    {
        Les l;
        QTest::mouseClick(l.les->Knop_Verder(), Qt::LeftButton);
        // Terug is switched off first, so the test can see that a confirmed stop turns it back on.
        l.les->Knop_Terug()->setEnabled(false);
        l.t.dialoog.verwacht(QStringLiteral("Weet je zeker dat je wilt stoppen"), Antwoord::Annuleren, QStringLiteral("De Glijpeiler."),
                             Knoppen::OKAnnuleren);
        QTest::mouseClick(l.les->Knop_Stop(), Qt::LeftButton);
        QCOMPARE(l.les->PaginaNummer, 1);
        QVERIFY(l.les->isVisible());
        // Cancel is the default: Enter on the question keeps the lesson.
        QCOMPARE(l.t.dialoog.getoond().last().melding.standaard, std::optional<Antwoord>(Antwoord::Annuleren));
        QCOMPARE(l.t.dialoog.getoond().last().melding.icoon, Icoon::Vraag);
        // The second question is answered OK, which ends the lesson as the last page does: page 0,
        // hidden, Terug enabled.
        l.t.dialoog.verwacht(QStringLiteral("Weet je zeker dat je wilt stoppen"), Antwoord::OK);
        QTest::mouseClick(l.les->Knop_Stop(), Qt::LeftButton);
        QCOMPARE(l.les->PaginaNummer, 0);
        QVERIFY(l.les->Knop_Terug()->isEnabled());
        QVERIFY(!l.les->isVisible());
        QVERIFY2(l.t.dialoog.onverwacht().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    // Page 1's word rectangle includes its edges: both corners give the explanation, while one
    // unit to the left or below does not.
    void klikwoordTotEnMetDeRand_data()
    {
        QTest::addColumn<QPoint>("plaats"); // drawing units
        QTest::addColumn<bool>("uitleg");
        QTest::newRow("linksboven") << QPoint(1830, 4125) << true;
        QTest::newRow("rechtsonder") << QPoint(2715, 4290) << true;
        QTest::newRow("links ernaast") << QPoint(1829, 4200) << false;
        QTest::newRow("eronder") << QPoint(2000, 4291) << false;
    }
    void klikwoordTotEnMetDeRand()
    {
        QFETCH(QPoint, plaats);
        QFETCH(bool, uitleg);
        Les l;
        // Verder comes first, because the word belongs to page 1.
        QTest::mouseClick(l.les->Knop_Verder(), Qt::LeftButton);
        if (uitleg)
            l.t.dialoog.verwacht(QStringLiteral("Uitleg."), Antwoord::OK, QStringLiteral("Klikken."));
        // Positions in fifteenths of a pixel, finer than a mouse event can carry.
        l.les->klikOpVenster(QPointF(plaats));
        // A hit shows one box titled with the word and holding its explanation. A miss shows none.
        QCOMPARE(l.t.dialoog.getoond().size(), uitleg ? 1 : 0);
        QVERIFY2(l.t.dialoog.onverwacht().isEmpty(), qPrintable(l.t.boxfouten()));
    }

    void opmaakVanPaginaregels()
    {
        // leesbaar drops the markup and keeps only the text: {c|…} and {c_|…} give their text, and
        // {tab30} gives nothing.
        QCOMPARE(Opmaak::leesbaar(QStringLiteral("  Daar mag je op {9|'}{9_|Klikken.}{9|'}")), QStringLiteral("  Daar mag je op 'Klikken.'"));
        QCOMPARE(Opmaak::leesbaar(QStringLiteral("  Buitenmaten: {tab30}- de lengte.")), QStringLiteral("  Buitenmaten: - de lengte."));
        Tekenvlak v;
        v.plaats(0, 0, 641, 479);
        v.zetEenheden(15);
        v.zetLettertype({9.75, true});
        // The line splits into a new piece at each change of style. "ab" comes first, then "c" in
        // colour 12 at x = 29 column widths for {tab30}, then "d" back in black.
        Opmaak::drukRegel(v, QStringLiteral("ab{tab30}{12|c}d"));
        const auto& a = v.afdrukken();
        QCOMPARE(a.size(), 3);
        QCOMPARE(a[1].plaats.x(), 29 * v.kolomBreedte());
        QCOMPARE(a[1].kleur, Palet::kleur(12));
        QCOMPARE(a[2].kleur, QColor(Qt::black));
        // "{x3765}" goes on to that x on the same line.
        Opmaak::drukRegel(v, QStringLiteral("  Van elk onderdeel{x3765}{9|- }{9_|de benaming}"));
        // afdrukken keeps adding to the same list, so the second line brings pieces 3 to 5. The
        // underlined piece starts right after the width of "- ".
        QCOMPARE(a.size(), 6);
        QCOMPARE(a[4].plaats, QPointF(3765, a[3].plaats.y()));
        QCOMPARE(a[5].plaats.x(), 3765 + v.tekstBreedte(QStringLiteral("- ")));
        QVERIFY(a[5].onderstreept);
    }
};

GLIJPEIL_TEST_MAIN(TestLesscherm)
#include "TestLesscherm.moc"
