// SPDX-License-Identifier: EUPL-1.2
// The script of lesson 1: what each page prints and draws, and what it does
// depending on the page it comes from. The words are in Glijpeilerteksten.
#include "Glijpeiler.h"

#include "Glijpeilerteksten.h"
#include "Lesplaatjes.h"
#include "Onderdelen.h"
#include "Overhoring.h"

#include "lessons/common/Opmaak.h"
#include "platform/Klok.h"
#include "platform/Palet.h"
#include "platform/Tekenvlak.h"
#include "state/Programma.h"

#include <functional>

using namespace Lesplaatjes;

namespace {

const QColor Zilver(192, 192, 192);

// The slider slides in from the right, one pixel a step.
constexpr double SchuifBegin = 5000;
constexpr double SchuifEind = 2945;

// A clickable word's rectangle was laid out for the screen's original font:
// its height stays, its left and right edge follow where our font prints the
// word, so that a click on the word finds it.
Klikwoord pasAan(const Klikwoord& w, const QString& woord, const QList<QStringList>& blokken)
{
    Tekenvlak proef;
    proef.plaats(0, 0, 1, 1);
    proef.zetEenheden(15);
    proef.zetLettertype({9.75, true});
    for (const QStringList& blok : blokken) {
        for (const QString& regel : blok) {
            proef.zetPositie(0, 0);
            Opmaak::drukRegel(proef, regel);
            for (const Tekenaar::Afdruk& a : proef.afdrukken()) {
                if (a.onderstreept && a.tekst == woord) {
                    proef.zetOnderstreept(true);
                    const double x2 = a.plaats.x() + proef.tekstBreedte(woord);
                    return {QRectF(QPointF(a.plaats.x(), w.gebied.top()), QPointF(x2, w.gebied.bottom())), w.titel, w.tekst};
                }
            }
        }
    }
    return w;
}

} // namespace

void Glijpeiler::drukBlok(int blok)
{
    Opmaak::drukRegels(*this, Glijpeilerteksten::pagina(PaginaNummer).blokken.at(blok));
}

void Glijpeiler::vanaf(double y)
{
    zetPositie(0, y);
}

// Clears the window's permanent layer: the large ruler of pages 9 and 10.
void Glijpeiler::wisVast()
{
    const QPointF positie(huidigeX(), huidigeY());
    zetVasthouden(true);
    wis();
    zetVasthouden(false);
    zetPositie(positie.x(), positie.y());
}

void Glijpeiler::toonSchuif(bool zichtbaar)
{
    Picture2->setVisible(zichtbaar);
    Picture3->setVisible(zichtbaar);
}

void Glijpeiler::schuifIn()
{
    vanaf(6000);
    druk(Glijpeilerteksten::EvenGeduld);
    zetVasthouden(true);
    TekenLiniaal(*this, 355);
    zetVasthouden(false);
    auto zetSchuif = [this](double x) {
        const int px = qRound(x / eenheden());
        Picture2->move(px, Picture2->y());
        Picture3->move(px, Picture3->y());
    };
    zetSchuif(SchuifBegin);
    toonSchuif(true);
    // One pixel a step; clicks wait until the slider is in place.
    const int stappen = static_cast<int>((SchuifBegin - SchuifEind) / 15);
    animeer(programma().klok(), stappen, [&](int i) { zetSchuif(SchuifBegin - 15 * i); }, true);
    // The page then shows as any repaint of it does, without the waiting text.
    wis();
}

