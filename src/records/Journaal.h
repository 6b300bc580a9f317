// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The journal of a change of several records: the file's length and the old
// contents of every record the change overwrites, written to the disk before
// the first of them changes. With it, a change cut off halfway (a workstation
// killed, switched off, or cut from the share) is undone by whoever comes
// next, so that every reader sees the file wholly before or wholly after it.
//
// It also holds what the change writes (the new contents and length), so
// that it is only ever used on the file it was written for: one whose
// records each stand as before or as after the change. Over anything else
// (a backup put back meanwhile) it would do harm, and it is kept aside.
//
// It ends in a checksum over all of it: a journal that was itself cut off
// reads as none, which is right, as nothing in the file had changed yet.
#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>
#include <vector>

namespace Journaal {

struct Stuk {
    qint64 offset = 0;
    QByteArray bytes; // what stood there before the change (nothing: beyond the old end)
    QByteArray na;    // what the change writes there
    bool operator==(const Stuk&) const = default;
};

struct Inhoud {
    qint64 lengte = 0; // the file's length before the change
    std::vector<Stuk> stukken;
    qint64 nieuweLengte = -1; // after it; -1 in a journal of an older program, which held no more
    bool operator==(const Inhoud&) const = default;
};

QByteArray codeer(const Inhoud& inhoud);
// Nothing when the bytes are no whole journal (empty, cut off, damaged).
std::optional<Inhoud> decodeer(QByteArrayView bytes);

// Whether the file, of length `lengte` and read with `lees` (offset, count),
// is the one the journal was written for, with the change not begun, done
// in part, or done.
bool past(const Inhoud& j, qint64 lengte, const std::function<QByteArray(qint64 offset, qint64 aantal)>& lees);

} // namespace Journaal
