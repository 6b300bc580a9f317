// SPDX-License-Identifier: EUPL-1.2
#include "Instellingenbestand.h"

#include "Bestandsnaam.h"
#include "Foutreden.h"
#include "Tekstregels.h"

#include "platform/Vervangbestand.h"
#include "Wachtwoordcodering.h"
#include "Windows1252.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A password takes a few lines; anything much longer is not our file, and is
// not worth reading into memory whole.
constexpr qint64 MaxLengte = 1 << 20;

QString herstelUitleg()
{
    return QStringLiteral("Het standaardwachtwoord wordt gebruikt. Wijzig het wachtwoord in de "
                          "leraarmodule; dan wordt %1 opnieuw geschreven.")
        .arg(Instellingenbestand::Naam);
}

// The characters of tekst that the file cannot hold, each once.
QStringList nietOpslagbareTekens(const QString& tekst)
{
    QStringList vreemd;
    const QString opslag = Windows1252::opslagvorm(tekst);
    qsizetype i = 0;
    for (const QChar c : opslag) {
        // One character of the file may be two UTF-16 units of the text (an emoji).
        const qsizetype lengte = tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate() ? 2 : 1;
        const QString origineel = tekst.mid(i, lengte);
        if (QString(c) != origineel && !vreemd.contains(origineel))
            vreemd << origineel;
        i += lengte;
    }
    return vreemd;
}

} // namespace

Instellingenbestand::Instellingenbestand(const QString& programmamap, std::function<int()> sleutelcode)
    : m_map(programmamap), m_sleutelcode(std::move(sleutelcode))
{
}

QString Instellingenbestand::pad() const
{
    return zoekBestand(m_map, Naam);
}

Instellingenbestand::Gelezen Instellingenbestand::LeesInstellingen()
{
    ruimTijdelijkeBestandenOp(m_map, Naam);
    const QString bestandspad = pad();
    if (!QFileInfo::exists(bestandspad)) {
        // A new program folder: not an error, the default password holds.
        return {StandaardLeraarWachtwoord, SchrijfLeraarWachtwoord(StandaardLeraarWachtwoord)};
    }

    // A damaged file is left as it is: the teacher may want to look at it, and
    // the next password change writes it anew.
    QFile bestand(bestandspad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {StandaardLeraarWachtwoord,
                QStringLiteral("Het instellingenbestand %1 kon niet worden gelezen (%2).\n")
                        .arg(Naam, foutreden(bestand))
                    + herstelUitleg()};
    const QByteArray inhoud = bestand.read(MaxLengte);
    if (bestand.error() != QFileDevice::NoError)
        return {StandaardLeraarWachtwoord,
                QStringLiteral("Het instellingenbestand %1 kon niet worden gelezen (%2).\n")
                        .arg(Naam, foutreden(bestand))
                    + herstelUitleg()};

    const Wachtwoordcodering::Ontsleuteld o = Wachtwoordcodering::ontsleutel(tekstregels(inhoud));
    if (!o.fout.isEmpty())
        return {StandaardLeraarWachtwoord,
                QStringLiteral("Het instellingenbestand %1 is beschadigd: %2.\n").arg(Naam, o.fout)
                    + herstelUitleg()};
    return {o.wachtwoord, {}};
}

QString Instellingenbestand::SchrijfLeraarWachtwoord(const QString& wachtwoord)
{
    // A character the file cannot hold would come back as '?' after the next
    // start, and the password that worked until then would be refused.
    if (const QStringList vreemd = nietOpslagbareTekens(wachtwoord); !vreemd.isEmpty())
        return QStringLiteral("Het wachtwoord kan niet worden bewaard: het instellingenbestand %1 kan %2 niet bevatten.\n"
                              "Kies een wachtwoord zonder %3.")
            .arg(Naam, vreemd.join(QLatin1Char(' ')),
                 vreemd.size() > 1 ? QStringLiteral("deze tekens") : QStringLiteral("dit teken"));
    const QByteArray inhoud = tekstbestand(Wachtwoordcodering::versleutel(wachtwoord, m_sleutelcode));
    if (Vervangbestand::schrijf(pad(), inhoud).isEmpty())
        return {};
    return QStringLiteral("Het instellingenbestand %1 kon niet worden geschreven (%2).").arg(Naam, schrijfreden(pad()));
}
