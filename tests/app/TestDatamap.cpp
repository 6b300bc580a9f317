// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include "app/Datamap.h"
#include "lessons/measuring/Werkstukbeeld.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Where the program keeps its data and finds its pictures: the command line,
// the administrator's setting file and the program folder, in that order.
class TestDatamap : public QObject {
    Q_OBJECT

    // A scratch tree: the program folder, a working folder, a share as a
    // FUSE client shows it, a folder nobody may write, a plain file.
    struct Boom {
        // Each tree lives in its own temporary folder; pad joins a name under its root.
        TijdelijkeMap t;
        QString pad(const QString& naam) const { return t.pad() + u'/' + naam; }
        Boom()
        {
            // The share's path contains a colon and a blank, the way a FUSE SMB client mounts it,
            // so path handling is tried on both characters.
            for (const auto* m : {u"programma", u"werk/klas", u"mnt/smb1/127.0.0.1:44445/glijpeil/Data 2B", u"dicht"})
                QDir().mkpath(pad(QString::fromUtf16(m)));
            t.schrijf(u"bestand"_s, "geen map");
            // "dicht" may be listed and entered by its owner and others, but nobody may write in
            // it.
            QFile::setPermissions(pad(u"dicht"_s), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        }
        // The destructor body runs before member t is destroyed, so write rights come back first
        // and the temporary folder can then remove "dicht" with everything in it.
        ~Boom() { QFile::setPermissions(pad(u"dicht"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
        // {tmp} stands for the tree, so that the table can name its folders.
        QString vul(QString s) const { return s.replace(u"{tmp}"_s, t.pad()); }
    };

    // The exact stderr of a window start without a display, in Dutch and in English, as the
    // terminal test compares it.
    static inline const QString GeenBeeldscherm =
        u"glijpeil: er is geen beeldscherm om het programma op te tonen (DISPLAY). Zonder beeldscherm werkt:\n"
        u"          glijpeil --controleer   (de gegevensmap nakijken)\n"
        u"glijpeil: there is no display to show the program on (DISPLAY). Without a display, this works:\n"
        u"          glijpeil --controleer   (check the data folder)\n"_s;

    // The expected message for a folder that cannot be reached. herkomst says where the folder was
    // named, either the option or the setting file. It uses CRLF breaks, which deTerminal turns
    // into plain newlines for the terminal.
    static QString ontbreekt(const QString& map, const QString& herkomst)
    {
        return u"De map met de leerlinggegevens bestaat niet of is niet te bereiken: %1 (%2).\r\n\r\n"
               u"Is de netwerkschijf gekoppeld? Vraag de systeembeheerder om hiernaar te kijken."_s.arg(map, herkomst);
    }

private slots:
    // When a row expects an error and gives no folder, the chosen folder is not compared (see
    // kiesDeMap).
    void kiesDeMap_data()
    {
        QTest::addColumn<QString>("optie");
        QTest::addColumn<QString>("instelling"); // the setting file's text; null: no file
        QTest::addColumn<QString>("map");        // the folder chosen
        QTest::addColumn<QString>("fout");

        // A null string: for optie it means no --map; for instelling it means no setting file is
        // written at all.
        const QString geen;
        const QString deel = u"{tmp}/mnt/smb1/127.0.0.1:44445/glijpeil/Data 2B"_s;
        const QString conf = u"{tmp}/glijpeil.conf"_s;
        QTest::newRow("nothing: the program folder") << geen << geen << u"{tmp}/programma"_s << geen;
        // Comment lines beginning with # or ; and blank lines count as no setting, so the program
        // folder is used.
        QTest::newRow("a setting file of comments only") << geen << u"# map=/ergens\n; ook niet\n\n"_s << u"{tmp}/programma"_s << geen;
        QTest::newRow("the setting") << geen << u"map={tmp}/werk/klas\n"_s << u"{tmp}/werk/klas"_s << geen;
        // Blanks around the key, around the value and after the line, quotes and a trailing slash
        // are all dropped: the folder comes out as deel with no slash.
        QTest::newRow("the setting, on a share, quoted, blanks around")
            << geen << u"# the school's share\n  map = \"%1/\"  \n"_s.arg(deel) << deel << geen;
        // The option is chosen even though the setting names a folder that exists.
        QTest::newRow("the option over the setting") << u"{tmp}/werk"_s << u"map={tmp}/werk/klas\n"_s << u"{tmp}/werk"_s << geen;
        // A relative option is resolved against the working folder, the fourth argument of kies
        // ({tmp}/werk), giving {tmp}/werk/klas.
        QTest::newRow("the option, relative") << u"klas"_s << geen << u"{tmp}/werk/klas"_s << geen;
        // {tmp}/werk/../mnt/... is cleaned to the share's path itself, so the ".." does not stay
        // in the result.
        QTest::newRow("the option, relative, upwards") << u"../mnt/smb1/127.0.0.1:44445/glijpeil/Data 2B"_s << geen << deel << geen;
        QTest::newRow("the option, on a share") << deel << geen << deel << geen;
        // Chosen all the same: the pupil file says what it says of any
        // read-only folder (see alleenLezendeMap).
        QTest::newRow("the option, a folder nobody may write") << u"{tmp}/dicht"_s << geen << u"{tmp}/dicht"_s << geen;
        // A setting naming an unwritable folder is accepted just as the option is.
        QTest::newRow("the setting, a folder nobody may write") << geen << u"map={tmp}/dicht"_s << u"{tmp}/dicht"_s << geen;

        // A missing option is an error even when the setting names a good folder: there is no
        // fallback. The resolved folder is still reported beside the error.
        QTest::newRow("the option, missing")
            << u"weg"_s << u"map={tmp}/werk/klas\n"_s << u"{tmp}/werk/weg"_s << ontbreekt(u"{tmp}/werk/weg"_s, u"genoemd bij --map"_s);
        // When the folder came from the setting, the message names the setting file's full path.
        QTest::newRow("the setting, missing (a share not mounted)")
            << geen << u"map={tmp}/mnt/smb2/glijpeil\n"_s << u"{tmp}/mnt/smb2/glijpeil"_s
            << ontbreekt(u"{tmp}/mnt/smb2/glijpeil"_s, u"genoemd in "_s + conf);
        // Unlike the other errors, this message begins with the path and not with a general
        // sentence.
        QTest::newRow("the option, a file") << u"{tmp}/bestand"_s << geen << u"{tmp}/bestand"_s
                                            << u"{tmp}/bestand is geen map (genoemd bij --map). Daarin kunnen de leerlinggegevens niet staan."
                                               u"\r\n\r\nVraag de systeembeheerder om hiernaar te kijken."_s;
        // A relative setting is refused, although a relative option is resolved; no folder is
        // given, so none is compared.
        QTest::newRow("the setting, relative")
            << geen << u"map=klas\n"_s << geen
            << u"Het instellingsbestand %1 noemt de map klas: dat moet een volledig pad zijn, beginnend met /."_s.arg(conf);
        // Line numbers count from 1 and include every line of the file.
        QTest::newRow("the setting, empty") << geen << u"map=\n"_s << geen
                                            << u"Het instellingsbestand %1 noemt geen map (regel 1)."_s.arg(conf);
        QTest::newRow("the setting, a typing error")
            << geen << u"# school\nmpa=/srv/glijpeil\n"_s << geen
            << u"Regel 2 van het instellingsbestand %1 is niet te begrijpen: \"mpa=/srv/glijpeil\". "
               u"Er hoort alleen een regel als map=/pad/naar/de/map in te staan."_s.arg(conf);
        // The second line is the error even though both folders exist.
        QTest::newRow("the setting, twice") << geen << u"map={tmp}/werk\nmap={tmp}/dicht\n"_s << geen
                                            << u"Het instellingsbestand %1 noemt de map meer dan eens (regel 2)."_s.arg(conf);
    }
    // The setting file's path is always passed to kies; whether the file exists depends on the
    // row.
    void kiesDeMap()
    {
        QFETCH(QString, optie);
        QFETCH(QString, instelling);
        QFETCH(QString, map);
        QFETCH(QString, fout);
        Boom boom;
        const QString conf = boom.pad(u"glijpeil.conf"_s);
        // {tmp} is filled in before writing, so the file holds real absolute paths.
        if (!instelling.isNull())
            boom.t.schrijf(u"glijpeil.conf"_s, boom.vul(instelling).toUtf8());
        const Datamap::Keuze keuze = Datamap::kies(boom.vul(optie), conf, boom.pad(u"programma"_s), boom.pad(u"werk"_s));
        QCOMPARE(keuze.fout, boom.vul(fout));
        // The folder is compared on success, and also on those failures where the row names one.
        if (fout.isEmpty() || !map.isEmpty())
            QCOMPARE(keuze.map, boom.vul(map));
    }

    // An installed program without a setting makes nothing among the
    // system's programs: one message names the setting file and --map. A
    // copy in a folder of its own (the build folder) uses that folder.
    void zonderInstelling_data()
    {
        // geweigerd: whether the program folder is refused as a data folder.
        QTest::addColumn<QString>("programmamap");
        QTest::addColumn<bool>("geweigerd");
        QTest::newRow("/usr/bin") << u"/usr/bin"_s << true;
        QTest::newRow("/usr/local/bin") << u"/usr/local/bin"_s << true;
        QTest::newRow("/bin") << u"/bin"_s << true;
        QTest::newRow("/usr/games") << u"/usr/games"_s << true;
        QTest::newRow("a build folder") << u"{tmp}/programma"_s << false;
        // A folder under the temporary tree is accepted however its last part is named.
        QTest::newRow("a name that only begins like /usr") << u"{tmp}/usrbin"_s << false;
    }
    void zonderInstelling()
    {
        QFETCH(QString, programmamap);
        QFETCH(bool, geweigerd);
        Boom boom;
        const QString prog = boom.vul(programmamap);
        // The system folders already exist; only the temporary ones are made here.
        QDir().mkpath(prog);
        const QString conf = boom.pad(u"glijpeil.conf"_s);
        // A setting file holding only a comment, so the choice falls to the program folder.
        boom.t.schrijf(u"glijpeil.conf"_s, "# map=/ergens\n");
        const Datamap::Keuze keuze = Datamap::kies({}, conf, prog, boom.pad(u"werk"_s));
        // The choice is the program folder whether it is refused or accepted; only fout and map
        // differ.
        QCOMPARE(keuze.herkomst, Datamap::Herkomst::Programmamap);
        if (!geweigerd) {
            QCOMPARE(keuze.fout, QString());
            QCOMPARE(keuze.map, prog);
            return;
        }
        QCOMPARE(keuze.map, QString());
        QCOMPARE(keuze.fout, u"Er is nog geen map voor de leerlinggegevens ingesteld.\r\n\r\n"
                             u"Het programma staat in %1, en daar horen geen leerlinggegevens. "
                             u"De systeembeheerder zet de map van de school in het instellingsbestand %2, met een regel als\r\n\r\n"
                             u"map=/mnt/school/glijpeil\r\n\r\nof start het programma met: glijpeil --map MAP"_s.arg(prog, conf));
        // The option and the setting still point such a program at its data.
        QCOMPARE(Datamap::kies(boom.pad(u"werk/klas"_s), conf, prog, boom.pad(u"werk"_s)).fout, QString());
        // The setting file is rewritten with a real line, and that folder is chosen without an
        // option.
        boom.t.schrijf(u"glijpeil.conf"_s, boom.vul(u"map={tmp}/werk/klas\n"_s).toUtf8());
        QCOMPARE(Datamap::kies({}, conf, prog, boom.pad(u"werk"_s)).map, boom.pad(u"werk/klas"_s));
    }

    // The tests point the program at a setting file of their own; a
    // workstation reads the administrator's.
    void hetInstellingsbestand()
    {
        // qgetenv gives a null array when the variable is unset, so the check further on can tell
        // unset from set-but-empty and restore either case.
        const QByteArray oud = qgetenv("GLIJPEIL_CONF");
        qunsetenv("GLIJPEIL_CONF");
        // Without the variable, the administrator's file under /etc is used.
        QCOMPARE(Datamap::instellingsbestand(), u"/etc/glijpeil/glijpeil.conf"_s);
        qputenv("GLIJPEIL_CONF", "/tmp/proef.conf");
        QCOMPARE(Datamap::instellingsbestand(), u"/tmp/proef.conf"_s);
        if (oud.isNull())
            qunsetenv("GLIJPEIL_CONF");
        else
            qputenv("GLIJPEIL_CONF", oud);
        // An installed binary in /usr/bin finds its shipped files under /usr/share/glijpeil.
        QCOMPARE(Datamap::programmabestanden(u"/usr/bin"_s), u"/usr/share/glijpeil"_s);
    }

    // rest is the argument list left for Qt: the program name plus any option the program does not
    // read itself.
    void deOpdracht_data()
    {
        using S = Datamap::Opdracht::Soort;
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<S>("soort");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QStringList>("rest");
        QTest::addColumn<QString>("fout");
        // The program name alone, which every accepted command keeps as its rest.
        const QStringList alleen{u"glijpeil"_s};
        const QString moetMap = u"Na --map hoort de naam van een map."_s;
        QTest::newRow("nothing") << alleen << S::Starten << QString() << alleen << QString();
        QTest::newRow("--map DIR") << QStringList{u"glijpeil"_s, u"--map"_s, u"/srv/gedeeld/glijpeil"_s} << S::Starten
                                   << u"/srv/gedeeld/glijpeil"_s << alleen << QString();
        // The =-form keeps a blank inside the value.
        QTest::newRow("--map=DIR, with a blank") << QStringList{u"glijpeil"_s, u"--map=Data 2B"_s} << S::Starten << u"Data 2B"_s << alleen
                                                 << QString();
        // Qt's options and their values pass through in their own order; only --map and its value
        // are taken out.
        QTest::newRow("Qt's own options are passed on")
            << QStringList{u"glijpeil"_s, u"-platform"_s, u"xcb"_s, u"--map"_s, u"d"_s, u"-session"_s, u"s1"_s} << S::Starten << u"d"_s
            << QStringList{u"glijpeil"_s, u"-platform"_s, u"xcb"_s, u"-session"_s, u"s1"_s} << QString();
        // --help wins over an earlier --map, whose value is still read.
        QTest::newRow("--help") << QStringList{u"glijpeil"_s, u"--map"_s, u"d"_s, u"--help"_s} << S::Hulp << u"d"_s << alleen << QString();
        QTest::newRow("-h") << QStringList{u"glijpeil"_s, u"-h"_s} << S::Hulp << QString() << alleen << QString();
        QTest::newRow("--version") << QStringList{u"glijpeil"_s, u"--version"_s} << S::Versie << QString() << alleen << QString();
        QTest::newRow("--controleer") << QStringList{u"glijpeil"_s, u"--controleer"_s} << S::Controleren << QString() << alleen << QString();
        // --check gives the same command as --controleer, and --map still applies to it.
        QTest::newRow("--check --map DIR") << QStringList{u"glijpeil"_s, u"--check"_s, u"--map"_s, u"d"_s} << S::Controleren << u"d"_s
                                           << alleen << QString();
        // --map as the last argument and --map= with nothing after it give the same message.
        QTest::newRow("--map at the end") << QStringList{u"glijpeil"_s, u"--map"_s} << S::Fout << QString() << alleen << moetMap;
        QTest::newRow("--map= empty") << QStringList{u"glijpeil"_s, u"--map="_s} << S::Fout << QString() << alleen << moetMap;
        QTest::newRow("--map twice") << QStringList{u"glijpeil"_s, u"--map"_s, u"a"_s, u"--map=b"_s} << S::Fout << QString() << alleen
                                     << u"--map mag maar een keer worden gegeven."_s;
        // An unknown option is an error, not passed on to Qt like -platform.
        QTest::newRow("unknown") << QStringList{u"glijpeil"_s, u"--kaart"_s, u"d"_s} << S::Fout << QString() << alleen
                                 << u"Onbekende optie: --kaart"_s;
    }
    void deOpdracht()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(Datamap::Opdracht::Soort, soort);
        QFETCH(QString, map);
        QFETCH(QStringList, rest);
        QFETCH(QString, fout);
        const Datamap::Opdracht o = Datamap::leesOpdracht(argumenten);
        QCOMPARE(o.soort, soort);
        QCOMPARE(o.fout, fout);
        // After an error, map and rest are not checked.
        if (soort != Datamap::Opdracht::Soort::Fout) {
            QCOMPARE(o.map, map);
            QCOMPARE(o.rest, rest);
        }
    }

    // The program itself answers in the terminal and opens no window: no
    // display is needed.
    void deTerminal_data()
    {
        // uit must appear somewhere in stdout, and an empty uit demands an empty stdout; fouten
        // must equal stderr exactly.
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("uit");
        QTest::addColumn<QString>("fouten");
        // The version comes from the build as a string literal joined to the expected text.
        QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << u"glijpeil " GLIJPEIL_VERSIE_VERWACHT "\n"_s << QString();
        // --help exits 0 without looking at the folder named before it.
        QTest::newRow("--help") << QStringList{u"--map"_s, u"/nergens"_s, u"--help"_s} << 0 << u"  --map MAP      de map met het leerlingbestand"_s
                                << QString();
        // The same help text holds both languages.
        QTest::newRow("--help, in English too") << QStringList{u"--help"_s} << 0 << u"  --map DIR      the folder with the pupil file"_s
                                                << QString();
        // A usage error exits 2 and prints only to stderr, with a pointer to --help.
        QTest::newRow("unknown") << QStringList{u"--kaart"_s} << 2 << QString()
                                 << u"glijpeil: Onbekende optie: --kaart\nZie: glijpeil --help\n"_s;
        // Where the toolkit would abort for want of a display, the program says what is wrong.
        QTest::newRow("a data folder that is not there")
            << QStringList{u"--map"_s, u"/nergens/lokaal-12"_s} << 1 << QString()
            << u"glijpeil: "_s + ontbreekt(u"/nergens/lokaal-12"_s, u"genoemd bij --map"_s).replace(u"\r\n"_s, u"\n"_s) + u"\n"_s + GeenBeeldscherm;
        // Even a good folder ends with code 1 when there is no display; the folder check itself
        // prints nothing.
        QTest::newRow("a good data folder, no display") << QStringList{u"--map"_s, u"{tmp}"_s} << 1 << QString() << GeenBeeldscherm;
        // --controleer needs no display and writes its report to stdout; a missing folder gives
        // code 1.
        QTest::newRow("--controleer, a data folder that is not there")
            << QStringList{u"--controleer"_s, u"--map"_s, u"/nergens/lokaal-12"_s} << 1
            << u"[FOUT/ERROR]     De map met de leerlinggegevens bestaat niet of is niet te bereiken: /nergens/lokaal-12 (genoemd bij --map)."_s
            << QString();
        // A good folder gives code 0 and a closing line with zero errors and zero warnings.
        QTest::newRow("--controleer, a good data folder") << QStringList{u"--controleer"_s, u"--map"_s, u"{tmp}"_s} << 0
                                                          << u"Result: 0 error(s), 0 warning(s): the program can work in this folder. (code 0)"_s
                                                          << QString();
    }
    void deTerminal()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(int, code);
        QFETCH(QString, uit);
        QFETCH(QString, fouten);
        // The folder that replaces {tmp} in the arguments.
        TijdelijkeMap map;
        argumenten.replaceInStrings(u"{tmp}"_s, map.pad());
        QProcess p;
        // All three variables are removed so the child cannot find a display and no platform is
        // forced. It then behaves as on a workstation started without a screen.
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.remove(u"DISPLAY"_s);
        omgeving.remove(u"WAYLAND_DISPLAY"_s);
        omgeving.remove(u"QT_QPA_PLATFORM"_s);
        p.setProcessEnvironment(omgeving);
        // GLIJPEIL_PROGRAMMA is the path of the built program, set at build time.
        p.start(QStringLiteral(GLIJPEIL_PROGRAMMA), argumenten);
        // A program that waited for a display would run into this 30-second limit.
        QVERIFY(p.waitForFinished(30'000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), code);
        const QString gezien = QString::fromUtf8(p.readAllStandardOutput());
        // On failure the whole stdout is shown.
        QVERIFY2(uit.isEmpty() ? gezien.isEmpty() : gezien.contains(uit), qPrintable(gezien));
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), fouten);
    }

    void hetWerkstukbeeld_data()
    {
        QTest::addColumn<QStringList>("inDeMap");       // files in the data folder
        QTest::addColumn<QStringList>("meegeleverd");   // files installed with the program
        QTest::addColumn<bool>("geinstalleerd");        // whether the program was installed at all
        QTest::addColumn<QString>("verwacht");          // {data}/ or {prog}/ and a name
        // A picture in the data folder is used before the installed one.
        QTest::newRow("in the data folder") << QStringList{u"METEN3.BMP"_s} << QStringList{u"METEN3.BMP"_s} << true << u"{data}/METEN3.BMP"_s;
        // The name is matched without regard to letter case, and the data folder's own spelling is
        // returned.
        QTest::newRow("in the data folder, small letters") << QStringList{u"meten3.bmp"_s} << QStringList{u"METEN3.BMP"_s} << true
                                                           << u"{data}/meten3.bmp"_s;
        // The data folder only has picture 4, so picture 3 comes from the program's files.
        QTest::newRow("installed only") << QStringList{u"METEN4.BMP"_s} << QStringList{u"METEN3.BMP"_s} << true << u"{prog}/METEN3.BMP"_s;
        // When found nowhere, the data folder's path is still returned.
        QTest::newRow("nowhere") << QStringList() << QStringList{u"METEN4.BMP"_s} << true << u"{data}/METEN3.BMP"_s;
        // A null program folder means not installed, so only the data folder is looked in.
        QTest::newRow("not installed") << QStringList() << QStringList{u"METEN3.BMP"_s} << false << u"{data}/METEN3.BMP"_s;
        // Something of that name in the data folder is the school's, even a folder: it is reported.
        QTest::newRow("a folder of that name in the data folder") << QStringList{u"Meten3.bmp/"_s} << QStringList{u"METEN3.BMP"_s} << true
                                                                  << u"{data}/Meten3.bmp"_s;
    }
    void hetWerkstukbeeld()
    {
        QFETCH(QStringList, inDeMap);
        QFETCH(QStringList, meegeleverd);
        QFETCH(bool, geinstalleerd);
        QFETCH(QString, verwacht);
        TijdelijkeMap data, prog;
        // A name ending in / becomes a folder instead of a file.
        for (const QString& n : inDeMap) {
            if (n.endsWith(u'/'))
                QDir().mkdir(data.bestand(n.chopped(1)));
            else
                data.schrijf(n, "BM");
        }
        for (const QString& n : meegeleverd)
            prog.schrijf(n, "BM");
        // The 3 selects METEN3.BMP, as every row's expected name shows.
        const QString pad = Werkstukbeeld::pad(data.pad(), geinstalleerd ? prog.pad() : QString(), 3);
        QCOMPARE(pad, QString(verwacht).replace(u"{data}"_s, data.pad()).replace(u"{prog}"_s, prog.pad()));
    }

    // A data folder nobody may write gets the message of any read-only
    // folder: the classes are shown, nothing is lost.
    void alleenLezendeMap()
    {
        // root passes the permission check, so the read-only start could not be shown.
        if (::geteuid() == 0)
            QSKIP("root may write in a read-only folder");
        Boom boom;
        QDir().mkdir(boom.pad(u"gedeeld"_s));
        // Adding a class writes glijpeil.dat, whose bytes are kept to compare after the start.
        Klassen::voegToe(boom.pad(u"gedeeld"_s), u"1A"_s, {u"Jan Jansen"_s});
        const QByteArray voor = [&] { QFile f(boom.pad(u"gedeeld/glijpeil.dat"_s)); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        // Write is taken away after the file exists, so the program finds data it cannot store.
        QFile::setPermissions(boom.pad(u"gedeeld"_s), QFile::ReadOwner | QFile::ExeOwner);
        // The relative option "gedeeld" is resolved against the tree's root, given as the working
        // folder. geen.conf does not exist, so no setting applies.
        const Datamap::Keuze keuze = Datamap::kies(u"gedeeld"_s, boom.pad(u"geen.conf"_s), boom.pad(u"programma"_s), boom.t.pad());
        // kies does not refuse a read-only folder; the warning comes only when the program starts.
        QCOMPARE(keuze.fout, QString());
        Proefprogramma t(keuze.map);
        // The two expected dialogs: the read-only warning and the failed write of GLIJPEIL.INI in
        // the chosen folder.
        t.dialoog.verwacht(u"De map met de leerlinggegevens is alleen-lezen, of dit programma heeft er geen schrijfrechten: "
                           u"de gegevens kunnen worden bekeken, maar er kan niets worden bewaard."
                           u"\r\n\r\nVraag de leraar of de systeembeheerder om hiernaar te kijken."_s);
        t.dialoog.verwacht(u"Het instellingenbestand GLIJPEIL.INI kon niet worden geschreven "
                           u"(in de map %1 mag niet worden geschreven)."_s.arg(keuze.map));
        t.opstarten();
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
        // The start reaches class choice, so the classes are shown despite the warnings.
        QCOMPARE(t.p().SchermToestand, Toestand::KlasKiezen);
        // Write is given back so the file can be read here and the tree removed afterwards.
        QFile::setPermissions(boom.pad(u"gedeeld"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile f(boom.pad(u"gedeeld/glijpeil.dat"_s));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The pupil file is byte for byte what it was before the start.
        QCOMPARE(f.readAll(), voor);
    }
};

GLIJPEIL_TEST_MAIN(TestDatamap)
#include "TestDatamap.moc"
