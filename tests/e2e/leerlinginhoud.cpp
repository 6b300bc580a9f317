// SPDX-License-Identifier: EUPL-1.2
// What the pupil file holds for a pupil, read through the records layer, for
// the end-to-end runs: they ask by class and name, never by byte position.
//
//     leerlinginhoud MAP KLAS                         the pupils, one per line
//     leerlinginhoud MAP KLAS VOORNAAM ACHTERNAAM WAT one value
//     leerlinginhoud MAP KLAS VOORNAAM ACHTERNAAM WAT=N sets a grade
//
// WAT: cijfer1..cijfer6 (the grade of lesson 1..6, 0 when not done),
// meetles1..meetles4 (a measuring lesson's grade), meetlesK.N (its value N
// in hundredths of a millimetre), resultaat1..resultaat4 (a result field as
// stored), wachtwoord (the password field as stored). Only the grades
// cijfer1..cijfer6 can be set.
#include "records/Leerlingbestand.h"
#include "records/Lesresultaat.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>

namespace {

int fout(const char* tekst)
{
    std::fprintf(stderr, "leerlinginhoud: %s\n", tekst);
    return 2;
}

QString waarde(const LeerlingRecord& r, const QString& wat)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^([a-z]+)(\\d)?(?:\\.(\\d+))?$")).match(wat);
    const QString soort = m.captured(1);
    const int k = m.captured(2).toInt(), n = m.captured(3).toInt();
    if (soort == u"wachtwoord")
        return r.Wachtwoord.tekst();
    if (soort == u"cijfer" && k >= 1 && k <= 4)
        return QString::number(lesCijfer(r, k));
    if (soort == u"cijfer" && (k == 5 || k == 6))
        return QString::number(k == 5 ? r.Les5Cijfer : r.Les6Cijfer);
    if (soort == u"resultaat" && k >= 1 && k <= 4)
        return resultaatveld(r, k).tekst();
    if (soort == u"meetles" && k >= 1 && k <= 4 && n >= 0 && n <= 10)
        return QString::number(r.meetles(k)[size_t(n)]);
    return {};
}

// Sets grade les (1..6) in the record; false for anything else.
bool zetCijfer(LeerlingRecord& r, const QString& wat, int cijfer)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^cijfer([1-6])$")).match(wat);
    if (!m.hasMatch())
        return false;
    const int les = m.captured(1).toInt();
    if (les == 5 || les == 6)
        (les == 5 ? r.Les5Cijfer : r.Les6Cijfer) = qint16(cijfer);
    else
        zetLesCijfer(resultaatveld(r, les), les, cijfer);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 3 && a.size() != 6)
        return fout("gebruik: leerlinginhoud MAP KLAS [VOORNAAM ACHTERNAAM WAT]");
    Leerlingbestand bestand(a[1], {});
    const QString klasNaam = QStringLiteral("#") + a[2];
    const auto klas = bestand.LeesKlas(klasNaam, 1);
    if (!klas || klas->klas == 0)
        return fout("de klas staat niet in het leerlingbestand");
    for (const LeerlingRecord& r : klas->leerlingen) {
        if (a.size() == 3) {
            std::printf("%s %s\n", qPrintable(r.Voornaam.tekst().trimmed()), qPrintable(r.Achternaam.tekst().trimmed()));
            continue;
        }
        if (r.Voornaam.tekst().trimmed() != a[3] || r.Achternaam.tekst().trimmed() != a[4])
            continue;
        if (a[5].contains(u'=')) {
            const QString wat = a[5].section(u'=', 0, 0);
            const int cijfer = a[5].section(u'=', 1).toInt();
            LeerlingRecord proef = r;
            if (!zetCijfer(proef, wat, cijfer))
                return fout("alleen cijfer1..cijfer6 kunnen worden gezet");
            const auto plaats = bestand.WijzigLeerling(Leerlingbestand::Leerling::van(klasNaam, r),
                                                       {klas->klas, int(&r - klas->leerlingen.data()) + 1},
                                                       [&](LeerlingRecord& nu) { zetCijfer(nu, wat, cijfer); });
            return plaats && plaats->klas != 0 ? 0 : fout("het cijfer is niet bewaard");
        }
        const QString w = waarde(r, a[5]);
        if (w.isNull())
            return fout("onbekende waarde");
        std::printf("%s\n", qPrintable(w));
        return 0;
    }
    return a.size() == 3 ? 0 : fout("de leerling staat niet in de klas");
}
