// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The fixed texts of the sign-in screen: instruction lines and help texts by
// state. CR is the single character 13, as the boxes break their lines.
#include "records/Naamcontrole.h"
#include "state/Toestand.h"

#include <QString>

namespace Aanmeldteksten {

inline const QString Kop = QStringLiteral("  Werken met de GLIJPEILER.");

// The instruction line of a state; nothing for a state that leaves it as it is.
QString instructie(Toestand toestand);

// The help text of a state.
QString help(Toestand toestand);

// A folder without classes (a new one, or the teacher deleted them all):
// the screen says what comes first and leads the teacher there.
inline const QString GeenKlassen = QStringLiteral("Er zijn nog geen klassen.");
inline const QString EersteGebruik = QStringLiteral(
    "Er zijn geen leerlinggegevens.\n\n"
    "De leraar maakt eerst de eerste klas: klik op 'Leerling BEHEER' (rechtsonder) en typ het wachtwoord van de leraar. "
    "Het programma gaat dan meteen naar het toevoegen van een klas.\n\n"
    "Daarna kiezen de leerlingen hier hun klas.");

inline const QString Wachtwoorduitleg = QStringLiteral(
    "Wanneer je met dit programma werkt, heb je een wachtwoord nodig.\r\n\r\n"
    "Je mag zelf een wachtwoord kiezen, maar onthoud het wel.\r\n\r\n"
    "Het wachtwoord dat je typt komt niet op het scherm te staan.\r\n\r\n"
    "Typ dus letter voor letter.\r\n\r\n"
    "Klik in 'ok' om het wachtwoord in te voeren.\r\n");

// Why a name typed or pasted at sign-in is refused; empty when it is not.
QString naamWeigering(QStringView naam, Naamsoort soort);

// The class list could not be read and there was none before.
inline const QString NietGelezen = QStringLiteral(
    "De lijst met klassen kon niet worden gelezen.\r\n\r\n"
    "Vraag de leraar of de systeembeheerder om hiernaar te kijken.");

// The pupil who is signing in is no longer in the class's list (the teacher
// deleted or renamed them meanwhile).
inline const QString NaamWeg = QStringLiteral(
    "Je naam staat niet meer in de lijst van je klas.\r\n\r\n"
    "Misschien heeft de leraar je naam gewijzigd of gewist. Vraag het de leraar.");

} // namespace Aanmeldteksten
