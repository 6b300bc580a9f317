// SPDX-License-Identifier: EUPL-1.2
// The teacher's own password, asked for when the module opens with the one
// every new folder starts with (and the manual names).
#include "Leraarmodule.h"

#include "platform/Dialoog.h"
#include "records/Instellingenbestand.h"
#include "state/Programma.h"

bool Leraarmodule::eigenWachtwoord()
{
    if (m_p.LeraarWachtwoord.toUpper() != StandaardLeraarWachtwoord)
        return true;
    Melding vraag{EersteWachtwoordVraag, EersteWachtwoordTitel, Icoon::Vraag};
    if (!m_wachtwoordUitgesteld) {
        vraag.knoppen = Knoppen::OKAnnuleren;
        vraag.knopteksten = {QStringLiteral("Nu kiezen"), QStringLiteral("Later")};
    } else {
        vraag.knopteksten = {QStringLiteral("Nu kiezen")};
    }
    const auto later = [this] {
        m_wachtwoordUitgesteld = true;
        m_p.dialoog().meld(EersteWachtwoordLater, EersteWachtwoordTitel);
        return true;
    };
    const bool magLater = !m_wachtwoordUitgesteld;
    if (m_p.dialoog().toon(vraag) != Antwoord::OK && magLater)
        return later();
    for (;;) {
        const auto antwoord = m_p.dialoog().vraagTekst(EigenWachtwoordPrompt, EersteWachtwoordTitel);
        if (!antwoord && magLater)
            return later();
        if (!antwoord) {
            m_p.dialoog().meld(ZonderEigenWachtwoord, EersteWachtwoordTitel);
            return false;
        }
        if (antwoord->trimmed().isEmpty() || antwoord->toUpper() == StandaardLeraarWachtwoord) {
            m_p.dialoog().meld(WachtwoordNietAnders, EersteWachtwoordTitel);
            continue;
        }
        // A folder where nothing can be written keeps the old password (the
        // user was told why); the module opens all the same, as nothing in
        // it can be changed there either.
        if (m_p.SchrijfLeraarWachtwoord(*antwoord))
            m_p.LeraarWachtwoord = *antwoord;
        return true;
    }
}
