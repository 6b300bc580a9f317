// SPDX-License-Identifier: EUPL-1.2
#include "Meetblad.h"

#include "Meetas.h"
#include "Werkstukbeeld.h"

#include "platform/Aanwijzer.h"
#include "platform/Beeldbestand.h"
#include "platform/Bewaakt.h"
#include "platform/Palet.h"
#include "platform/Printer.h"
#include "records/Afdruknaam.h"
#include "state/Programma.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <array>

namespace Meetblad {

namespace {

// Page units are 1/1440 inch, a layout 9600 wide centred on the page, as the
// class overview's. The picture gets 15 units to a pixel: on paper as large
// as on the teacher's window.
constexpr double PerPixel = 15;
constexpr int BeeldBreedte = 641, BeeldHoogte = 319; // the drawing area of the lesson
constexpr double BeeldBoven = 1100;
constexpr double BeeldOnder = BeeldBoven + BeeldHoogte * PerPixel;
constexpr double TabelBoven = BeeldOnder + 400;
constexpr double Kop = 400, Rij = 500; // room to write a value by hand
constexpr std::array<double, 4> Kolomlijnen = {100, 1300, 5500, 9500};

QImage werkstuk(Programma& p, int les)
{
    // As the lesson loads it: the data folder's picture or the installed
    // one, letter case aside; one that was cut off counts as none.
    const QString pad = Werkstukbeeld::pad(p.programmamap(), p.diensten().programmabestanden, les);
    return QFileInfo(pad).isFile() ? Beeldbestand::lees(pad) : QImage();
}

void drukOp(Bewaakt& doe, double x, double y, const QString& tekst)
{
    Tekenaar& t = doe.t();
    t.zetPositie(x, y);
    doe([&] { t.druk(tekst, Tekenaar::OpRegel); });
}

// The number of a dimension in a blue ring, white inside, centred on (x, y).
void ballon(Bewaakt& doe, double x, double y, int n)
{
    Tekenaar& t = doe.t();
    t.zetLijndikte(2);
    t.zetVulstijl(Vulstijl::Vol);
    t.zetVulkleur(Qt::white);
    doe([&] { t.cirkel(x, y, 8, Palet::kleur(1)); });
    t.zetVulstijl(Vulstijl::Transparant);
    const QString tekst = QString::number(n);
    t.zetVoorkleur(Palet::kleur(1));
    // A line of text is 1.2 of the font's size and its digits stand in its
    // upper part: 0.46 of a line above the middle centres them.
    drukOp(doe, x - t.tekstBreedte(tekst) / 2, y - 0.46 * t.tekstHoogte(), tekst);
    t.zetVoorkleur(Qt::black);
}

// Lesson 1's ten diameters, each as its page marks it, numbered above.
void diameters(Bewaakt& doe)
{
    Tekenaar& t = doe.t();
    for (int k = 0; k < 10; ++k) {
        const Meetas::Diameter& d = Meetas::Diameters[k];
        t.zetLijndikte(2);
        doe([&] { Meetas::TekenDiameter(t, d); });
        ballon(doe, d.x, d.boven - 39 - 10, k + 1);
    }
}

// Lesson 2's ten lengths at once, each numbered in the middle of its line.
void lengtes(Bewaakt& doe)
{
    Tekenaar& t = doe.t();
    const std::array<int, 10> hoogte = lengteHoogtes();
    const QColor rood = Palet::kleur(12);
    for (int k = 0; k < 10; ++k) {
        const Meetas::Lengte& l = Meetas::Lengtes[k];
        const double y = 186 + 22 * hoogte[k];
        t.zetLijndikte(2);
        doe([&] { t.lijn(l.x1, l.y + 2, l.x1, y + 4, rood); });
        doe([&] { t.lijn(l.x2, l.y2 + 2, l.x2, y + 4, rood); });
        doe([&] { t.lijn(l.x1, y, l.x2, y, rood); });
        doe([&] { t.pijl(l.x1, y, l.x1 + 8, y - 3, l.x1 + 8, y + 3, rood); });
        doe([&] { t.pijl(l.x2, y, l.x2 - 8, y - 3, l.x2 - 8, y + 3, rood); });
        ballon(doe, (l.x1 + l.x2) / 2.0, y, k + 1);
    }
}

// The picture area: the workpiece picture, the drawn shaft, or why there is
// none: not there, or there but cut off or damaged (the lesson cannot show it either).
void tekening(Bewaakt& doe, int les, const QImage& beeld, double links, bool bestandErIs)
{
    Tekenaar& t = doe.t();
    if (!beeld.isNull()) {
        // Placed at the corner and cut off, as the lesson shows it.
        const QImage deel = beeld.copy(0, 0, std::min(beeld.width(), BeeldBreedte), std::min(beeld.height(), BeeldHoogte));
        doe([&] { t.beeld(0, BeeldBoven, deel.width() * PerPixel, BeeldBoven + deel.height() * PerPixel, deel); });
    } else if (les <= 2) {
        // The shaft in the lesson's own pixels: 15 page units to a pixel, its
        // corner at the picture's.
        const double eenheden = t.eenheden();
        t.zetEenheden(eenheden / PerPixel);
        t.zetOorsprong(links / PerPixel, -BeeldBoven / PerPixel);
        t.zetLijndikte(3);
        doe([&] { Meetas::teken(t); });
        t.zetLettertype({7, true});
        if (les == 1)
            diameters(doe);
        else
            lengtes(doe);
        t.zetEenheden(eenheden);
        t.zetOorsprong(links, 0);
        t.zetLettertype({10, false});
    } else {
        const QString naam = QStringLiteral("METEN%1.BMP").arg(les);
        if (bestandErIs) {
            drukOp(doe, 300, BeeldBoven + 300,
                   QStringLiteral("Er is geen bruikbare tekening van het werkstuk: ") + naam + QStringLiteral(" is afgebroken of beschadigd."));
            drukOp(doe, 300, BeeldBoven + 540, QStringLiteral("Zet er een goede tekening voor in de plaats, met de maten genummerd van 1 tot en met 10."));
        } else {
            drukOp(doe, 300, BeeldBoven + 300, QStringLiteral("Er is geen tekening van het werkstuk: ") + naam + QStringLiteral(" staat niet in de programmamap."));
            drukOp(doe, 300, BeeldBoven + 540, QStringLiteral("Zet de tekening daar, met de maten genummerd van 1 tot en met 10 (zie de handleiding)."));
        }
    }
    t.zetLijndikte(2);
    doe([&] { t.kader(0, BeeldBoven, BeeldBreedte * PerPixel, BeeldOnder, Qt::black); });
    t.zetLijndikte(1);
}

void tabel(Bewaakt& doe, const QStringList& namen)
{
    Tekenaar& t = doe.t();
    const double onder = TabelBoven + Kop + 10 * Rij;
    t.zetLettertype({10, true});
    drukOp(doe, 250, TabelBoven + 90, QStringLiteral("Maat"));
    drukOp(doe, 1450, TabelBoven + 90, QStringLiteral("Naam"));
    drukOp(doe, 5650, TabelBoven + 90, QStringLiteral("Gemeten maat (mm)"));
    t.zetLettertype({10, false});
    for (int i = 1; i <= 10; ++i) {
        const double y = TabelBoven + Kop + (i - 1) * Rij + 140;
        drukOp(doe, 550 - (i >= 10 ? 60 : 0), y, QString::number(i));
        drukOp(doe, 1450, y, namen.value(i - 1));
    }
    for (int r = 0; r <= 11; ++r) {
        const double y = r == 0 ? TabelBoven : TabelBoven + Kop + (r - 1) * Rij;
        t.zetLijndikte(r <= 1 || r == 11 ? 3 : 1);
        doe([&] { t.lijn(Kolomlijnen.front(), y, Kolomlijnen.back(), y, Qt::black); });
    }
    for (double x : Kolomlijnen) {
        t.zetLijndikte(x == Kolomlijnen.front() || x == Kolomlijnen.back() ? 3 : 1);
        doe([&] { t.lijn(x, TabelBoven, x, onder, Qt::black); });
    }
    t.zetLijndikte(1);
}

} // namespace

std::array<int, 10> lengteHoogtes()
{
    // The shortest nearest the shaft: each goes to the first height where it
    // meets no other (touching at an end is allowed, as in a chain of lengths).
    std::array<int, 10> volgorde{};
    for (int k = 0; k < 10; ++k)
        volgorde[k] = k;
    const auto lengte = [](int k) { return Meetas::Lengtes[k].x2 - Meetas::Lengtes[k].x1; };
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) { return lengte(a) < lengte(b); });
    std::array<int, 10> hoogte{};
    for (int i = 0; i < 10; ++i) {
        const Meetas::Lengte& l = Meetas::Lengtes[volgorde[i]];
        int h = 0;
        const auto raakt = [&](int j) {
            const Meetas::Lengte& o = Meetas::Lengtes[j];
            return hoogte[j] == h && l.x1 < o.x2 && o.x1 < l.x2;
        };
        while (std::any_of(volgorde.begin(), volgorde.begin() + i, raakt))
            ++h;
        hoogte[volgorde[i]] = h;
    }
    return hoogte;
}

