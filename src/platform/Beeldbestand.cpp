// SPDX-License-Identifier: EUPL-1.2
#include "Beeldbestand.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cstdlib>

namespace Beeldbestand {

namespace {

// Reads lengte bytes from plaats as a little-endian number, lowest byte first: the bytes 0x36 0x00
// 0x00 0x00 give 54. The caller must have checked that plaats + lengte lies inside b.
quint32 woord(const QByteArray& b, int plaats, int lengte)
{
    quint32 w = 0;
    for (int i = lengte - 1; i >= 0; --i)
        w = (w << 8) | static_cast<quint8>(b[plaats + i]);
    return w;
}

} // namespace

bool bitmapVolledig(const QByteArray& b)
{
    // A file without the bitmap signature passes unchecked, and the image reader judges it alone.
    if (!b.startsWith("BM"))
        return true;
    // The file header (14 bytes) and at least the size of the info header.
    if (b.size() < 18)
        return false;
    const qint64 pixelsBegin = woord(b, 10, 4);
    const quint32 kopLengte = woord(b, 14, 4);
    qint64 breedte = 0, hoogte = 0, bits = 0, compressie = 0, beeldgrootte = 0;
    // A 12-byte info header has 16-bit width, height and bit count, all ending by byte 26. It has
    // no compression field, so compressie stays 0.
    if (kopLengte == 12) { // the old OS/2 header: 16-bit sizes
        if (b.size() < 26)
            return false;
        breedte = woord(b, 18, 2);
        hoogte = woord(b, 20, 2);
        bits = woord(b, 24, 2);
    } else {
        if (kopLengte < 40 || b.size() < 14 + 40)
            return false;
        breedte = static_cast<qint32>(woord(b, 18, 4));
        // A negative height marks rows stored top-down, so only its size counts as the number of
        // rows.
        hoogte = std::llabs(static_cast<qint32>(woord(b, 22, 4)));
        bits = woord(b, 28, 2);
        compressie = woord(b, 30, 4);
        beeldgrootte = woord(b, 34, 4);
    }
    // The bytes from the start of the pixel data to the end of the file; negative when the header
    // points past the end.
    const qint64 ruimte = b.size() - pixelsBegin;
    if (breedte <= 0 || ruimte < 0)
        return false;
    // For compression codes other than 0, 3 and 6 the rows cannot be counted, so the image size
    // from the header is what must fit.
    if (compressie != 0 && compressie != 3 && compressie != 6) // packed: the header says how much there is
        return beeldgrootte <= ruimte;
    // Example: width 10 at 24 bits gives 240 bits, (240 + 31) / 32 = 8 words, 32 bytes per row, so
    // a height of 5 needs 160 bytes.
    const qint64 rij = (breedte * bits + 31) / 32 * 4; // rows of whole 32-bit words
    // Dividing the room by the row length, rather than multiplying height by row, keeps large
    // header values from overflowing; a zero row length is let through so nothing is divided by
    // zero.
    return rij == 0 || hoogte <= ruimte / rij;
}

QImage lees(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray inhoud = f.readAll();
    if (!bitmapVolledig(inhoud))
        return {};
    // The reader decodes the very bytes that were checked, from memory, without opening the file
    // again.
    QBuffer buffer;
    buffer.setData(inhoud);
    QImageReader lezer(&buffer);
    QImage beeld;
    if (!lezer.read(&beeld))
        return {};
    return beeld;
}

} // namespace Beeldbestand
