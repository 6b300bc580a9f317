// SPDX-License-Identifier: EUPL-1.2
#include "Lesplaatjes.h"

#include "Instrumenttekening.h"

#include "platform/Palet.h"
#include "platform/Tekenvlak.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace Lesplaatjes {

namespace {

// These three greys are the only fill shades besides palette colours: Zilver for rulers, the bar
// end and the block's top face, Grijs and Donker for the block's front and side faces.
const QColor Zilver(192, 192, 192);
const QColor Grijs(128, 128, 128);
const QColor Donker(64, 64, 64);

// Every dimension line, leader, dot and arrow head in this file goes through here with colour 12.
QColor palet(int n)
{
    return Palet::kleur(n);
}

// Prints one line of text at (x, y) in its own colour, then puts the foreground colour back, so
// later text keeps whatever colour the caller had set.
void drukOp(Tekenvlak& v, double x, double y, const QString& tekst, const QColor& kleur = Qt::black)
{
    const QColor oud = v.voorkleur();
    v.zetVoorkleur(kleur);
    v.zetPositie(x, y);
    v.druk(tekst, Tekenaar::OpRegel);
    v.zetVoorkleur(oud);
}

void lijnen(Tekenvlak& v, std::initializer_list<QPointF> punten, const QColor& kleur)
{
    v.lijnen(punten, kleur);
}

// A flood fill up to the border colour, in the given colour and style; the
// surface's own fill is as it was afterwards.
void vul(Tekenvlak& v, double x, double y, const QColor& kleur, Vulstijl stijl, const QColor& rand)
{
    const QColor oudeKleur = v.vulkleur();
    const Vulstijl oudeStijl = v.vulstijl();
    v.zetVulkleur(kleur);
    v.zetVulstijl(stijl);
    // The fill colour and style must be set before this call, because the fill takes only the seed
    // and border colour and uses the surface's current fill settings.
    v.vul(x, y, rand);
    v.zetVulkleur(oudeKleur);
    v.zetVulstijl(oudeStijl);
}

// Some seeds were given as pixels of the window.
void vulPixel(Tekenvlak& v, int px, int py, const QColor& kleur, Vulstijl stijl, const QColor& rand)
{
    // The pixel is multiplied by the surface's units per pixel. At fifteen units a pixel, pixel
    // (119, 343) becomes (1785, 5145), a point inside the block's front face.
    vul(v, px * v.eenheden(), py * v.eenheden(), kleur, stijl, rand);
}

// A frame whose inside is filled in the colour and style.
void gevuldKader(Tekenvlak& v, double x1, double y1, double x2, double y2, const QColor& kleur, Vulstijl stijl, const QColor& rand)
{
    // The frame is filled by the surface's own fill settings, so they are swapped in around the
    // call and then restored, as vul does.
    const QColor oudeKleur = v.vulkleur();
    const Vulstijl oudeStijl = v.vulstijl();
    v.zetVulkleur(kleur);
    v.zetVulstijl(stijl);
    v.kader(x1, y1, x2, y2, rand);
    v.zetVulkleur(oudeKleur);
    v.zetVulstijl(oudeStijl);
}

// The disc is always solid with a black outline, whatever style the surface had.
void gevuldeCirkel(Tekenvlak& v, double x, double y, double straal, const QColor& kleur)
{
    const QColor oudeKleur = v.vulkleur();
    const Vulstijl oudeStijl = v.vulstijl();
    v.zetVulkleur(kleur);
    v.zetVulstijl(Vulstijl::Vol);
    v.cirkel(x, y, straal, Qt::black);
    v.zetVulkleur(oudeKleur);
    v.zetVulstijl(oudeStijl);
}

// The grey strip with its frames that both rulers have, raised by e.
void liniaalstrook(Tekenvlak& v, double e)
{
    // Each y is reduced by e because y grows downwards, so a larger e lifts the strip. The grey
    // band runs from 4390 to 4825, with a 90-unit framed edge above and below it and one frame
    // around all three. With e = 355 the top stands at 3945.
    v.blok(180, 4390 - e, 7400, 4825 - e, Zilver);
    v.kader(180, 4300 - e, 7400, 4390 - e, Qt::black);
    v.kader(180, 4825 - e, 7400, 4915 - e, Qt::black);
    v.kader(180, 4300 - e, 7400, 4915 - e, Qt::black);
}

void maatlijn(Tekenvlak& v, double x1, double y1, double x2, double y2)
{
    v.lijn(x1, y1, x2, y2, palet(12));
}

} // namespace

