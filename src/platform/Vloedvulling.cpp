// SPDX-License-Identifier: EUPL-1.2
#include "Vloedvulling.h"

#include <vector>

QBitArray vloedgebied(const QImage& beeld, QPoint start, QRgb rand, QRect* grenzen)
{
    const int b = beeld.width(), h = beeld.height();
    QBitArray gebied;
    if (grenzen)
        *grenzen = QRect();
    if (!beeld.rect().contains(start))
        return gebied;
    // A copy of a whole screen per fill made the pages with several fills slow:
    // a picture in the format read here is read as it is.
    const QImage img = beeld.format() == QImage::Format_RGB32 ? beeld : beeld.convertToFormat(QImage::Format_RGB32);
    const auto kleur = [&](int x, int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x] & 0xFFFFFF; };
    rand &= 0xFFFFFF;
    if (kleur(start.x(), start.y()) == rand)
        return gebied;
    gebied.resize(b * h);
    int links = start.x(), rechts = start.x(), boven = start.y(), onder = start.y();
    // Scanline fill: a span at a time, seeds for the rows above and below.
    std::vector<QPoint> stapel{start};
    while (!stapel.empty()) {
        const QPoint p = stapel.back();
        stapel.pop_back();
        const int y = p.y();
        if (gebied.testBit(y * b + p.x()) || kleur(p.x(), y) == rand)
            continue;
        int l = p.x(), r = p.x();
        while (l > 0 && kleur(l - 1, y) != rand && !gebied.testBit(y * b + l - 1))
            --l;
        while (r < b - 1 && kleur(r + 1, y) != rand && !gebied.testBit(y * b + r + 1))
            ++r;
        for (int x = l; x <= r; ++x)
            gebied.setBit(y * b + x);
        links = std::min(links, l), rechts = std::max(rechts, r);
        boven = std::min(boven, y), onder = std::max(onder, y);
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            bool inSpan = false;
            for (int x = l; x <= r; ++x) {
                const bool vrij = kleur(x, ny) != rand && !gebied.testBit(ny * b + x);
                if (vrij && !inSpan)
                    stapel.push_back({x, ny});
                inSpan = vrij;
            }
        }
    }
    if (grenzen)
        *grenzen = QRect(QPoint(links, boven), QPoint(rechts, onder));
    return gebied;
}

bool arceringDekt(int vulstijl, int x, int y)
{
    // The hatches repeat every 8 pixels, like the classic brushes.
    const int mx = x & 7, my = y & 7;
    switch (vulstijl) {
    case 0: return true;
    case 2: return my == 0;
    case 3: return mx == 0;
    case 4: return ((mx + my) & 7) == 7; // rising: lower left to upper right
    case 5: return mx == my;             // falling: upper left to lower right
    case 6: return mx == 0 || my == 0;
    case 7: return ((mx + my) & 7) == 7 || mx == my;
    default: return false;
    }
}
