#include "Afdruknaam.h"

#include "Bestandsnaam.h"

#include <QFileInfo>

namespace Afdruknaam {

QString veilig(const QString& deel)
{
    QString uit;
    for (const QChar c : deel)
        uit += c.isLetterOrNumber() || c == u'-' ? c : QChar(u' ');
    return uit.simplified();
}

QString vrij(const QString& map, const QString& naam, const QString& extensie)
{
    for (int n = 1;; ++n) {
        const QString kandidaat = n == 1 ? naam + extensie : QStringLiteral("%1 (%2)%3").arg(naam).arg(n).arg(extensie);
        const QFileInfo f(zoekBestand(map, kandidaat));
        if (!f.exists() && !f.isSymLink())
            return kandidaat;
    }
}

} // namespace Afdruknaam
