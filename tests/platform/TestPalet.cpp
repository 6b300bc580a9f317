// SPDX-License-Identifier: EUPL-1.2
#include "support/TestHoofd.h"

#include "platform/Palet.h"
#include "platform/Paneel3D.h"
#include "platform/Tekenvlak.h"

#include <QImage>

// "Goed leesbare kleuren": every text the program shows in a colour of its
// own, on what it stands on, reaches 4,5:1; off, nothing changes.
class TestPalet : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Palet::zetLeesbaar(false); }

    // The ratio itself, against figures worked out by hand from the guidelines' formula.
    void contrastZoalsGedefinieerd_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("verhouding");
        QTest::newRow("zwart op wit") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("gelijk") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
        QTest::newRow("grijs op lichtgrijs") << QColor(0x80, 0x80, 0x80) << QColor(0xC0, 0xC0, 0xC0) << 2.17;
        QTest::newRow("rood op wit") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    }
    void contrastZoalsGedefinieerd()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, verhouding);
        QVERIFY2(qAbs(Palet::contrast(a, b) - verhouding) < 0.01, qPrintable(QString::number(Palet::contrast(a, b))));
        QCOMPARE(Palet::contrast(a, b), Palet::contrast(b, a));
    }

    // The text colours on the backgrounds the screens put them on.
    void elkeTekstGoedLeesbaar_data()
    {
        QTest::addColumn<QColor>("tekst");
        QTest::addColumn<QColor>("achtergrond");
        const QColor lichtgrijs = Palet::kleur(7), balkgrijs(224, 224, 224), wit = Palet::kleur(15);
        QTest::newRow("uitgezet grijs op de knop") << QColor(0x80, 0x80, 0x80) << lichtgrijs;
        QTest::newRow("gedaan grijs op de knop (lesmenu)") << Palet::kleur(8) << lichtgrijs;
        QTest::newRow("groen op de knop (lesmenu)") << Palet::kleur(2) << lichtgrijs;
        QTest::newRow("trefwoord groen op lichtgroen") << QColor(0, 128, 0) << QColor(128, 255, 128);
        QTest::newRow("info grijs op balkgrijs") << QColor(128, 128, 128) << balkgrijs;
        QTest::newRow("rood op wit") << Palet::kleur(12) << wit;
        QTest::newRow("onvoldoende rood op lichtgrijs (overzicht)") << Palet::kleur(12) << lichtgrijs;
        QTest::newRow("foute maat donkerrood op lichtgrijs") << Palet::kleur(4) << lichtgrijs;
        QTest::newRow("lichtblauw op wit") << Palet::kleur(9) << wit;
        QTest::newRow("lichtblauw op lichtgrijs") << Palet::kleur(9) << lichtgrijs;
        QTest::newRow("donkerblauw op lichtgrijs (kop)") << Palet::kleur(1) << lichtgrijs;
        QTest::newRow("geel op wit") << Palet::kleur(14) << wit;
        QTest::newRow("donkerrood op zwart") << Palet::kleur(4) << Palet::kleur(0);
        QTest::newRow("grijs op zwart") << QColor(0x80, 0x80, 0x80) << Palet::kleur(0);
        QTest::newRow("midden grijs") << QColor(0x76, 0x76, 0x76) << QColor(0x77, 0x77, 0x77);
    }
    void elkeTekstGoedLeesbaar()
    {
        QFETCH(QColor, tekst);
        QFETCH(QColor, achtergrond);
        QCOMPARE(Palet::tekstOp(tekst, achtergrond), tekst); // off: the program's own colour
        Palet::zetLeesbaar(true);
        const QColor k = Palet::tekstOp(tekst, achtergrond);
        QVERIFY2(Palet::contrast(k, achtergrond) >= 4.5,
                 qPrintable(k.name() + QStringLiteral(" on ") + achtergrond.name() + QStringLiteral(": ") + QString::number(Palet::contrast(k, achtergrond))));
        // A colour that was readable stays as it was; one that was not keeps its hue.
        if (Palet::contrast(tekst, achtergrond) >= 4.5)
            QCOMPARE(k, tekst);
        else if (tekst.hsvHue() >= 0 && k.hsvSaturation() > 0)
            QVERIFY2(qAbs(k.hsvHue() - tekst.hsvHue()) <= 3, qPrintable(k.name()));
    }

    // A panel's caption is drawn in the readable colour, its own kept.
    void paneelTekenTLeesbaar()
    {
        Paneel3D paneel(nullptr, QStringLiteral("Panel_Trefwoord"), QRect(0, 0, 120, 30));
        paneel.zetAchtergrond(QColor(128, 255, 128));
        paneel.zetTekstkleur(QColor(0, 128, 0));
        paneel.zetOpschrift(QStringLiteral("MMMMMMMM"));
        auto kleuren = [&] {
            QSet<QRgb> gezien;
            const QImage beeld = paneel.grab().toImage();
            for (int y = 0; y < beeld.height(); ++y)
                for (int x = 0; x < beeld.width(); ++x)
                    gezien.insert(beeld.pixel(x, y) & 0xFFFFFF);
            return gezien;
        };
        QVERIFY(kleuren().contains(0x008000));
        Palet::zetLeesbaar(true);
        const QSet<QRgb> leesbaar = kleuren();
        QVERIFY(!leesbaar.contains(0x008000));
        QVERIFY(leesbaar.contains(Palet::leesbaarOp(QColor(0, 128, 0), QColor(128, 255, 128)).rgb() & 0xFFFFFF));
        QCOMPARE(paneel.tekstkleur(), QColor(0, 128, 0));
    }

    // A text printed on a drawing takes the colour it stands on into
    // account: light red on a grey block is darkened, on black lightened;
    // off, the pixels are the program's own red.
    void tekstOpEenTekening_data()
    {
        QTest::addColumn<bool>("leesbaar");
        QTest::addColumn<QColor>("blok");
        QTest::newRow("uit") << false << Palet::kleur(7);
        QTest::newRow("op grijs") << true << Palet::kleur(7);
        QTest::newRow("op zwart") << true << Palet::kleur(0);
    }
    void tekstOpEenTekening()
    {
        QFETCH(bool, leesbaar);
        QFETCH(QColor, blok);
        Palet::zetLeesbaar(leesbaar);
        Tekenvlak vlak;
        vlak.plaats(0, 0, 200, 60);
        vlak.zetAchtergrond(Qt::white);
        vlak.blok(0, 0, 199, 59, blok);
        vlak.zetVoorkleur(Palet::kleur(12));
        vlak.zetLettertype({14, true});
        vlak.zetPositie(10, 10);
        vlak.druk(QStringLiteral("MMMM"));
        const QImage beeld = vlak.samengesteld();
        QMap<QRgb, int> tel;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                if (const QRgb k = beeld.pixel(x, y) & 0xFFFFFF; k != (blok.rgb() & 0xFFFFFF))
                    ++tel[k];
        // The colour most pixels of the letters have.
        QRgb letters = 0;
        for (auto it = tel.cbegin(); it != tel.cend(); ++it)
            if (it.value() > tel.value(letters))
                letters = it.key();
        const QColor gezien = QColor::fromRgb(letters);
        if (!leesbaar) {
            QCOMPARE(gezien, Palet::kleur(12));
        } else {
            QCOMPARE(gezien, Palet::leesbaarOp(Palet::kleur(12), blok));
            QVERIFY(Palet::contrast(gezien, blok) >= 4.5);
        }
    }
};

GLIJPEIL_TEST_MAIN(TestPalet)
#include "TestPalet.moc"
