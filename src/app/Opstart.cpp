// SPDX-License-Identifier: EUPL-1.2
#include "Opstart.h"

#include "Datamap.h"
#include "Glijpeil.h"
#include "Mapcontrole.h"

#include "platform/Eindsignaal.h"
#include "platform/Groepsmap.h"
#include "platform/Klok.h"
#include "platform/Klassiek.h"
#include "platform/Lettertypen.h"
#include "platform/Logboek.h"
#include "platform/Printer.h"
#include "platform/QtDialoog.h"
#include "platform/Schaalfactor.h"
#include "platform/Toeval.h"
#include "platform/Weergave.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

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

// The program's own folder, known before any QCoreApplication exists: the
// data folder is chosen (and refused) before a window is made.
QString programmamap(const char* argv0)
{
    const QFileInfo zelf(QStringLiteral("/proc/self/exe"));
    if (const QString doel = zelf.canonicalFilePath(); !doel.isEmpty())
        return QFileInfo(doel).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

const QString GeenBeeldscherm = QStringLiteral(
    "glijpeil: er is geen beeldscherm om het programma op te tonen (DISPLAY). Zonder beeldscherm werkt:\n"
    "          glijpeil --controleer   (de gegevensmap nakijken)\n"
    "glijpeil: there is no display to show the program on (DISPLAY). Without a display, this works:\n"
    "          glijpeil --controleer   (check the data folder)\n");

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
    case Datamap::Opdracht::Soort::Hulp:
        schrijf(stdout, Datamap::hulptekst(Datamap::programmabestanden(programmamap(argv[0]))));
        return 0;
    case Datamap::Opdracht::Soort::Versie:
        schrijf(stdout, Datamap::versietekst());
        return 0;
    case Datamap::Opdracht::Soort::Controleren: {
        const QCoreApplication kern(argc, argv);
        const Mapcontrole::Rapport rapport =
            Mapcontrole::controleer(opdracht.map, Datamap::instellingsbestand(), programmamap(argv[0]), QDir::currentPath());
        schrijf(stdout, rapport.tekst());
        return rapport.code;
    }
    case Datamap::Opdracht::Soort::Starten:
        break;
    }
    // The data folder is chosen before any window: a wrong one is said in a
    // terminal too, and an installed program without a setting stops at once.
    const Datamap::Keuze keuze =
        Datamap::kies(opdracht.map, Datamap::instellingsbestand(), programmamap(argv[0]), QDir::currentPath());
    Logboek::naarSysteemlogboek();
    Logboek::zetMap(keuze.map);
    if (!keuze.fout.isEmpty()) {
        // Started from the menu, the box below is all the user sees; from a terminal, the line.
        schrijf(stderr, QStringLiteral("glijpeil: ") + keuze.fout + u'\n');
        Logboek::schrijf(Logboek::Ernst::Fout, keuze.fout);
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
    // Without a display Qt would abort; the line says what can be done instead.
    if (schaal->geenBeeldscherm()) {
        schrijf(stderr, GeenBeeldscherm);
        return 1;
    }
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
    if (!keuze.fout.isEmpty()) {
        Logboek::zetSchrijver({}); // logged once, above
        dialoog.toon({keuze.fout, {}, Icoon::Fout});
        return 1;
    }
    // Files made in a folder that a group shares are the group's to write.
    Groepsmap::pasToe(keuze.map);
    const QString map = keuze.map;
    Diensten diensten{map, dialoog, klok, toeval, weergave,
                      [&dialoog, map](const QString& pdfNaam) -> std::unique_ptr<Printer> {
                          return std::make_unique<QtPrinter>(dialoog, QDir(map).filePath(pdfNaam));
                      },
                      [] { QCoreApplication::exit(0); }};
    diensten.programmabestanden = Datamap::programmabestanden(programmamap(argv[0]));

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
