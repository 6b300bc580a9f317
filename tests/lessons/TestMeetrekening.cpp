// SPDX-License-Identifier: EUPL-1.2
#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include "lessons/measuring/Grafiekafdruk.h"
#include "lessons/measuring/Meetrekening.h"
#include "records/Afdruknaam.h"

#include <QFile>

// The reckoning of the measuring lessons without a screen: the scroll bar's
// value, judging against the reference, the grade and its verdict, the bars of
// the graph, and the name of a printout that goes to a file.
class TestMeetrekening : public QObject {
    Q_OBJECT

private slots:
    // Every row fits one rule: each step of the scroll bar below 120 adds 5 hundredths of a
    // millimetre. So 113 is 7 steps, giving 35, and -597 is 717 steps, giving 3585. The text uses
    // a decimal comma, two decimals and " mm".
    void ingesteldeMaat_data()
    {
        QTest::addColumn<int>("schuif");
        QTest::addColumn<int>("maat");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("links") << 120 << 0 << QStringLiteral("0,00 mm");
        QTest::newRow("een pijltje") << 119 << 5 << QStringLiteral("0,05 mm");
        QTest::newRow("zeven pijltjes") << 113 << 35 << QStringLiteral("0,35 mm");
        QTest::newRow("35,85") << -597 << 3585 << QStringLiteral("35,85 mm");
        QTest::newRow("rechts") << -3880 << 20000 << QStringLiteral("200,00 mm");
    }
    void ingesteldeMaat()
    {
        QFETCH(int, schuif);
        QFETCH(int, maat);
        QFETCH(QString, tekst);
        // The conversion and the formatting are checked in one row, so the text is always derived
        // from the computed measurement.
        QCOMPARE(Meetrekening::ingesteldeMaat(schuif), maat);
        QCOMPARE(Meetrekening::maatTekst(maat), tekst);
    }

    // A measurement counts as right when it lies within 10 hundredths of the reference, boundaries
    // included. With a fractional reference the distance is exact: 1530 against 1520.4 is 9.6 and
    // passes, while against 1519.9 it is 10.1 and fails. A reference of zero counts as not filled
    // in, so even a measured 1520 is wrong.
    void goedBinnenEenTiendeMillimeter_data()
    {
        QTest::addColumn<double>("referentie");
        QTest::addColumn<int>("gemeten");
        QTest::addColumn<bool>("goed");
        QTest::newRow("1510") << 1520.0 << 1510 << true;
        QTest::newRow("1530") << 1520.0 << 1530 << true;
        QTest::newRow("1505") << 1520.0 << 1505 << false;
        QTest::newRow("1535") << 1520.0 << 1535 << false;
        QTest::newRow("precies") << 1520.0 << 1520 << true;
        QTest::newRow("met een fractie, net binnen") << 1520.4 << 1530 << true;
        QTest::newRow("met een fractie, net buiten") << 1519.9 << 1530 << false;
        QTest::newRow("niet ingevuld") << 0.0 << 1520 << false;
    }
    void goedBinnenEenTiendeMillimeter()
    {
        QFETCH(double, referentie);
        QFETCH(int, gemeten);
        QFETCH(bool, goed);
        // Only slot 1 varies. Slots 2 to 10 get equal values, so they are always right and the
        // error count is 0 or 1, decided by slot 1 alone. Slot 0 stays zero.
        Meetwaarden w{};
        Meetrekening::Referenties r{};
        w[1] = static_cast<qint16>(gemeten);
        r[1] = referentie;
        for (int i = 2; i <= 10; ++i)
            r[i] = w[i] = 1000;
        QCOMPARE(Meetrekening::aantalFout(w, r), goed ? 0 : 1);
    }

