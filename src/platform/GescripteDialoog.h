// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The boxes of a test: every box is recorded; each must have been announced
// with verwacht...() and gets the announced answer. A box nobody announced, or
// one that differs from the announcement, is answered with its safe button
// (Cancel, No or OK) and reported by onverwacht(), which a test checks.
#include "Dialoog.h"

#include <QList>
#include <QStringList>

class GescripteDialoog : public Dialoog {
public:
    struct Box {
        Melding melding;              // for a text-input box: tekst is the prompt
        bool invoer = false;
        std::optional<QString> antwoordTekst;
        Antwoord antwoord = Antwoord::OK;
    };

    // The next box has exactly this text (and, if given, this title and button set).
    GescripteDialoog& verwacht(const QString& tekst, Antwoord antwoord = Antwoord::OK,
                               std::optional<QString> titel = {}, std::optional<Knoppen> knoppen = {});
    // The next box's text contains deel.
    GescripteDialoog& verwachtDeel(const QString& deel, Antwoord antwoord = Antwoord::OK);
    // The next box is a text-input box; nothing means Cancel.
    GescripteDialoog& verwachtInvoer(std::optional<QString> antwoord, std::optional<QString> titel = {});
    // The last aantal boxes announced come before those announced earlier:
    // for a helper that knows which boxes its own step brings, in a test
    // that has already announced what comes after it.
    GescripteDialoog& vooraan(int aantal);
    // While the box announced last is up, actie runs: what another workstation
    // does while this one waits for an answer.
    GescripteDialoog& terwijlOpen(std::function<void()> actie);

    const QList<Box>& getoond() const { return m_getoond; }
    // Takes aantal boxes from the record, from position vanaf on: a helper's
    // own boxes, which the test that called it did not ask about.
    void vergeet(qsizetype vanaf, qsizetype aantal) { m_getoond.remove(vanaf, std::min(aantal, m_getoond.size() - vanaf)); }
    QString laatsteTekst() const { return m_getoond.isEmpty() ? QString() : m_getoond.last().melding.tekst; }
    QStringList onverwacht() const { return m_onverwacht; }
    int nogTeGaan() const { return static_cast<int>(m_verwacht.size()); }
    int piepjes() const { return m_piepjes; }
    void piep() override { ++m_piepjes; }

    // Called while each box is up, to look at the screen below it.
    std::function<void(const Melding&)> bijTonen;

protected:
    Antwoord toonBox(const Melding& melding) override;
    std::optional<QString> toonInvoer(const QString& prompt, const QString& titel, const QString& standaard) override;

private:
    struct Verwachting {
        bool invoer = false;
        QString tekst;
        bool deel = false;
        std::optional<QString> titel;
        std::optional<Knoppen> knoppen;
        Antwoord antwoord = Antwoord::OK;
        std::optional<QString> antwoordTekst;
        std::function<void()> terwijlOpen;
    };
    static QString beschrijf(const Melding& m);

    QList<Verwachting> m_verwacht;
    QList<Box> m_getoond;
    QStringList m_onverwacht;
    int m_piepjes = 0;
};
