#include "Resultatenbestand.h"

#include "Klashulp.h"
#include "Resultaten.h"

#include "platform/Spaties.h"
#include "records/Afdruknaam.h"
#include "records/Lesresultaat.h"
#include "records/Maatinvoer.h"

#include <algorithm>
#include <cmath>

namespace Resultatenbestand {

namespace {

const QString Scheiding = QStringLiteral(";");
const QString Regeleinde = QStringLiteral("\r\n");

QString getal(int n)
{
    return QString::number(n);
}

} // namespace

QStringList kopregel()
{
    QStringList k{QStringLiteral("Klas"), QStringLiteral("Voornaam"), QStringLiteral("Tussenvoegsel"), QStringLiteral("Achternaam")};
    for (int c = 1; c <= 10; ++c)
        k << QStringLiteral("Les %1 %2").arg(c).arg(Resultaten::lesnaam(c));
    k << QStringLiteral("Les 11 reserve");
    for (int i = 1; i <= 9; ++i)
        k << QStringLiteral("Les 1 missers %1").arg(Klashulp::les1Vraag(i));
    for (int les = 2; les <= 4; ++les)
        for (int i = 1; i <= 10; ++i)
            k << QStringLiteral("Les %1 missers opgave %2").arg(les).arg(i);
    for (int m = 1; m <= 4; ++m)
        for (int i = 1; i <= 10; ++i)
            for (const char* soort : {"gemeten", "referentie", "afwijking"})
                k << QStringLiteral("Meting %1 maat %2 %3").arg(m).arg(i).arg(QLatin1String(soort));
    return k;
}

QStringList regel(const QString& klas, const LeerlingRecord& r, const ReferentieTabellen& referenties)
{
    QStringList v{klas, zonderSpaties(r.Voornaam.tekst()), zonderSpaties(r.Tussenvoegsel.tekst()), zonderSpaties(r.Achternaam.tekst())};
    for (QString& tekst : v)
        tekst = tekstveld(tekst);

    const Resultaten::Kolommen k = Resultaten::kolommen(r);
    for (int c = 1; c <= 11; ++c)
        v << (k[c] == 0 ? QString() : getal(k[c]));
    // The misses of a lesson not done are left empty, as the results screen shows " -".
    for (int i = 1; i <= 9; ++i)
        v << (k[1] == 0 ? QString() : getal(missers(r, 1, i)));
    for (int les = 2; les <= 4; ++les)
        for (int i = 1; i <= 10; ++i)
            v << (k[les] == 0 ? QString() : getal(missers(r, les, i)));
    for (int m = 1; m <= 4; ++m) {
        const Meetwaarden& w = r.meetles(m);
        for (int i = 1; i <= 10; ++i) {
            if (w[0] == 0) {
                v << QString() << QString() << QString();
                continue;
            }
            const double referentie = referenties[m][i];
            v << MillimeterTekst(w[i]) << MillimeterTekst(referentie) << MillimeterTekst(w[i] - referentie);
        }
    }
    return v;
}

QString tekstveld(const QString& tekst)
{
    QString veld = tekst;
    if (!veld.isEmpty() && QStringLiteral("=+-@\t\r").contains(veld.front()))
        veld.prepend(QLatin1Char('\''));
    if (std::any_of(veld.cbegin(), veld.cend(), [](QChar c) { return QStringLiteral(";\"\t\r\n").contains(c); }))
        veld = QLatin1Char('"') + veld.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return veld;
}

QByteArray inhoud(const QList<Klas>& klassen, const ReferentieTabellen& referenties)
{
    QString tekst = kopregel().join(Scheiding) + Regeleinde;
    for (const Klas& klas : klassen)
        for (const LeerlingRecord& r : klas.leerlingen)
            tekst += regel(klas.naam, r, referenties).join(Scheiding) + Regeleinde;
    return QByteArrayLiteral("\xEF\xBB\xBF") + tekst.toUtf8();
}

QString naam(const QString& klas)
{
    const QString deel = Afdruknaam::veilig(klas);
    return QStringLiteral("Resultaten - ") + (deel.isEmpty() ? QStringLiteral("klas") : deel);
}

} // namespace Resultatenbestand