    // The grade is 10 minus the number of errors, but it never drops below 1. With 10 errors the
    // grade is 1, not 0. The verdict is a list of lines that each start with two spaces. Calling
    // value(0) on an empty list gives an empty string, so a missing verdict shows up as a mismatch
    // rather than a crash.
    void cijferEnOordeel_data()
    {
        QTest::addColumn<int>("fout");
        QTest::addColumn<int>("cijfer");
        QTest::addColumn<QString>("eersteRegel");
        QTest::newRow("alles goed") << 0 << 10 << QStringLiteral("  Prima gedaan. Zo hoort het.");
        QTest::newRow("een fout") << 1 << 9 << QStringLiteral("  Een goed cijfer, kijk wat je fout gedaan hebt.");
        QTest::newRow("drie fout") << 3 << 7 << QStringLiteral("  Het is wel voldoende voor deze les, maar wanneer je voor een baas");
        QTest::newRow("vijf fout") << 5 << 5 << QStringLiteral("  Dit is erg slecht.");
        QTest::newRow("zeven fout") << 7 << 3 << QStringLiteral("  Overleg met je leraar wat je moet doen.");
        QTest::newRow("alles fout: toch een 1") << 10 << 1 << QStringLiteral("  Overleg met je leraar wat je moet doen.");
    }
    void cijferEnOordeel()
    {
        QFETCH(int, fout);
        QFETCH(int, cijfer);
        QFETCH(QString, eersteRegel);
        QCOMPARE(Meetrekening::cijfer(fout), cijfer);
        QCOMPARE(Meetrekening::oordeel(cijfer).value(0), eersteRegel);
    }

    // The references run from 1100 to 2000. Slots 1 to 3 are 11 hundredths too high and fail. The
    // other slots are exactly 10 too low and pass on the boundary, which gives 3 errors.
    void tienWaardenTegenDeReferenties()
    {
        Meetrekening::Referenties r{};
        Meetwaarden w{};
        for (int i = 1; i <= 10; ++i) {
            r[i] = 1000 + 100 * i;
            w[i] = static_cast<qint16>(r[i] + (i <= 3 ? 11 : -10));
        }
        QCOMPARE(Meetrekening::aantalFout(w, r), 3);
        w[0] = 12345; // the grade's place is no measurement
        QCOMPARE(Meetrekening::aantalFout(w, r), 3);
        // The count is padded with two spaces on each side.
        QCOMPARE(Meetrekening::resultaatRegel(0), QStringLiteral("  Van de 10 gemeten maten heb je er  0  goed."));
        QVERIFY(Meetrekening::referentiesIngevuld(r));
        QVERIFY(!Meetrekening::referentiesIngevuld(Meetrekening::Referenties{}));
    }

    // The bar is the deviation times -2, so a measurement that is too large draws a negative bar.
    // The bar is clipped at ±121: 60 gives -120, which is unclipped, while 100 gives -121. The
    // colour depends on the bar's size: up to 20 it is 2, from 30 to 110 it is 12, and from 120 up
    // it is 4.
    void balkenEnKleuren_data()
    {
        QTest::addColumn<int>("afwijking"); // measured minus reference, hundredths
        QTest::addColumn<double>("balk");
        QTest::addColumn<int>("kleur");
        QTest::newRow("0,10 te groot") << 10 << -20.0 << 2;
        QTest::newRow("0,10 te klein") << -10 << 20.0 << 2;
        QTest::newRow("0,15 te groot") << 15 << -30.0 << 12;
        QTest::newRow("0,55 te groot") << 55 << -110.0 << 12;
        QTest::newRow("0,60 te groot") << 60 << -120.0 << 4;
        QTest::newRow("1,00 te groot") << 100 << -121.0 << 4;
        QTest::newRow("0,20 te klein") << -20 << 40.0 << 12;
        QTest::newRow("5,00 te klein") << -500 << 121.0 << 4;
    }
    void balkenEnKleuren()
    {
        QFETCH(int, afwijking);
        QFETCH(double, balk);
        QFETCH(int, kleur);
        // The reference is fixed at 2000, so the measured value is the reference plus the row's
        // deviation.
        const double d = Meetrekening::balk(2000 + afwijking, 2000);
        QCOMPARE(d, balk);
        QCOMPARE(Meetrekening::paletkleur(Meetrekening::klasse(d)), kleur);
    }

