// SPDX-License-Identifier: EUPL-1.2
// The pages of GlijpeilerAflezen that bring in the ruler and the vernier and
// teach the whole millimetres: pages 0 to 21 (part 1).
#include "GlijpeilerAflezen.h"

#include "Aflezenteksten.h"
#include "Instrument.h"
#include "Leesoefeningen.h"
#include "Leesoordeel.h"

#include "platform/Bedieningen.h"
#include "platform/Palet.h"
#include "platform/Tekenvlak.h"
#include "state/Programma.h"

using namespace Qt::StringLiterals;
namespace T = Aflezenteksten;

namespace {

const QStringList& tekst(int pagina)
{
    return T::pagina(pagina).regels;
}

// Text at (x, y) in the picture's drawing colour, after a point of colour c
// at its top-left corner.
void drukMetPunt(Tekenvlak& v, double x, double y, const QColor& c, const QString& t)
{
    v.zetPositie(x, y);
    v.punt(x, y, c);
    v.druk(t, Tekenaar::OpRegel);
}

// A green arrow down to the vernier zero, on the vernier's middle band (the
// ruler is hidden meanwhile).
void tekenNoniusnulPijl(Tekenvlak& n)
{
    n.zetVoorkleur(Palet::kleur(2));
    n.lijn(10, 45, 30, 45);
    n.lijn(10, 45, 10, 80);
    n.lijn(10, 80, 5, 70);
    n.lijn(10, 80, 15, 70);
    drukMetPunt(n, 32, 38, Palet::kleur(7), u"De nonius nul."_s);
    n.zetVoorkleur(Qt::black);
}

void wisNoniusnulPijl(Tekenvlak& n)
{
    n.blok(5, 32, 120, 80, Palet::kleur(7));
}

// A green arrow up to the 12 mm line, on the ruler: it moves with the ruler.
void tekenTwaalfMmPijl(Tekenvlak& l)
{
    l.zetVoorkleur(Palet::kleur(2));
    l.lijn(290, 49, 290, 35);
    l.lijn(290, 49, 287, 42);
    l.lijn(290, 49, 293, 42);
    l.lijn(290, 35, 320, 35);
    drukMetPunt(l, 322, 28, Palet::kleur(7), u"12 mm."_s);
    l.zetVoorkleur(Qt::black);
}

void wisTwaalfMmPijl(Tekenvlak& l)
{
    l.blok(287, 28, 370, 49, Palet::kleur(7));
}

} // namespace

void GlijpeilerAflezen::pagina0()
{
    if (kwamVan(-1)) {
        toonNonius(false);
        schuifbalkAan(false);
        maatknopAan(false);
    }
    if (kwamVan(1))
        toonLiniaal(false);
    drukRegels(tekst(0));
}

void GlijpeilerAflezen::pagina1()
{
    toonLiniaal(true);
    if (kwamVan(2))
        toonNonius(false);
    drukRegels(tekst(1));
}

void GlijpeilerAflezen::pagina2()
{
    toonLiniaal(false);
    if (kwamVan(1)) {
        toonNonius(true);
    } else {
        schuifbalkAan(false);
        maatknopAan(false);
        wisNoniusnulPijl(*instrument().Nonius);
    }
    drukRegels(tekst(2));
}

void GlijpeilerAflezen::pagina3()
{
    if (kwamVan(4)) {
        toonLiniaal(false);
        instrument().zetLiniaal(0);
        zetTrefwoord(u"De Nonius"_s);
    }
    drukRegels(tekst(3));
    tekenNoniusnulPijl(*instrument().Nonius);
}

void GlijpeilerAflezen::pagina4()
{
    // The ruler comes in from the right until its zero meets the vernier zero.
    if (kwamVan(3)) {
        toonLiniaal(true);
        wisNoniusnulPijl(*instrument().Nonius);
        zetTrefwoord(u"Liniaal en Nonius"_s);
        schuif(1, 120);
    }
    if (kwamVan(5)) {
        zetTrefwoord(u"Liniaal en Nonius"_s);
        schuif(-120, 120);
    }
    drukRegels(tekst(4));
}

void GlijpeilerAflezen::pagina5()
{
    if (kwamVan(6))
        wisTwaalfMmPijl(*instrument().Liniaal);
    if (kwamVan(4)) {
        schuif(120, -120);
        drukVooraf(T::LiniaalVerschoven);
    }
    drukRegels(tekst(5));
}

void GlijpeilerAflezen::pagina6()
{
    if (!isHerhaling())
        tekenTwaalfMmPijl(*instrument().Liniaal);
    if (kwamVan(7))
        schuif(-424, -120);
    drukRegels(tekst(6));
}

void GlijpeilerAflezen::pagina7()
{
    if (kwamVan(6)) {
        wisTwaalfMmPijl(*instrument().Liniaal);
        schuif(-120, -424);
        drukVooraf(T::AndereMaat);
    }
    drukRegels(tekst(7));
}

void GlijpeilerAflezen::pagina8()
{
    if (!isHerhaling())
        schuif(positie(), -424);
    drukRegels(tekst(8));
}

void GlijpeilerAflezen::pagina9()
{
    if (kwamVan(8)) {
        schuif(positie(), -1445);
        drukVooraf(T::GlijpeilerVerzet);
    }
    drukRegels(tekst(9));
}

void GlijpeilerAflezen::pagina10()
{
    // The pupil may have moved the ruler on the next page.
    if (kwamVan(11)) {
        schuifbalkAan(false);
        schuif(schuifwaarde(), -1445);
    }
    drukRegels(tekst(10));
}

void GlijpeilerAflezen::pagina11()
{
    if (!isHerhaling())
        zetTrefwoord(u"Zelf- bediening."_s);
    if (kwamVan(10)) {
        zetSchuifwaarde(-1445);
        schuifbalkAan(true);
    }
    drukRegels(tekst(11));
}

// Pages 12 to 21: ten whole millimetres to set.
void GlijpeilerAflezen::heleMillimeters()
{
    const int n = PaginaNummer;
    const int oefening = Leesoefeningen::oefeningDeel1(n);
    if (n == Leesoefeningen::EersteHeleMm && kwamVan(11)) {
        beginDeel(Deel::HeleMillimeters);
        zetTrefwoord(Leesoordeel::stand(1, 0));
    }
    GevraagdeMaat = Leesoefeningen::HeleMillimeters[oefening - 1];
    if (n > Leesoefeningen::EersteHeleMm) {
        zetTrefwoord(Leesoordeel::stand(oefening, FoutenHeleMillimeters));
        if (VorigePagina < n)
            drukVooraf(T::GoedGedaan);
    }
    drukRegels(T::ingevuld(tekst(n), {Tekenaar::getalTekst(GevraagdeMaat)}));
}
