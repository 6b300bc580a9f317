// SPDX-License-Identifier: EUPL-1.2
#include "records/Houder.h"
#include "records/Slot.h"

#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>

#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

using namespace Qt::StringLiterals;

// The lock beside the pupil file: who may take it over at once, who is waited
// for, and what stands in its way.
//
// The lock as a test makes it: the folder with an owner file (or without).
class TestSlot : public QObject {
    Q_OBJECT

    static QByteArray regel(const QByteArray& tekst)
    {
        return tekst.leftJustified(Slot::RegelBreedte, ' ') + '\n';
    }

    static QByteArray computer() { return QSysInfo::machineHostName().toUtf8(); }

    static const inline QString Eigenaar = Slot::Naam + u"/eigenaar"_s;

    static void maakSlot(const TijdelijkeMap& map, const std::optional<QByteArray>& eigenaar)
    {
        QVERIFY(QDir(map.pad()).mkdir(Slot::Naam));
        if (eigenaar)
            map.schrijf(Eigenaar, *eigenaar);
    }

    static QStringList inMap(const TijdelijkeMap& map)
    {
        return QDir(map.pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static void maakOud(const QString& pad, int seconden)
    {
        const time_t toen = ::time(nullptr) - seconden;
        const utimbuf tijden{toen, toen};
        QVERIFY(::utime(QFile::encodeName(pad).constData(), &tijden) == 0);
    }

private slots:
    void nemenEnLatenGaan()
    {
        TijdelijkeMap map;
        Slot slot(map.pad(), "sleutel1"_ba);
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        QCOMPARE(map.lees(Eigenaar), slot.eigenRegel());
        QVERIFY(slot.eigenRegel().contains(" sleutel1."));
        QVERIFY(slot.schrijfJournaal("journaal"_ba));
        QCOMPARE(map.lees(Eigenaar), slot.eigenRegel() + "journaal");
        slot.laatGaan();
        QCOMPARE(inMap(map), QStringList());
    }

    // A line of this running system, for process pid.
    static QByteArray opDitSysteem(qint64 pid, const QByteArray& sleutel)
    {
        QList<QByteArray> velden = Houder::regelVan(sleutel, 0).simplified().split(' ');
        velden[1] = QByteArray::number(pid);
        return Houder::regel(velden);
    }

    // A line of another computer that has this computer's name (a cloned
    // classroom), at beat slag; its pid is not running here.
    static QByteArray kloon(qint64 slag)
    {
        return regel("glijpeil 999999999 abc.0123456789abcdef0123456789abcdef-4026531836.777." + QByteArray::number(slag) + ' '
                     + computer());
    }

    // Who may be taken over, and when: only a holder that is gone. Gone is
    // what the waiter has seen itself (silent for long, by its own clock), or
    // a process of this very system that no longer runs. A server's file
    // times are never set against this computer's clock.
    void overnemen_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("inhoud"); // the owner file; none: a bare folder
        QTest::addColumn<int>("ouderdom");                    // the owner file's time, seconds before now (< 0: ahead)
        QTest::addColumn<std::optional<QByteArray>>("gezien"); // the line the waiter saw before; none: nothing seen
        QTest::addColumn<int>("stil");                        // ... its last change that many seconds ago
        QTest::addColumn<bool>("genomen");
        using Inhoud = std::optional<QByteArray>;
        const Inhoud niets;
        QTest::newRow("this system, its process gone") << Inhoud(opDitSysteem(999999999, "abc") + "rest") << 0 << niets << 0 << true;
        QTest::newRow("this system, its process runs") << Inhoud(opDitSysteem(::getpid(), "abc")) << 0
                                                        << Inhoud(opDitSysteem(::getpid(), "abc")) << 60 << false;
        QTest::newRow("left on purpose") << Inhoud(Slot::verlatenRegel() + "rest") << 0 << niets << 0 << true;
        QTest::newRow("ours: a remove the share refused") << Inhoud(regel("glijpeil 1 mijn " + computer()) + "rest") << 0 << niets << 0
                                                          << true;
        QTest::newRow("same name, another computer, just seen") << Inhoud(kloon(3)) << 0 << Inhoud(kloon(3)) << 1 << false;
        QTest::newRow("same name, another computer, silent 31 s") << Inhoud(kloon(3) + "rest") << 0 << Inhoud(kloon(3)) << 31 << true;
        QTest::newRow("another computer beats") << Inhoud(kloon(4)) << 0 << Inhoud(kloon(3)) << 31 << false;
        QTest::newRow("server clock behind: owner dated a minute ago") << Inhoud(kloon(3)) << 60 << Inhoud(kloon(3)) << 1 << false;
        QTest::newRow("server clock ahead: dated in an hour, silent 31 s") << Inhoud(kloon(3) + "rest") << -3600 << Inhoud(kloon(3))
                                                                          << 31 << true;
        QTest::newRow("a program from before the beats, silent 31 s")
            << Inhoud(regel("glijpeil 1 abc ergens-anders") + "rest") << 0 << Inhoud(regel("glijpeil 1 abc ergens-anders")) << 31
            << true;
        // Killed between making the folder and writing its line: watched for a moment.
        QTest::newRow("a bare folder") << niets << 0 << niets << 0 << true;
        QTest::newRow("an empty owner") << Inhoud(QByteArray()) << 0 << niets << 0 << true;
        QTest::newRow("half a line") << Inhoud("glijp"_ba) << 0 << niets << 0 << true;
    }

    void overnemen()
    {
        QFETCH(std::optional<QByteArray>, inhoud);
        QFETCH(int, ouderdom);
        QFETCH(std::optional<QByteArray>, gezien);
        QFETCH(int, stil);
        QFETCH(bool, genomen);
        TijdelijkeMap map;
        maakSlot(map, inhoud);
        if (ouderdom)
            maakOud(map.bestand(Eigenaar), ouderdom);
        // A waiter that has watched this holder for ten seconds is asked at
        // once whether to go on waiting: what it would not take over shows.
        Slot::Waarneming zien = gezien ? Slot::gezien(*gezien, stil * 1000, 10'000) : Slot::Waarneming{};
        Slot slot(map.pad(), "mijn"_ba);
        QElapsedTimer klok;
        klok.start();
        const Slot::Uitkomst uitkomst = slot.neem(zien);
        QVERIFY2(klok.elapsed() < Slot::VasthoudTijd, "waited as for a live holder");
        if (!genomen) {
            QCOMPARE(uitkomst, Slot::Uitkomst::Bezet);
            QCOMPARE(map.lees(Eigenaar), *inhoud);
            return;
        }
        QCOMPARE(uitkomst, Slot::Uitkomst::Genomen);
        QCOMPARE(slot.achtergelaten(), inhoud.value_or(QByteArray()).mid(Slot::JournaalBegin));
        QCOMPARE(map.lees(Eigenaar).left(Slot::JournaalBegin), slot.eigenRegel());
        QVERIFY(slot.isVanMij());
        QVERIFY(slot.journaalGebruikt());
        QCOMPARE(map.lees(Eigenaar), slot.eigenRegel());
        slot.laatGaan();
        QCOMPARE(inMap(map), QStringList());
    }

    // A waiter that is asked and says "again" keeps what it saw: a holder
    // silent since before the question is taken over when the silence has
    // lasted long enough, not after another full wait.
    void waarnemingBlijftNaDeVraag()
    {
        TijdelijkeMap map;
        maakSlot(map, kloon(3));
        Slot::Waarneming zien = Slot::gezien(kloon(3), Slot::VerouderdNa - 300, 10'000);
        Slot slot(map.pad(), "mijn"_ba);
        QCOMPARE(slot.neem(zien), Slot::Uitkomst::Bezet); // asked at once: held for 10 s
        QElapsedTimer klok;
        klok.start();
        QCOMPARE(slot.neem(zien), Slot::Uitkomst::Genomen);
        QVERIFY(klok.elapsed() < 2000);
    }

    // A holder shows that it lives: its line gets the next beat while it
    // keeps the lock, and only over its own line.
    void hartslag()
    {
        TijdelijkeMap map;
        Slot slot(map.pad(), "mijn"_ba);
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        const QByteArray eerst = map.lees(Eigenaar);
        QTest::qWait(int(Slot::SlagElke * 2.5));
        const Houder nu = Houder::ontleed(map.lees(Eigenaar));
        QVERIFY(nu.isZelfde(Houder::ontleed(eerst)));
        QVERIFY(nu.slag >= 2);
        // Taken over meanwhile (we were frozen): its beat stops, it writes
        // nothing over the new holder's line, and it lets go of nothing.
        map.schrijf(Eigenaar, kloon(7));
        QVERIFY(!slot.isVanMij());
        QTest::qWait(int(Slot::SlagElke * 1.5));
        QCOMPARE(map.lees(Eigenaar), kloon(7));
        QVERIFY(!slot.schrijfJournaal("journaal"_ba));
        slot.laatGaan();
        QCOMPARE(map.lees(Eigenaar), kloon(7));
    }

    // What a desktop or a virus scanner leaves in the lock folder goes with
    // the lock; it does not keep every later visit waiting.
    void vreemdBestandInHetSlot()
    {
        TijdelijkeMap map;
        Slot slot(map.pad(), "mijn"_ba);
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        map.schrijf(Slot::Naam + u"/Thumbs.db"_s, "x"_ba);
        map.schrijf(Slot::Naam + u"/.DS_Store"_s, "x"_ba);
        QElapsedTimer klok;
        klok.start();
        slot.laatGaan();
        QVERIFY(klok.elapsed() < 1000);
        QCOMPARE(inMap(map), QStringList());
        QCOMPARE(slot.opruimfout(), QString());

        // What cannot go (a folder with files in it) is named once, at once.
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        QVERIFY(QDir(map.bestand(Slot::Naam)).mkpath(u"Rommel/binnen"_s));
        klok.restart();
        slot.laatGaan();
        QVERIFY(klok.elapsed() < 1000);
        QVERIFY(slot.opruimfout().contains(u"Rommel"_s));
        QVERIFY(!map.bestaat(Slot::Naam + u"/eigenaar"_s));
    }

    // A folder where the owner file belongs is named as what it is.
    void mapAlsEigenaar()
    {
        TijdelijkeMap map;
        maakSlot(map, std::nullopt);
        QVERIFY(QDir(map.bestand(Slot::Naam)).mkdir(Slot::Eigenaar));
        Slot slot(map.pad(), "mijn"_ba);
        QCOMPARE(slot.neem(), Slot::Uitkomst::Anders);
        QVERIFY(slot.isEigenaarMap());
    }

    // A lock left by another user's program that crashed, which this user may
    // not take over: said once, not waited for as "in use" for ever.
    void slotVanEenAndereGebruiker()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to play two users");
        TijdelijkeMap map;
        QVERIFY(::chmod(QFile::encodeName(map.pad()).constData(), 0777) == 0);
        maakSlot(map, opDitSysteem(999999999, "abc"));
        QVERIFY(::chmod(QFile::encodeName(map.bestand(Slot::Naam)).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(map.bestand(Eigenaar)).constData(), 0644) == 0);
        const pid_t kind = ::fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            // The other user: nobody.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            Slot slot(map.pad(), "mijn"_ba);
            ::_exit(slot.neem() == Slot::Uitkomst::GeenRechten ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(kind, &status, 0), kind);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(map.lees(Eigenaar), opDitSysteem(999999999, "abc"));
    }

    // Another workstation in this process (tests run two programs side by
    // side) holds it: it is alive, so the lock is waited for, and only once
    // it has held it for VasthoudTijd is the user asked.
    void levendeHouderWordtAfgewacht()
    {
        TijdelijkeMap map;
        Slot ander(map.pad(), Slot::nieuweSleutel());
        QCOMPARE(ander.neem(), Slot::Uitkomst::Genomen);
        const QByteArray zijnSlot = map.lees(Eigenaar);
        Slot slot(map.pad(), Slot::nieuweSleutel());
        QElapsedTimer klok;
        klok.start();
        QCOMPARE(slot.neem(), Slot::Uitkomst::Bezet);
        QVERIFY(klok.elapsed() >= Slot::VasthoudTijd);
        // Still his, at a later beat.
        QVERIFY(Houder::ontleed(map.lees(Eigenaar)).isZelfde(Houder::ontleed(zijnSlot)));
        ander.laatGaan();
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        // The hint of whose turn it is went with the wait.
        QCOMPARE(inMap(map), QStringList{Slot::Naam});
    }

    // What stands under the lock's name and is no lock: the user hears so at
    // once, nobody waits for it or writes through it.
    void ietsAndersInDeWeg()
    {
        TijdelijkeMap map;
        map.schrijf(Slot::Naam, "een bestand"_ba);
        Slot slot(map.pad(), "mijn"_ba);
        QCOMPARE(slot.neem(), Slot::Uitkomst::Anders);
        QVERIFY(slot.isVreemd());
        QCOMPARE(slot.systeemfout(), ENOTDIR);

        TijdelijkeMap map2, elders;
        QVERIFY(QDir(elders.pad()).mkdir(u"doel"_s));
        elders.schrijf(u"doel/eigenaar"_s, regel("glijpeil 999999999 abc " + computer()));
        QVERIFY(QFile::link(elders.bestand(u"doel"_s), map2.bestand(Slot::Naam)));
        Slot slot2(map2.pad(), "mijn"_ba);
        QCOMPARE(slot2.neem(), Slot::Uitkomst::Anders);
        QVERIFY(slot2.isVreemd());
        QCOMPARE(slot2.systeemfout(), ELOOP);
        QCOMPARE(elders.lees(u"doel/eigenaar"_s), regel("glijpeil 999999999 abc " + computer()));
    }
};

GLIJPEIL_TEST_MAIN(TestSlot)
#include "TestSlot.moc"
