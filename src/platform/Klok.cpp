// SPDX-License-Identifier: EUPL-1.2
#include "Klok.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTime>

#include <algorithm>

// One pass of the event loop over whatever is already pending; it returns at once when nothing is
// waiting.
void EchteKlok::laatGebeurtenissenLopen()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EchteKlok::wachtOpGebeurtenis()
{
    // WaitForMoreEvents makes this pass block until at least one event arrives when the queue is
    // empty.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void EchteKlok::wacht(double seconden)
{
    // The seconds become whole milliseconds, so 0.25 s gives a 250 ms deadline and any fraction of
    // a millisecond is dropped.
    QDeadlineTimer klaar(static_cast<qint64>(seconden * 1000));
    do {
        // The loop runs at least once, even for zero seconds. The timeout is never below 1 ms, so
        // the last pass still waits a moment instead of being handed zero.
        QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(qMax<qint64>(1, klaar.remainingTime())));
    } while (!klaar.hasExpired());
}

void EchteKlok::pauzeer(double seconden)
{
    QDeadlineTimer klaar(static_cast<qint64>(seconden * 1000));
    do {
        // User input is held in the queue rather than dropped, and runs on the first pass after
        // the pause; paints and timers go on meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents,
                                        static_cast<int>(qMax<qint64>(1, klaar.remainingTime())));
    } while (!klaar.hasExpired());
}

QDate EchteKlok::vandaag() const
{
    return QDate::currentDate();
}

double EchteKlok::tijdVanDeDag() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void DirecteKlok::laatGebeurtenissenLopen()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void DirecteKlok::wachtOpGebeurtenis()
{
    // The count covers every call over the clock's whole life and is never reset.
    if (++m_wachtrondes > 100000)
        qFatal("DirecteKlok: waiting for an event that never comes");
    laatGebeurtenissenLopen();
}

void DirecteKlok::wacht(double seconden)
{
    // Only the total grows; tijdVanDeDag stays what zetTijd set.
    m_gewacht += seconden;
    laatGebeurtenissenLopen();
}

void DirecteKlok::pauzeer(double seconden)
{
    m_gewacht += seconden;
    m_gepauzeerd += seconden;
    // A pause counts in both totals, so gepauzeerd never exceeds gewacht.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {
constexpr double Beeldduur = 1.0 / 60;
constexpr int MeesteBeelden = 120; // two seconds
} // namespace

void animeer(Klok& klok, int stappen, const std::function<void(int)>& zet, bool invoerWacht)
{
    // Zero or negative steps show step 0 once and take no frame.
    if (stappen <= 0) {
        zet(0);
        return;
    }
    // Example: 300 steps give 120 frames, and frame b shows 300*b/120, so 2, 5, 7, … 300. With 5
    // steps there are 5 frames, one step each.
    const int beelden = std::min(stappen, MeesteBeelden);
    for (int b = 1; b <= beelden; ++b) {
        // The product is taken in long long so that stappen times b cannot overflow an int.
        zet(static_cast<int>(static_cast<long long>(stappen) * b / beelden));
        if (invoerWacht)
            klok.pauzeer(Beeldduur);
        else
            klok.wacht(Beeldduur);
    }
}
