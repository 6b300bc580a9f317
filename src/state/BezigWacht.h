// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Holds the busy flag SchermBezig for as long as a routine builds a screen's
// contents: it sets the flag, and when it goes out of scope it puts back the
// value it found. A routine that draws in several steps, or lets pending
// events run in between, takes one at its start:
//
//     void OefenenAflezen::renderTekstgebied()
//     {
//         BezigWacht bezig(m_p.SchermBezig);
//         ... fills, waits, prints ...
//     }
//
// A nested call (a drawing routine calling another, or a handler that runs
// during a wait) takes its own and, on return, leaves the flag set for the
// outer routine instead of clearing it early; and an early return cannot
// leave it set. Where the flag is program state rather than a routine's
// (the list of the teacher's results open, the sign-in screen waiting for the
// name list), the screens still set and clear it themselves.
class BezigWacht {
public:
    explicit BezigWacht(bool& vlag) : m_vlag(vlag), m_gevonden(vlag) { m_vlag = true; }
    ~BezigWacht() { m_vlag = m_gevonden; }

    BezigWacht(const BezigWacht&) = delete;
    BezigWacht& operator=(const BezigWacht&) = delete;

private:
    bool& m_vlag;
    const bool m_gevonden;
};
