// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "platform/Bedieningen.h"
#include "platform/Paneel3D.h"
#include "platform/Palet.h"
#include "records/Leerlingbestand.h"
#include "signin/HoofdmenuVolgsysteem.h"
#include "records/Instellingenbestand.h"
#include "teacher/Klasoverzicht.h"
#include "teacher/Leraarmodule.h"

#include "support/Tijdelijk.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMap>

using namespace Qt::StringLiterals;

// The teacher module's states and buttons, and class and pupil management,
// driven as a teacher drives them.
class TestLeraarmodule : public QObject {
    Q_OBJECT

    static const inline QStringList Onderknoppen = {
        QStringLiteral("Cmd_Voegtoe"), QStringLiteral("Command2"),        QStringLiteral("Command3"),  QStringLiteral("Command4"),
        QStringLiteral("Command10"),   QStringLiteral("CMD_Meetwaarden"), QStringLiteral("Command14"), QStringLiteral("CmdStoppen")};

    // Builds "Kind1 Achter1", "Kind2 Achter2" and so on, numbered from 1. When aantal is 0 or less
    // the list is empty. The prefix goes straight before the number, so namen(3, "K2") gives "K21
    // Achter1" up to "K23 Achter3". Tests read this first-name part back as "Kind2" or "Kind3".
    static QStringList namen(int aantal, const QString& voorvoegsel = QStringLiteral("Kind"))
    {
        QStringList r;
        for (int i = 1; i <= aantal; ++i)
            r << voorvoegsel + QString::number(i) + QStringLiteral(" Achter") + QString::number(i);
        return r;
    }
    // "+" shown and enabled, "-" shown and disabled, "." hidden; then the captions that matter.
    static QString knoppen(Proefprogramma& t)
    {
        QString r;
        // Gives one character per button, in the order of Onderknoppen. Visibility is tested
        // first, so a hidden button reads '.' whether it is enabled or not. For example ".++.+..+"
        // means Command2, Command3, Command10 and CmdStoppen are shown and enabled, and the other
        // four are hidden.
        for (const QString& n : Onderknoppen) {
            QWidget* k = t.bediening(n);
            r += !k->isVisible() ? QLatin1Char('.') : k->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
        }
        return r;
    }
    // Returns the button's caption as it stands, so tests can see captions that change with the
    // state.
    static QString opschrift(Proefprogramma& t, const QString& knop) { return t.bediening<QPushButton>(knop)->text(); }
    // Reads the class name stored in the first record of class klas's block. The stored text keeps
    // the '#' in front and the padding, so tests compare against "#Klas12345" or trim it.
    static QString klasnaam(const QString& map, int klas) { return Klassen::lees(map, Leerlingbestand::RecordNummer(klas, 1)).KlasNaam; }
    static QString voornaam(const QString& map, int klas, int slot)
    {
        // Trims the padding. The stored first name is blank-padded to 15 characters, for example
        // "Ada" followed by twelve spaces.
        return Klassen::lees(map, Leerlingbestand::RecordNummer(klas, slot)).Voornaam.tekst().trimmed();
    }

