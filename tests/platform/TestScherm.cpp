// SPDX-License-Identifier: EUPL-1.2
#include "support/TestHoofd.h"

#include "platform/Bedieningen.h"
#include "platform/GescripteDialoog.h"
#include "platform/Klok.h"
#include "platform/Podium.h"
#include "platform/QtDialoog.h"
#include "platform/Scherm.h"
#include "platform/Schuifbalk.h"
#include "platform/Voorlezen.h"

#include <QAccessible>
#include <QClipboard>
#include <QScrollBar>
#include <QTimer>

// The program's own paint and activate events: raised when a screen is shown,
// when the screen above it or a box over it goes away, and on refresh.
class Proefscherm : public Scherm {
public:
    using Scherm::Scherm;
    int verfd = 0, geactiveerd = 0;
    QList<QPointF> muis;
    QStringList log;
    std::function<void()> bijVerven;

protected:
    void opVerven() override
    {
        ++verfd;
        log << QStringLiteral("verf");
        if (bijVerven)
            bijVerven();
    }
    void opActiveren() override
    {
        ++geactiveerd;
        log << QStringLiteral("activeer");
    }
    void opMuisNeer(QPointF p, Qt::MouseButton) override { muis << p; }
};

class TestScherm : public QObject {
    Q_OBJECT

    static void verwerk() { QCoreApplication::processEvents(); }

private slots:
    void tonenActiveertEnVerftPreciesEenKeer()
    {
        Podium podium;
        podium.show();
        Proefscherm a(podium, QStringLiteral("A"));
        a.toon();
        a.vraagVerf(); // a second request before the loop runs makes no second paint
        QCOMPARE(a.verfd, 0); // nothing happens inside the handler that showed it
        verwerk();
        QCOMPARE(a.log, QStringList({QStringLiteral("activeer"), QStringLiteral("verf")}));
        QVERIFY(a.isActief());
        QCOMPARE(a.geometry(), QRect(0, 0, 641, 479));
    }

    void verbergenActiveertHetSchermEronder()
    {
        Podium podium;
        podium.show();
        Proefscherm menu(podium, QStringLiteral("menu")), les(podium, QStringLiteral("les"));
        menu.toon();
        verwerk();
        les.toon();
        verwerk();
        QCOMPARE(menu.geactiveerd, 1);
        QVERIFY(les.isActief());
        les.verberg();
        verwerk();
        QVERIFY(menu.isActief());
        QCOMPARE(menu.geactiveerd, 2);
        QCOMPARE(menu.verfd, 2);
        QVERIFY(!les.isVisible());
    }

    void eenGeslotenBoxLaatHetActieveSchermVerven()
    {
        Podium podium;
        podium.show();
        Proefscherm a(podium, QStringLiteral("A"));
        GescripteDialoog dialoog;
        dialoog.zetNaSluiten([&podium] { podium.verfActief(); });
        a.toon();
        verwerk();
        dialoog.verwacht(QStringLiteral("Hallo"));
        dialoog.meld(QStringLiteral("Hallo"));
        QCOMPARE(a.verfd, 1); // the paint comes when the handler has returned
        verwerk();
        QCOMPARE(a.verfd, 2);
        QVERIFY(dialoog.onverwacht().isEmpty());
    }

    void verfTijdensEenWachtlusKomtBinnenDeLus()
    {
        // A wait inside a handler lets pending paints run; the screen's busy
        // flag is what keeps them from drawing.
        Podium podium;
        podium.show();
        Proefscherm a(podium, QStringLiteral("A"));
        DirecteKlok klok;
        a.toon();
        verwerk();
        int binnenDeLus = 0;
        a.bijVerven = [&] { ++binnenDeLus; };
        a.vraagVerf();
        klok.wacht(0.3);
        QCOMPARE(binnenDeLus, 1);
        QCOMPARE(klok.gewacht(), 0.3);
    }