void leider(Tekenvlak& v, std::initializer_list<QPointF> punten)
{
    v.lijnen(punten, palet(12));
}

void stip(Tekenvlak& v, double x, double y, double straal)
{
    v.stip(x, y, straal, palet(12));
}

void pijl(Tekenvlak& v, double x, double y, double ax, double ay, double bx, double by)
{
    v.pijl(x, y, ax, ay, bx, by, palet(12));
}

void TekenLiniaal(Tekenvlak& v, double e)
{
    v.zetLijndikte(1);
    liniaalstrook(v, e);
    // Here the 0, 10, 20 ... millimetre lines are the long ones.
    for (int k = 0; k <= 30; ++k) {
        // A step of 225 units is 5 mm at 45 units a millimetre. So k = 0..30 covers 0..150 mm and
        // ends at x = 7050, and odd k are the 5 mm lines, which start lower at 4710.
        const double x = 300 + 225 * k;
        v.lijn(x, (k % 2 == 0 ? 4660 : 4710) - e, x, 4845 - e, Qt::black);
        // The 150 mm line gets no millimetre lines after it, so the scale stops there.
        if (k == 30)
            break;
        // The four millimetre lines between two 5 mm lines stand 45 units apart and are the
        // shortest, starting at 4750.
        for (int i = 1; i <= 4; ++i)
            v.lijn(x + 45 * i, 4750 - e, x + 45 * i, 4845 - e, Qt::black);
    }
    v.zetTekstgrootte(6);
    Instrumenttekening::drukMillimetergetallen(v, 300, 4470 - e);
    // The text size is set back to 9.75 as a fixed value, not to whatever size was in force before
    // the call.
    v.zetTekstgrootte(9.75);
}

void tekenInchLiniaal(Tekenvlak& v)
{
    liniaalstrook(v, 0);
    for (int j = 0; j <= 5; ++j) {
        // One inch is 1120 units. The line at 70 + 140·m is a sixteenth and reaches only to 4440,
        // while the line at 140 + 140·m is an eighth and reaches to 4500. At m = 7 that line falls
        // on the next inch line.
        const double x = 300 + 1120 * j;
        v.lijn(x, 4600, x, 4390, Qt::black);
        for (int m = 0; m <= 7; ++m) {
            v.lijn(x + 70 + 140 * m, 4440, x + 70 + 140 * m, 4390, Qt::black);
            v.lijn(x + 140 + 140 * m, 4500, x + 140 + 140 * m, 4390, Qt::black);
            // A small ring marks the first, third, fifth and seventh eighth.
            if (m % 2 == 0)
                v.cirkel(x + 140 + 140 * m, 4500, 20, Qt::black);
        }
    }
    // The loop stops at j = 5, so the closing line of the sixth inch, 300 + 6·1120 = 7020, is
    // drawn here.
    v.lijn(7020, 4600, 7020, 4390, Qt::black);
    v.zetTekstgrootte(6);
    v.zetPositie(225, 4600);
    for (int inch = 0; inch <= 6; ++inch) {
        v.druk(QString::number(inch), Tekenaar::OpRegel);
        // Each digit starts 997.8 units past wherever the surface's current X stands once the
        // previous digit is printed.
        v.zetHuidigeX(v.huidigeX() + 997.8);
    }
    // The text size is left at 12 for the caller.
    v.zetTekstgrootte(12);
}

