// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Time as the screens use it: let pending events run inside a handler, wait a
// moment while the screen stays alive, today's date, and the clock that seeds
// the random numbers. Tests use DirecteKlok, so that a lesson of fifty pages
// with its short pauses runs in milliseconds.
#include <QDate>
#include <QElapsedTimer>

#include <functional>

class Klok {
public:
    virtual ~Klok() = default;
    // One pass of the event loop: pending paints, clicks and keys are handled.
    virtual void laatGebeurtenissenLopen() = 0;
    // Handles events until at least one arrived (for waits on the user).
    virtual void wachtOpGebeurtenis() = 0;
    // Waits the given seconds while handling events.
    virtual void wacht(double seconden) = 0;
    // Waits the given seconds while the screen is kept up to date; clicks and
    // keys that arrive meanwhile are not lost but handled when it is over.
    virtual void pauzeer(double seconden) = 0;
    virtual QDate vandaag() const = 0;
    // Seconds since midnight, with fractions.
    virtual double tijdVanDeDag() const = 0;
    // Seconds since the clock was made, waits included: how long something took.
    virtual double verstreken() const = 0;
};

class EchteKlok : public Klok {
public:
    EchteKlok() { m_sinds.start(); }
    void laatGebeurtenissenLopen() override;
    void wachtOpGebeurtenis() override;
    void wacht(double seconden) override;
    void pauzeer(double seconden) override;
    QDate vandaag() const override;
    double tijdVanDeDag() const override;
    double verstreken() const override { return m_sinds.nsecsElapsed() / 1e9; }

private:
    QElapsedTimer m_sinds;
};

// Waits take no time; events are still handled once, so that what a wait lets
// happen on screen also happens in a test.
class DirecteKlok : public Klok {
public:
    void laatGebeurtenissenLopen() override;
    // A test that waits for an event it never sends fails here instead of hanging.
    void wachtOpGebeurtenis() override;
    void wacht(double seconden) override;
    void pauzeer(double seconden) override;
    QDate vandaag() const override { return m_datum; }
    double tijdVanDeDag() const override { return m_tijd; }
    // The time the waits would have taken.
    double verstreken() const override { return m_gewacht; }

    void zetDatum(QDate d) { m_datum = d; }
    void zetTijd(double seconden) { m_tijd = seconden; }
    double gewacht() const { return m_gewacht; } // the seconds that real waits would have taken
    void zetGewacht(double s) { m_gewacht = s; }
    // Of those, the seconds during which clicks and keys would have waited.
    double gepauzeerd() const { return m_gepauzeerd; }

private:
    QDate m_datum{2026, 12, 12};
    double m_tijd = 36000;
    double m_gewacht = 0;
    double m_gepauzeerd = 0;
    int m_wachtrondes = 0;
};

// Moves something from step 0 to step `stappen` (zet(i) shows step i) at the
// pace of the display: one step a frame, so that the pupil sees it move, but
// never longer than two seconds, so a long move shows several steps a frame,
// evenly spaced. The last step is always shown. Events are handled between
// the frames; with invoerWacht, clicks and keys wait until the move is over
// (as they did when nothing else ran during a move) instead of running into it.
void animeer(Klok& klok, int stappen, const std::function<void(int stap)>& zet, bool invoerWacht = false);
