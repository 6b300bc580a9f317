// SPDX-License-Identifier: EUPL-1.2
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

Cel tekst(const QString& t)
{
    return {Cel::Soort::Tekst, t};
}

Cel getal(int n)
{
    return {Cel::Soort::Getal, {}, double(n)};
}

Cel millimeters(double honderdsten)
{
    return {Cel::Soort::Millimeters, {}, honderdsten};
}

// A cell as a field of the CSV file; eerste: the line's first field.
QString veld(const Cel& c, bool eerste)
{
    // Numbers are quoted in every field but a line's first; text follows tekstveld's own rule.
    const auto aanhalen = [eerste](const QString& t) { return eerste ? t : QLatin1Char('"') + t + QLatin1Char('"'); };
    switch (c.soort) {
    case Cel::Soort::Leeg: return {};
    // Empty text stays an empty, unquoted field even where other fields would be quoted.
    case Cel::Soort::Tekst: return tekstveld(c.tekst, !eerste && !c.tekst.isEmpty());
    // The number is rounded to a whole one before it is written.
    case Cel::Soort::Getal: return aanhalen(QString::number(qRound(c.getal)));
    // A measurement is quoted in any position, its first field included.
    case Cel::Soort::Millimeters: return QLatin1Char('"') + MillimeterTekst(c.getal) + QLatin1Char('"');
    }
    return {};
}

QString csvRegel(const QList<Cel>& cellen)
{
    QStringList velden;
    for (qsizetype i = 0; i < cellen.size(); ++i)
        velden << veld(cellen[i], i == 0);
    // The fields are joined by ";" and each line ends with CR LF.
    return velden.join(Scheiding) + Regeleinde;
}

} // namespace

QStringList kopregel()
{
    // These 174 headings must stay in the order cellen fills its cells: 4 names, 11 grades, 9 + 30
    // miss counts, then 120 measurement cells.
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

bool zonderReferentie(const ReferentieTabellen& referenties, int meetles, int i)
{
    return referenties[meetles][i] == 0;
}

QList<Cel> cellen(const QString& klas, const LeerlingRecord& r, const ReferentieTabellen& referenties)
{
    QList<Cel> v{tekst(klas), tekst(zonderSpaties(r.Voornaam.tekst())), tekst(zonderSpaties(r.Tussenvoegsel.tekst())),
                 tekst(zonderSpaties(r.Achternaam.tekst()))};
    const Resultaten::Kolommen k = Resultaten::kolommen(r);
    // A grade of 0 is a lesson not taken, so it gives an empty cell rather than a 0.
    for (int c = 1; c <= 11; ++c)
        v << (k[c] == 0 ? Cel{} : getal(k[c]));
    // The misses of a lesson not done are left empty, as the results screen shows " -".
    for (int i = 1; i <= 9; ++i)
        v << (k[1] == 0 ? Cel{} : getal(missers(r, 1, i)));
    for (int les = 2; les <= 4; ++les)
        for (int i = 1; i <= 10; ++i)
            v << (k[les] == 0 ? Cel{} : getal(missers(r, les, i)));
    for (int m = 1; m <= 4; ++m) {
        const Meetwaarden& w = r.meetles(m);
        for (int i = 1; i <= 10; ++i) {
            // When element 0 of a measuring lesson's values is 0, the lesson is not done: all
            // three cells of every value stay empty, which keeps the column count.
            if (w[0] == 0) {
                v << Cel{} << Cel{} << Cel{};
                continue;
            }
            // A reference of 0 is one not filled in yet: the value measured
            // less nothing would read as a huge miss.
            const double referentie = referenties[m][i];
            v << millimeters(w[i]);
            if (zonderReferentie(referenties, m, i))
                v << Cel{} << Cel{};
            else
                v << millimeters(referentie) << millimeters(w[i] - referentie);
        }
    }
    return v;
}

QStringList regel(const QString& klas, const LeerlingRecord& r, const ReferentieTabellen& referenties)
{
    const QList<Cel> c = cellen(klas, r, referenties);
    QStringList v;
    // These are the same fields as a CSV line, without the separators or the line end.
    for (qsizetype i = 0; i < c.size(); ++i)
        v << veld(c[i], i == 0);
    return v;
}

QString tekstveld(const QString& tekst, bool aanhalen)
{
    QString veld = tekst;
    // The apostrophe goes in before any quoting, so -5 becomes '-5 inside whatever quotes are
    // added.
    if (!veld.isEmpty() && QStringLiteral("=+-@\t\r").contains(veld.front()))
        veld.prepend(QLatin1Char('\''));
    if (aanhalen || std::any_of(veld.cbegin(), veld.cend(), [](QChar c) { return QStringLiteral(";,\"\t\r\n").contains(c); }))
        veld = QLatin1Char('"') + veld.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return veld;
}

QByteArray inhoud(const QList<Klas>& klassen, const ReferentieTabellen& referenties)
{
    QList<Cel> kop;
    // The header goes through the same quoting as text cells, so its first field is bare and the
    // rest are quoted.
    for (const QString& k : kopregel())
        kop << tekst(k);
    QString t = csvRegel(kop);
    for (const Klas& klas : klassen)
        for (const LeerlingRecord& r : klas.leerlingen)
            t += csvRegel(cellen(klas.naam, r, referenties));
    // The byte order mark is put before the encoded bytes, not into the QString.
    return QByteArrayLiteral("\xEF\xBB\xBF") + t.toUtf8();
}

QString naam(const QString& klas)
{
    const QString deel = Afdruknaam::veilig(klas);
    // A class name with nothing usable left after Afdruknaam::veilig falls back to "klas".
    return QStringLiteral("Resultaten - ") + (deel.isEmpty() ? QStringLiteral("klas") : deel);
}

} // namespace Resultatenbestand
