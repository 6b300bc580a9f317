// SPDX-License-Identifier: EUPL-1.2
#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include "platform/Bewaakt.h"
#include "platform/Eindsignaal.h"
#include "platform/GescripteDialoog.h"
#include "platform/Klok.h"
#include "platform/Lettertypen.h"
#include "platform/Printer.h"
#include "platform/QtDialoog.h"
#include "platform/Schaalfactor.h"
#include "platform/Schuifbalk.h"
#include "platform/Toeval.h"
#include "platform/Vervangbestand.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <csignal>

// The small services of the platform layer: boxes, scroll bar, random numbers,
// printer, display scaling.
class TestDiensten : public QObject {
    Q_OBJECT

    // Answers the next modal box that Qt opens, by its button text, and notes what it showed.
    struct Antwoorder {
        QString knop;
        QString titel, tekst;
        QStringList knoppen;
        QString standaard;
        void klaar()
        {
            QTimer::singleShot(0, [this] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                titel = box->windowTitle();
                tekst = box->text();
                for (auto* b : box->buttons())
                    knoppen << b->text();
                if (box->defaultButton())
                    standaard = box->defaultButton()->text();
                for (auto* b : box->buttons())
                    if (b->text() == knop)
                        b->click();
            });
        }
    };

private slots:
    void qtBoxenHebbenNederlandseKnoppenEnDeProgrammatitel()
    {
        QtDialoog dialoog([] { return nullptr; });
        int gesloten = 0;
        dialoog.zetNaSluiten([&] { ++gesloten; });
        Antwoorder a{QStringLiteral("Nee")};
        a.klaar();
        const Antwoord antwoord = dialoog.toon({QStringLiteral("Wil je stoppen met dit programma ?"), {}, Icoon::Waarschuwing,
                                                Knoppen::JaNee, Antwoord::Nee});
        QCOMPARE(antwoord, Antwoord::Nee);
        QCOMPARE(a.titel, QStringLiteral("GLIJPEIL"));
        QCOMPARE(a.knoppen, QStringList({QStringLiteral("Ja"), QStringLiteral("Nee")}));
        QCOMPARE(a.standaard, QStringLiteral("Nee"));
        QCOMPARE(gesloten, 1);

        Antwoorder b{QStringLiteral("OK")};
        b.klaar();
        QCOMPARE(dialoog.toon({QStringLiteral("Bestand wordt door een ander gebruikt!\rNog eens proberen?"),
                               QStringLiteral("Probleempje"), Icoon::Geen, Knoppen::OKAnnuleren}),
                 Antwoord::OK);
        QCOMPARE(b.knoppen, QStringList({QStringLiteral("OK"), QStringLiteral("Annuleren")}));
        QCOMPARE(b.tekst, QStringLiteral("Bestand wordt door een ander gebruikt!\nNog eens proberen?"));
    }

    // A choice that is no plain yes or no: the buttons carry their own
    // captions, a class name's "&" shown as it is (not a shortcut), and
    // Escape is the third button, Cancel.
    void qtBoxMetEigenKnopteksten()
    {
        QtDialoog dialoog([] { return nullptr; });
        const Melding keuze{QStringLiteral("Welke?"), {}, Icoon::Vraag, Knoppen::JaNeeAnnuleren, Antwoord::Ja,
                            {QStringLiteral("Klas A&B"), QStringLiteral("Alle klassen"), QStringLiteral("Annuleren")}};
        Antwoorder a{QStringLiteral("Alle klassen")};
        a.klaar();
        QCOMPARE(dialoog.toon(keuze), Antwoord::Nee);
        a.knoppen.sort(); // Qt lists the buttons by their role's place, which differs per platform
        QCOMPARE(a.knoppen, QStringList({QStringLiteral("Alle klassen"), QStringLiteral("Annuleren"), QStringLiteral("Klas A&&B")}));
        QCOMPARE(a.standaard, QStringLiteral("Klas A&&B"));
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        QCOMPARE(dialoog.toon(keuze), Antwoord::Annuleren);
    }

    // Names are the pupils' own, and some look like markup. Every box shows
    // them as typed: the redo question once struck "<s>Jan" through and hid
    // the lesson after "Jansen<!--".
    void qtBoxenTonenNamenAlsGewoneTekst_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::newRow("strike-through tag") << QStringLiteral("<s>Jan");
        QTest::newRow("comment start") << QStringLiteral("Jansen<!--");
        QTest::newRow("bold") << QStringLiteral("<b>Piet</b>");
        QTest::newRow("line break tag") << QStringLiteral("Kim<br>Bos");
        QTest::newRow("entity") << QStringLiteral("Tom &amp; Bo");
    }
    void qtBoxenTonenNamenAlsGewoneTekst()
    {
        QFETCH(QString, naam);
        QtDialoog dialoog([] { return nullptr; });
        const QString tekst = QStringLiteral("Mag ") + naam + QStringLiteral("  Bakker\r\nde les over de Benamingen overdoen? \r\n\r\n"
                                                                              "Als u 'Ja' kiest, worden de gegevens\r\nvan die les gewist!!!!");
        Qt::TextFormat opmaak = Qt::RichText, labelOpmaak = Qt::RichText;
        QString getoond;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            opmaak = box->textFormat();
            for (QLabel* l : box->findChildren<QLabel*>())
                if (l->text() == box->text())
                    labelOpmaak = l->textFormat(), getoond = l->text();
            box->buttons().first()->click();
        });
        dialoog.toon({tekst, QStringLiteral("Wis Gegevens?"), Icoon::Vraag, Knoppen::JaNee, Antwoord::Nee});
        QCOMPARE(opmaak, Qt::PlainText);
        QCOMPARE(labelOpmaak, Qt::PlainText);
        QCOMPARE(getoond, QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            labelOpmaak = Qt::RichText;
            for (QLabel* l : box->findChildren<QLabel*>())
                if (l->text().contains(naam))
                    labelOpmaak = l->textFormat();
            box->reject();
        });
        dialoog.vraagTekst(QStringLiteral("Nieuwe naam voor ") + naam, QStringLiteral("Naam"));
        QCOMPARE(labelOpmaak, Qt::PlainText);
    }

    // A box is as wide as its longest line, up to the screen: Qt wrapped a
    // text at half the screen's width and left words on lines of their own.
    void qtBoxBreektAlleenWaarDeTekstBreekt()
    {
        QtDialoog dialoog([] { return nullptr; });
        const QString tekst = QStringLiteral("Vraag eventueel je leraar of je een afdruk mag maken.\r\n\r\n"
                                             "Het behaalde cijfer staat ook op de computer.\r\n\r\n"
                                             "Ook al mag of kun je niet afdrukken, dan kan de leraar later toch het resultaat bekijken.\r\n");
        qreal langste = 0;
        int breedte = 0, scherm = 0, doos = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            const QFontMetricsF maat(label->font(), label);
            for (const QString& regel : label->text().split(QLatin1Char('\n')))
                langste = qMax(langste, maat.horizontalAdvance(regel));
            breedte = label->contentsRect().width();
            doos = box->width();
            scherm = box->screen()->availableGeometry().width();
            box->buttons().first()->click();
        });
        dialoog.toon({tekst, QStringLiteral("De Glijpeiler"), Icoon::Informatie});
        QVERIFY2(langste > scherm / 2, "the test needs a line longer than Qt's wrapping width");
        QVERIFY2(breedte >= langste, qPrintable(QStringLiteral("label %1 wide, longest line %2").arg(breedte).arg(langste)));
        QVERIFY(doos <= scherm);
    }

    void qtInvoerboxGeeftTekstOfNiets()
    {
        QtDialoog dialoog([] { return nullptr; });
        for (const bool ok : {true, false}) {
            QTimer::singleShot(0, [ok] {
                auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                QVERIFY(box);
                QCOMPARE(box->windowTitle(), QStringLiteral("Nieuw Wachtwoord Leraar"));
                box->setTextValue(QStringLiteral("geheim"));
                ok ? box->accept() : box->reject();
            });
            const auto antwoord = dialoog.vraagTekst(QStringLiteral("U moet nu een nieuwe code invoeren"),
                                                     QStringLiteral("Nieuw Wachtwoord Leraar"));
            QCOMPARE(antwoord, ok ? std::optional<QString>(QStringLiteral("geheim")) : std::nullopt);
        }
    }

    void gescripteDialoogAntwoordtEnMeldtOnverwachteBoxen()
    {
        GescripteDialoog d;
        d.verwacht(QStringLiteral("Wis de leerling ?"), Antwoord::Ja, QStringLiteral("Verdrietig."), Knoppen::JaNee)
            .verwachtInvoer(QStringLiteral("14,2"));
        QCOMPARE(d.toon({QStringLiteral("Wis de leerling ?"), QStringLiteral("Verdrietig."), Icoon::Geen, Knoppen::JaNee}),
                 Antwoord::Ja);
        QCOMPARE(d.vraagTekst(QStringLiteral("Maat"), QStringLiteral("Nieuwe referentie maat")), QStringLiteral("14,2"));
        QVERIFY(d.onverwacht().isEmpty());

        // Nobody expected this one: it gets the safe answer and is reported.
        QCOMPARE(d.toon({QStringLiteral("Zeker weten?"), {}, Icoon::Geen, Knoppen::OKAnnuleren}), Antwoord::Annuleren);
        // A wrong text is reported too, and gets the safe answer.
        d.verwacht(QStringLiteral("Ja?"), Antwoord::Ja);
        QCOMPARE(d.toon({QStringLiteral("Nee?"), {}, Icoon::Geen, Knoppen::JaNee}), Antwoord::Nee);
        QCOMPARE(d.onverwacht().size(), 2);
        QCOMPARE(d.getoond().size(), 4);
        QCOMPARE(d.getoond()[2].melding.titel, QStringLiteral("GLIJPEIL"));
    }

    void schuifbalkMetMinimumBovenMaximum()
    {
        QWidget ouder;
        ouder.resize(200, 50);
        Schuifbalk s(&ouder, QStringLiteral("HScroll1_Nonius"), QRect(8, 8, 121, 17));
        s.zetBereik(120, -2880);
        s.zetStappen(1, 120);
        ouder.show();
        QList<int> veranderd;
        connect(&s, &Schuifbalk::veranderd, &s, [&](int v) { veranderd << v; });
        QCOMPARE(s.waarde(), 0); // where a new bar stands
        s.zetWaarde(10); // the program sets it: the same event as a user's change
        s.zetWaarde(10); // no change, no event
        QCOMPARE(veranderd, QList<int>({10}));
        s.balk()->triggerAction(QAbstractSlider::SliderSingleStepAdd); // the right arrow
        QCOMPARE(s.waarde(), 9);
        s.balk()->triggerAction(QAbstractSlider::SliderPageStepSub); // the trough left of the thumb
        QCOMPARE(s.waarde(), 120);
        s.balk()->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(s.waarde(), -2880);
        s.zetWaarde(500); // clipped to the range
        QCOMPARE(s.waarde(), 120);
        // The minimum stands at the left end, where Qt keeps its own minimum.
        QCOMPARE(s.balk()->value(), s.balk()->minimum());
    }

    void toevalGeeftGetallenOnderEen()
    {
        DirecteKlok klok;
        KlokToeval t(klok);
        for (int i = 0; i < 10000; ++i) {
            const double r = t.volgende();
            QVERIFY(r >= 0 && r < 1);
        }
        // Seeded from the clock: the same moment gives the same numbers.
        t.herzaai();
        const double eerste = t.volgende();
        t.herzaai();
        QCOMPARE(t.volgende(), eerste);
        klok.zetTijd(36000.5);
        t.herzaai();
        QVERIFY(t.volgende() != eerste);

        VasteToeval vast({0.25, 0.75});
        QCOMPARE(vast.volgende(), 0.25);
        QCOMPARE(vast.volgende(), 0.75);
        QCOMPARE(vast.volgende(), 0.25);
    }

    void beeldPrinterTekentEnFaaltOpCommando()
    {
        BeeldPrinter printer(96);
        printer.zetOorsprong(-(printer.paginaBreedte() - 9600) / 2, 0);
        printer.zetLijndikte(2);
        printer.kader(40, 7400, 9515, 7950);
        QVERIFY(!printer.mislukt());
        printer.faalBij(printer.operaties() + 1);
        printer.lijn(0, 0, 1440, 0);
        QVERIFY(printer.mislukt());
        printer.lijn(0, 0, 1440, 0); // the retry succeeds
        QVERIFY(!printer.mislukt());
        QVERIFY(printer.einde());
        QCOMPARE(printer.paginas().size(), 1);
        const QImage pagina = printer.paginas().first();
        // 1440 units are an inch, 96 pixels here; the layout is centred on the page.
        const int links = qRound((40 + (printer.paginaBreedte() - 9600) / 2) / 15.0);
        QCOMPARE(QColor(pagina.pixel(links, 7600 / 15)), QColor(Qt::black));
        QCOMPARE(QColor(pagina.pixel(links + 20, 7600 / 15)), QColor(Qt::white));
    }

    // With no printer installed the printout is a PDF; in a folder that
    // cannot be written the box says why, once, and does not blame a printer
    // or offer a retry that never helps.
    void eenPdfDieNietKanWordenGeschrevenZegtWaarom()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed: the printout does not go to a file");
        TijdelijkeMap map;
        const QString weg = QDir(map.pad()).filePath(QStringLiteral("bestaat niet"));
        const QString pdf = QDir(weg).filePath(QStringLiteral("Klasoverzicht - 2B.pdf"));
        GescripteDialoog dialoog;
        dialoog.verwacht(QStringLiteral("De afdruk kon niet worden bewaard: het bestand\r\n") + QDir::toNativeSeparators(pdf)
                             + QStringLiteral("\r\nkon niet worden geschreven (in de map ") + QDir::toNativeSeparators(weg)
                             + QStringLiteral(" mag niet worden geschreven)."),
                         Antwoord::OK, QStringLiteral("Afdrukken"));
        QtPrinter printer(dialoog, pdf);
        Bewaakt doe(printer, [&] { return printerNogmaals(dialoog, printer); });
        for (int i = 0; i < 3; ++i)
            doe([&] { printer.lijn(0, 0, 1440, 0); });
        QVERIFY(doe.afgebroken());
        QVERIFY(!rondAfdrukAf(printer, doe, dialoog));
        QVERIFY2(dialoog.onverwacht().isEmpty(), qPrintable(dialoog.onverwacht().join(u'\n')));
        QCOMPARE(dialoog.nogTeGaan(), 0);
        // A printer's own failure still offers the retry.
        BeeldPrinter papier(96);
        QVERIFY(papier.bestandsfout().isEmpty());
        dialoog.verwacht(QStringLiteral("Het gaat niet goed met de printer.\rNog eens proberen?"), Antwoord::Annuleren);
        QVERIFY(!printerNogmaals(dialoog, papier));
        QCOMPARE(dialoog.nogTeGaan(), 0);
    }

    void eenPaginaVanEigenMaat()
    {
        // 640 units across and 1000 down the printable area: another scale downwards.
        BeeldPrinter printer(96);
        printer.zetPagina(640, 1000);
        printer.blok(320, 500, 640, 1000, Qt::black);
        QVERIFY(printer.einde());
        const QImage pagina = printer.paginas().first();
        QCOMPARE(QColor(pagina.pixel(pagina.width() / 2 + 2, pagina.height() / 2 + 2)), QColor(Qt::black));
        QCOMPARE(QColor(pagina.pixel(pagina.width() / 2 - 3, pagina.height() - 2)), QColor(Qt::white));
        QCOMPARE(QColor(pagina.pixel(pagina.width() - 2, pagina.height() / 2 - 3)), QColor(Qt::white));
        QCOMPARE(QColor(pagina.pixel(pagina.width() - 2, pagina.height() - 2)), QColor(Qt::black));
    }

    void eenPdfZonderPrinterSchrijftNietDoorEenLink()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer: the page would go to it");
        QTemporaryDir map;
        QFile ander(map.filePath(QStringLiteral("van een ander.txt")));
        QVERIFY(ander.open(QIODevice::WriteOnly));
        ander.write("niet aankomen");
        ander.close();
        const QString pad = map.filePath(QStringLiteral("afdruk.pdf"));
        QVERIFY(QFile::link(ander.fileName(), pad));
        GescripteDialoog dialoog;
        dialoog.verwacht(QStringLiteral("Er is geen printer ge\u00efnstalleerd.\r\nDe afdruk staat in het bestand\r\n") + QDir::toNativeSeparators(pad));
        {
            QtPrinter printer(dialoog, pad);
            printer.blok(0, 0, 1440, 1440, Qt::black);
            QVERIFY(printer.einde());
        }
        QVERIFY(dialoog.onverwacht().isEmpty());
        QVERIFY(!QFileInfo(pad).isSymLink());
        QFile pdf(pad);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        QVERIFY(ander.open(QIODevice::ReadOnly));
        QCOMPARE(ander.readAll(), QByteArray("niet aankomen"));
        // An abandoned printout leaves no file behind.
        {
            QtPrinter printer(dialoog, map.filePath(QStringLiteral("half.pdf")));
            printer.blok(0, 0, 1440, 1440, Qt::black);
            printer.afbreken();
        }
        QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    }

    // A SIGTERM does not end the process on the spot: it comes to the event
    // loop as ontvangen(), between two handlers.
    void eindsignaalKomtInDeGebeurtenislus_data()
    {
        QTest::addColumn<int>("signaal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void eindsignaalKomtInDeGebeurtenislus()
    {
        QFETCH(int, signaal);
        Eindsignaal eind;
        int ontvangen = 0;
        connect(&eind, &Eindsignaal::ontvangen, &eind, [&] { ++ontvangen; });
        std::raise(signaal);
        QCOMPARE(ontvangen, 0); // not inside the handler that was running
        QCoreApplication::processEvents();
        QCOMPARE(ontvangen, 1);
    }

    // With no printer installed the printout is a PDF in the program folder.
    // A link under its name, anyone's in a shared folder, is replaced by the
    // printout, not written through to the file it points at; an abandoned
    // printout leaves the old file and nothing else.
    void pdfVervangtWatOnderZijnNaamStaat_data()
    {
        QTest::addColumn<QString>("onderDeNaam"); // "link", "bestand" or nothing
        QTest::addColumn<bool>("afbreken");
        QTest::newRow("a link to another file") << QStringLiteral("link") << false;
        QTest::newRow("an old printout") << QStringLiteral("bestand") << false;
        QTest::newRow("nothing yet") << QString() << false;
        QTest::newRow("a link, printout abandoned") << QStringLiteral("link") << true;
    }
    void pdfVervangtWatOnderZijnNaamStaat()
    {
        QFETCH(QString, onderDeNaam);
        QFETCH(bool, afbreken);
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed here: no PDF is written");
        TijdelijkeMap map;
        const QString pdf = map.bestand(QStringLiteral("Klasoverzicht.pdf"));
        map.schrijf(QStringLiteral("elders.txt"), "van de leraar");
        if (onderDeNaam == u"link")
            QVERIFY(QFile::link(map.bestand(QStringLiteral("elders.txt")), pdf));
        else if (onderDeNaam == u"bestand")
            map.schrijf(QStringLiteral("Klasoverzicht.pdf"), "oud");
        const QByteArray voor = map.lees(QStringLiteral("Klasoverzicht.pdf"));
        GescripteDialoog d;
        if (!afbreken)
            d.verwacht(QStringLiteral("Er is geen printer ge\u00efnstalleerd.\r\nDe afdruk staat in het bestand\r\n")
                       + QDir::toNativeSeparators(pdf));
        {
            QtPrinter printer(d, pdf);
            printer.zetPositie(500, 200);
            printer.druk(QStringLiteral("Klasoverzicht"));
            QVERIFY(!printer.mislukt());
            if (afbreken)
                printer.afbreken();
            else
                QVERIFY(printer.einde());
        }
        QVERIFY(d.onverwacht().isEmpty());
        QCOMPARE(d.nogTeGaan(), 0);
        QCOMPARE(map.lees(QStringLiteral("elders.txt")), QByteArray("van de leraar"));
        QStringList verwacht{QStringLiteral("elders.txt")};
        if (!afbreken || !onderDeNaam.isEmpty())
            verwacht.append(QStringLiteral("Klasoverzicht.pdf"));
        QCOMPARE(QDir(map.pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase),
                 verwacht);
        if (afbreken) {
            QCOMPARE(map.lees(QStringLiteral("Klasoverzicht.pdf")), voor);
        } else {
            QVERIFY(!QFileInfo(pdf).isSymLink());
            QVERIFY(map.lees(QStringLiteral("Klasoverzicht.pdf")).startsWith("%PDF"));
        }
    }

    // The settings and reference files are written the same way: a link under
    // the name is replaced, the old file's permissions carry over, and
    // nothing but the file itself is left.
    void heelGeschrevenBestandVervangtLinkEnHoudtRechten()
    {
        TijdelijkeMap map;
        const QString ini = map.bestand(QStringLiteral("GLIJPEIL.INI"));
        map.schrijf(QStringLiteral("elders.txt"), "van de leraar");
        QVERIFY(QFile::link(map.bestand(QStringLiteral("elders.txt")), ini));
        QCOMPARE(Vervangbestand::schrijf(ini, "nieuw"), QString());
        QVERIFY(!QFileInfo(ini).isSymLink());
        QCOMPARE(map.lees(QStringLiteral("GLIJPEIL.INI")), QByteArray("nieuw"));
        QCOMPARE(map.lees(QStringLiteral("elders.txt")), QByteArray("van de leraar"));

        const auto rechten = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(ini, rechten));
        QCOMPARE(Vervangbestand::schrijf(ini, "nog nieuwer"), QString());
        QCOMPARE(QFile::permissions(ini) & ~(QFile::ReadUser | QFile::WriteUser), rechten);
        QCOMPARE(QDir(map.pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase),
                 QStringList({QStringLiteral("elders.txt"), QStringLiteral("GLIJPEIL.INI")}));
    }

    // The font configuration is the program's own, made in memory: no file is
    // read for it, neither the system's nor one that someone left in the
    // shared temporary folder, and it names no font folder.
    void lettertypenconfiguratieIsVanHetProgrammaZelf()
    {
        TijdelijkeMap tmp;
        const QByteArray vreemd = "<?xml version=\"1.0\"?>\n<fontconfig><dir>/ergens/anders</dir></fontconfig>\n";
        tmp.schrijf(QStringLiteral("glijpeil-lettertypen.conf"), vreemd);
        const QByteArray oudTmp = qgetenv("TMPDIR");
        const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.pad()));
        Lettertypen::voorbereiden(); // as the program's start does (the test's own start did it already)
        hadTmp ? qputenv("TMPDIR", oudTmp) : qunsetenv("TMPDIR");
        if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
            QSKIP("FONTCONFIG_FILE is set here: the user's configuration is used");

        FcConfig* config = FcConfigGetCurrent();
        QVERIFY(config);
        FcStrList* bestanden = FcConfigGetConfigFiles(config);
        QCOMPARE(FcStrListNext(bestanden), nullptr);
        FcStrListDone(bestanden);
        FcStrList* mappen = FcConfigGetFontDirs(config);
        QCOMPARE(FcStrListNext(mappen), nullptr);
        FcStrListDone(mappen);
        // The embedded fonts are all it knows.
        QCOMPARE(Lettertypen::familienaam(Lettertypen::Familie::Sans), QStringLiteral("Liberation Sans"));
        QCOMPARE(tmp.lees(QStringLiteral("glijpeil-lettertypen.conf")), vreemd);
        QCOMPARE(QDir(tmp.pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("glijpeil-lettertypen.conf")}));
    }

    void schaalfactorVulHetScherm_data()
    {
        QTest::addColumn<QSize>("scherm");
        QTest::addColumn<double>("factor");
        QTest::newRow("640x480") << QSize(640, 480) << 1.0;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 2.25;
        QTest::newRow("1366x768") << QSize(1366, 768) << 1.5;
        QTest::newRow("2560x1600") << QSize(2560, 1600) << 3.25;
        QTest::newRow("kleiner") << QSize(320, 200) << 1.0;
    }
    void schaalfactorVulHetScherm()
    {
        QFETCH(QSize, scherm);
        QFETCH(double, factor);
        QCOMPARE(Schaalfactor::voor(scherm), factor);
    }
};

GLIJPEIL_TEST_MAIN(TestDiensten)
#include "TestDiensten.moc"