QStringList maatnamen(int meetles, bool werkstukGeladen)
{
    // The pages show "Maat  3" over the picture; on the drawn shaft lesson 1
    // asks for diameters and lesson 2 for lengths.
    QString soort;
    if (!werkstukGeladen && meetles == 1)
        soort = QStringLiteral(" (diameter)");
    else if (!werkstukGeladen && meetles == 2)
        soort = QStringLiteral(" (lengte)");
    QStringList namen;
    for (int i = 1; i <= 10; ++i)
        namen << QStringLiteral("Maat %1").arg(i) + soort;
    return namen;
}

void DrukMeetbladAf(Programma& p, int meetles)
{
    Zandloper zandloper;
    const int les = std::clamp(meetles, 1, 4);
    const QImage beeld = werkstuk(p, les);
    std::unique_ptr<Printer> printer = p.diensten().printer(Afdruknaam::vrij(p.programmamap(), QStringLiteral("Meetblad meetles %1").arg(les)));
    Printer& t = *printer;
    Bewaakt doe(t, [&p, &t] { return printerNogmaals(p.dialoog(), t); });
    const double links = -(t.paginaBreedte() - 9600) / 2;
    t.zetOorsprong(links, 0);
    t.zetVoorkleur(Qt::black);

    t.zetLettertype({16, true});
    drukOp(doe, 100, 100, QStringLiteral("Meetblad meetles %1").arg(les));
    t.zetLettertype({10, false});
    drukOp(doe, 100, 500, QStringLiteral("Meet de tien maten van het echte werkstuk en schrijf ze in de tabel."));
    drukOp(doe, 100, 740, QStringLiteral("Voer ze daarna in bij \"Referentie Maten\", \"Meetles %1\", in dezelfde volgorde.").arg(les));

    tekening(doe, les, beeld, links, QFileInfo(Werkstukbeeld::pad(p.programmamap(), p.diensten().programmabestanden, les)).isFile());
    tabel(doe, maatnamen(les, !beeld.isNull()));
    rondAfdrukAf(t, doe, p.dialoog());
}

} // namespace Meetblad
