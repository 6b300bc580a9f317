// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "menu/GlijpeilerHoofdmenu.h"
#include "records/Slot.h"
#include "state/Programma.h"
#include "platform/Podium.h"
#include "signin/HoofdmenuVolgsysteem.h"
#include "state/Maker.h"
#include "state/Resolutie.h"

#include <QApplication>
#include <QTimer>

// Start-up, the display mode and the stop sequence.
class TestStart : public QObject {
    Q_OBJECT

private slots:
    void startOnthoudtEnWisseltNaar640x480()
    {
        Proefprogramma t;
        t.weergave.grootte = QSize(1280, 1024);
        t.glijpeil().start();
        QCOMPARE(t.p().OudeBreedte, 1280);
        QCOMPARE(t.p().OudeHoogte, 1024);
        QCOMPARE(t.weergave.wissels, QList<QSize>({QSize(640, 480)}));
        QVERIFY(t.glijpeil().achtergrond().isVisible());
        QVERIFY(t.glijpeil().aanmelden().isActief());
        QCOMPARE(t.glijpeil().aanmelden().geometry(), QRect(0, 0, 641, 479));
        QVERIFY(t.dialoog.getoond().isEmpty());

        // The restore uses the size found at start, whatever the display is now.
        t.weergave.grootte = QSize(800, 600);
        Resolutie::HerstelResolutie(t.p());
        QCOMPARE(t.weergave.wissels.last(), QSize(1280, 1024));
    }

    void weigeringVanDeWisselWordtGemeld()
    {
        Proefprogramma t;
        t.weergave.antwoord = Weergave::Resultaat::HerstartNodig;
        t.dialoog.verwacht(QStringLiteral("Voor deze instellingen moet u de computer opnieuw opstarten.\r\n\r\nWilt u nu opnieuw opstarten?"),
                           Antwoord::Nee, QStringLiteral("Scherm Resolutie"), Knoppen::JaNee);
        t.glijpeil().start();
        QCOMPARE(t.weergave.herstarts, 0); // No: the program runs on at the old size
        QVERIFY(t.glijpeil().achtergrond().isVisible());

        t.weergave.antwoord = Weergave::Resultaat::Mislukt;
        t.dialoog.verwacht(QStringLiteral("De instelling wordt niet ondersteund op deze computer."), Antwoord::OK,
                           QStringLiteral("Fout"), Knoppen::OK);
        Resolutie::HerstelResolutie(t.p());
        QVERIFY2(t.dialoog.onverwacht().isEmpty(), qPrintable(t.dialoog.onverwacht().join(QLatin1Char('\n'))));
    }

    void stopvolgorde()
    {
        Proefprogramma t;
        t.glijpeil().start();
        t.p().KlasNummer = 3;
        t.dialoog.verwacht(QStringLiteral("Wil je stoppen met dit programma ?"), Antwoord::Nee, QStringLiteral("STOPPEN"),
                           Knoppen::JaNee);
        t.p().Stopvolgorde();
        QCOMPARE(t.beeindigd, 0);
        QCOMPARE(t.p().KlasNummer, 3);
        QCOMPARE(t.weergave.wissels.size(), 1);
        QCOMPARE(t.dialoog.getoond().last().melding.standaard, std::optional<Antwoord>(Antwoord::Nee));
        QCOMPARE(t.dialoog.getoond().last().melding.icoon, Icoon::Waarschuwing);

        t.dialoog.verwacht(QStringLiteral("Wil je stoppen met dit programma ?"), Antwoord::Ja);
        t.p().Stopvolgorde();
        QCOMPARE(t.beeindigd, 1);
        QCOMPARE(t.weergave.wissels.last(), QSize(1920, 1080)); // restored before the end
        QVERIFY(t.dialoog.onverwacht().isEmpty());
    }