void Glijpeiler::maakPaginas()
{
    const std::function<void()> routines[] = {
        // 0 to 5: plain text.
        [this] { drukBlok(0); },
        [this] { drukBlok(0); },
        [this] { drukBlok(0); },
        [this] { drukBlok(0); },
        [this] { drukBlok(0); },
        [this] { drukBlok(0); },
        // 6: the ruler.
        [this] {
            drukBlok(0);
            vanaf(5325);
            drukBlok(1);
            TekenLiniaal(*this, 0);
            leider(*this, {{2985, 3825}, {5050, 3825}, {5050, 4440}});
            Lesplaatjes::stip(*this, 5050, 4440);
        },
        // 7: the millimetre scale.
        [this] {
            vanaf(5175);
            drukBlok(0);
            TekenLiniaal(*this, 0);
            leider(*this, {{3075, 5445}, {6800, 5445}, {6800, 4785}});
            Lesplaatjes::stip(*this, 6800, 4785);
        },
        // 8: the inch scale; coming back from the slider, ruler and slider go.
        [this] {
            if (kwamVan(9)) {
                toonSchuif(false);
                wisVast();
            }
            vanaf(3600);
            drukBlok(0);
            vanaf(5175);
            drukBlok(1);
            tekenInchLiniaal(*this);
            leider(*this, {{2235, 5445}, {6450, 5445}, {6450, 4470}});
            Lesplaatjes::stip(*this, 6450, 4470);
        },
        // 9: the slider slides onto the ruler (only on the way from page 8).
        [this] {
            if (kwamVan(10))
                Picture1->wis();
            if (kwamVan(8))
                schuifIn();
            vanaf(5100);
            zetTekstgrootte(9.75);
            drukBlok(0);
            leider(*this, {{5580, 5325}, {6600, 5325}, {6600, 5025}, {2610, 5025}, {2610, 3810}, {2970, 3810}});
            leider(*this, {{3285, 4800}, {3285, 5025}});
        },
        // 10: the locking screw.
        [this] {
            if (kwamVan(11)) {
                zetVasthouden(true);
                TekenLiniaal(*this, 355);
                zetVasthouden(false);
            }
            vanaf(5100);
            drukBlok(0);
            leider(*this, {{3720, 5580}, {7455, 5580}, {7455, 3255}});
            leider(*Picture1, {{7455, 5685}, {7455, 3255}, {3975, 3255}, {3975, 4000}});
            leider(*this, {{3975, 3255}, {3975, 3585}});
            Lesplaatjes::pijl(*this, 3975, 3585, 3915, 3500, 4035, 3500);
        },
        // 11: the vernier on the slider; the ruler goes.
        [this] {
            if (kwamVan(10)) {
                Picture1->wis();
                wisVast();
            }
            if (kwamVan(12))
                toonSchuif(true);
            vanaf(4900);
            drukBlok(0);
            leider(*this, {{3660, 5160}, {6500, 5160}, {6500, 4230}, {3210, 4230}, {3210, 4440}});
            Lesplaatjes::pijl(*this, 3210, 4440, 3110, 4290, 3310, 4290);
            leider(*this, {{4290, 4230}, {4290, 4440}});
            Lesplaatjes::pijl(*this, 4290, 4440, 4190, 4290, 4390, 4290);
        },
        // 12: the vernier enlarged.
        [this] {
            if (kwamVan(11))
                toonSchuif(false);
            else
                Picture1->wis();
            drukBlok(0);
            tekenVergroteNonius(*this);
        },
        // 13: the outside jaws.
        [this] {
            drukBlok(0);
            leider(*this, {{515, 3865}, {6345, 3865}, {6345, 2325}});
            leider(*Picture1, {{6345, 3600}, {6345, 2325}, {465, 2325}});
            Lesplaatjes::stip(*Picture1, 1575, 2325, 50);
            Lesplaatjes::stip(*Picture1, 465, 2325, 50);
        },
        // 14: outside dimensions.
        [this] {
            if (!isHerhaling())
                Picture1->wis();
            drukBlok(0);
            tekenBuitenmaten(*this);
        },
        // 15: a round bar between the outside jaws.
        [this] {
            if (kwamVan(16))
                Picture1->wis();
            const Vulstijl stijl = Picture1->vulstijl();
            Picture1->zetVulkleur(Zilver);
            Picture1->zetVulstijl(Vulstijl::Vol);
            Picture1->cirkel(997, 2880, 337, Qt::black);
            Picture1->zetVulstijl(stijl);
            drukBlok(0);
        },
        // 16: the sliding and the fixed jaw.
        [this] {
            if (!isHerhaling())
                Picture1->wis();
            zetHuidigeX(2000);
            drukBlok(0);
            Lesplaatjes::stip(*Picture1, 420, 2355, 50);
            leider(*Picture1, {{420, 2355}, {420, 3670}});
            leider(*this, {{420, 3270}, {420, 4785}, {3600, 4785}});
            Lesplaatjes::stip(*Picture1, 1590, 2340, 50);
            leider(*Picture1, {{1590, 2340}, {1170, 2340}, {1170, 3670}});
            leider(*this, {{1170, 3270}, {1170, 4305}, {3600, 4305}});
        },
        // 17: the inside jaws.
        [this] {
            if (kwamVan(16))
                Picture1->wis();
            drukBlok(0);
            leider(*this, {{510, 3855}, {6300, 3855}, {6300, 510}});
            leider(*Picture1, {{6300, 3885}, {6300, 600}, {390, 600}});
            Lesplaatjes::stip(*Picture1, 390, 600, 50);
            Lesplaatjes::stip(*Picture1, 915, 600, 50);
        },
        // 18: inside dimensions.
        [this] {
            if (!isHerhaling())
                Picture1->wis();
            drukBlok(0);
            tekenBinnenmaten(*this);
        },
        // 19: the depth rod.
        [this] {
            drukBlok(0);
            leider(*this, {{510, 3855}, {6600, 3855}, {6600, 3435}});
            leider(*Picture1, {{6600, 3650}, {6600, 2500}, {9000, 2500}, {9000, 1365}});
            Lesplaatjes::stip(*Picture1, 9000, 1365, 50);
        },
        // 20: why the depth rod's end is cut back.
        [this] {
            if (kwamVan(19))
                Picture1->wis();
            vanaf(5700);
            drukBlok(0);
            tekenBoring(*this);
        },
        // 21: an outside dimension measured as a depth.
        [this] {
            drukBlok(0);
            tekenVlakplaat(*this);
            Picture1->wis();
            zetTrefwoord(*Glijpeilerteksten::pagina(21).trefwoord, Palet::kleur(2));
        },
        // 22: practice with the buttons.
        [this] {
            drukBlok(0);
            zetTrefwoord(*Glijpeilerteksten::pagina(22).trefwoord, Palet::kleur(12));
            Onderdelen::TekenKnoppen(*Picture1);
            toonColofon(QStringLiteral("De glijpeiler."));
            Missers = 0;
        },
    };

    for (int n = 0; n < Glijpeilerteksten::AantalPaginas; ++n) {
        const Glijpeilerteksten::Paginatekst& t = Glijpeilerteksten::pagina(n);
        std::function<void()> teken;
        if (n < static_cast<int>(std::size(routines)))
            teken = routines[n];
        else if (n < Glijpeilerteksten::AantalPaginas - 1)
            teken = [this] { vraagPagina(); };
        else
            teken = [this] { uitslagPagina(); };
        // The pages with the slider keep what lies in the window's permanent layer.
        const Pagina::Begin begin = n >= 9 && n <= 11 ? Pagina::Begin::Wissen : Pagina::Begin::Flitsen;
        QList<Klikwoord> woorden;
        for (qsizetype i = 0; i < t.woorden.size(); ++i)
            woorden.append(pasAan(t.woorden[i], t.woordteksten.value(i), t.blokken));
        // A question sets its keyword itself: only when it is asked, not on a repaint.
        const bool vraag = Overhoring::vraagOpPagina(n).has_value();
        m_paginas.append({vraag ? std::nullopt : t.trefwoord, t.help, woorden, teken, begin});
    }
}
