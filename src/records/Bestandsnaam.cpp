// SPDX-License-Identifier: EUPL-1.2
#include "Bestandsnaam.h"

#include "platform/Vervangbestand.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

QString zoekBestand(const QString& map, const QString& naam)
{
    const QString gewoon = map + u'/' + naam;
    // The usual case first: the name as the program writes it.
    if (QFileInfo::exists(gewoon))
        return gewoon;

    // Hidden and system files count, and so does a folder of that name: it
    // stands where the file should be, and opening it must fail visibly rather
    // than a second file being made beside it.
    const QStringList namen = QDir(map).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& n : namen)
        if (n.compare(naam, Qt::CaseInsensitive) == 0)
            return map + u'/' + n;
    return gewoon;
}

void ruimTijdelijkeBestandenOp(const QString& map, const QString& naam)
{
    const QDateTime grens = QDateTime::currentDateTimeUtc().addSecs(-10 * 60);
    const QFileInfoList bestanden = QDir(map).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : bestanden) {
        if (Vervangbestand::isTijdelijkVan(f.fileName(), naam) && f.lastModified().toUTC() < grens)
            QFile::remove(f.absoluteFilePath());
    }
}
