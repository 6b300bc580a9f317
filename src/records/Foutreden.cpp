// SPDX-License-Identifier: EUPL-1.2
#include "Foutreden.h"

#include <QFileDevice>
#include <QFileInfo>

namespace {
// What stands in the way is often plain to see in the folder; what the
// system reports only says which operation failed.
QString inDeWeg(const QFileInfo& info, const QFileInfo& map)
{
    // A folder standing at the file's own name is checked before whether the parent folder exists.
    if (info.isDir())
        return QStringLiteral("er staat een map met de naam %1").arg(info.fileName());
    // A missing parent folder explains any failure to open or write there.
    if (!map.isDir())
        return QStringLiteral("de map %1 bestaat niet").arg(map.absoluteFilePath());
    // Empty means nothing visible stands in the way, and the caller turns to other checks.
    return {};
}
} // namespace

QString foutreden(const QFileDevice& bestand)
{
    const QFileInfo info(bestand.fileName());
    const QFileInfo map(info.absolutePath());
    // What stands in the folder goes before the error code, whatever Qt reported.
    if (QString weg = inDeWeg(info, map); !weg.isEmpty())
        return weg;
    switch (bestand.error()) {
    case QFileDevice::NoError:
        // No error gives an empty reason, and foutredenZin then returns empty too.
        return {};
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        // The most specific cause is checked first: an existing unreadable file is named before
        // the folder's rights, and a missing file in a writable folder ends at "bestaat niet".
        if (info.exists() && !info.isReadable())
            return QStringLiteral("het bestand mag niet worden gelezen");
        if (info.exists() && !info.isWritable())
            return QStringLiteral("het bestand is alleen-lezen");
        if (!map.isWritable())
            return QStringLiteral("in de map %1 mag niet worden geschreven").arg(map.absoluteFilePath());
        if (!info.exists())
            return QStringLiteral("het bestand bestaat niet");
        // The file exists, is readable and writable, and the folder is writable, yet the open
        // failed, so only the failure itself is named.
        return QStringLiteral("het bestand kon niet worden geopend");
    case QFileDevice::ReadError:
        return QStringLiteral("een leesfout");
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
        return QStringLiteral("een schrijffout; misschien is de schijf vol");
    case QFileDevice::ResourceError:
        return QStringLiteral("de schijf of het geheugen is vol");
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
        return QStringLiteral("het nieuwe bestand kon niet in de plaats van het oude komen");
    default:
        return QStringLiteral("een fout van het bestandssysteem");
    }
}

QString foutredenZin(const QFileDevice& bestand)
{
    QString zin = foutreden(bestand);
    if (!zin.isEmpty()) {
        // Only the first letter is raised and a full stop added: "een leesfout" becomes "Een
        // leesfout.".
        zin[0] = zin[0].toUpper();
        zin += u'.';
    }
    return zin;
}

QString schrijfreden(const QString& pad)
{
    const QFileInfo info(pad);
    const QFileInfo map(info.absolutePath());
    if (QString weg = inDeWeg(info, map); !weg.isEmpty())
        return weg;
    // Unlike in foutreden, the folder's write right comes before the file's: the new content is
    // written beside the old file, so the folder must take a new file.
    if (!map.isWritable())
        return QStringLiteral("in de map %1 mag niet worden geschreven").arg(map.absoluteFilePath());
    if (info.exists() && !info.isWritable())
        return QStringLiteral("het bestand is alleen-lezen");
    // With nothing visible in the way, the write failure itself is named, with a full disk offered
    // as a possible cause.
    return QStringLiteral("een schrijffout; misschien is de schijf vol");
}
