// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include "app/Mapcontrole.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Schijfproeven::Ernst;

// glijpeil --controleer, as an administrator runs it over ssh: the report's
// lines and the exit code for a good folder, a folder that is not there, an
// installed program without a setting, a folder that cannot be written, a
// pupil file that cannot be written and a setgid folder.
class TestMapcontrole : public QObject {
    Q_OBJECT

    static QString regels(const Mapcontrole::Rapport& r)
    {
        // The full report as text, shown when a check fails.
        return r.tekst();
    }
    // Matches on weight and on the start of the Dutch text only; the English line is not looked
    // at.
    static bool heeft(const Mapcontrole::Rapport& r, Ernst ernst, const QString& begin)
    {
        for (const auto& u : r.regels)
            if (u.ernst == ernst && u.nl.startsWith(begin))
                return true;
        return false;
    }

private slots:
    // soort chooses how the folder is prepared, code is the expected exit code, and ernst is the
    // weight of the line sought.
    void hetVerslag_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("ernst");
        QTest::addColumn<QString>("regel"); // the beginning of a Dutch line of that weight
        // Weights pass through the table as int and are cast back in hetVerslag.
        const int ok = int(Ernst::Goed), fout = int(Ernst::Fout), info = int(Ernst::Info);
        QTest::newRow("a good folder") << u"goed"_s << 0 << ok << u"Het slot: een map exclusief maken (een tweede keer geeft EEXIST)"_s;
        QTest::newRow("a good folder: the whole-file write") << u"goed"_s << 0 << ok
                                                             << u"Een bestand heel vervangen (tijdelijk bestand, hernoemen over het oude) lukt."_s;
        // Two classes with three pupils in all, made by the two voegToe calls in hetVerslag.
        QTest::newRow("a good folder with a class: read under the lock")
            << u"klas"_s << 0 << ok << u"Het leerlingbestand gelezen met zijn slot: 2 klassen, 3 leerlingen."_s;
        QTest::newRow("a good folder: what is there") << u"klas"_s << 0 << info
                                                      << u"Aanwezig: glijpeil.dat. Nog niet: GLIJPEIL.INI, METEN.DAT, kleuren.ini"_s;
        // {map} is replaced with the temporary folder before matching.
        QTest::newRow("a folder that is not there") << u"weg"_s << 1 << fout
                                                    << u"De map met de leerlinggegevens bestaat niet of is niet te bereiken: {map}/weg (genoemd bij --map). Is de netwerkschijf gekoppeld?"_s;
        // An empty option and /usr/bin as the program folder give the installed case without a
        // setting.
        QTest::newRow("installed, no setting") << u"geinstalleerd"_s << 1 << fout << u"Er is nog geen map voor de leerlinggegevens ingesteld. Het programma staat in /usr/bin"_s;
        // The folder gets setgid (02775) before the check runs.
        QTest::newRow("a setgid folder") << u"setgid"_s << 0 << ok << u"Een nieuw bestand krijgt de groep van de map en groepsschrijfrechten: groep "_s;
        QTest::newRow("a folder nobody may write") << u"dicht"_s << 1 << fout << u"Gebruiker "_s;
        QTest::newRow("a pupil file nobody may write") << u"bestand dicht"_s << 1 << fout << u"glijpeil.dat kan door gebruiker "_s;
    }
    void hetVerslag()
    {
        QFETCH(QString, soort);
        QFETCH(int, code);
        QFETCH(int, ernst);
        QFETCH(QString, regel);
        // root writes whatever the rights say, so these two rows would find nothing to report.
        if ((soort == u"dicht" || soort == u"bestand dicht") && ::geteuid() == 0)
            QSKIP("root may write whatever the rights say (tests/e2e/pakket.sh tries it as another user)");
        TijdelijkeMap t;
        const QString conf = t.bestand(u"geen.conf"_s);
        QString optie = t.pad();
        QString programmamap = t.pad();
        // With umask 022 no new file gets group write from the umask, so the setgid row sees only
        // what the check grants. The old mask is restored right after.
        const mode_t umask = ::umask(022);
        if (soort == u"klas" || soort == u"bestand dicht") {
            Klassen::voegToe(t.pad(), u"1A"_s, {u"Jan Jansen"_s, u"Ada Zee"_s});
            Klassen::voegToe(t.pad(), u"2B"_s, {u"Sam Smit"_s});
        }
        if (soort == u"weg")
            optie = t.bestand(u"weg"_s);
        if (soort == u"geinstalleerd") {
            optie.clear();
            programmamap = u"/usr/bin"_s;
        }
        if (soort == u"setgid")
            QVERIFY(::chmod(QFile::encodeName(t.pad()).constData(), 02775) == 0);
        if (soort == u"dicht")
            QVERIFY(::chmod(QFile::encodeName(t.pad()).constData(), 0555) == 0);
        if (soort == u"bestand dicht")
            QVERIFY(::chmod(QFile::encodeName(t.bestand(u"glijpeil.dat"_s)).constData(), 0444) == 0);
        // The arguments are the option, the setting file, the program folder and the working
        // folder, as for Datamap::kies.
        const Mapcontrole::Rapport r = Mapcontrole::controleer(optie, conf, programmamap, t.pad());
        ::umask(umask);
        ::chmod(QFile::encodeName(t.pad()).constData(), 0755);
        // On failure the whole report is shown.
        QVERIFY2(heeft(r, Ernst(ernst), QString(regel).replace(u"{map}"_s, t.pad())), qPrintable(regels(r)));
        QCOMPARE(r.code, code);
        // Nothing of the tries stays behind, and the program's files are untouched.
        const QStringList over = QDir(t.pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // No temporary entry named glijpeil-controle may remain after the tries.
        QCOMPARE(over.filter(u"glijpeil-controle"_s), QStringList());
        // For an empty good folder, nothing at all may remain, so the check made none of the
        // program's files.
        if (soort == u"goed" || soort == u"setgid")
            QCOMPARE(over, QStringList());
    }

    // The report gives every line in Dutch and in English, and ends with the code.
    void tweetalig()
    {
        TijdelijkeMap t;
        // The folder comes from the option, so the report says it was named by --map.
        const Mapcontrole::Rapport r = Mapcontrole::controleer(t.pad(), t.bestand(u"geen.conf"_s), t.pad(), t.pad());
        const QString tekst = r.tekst();
        // The tag is padded to a fixed column, and the English line follows the Dutch one with the
        // same indent.
        QVERIFY2(tekst.contains(u"[OK]             Gegevensmap: %1 (genoemd bij --map).\n"
                                u"                 Data folder: %1 (named by --map).\n"_s.arg(t.pad())),
                 qPrintable(tekst));
        // The report ends with the result line and the exit code.
        QVERIFY(tekst.endsWith(u"Result: 0 error(s), 0 warning(s): the program can work in this folder. (code 0)\n"_s));
    }
};

GLIJPEIL_TEST_MAIN(TestMapcontrole)
#include "TestMapcontrole.moc"
