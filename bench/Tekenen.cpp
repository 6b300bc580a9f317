// How long the teacher's busiest screens take to draw: the class overview of a
// full class and one pupil's results, against one display frame (16.7 ms), and
// how often each opens the pupil file; and every page of lesson 1 as the pupil
// steps onto it (the designed 0.3 s flash and the slide-in take no time here:
// the clock is instant). Runs headless; prints two small tables.
#include "app/Glijpeil.h"
#include "lessons/parts/Glijpeiler.h"
#include "platform/GescripteDialoog.h"
#include "platform/Klassiek.h"
#include "platform/Lettertypen.h"
#include "platform/Klok.h"
#include "platform/Printer.h"
#include "platform/Toeval.h"
#include "platform/Weergave.h"
#include "records/Leerlingbestand.h"
#include "signin/HoofdmenuVolgsysteem.h"
#include "teacher/Klasoverzicht.h"
#include "teacher/Leerlingresultaten.h"

#include <QApplication>
#include <QElapsedTimer>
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
            bestand.VoegKlasToe(r);
        else
            bestand.VoegLeerlingToe(1, r);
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
        p.leerlingbestand().bezoek([](Leerlingbestand::Toegang& t) {
            for (int s = 1; s <= 30; ++s)
                t.lees(s);
        });
    });

    std::printf("%-38s %10s %8s %10s %12s %8s\n", "screen (30 pupils, offscreen)", "median ms", "p95 ms", "worst ms", "file opens", "frame");
    auto regel = [](const char* naam, const Meting& m) {
        std::printf("%-38s %10.2f %8.2f %10.2f %12d %8s\n", naam, m.mediaan, m.p95, m.slechtste, m.openingen, m.p95 <= 16.7 ? "within" : "OVER");
    };
    regel("class overview", klas);
    regel("results per pupil (whole screen)", leerling);
    regel("results per pupil (next pupil)", leerlingWissel);
    regel("a visit to the pupil file, 30 records", bezoek);
    std::printf("(%d runs each; one display frame is 16.7 ms; \"frame\" judges the 95th percentile, since a\n"
                " rare run waits on the machine: other processes, the disk that the lock file is flushed to)\n", keer);

    // Lesson 1: its first activation draws the instrument once; then each page
    // is rendered as the pupil arrives from the page before.
    auto* les = static_cast<Glijpeiler*>(p.scherm(SchermRol::Benamingen));
    QElapsedTimer eerste;
    eerste.start();
    les->toon();
    QCoreApplication::processEvents();
    const double instrument = eerste.nsecsElapsed() / 1e6;
    std::printf("\n%-38s %10s %8s %10s %12s %8s\n", "lesson 1 page (offscreen)", "median ms", "p95 ms", "worst ms", "file opens", "frame");
    std::printf("%-38s %10.2f %8s %10s %12s %8s\n", "instrument, drawn once per run", instrument, "", "", "", "");
    double slechtsteP95 = 0;
    auto pagina = [&](int n, int vorige, const char* wat) {
        const Meting m = meet(p, keer, [&] {
            les->PaginaNummer = static_cast<qint16>(n);
            les->VorigePagina = static_cast<qint16>(vorige);
            les->ToonPagina();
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
