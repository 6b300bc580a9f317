// SPDX-License-Identifier: EUPL-1.2
#include "Bestandshandvat.h"

#include "Onderbreking.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Bestandshandvat {

int open(const QString& pad, int vlaggen, mode_t modus)
{
    // Every call is counted. Only an open that may create a file also passes punt, as only that
    // one changes the folder.
    Onderbreking::aanroep();
    if (vlaggen & O_CREAT)
        Onderbreking::punt();
    // O_NOFOLLOW and O_CLOEXEC are added to whatever the caller asks, so the descriptor is also
    // not inherited by a started child program.
    return ::open(QFile::encodeName(pad).constData(), vlaggen | O_NOFOLLOW | O_CLOEXEC, modus);
}

bool schrijf(int fd, const QByteArray& bytes, qint64 offset)
{
    // pwrite may write fewer bytes than asked. The loop goes on from gedaan until all are written,
    // passing aanroep and punt again each round.
    for (qint64 gedaan = 0; gedaan < bytes.size();) {
        Onderbreking::aanroep();
        Onderbreking::punt();
        const ssize_t n = ::pwrite(fd, bytes.constData() + gedaan, size_t(bytes.size() - gedaan), off_t(offset + gedaan));
        // A signal that interrupted the call is retried, not reported as a failure.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes would make no progress and loop forever, so it is reported as
            // a full disk.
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
    // In one call where it can be: on a share every call is a round trip.
    bytes.resize(hoogstens);
    // The buffer is sized to hoogstens up front and read into directly, and is then cut back to
    // what arrived.
    qint64 gelezen = 0;
    while (gelezen < hoogstens) {
        Onderbreking::aanroep();
        const ssize_t n = ::pread(fd, bytes.data() + gelezen, size_t(hoogstens - gelezen), off_t(offset + gelezen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // On a failure the caller gets an empty buffer, never a half-filled one.
            bytes.clear();
            return false;
        }
        // Zero bytes read means the end of the file, so stop with what was read.
        if (n == 0)
            break;
        gelezen += n;
    }
    // For example, hoogstens 4096 on a 1000-byte file read from offset 0 leaves 1000 bytes.
    bytes.truncate(gelezen);
    return true;
}

bool kort(int fd, qint64 lengte)
{
    Onderbreking::aanroep();
    Onderbreking::punt();
    return ::ftruncate(fd, off_t(lengte)) == 0;
}

bool naarSchijf(int fd)
{
    Onderbreking::aanroep();
    Onderbreking::punt();
    return ::fdatasync(fd) == 0;
}

bool verwijder(const QString& pad)
{
    Onderbreking::aanroep();
    Onderbreking::punt();
    return ::unlink(QFile::encodeName(pad).constData()) == 0 || errno == ENOENT;
}

bool maakMap(const QString& pad)
{
    Onderbreking::aanroep();
    Onderbreking::punt();
    // The 0777 is narrowed by the process umask.
    return ::mkdir(QFile::encodeName(pad).constData(), 0777) == 0;
}

bool verwijderMap(const QString& pad)
{
    Onderbreking::aanroep();
    Onderbreking::punt();
    return ::rmdir(QFile::encodeName(pad).constData()) == 0 || errno == ENOENT;
}

bool haalMapWeg(const QString& pad)
{
    Onderbreking::aanroep();
    Onderbreking::punt();
    return ::rmdir(QFile::encodeName(pad).constData()) == 0;
}

bool haalWeg(const QString& pad)
{
    Onderbreking::aanroep();
    Onderbreking::punt();
    return ::unlink(QFile::encodeName(pad).constData()) == 0;
}

bool hernoem(const QString& van, const QString& naar)
{
    Onderbreking::aanroep();
    Onderbreking::punt();
    return ::rename(QFile::encodeName(van).constData(), QFile::encodeName(naar).constData()) == 0;
}

bool status(const QString& pad, struct stat& st)
{
    Onderbreking::aanroep();
    // lstat, not stat: a link is described as itself, not as its target, matching the O_NOFOLLOW
    // of open.
    return ::lstat(QFile::encodeName(pad).constData(), &st) == 0;
}

bool lijst(const QString& pad, QList<QByteArray>& namen)
{
    Onderbreking::aanroep();
    namen.clear();
    DIR* map = ::opendir(QFile::encodeName(pad).constData());
    if (!map)
        return false;
    // readdir returns null both at the end and on an error, so errno is cleared first to tell the
    // two apart.
    errno = 0;
    while (const dirent* d = ::readdir(map)) {
        const QByteArray naam(d->d_name);
        if (naam != "." && naam != "..")
            namen.append(naam);
    }
    // Saved before closedir, which may set errno itself, and restored so that the caller sees the
    // readdir error.
    const int fout = errno;
    ::closedir(map);
    errno = fout;
    return fout == 0;
}

} // namespace Bestandshandvat
