// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Random numbers in [0, 1), seeded from the clock as the lessons ask. Tests
// give a fixed sequence instead.
#include <QList>

#include <random>

class Klok;

class Toeval {
public:
    virtual ~Toeval() = default;
    // Seeds the generator from the clock.
    virtual void herzaai() = 0;
    // The next number, 0 <= r < 1.
    virtual double volgende() = 0;
};

class KlokToeval : public Toeval {
public:
    explicit KlokToeval(const Klok& klok);
    void herzaai() override;
    double volgende() override;

private:
    const Klok& m_klok;
    std::mt19937 m_generator;
};

// Gives the numbers it was given, in order, then starts again from the first.
class VasteToeval : public Toeval {
public:
    explicit VasteToeval(QList<double> getallen = {0.5}) : m_getallen(std::move(getallen)) {}
    void herzaai() override { ++m_herzaaid; }
    double volgende() override;
    void zetGetallen(QList<double> getallen)
    {
        m_getallen = std::move(getallen);
        m_plaats = 0;
    }
    int herzaaid() const { return m_herzaaid; }

private:
    QList<double> m_getallen;
    qsizetype m_plaats = 0;
    int m_herzaaid = 0;
};
