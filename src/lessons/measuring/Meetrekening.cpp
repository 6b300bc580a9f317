// SPDX-License-Identifier: EUPL-1.2
#include "Meetrekening.h"

#include "lessons/reading/Maat.h"
#include "records/Meetbeoordeling.h"
#include "platform/Tekenaar.h"

#include <cmath>

namespace Meetrekening {

qint16 ingesteldeMaat(int schuifwaarde)
{
    // Position 43 gives 5 x 77 = 385 hundredths, 3,85 mm; the right end -3880 gives 5 x 4000 =
    // 20000, 200,00 mm; each arrow step of 1 adds 5 hundredths.
    return static_cast<qint16>(5 * (SchuifLinks - schuifwaarde));
}

QString maatTekst(int honderdsten)
{
    return Maat::metKomma(honderdsten) + QStringLiteral(" mm");
}

int aantalFout(const Meetwaarden& waarden, const Referenties& referenties)
{
    int fout = 0;
    // Entry 0 of both tables is skipped; only entries 1..10 are judged.
    for (int i = 1; i <= 10; ++i)
        if (!MaatGoed(referenties[i], waarden[i]))
            ++fout;
    return fout;
}

int cijfer(int fout)
{
    // Three wrong values give 7; ten wrong give 1, never 0.
    return fout >= 10 ? 1 : 10 - fout;
}

QStringList oordeel(int cijfer)
{
    // The checks run upwards, so each band takes the grades up to its bound: 1-3, 4-5, 6-7, 8-9,
    // and 10 alone.
    if (cijfer <= 3)
        return {QStringLiteral("  Overleg met je leraar wat je moet doen."), QStringLiteral("  Je hebt het nog niet goed begrepen.")};
    if (cijfer <= 5)
        return {QStringLiteral("  Dit is erg slecht.")};
    if (cijfer <= 7)
        return {QStringLiteral("  Het is wel voldoende voor deze les, maar wanneer je voor een baas"),
                QStringLiteral("  gaat werken, zal het echt beter moeten.")};
    if (cijfer <= 9)
        return {QStringLiteral("  Een goed cijfer, kijk wat je fout gedaan hebt.")};
    return {QStringLiteral("  Prima gedaan. Zo hoort het.")};
}

QString resultaatRegel(int goed)
{
    return QStringLiteral("  Van de 10 gemeten maten heb je er ") + Tekenaar::getalTekst(goed) + QStringLiteral(" goed.");
}

bool referentiesIngevuld(const Referenties& referenties)
{
    // One nonzero reference is enough for the table to count as filled in.
    for (int i = 1; i <= 10; ++i)
        if (referenties[i] != 0)
            return true;
    return false;
}

double balk(double gemeten, double referentie)
{
    // Reference 1520 and measured 1525 give 2 x (1520 - 1525) = -10, a bar 10 pixels upwards.
    const double d = 2 * (referentie - gemeten);
    if (d > 120)
        return 121;
    if (d < -120)
        return -121;
    return d;
}

Klasse klasse(double balk)
{
    const double a = std::abs(balk);
    // 20 pixels is 0,10 mm and 110 pixels is 0,55 mm; a bar cut at 121 always lands in VerWeg.
    if (a <= 20)
        return Klasse::Goed;
    if (a <= 110)
        return Klasse::TeVer;
    return Klasse::VerWeg;
}

int paletkleur(Klasse k)
{
    switch (k) {
    case Klasse::Goed: return 2;
    case Klasse::TeVer: return 12;
    case Klasse::VerWeg: break;
    }
    return 4;
}

QString schaalTekst(int v)
{
    if (v == 0)
        return QStringLiteral("0.00");
    // v = -5 gives "-0.05" and v = 55 gives "0.55"; only the last two digits of v are written
    // after "0.".
    return (v < 0 ? QStringLiteral("-0.") : QStringLiteral("0.")) + QStringLiteral("%1").arg(std::abs(v) % 100, 2, 10, QLatin1Char('0'));
}

} // namespace Meetrekening
