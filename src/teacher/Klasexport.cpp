#include "Klasexport.h"

#include "Resultatenbestand.h"

#include "platform/Dialoog.h"
#include "platform/Spaties.h"
#include "platform/Vervangbestand.h"
#include "records/Afdruknaam.h"
#include "records/Bestandsnaam.h"
#include "records/Foutreden.h"
#include "records/Leerlingbestand.h"
#include "state/Programma.h"

#include <QDir>
#include <QFileInfo>

namespace Klasexport {

namespace {

const QString Titel = QStringLiteral("Naar spreadsheet");

// Every class as the file holds it now, in one visit: a class another
// workstation deleted or moved meanwhile is found by its name, not its place.
QList<Resultatenbestand::Klas> leesKlassen(Programma& p)
{
    QList<Resultatenbestand::Klas> klassen;
    for (const Leerlingbestand::Klasblok& k : p.leerlingbestand().LeesAlleKlassen().value_or(QList<Leerlingbestand::Klasblok>()))
        klassen.append({zonderSpaties(k.klasNaam.mid(1)), k.leerlingen});
    return klassen;
}

// The name to write under, or nothing when the teacher cancelled.
std::optional<QString> kiesBestand(Programma& p, const QString& stam)
{
    const QString naam = stam + QStringLiteral(".csv");
    const QFileInfo bestaand(zoekBestand(p.programmamap(), naam));
    if (!bestaand.exists() && !bestaand.isSymLink())
        return naam;
    const Antwoord a = p.dialoog().toon({QStringLiteral("Het bestand \"") + naam + QStringLiteral("\" staat al in de programmamap.\r\n\r\n"
                                                                                                  "Wilt u het vervangen, of de resultaten in een nieuw bestand zetten?"),
                                         Titel, Icoon::Vraag, Knoppen::JaNeeAnnuleren, Antwoord::Nee,
                                         {QStringLiteral("Vervangen"), QStringLiteral("Nieuw bestand"), QStringLiteral("Annuleren")}});
    if (a == Antwoord::Ja)
        return bestaand.fileName(); // in the letter case it has
    if (a == Antwoord::Nee)
        return Afdruknaam::vrij(p.programmamap(), stam, QStringLiteral(".csv"));
    return std::nullopt;
}

} // namespace

void exporteer(Programma& p, const QString& klas)
{
    const QString getoond = zonderSpaties(klas);
    const Antwoord keuze = p.dialoog().toon({QStringLiteral("Welke resultaten wilt u in een bestand voor een spreadsheet zetten?"), Titel,
                                             Icoon::Vraag, Knoppen::JaNeeAnnuleren, Antwoord::Ja,
                                             {QStringLiteral("Klas ") + getoond, QStringLiteral("Alle klassen"), QStringLiteral("Annuleren")}});
    if (keuze == Antwoord::Annuleren)
        return;
    QList<Resultatenbestand::Klas> klassen = leesKlassen(p);
    if (keuze == Antwoord::Ja) {
        klassen.removeIf([&](const Resultatenbestand::Klas& k) { return k.naam != getoond; });
        if (klassen.isEmpty()) {
            p.dialoog().toon({QStringLiteral("Klas ") + getoond + QStringLiteral(" staat niet meer in het leerlingbestand: er is niets opgeslagen.\r\n\r\n"
                                                                                  "Misschien is de klas op een andere computer gewist."),
                              Titel, Icoon::Waarschuwing});
            return;
        }
    }
    const auto naam = kiesBestand(p, keuze == Antwoord::Ja ? Resultatenbestand::naam(getoond) : Resultatenbestand::AlleKlassen);
    if (!naam)
        return;
    const QString pad = QDir(p.programmamap()).filePath(*naam);
    if (!Vervangbestand::schrijf(pad, Resultatenbestand::inhoud(klassen, p.ReferentieMaten)).isEmpty()) {
        p.dialoog().toon({QStringLiteral("Het bestand\r\n") + QDir::toNativeSeparators(pad) + QStringLiteral("\r\nkon niet worden geschreven (")
                              + schrijfreden(pad) + QStringLiteral(")."),
                          Titel, Icoon::Fout});
        return;
    }
    p.dialoog().toon({QStringLiteral("De resultaten staan in het bestand\r\n") + QDir::toNativeSeparators(pad), Titel, Icoon::Informatie});
}

} // namespace Klasexport
