// SPDX-License-Identifier: EUPL-1.2
#include "records/Slot.h"
#include "state/Programma.h"
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include "platform/Bedieningen.h"
#include "platform/Paneel3D.h"
#include "records/Leerlingbestand.h"
#include "menu/GlijpeilerHoofdmenu.h"
#include "signin/HoofdmenuVolgsysteem.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>

// The sign-in screen driven as a pupil drives it, on a temporary program folder.
class TestAanmelden : public QObject {
    Q_OBJECT

    static QString instructie(Proefprogramma& t) { return t.bediening<Paneel3D>(QStringLiteral("Panel_Instructie"))->opschrift(); }
    // Collects the text of every row of the named list widget, in row order, so that a whole list
    // can be compared at once.
    static QStringList lijst(Proefprogramma& t, const QString& naam)
    {
        QStringList r;
        auto* l = t.bediening<QListWidget>(naam);
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // Types the password into the entry field, then presses Enter to submit it.
    static void typWachtwoord(Proefprogramma& t, const QString& w)
    {
        t.typ(QStringLiteral("Text1"), w);
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
    }
    // Class 1, pupil 1 chosen: the password step (LeerlingWachtwoord).
    static void kiesLeerling(Proefprogramma& t, int klas, int leerling)
    {
        // The same list serves both steps. The first pick chooses a class by row, after which the
        // list holds that class's names, and the second pick chooses a pupil by row.
        t.kies(QStringLiteral("List1"), klas);
        t.kies(QStringLiteral("List1"), leerling);
    }

private slots:
    // A new folder opens on a screen that says what comes first, with no
    // box: the teacher makes the first class, through "Leerling BEHEER",
    // which has the keyboard.
    void zonderGegevensAlleenDeLeraar()
    {
        // With no pupil file in the temporary folder, start-up must reach the class-choice state
        // without showing a single message box.
        Proefprogramma t;
        t.opstarten();
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        QCOMPARE(t.dialoog.getoond().size(), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        // Start-up creates the pupil file but writes no record into it.
        QVERIFY(t.map.bestaat(QStringLiteral("glijpeil.dat"))); // created, empty
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")).size(), 0);
        for (const char* zichtbaar : {"Command3", "CmdStoppen", "Panel_Kop", "Panel_Info", "Label_EersteGebruik"})
            QVERIFY2(t.bediening(QString::fromLatin1(zichtbaar))->isVisible(), zichtbaar);
        // With no classes yet, the button reads "Leerling BEHEER" rather than "Leraarmodule".
        QCOMPARE(t.bediening<QPushButton>(QStringLiteral("Command3"))->text(), QStringLiteral("Leerling BEHEER"));
        QVERIFY(t.bediening(QStringLiteral("Command3"))->hasFocus());
        QCOMPARE(t.bediening<Paneel3D>(QStringLiteral("Panel_Instructie"))->opschrift(), QStringLiteral("Er zijn nog geen klassen."));
        QCOMPARE(t.bediening<QLabel>(QStringLiteral("Label_EersteGebruik"))->text(),
                 QStringLiteral("Er zijn geen leerlinggegevens.\n\n"
                                "De leraar maakt eerst de eerste klas: klik op 'Leerling BEHEER' (rechtsonder) en typ het wachtwoord "
                                "van de leraar. Het programma gaat dan meteen naar het toevoegen van een klas.\n\n"
                                "Daarna kiezen de leerlingen hier hun klas."));
        // None of the controls that need an existing class is shown, and neither is the password
        // field.
        for (const char* verborgen : {"Panel_List1", "About", "Cmd_Voegtoe", "Text1"})
            QVERIFY2(!t.bediening(QString::fromLatin1(verborgen))->isVisible(), verborgen); // the mouse ended the picture: no Info
        // The one-time start-up work still ran: the settings file holds the default password.
        QCOMPARE(t.p().LeraarWachtwoord, QStringLiteral("WOLKENLAAN"));
        // The settings file is written on this first start as well.
        QVERIFY(t.map.bestaat(QStringLiteral("GLIJPEIL.INI")));
    }

    // start() alone leaves the opening picture on screen. A key ends it, and unlike a mouse click
    // that leaves Info showing.
    void eenToetsLaatInfoStaanEnVervenWachtenOpHetOpeningsbeeld()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        t.glijpeil().start();
        auto& scherm = t.glijpeil().aanmelden();
        // A paint that arrives while the picture waits draws nothing.
        t.p().SchermBezig = true;
        // Pending events are handled while SchermBezig is set, and the opening picture and its
        // background must stay.
        Proefprogramma::verwerk();
        QCOMPARE(t.p().SchermToestand, Toestand::Openingsbeeld);
        QVERIFY(scherm.heeftAchtergrondbeeld());
        // The flag is cleared before the key, so the paint requested after the key can move on to
        // the class list.
        t.p().SchermBezig = false;
        QTest::keyClick(&scherm, Qt::Key_Space);
        scherm.vraagVerf();
        Proefprogramma::verwerk();
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        QVERIFY(!scherm.heeftAchtergrondbeeld());
        QVERIFY(t.bediening(QStringLiteral("About"))->isVisible());
        // Class names are shown padded with blanks to nine places, the longest name the class
        // field takes.
        QCOMPARE(lijst(t, QStringLiteral("List1")), QStringList({QStringLiteral("1A       ")}));
        QCOMPARE(instructie(t), QStringLiteral("Selecteer je eigen klas."));
        QCOMPARE(t.bediening<Paneel3D>(QStringLiteral("Panel_Kop"))->opschrift(), QStringLiteral("  Werken met de GLIJPEILER."));
        QCOMPARE(t.bediening<Paneel3D>(QStringLiteral("Panel_Schoolnaam"))->opschrift(), t.p().ColofonRegel);
        // The flag is cleared again once that paint has run.
        QVERIFY(!t.p().SchermBezig);
    }

    // Takes a new class and its first pupil from typed input into the file. That pupil then signs
    // in once with a new password and twice more with the stored one.
    void nieuweKlasEersteAanmeldingEnLatereAanmeldingen()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        t.opstarten();

        // A new class with its first pupil.
        QVERIFY(t.klik(QStringLiteral("CMD_Klas_Naam_Toevoegen")));
        QCOMPARE(t.p().SchermToestand, Toestand::KlasToevoegen);
        QCOMPARE(t.bediening<QLabel>(QStringLiteral("Label_Klas_Naam"))->text(), QStringLiteral(" Naam van de Klas:"));
        // Typing past nine characters brings this message, and the field ends with nine
        // characters.
        t.dialoog.verwacht(QStringLiteral("Maximaal 9 tekens."));
        t.typ(QStringLiteral("Tekst_Klas_Voornaam"), QStringLiteral("Havo4bcdeX"));
        QCOMPARE(t.bediening<QLineEdit>(QStringLiteral("Tekst_Klas_Voornaam"))->text(), QStringLiteral("Havo4bcdX"));
        t.toets(QStringLiteral("Tekst_Klas_Voornaam"), Qt::Key_Return);
        QCOMPARE(t.p().SchermToestand, Toestand::NaamToevoegen);
        // The class counts at once, but the file stays a single block of 30 records of 212 bytes
        // until its first pupil is stored.
        QCOMPARE(t.p().AantalKlassen, 2);
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")).size(), 30 * 212); // nothing written yet

        // Enter on the surname field while the first name is still empty is refused with this
        // message.
        t.dialoog.verwacht(QStringLiteral("Wel een voornaam invullen."));
        t.toets(QStringLiteral("Tekst_Achternaam"), Qt::Key_Return);
        // The blanks around the first name are not kept: the stored field below starts with "Eva".
        t.typ(QStringLiteral("Tekst_Klas_Voornaam"), QStringLiteral(" Eva "));
        t.toets(QStringLiteral("Tekst_Klas_Voornaam"), Qt::Key_Return); // Enter moves on to the tussenvoegsel
        t.typ(QStringLiteral("Tekst_Tussenvoegsel"), QStringLiteral("van der"));
        t.toets(QStringLiteral("Tekst_Tussenvoegsel"), Qt::Key_Return);
        // Ł does not fit the file: refused, naming it, with what was typed kept; € fits.
        t.typ(QStringLiteral("Tekst_Achternaam"), QStringLiteral("Linde\u20AC\u0141"));
        // € fits the code page as byte 0x80 and Ł does not, so the whole name is refused and the
        // file keeps its size.
        t.dialoog.verwachtDeel(QStringLiteral("Het teken \u0141 kan niet in een naam staan"));
        t.toets(QStringLiteral("Tekst_Achternaam"), Qt::Key_Return);
        QCOMPARE(t.p().SchermToestand, Toestand::NaamToevoegen);
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")).size(), 30 * 212);
        // Removing the last character, the Ł, leaves a name the file can hold.
        t.bediening<QLineEdit>(QStringLiteral("Tekst_Achternaam"))->backspace();
        t.dialoog.verwacht(QStringLiteral("Je gegevens zijn toegevoegd."));
        t.toets(QStringLiteral("Tekst_Achternaam"), Qt::Key_Return);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        QCOMPARE(lijst(t, QStringLiteral("List1")).size(), 2);

        // The file: class 2's block, the pupil in slot 1, empty slots after it.
        const QByteArray bestand = t.map.lees(QStringLiteral("glijpeil.dat"));
        // The new class adds a second block of 30 records.
        QCOMPARE(bestand.size(), 60 * 212);
        const QByteArray eva = bestand.mid(30 * 212, 212);
        // Each record starts with '#' and the class name in its first ten bytes. Then come the
        // first name (15 bytes), tussenvoegsel (10), surname (15) and password (10), each padded
        // with blanks.
        QCOMPARE(eva.left(10), QByteArray("#Havo4bcdX"));
        QCOMPARE(eva.mid(10, 15), QByteArray("Eva            "));
        QCOMPARE(eva.mid(25, 10), QByteArray("van der   "));
        QCOMPARE(eva.mid(35, 15), QByteArray("Linde\x80         "));
        QCOMPARE(eva.mid(50, 10), QByteArray(10, ' ')); // no password yet
        // From byte 120 to the end of the record, the new pupil's record is all zero bytes.
        QCOMPARE(eva.mid(120), QByteArray(92, '\0'));
        // The other 29 slots of the new block hold the encoded empty record.
        for (int s = 2; s <= 30; ++s)
            QCOMPARE(bestand.mid((30 + s - 1) * 212, 212), codeer(LeerlingRecord::leeg()));

        // First sign-in: a 12-character password, stored as its first 9.
        t.dialoog.verwacht(QStringLiteral("Wanneer je met dit programma werkt, heb je een wachtwoord nodig.\r\n\r\n"
                                          "Je mag zelf een wachtwoord kiezen, maar onthoud het wel.\r\n\r\n"
                                          "Het wachtwoord dat je typt komt niet op het scherm te staan.\r\n\r\n"
                                          "Typ dus letter voor letter.\r\n\r\n"
                                          "Klik in 'ok' om het wachtwoord in te voeren.\r\n"),
                           Antwoord::OK, QStringLiteral("Instructie voor wachtwoord."));
        // For a pupil with no password yet, choosing the name first shows the password
        // instruction.
        kiesLeerling(t, 1, 0);
        QCOMPARE(t.p().SchermToestand, Toestand::LeerlingWachtwoord);
        QCOMPARE(t.dialoog.getoond().last().melding.titel, QStringLiteral("Instructie voor wachtwoord."));
        QCOMPARE(instructie(t), QStringLiteral("Voer je wachtwoord in."));
        typWachtwoord(t, QStringLiteral("geheim123456"));
        QVERIFY(t.glijpeil().lesmenu().isActief());
        // The password is kept upper-cased behind a '#' and cut to nine characters. The pupil is
        // record 31, the first record of the second block.
        QCOMPARE(Klassen::lees(t.map.pad(), 31).Wachtwoord.tekst(), QStringLiteral("#GEHEIM123"));

        // Back to the sign-in screen for the next pupil.
        QVERIFY(t.klik(QStringLiteral("Btn_Hoofdmenu")));
        QVERIFY(t.glijpeil().aanmelden().isActief());
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);