void tekenVergroteNonius(Tekenvlak& v)
{
    v.zetLijndikte(2);
    v.blok(1300, 5600, 7300, 6285, Zilver);
    v.kader(1300, 5600, 7300, 6285, Qt::black);
    for (int i = 0; i <= 20; ++i) {
        const double x = 1800 + 250 * i;
        v.lijn(x, 5600, x, i % 2 == 0 ? 5900 : 5750, Qt::black);
        if (i % 2 == 0) {
            v.zetPositie(x - 140, 6020);
            v.drukGetal(i / 2);
        }
    }
    v.zetLijndikte(1);

    // The 39 mm span runs from 1785 to 6800 over the 20 divisions. 39 / 20 gives the 1,95 mm that
    // each division is labelled with below.
    maatlijn(v, 1785, 4950, 1785, 5581);
    maatlijn(v, 1485, 5265, 2800, 5265);
    maatlijn(v, 2050, 5250, 2050, 5581);
    maatlijn(v, 1785, 4965, 6800, 4965);
    maatlijn(v, 6800, 4950, 6800, 5581);
    // The arrow heads' corners lie outside the narrow span from 1785 to 2050, so both heads point
    // inwards from beyond it.
    pijl(v, 1785, 5265, 1585, 5205, 1585, 5325);
    pijl(v, 2050, 5265, 2250, 5205, 2250, 5325);
    pijl(v, 1785, 4965, 1985, 4905, 1985, 5025);
    pijl(v, 6800, 4965, 6600, 4905, 6600, 5025);
    maatlijn(v, 4540, 5581, 4540, 5250);
    maatlijn(v, 4795, 5581, 4795, 5250);
    maatlijn(v, 4240, 5265, 5860, 5265);
    pijl(v, 4540, 5265, 4340, 5205, 4340, 5325);
    pijl(v, 4795, 5265, 4995, 5205, 4995, 5325);
    drukOp(v, 2335, 5060, u"1,95 mm"_s, palet(12));
    drukOp(v, 5095, 5060, u"1,95 mm"_s, palet(12));
    drukOp(v, 3800, 4760, u"39 mm"_s, palet(12));
}

void tekenBuitenmaten(Tekenvlak& v)
{
    // The block: front, top and side face, each its own grey.
    v.kader(800, 4900, 2400, 5400, Qt::black);
    lijnen(v, {{800, 4900}, {1600, 4500}, {3200, 4500}, {2400, 4900}}, Qt::black);
    lijnen(v, {{2400, 5400}, {3200, 5000}, {3200, 4500}}, Qt::black);
    // Seeds scaled by 15: (1785, 5145) lies in the front face, (2880, 4890) in the side face and
    // (2070, 4695) in the top face. Each fill stops at the black edges drawn above.
    vulPixel(v, 119, 343, Grijs, Vulstijl::Vol, Qt::black);
    vulPixel(v, 192, 326, Donker, Vulstijl::Vol, Qt::black);
    vulPixel(v, 138, 313, Zilver, Vulstijl::Vol, Qt::black);

    // The labels of this picture are small, and the size is not set back at the end.
    v.zetTekstgrootte(6);
    lijnen(v, {{800, 5400}, {800, 5900}, {2400, 5900}, {2400, 5400}}, palet(12));
    pijl(v, 800, 5900, 1000, 5960, 1000, 5840);
    pijl(v, 2400, 5900, 2200, 5960, 2200, 5840);
    drukOp(v, 1300, 5700, u"lengte"_s);
    maatlijn(v, 800, 4900, 300, 4900);
    lijnen(v, {{300, 4500}, {300, 5400}, {800, 5400}}, palet(12));
    maatlijn(v, 300, 4500, 1000, 4500);
    pijl(v, 300, 4900, 240, 5100, 360, 5100);
    pijl(v, 300, 5400, 240, 5200, 360, 5200);
    drukOp(v, 420, 4300, u"hoogte"_s);
    lijnen(v, {{2400, 5900}, {3200, 5500}, {3200, 5000}}, palet(12));
    pijl(v, 2400, 5900, 2490, 5800, 2580, 5870);
    pijl(v, 3200, 5500, 3000, 5555, 3100, 5600);
    drukOp(v, 2925, 5685, u"breedte"_s);
    // The edges behind the block.
    v.zetLijnstijl(Lijnstijl::Stippel);
    v.lijn(800, 5400, 1600, 5000, Qt::black);
    v.lijn(1600, 5000, 1600, 4500, Qt::black);
    v.lijn(1600, 5000, 3200, 5000, Qt::black);
    v.zetLijnstijl(Lijnstijl::Doorgetrokken);

    // The round bar, seen from its end.
    maatlijn(v, 5500, 5000, 5500, 6020);
    maatlijn(v, 6500, 5000, 6500, 6020);
    maatlijn(v, 5000, 6000, 7000, 6000);
    pijl(v, 5500, 6000, 5300, 5940, 5300, 6060);
    pijl(v, 6500, 6000, 6700, 5940, 6700, 6060);
    // The circle with centre x 6000 and radius 500 touches the extension lines at 5500 and 6500,
    // so the 1000-unit dimension is its diameter. Drawn after those lines, its fill covers their
    // upper ends.
    gevuldeCirkel(v, 6000, 5000, 500, Zilver);
    drukOp(v, 5650, 5800, u"diameter"_s);
    // The centre lines pass through (6000, 5000) and reach 700 units beyond the circle on each
    // side.
    v.zetLijnstijl(Lijnstijl::StreepPunt);
    v.lijn(6000, 4300, 6000, 5700, Qt::black);
    v.lijn(5300, 5000, 6700, 5000, Qt::black);
    v.zetLijnstijl(Lijnstijl::Doorgetrokken);
}

