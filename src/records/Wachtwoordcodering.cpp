// SPDX-License-Identifier: EUPL-1.2
#include "Wachtwoordcodering.h"

#include "Windows1252.h"

#include <optional>

namespace Wachtwoordcodering {
namespace {

QString getalRegel(qint64 n)
{
    return u' ' + QString::number(n) + u' ';
}

// A whole non-negative number with blanks around it, nothing else.
std::optional<qint64> leesGetal(const QString& regel)
{
    const QString t = regel.trimmed();
    if (t.isEmpty() || t.size() > 15)
        return std::nullopt;
    qint64 n = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// The reasons complete the sentence "the settings file is damaged: ...".
QString beschadigd(int regel, const QString& waarom)
{
    return QStringLiteral("regel %1 %2").arg(regel).arg(waarom);
}

} // namespace

QStringList versleutel(const QString& wachtwoord, const std::function<int()>& sleutelcode)
{
    const QByteArray codes = Windows1252::naar(wachtwoord);
    QStringList regels{getalRegel(5 * qint64(codes.size()))};
    for (const char teken : codes) {
        // Outside 34..123 a key could be a line end or a zero, and the file
        // could not be read back.
        const int r = qBound(34, sleutelcode(), 123);
        regels.append(QString(QChar(r)));
        regels.append(getalRegel(qint64(r) * static_cast<unsigned char>(teken)));
    }
    return regels;
}

Ontsleuteld ontsleutel(const QStringList& regels)
{
    if (regels.isEmpty())
        return {{}, QStringLiteral("het bestand is leeg")};

    const std::optional<qint64> n = leesGetal(regels[0]);
    if (!n)
        return {{}, beschadigd(1, QStringLiteral("bevat geen aantal"))};
    // An empty teacher password would open the teacher module to anyone who
    // presses Enter; the program itself never writes one.
    if (*n == 0)
        return {{}, beschadigd(1, QStringLiteral("geeft een wachtwoord zonder tekens"))};
    if (*n % 5 != 0)
        return {{}, beschadigd(1, QStringLiteral("bevat geen veelvoud van 5"))};
    const qint64 lengte = *n / 5;
    if (regels.size() - 1 < 2 * lengte)
        return {{}, QStringLiteral("het bestand houdt op na regel %1, er zijn %2 regels nodig")
                        .arg(regels.size())
                        .arg(1 + 2 * lengte)};

    QByteArray codes;
    for (qint64 i = 1; i <= lengte; ++i) {
        const int sleutelRegel = int(2 * i);
        const QString& sleutel = regels[sleutelRegel - 1];
        if (sleutel.isEmpty())
            return {{}, beschadigd(sleutelRegel, QStringLiteral("is leeg"))};
        // The key is the line's first character, whatever it is: a comma or a
        // quote is a key like any other.
        const int r = static_cast<unsigned char>(Windows1252::naar(sleutel.left(1)).at(0));
        if (r == 0)
            return {{}, beschadigd(sleutelRegel, QStringLiteral("bevat geen bruikbare sleutel"))};
        const std::optional<qint64> product = leesGetal(regels[sleutelRegel]);
        if (!product)
            return {{}, beschadigd(sleutelRegel + 1, QStringLiteral("bevat geen getal"))};
        if (*product % r != 0 || *product / r < 1 || *product / r > 255)
            return {{}, beschadigd(sleutelRegel + 1,
                                   QStringLiteral("past niet bij de sleutel op regel %1").arg(sleutelRegel))};
        codes.append(char(*product / r));
    }
    return {Windows1252::van(codes), {}};
}

} // namespace Wachtwoordcodering
