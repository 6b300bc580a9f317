// SPDX-License-Identifier: EUPL-1.2
#include "Resolutie.h"

#include "Programma.h"

#include "platform/Dialoog.h"
#include "platform/Weergave.h"

namespace Resolutie {

// Stores the current mode so that HerstelResolutie can return to it.
void OnthoudResolutie(Programma& p)
{
    const QSize r = p.diensten().weergave.resolutie();
    p.OudeBreedte = r.width();
    p.OudeHoogte = r.height();
}

void ZetLageResolutie(Programma& p)
{
    WisselResolutie(p, 640, 480);
}

void HerstelResolutie(Programma& p)
{
    WisselResolutie(p, p.OudeBreedte, p.OudeHoogte);
}

// A mode that needs a restart lets the user choose to restart now. A failed switch is reported,
// and the display is left to Weergave. Success shows nothing.
void WisselResolutie(Programma& p, int breedte, int hoogte)
{
    Weergave& w = p.diensten().weergave;
    switch (w.wissel(breedte, hoogte)) {
    case Weergave::Resultaat::Gelukt:
        break;
    case Weergave::Resultaat::HerstartNodig:
        if (p.dialoog().toon({QStringLiteral("Voor deze instellingen moet u de computer opnieuw opstarten.\r\n\r\nWilt u nu opnieuw opstarten?"),
                              QStringLiteral("Scherm Resolutie"), Icoon::Vraag, Knoppen::JaNee})
            == Antwoord::Ja)
            w.herstartComputer();
        break;
    case Weergave::Resultaat::Mislukt:
        p.dialoog().toon({QStringLiteral("De instelling wordt niet ondersteund op deze computer."), QStringLiteral("Fout"),
                          Icoon::Fout, Knoppen::OK});
        break;
    }
}

} // namespace Resolutie