    using Route = QList<Toestand>;
    // What the teacher does to go from the state the module is in to naar.
    static void stap(Proefprogramma& t, Toestand naar)
    {
        using enum Toestand;
        // Reads the state before acting, because the same target is reached by different controls
        // from different states.
        const Toestand nu = t.p().SchermToestand;
        // Only these six states can be reached from the main screen in one click. Each maps to the
        // bottom button that opens it.
        static const QMap<Toestand, QString> vanHoofdscherm = {
            {KlasnaamTypen, QStringLiteral("Cmd_Voegtoe")},  {KlasWissen, QStringLiteral("Command2")},
            {KlasBeheren, QStringLiteral("Command3")},       {KlasVoorResultaten, QStringLiteral("Command4")},
            {KlasVoorOverzicht, QStringLiteral("Command10")}, {Referentiematen, QStringLiteral("CMD_Meetwaarden")}};
        // Going home uses Command9 from the two pupil states and CmdStoppen from every other state
        // except KlasWissen. From KlasWissen the route falls through to choosing list entry 0.
        // That choice raises the delete question, and its queued answer decides the outcome before
        // the module returns to the main screen.
        if (naar == Hoofdscherm && nu != KlasWissen)
            QVERIFY(t.klik(nu == LeerlingenTypen || nu == LeerlingenBekijken ? QStringLiteral("Command9") : QStringLiteral("CmdStoppen")));
        else if (nu == Hoofdscherm)
            QVERIFY(t.klik(vanHoofdscherm.value(naar)));
        else if (naar == LeerlingenTypen) {
            // A new class needs a name first. Typing "Nieuw" and pressing Return in the name field
            // moves on to typing pupils.
            t.typ(QStringLiteral("Text1"), QStringLiteral("Nieuw"));
            t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        } else if (naar == ResultatenMetLijst)
            QVERIFY(t.klik(QStringLiteral("Command2")));
        else
            t.kies(QStringLiteral("List1"), 0);
        // Checking each step's target stops a route at the step that went wrong rather than at the
        // final comparison.
        QCOMPARE(t.p().SchermToestand, naar);
    }

private slots:
    // Each row gives a route from the main screen, the expected button string in Onderknoppen
    // order, and the expected captions of Command2, Command3, Command10 and Command14.
    void knoppenPerToestand_data()
    {
        using enum Toestand;
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("knoppen");
        QTest::addColumn<QStringList>("opschriften"); // Command2, Command3, Command10, Command14
        // These are the main screen's captions. Note the capital L in "KLas WISSEN" at first
        // entry; the row "resultaten en terug" expects "Klas WISSEN" instead.
        const QStringList hoofd = {QStringLiteral("KLas WISSEN"), QStringLiteral("Leerling BEHEER"), QStringLiteral("Resultaten per KLAS"),
                                   QStringLiteral("Wijzig Wachtwoord")};
        // In the results states Command2, Command3 and Command10 take the captions for the pupil
        // list and for leafing through pupils.
        const QStringList resultaten = {QStringLiteral("Leerlinglijst"), QStringLiteral("Vorige leerling"), QStringLiteral("Volgende leerling"),
                                        QStringLiteral("Wijzig Wachtwoord")};
        // With one class in the folder, all eight bottom buttons are shown and enabled on the main
        // screen.
        QTest::newRow("hoofdscherm") << Route{} << "++++++++" << hoofd;
        // While a class name or pupils are typed, or a class is chosen, every bottom button stays
        // visible but disabled.
        QTest::newRow("klasnaam") << Route{KlasnaamTypen} << "--------" << hoofd;
        QTest::newRow("leerlingen typen") << Route{KlasnaamTypen, LeerlingenTypen} << "--------" << hoofd;
        QTest::newRow("klas wissen") << Route{KlasWissen} << "--------" << hoofd;
        QTest::newRow("klas kiezen") << Route{KlasBeheren} << "--------" << hoofd;
        QTest::newRow("leerlingen bekijken") << Route{KlasBeheren, LeerlingenBekijken} << "--------" << hoofd;
        // Choosing a class for results hides Cmd_Voegtoe, Command4, CMD_Meetwaarden and Command14.
        // The other four stay shown but disabled until a class is chosen.
        QTest::newRow("klas voor resultaten") << Route{KlasVoorResultaten} << ".--.-..-" << hoofd;
        // Once a class is chosen, Command2, Command3, Command10 and CmdStoppen are enabled. Per
        // the captions, these are for the pupil list, previous pupil, next pupil and stop.
        QTest::newRow("resultaten") << Route{KlasVoorResultaten, Resultaten} << ".++.+..+" << resultaten;
        QTest::newRow("leerlinglijst") << Route{KlasVoorResultaten, Resultaten, ResultatenMetLijst} << ".++.+..+" << resultaten;
        // Only CmdStoppen is shown here, and it is disabled.
        QTest::newRow("klas voor overzicht") << Route{KlasVoorOverzicht} << ".......-" << hoofd;
        // In the overview Command14 comes back, enabled, captioned for printing, next to an
        // enabled CmdStoppen.
        QTest::newRow("overzicht") << Route{KlasVoorOverzicht, Overzicht} << "......++"
                                   << QStringList{hoofd[0], hoofd[1], hoofd[2], QStringLiteral("Afdrukken Printer")};
        // On the references screen only CmdStoppen is shown and enabled. It is the button stap
        // uses to go home.
        QTest::newRow("referenties") << Route{Referentiematen} << ".......+" << hoofd;
        // Returning from results restores all eight buttons. Command2's caption is pinned here in
        // its "Klas WISSEN" spelling.
        QTest::newRow("resultaten en terug") << Route{KlasVoorResultaten, Resultaten, Hoofdscherm} << "++++++++"
                                             << QStringList{QStringLiteral("Klas WISSEN"), hoofd[1], hoofd[2], hoofd[3]};
        QTest::newRow("overzicht en terug") << Route{KlasVoorOverzicht, Overzicht, Hoofdscherm} << "++++++++" << hoofd;
        QTest::newRow("referenties en terug") << Route{Referentiematen, Hoofdscherm} << "++++++++" << hoofd;
    }
    void knoppenPerToestand()
    {
        QFETCH(Route, route);
        QFETCH(QString, knoppen);
        QFETCH(QStringList, opschriften);
        Proefprogramma t;
        // The class is written to the folder before signing in as teacher, so the module starts
        // with one class.
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(2));
        t.alsLeraar();
        for (Toestand naar : route) {
            stap(t, naar);
            // A failing QCOMPARE or QVERIFY inside stap only returns from stap. This check ends
            // the test function as well, before later steps run in the wrong state.
            if (QTest::currentTestFailed())
                return;
        }
        // The state is read after the route, to decide whether the header panel should show.
        const Toestand toestand = t.p().SchermToestand;
        QCOMPARE(TestLeraarmodule::knoppen(t), knoppen);
        QCOMPARE(opschrift(t, QStringLiteral("Command2")), opschriften[0]);
        QCOMPARE(opschrift(t, QStringLiteral("Command3")), opschriften[1]);
        QCOMPARE(opschrift(t, QStringLiteral("Command10")), opschriften[2]);
        QCOMPARE(opschrift(t, QStringLiteral("Command14")), opschriften[3]);
        // The header stands above every state but the results and the overview.
        const bool kop = !QList<Toestand>{Toestand::Resultaten, Toestand::ResultatenMetLijst, Toestand::Overzicht}.contains(toestand);
        QCOMPARE(t.bediening(QStringLiteral("Panel_Kop"))->isVisible(), kop);
        if (kop)
            QCOMPARE(t.bediening<Paneel3D>(QStringLiteral("Panel_Kop"))->opschrift(), QStringLiteral("  LERAAR-MODULE      werken met de glijpeiler."));
        // Any message-box mismatch recorded during the test is printed as the failure text.
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // However the teacher comes back to the main screen, it is the same screen:
    // nothing of the state left stays, the captions are the main screen's, and
    // only the buttons that work on a class wait for there to be one.
    void eenWegTerug_data()
    {
        using enum Toestand;
        QTest::addColumn<bool>("metKlas");
        QTest::addColumn<Route>("route");
        QTest::addColumn<int>("getypt");  // pupils stored while typing a new class
        QTest::addColumn<bool>("wissen"); // OK to the delete question
        QTest::addColumn<QString>("knoppen");
        // Without a class the four class buttons (Command2, Command3, Command4 and Command10) are
        // disabled. Adding, references, password and stop stay usable.
        QTest::newRow("binnenkomst zonder klas") << false << Route{} << 0 << false << "+----+++";
        QTest::newRow("referenties zonder klas") << false << Route{Referentiematen, Hoofdscherm} << 0 << false << "+----+++";
        // A new class left without typing a pupil is dropped, so the buttons are the same as with
        // no class at all.
        QTest::newRow("nieuwe klas vervalt") << false << Route{KlasnaamTypen, LeerlingenTypen, Hoofdscherm} << 0 << false << "+----+++";
        // One stored pupil is enough for the new class to count, so all eight buttons are enabled.
        QTest::newRow("eerste klas") << false << Route{KlasnaamTypen, LeerlingenTypen, Hoofdscherm} << 1 << false << "++++++++";
        // Deleting the only class, answering OK, brings back the no-class buttons. With Annuleren,
        // in the next row, everything stays enabled.
        QTest::newRow("enige klas gewist") << true << Route{KlasWissen, Hoofdscherm} << 0 << true << "+----+++";
        QTest::newRow("wissen geannuleerd") << true << Route{KlasWissen, Hoofdscherm} << 0 << false << "++++++++";
        QTest::newRow("leerlingen bekeken") << true << Route{KlasBeheren, LeerlingenBekijken, Hoofdscherm} << 0 << false << "++++++++";
        // Two pupils typed into a second class leave both classes in place.
        QTest::newRow("nieuwe klas erbij") << true << Route{KlasnaamTypen, LeerlingenTypen, Hoofdscherm} << 2 << false << "++++++++";
        QTest::newRow("resultaten met lijst") << true << Route{KlasVoorResultaten, Resultaten, ResultatenMetLijst, Hoofdscherm} << 0 << false
                                              << "++++++++";
        QTest::newRow("overzicht") << true << Route{KlasVoorOverzicht, Overzicht, Hoofdscherm} << 0 << false << "++++++++";
        QTest::newRow("referenties") << true << Route{Referentiematen, Hoofdscherm} << 0 << false << "++++++++";
    }
    // The folder starts with or without class 3A as the row says. Each route step may first answer
    // the delete question or type pupils, depending on the state it leaves.
    void eenWegTerug()
    {
        QFETCH(bool, metKlas);
        QFETCH(Route, route);
        QFETCH(int, getypt);
        QFETCH(bool, wissen);
        QFETCH(QString, knoppen);
        Proefprogramma t;
        if (metKlas)
            Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(2));
        t.alsLeraar();
        for (Toestand naar : route) {
            const Toestand nu = t.p().SchermToestand;
            // The answer is queued before stap chooses the class, because the question box appears
            // during that choice. verwachtDeel matches only part of the text, so the class name in
            // front does not matter.
            if (nu == Toestand::KlasWissen)
                t.dialoog.verwachtDeel(QStringLiteral("zal worden gewist."), wissen ? Antwoord::OK : Antwoord::Annuleren);
            // Pupils are typed only while in LeerlingenTypen, before the step back home. Each one
            // is stored with Command8 as Ada0, Ada1 and so on, with surname Zee.
            for (int i = 0; nu == Toestand::LeerlingenTypen && i < getypt; ++i) {
                t.typ(QStringLiteral("Text2"), QStringLiteral("Ada%1").arg(i));
                t.typ(QStringLiteral("Text3"), QStringLiteral("Zee"));
                QVERIFY(t.klik(QStringLiteral("Command8")));
            }
            stap(t, naar);
            if (QTest::currentTestFailed())
                return;
        }
        // Captions are checked after every route, so no state's relabelling may survive the
        // return.
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        QCOMPARE(TestLeraarmodule::knoppen(t), knoppen);
        QCOMPARE(opschrift(t, QStringLiteral("Command3")), QStringLiteral("Leerling BEHEER"));
        QCOMPARE(opschrift(t, QStringLiteral("Command10")), QStringLiteral("Resultaten per KLAS"));
        QCOMPARE(opschrift(t, QStringLiteral("Command14")), QStringLiteral("Wijzig Wachtwoord"));
        QStringList blijven;
        // The names of still-visible controls are collected instead of asserting one by one. This
        // lets a single failure list every control left over from another state.
        for (const char* naam : {"Panel_Info", "Panel_List1", "List2", "Panel_Command", "Text1", "Label8", "Option1_0", "Option1_3",
                                 "CMD_Klas_Naam_Toevoegen", "CMD_Help", "Panel_Schoolnaam"})
            if (t.bediening(QString::fromLatin1(naam))->isVisible())
                blijven << QString::fromLatin1(naam);
        QCOMPARE(blijven, QStringList());
        QVERIFY(t.bediening(QStringLiteral("Panel_Kop"))->isVisible());
        // Management mode is back at 0 on the main screen, whichever state was left.
        QCOMPARE(t.p().BeheerModus, 0);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // In the states where a class is still to be typed or chosen every bottom
    // button is disabled: Escape, in the control that has the keyboard, leads
    // back to the main screen and changes nothing.
    void escapeTerugZonderIetsTeVeranderen_data()
    {
        using enum Toestand;
        QTest::addColumn<Toestand>("toestand");
        QTest::newRow("klas toevoegen") << KlasnaamTypen;
        QTest::newRow("klas wissen") << KlasWissen;
        QTest::newRow("leerling beheer") << KlasBeheren;
        QTest::newRow("resultaten per leerling") << KlasVoorResultaten;
        QTest::newRow("resultaten per klas") << KlasVoorOverzicht;
    }
    void escapeTerugZonderIetsTeVeranderen()
    {
        QFETCH(Toestand, toestand);
        Proefprogramma t;
        // Two classes give the lists a second entry, so Key_Down can move the selection without
        // choosing anything.
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(2));
        Klassen::voegToe(t.map.pad(), QStringLiteral("4B"), namen(1));
        // The data file is captured before sign-in and compared byte for byte after Escape.
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        t.alsLeraar();
        QWidget& venster = t.glijpeil().achtergrond();
        venster.activateWindow();
        // The window must be active for focusWidget to return the control that has the keyboard.
        // qWaitForWindowActive returns false if that does not happen in time.
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        stap(t, toestand);
        // In KlasnaamTypen a name is typed but not confirmed, so Escape has to drop typed text
        // rather than an empty field.
        if (toestand == Toestand::KlasnaamTypen)
            t.typ(QStringLiteral("Text1"), QStringLiteral("5C"));
        else
            QTest::keyClick(venster.focusWidget(), Qt::Key_Down); // a class selected, not chosen
        // Without a focus widget the key clicks would have no target, so its presence is checked
        // first.
        QVERIFY(venster.focusWidget());
        QTest::keyClick(venster.focusWidget(), Qt::Key_Escape);
        Proefprogramma::verwerk();
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        QCOMPARE(TestLeraarmodule::knoppen(t), QStringLiteral("++++++++"));
        QVERIFY(!t.bediening(QStringLiteral("Panel_Info"))->isVisible());
        // Still two classes: nothing was deleted from KlasWissen, and no class was added from
        // KlasnaamTypen.
        QCOMPARE(t.p().AantalKlassen, 2);
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), voor);
        // And from the main screen on as before.
        stap(t, Toestand::KlasBeheren);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // The teacher module opened with the built-in password asks for one of
    // the teacher's own; it may be put off once in a run, and a new password
    // is neither empty nor the built-in one. In a folder without classes the
    // module then opens on the first class's name.
    void eenEigenWachtwoord_data()
    {
        QTest::addColumn<bool>("metKlas");
        // The rows feed these answers to the password input box one at a time. A null entry
        // cancels the box, while an empty but non-null entry confirms it with nothing typed.
        QTest::addColumn<QStringList>("getypt"); // answers to the password box, in turn; null: Annuleren
        QTest::addColumn<QString>("wachtwoord"); // the teacher password afterwards
        QTest::addColumn<Toestand>("toestand");
        // With no class in the folder, an accepted password leads straight to typing the first
        // class's name.
        QTest::newRow("chosen, no class yet: on to the first class")
            << false << QStringList{u"Kaas"_s} << u"Kaas"_s << Toestand::KlasnaamTypen;
        QTest::newRow("chosen, with classes: the main screen") << true << QStringList{u"Kaas"_s} << u"Kaas"_s << Toestand::Hoofdscherm;
        // Three answers in turn. The empty one is refused, "wolkenlaan" is refused because it
        // matches the built-in password in upper case, and "Eigen" is then kept with its case.
        QTest::newRow("empty and the built-in one are refused")
            << true << QStringList{QString(u""_s), u"wolkenlaan"_s, u"Eigen"_s} << u"Eigen"_s << Toestand::Hoofdscherm;
        // Cancelling leaves the built-in password in memory and in the settings file.
        QTest::newRow("cancelled: put off, as Later") << true << QStringList{QString()} << u"WOLKENLAAN"_s << Toestand::Hoofdscherm;
    }
    void eenEigenWachtwoord()
    {
        QFETCH(bool, metKlas);
        QFETCH(QStringList, getypt);
        QFETCH(QString, wachtwoord);
        QFETCH(Toestand, toestand);
        Proefprogramma t;
        if (metKlas)
            Klassen::voegToe(t.map.pad(), u"3A"_s, namen(1));
        // The program starts without signing in. The teacher module is opened by hand with the
        // built-in password on the lines below.
        t.opstarten();
        // All boxes are queued before the click that opens the module. They must appear in this
        // order: the question, then one input box per answer, plus the follow-up message for each
        // cancelled or refused answer.
        t.dialoog.verwacht(Leraarmodule::EersteWachtwoordVraag, Antwoord::OK, Leraarmodule::EersteWachtwoordTitel, Knoppen::OKAnnuleren);
        for (const QString& antwoord : getypt) {
            // A null answer becomes std::nullopt, which cancels the input box. Any other string is
            // typed and confirmed.
            t.dialoog.verwachtInvoer(antwoord.isNull() ? std::nullopt : std::optional<QString>(antwoord), Leraarmodule::EersteWachtwoordTitel);
            // Cancelling is followed by the "Later" notice. An empty answer, or one equal to
            // WOLKENLAAN in upper case, is followed by the refusal message. Any other answer ends
            // the sequence.
            if (antwoord.isNull())
                t.dialoog.verwacht(Leraarmodule::EersteWachtwoordLater, Antwoord::OK, Leraarmodule::EersteWachtwoordTitel);
            else if (antwoord.isEmpty() || antwoord.toUpper() == u"WOLKENLAAN"_s)
                t.dialoog.verwacht(Leraarmodule::WachtwoordNietAnders, Antwoord::OK, Leraarmodule::EersteWachtwoordTitel);
        }
        QVERIFY(t.klik(u"Command3"_s));
        // The built-in password is typed in lower case and is still accepted.
        t.typ(u"Text1"_s, u"wolkenlaan"_s);
        t.toets(u"Text1"_s, Qt::Key_Return);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        QCOMPARE(t.p().SchermToestand, toestand);
        QCOMPARE(t.p().LeraarWachtwoord, wachtwoord);
        // The password is read back through Instellingenbestand as well as from memory, so it must
        // have been written to the folder.
        QCOMPARE(Instellingenbestand(t.map.pad(), [] { return 40; }).LeesInstellingen().wachtwoord, wachtwoord);
        // The first box shown is the question, and in this run it offers both "Nu kiezen" and
        // "Later".
        QCOMPARE(t.dialoog.getoond().first().melding.knopteksten, QStringList({u"Nu kiezen"_s, u"Later"_s}));
        // When the module opens on the first class's name, the instruction panel asks for that
        // name.
        if (toestand == Toestand::KlasnaamTypen)
            QCOMPARE(t.bediening<Paneel3D>(u"Panel_Instructie"_s)->opschrift(), u"Klas toevoegen, voer de naam in."_s);
    }

    // Put off once, the question comes back at the next opening of the
    // module in the same run without "Later"; giving up there keeps the
    // module closed, and nothing is written.
    void eenmaalUitstellen()
    {
        Proefprogramma t;
        t.alsLeraar(); // put off: "Later"
        // Stopping from the main screen leads to KlasKiezen with Label_EersteGebruik shown.
        QVERIFY(t.klik(u"CmdStoppen"_s));
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        QVERIFY(t.bediening(u"Label_EersteGebruik"_s)->isVisible());
        // The settings file is captured so the check at the end can show that nothing was written.
        const QByteArray ini = t.map.lees(u"GLIJPEIL.INI"_s);
        // The number of boxes shown so far marks where the second opening's boxes begin, for the
        // check below.
        const auto eerder = t.dialoog.getoond().size();
        // At the second opening the question has only an OK button. Cancelling the input box is
        // then followed by the ZonderEigenWachtwoord message.
        t.dialoog.verwacht(Leraarmodule::EersteWachtwoordVraag, Antwoord::OK, Leraarmodule::EersteWachtwoordTitel, Knoppen::OK)
            .verwachtInvoer(std::nullopt, Leraarmodule::EersteWachtwoordTitel)
            .verwacht(Leraarmodule::ZonderEigenWachtwoord, Antwoord::OK, Leraarmodule::EersteWachtwoordTitel);
        QVERIFY(t.klik(u"Command3"_s));
        t.typ(u"Text1"_s, u"wolkenlaan"_s);
        t.toets(u"Text1"_s, Qt::Key_Return);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        // "Later" is gone from the second question in the same run.
        QCOMPARE(t.dialoog.getoond().at(eerder).melding.knopteksten, QStringList({u"Nu kiezen"_s}));
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        QVERIFY(t.bediening(u"Label_EersteGebruik"_s)->isVisible());
        // The module stays closed: its add button is not shown.
        QVERIFY(!t.bediening(u"Cmd_Voegtoe"_s)->isVisible());
        QCOMPARE(t.map.lees(u"GLIJPEIL.INI"_s), ini);
    }

    void zonderKlassenAlleenToevoegen()
    {
        Proefprogramma t;
        t.alsLeraar();
        // With no class only Cmd_Voegtoe, CMD_Meetwaarden, Command14 and CmdStoppen are usable.
        QCOMPARE(knoppen(t), QStringLiteral("+----+++"));
        // The first class, with two pupils typed in (names trimmed), then Stoppen.
        QVERIFY(t.klik(QStringLiteral("Cmd_Voegtoe")));
        t.typ(QStringLiteral("Text1"), QStringLiteral("Klas1234567")); // nine characters fit
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        // The 11 typed characters "Klas1234567" are cut to the first nine, "Klas12345", shown in
        // the instruction.
        QCOMPARE(t.bediening<Paneel3D>(QStringLiteral("Panel_Instructie"))->opschrift(), QStringLiteral("Invoeren van klas : Klas12345"));
        // Clicking Command8 before any pupil name is typed is refused with this message. The
        // expectation is queued before the click that raises it.
        t.dialoog.verwacht(QStringLiteral("U moet de naam nog invullen !!"));
        QVERIFY(t.klik(QStringLiteral("Command8")));
        // " Ada " is stored with its leading blank removed, as "Ada" padded to 15. "Bo" comes back
        // as "Bo" after trimming.
        for (const QString& naam : {QStringLiteral(" Ada "), QStringLiteral("Bo")}) {
            t.typ(QStringLiteral("Text2"), naam);
            t.typ(QStringLiteral("Text3"), QStringLiteral("Zee"));
            QVERIFY(t.klik(QStringLiteral("Command8")));
        }
        // After two stored pupils the counter shows the next slot, 3, with a leading blank.
        QCOMPARE(t.bediening<QLabel>(QStringLiteral("Label8"))->text(), QStringLiteral(" 3"));
        QVERIFY(t.klik(QStringLiteral("Command9")));
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        QCOMPARE(knoppen(t), QStringLiteral("++++++++"));
        // The class name is stored with '#' in front of the cut name, in the first record of block
        // 1.
        QCOMPARE(klasnaam(t.map.pad(), 1), QStringLiteral("#Klas12345"));
        QCOMPARE(Klassen::lees(t.map.pad(), 1).Voornaam.tekst(), QStringLiteral("Ada            "));
        QCOMPARE(voornaam(t.map.pad(), 1, 2), QStringLiteral("Bo"));
        // Every pupil record carries the class name, so record 2 holds it as well.
        QCOMPARE(Klassen::lees(t.map.pad(), 2).KlasNaam.tekst(), QStringLiteral("#Klas12345"));
        QVERIFY(Klassen::lees(t.map.pad(), 3).isLeegSlot());
        // Two pupils still fill a full block: 30 records of 212 bytes, 6360 bytes in all.
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")).size(), 30 * 212);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // After Return on the class name the new class already counts, giving 2. Leaving with Command9
    // without a pupil brings the count back to 1 and leaves the file byte for byte as before.
    void nieuweKlasZonderLeerlingVervalt()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(2));
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("Cmd_Voegtoe")));
        t.typ(QStringLiteral("Text1"), QStringLiteral("Leeg"));
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        QCOMPARE(t.p().AantalKlassen, 2);
        QVERIFY(t.klik(QStringLiteral("Command9")));
        QCOMPARE(t.p().AantalKlassen, 1);
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), voor);
    }

    // Names typed with the keyboard only: Enter moves on from box to box, from
    // the surname to "Toevoegen", and Enter on "Toevoegen" stores the pupil.
    void nieuweKlasMetAlleenHetToetsenbord()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(1));
        t.alsLeraar();
        QWidget& venster = t.glijpeil().achtergrond();
        venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        // Each key goes to whatever control has the keyboard, followed by verwerk, so the focus
        // checks below see where Return moved it.
        auto toets = [&](Qt::Key k) {
            QTest::keyClick(venster.focusWidget(), k);
            Proefprogramma::verwerk();
        };
        QVERIFY(t.klik(QStringLiteral("Cmd_Voegtoe")));
        t.typ(QStringLiteral("Text1"), QStringLiteral("4B"));
        toets(Qt::Key_Return);
        QCOMPARE(t.p().SchermToestand, Toestand::LeerlingenTypen);
        for (const QString& naam : {QStringLiteral("Ada"), QStringLiteral("Bo")}) {
            // The focus starts in the first-name field for each pupil, including after the
            // previous pupil was stored.
            QCOMPARE(venster.focusWidget(), t.bediening(QStringLiteral("Text2")));
            QTest::keyClicks(venster.focusWidget(), naam);
            toets(Qt::Key_Return);
            // Return in the first-name field skips to Text4, the tussenvoegsel field. Return there
            // moves to the surname field, where "Zee" is typed.
            QCOMPARE(venster.focusWidget(), t.bediening(QStringLiteral("Text4")));
            toets(Qt::Key_Return);
            QTest::keyClicks(venster.focusWidget(), QStringLiteral("Zee"));
            toets(Qt::Key_Return);
            QCOMPARE(venster.focusWidget(), t.bediening(QStringLiteral("Command8")));
            toets(Qt::Key_Return); // Toevoegen
        }
        // 3A is class 1, so the new class's pupils are found in block 2.
        QCOMPARE(voornaam(t.map.pad(), 2, 1), QStringLiteral("Ada"));
        QCOMPARE(voornaam(t.map.pad(), 2, 2), QStringLiteral("Bo"));
        QCOMPARE(t.bediening<QLabel>(QStringLiteral("Label8"))->text(), QStringLiteral(" 3"));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void klas2Van4Wissen()
    {
        Proefprogramma t;
        for (const char* k : {"K1", "K2", "K3", "K4"})
            Klassen::voegToe(t.map.pad(), QString::fromLatin1(k), namen(3, QString::fromLatin1(k)));
        // A result is set on pupil 2 of class 4, so the later comparison shows that the moved
        // block carries results with it.
        LeerlingRecord metCijfer = Klassen::lees(t.map.pad(), Leerlingbestand::RecordNummer(4, 2));
        metCijfer.Les5Cijfer = 7;
        Klassen::schrijf(t.map.pad(), Leerlingbestand::RecordNummer(4, 2), metCijfer);
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("Command2")));
        // The question is matched in full, with its CRLF line breaks, title and OK/Annuleren
        // buttons.
        t.dialoog.verwacht(QStringLiteral("Klas K2 zal worden gewist.\r\n\r\nZeker weten?.\r\n"), Antwoord::OK, QStringLiteral("Wis een klas..."),
                           Knoppen::OKAnnuleren);
        // Entry 1 of the list is K2, the second class.
        t.kies(QStringLiteral("List1"), 1);
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        QCOMPARE(t.p().AantalKlassen, 3);
        const QByteArray na = t.map.lees(QStringLiteral("glijpeil.dat"));
        QCOMPARE(na.size(), voor.size()); // the file never shrinks
        // One class block is 30 records of 212 bytes. For example, block 2 is bytes 6360 to 12719.
        const int blok = 30 * 212;
        QCOMPARE(na.mid(0, blok), voor.mid(0, blok));             // class 1 stays
        // The last class is moved into the freed block instead of shifting class 3 down. So bytes
        // 6360 to 12719 now equal the old bytes 19080 to 25439.
        QCOMPARE(na.mid(blok, blok), voor.mid(3 * blok, blok));   // class 4 moved into 2, results and all
        QCOMPARE(na.mid(2 * blok, blok), voor.mid(2 * blok, blok)); // class 3 stays
        // The freed last block is filled with 30 empty records, not cut from the file.
        QCOMPARE(na.mid(3 * blok, blok), codeer(LeerlingRecord::leeg()).repeated(30)); // block 4 emptied
        // The class list now reads 1, 4, 3.
        QVERIFY(t.klik(QStringLiteral("Command4")));
        QCOMPARE(t.bediening<Lijst>(QStringLiteral("List1"))->count(), 3);
        QCOMPARE(t.bediening<Lijst>(QStringLiteral("List1"))->item(1)->text().trimmed(), QStringLiteral("K4"));
        QCOMPARE(t.bediening<Lijst>(QStringLiteral("List1"))->item(2)->text().trimmed(), QStringLiteral("K3"));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void deEnigeKlasWissenEnAnnuleren()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(2));
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("Command2")));
        // Annuleren must leave the file unchanged and all buttons enabled, checked before the real
        // delete.
        t.dialoog.verwachtDeel(QStringLiteral("Klas 3A zal worden gewist."), Antwoord::Annuleren);
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), voor);
        QCOMPARE(knoppen(t), QStringLiteral("++++++++"));
        QVERIFY(t.klik(QStringLiteral("Command2")));
        t.dialoog.verwachtDeel(QStringLiteral("Klas 3A zal worden gewist."), Antwoord::OK);
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(t.p().AantalKlassen, 0);
        // Delete, manage, results stay disabled; adding a class, the references and the password work.
        QCOMPARE(knoppen(t), QStringLiteral("+----+++"));
        // Deleting the only class leaves one block of 30 empty records, 6360 bytes, rather than an
        // empty file.
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), codeer(LeerlingRecord::leeg()).repeated(30));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void leerlingWissen_data()
    {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("slot");
        // getoondNa is the pupil number shown after the delete. For example, deleting 12 of 30
        // shows the pupil moved into 12, and deleting 30 of 30 falls back to 29.
        QTest::addColumn<int>("getoondNa");
        QTest::newRow("midden van een volle klas") << 30 << 12 << 12;
        QTest::newRow("laatste van een volle klas") << 30 << 30 << 29;
        QTest::newRow("laatste van drie") << 3 << 3 << 2;
    }
    void leerlingWissen()
    {
        QFETCH(int, aantal);
        QFETCH(int, slot);
        QFETCH(int, getoondNa);
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(aantal));
        // The record after the deleted one gets a password, so the shift can be seen carrying it.
        // For slot 30 there is no next record, so qMin marks slot 30 itself, which is then
        // deleted.
        LeerlingRecord volgende = Klassen::lees(t.map.pad(), qMin(slot + 1, 30));
        volgende.Wachtwoord = QStringLiteral("#GEHEIM");
        Klassen::schrijf(t.map.pad(), qMin(slot + 1, 30), volgende);
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("Command3")));
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::LeerlingenBekijken);
        // Browsing starts at pupil 1, so slot - 1 clicks on Command5 reach the pupil to delete.
        for (int i = 1; i < slot; ++i)
            QVERIFY(t.klik(QStringLiteral("Command5")));
        QCOMPARE(t.bediening<QLabel>(QStringLiteral("Label8"))->text(), QLatin1Char(' ') + QString::number(slot));
        // Nee is answered first and must leave the file unchanged. The second click answers Ja.
        t.dialoog.verwacht(QStringLiteral("Wis de leerling ?"), Antwoord::Nee, QStringLiteral("Verdrietig."), Knoppen::JaNee);
        QVERIFY(t.klik(QStringLiteral("Command7")));
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), voor);
        t.dialoog.verwacht(QStringLiteral("Wis de leerling ?"), Antwoord::Ja);
        QVERIFY(t.klik(QStringLiteral("Command7")));
        const QByteArray na = t.map.lees(QStringLiteral("glijpeil.dat"));
        for (int s = 1; s < slot; ++s)
            QCOMPARE(na.mid((s - 1) * 212, 212), voor.mid((s - 1) * 212, 212));
        // Each later record moves down one slot. For slot 12 of 30, old records 13 to 30 land in
        // 12 to 29.
        for (int s = slot; s < aantal; ++s) // moved down a slot, password and all
            QCOMPARE(na.mid((s - 1) * 212, 212), voor.mid(s * 212, 212));
        // The last filled slot of the class becomes an empty record.
        QCOMPARE(na.mid((aantal - 1) * 212, 212), codeer(LeerlingRecord::leeg()));
        QCOMPARE(t.p().LeerlingNummer, getoondNa);
        // The first-name field shows the stored, padded first name of the pupil now shown.
        QCOMPARE(t.bediening<QLineEdit>(QStringLiteral("Text2"))->text(), Klassen::lees(t.map.pad(), getoondNa).Voornaam.tekst());
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // Pupils added at sign-in carry no class name of their own. Deleting the
    // first pupil of a class once moved such a record into slot 1: the class
    // ended there, and so did the class list, and the next new class was
    // written over the pupils.
    void eersteLeerlingWissenHoudtDeKlas()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(1));
        Klassen::voegToe(t.map.pad(), QStringLiteral("3B"), namen(2, QStringLiteral("B")));
        // Slots 2 and 3 of class 3A are replaced by 3A pupils without a class name, with results 2
        // and 3 to make them recognisable.
        for (int s = 2; s <= 3; ++s) {
            LeerlingRecord r = Klassen::leerling(QStringLiteral("3A"), QStringLiteral("Kind%1 Achter%1").arg(s));
            r.KlasNaam = QString(); // as adding at sign-in stores them
            r.Les5Cijfer = static_cast<qint16>(s);
            Klassen::schrijf(t.map.pad(), s, r);
        }
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("Command3")));
        t.kies(QStringLiteral("List1"), 0);
        t.dialoog.verwacht(QStringLiteral("Wis de leerling ?"), Antwoord::Ja);
        // After choosing the class the first pupil is shown, so this deletes slot 1.
        QVERIFY(t.klik(QStringLiteral("Command7")));

        // Slot 1 is the former slot 2, results and all, with the class's name.
        const LeerlingRecord eerste = Klassen::lees(t.map.pad(), 1);
        // Old slot 2, taken from its 212 bytes at offset 212, is expected in slot 1 with "#3A"
        // filled in.
        LeerlingRecord verwacht = decodeer(voor.mid(212, 212));
        verwacht.KlasNaam = QStringLiteral("#3A");
        QVERIFY(eerste == verwacht);
        QCOMPARE(voornaam(t.map.pad(), 1, 2), QStringLiteral("Kind3"));
        QVERIFY(Klassen::lees(t.map.pad(), 3).isLeegSlot());
        // Everything from byte 6360 on, class 3B's block, is unchanged.
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")).mid(30 * 212), voor.mid(30 * 212)); // class 3B untouched

        // Both classes are still listed, and a new class takes the block after them.
        QVERIFY(t.klik(QStringLiteral("Command9")));
        QVERIFY(t.klik(QStringLiteral("Cmd_Voegtoe")));
        t.typ(QStringLiteral("Text1"), QStringLiteral("3C"));
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        t.typ(QStringLiteral("Text2"), QStringLiteral("Cas"));
        t.typ(QStringLiteral("Text3"), QStringLiteral("Berg"));
        QVERIFY(t.klik(QStringLiteral("Command8")));
        QVERIFY(t.klik(QStringLiteral("Command9")));
        // The class names are read from the first record of each block, so 3C must have landed in
        // block 3.
        QCOMPARE(klasnaam(t.map.pad(), 1).trimmed(), QStringLiteral("#3A"));
        QCOMPARE(klasnaam(t.map.pad(), 2).trimmed(), QStringLiteral("#3B"));
        QCOMPARE(klasnaam(t.map.pad(), 3).trimmed(), QStringLiteral("#3C"));
        QCOMPARE(voornaam(t.map.pad(), 1, 1), QStringLiteral("Kind2"));
        QCOMPARE(t.p().AantalKlassen, 3);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void deEnigeLeerlingWissenKanNiet()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(1));
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("Command3")));
        t.kies(QStringLiteral("List1"), 0);
        // Ja to the delete question is followed by a refusal, because a class cannot lose its last
        // pupil.
        t.dialoog.verwacht(QStringLiteral("Wis de leerling ?"), Antwoord::Ja)
            .verwacht(QStringLiteral("Het is de laatste leerling. U moet de klas wissen."));
        QVERIFY(t.klik(QStringLiteral("Command7")));
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), voor);
        // The refused delete leaves pupil 1 shown.
        QCOMPARE(t.p().LeerlingNummer, 1);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void bladerenHernoemenToevoegenEnCode()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(2));
        LeerlingRecord tweede = Klassen::lees(t.map.pad(), 2);
        tweede.Wachtwoord = QStringLiteral("#KAAS");
        Klassen::schrijf(t.map.pad(), 2, tweede);
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("Command3")));
        t.kies(QStringLiteral("List1"), 0);
        // The instruction shows the class name padded to 10 characters.
        QCOMPARE(t.bediening<Paneel3D>(QStringLiteral("Panel_Instructie"))->opschrift(), QStringLiteral("Overzicht van klas : 3A       "));
        QCOMPARE(t.bediening<QLineEdit>(QStringLiteral("Text2"))->text(), QStringLiteral("Kind1          "));
        // Previous on the first pupil and next on the last pupil are each refused with a message
        // instead of moving.
        t.dialoog.verwacht(QStringLiteral("Dit is de eerste leerling."));
        QVERIFY(t.klik(QStringLiteral("Command6")));
        QVERIFY(t.klik(QStringLiteral("Command5")));
        t.dialoog.verwacht(QStringLiteral("De laatste leerling van de klas."));
        QVERIFY(t.klik(QStringLiteral("Command5")));
        QCOMPARE(t.p().LeerlingNummer, 2);

        // A rename right after that writes the shown pupil, as typed.
        auto* voornaam = t.bediening<QLineEdit>(QStringLiteral("Text2"));
        // The name is set directly, without typing, so that only Return in the field starts the
        // rename.
        voornaam->setText(QStringLiteral(" Kim "));
        t.dialoog.verwacht(QStringLiteral("Naam wijzigen?"), Antwoord::OK, QStringLiteral("Let op"), Knoppen::OKAnnuleren);
        t.toets(QStringLiteral("Text2"), Qt::Key_Return);
        // A rename keeps the leading blank. " Kim " is stored as " Kim" padded to 15, unlike
        // adding, which dropped the blank of " Ada ".
        QCOMPARE(Klassen::lees(t.map.pad(), 2).Voornaam.tekst(), QStringLiteral(" Kim           "));
        // The rename leaves pupil 2's password as it was.
        QCOMPARE(Klassen::lees(t.map.pad(), 2).Wachtwoord.tekst(), QStringLiteral("#KAAS     "));

        // "Code =": the code is not shown; Yes clears it.
        t.dialoog.verwacht(QStringLiteral("De ingevoerde code is : \r\n\r\n*********\r\n\r\nWilt u deze code wissen?\r\n"), Antwoord::Ja,
                           QStringLiteral("Geheim.!.!"), Knoppen::JaNee);
        // Ja to this box clears the code to 10 blanks.
        QVERIFY(t.klik(QStringLiteral("Command12")));
        QCOMPARE(Klassen::lees(t.map.pad(), 2).Wachtwoord.tekst(), QString(10, QLatin1Char(' ')));
        QVERIFY(t.klik(QStringLiteral("Command12"))); // no password: only a beep
        // The second Command12 click shows no box; it is counted as exactly one beep.
        QCOMPARE(t.dialoog.piepjes(), 1);

        // Adding: the first click gives the free slot, the second stores the names as typed.
        QVERIFY(t.klik(QStringLiteral("Command8")));
        // The first Command8 click switches to adding mode (BeheerModus 2) on the next free slot,
        // 3, and disables Command5.
        QCOMPARE(t.bediening<QLabel>(QStringLiteral("Label8"))->text(), QStringLiteral(" 3"));
        QCOMPARE(t.p().BeheerModus, 2);
        QVERIFY(!t.bediening(QStringLiteral("Command5"))->isEnabled());
        // A second click with empty name fields is refused with this message.
        t.dialoog.verwacht(QStringLiteral("U moet wel een Voor- en Achternaam invullen."));
        QVERIFY(t.klik(QStringLiteral("Command8")));
        t.typ(QStringLiteral("Text2"), QStringLiteral("Lot "));
        t.typ(QStringLiteral("Text3"), QStringLiteral("Veen"));
        QVERIFY(t.klik(QStringLiteral("Command8")));
        // Storing the pupil returns to viewing mode, with the new pupil 3 shown.
        QCOMPARE(t.p().BeheerModus, 1);
        QCOMPARE(t.p().LeerlingNummer, 3);
        QCOMPARE(Klassen::lees(t.map.pad(), 3).Voornaam.tekst(), QStringLiteral("Lot            "));
        // The new record gets the class name from the class, padded to 10.
        QCOMPARE(Klassen::lees(t.map.pad(), 3).KlasNaam.tekst(), QStringLiteral("#3A       "));
        QVERIFY(Klassen::lees(t.map.pad(), 4).isLeegSlot());
        QVERIFY(t.klik(QStringLiteral("Command9")));
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // With 29 pupils, adding is refused, so slot 30 stays empty. The module stays in viewing mode
    // with Command5 enabled.
    void slot30BlijftVrij()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(29));
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("Command3")));
        t.kies(QStringLiteral("List1"), 0);
        t.dialoog.verwacht(QStringLiteral("Er kunnen niet meer leerlingen toegevoegd worden."));
        QVERIFY(t.klik(QStringLiteral("Command8")));
        QCOMPARE(t.p().BeheerModus, 1);
        QVERIFY(t.bediening(QStringLiteral("Command5"))->isEnabled());
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // Names the lists cannot show are refused in the teacher module too,
    // typed or pasted, wherever a name is entered; nothing is stored.
    void namenInDeLeraarmodule_data()
    {
        QTest::addColumn<QString>("waar");       // klas, nieuw (LeerlingenTypen), toevoegen, hernoem (LeerlingenBekijken)
        QTest::addColumn<QStringList>("namen");  // the class name, or first name, tussenvoegsel, surname
        QTest::addColumn<QString>("melding");    // the refusal, "" when stored
        // The refusal for tabs and line breaks uses bare "\r\r" between its two sentences.
        const QString stuurteken = QStringLiteral("Een naam kan geen tab of nieuwe regel bevatten.\r\rTyp de naam opnieuw.");
        const QString ster = QStringLiteral("Een voornaam kan geen * bevatten: een * staat voor een lege plaats in de klas.");
        // A class name of blanks only is refused, and the module stays in KlasnaamTypen.
        QTest::newRow("class name of blanks") << QStringLiteral("klas") << QStringList{QStringLiteral("   ")}
                                              << QStringLiteral("U moet de naam van de klas nog invullen !!");
        // A '*' in a first name is refused, with the reason shown in the message.
        QTest::newRow("new class: Jan*") << QStringLiteral("nieuw") << QStringList{QStringLiteral("Jan*"), QString(), QStringLiteral("Bos")} << ster;
        QTest::newRow("new class: surname of blanks") << QStringLiteral("nieuw") << QStringList{QStringLiteral("Jan"), QString(), QStringLiteral("  ")}
                                                      << QStringLiteral("U moet de naam nog invullen !!");
        QTest::newRow("new class: tab in a tussenvoegsel") << QStringLiteral("nieuw")
                                                           << QStringList{QStringLiteral("Jan"), QStringLiteral("van\tde"), QStringLiteral("Bos")} << stuurteken;
        QTest::newRow("adding: Jan*") << QStringLiteral("toevoegen") << QStringList{QStringLiteral("Jan*"), QString(), QStringLiteral("Bos")} << ster;
        QTest::newRow("adding: line feed") << QStringLiteral("toevoegen") << QStringList{QStringLiteral("Jan"), QString(), QStringLiteral("Bos\n")}
                                           << stuurteken;
        QTest::newRow("renaming: Jan*") << QStringLiteral("hernoem") << QStringList{QStringLiteral("Jan*"), QString(), QStringLiteral("Bos")} << ster;
        QTest::newRow("renaming: first name of blanks") << QStringLiteral("hernoem") << QStringList{QStringLiteral(" "), QString(), QStringLiteral("Bos")}
                                                        << QStringLiteral("U moet wel een Voor- en Achternaam invullen.");
        // Markup characters are not refused. This is the only row that goes on to storing, and
        // both names must come back exactly as typed.
        QTest::newRow("new class: markup, stored as typed") << QStringLiteral("nieuw")
                                                            << QStringList{QStringLiteral("<s>Jan"), QString(), QStringLiteral("Jansen<!--")} << QString();
    }
    // The class name's field takes a paste through its key handler, as typed
    // keys: a tab or line break in it never reaches the field.
    void geplakteKlasnaamZonderStuurtekens()
    {
        // Class 3A exists so that the module opens on the main screen, where Cmd_Voegtoe leads to
        // the class-name field.
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), TestLeraarmodule::namen(2));
        t.alsLeraar();
        QVERIFY(t.klik(QStringLiteral("Cmd_Voegtoe")));
        auto* vak = t.bediening<QLineEdit>(QStringLiteral("Text1"));
        vak->clear();
        // The clipboard holds a tab and a line feed. The Ctrl+V result "4A" shows both were
        // dropped.
        QGuiApplication::clipboard()->setText(QStringLiteral("4\tA\n"));
        QTest::keyClick(vak, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(vak->text(), QStringLiteral("4A"));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void namenInDeLeraarmodule()
    {
        QFETCH(QString, waar);
        QFETCH(QStringList, namen);
        QFETCH(QString, melding);
        Proefprogramma t;
        // The qualified TestLeraarmodule::namen is needed because the local column variable namen
        // hides the helper.
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), TestLeraarmodule::namen(2));
        t.alsLeraar();
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        // Pasted: the clipboard's text goes in whole, tabs and line feeds too.
        const auto plak = [&](const QString& veld, const QString& tekst) {
            auto* vak = t.bediening<QLineEdit>(veld);
            vak->clear();
            QGuiApplication::clipboard()->setText(tekst);
            QTest::keyClick(vak, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(vak->text(), tekst);
        };
        // Both paths start from Cmd_Voegtoe. "nieuw" pastes the plain name "2B" to reach
        // LeerlingenTypen, and "klas" pastes the row's name to be refused.
        if (waar == u"klas" || waar == u"nieuw") {
            QVERIFY(t.klik(QStringLiteral("Cmd_Voegtoe")));
            plak(QStringLiteral("Text1"), waar == u"klas" ? namen[0] : QStringLiteral("2B"));
            if (waar == u"klas")
                t.dialoog.verwacht(melding);
            t.toets(QStringLiteral("Text1"), Qt::Key_Return);
            // A refused class name keeps the module in KlasnaamTypen. An accepted one moves on to
            // typing pupils.
            QCOMPARE(t.p().SchermToestand, waar == u"klas" ? Toestand::KlasnaamTypen : Toestand::LeerlingenTypen);
        } else {
            // Renaming and adding both work on class 3A's first pupil. "toevoegen" clicks Command8
            // once to enter adding mode.
            QVERIFY(t.klik(QStringLiteral("Command3")));
            t.kies(QStringLiteral("List1"), 0);
            if (waar == u"toevoegen")
                QVERIFY(t.klik(QStringLiteral("Command8")));
        }
        if (waar != u"klas") {
            // The three names go into Text2, Text4 and Text3 in that order. A null tussenvoegsel
            // pastes nothing.
            plak(QStringLiteral("Text2"), namen[0]);
            plak(QStringLiteral("Text4"), namen[1]);
            plak(QStringLiteral("Text3"), namen[2]);
            if (!melding.isEmpty())
                t.dialoog.verwacht(melding);
            // A rename is started by Return in the surname field. Storing a new pupil uses
            // Command8.
            if (waar == u"hernoem")
                t.toets(QStringLiteral("Text3"), Qt::Key_Return);
            else
                QVERIFY(t.klik(QStringLiteral("Command8")));
        }
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        // For a refused name the file must be as it was before anything was entered.
        if (!melding.isEmpty()) {
            QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), voor);
            return;
        }
        // Command9 ends typing. The new class is class 2, so its first pupil is at RecordNummer(2,
        // 1).
        QVERIFY(t.klik(QStringLiteral("Command9")));
        QCOMPARE(voornaam(t.map.pad(), 2, 1), QStringLiteral("<s>Jan"));
        QCOMPARE(Klassen::lees(t.map.pad(), Leerlingbestand::RecordNummer(2, 1)).Achternaam.tekst().trimmed(), QStringLiteral("Jansen<!--"));
    }

    void wachtwoordWijzigen()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(1));
        t.alsLeraar();
        const QByteArray standaard = t.map.lees(QStringLiteral("GLIJPEIL.INI"));
        // Cancel: the password and the file stay as they were.
        t.dialoog.verwachtInvoer(std::nullopt, QStringLiteral("Nieuw Wachtwoord Leraar"));
        QVERIFY(t.klik(QStringLiteral("Command14")));
        QCOMPARE(t.p().LeraarWachtwoord, QStringLiteral("WOLKENLAAN"));
        QCOMPARE(t.map.lees(QStringLiteral("GLIJPEIL.INI")), standaard);
        QVERIFY(t.dialoog.getoond().last().melding.tekst.startsWith(QStringLiteral(
            "U moet nu een nieuwe code invoeren\r\n\r\nWanneer u geen code invoert, wordt als code WOLKENLAAN gebruikt.\r\n\r\nHet oude wachtwoord was ")));
        // The prompt does not name the built-in password as the old one while it is in use.
        QVERIFY(!t.dialoog.getoond().last().melding.tekst.contains(QStringLiteral("WOLKENLAAN gebruikt.\r\n\r\nHet oude wachtwoord was WOLKENLAAN")));
        // A new one as typed; the sign-in compares in upper case.
        t.dialoog.verwachtInvoer(QStringLiteral("Geheim"));
        QVERIFY(t.klik(QStringLiteral("Command14")));
        QCOMPARE(t.p().LeraarWachtwoord, QStringLiteral("Geheim"));
        // Only the settings file's first four bytes are compared. They differ from those written
        // after the reset to the default below.
        QCOMPARE(t.map.lees(QStringLiteral("GLIJPEIL.INI")).left(4), QByteArray(" 30 "));
        // Empty: the default, as the box says.
        t.dialoog.verwachtInvoer(QString());
        QVERIFY(t.klik(QStringLiteral("Command14")));
        QCOMPARE(t.p().LeraarWachtwoord, QStringLiteral("WOLKENLAAN"));
        QCOMPARE(t.map.lees(QStringLiteral("GLIJPEIL.INI")).left(4), QByteArray(" 50 "));
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // A teacher password must open the module again after a restart: one the
    // settings file can hold is kept, one it cannot hold is refused at once.
    void wachtwoordMetBijzondereTekens_data()
    {
        QTest::addColumn<QString>("wachtwoord");
        QTest::addColumn<QString>("geweigerd"); // the character named in the refusal
        // µ and ß are kept. ł is refused, and the refusal names it.
        QTest::newRow("micro") << QStringLiteral("\u00B5abc") << QString();
        QTest::newRow("sharp s") << QStringLiteral("gro\u00DFe") << QString();
        QTest::newRow("l-stroke") << QStringLiteral("\u0142abc") << QStringLiteral("\u0142");
    }
    void wachtwoordMetBijzondereTekens()
    {
        QFETCH(QString, wachtwoord);
        QFETCH(QString, geweigerd);
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), namen(1));
        t.alsLeraar();
        t.dialoog.verwachtInvoer(wachtwoord, QStringLiteral("Nieuw Wachtwoord Leraar"));
        if (!geweigerd.isEmpty())
            t.dialoog.verwachtDeel(QStringLiteral("kan ") + geweigerd + QStringLiteral(" niet bevatten."));
        QVERIFY(t.klik(QStringLiteral("Command14")));
        if (!geweigerd.isEmpty())
            QVERIFY(t.dialoog.laatsteTekst().endsWith(QStringLiteral("\r\n\r\nHet oude wachtwoord blijft geldig.")));
        // geldig is the password that must open the module after the restart: the new one if kept,
        // otherwise the built-in one.
        const QString geldig = geweigerd.isEmpty() ? wachtwoord : QStringLiteral("WOLKENLAAN");
        QCOMPARE(t.p().LeraarWachtwoord, geldig);

        // A second program over copies of the three files stands for a restart. Only what was
        // written to disk can make the password work there.
        Proefprogramma herstart;
        for (const QString& bestand : {QStringLiteral("glijpeil.dat"), QStringLiteral("GLIJPEIL.INI"), QStringLiteral("METEN.DAT")})
            herstart.map.schrijf(bestand, t.map.lees(bestand));
        herstart.opstarten();
        herstart.klik(QStringLiteral("Command3"));
        herstart.verwachtEigenWachtwoordvraag();
        herstart.typ(QStringLiteral("Text1"), geldig);
        herstart.toets(QStringLiteral("Text1"), Qt::Key_Return);
        // Reaching the main screen shows that the password read back from the copied files matches
        // the one typed.
        QCOMPARE(herstart.p().SchermToestand, Toestand::Hoofdscherm);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        QVERIFY2(herstart.boxfouten().isEmpty(), qPrintable(herstart.boxfouten()));
    }

    // "Goed leesbare kleuren" on the main screen: in a file of its own,
    // read at the next start; the switched-off buttons' grey readable then.
    void goedLeesbareKleuren()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("3A"), {QStringLiteral("Ada Zee")});
        t.alsLeraar();
        auto* keuze = t.bediening<QCheckBox>(QStringLiteral("Chk_GoedLeesbaar"));
        QVERIFY(keuze->isVisible());
        QVERIFY(!keuze->isChecked());
        QVERIFY(!Palet::leesbaar());
        // Ticking the box switches the palette at once and writes the setting to its own file,
        // with CRLF line ends.
        keuze->click();
        QVERIFY(Palet::leesbaar());
        QCOMPARE(t.map.lees(QStringLiteral("kleuren.ini")), QByteArray("[Kleuren]\r\nGoedLeesbaar=1\r\n"));
        const QPalette p = QApplication::palette();
        // With the option on, disabled button text must reach a contrast of at least 4.5 against
        // the button colour.
        QVERIFY(Palet::contrast(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Button)) >= 4.5);
        // Only on the main screen.
        QVERIFY(t.klik(QStringLiteral("CMD_Meetwaarden")));
        QVERIFY(!keuze->isVisible());
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QVERIFY(keuze->isVisible() && keuze->isChecked());
        keuze->click();
        QVERIFY(!Palet::leesbaar());
        QCOMPARE(t.map.lees(QStringLiteral("kleuren.ini")), QByteArray("[Kleuren]\r\nGoedLeesbaar=0\r\n"));
        // With the option off, disabled text falls below a contrast of 4.5 against the grey
        // 0xC0C0C0.
        QVERIFY(Palet::contrast(QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0xC0, 0xC0, 0xC0)) < 4.5);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void kleurenbestandBijDeStart_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("leesbaar");
        QTest::newRow("aan") << QByteArray("[Kleuren]\r\nGoedLeesbaar=1\r\n") << true;
        // Section and key are read regardless of case, and blanks around '=' are allowed.
        QTest::newRow("hoofdletters en spaties") << QByteArray("[KLEUREN]\nGOEDLEESBAAR = 1\n") << true;
        QTest::newRow("uit") << QByteArray("[Kleuren]\r\nGoedLeesbaar=0\r\n") << false;
        // Unreadable content, and an empty file in the next row, leave the option off.
        QTest::newRow("onzin") << QByteArray("\xff\x00GoedLeesbaar=ja") << false;
        QTest::newRow("leeg") << QByteArray() << false;
    }
    void kleurenbestandBijDeStart()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, leesbaar);
        TijdelijkeMap map;
        // The file is written before the program is made, so the setting is already in effect
        // before sign-in, as the first check shows.
        map.schrijf(QStringLiteral("KLEUREN.INI"), inhoud);
        Klassen::voegToe(map.pad(), QStringLiteral("3A"), {QStringLiteral("Ada Zee")});
        Proefprogramma t(map.pad());
        QCOMPARE(Palet::leesbaar(), leesbaar);
        t.alsLeraar();
        // The checkbox on the main screen reflects the setting read at the start.
        QCOMPARE(t.bediening<QCheckBox>(QStringLiteral("Chk_GoedLeesbaar"))->isChecked(), leesbaar);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }
};

GLIJPEIL_TEST_MAIN(TestLeraarmodule)
#include "TestLeraarmodule.moc"
