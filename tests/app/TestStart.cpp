#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "app/Maker.h"
#include "app/Resolutie.h"
#include "platform/Podium.h"
#include "signin/HoofdmenuVolgsysteem.h"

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

    void herhaalvraag()
    {
        Proefprogramma t;
        t.dialoog.verwacht(QStringLiteral("Bestand wordt door een ander gebruikt!\rNog eens proberen?"), Antwoord::OK,
                           QStringLiteral("Probleempje"), Knoppen::OKAnnuleren)
            .verwacht(QStringLiteral("Bestand wordt door een ander gebruikt!\rNog eens proberen?"), Antwoord::Annuleren);
        QVERIFY(t.p().Herhaalvraag());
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
