#pragma once
// The journal of a change of several records: the file's length and the old
// contents of every record the change overwrites, written to the disk before
// the first of them changes. With it, a change cut off halfway (a workstation
// killed, switched off, or cut from the share) is undone by whoever comes
// next, so that every reader sees the file wholly before or wholly after it.
//
// It ends in a checksum over all of it: a journal that was itself cut off
// reads as none, which is right, as nothing in the file had changed yet.
#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace Journaal {

struct Stuk {
    qint64 offset = 0;
    QByteArray bytes; // what stood there before the change
    bool operator==(const Stuk&) const = default;
};

struct Inhoud {
    qint64 lengte = 0; // the file's length before the change
    std::vector<Stuk> stukken;
    bool operator==(const Inhoud&) const = default;
};

QByteArray codeer(const Inhoud& inhoud);
// Nothing when the bytes are no whole journal (empty, cut off, damaged).
std::optional<Inhoud> decodeer(QByteArrayView bytes);

} // namespace Journaal
