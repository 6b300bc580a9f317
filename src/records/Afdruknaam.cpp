// SPDX-License-Identifier: EUPL-1.2
#include "Afdruknaam.h"

#include "Bestandsnaam.h"

#include <QDir>
#include <QFile>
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
        // Number 1 is the bare name, and from 2 on a number is added: naam "Klas 4B", extensie
        // ".pdf" and n 3 give "Klas 4B (3).pdf".
        const QString kandidaat = n == 1 ? naam + extensie : QStringLiteral("%1 (%2)%3").arg(naam).arg(n).arg(extensie);
        // zoekBestand matches letter case loosely. The link test also catches a dangling link,
        // which exists() reports as missing.
        const QFileInfo f(zoekBestand(map, kandidaat));
        if (!f.exists() && !f.isSymLink())
            return kandidaat;
    }
}

QString neem(const QString& map, const QString& naam, const QString& extensie, const QString& gewenst)
{
    QString kandidaat = gewenst;
    // Each failure is another file made meanwhile; a few in a row is a folder
    // that refuses them all.
    for (int poging = 0; poging < 20; ++poging) {
        QFile f(QDir(map).filePath(kandidaat));
        // NewOnly fails when the name exists already, so a file another workstation just made is
        // never opened over.
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return kandidaat;
        const QFileInfo bestaand(f.fileName());
        // When the open failed but nothing stands at the name, the folder refuses the file, so
        // give up at once.
        if (!bestaand.exists() && !bestaand.isSymLink())
            return {};
        kandidaat = vrij(map, naam, extensie);
    }
    return {};
}

} // namespace Afdruknaam