void tekenBinnenmaten(Tekenvlak& v)
{
    // A block with a bore, in section: the material hatched, the bore open.
    gevuldKader(v, 300, 4200, 1050, 4800, Qt::black, Vulstijl::Opwaarts, Qt::black);
    gevuldKader(v, 1950, 4200, 2700, 4800, Qt::black, Vulstijl::Opwaarts, Qt::black);
    v.kader(1050, 4200, 1950, 4800, Qt::black);
    maatlijn(v, 1050, 4800, 1050, 5250);
    maatlijn(v, 1950, 4800, 1950, 5250);
    maatlijn(v, 600, 5250, 2400, 5250);
    pijl(v, 1050, 5250, 850, 5190, 850, 5310);
    pijl(v, 1950, 5250, 2150, 5190, 2150, 5310);
    v.zetTekstgrootte(6);
    drukOp(v, 1100, 5060, u"diameter"_s);

    // A block with a stepped slot.
    lijnen(v,
           {{3900, 5900}, {3900, 5300}, {4200, 5300}, {4200, 4850}, {4500, 4850}, {4500, 4400}, {4800, 4400}, {4800, 4100},
            {6300, 4100}, {6300, 4400}, {6600, 4400}, {6600, 4850}, {6900, 4850}, {6900, 5300}, {7200, 5300}, {7200, 5900},
            {6600, 5900}, {6600, 5600}, {6300, 5600}, {6300, 5300}, {6150, 5300}, {6150, 5000}, {6000, 5000}, {6000, 4700},
            {5400, 4700}, {5400, 5000}, {5250, 5000}, {5250, 5300}, {5100, 5300}, {5100, 5600}, {4800, 5600}, {4800, 5900},
            {3900, 5900}},
           Qt::black);
    maatlijn(v, 5100, 5600, 5100, 6050);
    maatlijn(v, 6300, 5600, 6300, 6050);
    maatlijn(v, 5100, 6050, 6300, 6050);
    pijl(v, 5100, 6050, 5300, 5990, 5300, 6110);
    pijl(v, 6300, 6050, 6100, 5990, 6100, 6110);
    drukOp(v, 5400, 5860, u"breedte"_s);
    v.zetTekstgrootte(12);
    // The seed (5580, 4590) lies above the slot's top step at 4700, inside the block's material.
    // The silver fill spreads through the material up to the black outline and leaves the slot
    // white.
    vul(v, 5580, 4590, Zilver, Vulstijl::Vol, Qt::black);
}

