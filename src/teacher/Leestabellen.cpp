// SPDX-License-Identifier: EUPL-1.2
#include "Leestabellen.h"

#include "Resultaten.h"

#include "records/Meetbeoordeling.h"

namespace Leestabellen {

namespace {

// The same words serve a lesson with grade 0 in lescel and an average that does not exist.
const QString NietGedaan = QStringLiteral("niet gedaan");

// "Les 3: 7", "Les 4: 4, onvoldoende", "Les 5: niet gedaan".
QString lescel(int les, int cijfer)
{
    const QString kop = QStringLiteral("Les %1: ").arg(les);
    if (cijfer == 0)
        return kop + NietGedaan;
    return kop + QString::number(cijfer) + (cijfer <= 5 ? QStringLiteral(", onvoldoende") : QString());
}

QString gemiddeldeTekst(const Resultaten::Gemiddelde& g)
{
    if (!g.bestaat())
        return NietGedaan;
    return g.tekst() + (g.onvoldoende() ? QStringLiteral(", onvoldoende") : QString());
}

} // namespace

Tabel klas(const QString& klasnaam, const QList<LeerlingRecord>& leerlingen)
{
    // Twelve headers: Naam, Les 1 to Les 10, Gemiddelde. Each row below has the same twelve cells.
    Tabel t{QStringLiteral("Resultaten per klas ") + klasnaam.trimmed(), {QStringLiteral("Naam")}, {}};
    for (int les = 1; les <= Klashulp::Lessen; ++les)
        t.koppen << QStringLiteral("Les %1").arg(les);
    t.koppen << QStringLiteral("Gemiddelde");
    for (const LeerlingRecord& r : leerlingen) {
        const Resultaten::Kolommen k = Resultaten::kolommen(r);
        QStringList rij{Resultaten::volledigeNaam(r)};
        for (int les = 1; les <= Klashulp::Lessen; ++les)
            rij << lescel(les, k[les]);
        // The average comes from the same columns as the lesson cells, just as the drawn grid
        // takes it.
        rij << QStringLiteral("Gemiddelde: ") + gemiddeldeTekst(Resultaten::gemiddelde(k));
        t.rijen << rij;
    }
    return t;
}

Tabel hulp(const QString& klasnaam, const Klashulp::Analyse& a)
{
    Tabel t{QStringLiteral("Wie heeft hulp nodig? ") + klasnaam.trimmed(), {QStringLiteral("Wat"), QStringLiteral("Hoe")}, {}};
    for (int les = 1; les <= Klashulp::Lessen; ++les) {
        const Resultaten::Gemiddelde& g = a.perLes[les];
        // The count is out of the whole class, for example "gedaan door 18 van 24" when 18 of 24
        // pupils have a grade for the lesson.
        t.rijen << QStringList{QStringLiteral("Les %1 %2").arg(les).arg(Resultaten::lesnaam(les)),
                               QStringLiteral("Gemiddelde: ") + gemiddeldeTekst(g)
                                   + QStringLiteral(", gedaan door %1 van %2").arg(g.aantal).arg(a.leerlingen)};
    }
    QStringList gemist;
    for (const Klashulp::Onderdeel& d : a.meestGemist)
        gemist << d.naam + QStringLiteral(" (%1 keer)").arg(d.missers);
    // An empty meestGemist has two causes that are told apart: nobody has done lesson 1 yet, or
    // those who did missed nothing.
    const QString geenGemist = a.les1Gedaan == 0 ? QStringLiteral("nog niemand heeft les 1 gedaan.") : QStringLiteral("niets: geen enkele misser.");
    t.rijen << QStringList{QStringLiteral("Les 1, het vaakst gemist"), gemist.isEmpty() ? geenGemist : gemist.join(QStringLiteral(", "))};
    // The "niemand." row stands only when the list is empty; otherwise each pupil below a 6 gets a
    // row of their own.
    if (a.onvoldoende.isEmpty())
        t.rijen << QStringList{QStringLiteral("Lager dan een 6"), QStringLiteral("niemand.")};
    for (const Klashulp::Zwakke& z : a.onvoldoende) {
        QStringList cijfers;
        // lessen and cijfers run side by side, so index i of both describes the same lesson.
        for (int i = 0; i < z.lessen.size(); ++i)
            cijfers << QStringLiteral("Les %1: %2").arg(z.lessen[i]).arg(z.cijfers[i]);
        t.rijen << QStringList{QStringLiteral("Lager dan een 6: ") + z.naam, cijfers.join(QStringLiteral(", "))};
    }
    return t;
}

Tabel leerling(const LeerlingRecord& r, int meetles, const std::array<double, 11>& referenties)
{
    // Ten rows, each pairing the grade of lesson i with measurement i of meetles; the two columns
    // share only the row number.
    Tabel t{QStringLiteral("Resultaten van ") + Resultaten::volledigeNaam(r), {QStringLiteral("Cijfers"), QStringLiteral("Meting %1").arg(meetles)}, {}};
    const Resultaten::Kolommen k = Resultaten::kolommen(r);
    for (int i = 1; i <= 10; ++i) {
        const double referentie = referenties[i];
        const int gemeten = r.meetles(meetles)[i];
        const QString maat = QStringLiteral("Maat %1: gemeten %2 mm, referentie %3 mm")
                                 .arg(i)
                                 .arg(Resultaten::honderdstenTekst(gemeten), Resultaten::honderdstenTekst(referentie))
                             + (MaatGoed(referentie, gemeten) ? QString() : QStringLiteral(", fout"));
        t.rijen << QStringList{lescel(i, k[i]), maat};
    }
    return t;
}

} // namespace Leestabellen
