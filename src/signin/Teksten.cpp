#include "Teksten.h"

#include <map>

namespace Aanmeldteksten {

QString instructie(int toestand)
{
    static const std::map<int, QString> teksten = {
        {1, QStringLiteral("Klas toevoegen, voer de naam in.")},
        {2, QStringLiteral("Selecteer de te wissen klas.")},
        {3, QStringLiteral("Selecteer de te bewerken klas.")},
        {7, QStringLiteral("Selecteer de te bekijken klas.")},
        {14, QStringLiteral("Selecteer de te bekijken klas.")},
        {9, QStringLiteral("Selecteer je eigen klas.")},
        {10, QStringLiteral("Selecteer je eigen naam.")},
        {11, QStringLiteral("Voer je wachtwoord in.")},
        {12, QStringLiteral("Leraarmodule het wachtwoord is:")},
    };
    const auto it = teksten.find(toestand);
    return it == teksten.end() ? QString() : it->second;
}

QString help(int toestand)
{
    static const std::map<int, QString> teksten = {
        {9, QStringLiteral("Klik in de lijst op je eigen klas.\r\rStaat je klas niet in de lijst, klik dan op 'Klas Toevoegen'.")},
        {10, QStringLiteral("Klik in de lijst op je naam.\r\rStaat je naam niet in de lijst, klik dan op 'Naam Toevoegen'.")},
        {21, QStringLiteral("Typ de naam van je klas in.\rDruk daarna op Enter.\r\rHeb je per ongeluk op 'Klas Toevoegen' geklikt,\r"
                            "klik dan op 'STOPPEN'.")},
        {22, QStringLiteral("Voer je voor- en achternaam in.\r\rDruk daarna op Enter.\r\rTussenvoegsel is bijvoorbeeld VAN DE\r\r"
                            "Je hoef dat niet in te vullen.")},
    };
    const auto it = teksten.find(toestand);
    return it == teksten.end() ? QStringLiteral("oeps.... nog even aanpassen.") : it->second;
}

QString naamWeigering(Naamfout fout, Naamsoort soort)
{
    switch (fout) {
    case Naamfout::Geen:
        break;
    case Naamfout::Leeg:
        return soort == Naamsoort::Klas       ? QStringLiteral("Wel een naam voor de klas invullen.")
               : soort == Naamsoort::Voornaam ? QStringLiteral("Wel een voornaam invullen.")
                                              : QStringLiteral("Wel een achternaam invullen.");
    case Naamfout::Stuurteken:
        return QStringLiteral("Een naam kan geen tab of nieuwe regel bevatten.\r\rTyp de naam opnieuw.");
    case Naamfout::Sterretje:
        return QStringLiteral("Een * kan niet in een voornaam staan.");
    case Naamfout::TeLang:
        return QStringLiteral("Maximaal 9 tekens.");
    }
    return {};
}

} // namespace Aanmeldteksten
