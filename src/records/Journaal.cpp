// SPDX-License-Identifier: EUPL-1.2
#include "Journaal.h"

#include "LeerlingRecord.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace Journaal {

namespace {
// The header of journals from the older program. They hold no new length and no "na" bytes, and
// decodeer reads them with that layout. Both headers are the same length, so Kop.size() skips
// either one.
const QByteArray Kop1 = QByteArrayLiteral("GLIJPEIL-JOURNAAL 1\n");
const QByteArray Kop = QByteArrayLiteral("GLIJPEIL-JOURNAAL 2\n");
constexpr int SomLengte = 32; // SHA-256
// More pieces than a change can touch: the whole file, and what it grows by.
constexpr quint32 HoogstensStukken = 25 * 30 + 1;
// This limit is checked before any byte field is allocated: 25 * 30 * 212 = 159000 bytes. A
// damaged length word larger than that is refused rather than resized to.
constexpr quint32 HoogstensBytes = 25 * 30 * LeerlingRecord::Grootte;

bool leesBytes(QDataStream& in, QByteArray& bytes)
{
    quint32 lengte = 0;
    in >> lengte;
    if (in.status() != QDataStream::Ok || lengte > HoogstensBytes)
        return false;
    bytes.resize(lengte);
    // A short read means the journal stops inside this field, and the whole decode fails.
    return in.readRawData(bytes.data(), int(lengte)) == int(lengte);
}

void schrijfBytes(QDataStream& uit, const QByteArray& bytes)
{
    uit << quint32(bytes.size());
    uit.writeRawData(bytes.constData(), int(bytes.size()));
}
} // namespace

// Layout: header, old length, new length, piece count, then per piece its offset, "bytes" and
// "na", each length-prefixed. The whole is followed by a SHA-256 over everything before it, header
// included.
QByteArray codeer(const Inhoud& inhoud)
{
    QByteArray bytes = Kop;
    QDataStream uit(&bytes, QIODevice::Append);
    uit.setByteOrder(QDataStream::LittleEndian);
    uit << qint64(inhoud.lengte) << qint64(inhoud.nieuweLengte) << quint32(inhoud.stukken.size());
    for (const Stuk& s : inhoud.stukken) {
        uit << qint64(s.offset);
        schrijfBytes(uit, s.bytes);
        schrijfBytes(uit, s.na);
    }
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<Inhoud> decodeer(QByteArrayView bytes)
{
    const bool oud = bytes.startsWith(Kop1);
    // The input must hold at least a header plus the checksum, and must begin with either header.
    if (bytes.size() < Kop.size() + SomLengte || !(oud || bytes.startsWith(Kop)))
        return std::nullopt;
    const QByteArrayView kern = bytes.first(bytes.size() - SomLengte);
    // A journal cut off while being written fails here, so it reads as no journal at all.
    if (QCryptographicHash::hash(kern, QCryptographicHash::Sha256) != bytes.last(SomLengte))
        return std::nullopt;
    const QByteArray data = kern.sliced(Kop.size()).toByteArray();
    QDataStream in(data);
    in.setByteOrder(QDataStream::LittleEndian);
    Inhoud inhoud;
    quint32 aantal = 0;
    in >> inhoud.lengte;
    // Old journals skip this field, which leaves nieuweLengte at -1; past() then rejects them.
    if (!oud)
        in >> inhoud.nieuweLengte;
    in >> aantal;
    if (inhoud.lengte < 0 || aantal > HoogstensStukken)
        return std::nullopt;
    for (quint32 i = 0; i < aantal; ++i) {
        Stuk s;
        in >> s.offset;
        // An old piece has no "na" field, so s.na stays empty.
        if (in.status() != QDataStream::Ok || s.offset < 0 || !leesBytes(in, s.bytes) || (!oud && !leesBytes(in, s.na)))
            return std::nullopt;
        inhoud.stukken.push_back(std::move(s));
    }
    // Bytes left after the last piece also make the journal invalid.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return inhoud;
}

bool past(const Inhoud& j, qint64 lengte, const std::function<QByteArray(qint64, qint64)>& lees)
{
    // A journal of an older program says nothing of what the change wrote:
    // it cannot be told whether the file is still the one it was for.
    if (j.nieuweLengte < j.lengte || lengte < j.lengte || lengte > j.nieuweLengte)
        return false;
    for (const Stuk& s : j.stukken) {
        // Example: offset 1000, "na" of 424 bytes, file now 1212 long, so tot = 1212 and only 212
        // bytes are compared. A file still 1000 long compares nothing.
        if (s.bytes.isEmpty()) {
            // Beyond the old end: written in one go, as far as it came.
            const qint64 tot = std::min<qint64>(lengte, s.offset + s.na.size());
            if (tot > s.offset && lees(s.offset, tot - s.offset) != s.na.left(tot - s.offset))
                return false;
            continue;
        }
        const QByteArray nu = lees(s.offset, s.bytes.size());
        // The piece must read either as before the change or as after it. Anything else means
        // another file.
        if (nu != s.bytes && nu != s.na.left(s.bytes.size()))
            return false;
    }
    return true;
}

} // namespace Journaal
