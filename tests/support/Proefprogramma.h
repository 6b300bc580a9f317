// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The whole program on a temporary program folder, with scripted boxes, an
// instant clock, fixed random numbers, a display that records its mode changes
// and printers that render to images.
#include "ProefKlok.h"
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
    // A second workstation on the program folder of another: both share its files.
    explicit Proefprogramma(const QString& programmamap);

    Glijpeil& glijpeil() { return *m_glijpeil; }
    Programma& p() { return m_glijpeil->programma(); }
    // Runs the events that are waiting (posted paints and activations).
    static void verwerk();

    // Starts the program and ends the opening picture with a mouse click.
    void opstarten();
    // Starts the program and opens the teacher module with the password of
    // a new folder: its main screen. The first time the module puts off
    // choosing a password of its own ("Later"); a second time, when that can
    // no longer be put off, it chooses NieuwLeraarWachtwoord, which it types
    // from then on. A folder without classes opens on the typing of the first
    // class's name: Escape leads to the main screen.
    void alsLeraar();
    // The boxes the module brings when it next opens with the first password
    // (put off, or a new one chosen, as alsLeraar says); nothing for a folder
    // with a password of its own. After opstarten, before the password is typed.
    void verwachtEigenWachtwoordvraag();
    static inline const QString NieuwLeraarWachtwoord = QStringLiteral("Proef123");

    // Finds a control by its name; fails the test when there is none.
    // Screens share names (each has its Panel_Kop): the active screen's comes first.
    template <class T = QWidget>
    T* bediening(const QString& naam)
    {
        T* w = nullptr;
        if (QWidget* actief = actiefScherm())
            w = actief->findChild<T*>(naam);
        if (!w)
            w = glijpeil().achtergrond().findChild<T*>(naam);
        if (!w)
            qFatal("no control %s", qPrintable(naam));
        return w;
    }
    QWidget* actiefScherm();
    // A click as a pupil makes it: only on a visible, enabled control.
    bool klik(const QString& naam);
    void typ(const QString& naam, const QString& tekst);
    void toets(const QString& naam, Qt::Key toets);
    // Chooses entry i of a list box with the mouse (-1: below the entries).
    void kies(const QString& lijst, int i);
    // Clicks as a hasty pupil makes them: their presses stamped by the window
    // system 100 ms apart, all before the program handled the first (so each
    // was waiting while the ones before ran). A double-click is two of them.
    struct Klik {
        QWidget* w;
        QPoint p;
    };
    static void snelNaElkaar(const QList<Klik>& kliks);
    static void dubbelklik(QWidget* w, QPoint p) { snelNaElkaar({{w, p}, {w, p}}); }
    // What went wrong with the boxes, for QVERIFY2.
    QString boxfouten() const;

    TijdelijkeMap map;
    GescripteDialoog dialoog;
    ProefKlok klok;
    VasteToeval toeval;
    ProefWeergave weergave;
    QList<std::shared_ptr<BeeldPrinter::Verslag>> printers; // what each printer handed out printed
    QStringList pdfNamen;          // the PDF file each printer would write where no printer is installed
    int printerFaaltBij = 0;       // the next printer fails at this operation
    int beeindigd = 0;

private:
    std::unique_ptr<Glijpeil> m_glijpeil;
    bool m_wachtwoordUitgesteld = false;
};