    // Closing the window from the desktop ends nothing: only on the sign-in
    // screen's class list it asks the stop question, as the stop button does.
    void sluitverzoek()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        Klassen::schrijf(t.map.pad(), 1, Klassen::leerling(QStringLiteral("1A"), QStringLiteral("Jan Jansen"), QStringLiteral("KAAS")));
        Achtergrond& venster = t.glijpeil().achtergrond();
        t.glijpeil().start();
        QVERIFY(!venster.close()); // the opening picture
        t.opstarten();
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        t.dialoog.verwacht(QStringLiteral("Wil je stoppen met dit programma ?"), Antwoord::Nee, QStringLiteral("STOPPEN"), Knoppen::JaNee);
        QVERIFY(!venster.close());
        QCOMPARE(t.beeindigd, 0);
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);

        // In the lesson menu and in the teacher module: ignored.
        t.kies(QStringLiteral("List1"), 0);
        t.kies(QStringLiteral("List1"), 0);
        QVERIFY(!venster.close()); // choosing the password
        t.typ(QStringLiteral("Text1"), QStringLiteral("kaas"));
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        QVERIFY(t.glijpeil().lesmenu().isActief());
        QVERIFY(!venster.close());
        Proefprogramma::verwerk();
        QVERIFY(t.glijpeil().lesmenu().isActief());
        QVERIFY(venster.isVisible());
        QVERIFY(t.klik(QStringLiteral("Btn_Hoofdmenu")));
        QVERIFY(t.klik(QStringLiteral("Command3")));
        t.verwachtEigenWachtwoordvraag();
        t.typ(QStringLiteral("Text1"), QStringLiteral("wolkenlaan"));
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        QCOMPARE(t.p().SchermToestand, Toestand::Hoofdscherm);
        QVERIFY(!venster.close());
        QCOMPARE(t.beeindigd, 0);
        QCOMPARE(t.weergave.wissels.last(), QSize(640, 480)); // the display mode stays

        // Back on the class list, Yes ends the program.
        QVERIFY(t.klik(QStringLiteral("CmdStoppen")));
        t.dialoog.verwacht(QStringLiteral("Wil je stoppen met dit programma ?"), Antwoord::Ja, QStringLiteral("STOPPEN"));
        venster.close();
        QCOMPARE(t.beeindigd, 1);
        QCOMPARE(t.weergave.wissels.last(), QSize(1920, 1080));
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // The system ends the program (SIGTERM, a logout) while the opening picture
    // waits: the wait gives up, the display mode is restored, nothing is read
    // or written.
    void beeindigenTijdensHetOpeningsbeeld()
    {
        Proefprogramma t;
        t.glijpeil().start();
        QTimer::singleShot(0, [&t] { t.p().Beeindig(); });
        Proefprogramma::verwerk();
        QCOMPARE(t.beeindigd, 1);
        QCOMPARE(t.weergave.wissels, QList<QSize>({QSize(640, 480), QSize(1920, 1080)}));
        QCOMPARE(t.p().SchermToestand, Toestand::Openingsbeeld);
        QVERIFY(!t.map.bestaat(QStringLiteral("glijpeil.dat")));
        QVERIFY(!t.p().SchermBezig);
        t.p().Beeindig(); // once is enough
        QCOMPARE(t.beeindigd, 1);
        QVERIFY(t.dialoog.getoond().isEmpty());
    }

    // The retry box says what Annuleren costs; where that is a grade, the
    // pupil is asked once more before it is given up.
    // While another workstation holds the pupil file, the window is not
    // frozen: events go on (it is painted), the pointer is busy, and the
    // pointer is back when the retry box comes.
    void wachtenBevriestHetVensterNiet()
    {
        Proefprogramma t;
        Klassen::voegToe(t.map.pad(), QStringLiteral("1A"), {QStringLiteral("Jan Jansen")});
        Slot ander(t.map.pad(), Slot::nieuweSleutel()); // another workstation, alive
        QCOMPARE(ander.neem(), Slot::Uitkomst::Genomen);
        bool gebeurd = false;
        bool bezigeAanwijzer = false;
        QTimer::singleShot(300, [&] {
            gebeurd = true;
            bezigeAanwijzer = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        t.dialoog.verwacht(Programma::HerhaalTekst + QStringLiteral("\r\r") + Programma::AlgemeenGevolg, Antwoord::Annuleren);
        t.dialoog.bijTonen = [&](const Melding&) { QVERIFY(!QApplication::overrideCursor()); };
        QVERIFY(!t.p().LeesKlassenLijst());
        QVERIFY(gebeurd);
        QVERIFY(bezigeAanwijzer);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(t.dialoog.onverwacht().isEmpty());
    }

    void herhaalvraag()
    {
        Proefprogramma t;
        const QString vraag = Programma::HerhaalTekst + QStringLiteral("\r\r");
        t.dialoog.verwacht(vraag + Programma::AlgemeenGevolg, Antwoord::OK, QStringLiteral("Probleempje"), Knoppen::OKAnnuleren)
            .verwacht(vraag + Programma::AlgemeenGevolg, Antwoord::Annuleren);
        QVERIFY(t.p().Herhaalvraag());
        QVERIFY(!t.p().Herhaalvraag());
        {
            const Programma::Gevolg gevolg(t.p(), Programma::CijferGevolg, true);
            t.dialoog.verwacht(vraag + Programma::CijferGevolg, Antwoord::Annuleren)
                .verwacht(Programma::CijferOpgeven, Antwoord::Nee, QStringLiteral("Probleempje"), Knoppen::JaNee)
                .verwacht(vraag + Programma::CijferGevolg, Antwoord::Annuleren)
                .verwacht(Programma::CijferOpgeven, Antwoord::Ja);
            QVERIFY(!t.p().Herhaalvraag());
        }
        t.dialoog.verwacht(vraag + Programma::AlgemeenGevolg, Antwoord::Annuleren);
        QVERIFY(!t.p().Herhaalvraag());
        QVERIFY(t.dialoog.onverwacht().isEmpty());
    }

    void makerTekstUitZijnCode()
    {
        QCOMPARE(Maker::tekstUitCode(QStringLiteral("072102")), QStringLiteral("He"));
        QCOMPARE(Maker::MakerTekst().size(), 12);
        QVERIFY(!Maker::ColofonRegel().isEmpty());
    }
};

GLIJPEIL_TEST_MAIN(TestStart)
#include "TestStart.moc"