        // Later sign-ins: the first nine characters (any case) pass, all twelve do not.
        kiesLeerling(t, 1, 0);
        // The nine stored characters are accepted in any mix of case.
        typWachtwoord(t, QStringLiteral("GeHeIm123"));
        QVERIFY(t.glijpeil().lesmenu().isActief());
        QVERIFY(t.klik(QStringLiteral("Btn_Hoofdmenu")));
        kiesLeerling(t, 1, 0);
        t.dialoog.verwacht(QStringLiteral("Het wachtwoord is fout."), Antwoord::OK, QStringLiteral("Terug naar hoofdmenu."));
        // The full twelve characters no longer match; after the message the pupil is back on the
        // class list.
        typWachtwoord(t, QStringLiteral("geheim123456"));
        QVERIFY(t.glijpeil().aanmelden().isActief());
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        QVERIFY(t.bediening(QStringLiteral("Panel_List1"))->isVisible());
        QVERIFY(!t.bediening(QStringLiteral("Text1"))->isVisible());
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // A first password with characters whose capitals the file cannot hold, or
    // whose capitals grow, or that the file cannot hold at all: it is stored as
    // the file holds it and works again after a restart.
    void eersteWachtwoordWerktNaHerstart_data()
    {
        QTest::addColumn<QString>("wachtwoord");
        QTest::addColumn<QByteArray>("opgeslagen");
        QTest::addColumn<QString>("later"); // typed at the next start
        // µ has no capital the file can hold, so it is stored as byte 0xB5 and still matches when
        // typed again.
        QTest::newRow("micro") << QStringLiteral("a\u00B5") << QByteArray("#A\xB5       ") << QStringLiteral("A\u00B5");
        // ß stays one character, so the nine typed characters fill exactly the nine password
        // places.
        QTest::newRow("sharp s, nine characters") << QStringLiteral("grote\u00DFtas") << QByteArray("#GROTE\xDFTAS")
                                                  << QStringLiteral("GROTE\u00DFTAS");
        // ł cannot be stored and becomes '?', yet typing ł again after a restart still opens the
        // lesson menu.
        QTest::newRow("l-stroke") << QStringLiteral("\u0142abc") << QByteArray("#?ABC     ") << QStringLiteral("\u0142abc");
    }
    void eersteWachtwoordWerktNaHerstart()
    {
        QFETCH(QString, wachtwoord);
        QFETCH(QByteArray, opgeslagen);
        QFETCH(QString, later);
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        t.opstarten();
        t.dialoog.verwachtDeel(QStringLiteral("Je mag zelf een wachtwoord kiezen"));
        kiesLeerling(t, 0, 0);
        typWachtwoord(t, wachtwoord);
        QVERIFY(t.glijpeil().lesmenu().isActief());
        // The first record's password field lies at bytes 50 to 59 of the file.
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")).mid(50, 10), opgeslagen);

        // A second program on a fresh folder, holding only a copy of the pupil file, stands in as
        // a restart.
        Proefprogramma herstart;
        herstart.map.schrijf(QStringLiteral("glijpeil.dat"), t.map.lees(QStringLiteral("glijpeil.dat")));
        herstart.opstarten();
        kiesLeerling(herstart, 0, 0);
        typWachtwoord(herstart, later);
        QVERIFY(herstart.glijpeil().lesmenu().isActief());
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        QVERIFY2(herstart.boxfouten().isEmpty(), qPrintable(herstart.boxfouten()));
    }