void tekenBoring(Tekenvlak& v)
{
    // The workpiece: a bore whose bottom corners are rounded.
    const QColor blauw = palet(9);
    // The bore runs from 4080 to 4920 and ends at x 4500. Its two bottom corners are arcs of
    // radius 120 centred 120 inside the end.
    v.kader(2400, 3880, 4800, 5120, blauw);
    v.lijn(2400, 4080, 4390, 4080, blauw);
    v.boog(4380, 4200, 120, 0, M_PI / 2, blauw);
    v.lijn(4500, 4200, 4500, 4810, blauw);
    v.boog(4380, 4800, 120, 3 * M_PI / 2, 0, blauw);
    v.lijn(4380, 4920, 2400, 4920, blauw);
    // Pixel (180, 270) is (2700, 4050), in the strip above the bore. That strip joins the material
    // right of and below the bore, so one hatched fill covers all of it.
    vulPixel(v, 180, 270, blauw, Vulstijl::Opwaarts, blauw);

    // The depth rod with its end cut back, reaching the bottom of the bore.
    v.kader(1545, 3900, 2385, 4500, Qt::black);
    gevuldKader(v, 1545, 3975, 2385, 4425, Zilver, Vulstijl::Vol, Qt::black);
    // The rod's profile steps down twice, to 4170 and 4485, towards the bore's end.
    lijnen(v, {{2385, 4095}, {4335, 4095}, {4335, 4170}, {4485, 4170}, {4485, 4275}, {2385, 4275}}, Qt::black);
    // The white line erases the workpiece's left edge where the rod passes, so the rod enters the
    // bore instead of stopping at a line.
    v.lijn(2400, 4120, 2400, 4275, Qt::white);

    // The depth runs from the workpiece face at 2400 to the bore's end at 4500.
    lijnen(v, {{2400, 5135}, {2400, 5400}, {4500, 5400}, {4500, 4830}}, palet(12));
    pijl(v, 2400, 5400, 2600, 5340, 2600, 5460);
    pijl(v, 4500, 5400, 4300, 5340, 4300, 5460);
    v.zetTekstgrootte(6);
    drukOp(v, 3200, 5205, u"diepte"_s);
    v.zetTekstgrootte(12);
}

void tekenVlakplaat(Tekenvlak& v)
{
    const QColor blauw = palet(9), groen = palet(2);
    lijnen(v,
           {{5400, 4800}, {4500, 4800}, {4500, 5400}, {5100, 5400}, {5100, 5985}, {6300, 5985}, {6300, 5400}, {6900, 5400},
            {6900, 4800}, {6000, 4800}},
           blauw);
    lijnen(v, {{4800, 4800}, {4800, 5100}, {5550, 5100}}, blauw);
    v.lijn(5550, 5100, 5550, 5985, blauw);
    lijnen(v, {{6600, 4800}, {6600, 5100}, {5850, 5100}}, blauw);
    v.lijn(5850, 5100, 5850, 5985, blauw);

    // The end of the glijpeiler with the depth rod standing on the slot's bottom.
    v.kader(5400, 3900, 6000, 5085, Qt::black);
    // Inside the black frame from 5400 to 6000, a silver strip from 5475 to 5925 is drawn over it.
    gevuldKader(v, 5475, 3900, 5925, 5085, Zilver, Vulstijl::Vol, Qt::black);
    lijnen(v, {{5620, 5100}, {5620, 5985}, {5690, 5985}, {5690, 5835}, {5780, 5835}, {5780, 5085}}, Qt::black);

    v.kader(3900, 6000, 7500, 6200, groen);
    // Seed (4785, 6075) hatches the plate inside its green frame. Seeds (5325, 5850) and (6090,
    // 5850) hatch the workpiece material left and right of the slot.
    vulPixel(v, 319, 405, groen, Vulstijl::Neerwaarts, groen);
    vulPixel(v, 355, 390, blauw, Vulstijl::Opwaarts, blauw);
    vulPixel(v, 406, 390, blauw, Vulstijl::Opwaarts, blauw);
    // The plate runs on beyond the picture.
    lijnen(v, {{3900, 5985}, {3900, 6200}, {7500, 6200}, {7500, 3915}}, Qt::white);

    // The depth measured runs from the slot's shoulder at y 5100 down to the plate's top at 6000.
    maatlijn(v, 4800, 5100, 4200, 5100);
    maatlijn(v, 4200, 6000, 4200, 4500);
    pijl(v, 4200, 6000, 4140, 5800, 4260, 5800);
    pijl(v, 4200, 5100, 4140, 5300, 4260, 5300);
    maatlijn(v, 4200, 4500, 4900, 4500);
    v.zetTekstgrootte(6);
    drukOp(v, 4300, 4290, u"diepte"_s);
    drukOp(v, 6255, 6180, u"Vlakplaat"_s, groen);
    drukOp(v, 6645, 4515, u"Werkstuk"_s, blauw);
    v.zetTekstgrootte(12);
}

} // namespace Lesplaatjes
