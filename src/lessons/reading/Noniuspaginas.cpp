// SPDX-License-Identifier: EUPL-1.2
// The pages of GlijpeilerAflezen that teach the vernier and the reading to
// 0,05 mm: pages 22 to 33 (part 2) and 34 to 50 (part 3). Page 51 is none:
// reaching it ends the lesson.
#include "GlijpeilerAflezen.h"

#include "Aflezenteksten.h"
#include "Instrument.h"
#include "Getalvorm.h"
#include "Leesoefeningen.h"
#include "Leesoordeel.h"
#include "Maat.h"

#include "platform/Bedieningen.h"
#include "records/Lesresultaat.h"
#include "state/Programma.h"

using namespace Qt::StringLiterals;
namespace T = Aflezenteksten;

namespace {
const QStringList& tekst(int pagina)
{
    return T::pagina(pagina).regels;
}
} // namespace

// Part 1 is graded; Terug cannot lead back into it.
void GlijpeilerAflezen::pagina22()
{
    Knop_Terug()->setEnabled(false);
    schuifbalkAan(false);
    if (kwamVan(21))
        beoordeel(Deel::HeleMillimeters);
    if (kwamVan(21) || kwamVan(-1)) {
        schuif(schuifwaarde(), -450);
        drukVooraf(kwamVan(21) ? T::TienMatenIngesteld : T::VorigeKeerIngesteld);
    }
    drukRegels(tekst(22));
    drukCijferVanDeel(1);
}

void GlijpeilerAflezen::pagina23()
{
    // Back from the first exercise: part 2 starts again.
    if (kwamVan(24)) {
        beginDeel(Deel::Nonius);
        zetTrefwoord(u"1 Tiende"_s);
    } else {
        Knop_Terug()->setEnabled(true);
    }
    drukRegels(tekst(23));
}

// Pages 24 to 33: point at the vernier line that coincides with a ruler line.
void GlijpeilerAflezen::aanwijzen()
{
    const int n = PaginaNummer;
    const int oefening = Leesoefeningen::oefeningDeel2(n);
    const Leesoefeningen::Aanwijzing& a = Leesoefeningen::Noniusstreepjes[oefening - 1];
    zetTrefwoord(Leesoordeel::stand(oefening, FoutenNoniusAanwijzen));
    GevraagdeMaat = a.noniuswaarde;
    // The pages that explain something new say it before the ruler moves.
    const bool eerstUitleg = n == 24 || n == 29;
    if (eerstUitleg)
        drukRegels(tekst(n));
    schuif(positie(), a.positie);
    if (!eerstUitleg)
        drukRegels(tekst(n));
}

// Part 2 is graded.
void GlijpeilerAflezen::pagina34()
{
    Knop_Terug()->setEnabled(false);
    if (kwamVan(33))
        beoordeel(Deel::Nonius);
    GevraagdeMaat = Leesoefeningen::Honderdsten.noniuswaarde;
    schuif(positie(), Leesoefeningen::Honderdsten.positie);
    drukRegels(tekst(34));
    drukCijferVanDeel(2);
}

// The part has its grade when its last page is left, or from an earlier visit
// when the pupil goes on after it.
void GlijpeilerAflezen::drukCijferVanDeel(int deel)
{
    const int cijfer = lesCijfer(programma().LeerlingRecord, deel + 1);
    if (cijfer > 0)
        drukRegels(T::cijferVanDeel(deel, Tekenaar::getalTekst(cijfer)));
}

void GlijpeilerAflezen::pagina35()
{
    Knop_Terug()->setEnabled(true);
    if (kwamVan(36)) {
        maatknopAan(false);
        leegLabel();
        if (positie() < -309)
            schuif(positie(), -309);
    }
    drukRegels(tekst(35));
}

void GlijpeilerAflezen::pagina36()
{
    leegLabel();
    if (kwamVan(35))
        schuif(positie(), -1681);
    drukRegels(tekst(36));
}

void GlijpeilerAflezen::pagina37()
{
    maatknopAan(true);
    leegLabel();
    if (kwamVan(38)) {
        schuifbalkAan(false);
        schuif(positie(), -1681);
    }
    drukRegels(tekst(37));
}

void GlijpeilerAflezen::pagina38()
{
    leegLabel();
    // The thumb to the ruler, so the ruler does not jump when the pupil takes it.
    zetSchuifwaarde(positie());
    schuifbalkAan(true);
    drukRegels(tekst(38));
}

void GlijpeilerAflezen::pagina39()
{
    // Back from the first exercise: part 3 starts again.
    if (kwamVan(40)) {
        maatknopAan(true);
        leegLabel();
        zetTrefwoord(u"? mm"_s);
        beginDeel(Deel::TienMaten);
    }
    drukRegels(tekst(39));
}

// Pages 40 to 44: set a measurement to 0,05 mm.
void GlijpeilerAflezen::instellen()
{
    const int n = PaginaNummer;
    const int oefening = Leesoefeningen::oefeningDeel3(n);
    if (n == Leesoefeningen::EersteInstelling && kwamVan(39)) {
        maatknopAan(false);
        leegLabel();
    }
    if (n == 44 && kwamVan(45)) {
        schuifbalkAan(true);
        zetSchuifwaarde(positie());
        leegLabel();
    }
    const int honderdsten = Leesoefeningen::Instellingen[oefening - 1];
    GevraagdeMaat = honderdsten / 100.0;
    if (VorigePagina < n && n != Leesoefeningen::EersteInstelling)
        drukVooraf(T::GoedGedaan);
    const QString maat = Getalvorm::metTeken(honderdsten / 100) + u',' + QString::number(honderdsten % 100).rightJustified(2, u'0');
    drukRegels(T::ingevuld(tekst(n), {maat}));
    zetTrefwoord(Leesoordeel::stand(oefening, FoutenTienMaten));
}

// Pages 45 to 49: read the instrument and dial the reading in with the scroll bar.
void GlijpeilerAflezen::aflezen()
{
    const int n = PaginaNummer;
    const int positieGevraagd = Leesoefeningen::Aflezingen[n - Leesoefeningen::EersteAflezing];
    GevraagdeMaat = positieGevraagd;
    if (n == Leesoefeningen::EersteAflezing && kwamVan(44))
        instrument().Label1->setText(Maat::MaatTekst(Maat::honderdsten(schuifwaarde())));
    schuif(positie(), positieGevraagd);
    drukRegels(tekst(n));
    zetTrefwoord(Leesoordeel::stand(Leesoefeningen::oefeningDeel3(n), FoutenTienMaten));
}

// Part 3 is graded at every rendering; the page shows the three grades.
void GlijpeilerAflezen::pagina50()
{
    // Graded and written at every rendering; but after a write the pupil gave
    // up on, the repaint when the boxes close does not bring them straight back.
    if (!isHerhaling() || !onbewaardeCijfers())
        beoordeel(Deel::TienMaten);
    drukRegels(T::ingevuld(tekst(50), {Tekenaar::getalTekst(cijfer(Deel::HeleMillimeters)), Tekenaar::getalTekst(cijfer(Deel::Nonius)),
                                       Tekenaar::getalTekst(cijfer(Deel::TienMaten))}));
}
