// SPDX-License-Identifier: EUPL-1.2
#include "Vervangbestand.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Vervangbestand {
namespace {

const QString Merk = QStringLiteral(".glijpeil-tijdelijk-");

QString willekeurig()
{
    static const QString tekens = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString s;
    for (int i = 0; i < 6; ++i)
        s += tekens.at(QRandomGenerator::global()->bounded(int(tekens.size())));
    return s;
}

std::filesystem::path systeempad(const QString& pad)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(pad.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(pad).toStdString());
#endif
}

} // namespace

QString maakTijdelijk(const QString& pad, QString* fout)
{
    for (int poging = 0; poging < 20; ++poging) {
        const QString tijdelijk = pad + Merk + willekeurig();
        QFile f(tijdelijk);
        // NewOnly: made here and now, with the folder's usual permissions;
        // an existing file or link of that name is never opened.
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // The new file takes over the old one's permissions, as the old
            // file's readers (the other workstations) expect them.
            if (QFileInfo::exists(pad))
                f.setPermissions(QFile::permissions(pad));
            return tijdelijk;
        }
        if (QFileInfo::exists(tijdelijk) || QFileInfo(tijdelijk).isSymLink())
            continue; // a name that was taken: another
        if (fout)
            *fout = f.errorString();
        return {};
    }
    if (fout)
        *fout = QStringLiteral("geen vrije naam voor een tijdelijk bestand");
    return {};
}

QString zetOpZijnPlaats(const QString& tijdelijk, const QString& pad)
{
    std::error_code ec;
    // An SMB share refuses to rename over a file that another workstation has
    // open (reading it at its start): tried again until it has let go.
    for (const unsigned long wacht : {0ul, 5ul, 20ul, 50ul, 100ul, 200ul, 400ul, 800ul}) {
        QThread::msleep(wacht);
        std::filesystem::rename(systeempad(tijdelijk), systeempad(pad), ec);
        if (!ec || (ec != std::errc::file_exists && ec != std::errc::device_or_resource_busy))
            break;
    }
    return ec ? QString::fromLocal8Bit(ec.message().c_str()) : QString();
}

QString schrijf(const QString& pad, const QByteArray& inhoud)
{
    QString fout;
    const QString tijdelijk = maakTijdelijk(pad, &fout);
    if (tijdelijk.isEmpty())
        return fout;
    QFile f(tijdelijk);
    bool gelukt = f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size() && f.flush();
#ifdef Q_OS_UNIX
    // On the disk before the rename, so that a crash right after it leaves the
    // new file whole, not an empty one.
    gelukt = gelukt && ::fdatasync(f.handle()) == 0;
#endif
    if (!gelukt)
        fout = f.errorString();
    f.close();
    if (gelukt)
        fout = zetOpZijnPlaats(tijdelijk, pad);
    if (!fout.isEmpty())
        QFile::remove(tijdelijk);
    return fout;
}

bool isTijdelijkVan(const QString& naam, const QString& bestandsnaam)
{
    static const QRegularExpression staart(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const qsizetype lengte = bestandsnaam.size() + Merk.size();
    return naam.size() == lengte + 6 && naam.startsWith(bestandsnaam, Qt::CaseInsensitive)
        && QStringView(naam).mid(bestandsnaam.size(), Merk.size()) == Merk && staart.match(naam.mid(lengte)).hasMatch();
}

} // namespace Vervangbestand
