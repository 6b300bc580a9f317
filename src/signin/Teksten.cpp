// SPDX-License-Identifier: EUPL-1.2
#include "Teksten.h"

#include <map>

namespace Aanmeldteksten {

QString instructie(Toestand toestand)
{
    // The table is built once, on the first call, and shared by later calls; the two
    // result-viewing states share one text, and any state not listed gives an empty string.
    static const std::map<Toestand, QString> teksten = {
        {Toestand::KlasnaamTypen, QStringLiteral("Klas toevoegen, voer de naam in.")},
        {Toestand::KlasWissen, QStringLiteral("Selecteer de te wissen klas.")},
        {Toestand::KlasBeheren, QStringLiteral("Selecteer de te bewerken klas.")},
        {Toestand::KlasVoorResultaten, QStringLiteral("Selecteer de te bekijken klas.")},
        {Toestand::KlasVoorOverzicht, QStringLiteral("Selecteer de te bekijken klas.")},
        {Toestand::KlasKiezen, QStringLiteral("Selecteer je eigen klas.")},
        {Toestand::NaamKiezen, QStringLiteral("Selecteer je eigen naam.")},
        {Toestand::LeerlingWachtwoord, QStringLiteral("Voer je wachtwoord in.")},
        {Toestand::LeraarWachtwoord, QStringLiteral("Leraarmodule het wachtwoord is:")},
    };
    const auto it = teksten.find(toestand);
    return it == teksten.end() ? QString() : it->second;
}

QString help(Toestand toestand)
{
    // Only the two choosing states and the two adding states have help here.
    static const std::map<Toestand, QString> teksten = {
        {Toestand::KlasKiezen, QStringLiteral("Klik in de lijst op je eigen klas.\r\rStaat je klas niet in de lijst, klik dan op 'Klas Toevoegen'.")},
        {Toestand::NaamKiezen, QStringLiteral("Klik in de lijst op je naam.\r\rStaat je naam niet in de lijst, klik dan op 'Naam Toevoegen'.")},
        {Toestand::KlasToevoegen, QStringLiteral("Typ de naam van je klas in.\rDruk daarna op Enter.\r\rHeb je per ongeluk op 'Klas Toevoegen' geklikt,\r"
                            "klik dan op 'STOPPEN'.")},
        {Toestand::NaamToevoegen, QStringLiteral("Voer je voor- en achternaam in.\r\rDruk daarna op Enter.\r\rTussenvoegsel is bijvoorbeeld VAN DE\r\r"
                            "Je hoef dat niet in te vullen.")},
    };
    const auto it = teksten.find(toestand);
    // Any other state gets this fixed fallback instead of an empty string, so the help box never
    // opens blank.
    return it == teksten.end() ? QStringLiteral("oeps.... nog even aanpassen.") : it->second;
}

QString naamWeigering(QStringView naam, Naamsoort soort)
{
    // naamfout decides what is wrong with the name; this switch only turns its verdict into the
    // message shown.
    switch (naamfout(naam, soort)) {
    // No fault breaks out to the empty return below, which the callers take as acceptance.
    case Naamfout::Geen:
        break;
    case Naamfout::Leeg:
        // The text depends on the kind of name: class, first name, and every other kind falls to
        // the surname text.
        return soort == Naamsoort::Klas       ? QStringLiteral("Wel een naam voor de klas invullen.")
               : soort == Naamsoort::Voornaam ? QStringLiteral("Wel een voornaam invullen.")
                                              : QStringLiteral("Wel een achternaam invullen.");
    case Naamfout::Stuurteken:
        return QStringLiteral("Een naam kan geen tab of nieuwe regel bevatten.\r\rTyp de naam opnieuw.");
    case Naamfout::Sterretje:
        return QStringLiteral("Een * kan niet in een voornaam staan.");
    case Naamfout::TeLang:
        return QStringLiteral("Maximaal 9 tekens.");
    // This message depends on the name itself, so it is built from it instead of being fixed.
    case Naamfout::Onbewaarbaar:
        return onbewaarbaarMelding(naam);
    }
    // Reached for no fault, and for any value outside the listed cases.
    return {};
}

} // namespace Aanmeldteksten
