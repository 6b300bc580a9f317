// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The settings file "GLIJPEIL.INI": only the teacher password, scrambled.
// Written whole through a temporary file (Vervangbestand), so a crash leaves the old file or the new one.
#include <QString>

#include <functional>

// The teacher password of a new program folder, and the one a teacher gets by
// leaving the new-password box empty.
inline const QString StandaardLeraarWachtwoord = QStringLiteral("WOLKENLAAN");

class Instellingenbestand {
public:
    static inline const QString Naam = QStringLiteral("GLIJPEIL.INI");

    // sleutelcode gives the key code (34..123) for each character written.
    Instellingenbestand(const QString& programmamap, std::function<int()> sleutelcode);

    struct Gelezen {
        QString wachtwoord; // the default when the file could not be used
        QString melding;    // non-empty: tell the teacher (Dutch)
    };
    // Reads the password; a missing file is created with the default password.
    Gelezen LeesInstellingen();

    // Empty on success, otherwise the reason (Dutch). A password with a
    // character that the file cannot hold is refused, and nothing is written.
    QString SchrijfLeraarWachtwoord(const QString& wachtwoord);

    QString pad() const;

private:
    QString m_map;
    std::function<int()> m_sleutelcode;
};
