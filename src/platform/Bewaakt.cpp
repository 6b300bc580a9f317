// SPDX-License-Identifier: EUPL-1.2
#include "Bewaakt.h"

#include "Dialoog.h"
#include "Printer.h"

bool printerNogmaals(Dialoog& dialoog, const Printer& printer)
{
    // A file error ends the printout after one box with the Fout icon. The user is not asked to
    // try again.
    if (const QString fout = printer.bestandsfout(); !fout.isEmpty()) {
        dialoog.toon({QStringLiteral("De afdruk kon niet worden bewaard: ") + fout + QStringLiteral("."), QStringLiteral("Afdrukken"), Icoon::Fout});
        return false;
    }
    // True only for OK; Cancel gives false.
    return dialoog.toon({QStringLiteral("Het gaat niet goed met de printer.\rNog eens proberen?"), QStringLiteral("Probleempje"),
                         Icoon::Waarschuwing, Knoppen::OKAnnuleren})
           == Antwoord::OK;
}

bool rondAfdrukAf(Printer& printer, const Bewaakt& doe, Dialoog& dialoog)
{
    // A step given up under Bewaakt drops the printout without trying to send the page.
    if (doe.afgebroken()) {
        printer.afbreken();
        return false;
    }
    // Each failed einde() asks again, until the page goes out or the user stops.
    while (!printer.einde()) {
        if (!printerNogmaals(dialoog, printer)) {
            printer.afbreken();
            return false;
        }
    }
    return true;
}
