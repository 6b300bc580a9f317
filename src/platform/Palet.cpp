// SPDX-License-Identifier: EUPL-1.2
#include "Palet.h"

#include <array>
#include <cmath>

namespace Palet {

namespace {
bool s_leesbaar = false;

// Turns an sRGB component (0–1) into linear light, with the straight segment below 0.04045.
double kanaal(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminantie(const QColor& k)
{
    // Relative luminance: the linear channels weighted for the eye, with green counting most.
    // Black gives 0 and white gives 1.
    return 0.2126 * kanaal(k.redF()) + 0.7152 * kanaal(k.greenF()) + 0.0722 * kanaal(k.blueF());
}

// A straight mix of the sRGB components: t = 0 gives a, t = 1 gives b.
QColor meng(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}
} // namespace

QColor kleur(int n)
{
    static constexpr std::array<QRgb, 16> palet = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    // n & 15 keeps any index inside the 16 entries: 17 gives 1, and -1 gives 15.
    return QColor::fromRgb(palet[static_cast<size_t>(n & 15)]);
}

bool leesbaar()
{
    return s_leesbaar;
}

void zetLeesbaar(bool aan)
{
    s_leesbaar = aan;
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminantie(a);
    const double lb = luminantie(b);
    // The lighter colour goes on top, so the order of a and b does not matter. Black on white
    // gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor leesbaarOp(const QColor& kleur, const QColor& achtergrond)
{
    // Converted to RGB so that the components are read in one colour model whatever spec kleur
    // had. A colour that already passes is returned unchanged.
    const QColor k = kleur.toRgb();
    if (contrast(k, achtergrond) >= GoedLeesbaar)
        return kleur;
    // Black or white reaches it on any background (the worse of the two
    // still gives 4,58:1 on the middle grey): towards the better one.
    const QColor doel = contrast(Qt::black, achtergrond) >= contrast(Qt::white, achtergrond) ? QColor(Qt::black) : QColor(Qt::white);
    // Tries 2 %, 4 %, … 98 % of the target in turn and returns the first that passes, so the
    // colour moves as little as it must. If none passes, the target itself is returned.
    for (int stap = 1; stap < 50; ++stap) {
        const QColor c = meng(k, doel, stap / 50.0).toRgb();
        // Rounded to what a pixel holds, as it will be drawn.
        const QColor pixel = QColor::fromRgb(c.red(), c.green(), c.blue());
        if (contrast(pixel, achtergrond) >= GoedLeesbaar)
            return pixel;
    }
    return doel;
}

QColor tekstOp(const QColor& kleur, const QColor& achtergrond)
{
    // The setting is read at every call, so switching it changes the next drawing and needs no
    // other update.
    return s_leesbaar ? leesbaarOp(kleur, achtergrond) : kleur;
}

} // namespace Palet
