#include "Instellingenbestand.h"

#include "Bestandsnaam.h"
#include "Tekstregels.h"

#include "platform/Vervangbestand.h"
#include "Wachtwoordcodering.h"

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
                        .arg(Naam, bestand.errorString())
                    + herstelUitleg()};
    const QByteArray inhoud = bestand.read(MaxLengte);
    if (bestand.error() != QFileDevice::NoError)
        return {StandaardLeraarWachtwoord,
                QStringLiteral("Het instellingenbestand %1 kon niet worden gelezen (%2).\n")
                        .arg(Naam, bestand.errorString())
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
    const QByteArray inhoud = tekstbestand(Wachtwoordcodering::versleutel(wachtwoord, m_sleutelcode));
    const QString fout = Vervangbestand::schrijf(pad(), inhoud);
    if (fout.isEmpty())
        return {};
    return QStringLiteral("Het instellingenbestand %1 kon niet worden geschreven (%2).").arg(Naam, fout);
}
