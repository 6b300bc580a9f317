// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The platform services a running program needs. The program hands in real
// ones; the tests hand in scripted dialogs, an instant clock, fixed random
// numbers and a printer that renders to an image.
#include <QString>

#include <functional>
#include <memory>

class Dialoog;
class Klok;
class Toeval;
class Weergave;
class Printer;

struct Diensten {
    QString programmamap;
    Dialoog& dialoog;
    Klok& klok;
    Toeval& toeval;
    Weergave& weergave;
    // A printer for one printout; with no printer installed it writes pdfNaam in the program folder.
    std::function<std::unique_ptr<Printer>(const QString& pdfNaam)> printer;
    // Ends the program (after the stop sequence).
    std::function<void()> beeindig;
    // The files installed with the program (its workpiece pictures), when it
    // was installed; the data folder's own come first.
    QString programmabestanden = {};
};
