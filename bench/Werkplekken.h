// SPDX-License-Identifier: EUPL-1.2
#pragma once
// What the drills with several workstations share: the folder each
// workstation uses (on a network share every workstation has a mount of its
// own, each naming the same shared folder), a clock for the visits, a stop
// that a hung run can be given, and a look at the folder afterwards that
// neither takes the lock nor tidies anything up.
#include "records/LeerlingRecord.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

namespace werkplekken {

// What the pupil file's lock leaves in the folder (the lock glijpeil.dat.slot,
// the hints beside it; glijpeil.dat.lock* of the lock before it), by name.
QStringList slotbestanden(const QString& map);

// Every record of the pupil file, read straight from the file without the
// lock: for the check after all workstations have ended, which must not take
// over or tidy up what they left.
std::vector<LeerlingRecord> records(const QString& map);

// A workstation stops its round when asked to (SIGTERM): the bench's time
// limit for a run that hangs. It then answers "no" to the retry question and
// still reports what it did.
void stopBijSigterm();
bool gestopt();

// Milliseconds per visit: count, sum, longest.
struct Bezoekklok {
    qint64 aantal = 0;
    qint64 somNs = 0;
    qint64 langsteNs = 0;

    template <typename Werk>
    auto meet(Werk&& werk)
    {
        QElapsedTimer klok;
        klok.start();
        auto uitkomst = werk();
        const qint64 ns = klok.nsecsElapsed();
        ++aantal;
        somNs += ns;
        langsteNs = std::max(langsteNs, ns);
        return uitkomst;
    }
    void voegToe(const Bezoekklok& ander)
    {
        aantal += ander.aantal;
        somNs += ander.somNs;
        langsteNs = std::max(langsteNs, ander.langsteNs);
    }
    double gemiddeldMs() const { return aantal ? somNs / 1e6 / double(aantal) : 0; }
    double langsteMs() const { return langsteNs / 1e6; }
};

// The pupils of the drills' classes: "Kind01", "Kind02", ... surname "Bench",
// in class `klas` (empty for every pupil after a class's first).
QString kind(int i);
LeerlingRecord kindRecord(const QString& klas, const QString& voornaam);

// The time a run may take, from its processes' start on (seconden 0: for ever).
QDeadlineTimer tijdslimiet(int seconden);

// Waits until every process has said that it is ready ("klaar"; a
// workstation reads its pupils first) and then gives all of them the start
// signal at once. False when one did not say so before the deadline.
bool geefStart(const std::vector<std::unique_ptr<QProcess>>& processen, const QDeadlineTimer& deadline);

// Waits for the processes to end, at most until the deadline. Those still
// running then are asked to stop, and killed when they do not within ten
// seconds. Gives the number that had not ended in time.
int wachtOpEinde(const std::vector<std::unique_ptr<QProcess>>& processen, const QDeadlineTimer& deadline);

} // namespace werkplekken
