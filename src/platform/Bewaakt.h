// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Runs drawing operations; when one fails (the printer), asks whether to try
// it again. After a Cancel nothing more is done. One drawing routine serves the
// window (nothing to ask) and the paper.
#include "Tekenaar.h"

#include <functional>

class Dialoog;
class Printer;

class Bewaakt {
public:
    Bewaakt(Tekenaar& t, std::function<bool()> nogmaals = {}) : m_t(t), m_nogmaals(std::move(nogmaals)) {}
    template <class F>
    void operator()(F&& stap)
    {
        while (!m_afgebroken) {
            stap();
            if (!m_t.mislukt())
                return;
            if (!m_nogmaals || !m_nogmaals())
                m_afgebroken = true;
        }
    }
    bool afgebroken() const { return m_afgebroken; }
    Tekenaar& t() { return m_t; }

private:
    Tekenaar& m_t;
    std::function<bool()> m_nogmaals;
    bool m_afgebroken = false;
};

// The question when the printer fails: "Het gaat niet goed met de printer."
// with OK and Cancel; true = try again. A printout that goes to a file that
// cannot be written is no printer's fault, and trying again does not help:
// the box says why, once, and the printout stops.
bool printerNogmaals(Dialoog& dialoog, const Printer& printer);

// Ends a printout that doe watched: a printout given up is dropped; otherwise
// the page is sent, and a failure there is offered again too. True when the
// page went out.
bool rondAfdrukAf(Printer& printer, const Bewaakt& doe, Dialoog& dialoog);
