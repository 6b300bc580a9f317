// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "lessons/practice/OefenenAflezen.h"
#include "lessons/reading/Instrument.h"
#include "lessons/reading/Maat.h"
#include "menu/GlijpeilerHoofdmenu.h"
#include "platform/Bedieningen.h"
#include "platform/Palet.h"
#include "platform/Schuifbalk.h"
#include "platform/Tekenvlak.h"

// A pupil practises: readings and settings judged by whole pixels, the result
// bar, the results box, and the best grades kept in the pupil file.
class TestOefenen : public QObject {
    Q_OBJECT

    static constexpr int Record = 1; // class 1, slot 1

    struct Oefensessie {
        Proefprogramma t;
        OefenenAflezen* scherm = nullptr;

        explicit Oefensessie(qint16 les5 = 0, qint16 les6 = 0)
        {
            LeerlingRecord r = Klassen::leerling(QStringLiteral("2A"), QStringLiteral("Sam Smit"), QStringLiteral("X"));
            r.Les5Cijfer = les5;
            r.Les6Cijfer = les6;
            Klassen::voegToe(t.map.pad(), QStringLiteral("2A"), {QStringLiteral("Sam Smit")});
            Klassen::schrijf(t.map.pad(), Record, r);
            t.opstarten();
            t.kies(QStringLiteral("List1"), 0);
            t.kies(QStringLiteral("List1"), 0);
            t.typ(QStringLiteral("Text1"), QStringLiteral("x"));
            t.toets(QStringLiteral("Text1"), Qt::Key_Return);
            t.klik(QStringLiteral("Btn_OefenenIJken"));
            scherm = qobject_cast<OefenenAflezen*>(t.actiefScherm());
            Q_ASSERT(scherm);
            // Questions vary: 75,65 mm, 12,15 mm and 30,00 mm in turn.
            t.toeval.zetGetallen({0.5, 0.5, 0.9, 0.0739, 0.05, 0.9, 0.1946, 0.95, 0.2});
        }
        Instrument& ins() { return scherm->instrument(); }
        void schuif(int waarde)
        {
            // A scroll bar that already stands there is moved away and back, as a pupil would.
            if (ins().HScroll1_Nonius->waarde() == waarde)
                ins().HScroll1_Nonius->zetWaarde(waarde == 120 ? 119 : waarde + 1);
            ins().HScroll1_Nonius->zetWaarde(waarde);
            Proefprogramma::verwerk();
        }
        // Answers the current question right or wrong, then asks the next.
        void beantwoord(bool goed, bool aflezen)
        {
            const int juist = aflezen ? ins().liniaalPositie() : Maat::positie(scherm->GevraagdeMaat());
            if (!goed)
                t.dialoog.verwachtDeel(QStringLiteral("Dat is niet goed.\r\n\r\nDe glijpeiler staat op "));
            schuif(goed ? juist : juist + 1);
            t.klik(QStringLiteral("CMD_Volgende_Maat"));
        }
        void reeks(int aantal, int fout, bool aflezen)
        {
            t.klik(aflezen ? QStringLiteral("Optie_Keuze_1") : QStringLiteral("Optie_Keuze_2"));
            for (int i = 0; i < aantal; ++i)
                beantwoord(i >= fout, aflezen);
        }
        LeerlingRecord inBestand() { return Klassen::lees(t.map.pad(), Record); }
        // Changes the pupil's record behind the program's back, to see whether Stop writes it.
        void wijzigBestand()
        {
            LeerlingRecord r = inBestand();
            r.Achternaam = QStringLiteral("Anders");
            Klassen::schrijf(t.map.pad(), Record, r);
        }
    };

private slots:
    void tienAflezingenTweeFout()
    {
        Oefensessie s;
        s.reeks(10, 2, true);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        // The bar: 96 pixels green, the black line, then the light red background.
        Tekenvlak* balk = s.t.bediening<Tekenvlak>(QStringLiteral("Pic_Result"));
        QCOMPARE(balk->pixel(95, 5), Palet::kleur(2));
        QCOMPARE(balk->pixel(96, 5), QColor(Qt::black));
        QCOMPARE(balk->pixel(97, 5), Palet::kleur(12));

        s.t.dialoog.verwacht(QStringLiteral("Resultaten van het oefenen.\r\n\r\nAflezen.\r\nTotaal 10 afgelezen, waarvan 8 goed.\r\n"
                                            "Cijfer: 8,0\r\n\r\nInstellen.\r\nTotaal 0 ingesteld, waarvan 0 goed.\r\n"
                                            "Je krijgt pas een cijfer na tien oefeningen."),
                             Antwoord::OK, QStringLiteral("Oefenen"));
        s.t.klik(QStringLiteral("CMD_Resultaten_Oefenen"));
        s.t.klik(QStringLiteral("CMD_Stop_Met_Oefenen"));
        QCOMPARE(s.inBestand().Les5Cijfer, 8);
        QCOMPARE(s.inBestand().Les6Cijfer, 0);
        QVERIFY(s.t.glijpeil().lesmenu().isActief());
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void instellenGeeftHetAfgerondeCijfer_data()
    {
        QTest::addColumn<int>("fout");
        QTest::addColumn<int>("cijfer");
        QTest::newRow("vijf fout: 7,5 wordt 8") << 5 << 8;
        QTest::newRow("drie fout: 8,5 wordt 8") << 3 << 8;
    }
    void instellenGeeftHetAfgerondeCijfer()
    {
        QFETCH(int, fout);
        QFETCH(int, cijfer);
        Oefensessie s;
        s.reeks(20, fout, false);
        s.t.klik(QStringLiteral("CMD_Stop_Met_Oefenen"));
        QCOMPARE(s.inBestand().Les6Cijfer, cijfer);
        QCOMPARE(s.inBestand().Les5Cijfer, 0);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void eenLagereScoreLaatHetCijferStaanMaarSchrijftWel()
    {
        Oefensessie s(0, 9);
        // Another workstation stores a lesson 1 grade meanwhile: the practice
        // writes its own fields only, and that grade stays.
        LeerlingRecord ander = s.inBestand();
        ander.Les1Resultaat = QStringLiteral("         7");
        Klassen::schrijf(s.t.map.pad(), Record, ander);
        s.reeks(10, 2, false);
        const int openingen = s.t.p().leerlingbestand().openingen();
        s.t.klik(QStringLiteral("CMD_Stop_Met_Oefenen"));
        QCOMPARE(s.t.p().leerlingbestand().openingen(), openingen + 1); // the record was written
        QVERIFY(s.inBestand() == ander);
        QVERIFY(s.t.p().LeerlingRecord == ander);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    void negenAflezingenSlaanNietsOp()
    {
        Oefensessie s;
        s.wijzigBestand();
        s.reeks(9, 0, true);
        s.t.dialoog.verwachtDeel(QStringLiteral("Totaal 9 afgelezen, waarvan 9 goed.\r\nJe krijgt pas een cijfer na tien oefeningen."));
        s.t.klik(QStringLiteral("CMD_Resultaten_Oefenen"));
        s.t.klik(QStringLiteral("CMD_Stop_Met_Oefenen"));
        QCOMPARE(s.inBestand().Les5Cijfer, 0);
        QCOMPARE(s.inBestand().Achternaam.tekst().trimmed(), QStringLiteral("Anders")); // not written
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // "Goed gedaan." for a right answer goes as soon as the next answer is
    // judged: it is not on the screen beside "Dat is niet goed.".
    void goedGedaanVerdwijntBijHetVolgendeAntwoord_data()
    {
        QTest::addColumn<bool>("aflezen");
        QTest::newRow("Aflezen") << true;
        QTest::newRow("Instellen") << false;
    }
    void goedGedaanVerdwijntBijHetVolgendeAntwoord()
    {
        QFETCH(bool, aflezen);
        Oefensessie s;
        auto groenInTekstgebied = [&s] {
            const QImage beeld = s.scherm->samengesteld();
            for (int y = 256; y <= 438; ++y)
                for (int x = 0; x <= 502; ++x)
                    if (beeld.pixelColor(x, y) == Palet::kleur(2))
                        return true;
            return false;
        };
        s.reeks(2, 0, aflezen); // the first question, and a right answer
        QVERIFY(groenInTekstgebied());
        QList<bool> groenBijDeBox;
        s.t.dialoog.bijTonen = [&](const Melding&) { groenBijDeBox << groenInTekstgebied(); };
        s.beantwoord(false, aflezen);
        QCOMPARE(groenBijDeBox, QList<bool>({false}));
        QVERIFY(!groenInTekstgebied());
        s.beantwoord(true, aflezen);
        QVERIFY(groenInTekstgebied());
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // A round of practice as a pupil makes it: after each wrong reading or
    // setting the box names the slip that explains it, when one does.
    void deFoutWordtBenoemd()
    {
        Oefensessie s;
        const QString fout = QStringLiteral("Dat is niet goed.\r\n\r\nDe glijpeiler staat op ");
        const QString naast = QStringLiteral("\r\n\r\nJe hebt het streepje naast het goede gekozen.\r\nZoek het nonius-streepje dat precies "
                                             "in het\r\nverlengde van een liniaal-streepje staat: de\r\n"
                                             "streepjes ernaast wijken allebei evenveel af.");
        auto antwoord = [&s](int honderdsten) {
            s.schuif(Maat::positie(honderdsten));
            s.t.klik(QStringLiteral("CMD_Volgende_Maat"));
        };
        s.t.klik(QStringLiteral("Optie_Keuze_1")); // Aflezen: 75,65 mm
        s.t.dialoog.verwacht(fout + QStringLiteral("75,65 mm.") + naast);
        antwoord(7570);
        s.t.dialoog.verwacht(fout + QStringLiteral("12,15 mm.\r\n\r\nJe hebt de hele millimeters bij de 10 van de\r\n"
                                                   "nonius genomen. De hele millimeters lees je af\r\nbij de nonius nul."));
        antwoord(3115);
        // Nothing explains 30,55 for 30,00: the box says only that it is not right.
        s.t.dialoog.verwacht(fout + QStringLiteral("30,00 mm."));
        antwoord(3055);
        antwoord(7565);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));

        // Instellen: the instrument set to 30,50 for 30,00, then to 75,60 for 75,65.
        s.t.klik(QStringLiteral("Optie_Keuze_2"));
        QCOMPARE(s.ins().Label1->text(), QStringLiteral("30,00"));
        // Half a millimetre too far: the advice says so, and not that a half was forgotten.
        s.t.dialoog.verwacht(fout + QStringLiteral("30,50 mm.\r\n\r\nJe hebt de glijpeiler een halve millimeter te ver\r\n"
                                                   "gezet. Onder de 0,50 achter de komma staat de\r\nnonius nul vóór de helft van de millimeter."));
        antwoord(3050);
        QCOMPARE(s.ins().Label1->text(), QStringLiteral("75,65"));
        s.t.dialoog.verwacht(fout + QStringLiteral("75,60 mm.") + naast);
        antwoord(7560);
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));

        // Counted as always.
        s.t.dialoog.verwachtDeel(QStringLiteral("Totaal 4 afgelezen, waarvan 1 goed.\r\nJe krijgt pas een cijfer na tien oefeningen."
                                                "\r\n\r\nInstellen.\r\nTotaal 2 ingesteld, waarvan 0 goed."));
        s.t.klik(QStringLiteral("CMD_Resultaten_Oefenen"));
        s.t.klik(QStringLiteral("CMD_Stop_Met_Oefenen"));
        QVERIFY(s.t.glijpeil().lesmenu().isActief());
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // A double click on "Volgende maat" after a right answer: the second click
    // was meant for that answer. Judged against the next question it would
    // count a miss (Instellen) or skip the question unseen (Aflezen).
    void eenDubbelklikOpVolgendeMaat_data()
    {
        QTest::addColumn<bool>("aflezen");
        QTest::newRow("Aflezen") << true;
        QTest::newRow("Instellen") << false;
    }
    void eenDubbelklikOpVolgendeMaat()
    {
        QFETCH(bool, aflezen);
        Oefensessie s;
        s.t.klik(aflezen ? QStringLiteral("Optie_Keuze_1") : QStringLiteral("Optie_Keuze_2"));
        QCOMPARE(s.scherm->GevraagdeMaat(), 7565);
        s.schuif(Maat::positie(7565));
        QWidget* knop = s.t.bediening(QStringLiteral("CMD_Volgende_Maat"));
        Proefprogramma::snelNaElkaar({{knop, knop->rect().center()}, {knop, knop->rect().center()}});
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        QCOMPARE(s.scherm->GevraagdeMaat(), 1215);
        // Once the question is shown, clicks count again.
        s.schuif(Maat::positie(1215));
        s.t.klik(QStringLiteral("CMD_Volgende_Maat"));
        QCOMPARE(s.scherm->GevraagdeMaat(), 3000);
        s.t.dialoog.verwachtDeel(aflezen ? QStringLiteral("Totaal 2 afgelezen, waarvan 2 goed.")
                                         : QStringLiteral("Totaal 2 ingesteld, waarvan 2 goed."));
        s.t.klik(QStringLiteral("CMD_Resultaten_Oefenen"));
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }

    // While the box about a wrong answer is up, it stands below the
    // instrument, and the instrument still shows the answer it talks about
    // with the vernier line in line with the ruler marked; when it closes the
    // mark goes and the next question comes.
    void deBoxLaatHetAntwoordZien_data()
    {
        QTest::addColumn<bool>("aflezen");
        QTest::addColumn<int>("antwoord"); // what the pupil set or read, in hundredths
        QTest::addColumn<int>("liniaal");  // where the instrument stands while the box is up
        QTest::addColumn<int>("streep");   // the vernier line marked
        QTest::newRow("Aflezen: 75,65 als 75,70") << true << 7570 << Maat::positie(7565) << 13;
        QTest::newRow("Instellen: 75,60 voor 75,65") << false << 7560 << Maat::positie(7560) << 12;
    }
    void deBoxLaatHetAntwoordZien()
    {
        QFETCH(bool, aflezen);
        QFETCH(int, antwoord);
        QFETCH(int, liniaal);
        QFETCH(int, streep);
        Oefensessie s;
        s.t.klik(aflezen ? QStringLiteral("Optie_Keuze_1") : QStringLiteral("Optie_Keuze_2"));
        Tekenvlak& nonius = *s.ins().Nonius;
        const QImage zonder = nonius.samengesteld();
        const QColor rood = Palet::kleur(12);
        int positie = 0;
        QList<QColor> strepen;
        QRect plek;
        s.t.dialoog.bijTonen = [&](const Melding& m) {
            positie = s.ins().liniaalPositie();
            for (int k = 0; k <= 20; ++k)
                strepen << nonius.pixel(10 + 19 * k, 110);
            plek = m.plek;
        };
        s.t.dialoog.verwachtDeel(QStringLiteral("Dat is niet goed."));
        s.schuif(Maat::positie(antwoord));
        s.t.klik(QStringLiteral("CMD_Volgende_Maat"));
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
        QCOMPARE(positie, liniaal);
        QCOMPARE(strepen.size(), 21);
        for (int k = 0; k <= 20; ++k)
            QVERIFY2((strepen[k] == rood) == (k == streep), qPrintable(QStringLiteral("line %1").arg(k)));
        QVERIFY(!plek.isEmpty());
        QVERIFY(!plek.intersects(nonius.geometry()));
        QVERIFY(!plek.intersects(s.ins().Liniaal->geometry()));
        QCOMPARE(nonius.samengesteld(), zonder);
        QCOMPARE(s.scherm->GevraagdeMaat(), 1215);
    }

    void deEersteVolgendeMaatBeoordeeltNietsEnStopKiestOefenen()
    {
        Oefensessie s;
        s.t.klik(QStringLiteral("Optie_Keuze_1")); // Aflezen: sets the first question, judges nothing
        QCOMPARE(s.scherm->GevraagdeMaat(), 7565);
        QCOMPARE(s.ins().liniaalPositie(), -1393);
        QVERIFY(s.ins().Label1->text().isEmpty());
        s.t.klik(QStringLiteral("CMD_Volgende_Maat")); // the scroll bar was not moved: nothing counted
        s.schuif(-1393);
        QCOMPARE(s.ins().Label1->text(), QStringLiteral(" 75,65 mm."));
        QCOMPARE(s.ins().liniaalPositie(), Maat::positie(s.scherm->GevraagdeMaat())); // the dial does not move the ruler

        s.t.klik(QStringLiteral("Optie_Keuze_2")); // Instellen: the measurement asked is in the label
        QCOMPARE(s.ins().Label1->text(), Maat::metKomma(s.scherm->GevraagdeMaat()));
        QVERIFY(!s.ins().Knop_Maatis_Nonius->isEnabled());
        s.t.dialoog.verwachtDeel(QStringLiteral("Totaal 0 afgelezen, waarvan 0 goed."));
        s.t.klik(QStringLiteral("CMD_Resultaten_Oefenen"));

        s.t.klik(QStringLiteral("CMD_Stop_Met_Oefenen"));
        QVERIFY(s.t.glijpeil().lesmenu().isActief());
        s.t.klik(QStringLiteral("Btn_OefenenIJken")); // a new visit starts in "Oefenen"
        QVERIFY(s.t.bediening<QRadioButton>(QStringLiteral("Optie_Keuze_0"))->isChecked());
        QVERIFY(!s.t.bediening(QStringLiteral("CMD_Volgende_Maat"))->isEnabled());
        s.schuif(-1681); // "Oefenen": the scroll bar moves the ruler, "De maat is:" reads it
        QCOMPARE(s.ins().liniaalPositie(), -1681);
        s.t.klik(QStringLiteral("Knop_Maatis_Nonius"));
        QCOMPARE(s.ins().Label1->text(), QStringLiteral("90,05"));
        QVERIFY2(s.t.boxfouten().isEmpty(), qPrintable(s.t.boxfouten()));
    }
};

GLIJPEIL_TEST_MAIN(TestOefenen)
#include "TestOefenen.moc"