    void enterOpLeegVeldEnBackspace()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        t.opstarten();
        t.dialoog.verwachtDeel(QStringLiteral("Je mag zelf een wachtwoord kiezen"));
        kiesLeerling(t, 0, 0);
        auto* veld = t.bediening<QLineEdit>(QStringLiteral("Text1"));
        // Enter on an empty password field counts as a character of the password: it shows as a
        // star and is kept as a carriage return.
        t.toets(QStringLiteral("Text1"), Qt::Key_Return); // on an empty field: a character of the password
        QCOMPARE(veld->text(), QStringLiteral("*"));
        t.typ(QStringLiteral("Text1"), QStringLiteral("ab"));
        QCOMPARE(veld->text(), QStringLiteral("***"));
        QCOMPARE(t.p().GetyptWachtwoord, QStringLiteral("\rab"));
        // Backspace clears the whole entry and everything typed so far, not just one character.
        t.toets(QStringLiteral("Text1"), Qt::Key_Backspace); // the whole entry goes
        QCOMPARE(veld->text(), QString());
        QCOMPARE(t.p().GetyptWachtwoord, QString());
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        t.typ(QStringLiteral("Text1"), QStringLiteral("kaas"));
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        // Stored as '#', then the carriage return from the first Enter, then the upper-cased word,
        // padded to ten places.
        QCOMPARE(Klassen::lees(t.map.pad(), 1).Wachtwoord.tekst(), QStringLiteral("#\rKAAS    "));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // A pupil who signs in with the keyboard. On a fresh list the focus
    // rectangle is on the first entry: Enter chooses it, and the first Down
    // selects it (it does not pass it by). End and Enter choose the last name.
    // A click beside the list, on the window or on a disabled button, leaves
    // the keyboard in the list.
    void aanmeldenMetAlleenHetToetsenbord()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen"), QStringLiteral("Piet Pook")});
        Klassen::voegToe(t.map.pad(), QStringLiteral("2B"), {QStringLiteral("Kim Kok")});
        t.opstarten();
        // The window is activated first so that the key presses below reach its focus widget.
        QWidget& venster = t.glijpeil().achtergrond();
        venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        // Sends a key to whatever widget has the focus, then lets the program handle it.
        auto toets = [&](Qt::Key k) {
            QTest::keyClick(venster.focusWidget(), k);
            Proefprogramma::verwerk();
        };
        // Clicks near a widget's top-left corner, then checks that the keyboard stayed in the
        // list.
        auto klikNaast = [&](QWidget* w) {
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
            Proefprogramma::verwerk();
            QCOMPARE(venster.focusWidget(), t.bediening(QStringLiteral("List1")));
        };
        t.dialoog.verwachtDeel(QStringLiteral("Je mag zelf een wachtwoord kiezen"));
        QCOMPARE(venster.focusWidget(), t.bediening(QStringLiteral("List1")));
        // A click on the sign-in screen itself, beside the list.
        klikNaast(&t.glijpeil().aanmelden());
        toets(Qt::Key_Return); // the class with the focus rectangle: the first
        QCOMPARE(t.p().SchermToestand, Toestand::NaamKiezen);
        QCOMPARE(t.p().KlasNummer, 1);
        QCOMPARE(lijst(t, QStringLiteral("List1")), QStringList({QStringLiteral("Jan Jansen"), QStringLiteral("Piet Pook")}));
        // The button is disabled on the name step, and a click on it must not take the focus.
        QVERIFY(!t.bediening(QStringLiteral("Command3"))->isEnabled());
        klikNaast(t.bediening(QStringLiteral("Command3")));
        toets(Qt::Key_Down); // the first name, not the second
        toets(Qt::Key_Return);
        QCOMPARE(t.p().SchermToestand, Toestand::LeerlingWachtwoord);
        QCOMPARE(t.p().LeerlingNummer, 1);

