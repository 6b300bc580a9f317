#pragma once
// Sets a busy flag for as long as it lives and then puts back the value it
// found, so that a handler called from inside another busy one (a page rendered
// from a step button, a box that lets events run) cannot clear the flag while
// the outer one is still at work.
class BezigWacht {
public:
    explicit BezigWacht(bool& vlag) : m_vlag(vlag), m_oud(vlag) { m_vlag = true; }
    ~BezigWacht() { m_vlag = m_oud; }
    BezigWacht(const BezigWacht&) = delete;
    BezigWacht& operator=(const BezigWacht&) = delete;

private:
    bool& m_vlag;
    bool m_oud;
};
