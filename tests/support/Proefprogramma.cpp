#include "Proefprogramma.h"

#include <QCoreApplication>

Proefprogramma::Proefprogramma()
{
    Diensten d{map.pad(), dialoog, klok, toeval, weergave,
               [this](const QString&) -> std::unique_ptr<Printer> {
                   auto printer = std::make_unique<BeeldPrinter>(96);
                   printers << printer.get();
                   return printer;
               },
               [this] { ++beeindigd; }};
    m_glijpeil = std::make_unique<Glijpeil>(d);
}

void Proefprogramma::verwerk()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
