// SPDX-License-Identifier: EUPL-1.2
#include "Datamap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef GLIJPEIL_VERSIE
// A build that defines no version makes --version answer "glijpeil onbekend".
#define GLIJPEIL_VERSIE "onbekend"
#endif

namespace Datamap {

namespace {

// Builds a Fout answer carrying only the message. leesOpdracht returns it at the first error it
// meets, so whatever was parsed before is dropped.
Opdracht fout(const QString& tekst)
{
    Opdracht o;
    o.soort = Opdracht::Soort::Fout;
    o.fout = tekst;
    return o;
}

// The folder a setting names, or why it names none.
struct Regel {
    // Both fields empty means the file names no folder, either because it does not exist or
    // because it holds only blank and comment lines; a non-empty fout stops the start.
    QString map;
    QString fout;
};

// A missing file is not an error: the empty Regel lets kies fall back to the program folder.
Regel leesInstellingen(const QString& bestand)
{
    QFile f(bestand);
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {{}, QStringLiteral("Het instellingsbestand %1 kan niet worden gelezen (%2).").arg(bestand, f.errorString())};
    // Splitting on '\n' alone also serves files with CRLF endings, because trimmed() below drops
    // the '\r'.
    const QStringList regels = QString::fromUtf8(f.readAll()).split(u'\n');
    Regel gevonden;
    bool genoemd = false;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString regel = regels[i].trimmed();
        if (regel.isEmpty() || regel.startsWith(u'#') || regel.startsWith(u';'))
            continue;
        // The key is trimmed and compared without case, so "Map = /srv/x" is accepted, with value
        // "/srv/x".
        const qsizetype is = regel.indexOf(u'=');
        // An administrator's typing error must not quietly send the pupils'
        // data elsewhere: a line that is not understood stops the start.
        if (is < 0 || regel.left(is).trimmed().compare(u"map", Qt::CaseInsensitive) != 0)
            return {{}, QStringLiteral("Regel %1 van het instellingsbestand %2 is niet te begrijpen: \"%3\". "
                                       "Er hoort alleen een regel als map=/pad/naar/de/map in te staan.")
                            .arg(i + 1)
                            .arg(bestand, regel)};
        // A second map line is refused even when it repeats the same folder.
        if (genoemd)
            return {{}, QStringLiteral("Het instellingsbestand %1 noemt de map meer dan eens (regel %2).").arg(bestand).arg(i + 1)};
        genoemd = true;
        QString waarde = regel.mid(is + 1).trimmed();
        // One pair of surrounding quotes is removed, so "/mnt/a b" in quotes gives /mnt/a b. The
        // size check keeps a lone " from being treated as both quotes.
        if (waarde.size() >= 2 && waarde.startsWith(u'"') && waarde.endsWith(u'"'))
            waarde = waarde.mid(1, waarde.size() - 2);
        if (waarde.isEmpty())
            return {{}, QStringLiteral("Het instellingsbestand %1 noemt geen map (regel %2).").arg(bestand).arg(i + 1)};
        // Relative to what? Every workstation starts the program elsewhere.
        if (!QDir::isAbsolutePath(waarde))
            return {{}, QStringLiteral("Het instellingsbestand %1 noemt de map %2: dat moet een volledig pad zijn, beginnend met /.")
                            .arg(bestand, waarde)};
        // For example, /mnt/school//glijpeil/ becomes /mnt/school/glijpeil.
        gevonden.map = QDir::cleanPath(waarde);
    }
    return gevonden;
}

// A folder named by the option or the setting must be there: a share that is
// not mounted would otherwise leave the pupils in an empty folder.
QString bestaatAls(const QString& map, const QString& herkomst)
{
    // QFileInfo is given the folder as named: a relative path here would count from the current
    // folder.
    const QFileInfo info(map);
    if (!info.exists())
        return QStringLiteral("De map met de leerlinggegevens bestaat niet of is niet te bereiken: %1 (%2).\r\n\r\n"
                              "Is de netwerkschijf gekoppeld? Vraag de systeembeheerder om hiernaar te kijken.")
            .arg(map, herkomst);
    if (!info.isDir())
        return QStringLiteral("%1 is geen map (%2). Daarin kunnen de leerlinggegevens niet staan.\r\n\r\n"
                              "Vraag de systeembeheerder om hiernaar te kijken.")
            .arg(map, herkomst);
    // Empty means the folder is there. Whether it can be written is left to later checks.
    return {};
}

// An installed program started without a setting: it must not make the
// pupils' files among the system's programs (as root it could, and the
// package would never remove them), nor show the pupils a row of boxes.
QString geenInstelling(const QString& instellingen, const QString& programmamap)
{
    return QStringLiteral("Er is nog geen map voor de leerlinggegevens ingesteld.\r\n\r\n"
                          "Het programma staat in %1, en daar horen geen leerlinggegevens. "
                          "De systeembeheerder zet de map van de school in het instellingsbestand %2, "
                          "met een regel als\r\n\r\n"
                          "map=/mnt/school/glijpeil\r\n\r\n"
                          "of start het programma met: glijpeil --map MAP")
        .arg(programmamap, instellingen);
}

} // namespace

