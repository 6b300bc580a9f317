// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The pupil file and its lock are handled with the system's own calls: a
// network share makes each call a round trip, so each is one we need, and
// O_NOFOLLOW keeps a symbolic link under the file's name from being written
// through. Every changing call passes Onderbreking first, and every call at
// all passes its count of calls (the drills freeze a workstation there).
#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

namespace Bestandshandvat {

// open() of pad; a link under that name fails with ELOOP.
int open(const QString& pad, int vlaggen, mode_t modus = 0);
// The whole of bytes at offset; false with errno set (ENOSPC for a write
// that the disk cut short).
bool schrijf(int fd, const QByteArray& bytes, qint64 offset);
// Up to `hoogstens` bytes from offset into bytes (fewer at the end of the
// file); false with errno set on a failure.
bool lees(int fd, qint64 offset, qint64 hoogstens, QByteArray& bytes);
bool kort(int fd, qint64 lengte);      // ftruncate
bool naarSchijf(int fd);               // fdatasync
bool verwijder(const QString& pad);    // unlink; true also when it was gone
bool maakMap(const QString& pad);      // mkdir: made here and now, or false (EEXIST when it was there)
bool verwijderMap(const QString& pad); // rmdir; true also when it was gone
bool haalMapWeg(const QString& pad);   // rmdir; false with errno set, ENOENT too
bool haalWeg(const QString& pad);      // unlink; false with errno set, ENOENT too
// rename(); false with errno set. A rename is what moves a name to another
// file in one step on every file server, so the lock is built on it.
bool hernoem(const QString& van, const QString& naar);
// lstat(); false with errno set.
bool status(const QString& pad, struct stat& st);
// The names in a folder (no "." and ".."); false with errno set.
bool lijst(const QString& pad, QList<QByteArray>& namen);

} // namespace Bestandshandvat
