#pragma once
// The whole program on a temporary program folder, with scripted boxes, an
// instant clock, fixed random numbers, a display that records its mode changes
// and printers that render to images.
#include "Tijdelijk.h"

#include "app/Glijpeil.h"
#include "platform/GescripteDialoog.h"
#include "platform/Klok.h"
#include "platform/Printer.h"
#include "platform/Toeval.h"
#include "platform/Weergave.h"

#include <QList>

class ProefWeergave : public Weergave {
public:
    QSize grootte{1920, 1080};
    Resultaat antwoord = Resultaat::Gelukt;
    QList<QSize> wissels;
    int herstarts = 0;

    QSize resolutie() const override { return grootte; }
    Resultaat wissel(int b, int h) override
    {
        wissels << QSize(b, h);
        return antwoord;
    }
    void herstartComputer() override { ++herstarts; }
};

class Proefprogramma {
public:
    Proefprogramma();

    Glijpeil& glijpeil() { return *m_glijpeil; }
    Programma& p() { return m_glijpeil->programma(); }
    // Runs the events that are waiting (posted paints and activations).
    static void verwerk();

    TijdelijkeMap map;
    GescripteDialoog dialoog;
    DirecteKlok klok;
    VasteToeval toeval;
    ProefWeergave weergave;
    QList<BeeldPrinter*> printers; // the printers handed out, alive as long as the printout
    int beeindigd = 0;

private:
    std::unique_ptr<Glijpeil> m_glijpeil;
};
