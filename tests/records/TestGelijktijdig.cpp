// SPDX-License-Identifier: EUPL-1.2
// Two workstations raising the same pupil's grade at once: every one of the
// read-modify-write visits must see the other's last write. The second
// workstation is this program itself, started twice with --verhoog.
#include "records/Leerlingbestand.h"
#include "records/Proeftoegang.h"

#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int Keer = 1000;

// The helper process: waits for the start sign, so that both processes run
// their visits at the same moment, then raises Les5Cijfer of record 1 n times.
int verhoog(const QString& map, int n)
{
    // Polls every millisecond for the start file, which the test writes only after both helpers
    // have started, so that the two loops overlap instead of one finishing before the other
    // begins.
    while (!QFile::exists(map + u"/start"_s))
        QThread::msleep(1);

    int herhaalvragen = 0;
    int meldingen = 0;
    // The first callback counts how often the file asks whether to try again and answers yes; the
    // second counts messages. The test expects both counts to stay 0.
    Leerlingbestand bestand(map, {[&] {
                                      ++herhaalvragen;
                                      return true;
                                  },
                                  [&](const QString&) { ++meldingen; }});
    int mislukt = 0;
    qint64 langste = 0; // the longest visit, waiting for the lock included
    QElapsedTimer klok;
    for (int i = 0; i < n; ++i) {
        klok.start();
        // The read, the increment and the write of record 1 happen inside one visit. Only if each
        // visit sees the other process's last write does record 1 end at 2 × Keer = 2000.
        const bool gelukt = Proeftoegang::bezoek(bestand, [](Proeftoegang::Toegang& t) {
            LeerlingRecord r = t.lees(1);
            ++r.Les5Cijfer;
            t.schrijf(1, r);
        });
        // Keeps the slowest single visit. It includes any wait for the other process, so it shows
        // how long the lock was held against this one.
        langste = std::max(langste, klok.nsecsElapsed());
        if (!gelukt)
            ++mislukt;
    }
    // The first line must match the test's expected string exactly; the second line, with the
    // timing, is only logged.
    std::printf("herhaalvragen %d meldingen %d mislukt %d\nlongest visit %.1f ms\n", herhaalvragen,
                meldingen, mislukt, double(langste) / 1e6);
    return 0;
}

} // namespace

class TestGelijktijdig : public QObject {
    Q_OBJECT

private slots:
    void tweeProcessenVerhogenHetzelfdeRecord()
    {
        TijdelijkeMap map;
        LeerlingRecord eerste = LeerlingRecord::leeg();
        eerste.KlasNaam = u"#1A"_s;
        eerste.Voornaam = u"Sam"_s;
        LeerlingRecord tweede = LeerlingRecord::leeg();
        tweede.Les5Cijfer = 5;
        const QByteArray tweedeBytes = codeer(tweede);
        // Two records: record 1 is the one both helpers raise, and record 2 (grade 5) must come
        // through byte for byte untouched.
        map.schrijf(u"glijpeil.dat"_s, codeer(eerste) + tweedeBytes);

        QProcess a;
        QProcess b;
        // Three arguments after the program name, matching the argc == 4 check in main that turns
        // the program into a helper.
        const QStringList argumenten{u"--verhoog"_s, map.pad(), QString::number(Keer)};
        a.start(QCoreApplication::applicationFilePath(), argumenten);
        b.start(QCoreApplication::applicationFilePath(), argumenten);
        QVERIFY(a.waitForStarted());
        QVERIFY(b.waitForStarted());

        QElapsedTimer klok;
        klok.start();
        map.schrijf(u"start"_s, {});
        // Allows each helper up to 240 seconds for its 1000 visits.
        QVERIFY(a.waitForFinished(240'000));
        QVERIFY(b.waitForFinished(240'000));
        const qint64 duur = klok.elapsed();

        const QStringList uitA = QString::fromLatin1(a.readAllStandardOutput()).trimmed().split(u'\n');
        const QStringList uitB = QString::fromLatin1(b.readAllStandardOutput()).trimmed().split(u'\n');
        qInfo("%d + %d visits in %lld ms; process A: %s; process B: %s", Keer, Keer, duur,
              qPrintable(uitA.join(u", "_s)), qPrintable(uitB.join(u", "_s)));
        QCOMPARE(a.exitStatus(), QProcess::NormalExit);
        QCOMPARE(b.exitStatus(), QProcess::NormalExit);
        QCOMPARE(uitA.first(), u"herhaalvragen 0 meldingen 0 mislukt 0"_s);
        QCOMPARE(uitB.first(), u"herhaalvragen 0 meldingen 0 mislukt 0"_s);

        const QByteArray na = map.lees(u"glijpeil.dat"_s);
        // Two records of 212 bytes each: the visits may change contents but must not grow or
        // shrink the file.
        QCOMPARE(na.size(), 2 * 212);
        const LeerlingRecord r = decodeer(na.left(212));
        QCOMPARE(r.Les5Cijfer, qint16(2 * Keer));
        QCOMPARE(r.Voornaam.tekst(), eerste.Voornaam.tekst());
        QCOMPARE(na.mid(212), tweedeBytes);
    }
};

int main(int argc, char** argv)
{
    testhoofd::voorbereiden();
    // With exactly "--verhoog folder n" the program runs as a helper under QCoreApplication and
    // never enters the test runner.
    if (argc == 4 && std::strcmp(argv[1], "--verhoog") == 0) {
        QCoreApplication app(argc, argv);
        return verhoog(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    }
    QApplication app(argc, argv);
    testhoofd::naStart();
    TestGelijktijdig test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestGelijktijdig.moc"