// True for /usr, /bin, /sbin and anything below them. /usr/local/bin counts, but /usrx does not,
// because the prefix must be followed by a slash.
bool isSysteemmap(const QString& map)
{
    // Where Debian and the FHS keep programs; /bin and /sbin lead to /usr on
    // a merged system, but not on every one.
    const QString pad = QDir::cleanPath(QFileInfo(map).canonicalFilePath().isEmpty() ? map : QFileInfo(map).canonicalFilePath());
    for (const QString& stam : {QStringLiteral("/usr"), QStringLiteral("/bin"), QStringLiteral("/sbin")})
        if (pad == stam || pad.startsWith(stam + u'/'))
            return true;
    return false;
}

Opdracht leesOpdracht(const QStringList& argumenten)
{
    Opdracht o;
    // argv[0] stays first in rest so QApplication still gets a program name. value(0) gives an
    // empty string when the list is empty.
    o.rest << argumenten.value(0);
    bool mapGegeven = false;
    for (qsizetype i = 1; i < argumenten.size(); ++i) {
        const QString& a = argumenten[i];
        // --help and --version answer at once, so an unknown option after them is never reported.
        // Before them, an unknown option wins.
        if (a == u"--help" || a == u"-h") {
            o.soort = Opdracht::Soort::Hulp;
            return o;
        }
        if (a == u"--version") {
            o.soort = Opdracht::Soort::Versie;
            return o;
        }
        // Parsing goes on after this option, so "--controleer --map X" checks X. A later --help or
        // --version still takes over.
        if (a == u"--controleer" || a == u"--check") {
            o.soort = Opdracht::Soort::Controleren;
            continue;
        }
        // Both "--map DIR" and "--map=DIR" are accepted. Giving it twice in either form is an
        // error.
        if (a == u"--map" || a.startsWith(u"--map=")) {
            if (mapGegeven)
                return fout(QStringLiteral("--map mag maar een keer worden gegeven."));
            mapGegeven = true;
            if (a == u"--map") {
                if (i + 1 >= argumenten.size())
                    return fout(QStringLiteral("Na --map hoort de naam van een map."));
                // The next argument is taken as the folder whatever it looks like, and it is
                // skipped by the loop.
                o.map = argumenten[++i];
            } else {
                // mid(6) drops the six characters of "--map=".
                o.map = a.mid(6);
            }
            // Catches "--map=" with nothing after it, and an empty next argument.
            if (o.map.isEmpty())
                return fout(QStringLiteral("Na --map hoort de naam van een map."));
            continue;
        }
        // Qt's own options have one dash; two dashes are ours.
        if (a.startsWith(u"--"))
            return fout(QStringLiteral("Onbekende optie: %1").arg(a));
        // Single-dash options and their values, such as -platform xcb, pass through in order for
        // QApplication.
        o.rest << a;
    }
    return o;
}