    // The scale uses a decimal point rather than a comma, and keeps the minus sign even when the
    // whole part is zero.
    void schaalMetEenPunt()
    {
        QCOMPARE(Meetrekening::schaalTekst(55), QStringLiteral("0.55"));
        QCOMPARE(Meetrekening::schaalTekst(5), QStringLiteral("0.05"));
        QCOMPARE(Meetrekening::schaalTekst(0), QStringLiteral("0.00"));
        QCOMPARE(Meetrekening::schaalTekst(-5), QStringLiteral("-0.05"));
        QCOMPARE(Meetrekening::schaalTekst(-55), QStringLiteral("-0.55"));
    }

    // The rows show the pattern "Meetles <lesson> - <class> - <name>". The class is trimmed, and
    // an empty tussenvoegsel leaves no extra space. Slashes, backslashes, colons and apostrophes
    // become spaces. Dots, and characters such as *?<>|", are dropped. A class that ends up empty
    // becomes "klas". A first name that is only dots and slashes vanishes, while a letter such as
    // ë is kept.
    void deNaamVanEenAfdrukInEenBestand_data()
    {
        QTest::addColumn<QString>("voornaam");
        QTest::addColumn<QString>("tussenvoegsel");
        QTest::addColumn<QString>("achternaam");
        QTest::addColumn<QString>("klas");
        QTest::addColumn<QString>("naam");
        QTest::newRow("gewoon") << QStringLiteral("Sam") << QString() << QStringLiteral("Smit") << QStringLiteral("2A       ")
                                << QStringLiteral("Meetles 3 - 2A - Sam Smit");
        QTest::newRow("tussenvoegsel") << QStringLiteral("Ans") << QStringLiteral("van der") << QStringLiteral("Berg") << QStringLiteral("3B")
                                       << QStringLiteral("Meetles 3 - 3B - Ans van der Berg");
        QTest::newRow("mappen en punten") << QStringLiteral("../..") << QStringLiteral("a/b") << QStringLiteral("c\\d:e") << QStringLiteral("..")
                                          << QStringLiteral("Meetles 3 - klas - a b c d e");
        QTest::newRow("tekens") << QStringLiteral("Zoë") << QString() << QStringLiteral("O'Neil*?") << QStringLiteral("4<>|\"")
                                << QStringLiteral("Meetles 3 - 4 - Zoë O Neil");
    }
    void deNaamVanEenAfdrukInEenBestand()
    {
        QFETCH(QString, voornaam);
        QFETCH(QString, tussenvoegsel);
        QFETCH(QString, achternaam);
        QFETCH(QString, klas);
        QFETCH(QString, naam);
        // The class is passed to pdfNaam separately, so only the three name fields of an otherwise
        // empty record are filled.
        LeerlingRecord r = LeerlingRecord::leeg();
        r.Voornaam = voornaam;
        r.Tussenvoegsel = tussenvoegsel;
        r.Achternaam = achternaam;
        QCOMPARE(Grafiekafdruk::pdfNaam(3, klas, r), naam);
    }

    void eenAfdrukSchrijftNooitOverEenAndere()
    {
        TijdelijkeMap map;
        const QString naam = QStringLiteral("Meetles 1 - 2A - Sam Smit");
        QCOMPARE(Afdruknaam::vrij(map.pad(), naam), naam + QStringLiteral(".pdf"));
        // The existing file differs only in case, yet it still makes the plain name taken, so the
        // next free name gets " (2)".
        map.schrijf(QStringLiteral("meetles 1 - 2a - SAM SMIT.PDF"), "oud");
        QCOMPARE(Afdruknaam::vrij(map.pad(), naam), naam + QStringLiteral(" (2).pdf"));
        // A link of that name, even one that leads nowhere, is taken too.
        QVERIFY(QFile::link(map.bestand(QStringLiteral("nergens")), map.bestand(naam + QStringLiteral(" (2).pdf"))));
        QCOMPARE(Afdruknaam::vrij(map.pad(), naam), naam + QStringLiteral(" (3).pdf"));
    }
};

GLIJPEIL_TEST_MAIN(TestMeetrekening)
#include "TestMeetrekening.moc"
