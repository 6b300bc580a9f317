// SPDX-License-Identifier: EUPL-1.2
// The pupil file on a disk that is full or read-only, for real: a small tmpfs
// of its own, mounted in a mount namespace that only a helper process sees
// (`unshare -m` as root, `unshare -rm` in a user namespace where the system
// allows that). Where neither can be had, the tests are skipped; the
// disk-full drill in bench/ does the same on a larger scale.
#include "records/Leerlingbestand.h"

#include "support/TestHoofd.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

LeerlingRecord leerling(const QString& klas, const QString& voornaam)
{
    LeerlingRecord r = LeerlingRecord::leeg();
    r.KlasNaam = klas;
    r.Voornaam = voornaam;
    r.Achternaam = u"Kok"_s;
    return r;
}

QString zichtbaar(QString t)
{
    return t.replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s);
}

// Helper: the pupil file with one class of two pupils; "vol": the rest of the
// disk filled up but for one page (room for the lock, not for a class);
// "helemaal-vol": to the last page and the last file (a folder takes no page
// on this disk, but it takes a file's entry: the lock cannot be made).
int vul(const QString& map, const QString& soort)
{
    const bool vol = soort != u"leeg";
    Leerlingbestand bestand(map, {});
    const auto klas = bestand.VoegKlasToe(leerling(u"#1A"_s, u"Els"_s));
    if (!klas || klas->klas != 1)
        return 1;
    const auto jan = bestand.VoegLeerlingToe(1, leerling(u"#1A"_s, u"Jan"_s));
    if (!jan || jan->slot != 2)
        return 1;
    if (!vol)
        return 0;
    QFile vulsel(map + u"/vulsel"_s);
    if (!vulsel.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 1;
    const QByteArray blok(4096, 'x');
    while (vulsel.write(blok) == blok.size()) {
    }
    if (soort == u"vol")
        vulsel.resize(vulsel.size() / 4096 * 4096 - 4096);
    for (int n = 0; soort == u"helemaal-vol" && n < 10'000; ++n)
        if (!QFile(map + u"/leeg"_s + QString::number(n)).open(QIODevice::WriteOnly))
            break;
    return 0;
}

// Helper: what a workstation meets on that disk. Prints one line per box.
int speel(const QString& map)
{
    QByteArray voor;
    const auto inhoud = [&] {
        QFile f(map + u"/glijpeil.dat"_s);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    voor = inhoud();
    Leerlingbestand bestand(map, {[] {
                                      std::printf("herhaalvraag\n");
                                      return false;
                                  },
                                  [](const QString& m) { std::printf("melding %s\n", qPrintable(zichtbaar(m))); },
                                  [](const QString& p) {
                                      std::printf("probleem %s\n", qPrintable(zichtbaar(p)));
                                      return false;
                                  }});
    LeerlingRecord werk;
    for (int keer = 0; keer < 2; ++keer) {
        const auto klassen = bestand.LeesKlassenLijst(werk);
        std::printf("klassen %s\n", klassen ? qPrintable(klassen->namen.join(u'|')) : "-");
    }
    for (int keer = 0; keer < 2; ++keer) {
        const auto klas = bestand.VoegKlasToe(leerling(u"#2B"_s, u"Eva"_s));
        std::printf("klas %s\n", klas ? qPrintable(QString::number(klas->klas)) : "-");
    }
    std::printf("ongewijzigd %d\n", inhoud() == voor ? 1 : 0);
    std::printf("slot %d\n", QFile::exists(map + u"/glijpeil.dat.slot"_s) ? 1 : 0);
    return 0;
}

} // namespace

class TestSchijfproblemen : public QObject {
    Q_OBJECT

    // Runs the helper on a tmpfs of kilobytes, read-only if asked; its output
    // lines, or nothing when no mount namespace can be had here.
    static std::optional<QStringList> opEigenSchijf(int kilobytes, const QString& soort)
    {
#ifdef Q_OS_UNIX
        const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
        if (unshare.isEmpty())
            return std::nullopt;
        const QString vlag = ::geteuid() == 0 ? u"-m"_s : u"-rm"_s;
        QTemporaryDir punt;
        const QString script =
            u"mount -t tmpfs -o size=%1k%4 glijpeil \"$1\" || exit 77\n"
            "\"$2\" --vul \"$1\" %2 || exit 1\n"
            "%3"
            "exec \"$2\" --speel \"$1\"\n"_s.arg(kilobytes)
                .arg(soort == u"alleen-lezen" ? u"leeg"_s : soort,
                     soort == u"alleen-lezen" ? u"mount -o remount,ro \"$1\" || exit 77\n"_s : QString(),
                     soort == u"helemaal-vol" ? u",nr_inodes=64"_s : QString());
        QProcess p;
        p.start(unshare, {vlag, u"sh"_s, u"-c"_s, script, u"sh"_s, punt.path(), QCoreApplication::applicationFilePath()});
        if (!p.waitForFinished(60'000))
            return std::nullopt;
        if (p.exitCode() == 77 || (p.exitCode() != 0 && p.readAllStandardError().contains("unshare")))
            return std::nullopt;
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u'\n');
#else
        Q_UNUSED(kilobytes);
        Q_UNUSED(soort);
        return std::nullopt;
#endif
    }

private slots:
    // The disk is full but for the room of the lock: the class list is read,
    // a new class is not stored, twice, and the file stays as it was.
    void volleSchijf()
    {
        const auto uit = opEigenSchijf(128, u"vol"_s);
        if (!uit)
            QSKIP("no mount namespace for a small tmpfs here");
        const QString vol = u"melding De leerlinggegevens konden niet worden bewaard: de schijf is vol.\\r\\n\\r\\n"
                            u"Er is niets veranderd. Vraag de leraar of de systeembeheerder om hiernaar te kijken."_s;
        QCOMPARE(*uit, QStringList({u"klassen #1A       "_s, u"klassen #1A       "_s, vol, u"klas -"_s, vol, u"klas -"_s,
                                    u"ongewijzigd 1"_s, u"slot 0"_s}));
    }

    // The disk is full to the last page: not even the lock fits. The class
    // list is still read (the user hears once why nothing can be stored); a
    // new class asks whether to try again, and says why.
    void schijfTotDeLaatstePaginaVol()
    {
        const auto uit = opEigenSchijf(128, u"helemaal-vol"_s);
        if (!uit)
            QSKIP("no mount namespace for a small tmpfs here");
        const QString waarom = u"De schijf is vol: de gegevens kunnen worden bekeken, maar er kan niets worden bewaard."_s;
        QCOMPARE(*uit, QStringList({u"melding "_s + waarom + u"\\r\\n\\r\\nVraag de leraar of de systeembeheerder om hiernaar te kijken."_s,
                                    u"klassen #1A       "_s, u"klassen #1A       "_s, u"probleem "_s + waarom, u"klas -"_s,
                                    u"probleem "_s + waarom, u"klas -"_s, u"ongewijzigd 1"_s, u"slot 0"_s}));
    }

    // A read-only disk: the classes are shown, with one word that nothing can
    // be stored; adding a class says so, and nothing is written.
    void alleenLezendeSchijf()
    {
        const auto uit = opEigenSchijf(128, u"alleen-lezen"_s);
        if (!uit)
            QSKIP("no mount namespace for a small tmpfs here");
        const QString waarom = u"De schijf met de leerlinggegevens is alleen-lezen: "
                               u"de gegevens kunnen worden bekeken, maar er kan niets worden bewaard."_s;
        QCOMPARE(*uit, QStringList({u"melding "_s + waarom + u"\\r\\n\\r\\nVraag de leraar of de systeembeheerder om hiernaar te kijken."_s,
                                    u"klassen #1A       "_s, u"klassen #1A       "_s, u"probleem "_s + waarom, u"klas -"_s,
                                    u"probleem "_s + waarom, u"klas -"_s, u"ongewijzigd 1"_s, u"slot 0"_s}));
    }
};

int main(int argc, char** argv)
{
    testhoofd::voorbereiden();
    if (argc >= 3 && std::strcmp(argv[1], "--vul") == 0) {
        QCoreApplication app(argc, argv);
        return vul(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argc >= 4 ? argv[3] : "leeg"));
    }
    if (argc == 3 && std::strcmp(argv[1], "--speel") == 0) {
        QCoreApplication app(argc, argv);
        return speel(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    testhoofd::naStart();
    TestSchijfproblemen test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestSchijfproblemen.moc"
