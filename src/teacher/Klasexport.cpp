// SPDX-License-Identifier: EUPL-1.2
#include "Klasexport.h"

#include "Resultatenbestand.h"
#include "Werkboek.h"

#include "platform/Dialoog.h"
#include "platform/Spaties.h"
#include "platform/Vervangbestand.h"
#include "records/Afdruknaam.h"
#include "records/Bestandsnaam.h"
#include "records/Foutreden.h"
#include "records/Leerlingbestand.h"
#include "state/Programma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Klasexport {

namespace {

// The title of every dialog this export shows.
const QString Titel = QStringLiteral("Naar spreadsheet");

// Every class as the file holds it now, in one visit: a class another
// workstation deleted or moved meanwhile is found by its name, not its place.
QList<Resultatenbestand::Klas> leesKlassen(Programma& p)
{
    // If the read fails, value_or gives an empty list, and the export then finds no classes.
    QList<Resultatenbestand::Klas> klassen;
    for (const Leerlingbestand::Klasblok& k : p.leerlingbestand().LeesAlleKlassen().value_or(QList<Leerlingbestand::Klasblok>()))
        klassen.append({zonderSpaties(k.klasNaam.mid(1)), k.leerlingen});
    return klassen;
}

const QString Werkboekextensie = QStringLiteral(".xlsx");
const QString Csvextensie = QStringLiteral(".csv");

// The file a teacher is about to write: its name, and whether the teacher
// chose to replace a file of that name.
struct Keuze {
    QString naam;
    bool vervangen = false;
};

// The name to write under, or nothing when the teacher cancelled.
std::optional<Keuze> kiesBestand(Programma& p, const QString& stam, const QString& extensie)
{
    const QString naam = stam + extensie;
    const QFileInfo bestaand(zoekBestand(p.programmamap(), naam));
    // A link whose target is gone has exists() false but isSymLink() true, so it still counts as a
    // taken name and is asked about.
    if (!bestaand.exists() && !bestaand.isSymLink())
        return Keuze{naam};
    const Antwoord a = p.dialoog().toon({QStringLiteral("Het bestand \"") + naam + QStringLiteral("\" staat al in de programmamap.\r\n\r\n"
                                                                                                  "Wilt u het vervangen, of de resultaten in een nieuw bestand zetten?"),
                                         Titel, Icoon::Vraag, Knoppen::JaNeeAnnuleren, Antwoord::Nee,
                                         {QStringLiteral("Vervangen"), QStringLiteral("Nieuw bestand"), QStringLiteral("Annuleren")}});
    // Ja means replace: the name is the one of the file found on disk, not the typed form.
    if (a == Antwoord::Ja)
        return Keuze{bestaand.fileName(), true}; // in the letter case it has
    // Nee means a new file under a name from Afdruknaam::vrij; Annuleren or a closed dialog means
    // nothing is written.
    if (a == Antwoord::Nee)
        return Keuze{Afdruknaam::vrij(p.programmamap(), stam, extensie)};
    return std::nullopt;
}

// Which file the teacher wants: a workbook, or a CSV file for an
// administration system. Nothing when cancelled.
std::optional<QString> kiesSoort(Programma& p)
{
    const Antwoord a = p.dialoog().toon({QStringLiteral("Wilt u een werkboek voor een spreadsheet, of een CSV-bestand\r\n"
                                                        "voor een leerlingadministratie?"),
                                         Titel, Icoon::Vraag, Knoppen::JaNeeAnnuleren, Antwoord::Ja,
                                         {QStringLiteral("Werkboek (.xlsx)"), QStringLiteral("CSV-bestand"), QStringLiteral("Annuleren")}});
    // The buttons map as Ja to a workbook, Nee to CSV, and anything else to cancel.
    if (a == Antwoord::Ja)
        return Werkboekextensie;
    if (a == Antwoord::Nee)
        return Csvextensie;
    return std::nullopt;
}

} // namespace

// Asks which classes, checks that a chosen class is still in the pupil file, then asks for the
// file kind and name, and writes the file. Every question can stop the export with nothing
// written.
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
        // The names are compared as both sides were stripped of spaces, so a class is kept only on
        // an exact match.
        klassen.removeIf([&](const Resultatenbestand::Klas& k) { return k.naam != getoond; });
        // Empty when the class was deleted elsewhere or the read failed; this is checked before
        // the teacher is asked anything more.
        if (klassen.isEmpty()) {
            p.dialoog().toon({QStringLiteral("Klas ") + getoond + QStringLiteral(" staat niet meer in het leerlingbestand: er is niets opgeslagen.\r\n\r\n"
                                                                                  "Misschien is de klas op een andere computer gewist."),
                              Titel, Icoon::Waarschuwing});
            return;
        }
    }
    const auto extensie = kiesSoort(p);
    if (!extensie)
        return;
    const QString stam = keuze == Antwoord::Ja ? Resultatenbestand::naam(getoond) : Resultatenbestand::AlleKlassen;
    const auto gekozen = kiesBestand(p, stam, *extensie);
    if (!gekozen)
        return;
    QString naam = gekozen->naam;
    // A new file's name is taken through Afdruknaam::neem. An empty result means no name was
    // taken, and then nothing is written.
    if (!gekozen->vervangen)
        naam = Afdruknaam::neem(p.programmamap(), stam, *extensie, naam);
    // With no name taken, the path still names the chosen file, so the error message has a file to
    // show.
    const QString pad = QDir(p.programmamap()).filePath(naam.isEmpty() ? gekozen->naam : naam);
    // Both writers return an empty string on success, so isEmpty() reads as "written".
    const bool geschreven = !naam.isEmpty()
                            && (*extensie == Werkboekextensie
                                    ? Werkboek::schrijf(pad, klassen, p.ReferentieMaten).isEmpty()
                                    : Vervangbestand::schrijf(pad, Resultatenbestand::inhoud(klassen, p.ReferentieMaten)).isEmpty());
    if (!geschreven) {
        // The empty file that held the name goes too.
        if (!naam.isEmpty() && !gekozen->vervangen && QFileInfo(pad).size() == 0)
            QFile::remove(pad);
        // The reason comes from schrijfreden for the same path.
        p.dialoog().toon({QStringLiteral("Het bestand\r\n") + QDir::toNativeSeparators(pad) + QStringLiteral("\r\nkon niet worden geschreven (")
                              + schrijfreden(pad) + QStringLiteral(")."),
                          Titel, Icoon::Fout});
        return;
    }
    p.dialoog().toon({QStringLiteral("De resultaten staan in het bestand\r\n") + QDir::toNativeSeparators(pad), Titel, Icoon::Informatie});
}

} // namespace Klasexport
