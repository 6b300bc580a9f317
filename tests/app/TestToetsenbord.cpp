// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "lessons/common/Lesscherm.h"
#include "lessons/measuring/Meetlessen.h"
#include "lessons/parts/Glijpeiler.h"
#include "lessons/parts/Onderdelen.h"
#include "lessons/parts/Overhoring.h"
#include "lessons/practice/OefenenAflezen.h"
#include "lessons/reading/GlijpeilerAflezen.h"
#include "lessons/reading/Instrument.h"
#include "lessons/reading/Leesoordeel.h"
#include "menu/GlijpeilerHoofdmenu.h"
#include "menu/Lesstatus.h"
#include "platform/Bedieningen.h"
#include "platform/Paneel3D.h"
#include "platform/Podium.h"
#include "platform/Scherm.h"
#include "platform/Schuifbalk.h"
#include "state/Toestand.h"

#include <QAccessible>
#include <QScrollBar>

// The whole program by keyboard alone, as a pupil who cannot use a mouse
// goes through it: the keys reach only what is shown on the active screen,
// and the focus always stands on something the pupil can see.
class TestToetsenbord : public QObject {
    Q_OBJECT

    // Signed in as Sam Smit of 2A, on the lesson menu; the teacher's
    // reference measurements are in, so every measuring lesson opens.
    static void aanmelden(Proefprogramma& t)
    {
        Klassen::voegToe(t.map.pad(), QStringLiteral("2A"), {QStringLiteral("Sam Smit")});
        Klassen::schrijf(t.map.pad(), 1, Klassen::leerling(QStringLiteral("2A"), QStringLiteral("Sam Smit"), QStringLiteral("X")));
        t.opstarten();
        t.kies(QStringLiteral("List1"), 0);
        t.kies(QStringLiteral("List1"), 0);
        t.typ(QStringLiteral("Text1"), QStringLiteral("x"));
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        for (int les = 1; les <= 4; ++les)
            for (int i = 1; i <= 10; ++i)
                t.p().ReferentieMaten[les][i] = 1500 + 100 * i;
    }

    static QWidget* focus(Proefprogramma& t) { return t.glijpeil().achtergrond().focusWidget(); }

    static void toets(Proefprogramma& t, int toets, Qt::KeyboardModifiers mod = {})
    {
        QWidget* f = focus(t);
        QVERIFY(f);
        QTest::keyClick(f, Qt::Key(toets), mod);
        Proefprogramma::verwerk();
    }

