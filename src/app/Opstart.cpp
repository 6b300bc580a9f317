// SPDX-License-Identifier: EUPL-1.2
#include "Opstart.h"

#include "Datamap.h"
#include "Glijpeil.h"

#include "platform/Eindsignaal.h"
#include "platform/Klok.h"
#include "platform/Klassiek.h"
#include "platform/Lettertypen.h"
#include "platform/Printer.h"
#include "platform/QtDialoog.h"
#include "platform/Schaalfactor.h"
#include "platform/Toeval.h"
#include "platform/Weergave.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <vector>

namespace {

void schrijf(std::FILE* naar, const QString& tekst)
{
    QString regels = tekst;
    regels.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fputs(regels.toLocal8Bit().constData(), naar);
}

int gebruiksfout(const QString& fout)
{
    schrijf(stderr, QStringLiteral("glijpeil: ") + fout + QStringLiteral("\nZie: glijpeil --help\n"));
    return 2;
}

} // namespace

int startGlijpeil(int argc, char** argv, const std::function<void(Glijpeil&)>& voorStart)
{
    // The command line is answered before any window: --help and --version
    // in a terminal without a display, a mistake before the pupils see anything.
    QStringList argumenten;
    for (int i = 0; i < argc; ++i)
        argumenten << QString::fromLocal8Bit(argv[i]);
    const Datamap::Opdracht opdracht = Datamap::leesOpdracht(argumenten);
    switch (opdracht.soort) {
    case Datamap::Opdracht::Soort::Fout:
        return gebruiksfout(opdracht.fout);
    case Datamap::Opdracht::Soort::Hulp: {
        const QCoreApplication kern(argc, argv);
        schrijf(stdout, Datamap::hulptekst(Datamap::programmabestanden(QCoreApplication::applicationDirPath())));
        return 0;
    }
    case Datamap::Opdracht::Soort::Versie:
        schrijf(stdout, Datamap::versietekst());
        return 0;
    case Datamap::Opdracht::Soort::Starten:
        break;
    }
    // Qt gets the arguments that are not ours (and takes out its own).
    std::vector<QByteArray> qtArgumenten;
    for (const QString& a : opdracht.rest)
        qtArgumenten.push_back(a.toLocal8Bit());
    std::vector<char*> qtArgv;
    for (QByteArray& a : qtArgumenten)
        qtArgv.push_back(a.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArgumenten.size());

    Lettertypen::voorbereiden();
    auto schaal = std::make_unique<Schaalfactor::Keuze>();
    QApplication app(qtArgc, qtArgv.data());
    schaal.reset();
    if (const QStringList over = QCoreApplication::arguments().mid(1); !over.isEmpty())
        return gebruiksfout(QStringLiteral("Onbekende optie: %1").arg(over.first()));
    QApplication::setApplicationName(QStringLiteral("Glijpeil"));
    Klassiek::toepassen();

    Glijpeil* glijpeil = nullptr;
    EchteKlok klok;
    KlokToeval toeval(klok);
    QtDialoog dialoog([&glijpeil]() -> QWidget* { return glijpeil ? &glijpeil->achtergrond() : nullptr; });
    VirtueleWeergave weergave([&glijpeil](bool aan) {
        if (glijpeil)
            glijpeil->achtergrond().zetLageModus(aan);
    });
    const QString programmamap = QCoreApplication::applicationDirPath();
    const Datamap::Keuze keuze = Datamap::kies(opdracht.map, Datamap::instellingsbestand(), programmamap, QDir::currentPath());
    if (!keuze.fout.isEmpty()) {
        // Started from the menu, the box is all the user sees; from a terminal, the line.
        schrijf(stderr, QStringLiteral("glijpeil: ") + keuze.fout + u'\n');
        dialoog.toon({keuze.fout, {}, Icoon::Fout});
        return 1;
    }
    const QString map = keuze.map;
    Diensten diensten{map, dialoog, klok, toeval, weergave,
                      [&dialoog, map](const QString& pdfNaam) -> std::unique_ptr<Printer> {
                          return std::make_unique<QtPrinter>(dialoog, QDir(map).filePath(pdfNaam));
                      },
                      [] { QCoreApplication::exit(0); }};
    diensten.programmabestanden = Datamap::programmabestanden(programmamap);

    Glijpeil programma(diensten);
    glijpeil = &programma;
    // The system ends the program (SIGTERM, a logout): the stop sequence
    // without its question. Every pupil-file operation has finished by then,
    // so nothing that was stored is lost.
    Eindsignaal eindsignaal;
    QObject::connect(&eindsignaal, &Eindsignaal::ontvangen, [&programma] { programma.programma().Beeindig(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&programma] { programma.programma().Beeindig(); });
    if (voorStart)
        voorStart(programma);
    programma.start();
    return app.exec();
}
