// SPDX-License-Identifier: EUPL-1.2
#include "Toeval.h"

#include "Klok.h"

#include <cmath>

KlokToeval::KlokToeval(const Klok& klok) : m_klok(klok)
{
    herzaai();
}

void KlokToeval::herzaai()
{
    // The time of day to the millisecond: reseeding twice within one tick gives
    // the same numbers, as it did when the lessons were written.
    m_generator.seed(static_cast<std::mt19937::result_type>(std::llround(m_klok.tijdVanDeDag() * 1000)));
}

double KlokToeval::volgende()
{
    // 32 random bits over 2^32: never 1.
    return m_generator() / 4294967296.0;
}

double VasteToeval::volgende()
{
    if (m_getallen.isEmpty())
        return 0;
    const double r = m_getallen[m_plaats];
    m_plaats = (m_plaats + 1) % m_getallen.size();
    return r;
}