    // Tab (or Shift+Tab) until w has the focus; fails after a round without it.
    static void tabNaar(Proefprogramma& t, QWidget* w, bool terug = false)
    {
        for (int i = 0; i < 20 && focus(t) != w; ++i)
            toets(t, terug ? Qt::Key_Backtab : Qt::Key_Tab, terug ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY2(focus(t) == w, qPrintable(pad(focus(t)) + QStringLiteral(" instead of ") + pad(w)));
    }

    static QString naam(QWidget* w)
    {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        return i ? i->text(QAccessible::Name) : QString();
    }

    static QString pad(QWidget* w)
    {
        QStringList namen;
        for (; w; w = w->parentWidget())
            namen.prepend(w->objectName());
        return namen.join(QLatin1Char('/'));
    }

private slots:
    // The measuring lesson stands over the lesson menu, which stays shown
    // beneath it. Tab and Shift+Tab go round the lesson's own controls only:
    // never onto the menu's buttons, where Enter would open a second lesson.
    void tabBlijftInDeMeetles_data()
    {
        QTest::addColumn<bool>("vooruit");
        QTest::newRow("Tab") << true;
        QTest::newRow("Shift+Tab") << false;
    }
    void tabBlijftInDeMeetles()
    {
        QFETCH(bool, vooruit);
        Proefprogramma t;
        aanmelden(t);
        QVERIFY(t.klik(QStringLiteral("Btn_Meting1")));
        auto* les = qobject_cast<Lesscherm*>(t.actiefScherm());
        QVERIFY(les);
        QCOMPARE(focus(t), les->Knop_Verder());
        QSet<QWidget*> bereikt;
        for (int i = 0; i < 24; ++i) {
            toets(t, vooruit ? Qt::Key_Tab : Qt::Key_Backtab, vooruit ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget* f = focus(t);
            QVERIFY2(f && les->isAncestorOf(f) && f->isVisible(), qPrintable(pad(f)));
            bereikt.insert(f);
        }
        QCOMPARE(t.actiefScherm(), les);
        // The four buttons and the scroll bar, and round again.
        QVERIFY(bereikt.contains(les->Knop_Verder()) && bereikt.contains(les->Knop_Stop()));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // Under a lesson the menu opens nothing, however its button is worked.
    void geenTweedeLes()
    {
        Proefprogramma t;
        aanmelden(t);
        QVERIFY(t.klik(QStringLiteral("Btn_Meting1")));
        QWidget* les = t.actiefScherm();
        auto* menuknop = t.glijpeil().lesmenu().findChild<QPushButton*>(QStringLiteral("Btn_Benamingen"));
        QVERIFY(menuknop);
        menuknop->click();
        Proefprogramma::verwerk();
        QCOMPARE(t.actiefScherm(), les);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // The measuring lesson by keys: the scroll bar right after Verder, the
    // arrows a twentieth of a millimetre, Page Up a whole one, Home the start.
    void deMeetlesMetToetsen()
    {
        Proefprogramma t;
        aanmelden(t);
        QVERIFY(t.klik(QStringLiteral("Btn_Meting1")));
        auto* les = qobject_cast<Meetlessen*>(t.actiefScherm());
        QVERIFY(les);
        QWidget* balk = les->HScroll1_Meten->balk();
        QCOMPARE(naam(balk), QStringLiteral("Gemeten maat"));
        toets(t, Qt::Key_Return);
        toets(t, Qt::Key_Return);
        QCOMPARE(les->PaginaNummer, 2); // "try the scroll bar"
        toets(t, Qt::Key_Tab);
        QCOMPARE(focus(t), balk);
        toets(t, Qt::Key_Right);
        QCOMPARE(les->Label_Maatis_Meten->text(), QStringLiteral("0,05 mm"));
        QCOMPARE(QAccessible::queryAccessibleInterface(balk)->text(QAccessible::Value), QStringLiteral("0,05 mm"));
        tabNaar(t, les->Knop_Verder(), true);
        toets(t, Qt::Key_Return);
        toets(t, Qt::Key_Return);
        QCOMPARE(les->PaginaNummer, 4); // "set 35,85 mm"
        tabNaar(t, balk);
        toets(t, Qt::Key_Home);
        for (int i = 0; i < 35; ++i)
            toets(t, Qt::Key_PageUp);
        for (int i = 0; i < 18; ++i)
            toets(t, Qt::Key_Right);
        toets(t, Qt::Key_Left);
        QCOMPARE(les->Label_Maatis_Meten->text(), QStringLiteral("35,85 mm"));
        QCOMPARE(QAccessible::queryAccessibleInterface(balk)->text(QAccessible::Value), QStringLiteral("35,85 mm"));
        toets(t, Qt::Key_PageDown);
        QCOMPARE(les->Label_Maatis_Meten->text(), QStringLiteral("34,85 mm"));
        toets(t, Qt::Key_PageUp);
        tabNaar(t, les->Knop_Verder(), true);
        toets(t, Qt::Key_Return);
        QCOMPARE(les->PaginaNummer, 5);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // Escape asks the Stop question (Enter keeps the lesson), F1 is Help.
    void escapeEnF1InEenLes()
    {
        Proefprogramma t;
        aanmelden(t);
        QVERIFY(t.klik(QStringLiteral("Btn_Meting2")));
        QWidget* les = t.actiefScherm();
        t.dialoog.verwacht(QStringLiteral("Weet je zeker dat je wilt stoppen"), Antwoord::Annuleren);
        toets(t, Qt::Key_Escape);
        QCOMPARE(t.actiefScherm(), les);
        t.dialoog.verwachtDeel(QString(), Antwoord::OK);
        toets(t, Qt::Key_F1);
        QCOMPARE(t.dialoog.getoond().size(), 2);
        t.dialoog.verwacht(QStringLiteral("Weet je zeker dat je wilt stoppen"), Antwoord::OK);
        toets(t, Qt::Key_Escape);
        QVERIFY(t.glijpeil().lesmenu().isActief());
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // Practice starts with the keyboard on its first control, the scroll bar,
    // which moves the instrument by keys; Escape leaves, as Stop does.
    void oefenenBegintOpDeSchuifbalk()
    {
        Proefprogramma t;
        aanmelden(t);
        QVERIFY(t.klik(QStringLiteral("Btn_OefenenIJken")));
        auto* oefenen = qobject_cast<OefenenAflezen*>(t.actiefScherm());
        QVERIFY(oefenen);
        Instrument& i = oefenen->instrument();
        QCOMPARE(focus(t), i.HScroll1_Nonius->balk());
        QVERIFY(focus(t)->isVisible());
        const int voor = i.liniaalPositie();
        toets(t, Qt::Key_PageUp);
        QCOMPARE(i.liniaalPositie(), voor - 20);
        QCOMPARE(naam(focus(t)), QStringLiteral("Stand van de glijpeiler"));
        toets(t, Qt::Key_Escape);
        QVERIFY(t.glijpeil().lesmenu().isActief());
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // Lesson 1 by keys alone: the nine buttons on the drawing are places the
    // cursor goes over, named by their order only; Enter chooses as a click
    // does. All right but one: a 9 in the pupil file.
    void les1MetToetsen()
    {
        Proefprogramma t;
        aanmelden(t);
        QVERIFY(t.klik(QStringLiteral("Btn_Benamingen")));
        auto* les = qobject_cast<Glijpeiler*>(t.actiefScherm());
        QVERIFY(les);
        while (les->PaginaNummer < Overhoring::Oefenpagina)
            toets(t, Qt::Key_Return);
        QCOMPARE(focus(t), les->Knop_Verder());
        toets(t, Qt::Key_Tab);
        QCOMPARE(focus(t), les->Picture1);
        const QList<Tekenvlak::Plek> plekken = Onderdelen::plekken();
        QCOMPARE(plekken.size(), 9);
        // The place of each part, as the cursor goes.
        auto plekVan = [&](int onderdeel) {
            for (int i = 0; i < plekken.size(); ++i)
                if (Onderdelen::raak(plekken[i].kader.center()) == onderdeel)
                    return i;
            return -1;
        };
        toets(t, Qt::Key_Home);
        for (int i = 0; i < plekVan(3); ++i)
            toets(t, Qt::Key_Right);
        QCOMPARE(naam(les->Picture1), QStringLiteral("onderdeel %1 van 9").arg(plekVan(3) + 1));
        toets(t, Qt::Key_Space);
        QCOMPARE(les->Panel_Trefwoord()->opschrift(), QStringLiteral("Schuif"));
        tabNaar(t, les->Knop_Verder(), true);
        toets(t, Qt::Key_Return);
        bool eenFout = true;
        while (const auto vraag = Overhoring::vraagOpPagina(les->PaginaNummer)) {
            tabNaar(t, les->Picture1);
            // Never the answer in what a screen reader hears.
            QVERIFY(!naam(les->Picture1).contains(Overhoring::naam(vraag->onderdeel), Qt::CaseInsensitive));
            toets(t, Qt::Key_Home);
            const int doel = eenFout ? plekVan(vraag->onderdeel == 1 ? 2 : 1) : plekVan(vraag->onderdeel);
            eenFout = false;
            for (int i = 0; i < doel; ++i)
                toets(t, Qt::Key_Right);
            toets(t, Qt::Key_Return);
            if (les->Picture1->plek() != plekVan(vraag->onderdeel)) {
                toets(t, Qt::Key_Home);
                for (int i = 0; i < plekVan(vraag->onderdeel); ++i)
                    toets(t, Qt::Key_Right);
                toets(t, Qt::Key_Return);
            }
            tabNaar(t, les->Knop_Verder(), true);
            toets(t, Qt::Key_Return);
        }
        QCOMPARE(les->Missers, 1);
        QVERIFY(Lesstatus::benamingenGedaan(Klassen::lees(t.map.pad(), 1)));
        QCOMPARE(Klassen::lees(t.map.pad(), 1).Les1Resultaat.deel(10, 1).toString(), QStringLiteral("9"));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // The reading lesson's page 3 asks for a click on the vernier zero, page 6
    // for one on a ruler line: the keyboard points at them and goes on.
    void deNoniusnulAanwijzen()
    {
        Proefprogramma t;
        aanmelden(t);
        QVERIFY(t.klik(QStringLiteral("Btn_Aflezen")));
        auto* les = qobject_cast<GlijpeilerAflezen*>(t.actiefScherm());
        QVERIFY(les);
        while (les->PaginaNummer < 3)
            toets(t, Qt::Key_Return);
        Tekenvlak* nonius = les->instrument().Nonius;
        toets(t, Qt::Key_Tab);
        QCOMPARE(focus(t), nonius);
        QCOMPARE(nonius->plekken().size(), 21);
        toets(t, Qt::Key_End);
        QCOMPARE(naam(nonius), QStringLiteral("noniusstreep 21"));
        t.dialoog.verwachtDeel(QString());
        toets(t, Qt::Key_Return); // the line of 10: not the zero
        QCOMPARE(les->PaginaNummer, 3);
        toets(t, Qt::Key_Home);
        toets(t, Qt::Key_Return);
        QCOMPARE(les->PaginaNummer, 4);
        // Nothing to point at on page 4: the keyboard is back on Verder.
        QCOMPARE(focus(t), les->Knop_Verder());
        // Page 6 asks for the ruler's line of 12 mm: the lines in view are the places.
        while (les->PaginaNummer < 6)
            toets(t, Qt::Key_Return);
        Tekenvlak* liniaal = les->instrument().Liniaal;
        toets(t, Qt::Key_Tab);
        QCOMPARE(focus(t), liniaal);
        int twaalf = -1;
        for (int i = 0; i < liniaal->plekken().size(); ++i)
            if (Leesoordeel::liniaalStreep(liniaal->plekken()[i].kader.center()) == 12)
                twaalf = i;
        QVERIFY(twaalf > 0);
        toets(t, Qt::Key_Home);
        for (int i = 0; i < twaalf; ++i)
            toets(t, Qt::Key_Right);
        QVERIFY(!naam(liniaal).contains(QLatin1String("12")));
        toets(t, Qt::Key_Return);
        QCOMPARE(les->PaginaNummer, 7);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // The blue words of a page are reached with Tab; Enter or Space shows
    // the explanation a click on the word shows. A page without such words
    // is passed by.
    void blauweWoordenMetToetsen()
    {
        Proefprogramma t;
        aanmelden(t);
        QVERIFY(t.klik(QStringLiteral("Btn_Aflezen")));
        auto* les = qobject_cast<GlijpeilerAflezen*>(t.actiefScherm());
        QVERIFY(les);
        QVERIFY(les->plekken().isEmpty());
        toets(t, Qt::Key_Return);
        QCOMPARE(les->PaginaNummer, 1);
        tabNaar(t, les, true);
        QCOMPARE(naam(les), QStringLiteral("Liniaal."));
        toets(t, Qt::Key_Down);
        QCOMPARE(naam(les), QStringLiteral("Nonius."));
        t.dialoog.verwachtDeel(QString());
        toets(t, Qt::Key_Return);
        QCOMPARE(t.dialoog.getoond().size(), 1);
        QCOMPARE(t.dialoog.getoond().last().melding.titel, QStringLiteral("Nonius."));
        t.dialoog.verwachtDeel(QString());
        toets(t, Qt::Key_Up);
        toets(t, Qt::Key_Space);
        QCOMPARE(t.dialoog.getoond().last().melding.titel, QStringLiteral("Liniaal."));
        // The same as a click on the word.
        t.dialoog.verwachtDeel(QString());
        QTest::mouseClick(les, Qt::LeftButton, {}, (les->plekken().first().kader.center() / les->eenheden()).toPoint());
        QCOMPARE(t.dialoog.getoond().last().melding.tekst, t.dialoog.getoond()[1].melding.tekst);
        tabNaar(t, les->Knop_Verder());
        toets(t, Qt::Key_Return);
        QCOMPARE(les->PaginaNummer, 2);
        QVERIFY(les->plekken().isEmpty());
        QVERIFY(les->focusPolicy() == Qt::NoFocus);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // The teacher works a button of the main screen by keys, and leaves the
    // panel it opened with Escape or its own Stoppen: the keyboard is back
    // on that button, shown, and Enter works it again.
    void leraarKrijgtDeFocusTerug_data()
    {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QList<int>>("toetsen"); // after Enter on the button
        QTest::newRow("klas wissen, Escape") << QStringLiteral("Command2") << QList<int>{Qt::Key_Escape};
        QTest::newRow("resultaten per klas, Escape") << QStringLiteral("Command10") << QList<int>{Qt::Key_Escape};
        // The class chosen with Enter, Stoppen reached with Tab from the first name box.
        QTest::newRow("leerling beheer, Stoppen") << QStringLiteral("Command3") << QList<int>{Qt::Key_Return, -1};
    }
    void leraarKrijgtDeFocusTerug()
    {
        QFETCH(QString, knop);
        QFETCH(QList<int>, toetsen);
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), {QStringLiteral("Ada Zee")});
        t.alsLeraar();
        QWidget& venster = t.glijpeil().achtergrond();
        venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        QWidget* opener = t.bediening(knop);
        opener->setFocus(Qt::TabFocusReason);
        toets(t, Qt::Key_Return);
        QVERIFY(t.p().SchermToestand != Toestand::Hoofdscherm);
        for (int k : toetsen) {
            if (k == -1) {
                tabNaar(t, t.bediening(QStringLiteral("Command9")));
                toets(t, Qt::Key_Return);
            } else {
                toets(t, k);
            }
        }
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        QCOMPARE(focus(t), opener);
        QVERIFY(opener->isVisible() && opener->isEnabled());
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // What a screen reader hears: captions in words, the lists and the
    // password box named, nothing of a password, the page's text and its
    // change, the lesson menu's state in words.
    void voorEenSchermlezer()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("2A"), {QStringLiteral("Sam Smit")});
        t.opstarten();
        QCOMPARE(naam(t.bediening(QStringLiteral("List1"))), QStringLiteral("Klassen"));
        QCOMPARE(naam(&t.glijpeil().achtergrond()), QStringLiteral("Glijpeil"));
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(naam(t.bediening(QStringLiteral("List1"))), QStringLiteral("Leerlingen"));
        t.dialoog.verwachtDeel(QString());
        t.kies(QStringLiteral("List1"), 0);
        QWidget* vak = t.bediening(QStringLiteral("Text1"));
        t.typ(QStringLiteral("Text1"), QStringLiteral("kaas"));
        QCOMPARE(qobject_cast<QLineEdit*>(vak)->text(), QStringLiteral("****"));
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(vak);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Wachtwoord"));
        QVERIFY(i->state().passwordEdit);
        QVERIFY(i->text(QAccessible::Value).isEmpty());
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        QCOMPARE(QAccessible::queryAccessibleInterface(t.bediening(QStringLiteral("Btn_Benamingen")))->text(QAccessible::Description),
                 QStringLiteral("nu doen"));
        QCOMPARE(QAccessible::queryAccessibleInterface(t.bediening(QStringLiteral("Btn_Meting1")))->text(QAccessible::Description),
                 QStringLiteral("later doen"));
        QCOMPARE(naam(t.bediening(QStringLiteral("Panel_Kop"))), QStringLiteral("Werken met de GLIJPEILER."));
        for (int les = 1; les <= 4; ++les)
            for (int n = 1; n <= 10; ++n)
                t.p().ReferentieMaten[les][n] = 1500 + 100 * n;
        QVERIFY(t.klik(QStringLiteral("Btn_Meting1")));
        QWidget* tekst = t.actiefScherm()->findChild<QWidget*>(QStringLiteral("Paginatekst"));
        QVERIFY(tekst);
        const QString eerste = QAccessible::queryAccessibleInterface(tekst)->text(QAccessible::Description);
        QVERIFY2(eerste.size() > 40, qPrintable(eerste));
        QVERIFY(t.klik(QStringLiteral("Knop_Verder_Meten")));
        const QString tweede = QAccessible::queryAccessibleInterface(tekst)->text(QAccessible::Description);
        QVERIFY2(tweede.size() > 40 && tweede != eerste, qPrintable(tweede));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }
};

GLIJPEIL_TEST_MAIN(TestToetsenbord)
#include "TestToetsenbord.moc"
