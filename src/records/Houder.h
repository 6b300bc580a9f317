// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Who holds the pupil file's lock, as its owner line names them:
//
//     glijpeil <pid> <key>.<boot>-<pidns>.<start>.<beat> <computer>
//
// The key is the workstation's own random key; boot, pidns and start say on
// which running system the process is (the kernel's boot id, the process
// namespace, the process's start time). Two computers never share a boot id,
// cloned images included, and two process namespaces of one computer never
// share their number, so only a holder with both ours is certainly on this
// computer, where a pid can be asked whether it still runs. The computer's
// name is there for a person who looks, not to judge by: every computer of a
// cloned classroom may have the same one.
//
// The beat counts up while the holder works: a holder that keeps the lock
// shows that it lives by writing its line again with the next beat, and a
// waiter that has seen no change for long enough takes the holder for gone.
// The line keeps the four fields of the line before beats existed.
//
// The lock names its holder by a folder inside it whose name is this line
// without its padding (naam): a name is made, changed and taken away in one
// call each, and only ever by the one it names or by one that takes it over.
#include <QByteArray>

struct Houder {
    bool leesbaar = false;
    bool verlaten = false;
    qint64 pid = 0;
    QByteArray sleutel;
    QByteArray systeem; // boot id and process namespace; empty when not known
    qint64 start = 0;   // the process's start, in clock ticks after the boot
    qint64 slag = 0;
    QByteArray computer;

    // Who it is, whatever its beat: its process, key and system.
    QByteArray wie() const;
    // The same holder, whatever its beat.
    bool isZelfde(const Houder& ander) const { return leesbaar && ander.leesbaar && wie() == ander.wie(); }

    static Houder ontleed(const QByteArray& regel);
    // This process's line, holding the lock with key `sleutel`, at beat `slag`.
    static QByteArray regelVan(const QByteArray& sleutel, qint64 slag);
    static QByteArray verlatenRegel();
    // The same, as the name of the holder's folder in the lock: the line
    // without its padding and line end. A lock left on purpose gets a name of
    // its own each time (eigen), so that two such never meet.
    static QByteArray naamVan(const QByteArray& sleutel, qint64 slag);
    static QByteArray verlatenNaam(const QByteArray& eigen);
    // The line as it stands in the file: fields, padded to the line's width.
    static QByteArray regel(const QList<QByteArray>& velden);

    // Certainly a process of this computer, this boot and this process namespace.
    bool isOpDitSysteem() const;
    // Only for a holder on this system: whether its process still runs.
    bool leeft() const;
};
