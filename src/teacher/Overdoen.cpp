// SPDX-License-Identifier: EUPL-1.2
// Letting a pupil redo a lesson: a click on a grade in the class overview
// erases that lesson's results after a question; for the reading lessons 2 and
// 3 the later reading lessons, which build on them, go as well.
#include "Klasoverzicht.h"

#include "Resultaten.h"

#include "platform/Dialoog.h"
#include "platform/Spaties.h"
#include "state/Programma.h"

#include <array>

namespace {

struct Kolom {
    const char* vraag; // the lines after "Mag <name>", with \r\n between them
};
const std::array<Kolom, 11> Vragen = {{
    {"de les over de Benamingen overdoen? \r\n\r\nAls u 'Ja' kiest, worden de gegevens\r\nvan die les gewist!!!!"},
    {"de les Aflezen hele mm. overdoen? \r\n\r\nAls u 'Ja' kiest, worden tevens de\r\nresultaten van les 3 en 4 gewist!!!!"},
    {"de les over het Aflezen van de\r\nnonius overdoen?\r\nAls u 'Ja' kiest, wordt tevens het\r\nresultaat van les 4 gewist!!!!"},
    {"de les Aflezen/Instellen overdoen? \r\n\r\nAls u 'Ja' kiest, worden de gegevens\r\nvan die les gewist!!!!"},
    {"de les Oefenen Aflezen overdoen? \r\n\r\nAls u 'Ja' kiest, worden de gegevens\r\nvan die les gewist!!!!"},
    {"de les Oefenen Instellen overdoen? \r\n\r\nAls u 'Ja' kiest, worden de gegevens\r\nvan die les gewist!!!!"},
    {"meetles 1 Diameters overdoen? \r\n\r\nAls u 'Ja' kiest, worden de meet-\r\ngegevens van deze les gewist!!!!"},
    {"meetles 2 Lengtes overdoen? \r\n\r\nAls u 'Ja' kiest, worden de meet-\r\ngegevens van deze les gewist!!!!"},
    {"meetles 3 Inwendig overdoen? \r\n\r\nAls u 'Ja' kiest, worden de meet-\r\ngegevens van deze les gewist!!!!"},
    {"meetles 4 Gemengd overdoen? \r\n\r\nAls u 'Ja' kiest, worden de meet-\r\ngegevens van deze les gewist!!!!"},
    {nullptr}, // reserve
}};

// Whether column c holds a result to erase.
bool gedaan(const LeerlingRecord& r, int c)
{
    if (c <= 4)
        return lesCijfer(r, c) != 0;
    if (c == 5)
        return r.Les5Cijfer != 0;
    if (c == 6)
        return r.Les6Cijfer != 0;
    if (c <= 10)
        return r.meetles(c - 6)[0] != 0;
    return false;
}

void wis(LeerlingRecord& r, int c)
{
    switch (c) {
    case 1: r.Les1Resultaat = QString(); break;
    case 2: r.Les2Resultaat = QString(); [[fallthrough]];
    case 3: r.Les3Resultaat = QString(); [[fallthrough]];
    case 4: r.Les4Resultaat = QString(); break;
    case 5: r.Les5Cijfer = 0; break;
    case 6: r.Les6Cijfer = 0; break;
    default: r.meetles(c - 6).fill(0); break;
    }
}

} // namespace

bool Klasoverzicht::overdoen(double x, double y)
{
    const Cel cel = celOp(x, y);
    if (cel.rij == 0 || cel.rij > m_getoond.size())
        return false;
    // The pupil the row showed, as the file holds them now: another
    // workstation may have deleted a pupil before them since it was drawn.
    // Gone: the overview is drawn again as the class is now.
    const Leerlingbestand::Leerling wie = Leerlingbestand::Leerling::van(m_p.Klas.KlasNaam, m_getoond[cel.rij - 1]);
    const auto gelezen = m_p.LeesLeerling(wie, {m_p.KlasNummer, cel.rij}, Programma::LeerlingNietMeer);
    if (gelezen != Programma::Wijziging::Bewaard)
        return gelezen == Programma::Wijziging::Weg;
    LeerlingRecord& r = m_p.LeerlingRecord;
    if (r.isLeegSlot() || !gedaan(r, cel.kolom))
        return false;
    const QString tekst = QStringLiteral("Mag ") + zonderSlotspaties(r.Voornaam.tekst()) + QLatin1Char(' ') + zonderSlotspaties(r.Tussenvoegsel.tekst()) + QLatin1Char(' ')
                          + zonderSlotspaties(r.Achternaam.tekst()) + QStringLiteral("\r\n") + QString::fromUtf8(Vragen[cel.kolom - 1].vraag);
    if (m_p.dialoog().toon({tekst, QStringLiteral("Wis Gegevens?"), Icoon::Vraag, Knoppen::JaNee, Antwoord::Nee}) != Antwoord::Ja)
        return false;
    // Only the lesson's fields are erased, in the record as the file holds it
    // now: what the pupil stored while the question was up stays.
    const int kolom = cel.kolom;
    const auto gedaan = m_p.WijzigLeerling([kolom](LeerlingRecord& vers) { wis(vers, kolom); },
                                           QStringLiteral("Deze leerling staat niet meer in de klas: er is niets gewist.\r\n\r\n"
                                                          "Misschien is de leerling op een andere computer gewist of hernoemd."));
    // Redrawn also when the pupil was gone: the overview then shows the class as it is now.
    return gedaan != Programma::Wijziging::NietBewaard;
}
