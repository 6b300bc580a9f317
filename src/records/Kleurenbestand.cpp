// SPDX-License-Identifier: EUPL-1.2
#include "Kleurenbestand.h"

#include "Bestandsnaam.h"

#include "platform/Vervangbestand.h"

#include <QFile>

namespace Kleurenbestand {

namespace {
const QByteArray Sleutel = "goedleesbaar";
}

bool leesGoedLeesbaar(const QString& map)
{
    // Reads the same file that schrijfGoedLeesbaar writes to, found through zoekBestand.
    QFile f(zoekBestand(map, Naam));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // A few lines at most; a file far larger than that is not this one.
    const QList<QByteArray> regels = f.read(4096).split('\n');
    for (const QByteArray& regel : regels) {
        const qsizetype is = regel.indexOf('=');
        // The key is matched ignoring case and surrounding blanks, and the first line holding it
        // decides. Only the value "1" means on. The section header is not checked.
        if (is > 0 && regel.left(is).trimmed().toLower() == Sleutel)
            return regel.mid(is + 1).trimmed() == "1";
    }
    return false;
}

QString schrijfGoedLeesbaar(const QString& map, bool aan)
{
    // CRLF line ends. The whole file is replaced, so any other lines in it are dropped.
    const QByteArray inhoud = QByteArray("[Kleuren]\r\nGoedLeesbaar=") + (aan ? "1" : "0") + "\r\n";
    const QString fout = Vervangbestand::schrijf(zoekBestand(map, Naam), inhoud);
    if (fout.isEmpty())
        return {};
    return QStringLiteral("De instelling \"Goed leesbare kleuren\" kon niet in ") + Naam + QStringLiteral(" worden bewaard: ") + fout;
}

} // namespace Kleurenbestand
