// SPDX-License-Identifier: EUPL-1.2
#include "Houder.h"

#include "Slot.h"

#include <QFile>
#include <QList>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

const QByteArray Programma = QByteArrayLiteral("glijpeil");
const QByteArray Verlaten = QByteArrayLiteral("verlaten");

QByteArray leesRegel(const char* pad)
{
    QFile f(QString::fromLatin1(pad));
    return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed() : QByteArray();
}

// The start of process pid in clock ticks after the boot (field 22 of its
// stat line), 0 when it cannot be read.
qint64 startVan(qint64 pid)
{
    const QByteArray pad = "/proc/" + QByteArray::number(pid) + "/stat";
    const QByteArray stat = leesRegel(pad.constData());
    // The command name in parentheses may hold blanks: count from after it.
    const qsizetype sluit = stat.lastIndexOf(')');
    if (sluit < 0)
        return 0;
    const QList<QByteArray> velden = stat.mid(sluit + 2).split(' ');
    return velden.size() > 19 ? velden[19].toLongLong() : 0;
}

// The running system this process is on: the boot and the process namespace.
const QByteArray& ditSysteem()
{
    static const QByteArray systeem = [] {
        QByteArray boot = leesRegel("/proc/sys/kernel/random/boot_id");
        boot.replace('-', QByteArray());
        char ns[64] = {};
        const ssize_t n = ::readlink("/proc/self/ns/pid", ns, sizeof ns - 1);
        QByteArray nummer = n > 0 ? QByteArray(ns, n) : QByteArray();
        nummer = nummer.mid(nummer.indexOf('[') + 1);
        nummer.chop(1);
        bool getal = false;
        nummer.toULongLong(&getal);
        if (boot.size() != 32 || !getal)
            return QByteArray();
        return QByteArray(boot + '-' + nummer);
    }();
    return systeem;
}

QByteArray dezeComputer()
{
    // One word, as the owner line separates its fields by blanks.
    static const QByteArray naam = [] {
        QByteArray n = QSysInfo::machineHostName().toUtf8().left(40);
        // It is also part of a folder's name on the share: nothing a Windows
        // server refuses in a name.
        std::replace_if(n.begin(), n.end(), [](char c) { return c <= ' ' || c == 0x7f || QByteArrayView("\\/:*?\"<>|").contains(c); }, '_');
        return n.isEmpty() ? QByteArrayLiteral("onbekend") : n;
    }();
    return naam;
}

} // namespace

QByteArray Houder::wie() const
{
    if (verlaten)
        return QByteArrayLiteral("verlaten");
    return QByteArray::number(pid) + ' ' + sleutel + ' ' + systeem + ' ' + QByteArray::number(start);
}

QByteArray Houder::regel(const QList<QByteArray>& velden)
{
    return velden.join(' ').leftJustified(Slot::RegelBreedte, ' ', true) + '\n';
}

QByteArray Houder::regelVan(const QByteArray& sleutel, qint64 slag)
{
    static const qint64 start = startVan(::getpid());
    const QByteArray systeem = ditSysteem().isEmpty() ? QByteArrayLiteral("0") : ditSysteem();
    const QByteArray wie = sleutel + '.' + systeem + '.' + QByteArray::number(start) + '.' + QByteArray::number(slag);
    return regel({Programma, QByteArray::number(qint64(::getpid())), wie, dezeComputer()});
}

QByteArray Houder::verlatenRegel()
{
    return regel({Programma, Verlaten});
}

QByteArray Houder::naamVan(const QByteArray& sleutel, qint64 slag)
{
    return regelVan(sleutel, slag).trimmed();
}

QByteArray Houder::verlatenNaam(const QByteArray& eigen)
{
    return Programma + ' ' + Verlaten + ' ' + eigen;
}

Houder Houder::ontleed(const QByteArray& r)
{
    const QList<QByteArray> velden = r.simplified().split(' ');
    Houder h;
    if (velden.value(0) != Programma)
        return h;
    if ((velden.size() == 2 || velden.size() == 3) && velden[1] == Verlaten) {
        h.leesbaar = h.verlaten = true;
        return h;
    }
    if (velden.size() != 4)
        return h;
    bool getal = false;
    h.pid = velden[1].toLongLong(&getal);
    // A line of a program from before the beats holds the key alone: a
    // holder that cannot be placed and never beats.
    const QList<QByteArray> wie = velden[2].split('.');
    h.sleutel = wie[0];
    if (wie.size() == 4) {
        bool s = false, t = false;
        h.systeem = wie[1] == "0" ? QByteArray() : wie[1];
        h.start = wie[2].toLongLong(&s);
        h.slag = wie[3].toLongLong(&t);
        getal = getal && s && t;
    } else if (wie.size() != 1) {
        getal = false;
    }
    h.computer = velden[3];
    h.leesbaar = getal && h.pid > 0 && !h.sleutel.isEmpty();
    return h;
}

bool Houder::isOpDitSysteem() const
{
    return leesbaar && !verlaten && !systeem.isEmpty() && systeem == ditSysteem();
}

bool Houder::leeft() const
{
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    // A pid is used again once its process ended: the same pid that started
    // at another moment is another process.
    const qint64 nu = startVan(pid);
    return nu == 0 || start == 0 || nu == start;
}
