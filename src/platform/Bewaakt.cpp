#include "Bewaakt.h"

#include "Dialoog.h"
#include "Printer.h"

bool printerNogmaals(Dialoog& dialoog)
{
    return dialoog.toon({QStringLiteral("Het gaat niet goed met de printer.\rNog eens proberen?"), QStringLiteral("Probleempje"),
                         Icoon::Waarschuwing, Knoppen::OKAnnuleren})
           == Antwoord::OK;
}

bool rondAfdrukAf(Printer& printer, const Bewaakt& doe, Dialoog& dialoog)
{
    if (doe.afgebroken()) {
        printer.afbreken();
        return false;
    }
    while (!printer.einde()) {
        if (!printerNogmaals(dialoog)) {
            printer.afbreken();
            return false;
        }
    }
    return true;
}
