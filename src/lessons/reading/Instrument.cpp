// SPDX-License-Identifier: EUPL-1.2
#include "Instrument.h"

#include "Maat.h"

#include "platform/Bedieningen.h"
#include "platform/Klok.h"
#include "platform/Paneel3D.h"
#include "platform/Palet.h"
#include "platform/Schuifbalk.h"
#include "platform/Tekenvlak.h"

namespace {

const QColor Knopgrijs(0xC0, 0xC0, 0xC0);

// Text at (x, y) with its top-left corner there, after a point in colour c at
// the same place, as the scales' labels were printed.
void drukMetPunt(Tekenvlak& v, double x, double y, const QColor& c, const QString& tekst)
{
    v.zetPositie(x, y);
    v.punt(x, y, c);
    v.druk(tekst, Tekenaar::OpRegel);
}

void tekenLiniaal(Tekenvlak& l, const QString& slottekst)
{
    // Millimetres along the lower edge: every 5 mm longer, every 10 mm longest.
    for (int x = 50; x <= 3450; x += 20)
        l.lijn(x, 55, x, 60);
    for (int x = 50; x <= 3450; x += 100)
        l.lijn(x, 50, x, 55);
    for (int x = 50; x <= 3450; x += 200)
        l.lijn(x, 45, x, 55);
    for (int j = 0; j <= 15; ++j)
        drukMetPunt(l, 39 + 200 * j, 34, Palet::kleur(10), Tekenaar::getalTekst(10 * j));
    drukMetPunt(l, 3300, 35, Palet::kleur(10), QStringLiteral("mm"));
    drukMetPunt(l, 3390, 20, Palet::kleur(10), slottekst);

    // Inches along the upper edge: sixteenths, eighths with a dot, whole inches.
    for (int k = 0; k <= 98; ++k) {
        const double x = 50 + 31.75 * k;
        l.lijn(x, 0, x, 8);
    }
    for (int k = 0; k <= 49; ++k) {
        const double x = 50 + 63.5 * k;
        l.lijn(x, 8, x, 12);
        l.cirkel(x, 12, 2);
    }
    l.zetVulkleur(Palet::kleur(7));
    for (int k = 0; k <= 6; ++k) {
        const double x = 50 + 508.0 * k;
        l.cirkel(x, 12, 2, Palet::kleur(7)); // the whole inch has no dot
        l.lijn(x, 10, x, 18);
        drukMetPunt(l, x - 8, 18, Palet::kleur(10), Tekenaar::getalTekst(k));
    }
    l.zetVulkleur(Qt::black);
    drukMetPunt(l, 3260, 10, Palet::kleur(10), QStringLiteral("inch"));
}

void tekenNonius(Tekenvlak& n)
{
    // 21 lines 19 pixels apart: 20 divisions of 0,95 mm.
    for (int k = 0; k <= 20; ++k) {
        const int x = 10 + 19 * k;
        n.lijn(x, 85, x, k % 2 == 0 ? 100 : 95);
    }
    n.kader(0, 24, 465, 84);
    n.blok(0, 25, 464, 83, Palet::kleur(7)); // the band behind the ruler
    n.zetHuidigeY(100);
    for (int k = 0; k <= 10; ++k) {
        n.zetHuidigeX(38 * k);
        n.druk(Tekenaar::getalTekst(k), Tekenaar::OpRegel);
    }
    drukMetPunt(n, 415, 90, Palet::kleur(7), QStringLiteral("0,05 mm"));

    // The inch vernier above the ruler: 9 lines 13,7 pixels apart.
    for (int k = 0; k <= 8; ++k) {
        const double x = 10 + 13.7 * k;
        n.lijn(x, 18, x, 24);
    }
    for (int m = 0; m <= 2; ++m) {
        const double x = 10 + 54.8 * m;
        n.lijn(x, 12, x, 18);
        drukMetPunt(n, x - 6, 0, Palet::kleur(11), Tekenaar::getalTekst(4 * m));
    }
    drukMetPunt(n, 140, 5, Palet::kleur(11), QStringLiteral("1/128 inch"));
}

} // namespace

