// SPDX-License-Identifier: EUPL-1.2
#include "Klassen.h"

#include "records/Leerlingbestand.h"

#include <QtTest>

namespace {
// Each helper opens the file anew through this. The first callback always answers false, and any
// message passed to the second ends the test program through qFatal, so a failing file call never
// goes on silently.
Leerlingbestand bestand(const QString& map)
{
    return Leerlingbestand(map, {[] { return false; }, [](const QString& m) { qFatal("%s", qPrintable(m)); }});
}
} // namespace

namespace Klassen {

LeerlingRecord leerling(const QString& klas, const QString& naam, const QString& wachtwoord)
{
    LeerlingRecord r = LeerlingRecord::leeg();
    // The class name and the password are stored with a leading "#"; an empty password stays
    // empty, without the "#".
    r.KlasNaam = QStringLiteral("#") + klas;
    // Example: "Ann Aa" gives Voornaam "Ann", no Tussenvoegsel, Achternaam "Aa"; "Bram|de|Boer"
    // gives "Bram", "de", "Boer"; a single word "Ann" is both Voornaam and Achternaam. Only the
    // second of three or more parts becomes the Tussenvoegsel.
    const QStringList delen = naam.contains(QLatin1Char('|')) ? naam.split(QLatin1Char('|')) : naam.split(QLatin1Char(' '));
    r.Voornaam = delen.value(0);
    r.Tussenvoegsel = delen.size() > 2 ? delen.value(1) : QString();
    r.Achternaam = delen.value(delen.size() - 1);
    if (!wachtwoord.isEmpty())
        r.Wachtwoord = QStringLiteral("#") + wachtwoord;
    return r;
}

int voegToe(const QString& map, const QString& klas, const QStringList& namen)
{
    auto b = bestand(map);
    // The first name builds the class and the rest are added to the class number it returns. An
    // empty list still adds a class, with one record of empty names.
    const auto k = b.VoegKlasToe(leerling(klas, namen.value(0)));
    if (!k || k->uitkomst != Leerlingbestand::Klasopbouw::Gedaan)
        qFatal("cannot add class");
    for (int i = 1; i < namen.size(); ++i) {
        const auto p = b.VoegLeerlingToe(k->klas, leerling(klas, namen[i]));
        if (!p || p->uitkomst != Leerlingbestand::Toevoeging::Gedaan)
            qFatal("cannot add pupil");
    }
    return k->klas;
}

LeerlingRecord lees(const QString& map, int nummer)
{
    LeerlingRecord r;
    if (!bestand(map).LeesRecord(nummer, r))
        qFatal("cannot read the pupil file");
    return r;
}

LeerlingRecord opSchijf(const QString& map, int nummer)
{
    QFile f(map + QLatin1Char('/') + Leerlingbestand::Naam);
    // Record numbers count from 1: record 3 starts at 2 * Grootte. The qint64 cast keeps the
    // product from overflowing an int.
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(nummer - 1) * LeerlingRecord::Grootte))
        qFatal("cannot read the pupil file");
    return decodeer(f.read(LeerlingRecord::Grootte));
}

void schrijf(const QString& map, int nummer, const LeerlingRecord& r)
{
    if (!bestand(map).SchrijfRecord(nummer, r))
        qFatal("cannot write the pupil file");
}

} // namespace Klassen
