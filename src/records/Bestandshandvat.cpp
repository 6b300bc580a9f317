// SPDX-License-Identifier: EUPL-1.2
#include "Bestandshandvat.h"

#include "Onderbreking.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Bestandshandvat {

int open(const QString& pad, int vlaggen, mode_t modus)
{
    if (vlaggen & O_CREAT)
        Onderbreking::punt();
    return ::open(QFile::encodeName(pad).constData(), vlaggen | O_NOFOLLOW | O_CLOEXEC, modus);
}

bool schrijf(int fd, const QByteArray& bytes, qint64 offset)
{
    for (qint64 gedaan = 0; gedaan < bytes.size();) {
        Onderbreking::punt();
        const ssize_t n = ::pwrite(fd, bytes.constData() + gedaan, size_t(bytes.size() - gedaan), off_t(offset + gedaan));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        gedaan += n;
    }
    return true;
}

bool lees(int fd, qint64 offset, qint64 hoogstens, QByteArray& bytes)
{
    bytes.clear();
    char buffer[16384];
    while (bytes.size() < hoogstens) {
        const ssize_t n = ::pread(fd, buffer, size_t(std::min<qint64>(sizeof buffer, hoogstens - bytes.size())),
                                  off_t(offset + bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return true;
}

bool kort(int fd, qint64 lengte)
{
    Onderbreking::punt();
    return ::ftruncate(fd, off_t(lengte)) == 0;
}

bool naarSchijf(int fd)
{
    Onderbreking::punt();
    return ::fdatasync(fd) == 0;
}

bool verwijder(const QString& pad)
{
    Onderbreking::punt();
    return ::unlink(QFile::encodeName(pad).constData()) == 0 || errno == ENOENT;
}

bool maakMap(const QString& pad)
{
    Onderbreking::punt();
    return ::mkdir(QFile::encodeName(pad).constData(), 0777) == 0;
}

bool verwijderMap(const QString& pad)
{
    Onderbreking::punt();
    return ::rmdir(QFile::encodeName(pad).constData()) == 0 || errno == ENOENT;
}

} // namespace Bestandshandvat