        // Back to the class list: Down, Down is the second class; End the last name.
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        // The first Down selects the first class and the second Down moves to the second class.
        toets(Qt::Key_Down);
        toets(Qt::Key_Down);
        toets(Qt::Key_Return);
        QCOMPARE(t.p().KlasNummer, 2);
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        // Enter right after returning to the class list chooses the first class again.
        toets(Qt::Key_Return);
        QCOMPARE(t.p().KlasNummer, 1);
        t.dialoog.verwachtDeel(QStringLiteral("Je mag zelf een wachtwoord kiezen"));
        // End selects the last name, which here is the second pupil.
        toets(Qt::Key_End);
        toets(Qt::Key_Return);
        QCOMPARE(t.p().SchermToestand, Toestand::LeerlingWachtwoord);
        QCOMPARE(t.p().LeerlingNummer, 2);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // "Info", left on the screen when a key ended the opening picture, belongs
    // to the sign-in screen: the teacher module puts it away (it would stand
    // over the class overview and the results and keep the keyboard), and it
    // comes back with the sign-in screen. After a mouse click it stays away.
    void infoAlleenOpHetAanmeldscherm_data()
    {
        QTest::addColumn<bool>("metToets");
        QTest::newRow("toets") << true;
        QTest::newRow("muisklik") << false;
    }
    void infoAlleenOpHetAanmeldscherm()
    {
        QFETCH(bool, metToets);
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        // A key ends the opening picture and leaves Info showing; opstarten ends it with the mouse
        // and leaves Info hidden.
        if (metToets) {
            t.glijpeil().start();
            QTest::keyClick(&t.glijpeil().aanmelden(), Qt::Key_Space);
            t.glijpeil().aanmelden().vraagVerf();
            Proefprogramma::verwerk();
        } else {
            t.opstarten();
        }
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        QWidget* info = t.bediening(QStringLiteral("About"));
        QCOMPARE(info->isVisible(), metToets);
        QVERIFY(t.klik(QStringLiteral("Command3")));
        // On the teacher-password step Info is still as it was, because that step belongs to the
        // sign-in screen.
        QVERIFY(info->isVisible() == metToets); // the teacher's password is still the sign-in
        t.verwachtEigenWachtwoordvraag();
        typWachtwoord(t, QStringLiteral("wolkenlaan"));
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        QVERIFY(!info->isVisible());
        QVERIFY(t.klik(QStringLiteral("Command4"))); // results of one pupil
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::Resultaten);
        QVERIFY(!info->isVisible());
        // Hidden, Info must not keep the keyboard either.
        QVERIFY(t.glijpeil().achtergrond().focusWidget() != info);
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QVERIFY(t.klik(QStringLiteral("Command10"))); // the class overview
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::Overzicht);
        QVERIFY(!info->isVisible());
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QVERIFY(t.klik(QStringLiteral("CmdStoppen"))); // back to the sign-in screen
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        // Back on the sign-in screen, Info shows again only if a key ended the picture.
        QCOMPARE(info->isVisible(), metToets);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // A pasted password counts as typed, one star a character; it never shows.
    void plakkenInHetWachtwoordveld()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        t.opstarten();
        t.dialoog.verwachtDeel(QStringLiteral("Je mag zelf een wachtwoord kiezen"));
        kiesLeerling(t, 0, 0);
        auto* veld = t.bediening<QLineEdit>(QStringLiteral("Text1"));
        // The clipboard holds the text that the paste will bring in.
        QGuiApplication::clipboard()->setText(QStringLiteral("kaas"));
        // Ctrl+V as the keyboard gives it, with its control character as text.
        QKeyEvent plak(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        // The event goes straight to the field, so it carries the control character as its text.
        QApplication::sendEvent(veld, &plak);
        // Four pasted characters give four stars.
        QCOMPARE(veld->text(), QStringLiteral("****"));
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        QVERIFY(t.glijpeil().lesmenu().isActief());
        // Stored upper-cased behind '#' and padded to ten places, just like a typed password.
        QCOMPARE(Klassen::lees(t.map.pad(), 1).Wachtwoord.tekst(), QStringLiteral("#KAAS     "));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void foutLeraarwachtwoordEnDeLeraarmodule()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        t.opstarten();
        // Once a class exists, the button opens the teacher module and reads "Leraarmodule".
        QCOMPARE(t.bediening<QPushButton>(QStringLiteral("Command3"))->text(), QStringLiteral("Leraarmodule"));
        QVERIFY(t.klik(QStringLiteral("Command3")));
        QCOMPARE(t.p().SchermToestand, Toestand::LeraarWachtwoord);
        QCOMPARE(instructie(t), QStringLiteral("Leraarmodule het wachtwoord is:"));
        // A wrong teacher password brings this message and returns to the class list.
        t.dialoog.verwacht(QStringLiteral("Het wachtwoord is fout."), Antwoord::OK, QStringLiteral("GLIJPEIL"));
        typWachtwoord(t, QStringLiteral("wolken"));
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        // The instruction line still asks for the teacher's password, and paints stay suppressed.
        QCOMPARE(instructie(t), QStringLiteral("Leraarmodule het wachtwoord is:"));
        // SchermBezig stays set after the refusal, so a requested paint leaves the instruction
        // line unchanged.
        QVERIFY(t.p().SchermBezig);
        t.glijpeil().aanmelden().vraagVerf();
        Proefprogramma::verwerk();
        QCOMPARE(instructie(t), QStringLiteral("Leraarmodule het wachtwoord is:"));
        // Choosing a class sets the line again.
        t.kies(QStringLiteral("List1"), 0);
        // Choosing a class replaces the line with the instruction for the name step.
        QCOMPARE(instructie(t), QStringLiteral("Selecteer je eigen naam."));

        // The right password, in small letters, opens the module.
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QVERIFY(t.klik(QStringLiteral("Command3")));
        t.verwachtEigenWachtwoordvraag();
        typWachtwoord(t, QStringLiteral("wolkenlaan"));
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        // Inside the module the button reads "Leerling BEHEER" and the add-button appears; both go
        // back on leaving.
        QCOMPARE(t.bediening<QPushButton>(QStringLiteral("Command3"))->text(), QStringLiteral("Leerling BEHEER"));
        QVERIFY(t.bediening(QStringLiteral("Cmd_Voegtoe"))->isVisible());
        QVERIFY(!t.bediening(QStringLiteral("Panel_Info"))->isVisible());
        QVERIFY(t.klik(QStringLiteral("CmdStoppen"))); // back to the sign-in screen
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        QVERIFY(!t.bediening(QStringLiteral("Cmd_Voegtoe"))->isVisible());
        QCOMPARE(t.bediening<QPushButton>(QStringLiteral("Command3"))->text(), QStringLiteral("Leraarmodule"));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void volleKlasEnBestaandeKlasnaam()
    {
        Proefprogramma t;
        QStringList dertig;
        // Thirty pupils fill a class; the class then has no empty slot left.
        for (int i = 1; i <= 30; ++i)
            dertig << QStringLiteral("Leerling L%1").arg(i);
        Klassen::voegToe(t.map.pad(), QStringLiteral("2b"), dertig);
        t.opstarten();
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(lijst(t, QStringLiteral("List1")).size(), 30);
        QCOMPARE(lijst(t, QStringLiteral("List1")).last(), QStringLiteral("Leerling L30"));
        // Adding a name to a full class is refused, and the name list stays on screen and usable.
        t.dialoog.verwacht(QStringLiteral("Er kunnen niet meer leerlingen aan deze klas toegevoegd worden."));
        QVERIFY(t.klik(QStringLiteral("CMD_Klas_Naam_Toevoegen")));
        QCOMPARE(t.p().SchermToestand, Toestand::NaamKiezen);
        QVERIFY(t.bediening(QStringLiteral("List1"))->isEnabled());

        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QVERIFY(t.klik(QStringLiteral("CMD_Klas_Naam_Toevoegen")));
        // Class names are compared regardless of case, so "2B" matches the stored "2b".
        t.typ(QStringLiteral("Tekst_Klas_Voornaam"), QStringLiteral("2B"));
        t.dialoog.verwacht(QStringLiteral("Deze klas staat al in de lijst."));
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        // The refusal closes the form and leaves the file exactly as it was, byte for byte.
        t.toets(QStringLiteral("Tekst_Klas_Voornaam"), Qt::Key_Return);
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        QCOMPARE(t.p().AantalKlassen, 1);
        QVERIFY(!t.bediening(QStringLiteral("Tekst_Klas_Voornaam"))->isVisible());
        QVERIFY(t.bediening(QStringLiteral("CMD_Klas_Naam_Toevoegen"))->isEnabled());
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), voor);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void eenZesentwintigsteKlasWordtGeweigerd()
    {
        Proefprogramma t;
        // Twenty-five classes; clicking "add" once more is refused and the program stays on the
        // class list.
        for (int k = 1; k <= 25; ++k)
            Klassen::voegToe(t.map.pad(), QStringLiteral("K%1").arg(k), {QStringLiteral("A B")});
        t.opstarten();
        QCOMPARE(t.p().AantalKlassen, 25);
        t.dialoog.verwachtDeel(QStringLiteral("Er kunnen niet meer dan 25 klassen"));
        QVERIFY(t.klik(QStringLiteral("CMD_Klas_Naam_Toevoegen")));
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void stoppenBijNaamToevoegenLaatDeNieuweKlasVallen()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        t.opstarten();
        QVERIFY(t.klik(QStringLiteral("CMD_Klas_Naam_Toevoegen")));
        t.typ(QStringLiteral("Tekst_Klas_Voornaam"), QStringLiteral("Nieuw"));
        t.toets(QStringLiteral("Tekst_Klas_Voornaam"), Qt::Key_Return);
        // The new class counts as soon as its name is entered.
        QCOMPARE(t.p().AantalKlassen, 2);
        // Stopping before any pupil is stored drops the class again, and the file never grew.
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QCOMPARE(t.p().AantalKlassen, 1);
        QCOMPARE(lijst(t, QStringLiteral("List1")).size(), 1);
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")).size(), 30 * 212);
    }

    // The class list cannot be read (a folder stands where the pupil file
    // should be), and the user gives up: the screen says so, offers no class
    // to add, and leaves the teacher module and the stop button.
    void klassenlijstNietTeLezen()
    {
        Proefprogramma t;
        // A folder under the pupil file's name makes reading the file fail.
        QVERIFY(QDir(t.map.pad()).mkdir(QStringLiteral("glijpeil.dat")));
        // Answering Annuleren to the retry question brings the second message, saying the class
        // list could not be read.
        t.dialoog
            .verwacht(QStringLiteral("Op de plaats van het leerlingbestand glijpeil.dat staat een map.\r\r"
                                     "Vraag de leraar of de systeembeheerder om hiernaar te kijken.\rNog eens proberen?"),
                      Antwoord::Annuleren, QStringLiteral("Probleempje"), Knoppen::OKAnnuleren)
            .verwacht(QStringLiteral("De lijst met klassen kon niet worden gelezen.\r\n\r\n"
                                     "Vraag de leraar of de systeembeheerder om hiernaar te kijken."),
                      Antwoord::OK, QStringLiteral("Bestandsfout"));
        t.opstarten();
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        // GeenLeerlingen records that no pupil data was loaded.
        QVERIFY(t.p().GeenLeerlingen);
        QVERIFY(!t.bediening(QStringLiteral("Panel_Info"))->isVisible());
        QVERIFY(!t.bediening(QStringLiteral("CMD_Klas_Naam_Toevoegen"))->isVisible());
        QVERIFY(t.bediening(QStringLiteral("Command3"))->isVisible());
        QVERIFY(t.bediening(QStringLiteral("Command3"))->isEnabled());
        QVERIFY(t.bediening(QStringLiteral("CmdStoppen"))->isVisible());
    }

    void bestandInGebruik()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        t.opstarten();
        // A second lock on the same folder, taken first, plays another workstation holding the
        // file.
        Slot ander(t.map.pad(), Slot::nieuweSleutel()); // another workstation
        QCOMPARE(ander.neem(), Slot::Uitkomst::Genomen);
        // Choosing the class: retry once, then give up; the class list stays usable.
        t.dialoog.verwacht(Programma::HerhaalTekst + QStringLiteral("\r\r") + Programma::AlgemeenGevolg, Antwoord::OK)
            .verwacht(Programma::HerhaalTekst + QStringLiteral("\r\r") + Programma::AlgemeenGevolg, Antwoord::Annuleren);
        // The first retry is answered OK and fails again; the second is cancelled, which leaves
        // the program on the class list.
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        QCOMPARE(lijst(t, QStringLiteral("List1")), QStringList({QStringLiteral("1A       ")}));
        QVERIFY(t.bediening(QStringLiteral("Panel_List1"))->isVisible());
        // Once the other holder lets go, choosing the class goes through to the name list.
        ander.laatGaan();
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(t.p().SchermToestand, Toestand::NaamKiezen);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // A full disk while a new class is stored: nothing of it reaches the file,
    // the pupil hears why, and Enter again (the form is still filled in) does
    // not give the class twice once there is room.
    void nieuweKlasOpEenVolleSchijf()
    {
#ifdef Q_OS_UNIX
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        t.opstarten();
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        QVERIFY(t.klik(QStringLiteral("CMD_Klas_Naam_Toevoegen")));
        t.typ(QStringLiteral("Tekst_Klas_Voornaam"), QStringLiteral("2B"));
        t.toets(QStringLiteral("Tekst_Klas_Voornaam"), Qt::Key_Return);
        t.typ(QStringLiteral("Tekst_Klas_Voornaam"), QStringLiteral("Eva"));
        t.typ(QStringLiteral("Tekst_Achternaam"), QStringLiteral("Ee"));
        {
            // While this object lives, the file may grow by at most 100 bytes, too little for a
            // new block of 30 records.
            const BestandsgrootteBeperkt vol(voor.size() + 100);
            // Enter is pressed twice. Each attempt fails with the same message, leaves the file as
            // it was and keeps the form for another try.
            for (int keer = 0; keer < 2; ++keer) {
                t.dialoog.verwacht(QStringLiteral("De leerlinggegevens konden niet worden bewaard: het bestand mag niet groter worden.\r\n\r\n"
                                                  "Er is niets veranderd. Vraag de leraar of de systeembeheerder om hiernaar te kijken."));
                t.toets(QStringLiteral("Tekst_Achternaam"), Qt::Key_Return);
                QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), voor);
                QCOMPARE(t.p().SchermToestand, Toestand::NaamToevoegen);
            }
        }
        // With the limit gone, the same filled-in form is stored, giving exactly two classes.
        t.dialoog.verwacht(QStringLiteral("Je gegevens zijn toegevoegd."));
        t.toets(QStringLiteral("Tekst_Achternaam"), Qt::Key_Return);
        QCOMPARE(lijst(t, QStringLiteral("List1")), QStringList({QStringLiteral("1A       "), QStringLiteral("2B       ")}));
        const QByteArray na = t.map.lees(QStringLiteral("glijpeil.dat"));
        QCOMPARE(na.size(), 60 * 212);
        // The first class's block is left untouched and the new block follows it.
        QCOMPARE(na.left(30 * 212), voor);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
