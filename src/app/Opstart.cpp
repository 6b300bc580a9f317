#include "Opstart.h"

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

int startGlijpeil(int argc, char** argv, const std::function<void(Glijpeil&)>& voorStart)
{
    Lettertypen::voorbereiden();
    auto schaal = std::make_unique<Schaalfactor::Keuze>();
    QApplication app(argc, argv);
    schaal.reset();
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
    const QString map = QCoreApplication::applicationDirPath();
    Diensten diensten{map, dialoog, klok, toeval, weergave,
                      [&dialoog, map](const QString& pdfNaam) -> std::unique_ptr<Printer> {
                          return std::make_unique<QtPrinter>(dialoog, QDir(map).filePath(pdfNaam));
                      },
                      [] { QCoreApplication::exit(0); }};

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
