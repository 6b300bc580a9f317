#include "Journaal.h"

#include "LeerlingRecord.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace Journaal {

namespace {
const QByteArray Kop = QByteArrayLiteral("GLIJPEIL-JOURNAAL 1\n");
constexpr int SomLengte = 32; // SHA-256
// More pieces than a change can touch: the whole file.
constexpr quint32 HoogstensStukken = 25 * 30;
} // namespace

QByteArray codeer(const Inhoud& inhoud)
{
    QByteArray bytes = Kop;
    QDataStream uit(&bytes, QIODevice::Append);
    uit.setByteOrder(QDataStream::LittleEndian);
    uit << qint64(inhoud.lengte) << quint32(inhoud.stukken.size());
    for (const Stuk& s : inhoud.stukken) {
        uit << qint64(s.offset) << quint32(s.bytes.size());
        uit.writeRawData(s.bytes.constData(), int(s.bytes.size()));
    }
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<Inhoud> decodeer(QByteArrayView bytes)
{
    if (bytes.size() < Kop.size() + SomLengte || !bytes.startsWith(Kop))
        return std::nullopt;
    const QByteArrayView kern = bytes.first(bytes.size() - SomLengte);
    if (QCryptographicHash::hash(kern, QCryptographicHash::Sha256) != bytes.last(SomLengte))
        return std::nullopt;
    const QByteArray data = kern.sliced(Kop.size()).toByteArray();
    QDataStream in(data);
    in.setByteOrder(QDataStream::LittleEndian);
    Inhoud inhoud;
    quint32 aantal = 0;
    in >> inhoud.lengte >> aantal;
    if (inhoud.lengte < 0 || aantal > HoogstensStukken)
        return std::nullopt;
    for (quint32 i = 0; i < aantal; ++i) {
        Stuk s;
        quint32 lengte = 0;
        in >> s.offset >> lengte;
        if (in.status() != QDataStream::Ok || s.offset < 0 || lengte > quint32(LeerlingRecord::Grootte))
            return std::nullopt;
        s.bytes.resize(lengte);
        if (in.readRawData(s.bytes.data(), int(lengte)) != int(lengte))
            return std::nullopt;
        inhoud.stukken.push_back(std::move(s));
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return inhoud;
}

} // namespace Journaal
