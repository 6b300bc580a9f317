// SPDX-License-Identifier: EUPL-1.2
// How long the busiest screens take to draw, against one display frame
// (16.7 ms): the teacher's class overview of a full class and one pupil's
// results, with how often each opens the pupil file; every page of the lessons
// (lesson 1, the reading lesson, the measuring lessons), rendered as a repaint
// renders it (no slide, and the flash takes no time on the instant clock), and
// the deviation graph. Runs headless; prints a small table.
#include "app/Glijpeil.h"
#include "lessons/measuring/Meetlessen.h"
#include "platform/GescripteDialoog.h"
#include "platform/Klassiek.h"
#include "platform/Lettertypen.h"
#include "platform/Klok.h"
#include "platform/Printer.h"
#include "platform/Toeval.h"
#include "platform/Weergave.h"
#include "records/Leerlingbestand.h"
#include "records/Proeftoegang.h"
#include "lessons/parts/Glijpeiler.h"
#include "lessons/reading/GlijpeilerAflezen.h"
#include "lessons/reading/Instrument.h"
#include "signin/HoofdmenuVolgsysteem.h"
#include "teacher/Klasoverzicht.h"
#include "teacher/Leerlingresultaten.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Meting {
    double mediaan, p95, slechtste;
    int openingen;
};

Meting meet(Programma& p, int keer, const std::function<void()>& werk)
{
    std::vector<double> tijden;
    const int voor = p.leerlingbestand().openingen();
    for (int i = 0; i < keer; ++i) {
        QElapsedTimer klok;
        klok.start();
        werk();
        tijden.push_back(klok.nsecsElapsed() / 1e6);
    }
    std::sort(tijden.begin(), tijden.end());
    return {tijden[tijden.size() / 2], tijden[tijden.size() * 95 / 100], tijden.back(), (p.leerlingbestand().openingen() - voor) / keer};
}

