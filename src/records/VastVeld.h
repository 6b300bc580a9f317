// SPDX-License-Identifier: EUPL-1.2
#pragma once
// A fixed-width text field as the pupil file stores it: every assignment cuts
// the text to the width and pads it with blanks, and characters that the file
// cannot hold become '?' at once, so that the record in memory always reads
// exactly as it will read back from the file.
#include "Windows1252.h"

#include <QString>
#include <QStringView>

template <int N>
class VastVeld {
public:
    static constexpr int Breedte = N;

    VastVeld() : m_tekst(N, QLatin1Char(' ')) {}
    VastVeld(QStringView tekst) { *this = tekst; } // NOLINT: reads like the assignment it is
    VastVeld& operator=(QStringView tekst)
    {
        // Replaced before it is cut: an emoji is one '?', and takes one place.
        m_tekst = Windows1252::opslagvorm(tekst).left(N).leftJustified(N, QLatin1Char(' '));
        return *this;
    }
    VastVeld& operator=(const QString& tekst) { return *this = QStringView(tekst); }

    const QString& tekst() const { return m_tekst; }
    operator const QString&() const { return m_tekst; } // NOLINT

    // Characters are counted from 1, as the result fields are described.
    QChar teken(int i) const { return m_tekst.at(i - 1); }
    void zetTeken(int i, QChar c) { m_tekst[i - 1] = Windows1252::opslagbaar(c); }
    QStringView deel(int van, int lengte) const { return QStringView(m_tekst).mid(van - 1, lengte); }
    // Puts t into the characters from position van on, leaving the rest alone.
    void zetDeel(int van, QStringView t)
    {
        const QString opslag = Windows1252::opslagvorm(t);
        for (int i = 0; i < opslag.size() && van - 1 + i < N; ++i)
            m_tekst[van - 1 + i] = opslag[i];
    }

    bool bevat(QChar c) const { return m_tekst.contains(c); }
    bool operator==(const VastVeld&) const = default;

private:
    QString m_tekst;
};
