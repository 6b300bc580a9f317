// SPDX-License-Identifier: EUPL-1.2
#include "Datamap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef GLIJPEIL_VERSIE
#define GLIJPEIL_VERSIE "onbekend"
#endif

namespace Datamap {

namespace {

Opdracht fout(const QString& tekst)
{
    Opdracht o;
    o.soort = Opdracht::Soort::Fout;
    o.fout = tekst;
    return o;
}

// The folder a setting names, or why it names none.
struct Regel {
    QString map;
    QString fout;
};

Regel leesInstellingen(const QString& bestand)
{
    QFile f(bestand);
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {{}, QStringLiteral("Het instellingsbestand %1 kan niet worden gelezen (%2).").arg(bestand, f.errorString())};
    const QStringList regels = QString::fromUtf8(f.readAll()).split(u'\n');
    Regel gevonden;
    bool genoemd = false;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString regel = regels[i].trimmed();
        if (regel.isEmpty() || regel.startsWith(u'#') || regel.startsWith(u';'))
            continue;
        const qsizetype is = regel.indexOf(u'=');
        // An administrator's typing error must not quietly send the pupils'
        // data elsewhere: a line that is not understood stops the start.
        if (is < 0 || regel.left(is).trimmed().compare(u"map", Qt::CaseInsensitive) != 0)
            return {{}, QStringLiteral("Regel %1 van het instellingsbestand %2 is niet te begrijpen: \"%3\". "
                                       "Er hoort alleen een regel als map=/pad/naar/de/map in te staan.")
                            .arg(i + 1)
                            .arg(bestand, regel)};
        if (genoemd)
            return {{}, QStringLiteral("Het instellingsbestand %1 noemt de map meer dan eens (regel %2).").arg(bestand).arg(i + 1)};
        genoemd = true;
        QString waarde = regel.mid(is + 1).trimmed();
        if (waarde.size() >= 2 && waarde.startsWith(u'"') && waarde.endsWith(u'"'))
            waarde = waarde.mid(1, waarde.size() - 2);
        if (waarde.isEmpty())
            return {{}, QStringLiteral("Het instellingsbestand %1 noemt geen map (regel %2).").arg(bestand).arg(i + 1)};
        // Relative to what? Every workstation starts the program elsewhere.
        if (!QDir::isAbsolutePath(waarde))
            return {{}, QStringLiteral("Het instellingsbestand %1 noemt de map %2: dat moet een volledig pad zijn, beginnend met /.")
                            .arg(bestand, waarde)};
        gevonden.map = QDir::cleanPath(waarde);
    }
    return gevonden;
}

// A folder named by the option or the setting must be there: a share that is
// not mounted would otherwise leave the pupils in an empty folder.
QString controleer(const QString& map, const QString& herkomst)
{
    const QFileInfo info(map);
    if (!info.exists())
        return QStringLiteral("De map met de leerlinggegevens bestaat niet of is niet te bereiken: %1 (%2).\r\n\r\n"
                              "Is de netwerkschijf gekoppeld? Vraag de systeembeheerder om hiernaar te kijken.")
            .arg(map, herkomst);
    if (!info.isDir())
        return QStringLiteral("%1 is geen map (%2). Daarin kunnen de leerlinggegevens niet staan.\r\n\r\n"
                              "Vraag de systeembeheerder om hiernaar te kijken.")
            .arg(map, herkomst);
    return {};
}

} // namespace

Opdracht leesOpdracht(const QStringList& argumenten)
{
    Opdracht o;
    o.rest << argumenten.value(0);
    bool mapGegeven = false;
    for (qsizetype i = 1; i < argumenten.size(); ++i) {
        const QString& a = argumenten[i];
        if (a == u"--help" || a == u"-h") {
            o.soort = Opdracht::Soort::Hulp;
            return o;
        }
        if (a == u"--version") {
            o.soort = Opdracht::Soort::Versie;
            return o;
        }
        if (a == u"--map" || a.startsWith(u"--map=")) {
            if (mapGegeven)
                return fout(QStringLiteral("--map mag maar een keer worden gegeven."));
            mapGegeven = true;
            if (a == u"--map") {
                if (i + 1 >= argumenten.size())
                    return fout(QStringLiteral("Na --map hoort de naam van een map."));
                o.map = argumenten[++i];
            } else {
                o.map = a.mid(6);
            }
            if (o.map.isEmpty())
                return fout(QStringLiteral("Na --map hoort de naam van een map."));
            continue;
        }
        // Qt's own options have one dash; two dashes are ours.
        if (a.startsWith(u"--"))
            return fout(QStringLiteral("Onbekende optie: %1").arg(a));
        o.rest << a;
    }
    return o;
}

QString hulptekst(const QString& programmabestanden)
{
    return QStringLiteral(
               "Gebruik: glijpeil [--map MAP]\n"
               "\n"
               "Glijpeil leert leerlingen werken met de glijpeiler (de schuifmaat).\n"
               "\n"
               "  --map MAP    de map met het leerlingbestand, de instellingen, de\n"
               "               referentiewaarden en de afdrukken (een relatieve naam\n"
               "               telt vanaf de huidige map)\n"
               "  --help       deze hulp\n"
               "  --version    het versienummer\n"
               "\n"
               "Zonder --map geldt de map die het instellingsbestand %1\n"
               "noemt (een regel map=/pad/naar/de/map), en zonder dat bestand de map\n"
               "van het programma zelf. De tekeningen van de werkstukken (METEN3.BMP,\n"
               "METEN4.BMP) komen uit die map, en anders uit %2.\n")
        .arg(instellingsbestand(), programmabestanden);
}

QString versietekst()
{
    return QStringLiteral("glijpeil " GLIJPEIL_VERSIE "\n");
}

QString instellingsbestand()
{
    const QString test = qEnvironmentVariable("GLIJPEIL_CONF");
    return test.isEmpty() ? Instellingsbestand : test;
}

QString programmabestanden(const QString& programmamap)
{
    return QDir::cleanPath(programmamap + QStringLiteral("/../share/glijpeil"));
}

Keuze kies(const QString& optie, const QString& instellingen, const QString& programmamap, const QString& werkmap)
{
    if (!optie.isEmpty()) {
        const QString map = QDir::cleanPath(QDir(werkmap).absoluteFilePath(optie));
        return {map, controleer(map, QStringLiteral("genoemd bij --map"))};
    }
    const Regel regel = leesInstellingen(instellingen);
    if (!regel.fout.isEmpty())
        return {{}, regel.fout};
    if (!regel.map.isEmpty())
        return {regel.map, controleer(regel.map, QStringLiteral("genoemd in %1").arg(instellingen))};
    return {programmamap, {}};
}

} // namespace Datamap