#else
        // On systems without a file size limit this case is skipped.
        QSKIP("needs a file size limit");
#endif
    }

    // Names the lists cannot show are refused at sign-in, typed or pasted;
    // nothing is stored until they are put right. A name that only looks
    // like markup is stored and listed as typed.
    void namenBijHetAanmelden_data()
    {
        QTest::addColumn<QString>("klas");        // the new class's name, "" to add to class 1A
        QTest::addColumn<QStringList>("namen");   // first name, tussenvoegsel, surname; none when the class name is refused
        QTest::addColumn<bool>("plakken");        // pasted rather than typed
        QTest::addColumn<QString>("melding");     // the refusal, "" when stored

        // The refusal for a tab or line break in any name field.
        const QString stuurteken = QStringLiteral("Een naam kan geen tab of nieuwe regel bevatten.\r\rTyp de naam opnieuw.");
        QTest::newRow("class name of blanks") << QStringLiteral("   ") << QStringList() << false << QStringLiteral("Wel een naam voor de klas invullen.");
        // A paste gets past the nine-character limit that applies while typing, so the length is
        // checked again on Enter.
        QTest::newRow("pasted class name of 12") << QStringLiteral("ABCDEFGHIJKL") << QStringList() << true << QStringLiteral("Maximaal 9 tekens.");
        QTest::newRow("pasted tab in a class name") << QStringLiteral("4\tA") << QStringList() << true << stuurteken;
        // The trailing blank and the case are both ignored, so "1a " matches the existing class.
        QTest::newRow("existing class with a trailing blank, pasted") << QStringLiteral("1a ") << QStringList() << true
                                                                      << QStringLiteral("Deze klas staat al in de lijst.");
        QTest::newRow("Jan*") << QString() << QStringList{QStringLiteral("Jan*"), QString(), QStringLiteral("Bos")} << false
                              << QStringLiteral("Een * kan niet in een voornaam staan.");
        QTest::newRow("first name of blanks") << QString() << QStringList{QStringLiteral("  "), QString(), QStringLiteral("Bos")} << false
                                              << QStringLiteral("Wel een voornaam invullen.");
        QTest::newRow("surname of blanks, new class") << QStringLiteral("2B") << QStringList{QStringLiteral("Eva"), QString(), QStringLiteral(" ")}
                                                      << false << QStringLiteral("Wel een achternaam invullen.");
        QTest::newRow("pasted line feed in a surname") << QString() << QStringList{QStringLiteral("Eva"), QString(), QStringLiteral("Bos\nX")}
                                                       << true << stuurteken;
        QTest::newRow("pasted tab in a tussenvoegsel") << QString() << QStringList{QStringLiteral("Eva"), QStringLiteral("van\tde"), QStringLiteral("Bos")}
                                                       << true << stuurteken;
        // Markup-like text is stored in the file and shown in the list just as typed.
        QTest::newRow("markup, stored as typed") << QString() << QStringList{QStringLiteral("<s>Jan"), QString(), QStringLiteral("Jansen<!--")}
                                                 << true << QString();
    }
    void namenBijHetAanmelden()
    {
        QFETCH(QString, klas);
        QFETCH(QStringList, namen);
        QFETCH(bool, plakken);
        QFETCH(QString, melding);
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        t.opstarten();
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        // Types the text, or puts it on the clipboard and pastes it with Ctrl+V. The check
        // confirms the paste reached the field whole before any refusal.
        const auto vul = [&](const QString& veld, const QString& tekst) {
            if (!plakken)
                return t.typ(veld, tekst);
            QGuiApplication::clipboard()->setText(tekst);
            QTest::keyClick(t.bediening(veld), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(t.bediening<QLineEdit>(veld)->text(), tekst);
        };
        // A non-empty class name goes through the new-class form; an empty one adds the pupil to
        // the existing class.
        if (!klas.isEmpty()) {
            QVERIFY(t.klik(QStringLiteral("CMD_Klas_Naam_Toevoegen")));
            vul(QStringLiteral("Tekst_Klas_Voornaam"), klas);
            // When no names follow, the class name itself is what gets refused, so the message is
            // expected on its Enter.
            if (namen.isEmpty())
                t.dialoog.verwacht(melding);
            t.toets(QStringLiteral("Tekst_Klas_Voornaam"), Qt::Key_Return);
        } else {
            t.kies(QStringLiteral("List1"), 0);
            QVERIFY(t.klik(QStringLiteral("CMD_Klas_Naam_Toevoegen")));
        }
        if (!namen.isEmpty()) {
            QCOMPARE(t.p().SchermToestand, Toestand::NaamToevoegen);
            vul(QStringLiteral("Tekst_Klas_Voornaam"), namen[0]);
            if (!namen[1].isEmpty())
                vul(QStringLiteral("Tekst_Tussenvoegsel"), namen[1]);
            vul(QStringLiteral("Tekst_Achternaam"), namen[2]);
            t.dialoog.verwacht(melding.isEmpty() ? QStringLiteral("Je gegevens zijn toegevoegd.") : melding);
            t.toets(QStringLiteral("Tekst_Achternaam"), Qt::Key_Return);
        }
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        // Any refusal must leave the file as it was before.
        if (!melding.isEmpty()) {
            QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), voor);
            return;
        }
        // The stored pupil appears after the existing one, with name parts joined by a blank since
        // the tussenvoegsel is empty.
        t.kies(QStringLiteral("List1"), 0);
        QCOMPARE(lijst(t, QStringLiteral("List1")), QStringList({QStringLiteral("Jan Jansen"), QStringLiteral("<s>Jan Jansen<!--")}));
    }

    void hulpteksten_data()
    {
        QTest::addColumn<Toestand>("toestand");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("KlasKiezen") << Toestand::KlasKiezen << QStringLiteral("Klik in de lijst op je eigen klas.\r\rStaat je klas niet in de lijst, klik dan op 'Klas Toevoegen'.");
        QTest::newRow("NaamKiezen") << Toestand::NaamKiezen << QStringLiteral("Klik in de lijst op je naam.\r\rStaat je naam niet in de lijst, klik dan op 'Naam Toevoegen'.");
        QTest::newRow("KlasToevoegen") << Toestand::KlasToevoegen << QStringLiteral("Typ de naam van je klas in.\rDruk daarna op Enter.\r\rHeb je per ongeluk op 'Klas Toevoegen' geklikt,\rklik dan op 'STOPPEN'.");
        QTest::newRow("NaamToevoegen") << Toestand::NaamToevoegen << QStringLiteral("Voer je voor- en achternaam in.\r\rDruk daarna op Enter.\r\rTussenvoegsel is bijvoorbeeld VAN DE\r\rJe hoef dat niet in te vullen.");
        // The help text for the password step, exactly as the program shows it.
        QTest::newRow("LeerlingWachtwoord") << Toestand::LeerlingWachtwoord << QStringLiteral("oeps.... nog even aanpassen.");
    }
    void hulpteksten()
    {
        QFETCH(Toestand, toestand);
        QFETCH(QString, tekst);
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        t.opstarten();
        // The state is set directly, so help can be checked for each step without walking to it.
        t.p().SchermToestand = toestand;
        t.dialoog.verwacht(tekst, Antwoord::OK, QStringLiteral("GLIJPEIL"));
        // CMD_Help shows the text for the current state under the title "GLIJPEIL".
        QVERIFY(t.klik(QStringLiteral("CMD_Help")));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    void stoppenMetNeeEnJa()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        t.opstarten();
        // Answering Nee leaves the program running on the class list.
        t.dialoog.verwacht(QStringLiteral("Wil je stoppen met dit programma ?"), Antwoord::Nee, QStringLiteral("STOPPEN"));
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QCOMPARE(t.beeindigd, 0);
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        // Only one display change is on record so far.
        QCOMPARE(t.weergave.wissels.size(), 1);
        t.dialoog.verwacht(QStringLiteral("Wil je stoppen met dit programma ?"), Antwoord::Ja, QStringLiteral("STOPPEN"));
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        QCOMPARE(t.beeindigd, 1);
        // Answering Ja ends the program once and records a second display change: the list holds
        // 640×480, then 1920×1080.
        QCOMPARE(t.weergave.wissels, QList<QSize>({QSize(640, 480), QSize(1920, 1080)}));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }
};

GLIJPEIL_TEST_MAIN(TestAanmelden)
#include "TestAanmelden.moc"
