// SPDX-License-Identifier: EUPL-1.2
#include "Voorlezen.h"

#include "Tekenaar.h"

#include <QRegularExpression>

#include <map>

namespace Voorlezen {

QString tekstIn(const Tekenaar& t, const QRectF& gebied)
{
    // Texts are grouped by exact y, then by exact x; both maps sort ascending, so lines come out
    // top to bottom and pieces left to right. Texts printed at the same point are joined with no
    // space between them.
    std::map<double, std::map<double, QString>> regels;
    for (const Tekenaar::Afdruk& a : t.afdrukken()) {
        if (gebied.contains(a.plaats))
            regels[a.plaats.y()][a.plaats.x()] += a.tekst;
    }
    QStringList uit;
    for (const auto& [y, stukken] : regels) {
        QStringList regel;
        for (const auto& [x, tekst] : stukken)
            regel << tekst.simplified();
        const QString r = regel.join(QLatin1Char(' ')).simplified();
        // A row whose text is only whitespace adds no empty line.
        if (!r.isEmpty())
            uit << r;
    }
    return uit.join(QLatin1Char('\n'));
}

QString inWoorden(const QString& opschrift)
{
    // This matches a caption of single characters separated by single spaces once it is
    // simplified. For example, "S  T O P" becomes "S T O P" and is read as "Stop".
    static const QRegularExpression gespatieerd(QStringLiteral("^\\s*(\\S\\s)+\\S\\s*$"));
    const QString kort = opschrift.simplified();
    if (!gespatieerd.match(kort).hasMatch())
        return kort;
    QString woord = kort;
    woord.remove(QLatin1Char(' '));
    return woord.left(1).toUpper() + woord.mid(1).toLower();
}

} // namespace Voorlezen
