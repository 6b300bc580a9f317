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
    QFileInfoList over;
    const QFileInfoList bestanden = QDir(map).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : bestanden)
        if (Vervangbestand::isTijdelijkVan(f.fileName(), naam))
            over.append(f);
    if (over.isEmpty())
        return;
    // Their age by the file server's own clock, which need not be ours (a
    // workstation an hour ahead would take another's write of a moment ago
    // for an old leftover): a file made now says what "now" is there.
    const QString peiling = Vervangbestand::maakTijdelijk(map + u'/' + naam);
    if (peiling.isEmpty())
        return;
    const QDateTime grens = QFileInfo(peiling).lastModified().toUTC().addSecs(-10 * 60);
    QFile::remove(peiling);
    for (const QFileInfo& f : std::as_const(over))
        if (f.lastModified().toUTC() < grens)
            QFile::remove(f.absoluteFilePath());
}