// %1 is the setting file actually in use (see instellingsbestand), %2 the folder of installed
// files; both texts use the same two arguments.
QString hulptekst(const QString& programmabestanden)
{
    return QStringLiteral(
               "Gebruik: glijpeil [--map MAP] [--controleer]\n"
               "\n"
               "Glijpeil leert leerlingen werken met de glijpeiler (de schuifmaat).\n"
               "\n"
               "  --map MAP      de map met het leerlingbestand, de instellingen, de\n"
               "                 referentiewaarden en de afdrukken (een relatieve naam\n"
               "                 telt vanaf de huidige map)\n"
               "  --controleer   controleert die map zonder venster (ook over ssh):\n"
               "                 schrijven, hernoemen, het slot, de rechten, de vrije\n"
               "                 ruimte; afsluitcode 0 goed, 1 fout, 3 waarschuwing\n"
               "  --help         deze hulp\n"
               "  --version      het versienummer\n"
               "\n"
               "Zonder --map geldt de map die het instellingsbestand %1\n"
               "noemt (een regel map=/pad/naar/de/map). Een geinstalleerd programma\n"
               "start niet zonder die map; een programma in een eigen map (geen\n"
               "systeemmap) gebruikt dan die map. De tekeningen van de werkstukken\n"
               "(METEN3.BMP, METEN4.BMP) komen uit de gegevensmap, en anders uit %2.\n"
               "Fouten komen in het systeemlogboek: journalctl -t glijpeil\n"
               "\n"
               "Usage: glijpeil [--map DIR] [--controleer]\n"
               "\n"
               "Glijpeil teaches pupils to use a vernier caliper.\n"
               "\n"
               "  --map DIR      the folder with the pupil file, the settings, the\n"
               "                 reference values and the printouts (a relative name\n"
               "                 counts from the current folder)\n"
               "  --controleer   checks that folder without a window (over ssh too):\n"
               "  (--check)      writing, renaming, the lock, the rights, free space;\n"
               "                 exit code 0 good, 1 error, 3 warning\n"
               "  --help         this help\n"
               "  --version      the version\n"
               "\n"
               "Without --map the folder named in %1 holds (a line\n"
               "map=/path/to/the/folder). An installed program does not start without\n"
               "it; a program in a folder of its own (not a system folder) then uses\n"
               "that folder. The workpiece pictures (METEN3.BMP, METEN4.BMP) come from\n"
               "the data folder, else from %2.\n"
               "Failures go to the system journal: journalctl -t glijpeil\n")
        .arg(instellingsbestand(), programmabestanden);
}

QString versietekst()
{
    return QStringLiteral("glijpeil " GLIJPEIL_VERSIE "\n");
}

QString instellingsbestand()
{
    // An empty GLIJPEIL_CONF counts as unset.
    const QString test = qEnvironmentVariable("GLIJPEIL_CONF");
    return test.isEmpty() ? Instellingsbestand : test;
}

QString programmabestanden(const QString& programmamap)
{
    // For example, /usr/bin gives /usr/share/glijpeil and /opt/glijpeil/bin gives
    // /opt/glijpeil/share/glijpeil.
    return QDir::cleanPath(programmamap + QStringLiteral("/../share/glijpeil"));
}

Keuze kies(const QString& optie, const QString& instellingen, const QString& programmamap, const QString& werkmap)
{
    if (!optie.isEmpty()) {
        // A relative --map counts from werkmap: with werkmap /home/a, ../data gives /home/data.
        // The setting file is then not read at all, so an error in it does not matter.
        const QString map = QDir::cleanPath(QDir(werkmap).absoluteFilePath(optie));
        return {map, bestaatAls(map, QStringLiteral("genoemd bij --map")), Herkomst::Optie};
    }
    const Regel regel = leesInstellingen(instellingen);
    // An unreadable or malformed setting file stops the start. It does not fall back to the
    // program folder.
    if (!regel.fout.isEmpty())
        return {{}, regel.fout, Herkomst::Instelling};
    if (!regel.map.isEmpty())
        return {regel.map, bestaatAls(regel.map, QStringLiteral("genoemd in %1").arg(instellingen)), Herkomst::Instelling};
    // Reached only when the setting names no folder. The program folder is used unless it lies
    // under /usr, /bin or /sbin.
    if (isSysteemmap(programmamap))
        return {{}, geenInstelling(instellingen, programmamap), Herkomst::Programmamap};
    return {programmamap, {}, Herkomst::Programmamap};
}

} // namespace Datamap
