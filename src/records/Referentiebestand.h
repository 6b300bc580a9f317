// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The reference measurement file "METEN.DAT": 40 lines, entry i of table t on
// line 4(i-1)+t, each multiplied by its key code. Read once per run, written
// whole (Vervangbestand) when the teacher leaves the reference screen.
#include "Referentiecodering.h"

#include <QString>

#include <functional>

class Referentiebestand {
public:
    static inline const QString Naam = QStringLiteral("METEN.DAT");

    // Asked when a step of the reader fails, with the system's description of
    // the error: true = do the step again, false = skip it.
    using Foutvraag = std::function<bool(const QString& omschrijving)>;

    Referentiebestand(const QString& programmamap, Foutvraag vraag);

    // Fills entries 1..10 of tables 1..4. A folder without the file gets one
    // with zero values, without a question: a new program folder is not an error.
    void LeesReferentiebestand(ReferentieTabellen& tabellen);

    // Empty on success, otherwise the reason (Dutch); tabellen stay as they are.
    QString SchrijfReferentiebestand(const ReferentieTabellen& tabellen);

    QString pad() const;

private:
    QString m_map;
    Foutvraag m_vraag;
};
