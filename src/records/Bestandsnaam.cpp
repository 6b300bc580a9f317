#include "Bestandsnaam.h"

#include <QDir>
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
