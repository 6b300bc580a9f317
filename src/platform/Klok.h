#pragma once
// Time as the screens use it: let pending events run inside a handler, wait a
// moment while the screen stays alive, today's date, and the clock that seeds
// the random numbers. Tests use DirecteKlok, so that a lesson of fifty pages
// with its short pauses runs in milliseconds.
#include <QDate>

class Klok {
public:
    virtual ~Klok() = default;
    // One pass of the event loop: pending paints, clicks and keys are handled.
    virtual void laatGebeurtenissenLopen() = 0;
    // Handles events until at least one arrived (for waits on the user).
    virtual void wachtOpGebeurtenis() = 0;
    // Waits the given seconds while handling events.
    virtual void wacht(double seconden) = 0;
    virtual QDate vandaag() const = 0;
    // Seconds since midnight, with fractions.
    virtual double tijdVanDeDag() const = 0;
};

class EchteKlok : public Klok {
public:
    void laatGebeurtenissenLopen() override;
    void wachtOpGebeurtenis() override;
    void wacht(double seconden) override;
    QDate vandaag() const override;
    double tijdVanDeDag() const override;
};

// Waits take no time; events are still handled once, so that what a wait lets
// happen on screen also happens in a test.
class DirecteKlok : public Klok {
public:
    void laatGebeurtenissenLopen() override;
    // A test that waits for an event it never sends fails here instead of hanging.
    void wachtOpGebeurtenis() override;
    void wacht(double seconden) override;
    QDate vandaag() const override { return m_datum; }
    double tijdVanDeDag() const override { return m_tijd; }

    void zetDatum(QDate d) { m_datum = d; }
    void zetTijd(double seconden) { m_tijd = seconden; }
    double gewacht() const { return m_gewacht; } // the seconds that real waits would have taken

private:
    QDate m_datum{2026, 12, 12};
    double m_tijd = 36000;
    double m_gewacht = 0;
    int m_wachtrondes = 0;
};