Instrument::Instrument(QWidget* scherm, Scherm soort) : QObject(scherm), m_soort(soort)
{
    const bool les = soort == Scherm::Aflezen;
    // Both pictures keep what is drawn on them, inside a thin sunken border.
    auto plaatje = [scherm](const char* naam, QRect plaats, const QColor& achtergrond, bool vet, Vulstijl vulstijl) {
        auto* v = new Tekenvlak(scherm);
        v->setObjectName(QString::fromLatin1(naam));
        v->plaats(plaats.x(), plaats.y(), plaats.width(), plaats.height());
        v->zetRand(Tekenvlak::Rand::DunVerzonken);
        v->zetAchtergrond(achtergrond);
        v->zetLettertype({8.25, vet});
        v->zetVasthouden(true);
        v->zetVulstijl(vulstijl);
        return v;
    };
    // The vernier first: the ruler, made after it, lies on top of it.
    Nonius = plaatje("Nonius", {160, 48, 465, 121}, les ? QColor(128, 255, 128) : Knopgrijs, false, Vulstijl::Transparant);
    Liniaal = plaatje("Liniaal", {0, 72, 3550, 62}, Knopgrijs, true, Vulstijl::Vol);
    Liniaal->zetVulkleur(Qt::black);
    Liniaal->setVisible(!les);
    Nonius->setVisible(!les);

    Panel3D1_Scroll_Nonius = new Paneel3D(scherm, QStringLiteral("Panel3D1_Scroll_Nonius"),
                                          QRect(504, les ? 312 : 256, 136, 103));
    Panel3D1_Scroll_Nonius->zetAchtergrond(Knopgrijs);
    HScroll1_Nonius = new Schuifbalk(Panel3D1_Scroll_Nonius, QStringLiteral("HScroll1_Nonius"), QRect(8, 8, 121, 17));
    HScroll1_Nonius->zetBereik(Maat::NulPositie, Maat::EindPositie);
    HScroll1_Nonius->zetStappen(1, 120);
    HScroll1_Nonius->zetWaarde(0);
    // By keys a millimetre a page; a screen reader hears the setting as the label shows it.
    HScroll1_Nonius->zetToetspagina(Maat::PixelsPerMm);
    HScroll1_Nonius->waardeGetal = [](int w) { return Maat::honderdsten(w) / 100.0; };
    HScroll1_Nonius->zetToegankelijk(QStringLiteral("Stand van de glijpeiler"),
                                     [](int w) -> QString { return Maat::metKomma(Maat::honderdsten(w)) + QStringLiteral(" mm"); });
    Panel3D2_Maatis_Nonius = new Paneel3D(Panel3D1_Scroll_Nonius, QStringLiteral("Panel3D2_Maatis_Nonius"), QRect(8, 32, 120, 65));
    Panel3D2_Maatis_Nonius->zetAchtergrond(Knopgrijs);
    Knop_Maatis_Nonius = new Knop(Panel3D2_Maatis_Nonius, QStringLiteral("Knop_Maatis_Nonius"), QRect(8, 8, 105, 25),
                                  QStringLiteral("De maat is:"));
    Label1 = new Label(Panel3D2_Maatis_Nonius, QStringLiteral("Label1"), QRect(8, 40, 105, 17), {}, 9.75);
    zetAchtergrond(Label1, QColor(255, 255, 128));
    zetTekstkleur(Label1, Qt::black);
    Label1->zetRandEnkel(true);
    Label1->setAlignment(Qt::AlignCenter);
}

void Instrument::TekenLiniaalEnNonius()
{
    const QString slottekst = m_soort == Scherm::Aflezen ? QStringLiteral("Moeilijke les he?") : QStringLiteral("Oefening baart kunst!");
    tekenLiniaal(*Liniaal, slottekst);
    tekenNonius(*Nonius);
}

int Instrument::liniaalPositie() const
{
    return Liniaal->x();
}

void Instrument::zetLiniaal(int p)
{
    Liniaal->move(p, Liniaal->y());
}

void Instrument::SchuifLiniaal(int van, int tot, Klok& klok)
{
    const int stap = van <= tot ? 1 : -1;
    zetLiniaal(van);
    animeer(klok, std::abs(tot - van), [&](int i) { zetLiniaal(van + stap * i); });
}

void Instrument::wijsNoniusStreepAan(int k, Klok& klok)
{
    markeerNoniusStreep(k);
    klok.pauzeer(1.5);
    wisMarkering();
}

void Instrument::markeerNoniusStreep(int k)
{
    // On the vernier's temporary layer: clearing it takes the mark away and
    // leaves the scales, and whatever a page drew, as they were.
    const QPointF druk(Nonius->huidigeX(), Nonius->huidigeY());
    Nonius->zetVasthouden(false);
    const int x = 10 + 19 * k;
    const QColor rood = Palet::kleur(12);
    Nonius->blok(x - 1, 85, x + 1, 100, rood);
    Nonius->lijn(x, 104, x, 119, rood);
    Nonius->pijl(x, 104, x - 3, 109, x + 3, 109, rood);
    Nonius->zetVasthouden(true);
    Nonius->zetPositie(druk.x(), druk.y());
}

void Instrument::wisMarkering()
{
    const QPointF druk(Nonius->huidigeX(), Nonius->huidigeY());
    Nonius->zetVasthouden(false);
    Nonius->wis();
    Nonius->zetVasthouden(true);
    Nonius->zetPositie(druk.x(), druk.y());
}