// A full class: 30 pupils with grades in every column and measured values.
void vulKlas(const QString& map)
{
    Leerlingbestand bestand(map, {[] { return false; }, [](const QString&) {}});
    for (int s = 1; s <= 30; ++s) {
        LeerlingRecord r = LeerlingRecord::leeg();
        r.KlasNaam = QStringLiteral("#3A");
        r.Voornaam = QStringLiteral("Leerling%1").arg(s);
        r.Tussenvoegsel = s % 3 == 0 ? QStringLiteral("van der") : QString();
        r.Achternaam = QStringLiteral("Achternaam%1").arg(s);
        r.Les1Resultaat = QStringLiteral("1 2 1    %1").arg(1 + s % 10);
        for (VastVeld<15>* veld : {&r.Les2Resultaat, &r.Les3Resultaat, &r.Les4Resultaat})
            *veld = QStringLiteral("1 1 2 1 1 %1").arg(1 + (s + 3) % 10);
        r.Les5Cijfer = static_cast<qint16>(1 + s % 10);
        r.Les6Cijfer = static_cast<qint16>(1 + (s + 5) % 10);
        for (int m = 1; m <= 4; ++m)
            for (int i = 0; i <= 10; ++i)
                r.meetles(m)[i] = static_cast<qint16>(i == 0 ? 1 + (s + m) % 10 : 1000 + 37 * i + s);
        if (s == 1)
            (void)bestand.VoegKlasToe(r);
        else
            (void)bestand.VoegLeerlingToe(1, r);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Lettertypen::voorbereiden();
    QApplication app(argc, argv);
    Klassiek::toepassen();
    QTemporaryDir map;
    vulKlas(map.path());

    GescripteDialoog dialoog;
    DirecteKlok klok;
    VasteToeval toeval;
    VirtueleWeergave weergave({});
    Glijpeil glijpeil({map.path(), dialoog, klok, toeval, weergave,
                       [](const QString&) -> std::unique_ptr<Printer> { return std::make_unique<BeeldPrinter>(); }, [] {}});
    Programma& p = glijpeil.programma();
    p.LeesKlassenLijst();
    p.KlasNummer = 1;
    p.LeerlingNummer = 1;
    HoofdmenuVolgsysteem& venster = glijpeil.aanmelden();
    venster.resize(641, 479);

    const int keer = argc > 1 ? std::atoi(argv[1]) : 50;
    Klasoverzicht overzicht(p);
    const Meting klas = meet(p, keer, [&] {
        venster.wis();
        overzicht.teken(venster);
    });
    Leerlingresultaten resultaten(venster, p);
    const Meting leerling = meet(p, keer, [&] {
        venster.wis();
        resultaten.tekenKader();
        resultaten.tekenWaarden(1);
    });
    const Meting leerlingWissel = meet(p, keer, [&] { resultaten.tekenWaarden(1 + p.LeerlingNummer % 4); });
    const Meting bezoek = meet(p, keer, [&] {
        Proeftoegang::bezoek(p.leerlingbestand(), [](Proeftoegang::Toegang& t) {
            for (int s = 1; s <= 30; ++s)
                t.lees(s);
        });
    });

    // The reading lesson: every page rendered again where it stands, with the
    // ruler and the vernier shown and the screen on the stage.
    auto& les = *static_cast<GlijpeilerAflezen*>(p.scherm(SchermRol::Aflezen));
    les.show();
    les.instrument().Liniaal->show();
    les.instrument().Nonius->show();
    les.instrument().TekenLiniaalEnNonius();
    auto toon = [&les](int n) {
        les.PaginaNummer = static_cast<qint16>(n);
        les.VorigePagina = static_cast<qint16>(n);
        les.ToonPagina();
    };
    std::vector<double> leestijden;
    double traagste = 0;
    int traagstePagina = 0;
    for (int n = 0; n <= 49; ++n) {
        toon(n);
        const Meting m = meet(p, keer, [&] { toon(n); });
        if (m.mediaan > traagste)
            traagste = m.mediaan, traagstePagina = n;
        for (int i = 0; i < keer; ++i) {
            QElapsedTimer klok;
            klok.start();
            toon(n);
            leestijden.push_back(klok.nsecsElapsed() / 1e6);
        }
    }
    std::sort(leestijden.begin(), leestijden.end());
    const Meting leespaginas{leestijden[leestijden.size() / 2], leestijden[leestijden.size() * 95 / 100], leestijden.back(), 0};
    toon(50);
    const Meting slot = meet(p, keer, [&] { toon(50); });

    // The measuring lessons: every page of the four scripts rendered again as a
    // repaint renders it (the 0.3 s flash is the design's, and takes no time
    // on this clock), and the graph alone. Lessons 3 and 4 show the pictures
    // the build put next to the program; 1 and 2 the shaft.
    for (const QString& naam : {QStringLiteral("METEN3.BMP"), QStringLiteral("METEN4.BMP")})
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../") + naam), QDir(map.path()).filePath(naam));
    for (int les = 1; les <= 4; ++les)
        for (int i = 1; i <= 10; ++i) {
            p.ReferentieMaten[les][i] = 1000 + 250 * i;
            p.LeerlingRecord.meetles(les)[i] = static_cast<qint16>(1000 + 250 * i + (i - 5) * 13);
        }
    auto& meetlessen = *static_cast<Meetlessen*>(p.scherm(SchermRol::Meetlessen));
    std::vector<double> meettijden;
    double slechtstePagina = 0;
    QString slechtsteNaam;
    for (int les = 1; les <= 4; ++les) {
        p.MeetlesNummer = static_cast<qint16>(les);
        meetlessen.toon();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const int laatste = les == 1 ? 19 : 15;
        for (int n = 0; n <= laatste; ++n) {
            std::vector<double> tijden;
            for (int i = 0; i < keer; ++i) {
                meetlessen.PaginaNummer = meetlessen.VorigePagina = static_cast<qint16>(n);
                QElapsedTimer klok;
                klok.start();
                meetlessen.ToonPagina();
                QCoreApplication::processEvents(); // the painter of the run closes here
                tijden.push_back(klok.nsecsElapsed() / 1e6);
            }
            std::sort(tijden.begin(), tijden.end());
            const double p95 = tijden[tijden.size() * 95 / 100];
            if (p95 > slechtstePagina) {
                slechtstePagina = p95;
                slechtsteNaam = QStringLiteral("les %1 page %2").arg(les).arg(n);
            }
            meettijden.insert(meettijden.end(), tijden.begin(), tijden.end());
        }
        meetlessen.verberg();
    }
    std::sort(meettijden.begin(), meettijden.end());
    const Meting meetpaginas{meettijden[meettijden.size() / 2], meettijden[meettijden.size() * 95 / 100], meettijden.back(), 0};
    p.MeetlesNummer = 3;
    const Meting grafiek = meet(p, keer, [&] {
        meetlessen.TekenGrafiek();
        QCoreApplication::processEvents();
    });

    std::printf("%-38s %10s %8s %10s %12s %8s\n", "screen (30 pupils, offscreen)", "median ms", "p95 ms", "worst ms", "file opens", "frame");
    auto regel = [](const char* naam, const Meting& m) {
        std::printf("%-38s %10.2f %8.2f %10.2f %12d %8s\n", naam, m.mediaan, m.p95, m.slechtste, m.openingen, m.p95 <= 16.7 ? "within" : "OVER");
    };
    regel("class overview", klas);
    regel("results per pupil (whole screen)", leerling);
    regel("results per pupil (next pupil)", leerlingWissel);
    regel("a visit to the pupil file, 30 records", bezoek);
    regel("reading lesson, pages 0-49 (each)", leespaginas);
    regel("reading lesson, page 50 (writes grade)", slot);
    std::printf("(slowest reading page by its median: page %d, %.2f ms)\n", traagstePagina, traagste);
    regel("measuring lessons, every page (repaint)", meetpaginas);
    regel("measuring lessons, the deviation graph", grafiek);
    std::printf("(slowest measuring page by its p95: %s, %.2f ms)\n", qPrintable(slechtsteNaam), slechtstePagina);
    std::printf("(%d runs each; one display frame is 16.7 ms; \"frame\" judges the 95th percentile, since a\n"
                " rare run waits on the machine: other processes, the disk that the lock file is flushed to)\n", keer);

    // Lesson 1: its first activation draws the instrument once; then each page
    // is rendered as the pupil arrives from the page before.
    auto* les1 = static_cast<Glijpeiler*>(p.scherm(SchermRol::Benamingen));
    QElapsedTimer eerste;
    eerste.start();
    les1->toon();
    QCoreApplication::processEvents();
    const double instrument = eerste.nsecsElapsed() / 1e6;
    std::printf("\n%-38s %10s %8s %10s %12s %8s\n", "lesson 1 page (offscreen)", "median ms", "p95 ms", "worst ms", "file opens", "frame");
    std::printf("%-38s %10.2f %8s %10s %12s %8s\n", "instrument, drawn once per run", instrument, "", "", "", "");
    double slechtsteP95 = 0;
    auto pagina = [&](int n, int vorige, const char* wat) {
        const Meting m = meet(p, keer, [&] {
            les1->PaginaNummer = static_cast<qint16>(n);
            les1->VorigePagina = static_cast<qint16>(vorige);
            les1->ToonPagina();
        });
        char naam[64];
        std::snprintf(naam, sizeof naam, "page %2d%s", n, wat);
        regel(naam, m);
        return m;
    };
    for (int n = 0; n <= 32; ++n) {
        // Page 9 from 10: the page without its slide-in; page 32 as a repaint,
        // without the pupil-file write (measured on its own below).
        const int vorige = n == 9 ? 10 : n == 32 ? 32 : n - 1;
        const Meting m = pagina(n, vorige, n == 9 ? " (without the slide-in)" : n == 32 ? " (repaint)" : "");
        slechtsteP95 = std::max(slechtsteP95, m.p95);
    }
    pagina(32, 31, " (arrival, grade written)");
    std::printf("(slowest page at the 95th percentile: %.2f ms)\n", slechtsteP95);
    return 0;
}
