// SPDX-License-Identifier: EUPL-1.2
#include "Dialoog.h"

#include "Logboek.h"

// Fills in the program title, logs errors and warnings, and lets the subclass show the box. Then
// it runs the after-close callback.
Antwoord Dialoog::toon(const Melding& melding)
{
    Melding m = melding;
    if (m.titel.isEmpty())
        m.titel = Programmatitel;
    // What a pupil or teacher is told went wrong, the administrator can read later.
    if (m.icoon == Icoon::Fout || m.icoon == Icoon::Waarschuwing)
        Logboek::schrijf(m.icoon == Icoon::Fout ? Logboek::Ernst::Fout : Logboek::Ernst::Waarschuwing, m.titel + QStringLiteral(": ") + m.tekst);
    const Antwoord a = toonBox(m);
    // This runs after toonBox has returned, so the screen below repaints once the box is gone.
    if (m_naSluiten)
        m_naSluiten();
    return a;
}

void Dialoog::meld(const QString& tekst, const QString& titel)
{
    toon({tekst, titel});
}

std::optional<QString> Dialoog::vraagTekst(const QString& prompt, const QString& titel, const QString& standaard)
{
    // The input box is not logged. It gets the same default title and the same after-close call.
    auto a = toonInvoer(prompt, titel.isEmpty() ? Programmatitel : titel, standaard);
    if (m_naSluiten)
        m_naSluiten();
    return a;
}
