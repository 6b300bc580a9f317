// SPDX-License-Identifier: EUPL-1.2
#include "Referentiebestand.h"

#include "Bestandsnaam.h"
#include "Foutreden.h"
#include "Tekstregels.h"

#include "platform/Vervangbestand.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace {

// 40 short lines; anything much longer is not our file.
constexpr qint64 MaxLengte = 1 << 20;

// Ten metres, in hundredths of a millimetre: far beyond any caliper, well
// inside what the screens and the lessons count with.
constexpr double MaxWaarde = 1e6;

const QString NietGevonden = QStringLiteral("Bestand niet gevonden");
const QString NietGeopend = QStringLiteral("Bestand is niet geopend");
const QString VoorbijHetEinde = QStringLiteral("Invoer voorbij het einde van het bestand");
const QString GeenGetal = QStringLiteral("Typen komen niet overeen");
const QString Overloop = QStringLiteral("Overloop");

} // namespace

Referentiebestand::Referentiebestand(const QString& programmamap, Foutvraag vraag)
    : m_map(programmamap), m_vraag(std::move(vraag))
{
}

QString Referentiebestand::pad() const
{
    return zoekBestand(m_map, Naam);
}

void Referentiebestand::LeesReferentiebestand(ReferentieTabellen& tabellen)
{
    ruimTijdelijkeBestandenOp(m_map, Naam);
    if (!QFileInfo::exists(pad())) {
        for (int t = 1; t <= 4; ++t)
            for (int i = 1; i <= 10; ++i)
                tabellen[t][i] = 0.0;
        // Nobody to tell at start-up if this fails; the teacher hears of it
        // when leaving the reference screen, which writes the file again.
        SchrijfReferentiebestand(tabellen);
        return;
    }

    const auto nogEens = [this](const QString& omschrijving) {
        return m_vraag && m_vraag(omschrijving);
    };

    // Opening: trying again looks the file up afresh, so a file that was put
    // right in the meantime is found.
    std::optional<QStringList> regels;
    for (;;) {
        const QString bestandspad = pad();
        QFile bestand(bestandspad);
        QString omschrijving;
        if (bestand.open(QIODevice::ReadOnly)) {
            const QByteArray inhoud = bestand.read(MaxLengte);
            if (bestand.error() == QFileDevice::NoError) {
                regels = tekstregels(inhoud);
                break;
            }
            omschrijving = QStringLiteral("Fout bij het lezen van het bestand (%1)").arg(foutreden(bestand));
        } else {
            const QFileInfo info(bestandspad);
            if (!info.exists())
                omschrijving = NietGevonden;
            else if (info.isDir())
                omschrijving = QStringLiteral("Fout bij toegang tot pad/bestand (%1 is een map)").arg(info.fileName());
            else
                omschrijving = QStringLiteral("Toegang geweigerd (%1)").arg(foutreden(bestand));
        }
        if (!nogEens(omschrijving))
            break;
    }

    qsizetype volgende = 0; // the next line to read
    long double n = 0.0L;   // the last number read; a skipped read leaves it
    for (int i = 1; i <= 10; ++i) {
        for (int t = 1; t <= 4; ++t) {
            for (;;) {
                QString fout;
                if (!regels)
                    fout = NietGeopend;
                else if (volgende >= regels->size())
                    fout = VoorbijHetEinde;
                else if (const auto g = Referentiecodering::getal(regels->at(volgende)); !g)
                    fout = GeenGetal;
                else if (!std::isfinite(*g))
                    fout = Overloop;
                else {
                    n = *g;
                    ++volgende;
                    break;
                }
                if (!nogEens(fout)) {
                    // The bad line is passed over, so the lines after it still
                    // meet the entries they belong to.
                    if (regels && volgende < regels->size())
                        ++volgende;
                    break;
                }
            }
            // N holds a product that a wild file may have made too large for
            // a double once divided, or too large for any measurement that a
            // screen can show ("1e300"): both are an overflow, not a value.
            for (;;) {
                const double w = Referentiecodering::waarde(n, Referentiecodering::sleutelcode(t, i));
                if (std::isfinite(w) && std::fabs(w) <= MaxWaarde) {
                    tabellen[t][i] = w;
                    break;
                }
                if (!nogEens(Overloop))
                    break;
            }
        }
    }
}

QString Referentiebestand::SchrijfReferentiebestand(const ReferentieTabellen& tabellen)
{
    QStringList regels;
    for (int i = 1; i <= 10; ++i)
        for (int t = 1; t <= 4; ++t)
            regels.append(Referentiecodering::regel(tabellen[t][i], Referentiecodering::sleutelcode(t, i)));
    const QByteArray inhoud = tekstbestand(regels);

    if (Vervangbestand::schrijf(pad(), inhoud).isEmpty())
        return {};
    return QStringLiteral("Het bestand met de referentiematen %1 kon niet worden geschreven (%2).").arg(Naam, schrijfreden(pad()));
}