    void muisInEenhedenEnNietDoorBedieningen()
    {
        Podium podium;
        podium.show();
        Proefscherm a(podium, QStringLiteral("A"));
        a.zetEenheden(15);
        auto* label = new Label(&a, QStringLiteral("Label1"), QRect(100, 100, 50, 20), QStringLiteral("x"));
        a.toon();
        verwerk();
        QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(41, 40));
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 10)); // a label keeps its clicks
        QCOMPARE(a.muis, QList<QPointF>({QPointF(615, 600)}));
    }

    void bedieningenDragenHunNaamEnEigenschappen()
    {
        QWidget ouder;
        Knop3D knop(&ouder, QStringLiteral("Btn_Aflezen"), QRect(16, 64, 281, 41), QStringLiteral("Les 2"), 12);
        knop.zetTekstkleur(QColor(0, 128, 0));
        QCOMPARE(knop.objectName(), QStringLiteral("Btn_Aflezen"));
        QCOMPARE(knop.geometry(), QRect(16, 64, 281, 41));
        QCOMPARE(knop.tekstkleur(), QColor(0, 128, 0));
        QCOMPARE(knop.font().pixelSize(), 16);
        QVERIFY(knop.font().bold());
    }

    void tekstvakLaatDeSchermenToetsenVervangen()
    {
        QWidget ouder;
        Tekstvak vak(&ouder, QStringLiteral("Text1"), QRect(0, 0, 73, 20));
        QString getypt;
        vak.bijToetsAanslag = [&](int code) {
            if (code == 8) {
                vak.clear();
                getypt.clear();
                return 0;
            }
            getypt += QChar(code);
            return int('*');
        };
        QTest::keyClicks(&vak, QStringLiteral("ab"));
        QTest::keyClick(&vak, Qt::Key_Return);
        QCOMPARE(vak.text(), QStringLiteral("***"));
        QCOMPARE(getypt, QStringLiteral("ab\r"));
        QTest::keyClick(&vak, Qt::Key_Backspace);
        QCOMPARE(vak.text(), QString());
        QCOMPARE(getypt, QString());
    }

    // A box whose keys go through bijToetsAanslag, as the password box: what
    // is pasted or composed goes through it too, one character at a time, and
    // never shows as it is.
    void tekstvakPlakkenEnSamengesteld()
    {
        QWidget ouder;
        Tekstvak vak(&ouder, QStringLiteral("Text1"), QRect(0, 0, 73, 20));
        QString getypt;
        vak.bijToetsAanslag = [&](int code) {
            const auto c = static_cast<char32_t>(code);
            getypt += QString::fromUcs4(&c, 1);
            return int('*');
        };
        ouder.show();
        QVERIFY(QTest::qWaitForWindowActive(&ouder));
        vak.setFocus();

        QGuiApplication::clipboard()->setText(QStringLiteral("kaas\n"));
        // Ctrl+V as the keyboard gives it, with its control character as text.
        QKeyEvent plak(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(&vak, &plak);
        QCOMPARE(vak.text(), QStringLiteral("****"));
        QCOMPARE(getypt, QStringLiteral("kaas")); // the line break is not a character of it
        QTest::keyClick(&vak, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(vak.text(), QStringLiteral("********"));

        // An emoji is one character, typed or composed.
        getypt.clear();
        vak.clear();
        QKeyEvent emoji(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\U0001F600"));
        QApplication::sendEvent(&vak, &emoji);
        QInputMethodEvent samengesteld;
        samengesteld.setCommitString(QStringLiteral("\u00E9"));
        QApplication::sendEvent(&vak, &samengesteld);
        QInputMethodEvent bezig(QStringLiteral("e"), {});
        QApplication::sendEvent(&vak, &bezig);
        QCOMPARE(vak.text(), QStringLiteral("**"));
        QCOMPARE(getypt, QStringLiteral("\U0001F600\u00E9"));

        // No context menu with its Paste.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), vak.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&vak, &menu);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void lijstKiestBijMuisEnEnter()
    {
        QWidget ouder;
        ouder.resize(200, 200);
        Lijst lijst(&ouder, QStringLiteral("List1"), QRect(0, 0, 161, 162));
        ouder.show();
        lijst.vul({QStringLiteral("1A"), QStringLiteral("2B")});
        QList<int> keuzes;
        connect(&lijst, &Lijst::gekozen, &lijst, [&] { keuzes << lijst.gekozenPositie(); });
        QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {}, QPoint(5, 150)); // below the entries
        QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {}, lijst.visualItemRect(lijst.item(1)).center());
        QTest::keyClick(&lijst, Qt::Key_Return);
        QCOMPARE(keuzes, QList<int>({-1, 1, 1}));
    }

    void knopMetEnterOfSpatie_data()
    {
        QTest::addColumn<int>("toets");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter van het numerieke deel") << int(Qt::Key_Enter);
        QTest::newRow("spatie") << int(Qt::Key_Space);
    }
    void knopMetEnterOfSpatie()
    {
        QFETCH(int, toets);
        QWidget ouder;
        Knop knop(&ouder, QStringLiteral("Command8"), QRect(0, 0, 89, 25), QStringLiteral("Toevoegen"));
        int gedrukt = 0, naarVenster = 0;
        connect(&knop, &QPushButton::clicked, &knop, [&] { ++gedrukt; });
        struct Venster : QObject {
            int& teller;
            explicit Venster(int& t) : teller(t) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                teller += e->type() == QEvent::KeyPress;
                return false;
            }
        } venster(naarVenster);
        ouder.installEventFilter(&venster);
        ouder.show();
        QVERIFY(QTest::qWaitForWindowActive(&ouder));
        knop.setFocus();
        QTest::keyClick(&knop, static_cast<Qt::Key>(toets));
        QCOMPARE(gedrukt, 1);
        QCOMPARE(naarVenster, 0); // the button took the key; the window does not see it
    }

    // A box's buttons: the focused one is pressed by Enter or Space, whichever is the default.
    void boxKnopMetEnterOfSpatie_data()
    {
        QTest::addColumn<int>("knoppen");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("antwoord");
        QTest::newRow("Ja met Enter") << int(Knoppen::JaNee) << QStringLiteral("Ja") << int(Qt::Key_Return) << int(Antwoord::Ja);
        QTest::newRow("Ja met spatie") << int(Knoppen::JaNee) << QStringLiteral("Ja") << int(Qt::Key_Space) << int(Antwoord::Ja);
        QTest::newRow("Nee met Enter") << int(Knoppen::JaNee) << QStringLiteral("Nee") << int(Qt::Key_Return) << int(Antwoord::Nee);
        QTest::newRow("Annuleren met Enter") << int(Knoppen::OKAnnuleren) << QStringLiteral("Annuleren") << int(Qt::Key_Return)
                                             << int(Antwoord::Annuleren);
        QTest::newRow("OK met Enter") << int(Knoppen::OKAnnuleren) << QStringLiteral("OK") << int(Qt::Key_Enter) << int(Antwoord::OK);
    }
    void boxKnopMetEnterOfSpatie()
    {
        QFETCH(int, knoppen);
        QFETCH(QString, knop);
        QFETCH(int, toets);
        QFETCH(int, antwoord);
        QWidget ouder;
        ouder.show();
        QtDialoog dialoog([&ouder] { return &ouder; });
        bool gedrukt = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            for (QPushButton* b : box->findChildren<QPushButton*>()) {
                if (b->text() == knop) {
                    b->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(b, static_cast<Qt::Key>(toets));
                    gedrukt = true;
                }
            }
            if (QApplication::activeModalWidget() == box)
                box->close(); // not answered by the key: Escape's answer
        });
        // "Nee" and "Annuleren" are the default buttons here, so Enter on another
        // button is not simply the default's Enter.
        const Antwoord a = dialoog.toon({QStringLiteral("Zeker?"), {}, Icoon::Vraag, static_cast<Knoppen>(knoppen),
                                         static_cast<Knoppen>(knoppen) == Knoppen::JaNee ? Antwoord::Nee : Antwoord::Annuleren});
        QVERIFY(gedrukt);
        QCOMPARE(int(a), antwoord);
    }

    // A list with the focus and nothing selected, as the screens fill it: the
    // focus rectangle is on the first entry, Enter chooses the entry with the
    // focus rectangle, the first arrow selects it, and the other keys select
    // the entry they move to.
    void lijstMetToetsen_data()
    {
        QTest::addColumn<QList<int>>("toetsen");
        QTest::addColumn<int>("gekozen");
        QTest::newRow("Enter alleen") << QList<int>{Qt::Key_Return} << 0;
        QTest::newRow("pijl omlaag") << QList<int>{Qt::Key_Down, Qt::Key_Return} << 0;
        QTest::newRow("twee keer pijl omlaag") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << 1;
        QTest::newRow("pijl omhoog") << QList<int>{Qt::Key_Up, Qt::Key_Enter} << 0;
        QTest::newRow("Home op de eerste") << QList<int>{Qt::Key_Home, Qt::Key_Return} << 0;
        QTest::newRow("End") << QList<int>{Qt::Key_End, Qt::Key_Return} << 2;
        QTest::newRow("Home, pijl omlaag") << QList<int>{Qt::Key_Home, Qt::Key_Down, Qt::Key_Return} << 1;
        QTest::newRow("End, pijl omhoog") << QList<int>{Qt::Key_End, Qt::Key_Up, Qt::Key_Return} << 1;
        QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home, Qt::Key_Enter} << 0;
        QTest::newRow("PageDown") << QList<int>{Qt::Key_PageDown, Qt::Key_Return} << 2;
        QTest::newRow("letter") << QList<int>{Qt::Key_3, Qt::Key_Return} << 2;
    }
    void lijstMetToetsen()
    {
        QFETCH(QList<int>, toetsen);
        QFETCH(int, gekozen);
        // The focus comes to the filled list, or the list keeps the focus while
        // it is filled anew, as the class list does when it becomes the name list.
        for (const bool behouden : {false, true}) {
            QWidget ouder;
            ouder.resize(200, 200);
            Lijst lijst(&ouder, QStringLiteral("List1"), QRect(0, 0, 161, 162));
            ouder.show();
            QVERIFY(QTest::qWaitForWindowActive(&ouder));
            if (behouden)
                lijst.setFocus();
            else
                lijst.clearFocus();
            lijst.vul({QStringLiteral("1A"), QStringLiteral("2B"), QStringLiteral("3C")});
            lijst.setFocus();
            QVERIFY(lijst.hasFocus());
            QCOMPARE(lijst.currentRow(), 0);
            QVERIFY(lijst.selectedItems().isEmpty());
            QList<int> keuzes;
            connect(&lijst, &Lijst::gekozen, &lijst, [&] { keuzes << lijst.gekozenPositie(); });
            for (int toets : toetsen)
                QTest::keyClick(&lijst, static_cast<Qt::Key>(toets));
            QCOMPARE(keuzes, QList<int>({gekozen}));
            // What was chosen is what the list shows selected.
            if (gekozen >= 0) {
                QCOMPARE(lijst.currentRow(), gekozen);
                QVERIFY(lijst.item(gekozen)->isSelected());
            }
        }
    }

    // The scroll bar of the instrument (0,00 mm at the left, 120; a step
    // 0,05 mm) by keys from 6,00 mm: where each key leaves it, and what a
    // screen reader hears.
    void schuifbalkMetToetsen_data()
    {
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("waarde");
        QTest::addColumn<QString>("gehoord");
        QTest::newRow("Right") << int(Qt::Key_Right) << -1 << QStringLiteral("6,05 mm");
        QTest::newRow("Left") << int(Qt::Key_Left) << 1 << QStringLiteral("5,95 mm");
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << -20 << QStringLiteral("7,00 mm");
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 20 << QStringLiteral("5,00 mm");
        QTest::newRow("Home") << int(Qt::Key_Home) << 120 << QStringLiteral("0,00 mm");
        QTest::newRow("End") << int(Qt::Key_End) << -2880 << QStringLiteral("150,00 mm");
    }
    void schuifbalkMetToetsen()
    {
        QFETCH(int, toets);
        QFETCH(int, waarde);
        QFETCH(QString, gehoord);
        QWidget ouder;
        Schuifbalk balk(&ouder, QStringLiteral("HScroll1_Nonius"), QRect(0, 0, 121, 17));
        balk.zetBereik(120, -2880);
        balk.zetStappen(1, 120);
        balk.zetToetspagina(20);
        balk.zetWaarde(0);
        balk.waardeGetal = [](int w) { return (120 - w) / 20.0; };
        balk.zetToegankelijk(QStringLiteral("Stand van de glijpeiler"),
                             [](int w) -> QString {
                                 QString mm = QString::number((120 - w) / 20.0, 'f', 2);
                                 mm.replace(QLatin1Char('.'), QLatin1Char(','));
                                 return mm + QStringLiteral(" mm");
                             });
        QList<int> veranderd;
        connect(&balk, &Schuifbalk::veranderd, &balk, [&](int w) { veranderd << w; });
        // Tab reaches it; a click leaves the keyboard where it was.
        QCOMPARE(balk.balk()->focusPolicy(), Qt::TabFocus);
        QTest::keyClick(balk.balk(), static_cast<Qt::Key>(toets));
        QCOMPARE(balk.waarde(), waarde);
        QCOMPARE(veranderd, QList<int>{waarde});
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(balk.balk());
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Stand van de glijpeiler"));
        QCOMPARE(i->text(QAccessible::Value), gehoord);
        QCOMPARE(i->role(), QAccessible::Slider);
        QVERIFY(i->valueInterface());
        QCOMPARE(i->valueInterface()->currentValue().toDouble(), (120 - waarde) / 20.0);
    }

    // The focus frame: two solid pixels inside the bevel, only while focused.
    void knopToontDeFocus()
    {
        QWidget ouder;
        ouder.resize(200, 60);
        Knop knop(&ouder, QStringLiteral("Knop_Verder"), QRect(10, 10, 105, 26), QStringLiteral("Verder"));
        Knop ander(&ouder, QStringLiteral("Knop_Terug"), QRect(120, 10, 60, 26), QStringLiteral("Terug"));
        ouder.show();
        QVERIFY(QTest::qWaitForWindowActive(&ouder));
        ander.setFocus();
        const QImage zonder = knop.grab().toImage();
        knop.setFocus();
        const QImage met = knop.grab().toImage();
        const qreal d = met.devicePixelRatio();
        for (const QPoint p : {QPoint(3, 13), QPoint(4, 13), QPoint(50, 3), QPoint(50, 4), QPoint(101, 13), QPoint(50, 22)}) {
            const QPoint px(qRound(p.x() * d), qRound(p.y() * d));
            QCOMPARE(QColor(met.pixel(px)), QColor(Qt::black));
            QVERIFY(QColor(zonder.pixel(px)) != QColor(Qt::black));
        }
    }

    // A drawing with places to choose: Tab reaches it, the arrows move the
    // cursor, Enter clicks the middle of the place as the mouse would. The
    // cursor is on the screen only: the drawing itself stays as it was.
    void plekkenOpEenTekening()
    {
        QWidget ouder;
        ouder.resize(300, 100);
        Knop knop(&ouder, QStringLiteral("Knop_Verder"), QRect(0, 70, 80, 25), QStringLiteral("Verder"));
        Tekenvlak vlak(&ouder);
        vlak.plaats(0, 0, 300, 60);
        vlak.zetAchtergrond(Qt::white);
        vlak.zetEenheden(15);
        QList<QPointF> kliks;
        vlak.bijMuisNeer = [&](QPointF p, Qt::MouseButton) { kliks << p; };
        QCOMPARE(vlak.focusPolicy(), Qt::NoFocus);
        vlak.zetPlekken({{QRectF(150, 150, 600, 300), QStringLiteral("onderdeel 1 van 2")},
                         {QRectF(1500, 150, 600, 300), QStringLiteral("onderdeel 2 van 2")}});
        QCOMPARE(vlak.focusPolicy(), Qt::TabFocus);
        ouder.show();
        QVERIFY(QTest::qWaitForWindowActive(&ouder));
        const QImage tekening = vlak.samengesteld();
        vlak.setFocus();
        QTest::keyClick(&vlak, Qt::Key_Right);
        QCOMPARE(vlak.plek(), 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(&vlak)->text(QAccessible::Name), QStringLiteral("onderdeel 2 van 2"));
        QTest::keyClick(&vlak, Qt::Key_Right); // the last stays the last
        QTest::keyClick(&vlak, Qt::Key_Return);
        QCOMPARE(kliks, QList<QPointF>{QPointF(1800, 300)});
        QTest::keyClick(&vlak, Qt::Key_Home);
        QTest::keyClick(&vlak, Qt::Key_Space);
        QCOMPARE(kliks.last(), QPointF(450, 300));
        const QImage scherm = vlak.grab().toImage();
        const qreal d = scherm.devicePixelRatio();
        QCOMPARE(QColor(scherm.pixel(qRound(7 * d), qRound(15 * d))), QColor(Qt::black)); // the frame left of place 1
        QCOMPARE(vlak.samengesteld(), tekening);
        // Nothing left to choose: the keyboard goes back to the control before.
        vlak.zetPlekken({});
        QCOMPARE(vlak.focusPolicy(), Qt::NoFocus);
        QVERIFY(knop.hasFocus());
    }

    void opschriftInWoorden_data()
    {
        QTest::addColumn<QString>("opschrift");
        QTest::addColumn<QString>("woorden");
        QTest::newRow("gespatieerd") << QStringLiteral("S T O P P E N") << QStringLiteral("Stoppen");
        QTest::newRow("lange spaties") << QStringLiteral("Les 1         Benamingen.") << QStringLiteral("Les 1 Benamingen.");
        QTest::newRow("gewoon") << QStringLiteral("Leerling BEHEER") << QStringLiteral("Leerling BEHEER");
        QTest::newRow("een letter") << QStringLiteral("?") << QStringLiteral("?");
    }
    void opschriftInWoorden()
    {
        QFETCH(QString, opschrift);
        QFETCH(QString, woorden);
        QCOMPARE(Voorlezen::inWoorden(opschrift), woorden);
        QWidget ouder;
        Knop knop(&ouder, QStringLiteral("CmdStoppen"), QRect(0, 0, 137, 25), opschrift);
        QCOMPARE(QAccessible::queryAccessibleInterface(&knop)->text(QAccessible::Name).simplified(), woorden);
    }
};

GLIJPEIL_TEST_MAIN(TestScherm)
#include "TestScherm.moc"
