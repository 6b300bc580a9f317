// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Where the program keeps its data: the pupil file, the settings, the
// reference values and the printouts. By default that is the program's own
// folder (a school that runs the program from its share changes nothing).
// Installed as a package, the program is pointed at the data instead: by the
// command line (--map DIR) or, once for the whole workstation, by the
// administrator's setting file
//
//     /etc/glijpeil/glijpeil.conf        map=/srv/school/glijpeil
//
// The option wins over the file, the file over the program folder. The tests
// name another setting file in the environment variable GLIJPEIL_CONF; a
// workstation has no reason to set it.
#include <QString>
#include <QStringList>

namespace Datamap {

inline const QString Instellingsbestand = QStringLiteral("/etc/glijpeil/glijpeil.conf");

// What the command line asks. Arguments that are not ours (Qt's own, such as
// -platform or -session) are left for QApplication in `rest`. Controleren
// is --controleer: the data folder is checked from a terminal, no window.
struct Opdracht {
    enum class Soort { Starten, Controleren, Hulp, Versie, Fout };
    Soort soort = Soort::Starten;
    QString map;      // --map as typed; empty when not given
    QString fout;     // Fout: what is wrong, in words
    QStringList rest; // the program name first, then what was not ours
};
Opdracht leesOpdracht(const QStringList& argumenten);

// The answers to --help and --version, for the terminal, in Dutch and English.
QString hulptekst(const QString& programmabestanden);
QString versietekst();

// The setting file in use: GLIJPEIL_CONF when set, else Instellingsbestand.
QString instellingsbestand();

// The folder of the files installed with the program (the workpiece pictures
// of a package: /usr/share/glijpeil beside /usr/bin).
QString programmabestanden(const QString& programmamap);

// Where the data folder was named.
enum class Herkomst { Optie, Instelling, Programmamap };

struct Keuze {
    QString map;  // the data folder, absolute
    QString fout; // when not empty: why the program cannot start, in Dutch
    Herkomst herkomst = Herkomst::Programmamap;
};

// A folder of the system's own programs (/usr/bin and the like), where no
// pupil's data belongs and an installed program's users may not write.
bool isSysteemmap(const QString& map);

// The data folder. optie is --map (relative to werkmap, the current
// folder), instellingen the setting file (it need not exist). A folder
// that cannot be written is chosen all the same: the pupil file then says
// what it says of any read-only folder, and the classes can be looked at.
// Without option and setting the program's own folder is chosen, unless it
// is a system folder (an installed program): then nothing is, and fout
// tells the administrator what to set.
Keuze kies(const QString& optie, const QString& instellingen, const QString& programmamap, const QString& werkmap);

} // namespace Datamap
