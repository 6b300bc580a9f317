// SPDX-License-Identifier: EUPL-1.2
#include "records/Houder.h"
#include "records/Slot.h"

#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <optional>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

using namespace Qt::StringLiterals;

// The lock beside the pupil file: who may take it over at once, who is waited
// for, what stands in its way, and that a holder who lost it can no longer
// touch it.
//
// The lock as a test makes it: the folder with its holder's folder in it (or
// the owner file of an earlier version, or nothing).
class TestSlot : public QObject {
    Q_OBJECT

    static QByteArray computer() { return QSysInfo::machineHostName().toUtf8(); }

    static QString in(const QByteArray& naam) { return Slot::Naam + u'/' + QString::fromUtf8(naam); }

    static void maakSlot(const TijdelijkeMap& map, const std::optional<QByteArray>& houder, const QByteArray& journaal = {})
    {
        QVERIFY(QDir(map.pad()).mkdir(Slot::Naam));
        if (!houder)
            return;
        QVERIFY(QDir(map.bestand(Slot::Naam)).mkdir(QString::fromUtf8(*houder)));
        if (!journaal.isEmpty())
            map.schrijf(in(*houder) + u"/journaal"_s, journaal);
    }

    static QStringList inMap(const TijdelijkeMap& map, const QString& onder = {})
    {
        return QDir(map.bestand(onder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static void maakOud(const QString& pad, int seconden)
    {
        const time_t toen = ::time(nullptr) - seconden;
        const utimbuf tijden{toen, toen};
        QVERIFY(::utime(QFile::encodeName(pad).constData(), &tijden) == 0);
    }

    // A holder of this running system, for process pid.
    static QByteArray opDitSysteem(qint64 pid, const QByteArray& sleutel)
    {
        QList<QByteArray> velden = Houder::naamVan(sleutel, 0).split(' ');
        velden[1] = QByteArray::number(pid);
        return velden.join(' ');
    }

    // A holder on another computer that has this computer's name (a cloned
    // classroom), at beat slag; its pid is not running here.
    static QByteArray kloon(qint64 slag)
    {
        return "glijpeil 999999999 abc.0123456789abcdef0123456789abcdef-4026531836.777." + QByteArray::number(slag) + ' ' + computer();
    }

    static QByteArray regel(const QByteArray& tekst)
    {
        return tekst.leftJustified(Slot::RegelBreedte, ' ') + '\n';
    }

private slots:
    void nemenEnLatenGaan()
    {
        TijdelijkeMap map;
        Slot slot(map.pad(), "sleutel1"_ba);
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        // The lock, and in it our folder, named by who we are; nothing else.
        QCOMPARE(inMap(map), QStringList{Slot::Naam});
        QCOMPARE(inMap(map, Slot::Naam), QStringList{QString::fromUtf8(slot.eigenNaam())});
        QVERIFY(slot.eigenNaam().contains(" sleutel1."));
        QVERIFY(!slot.isOvergenomen());
        QVERIFY(slot.schrijfJournaal("journaal"_ba));
        QCOMPARE(map.lees(in(slot.eigenNaam()) + u"/journaal"_s), "journaal"_ba);
        QVERIFY(slot.journaalKlaar());
        QVERIFY(!map.bestaat(in(slot.eigenNaam()) + u"/journaal"_s));
        QVERIFY(slot.laatGaan());
        QCOMPARE(inMap(map), QStringList());
    }

    // Who may be taken over, and when: only a holder that is gone. Gone is
    // what the waiter has seen itself (silent for long, by its own clock), or
    // a process of this very system that no longer runs. A server's file
    // times are never set against this computer's clock.
    void overnemen_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("houder"); // the holder's folder; none: a bare lock
        QTest::addColumn<int>("ouderdom");                     // its time, seconds before now (< 0: ahead)
        QTest::addColumn<std::optional<QByteArray>>("gezien"); // the name the waiter saw before; none: nothing seen
        QTest::addColumn<int>("stil");                         // ... its last change that many seconds ago
        QTest::addColumn<bool>("genomen");
        QTest::addColumn<bool>("nieuwBestand");                // the pupil file must be put anew
        using Naam = std::optional<QByteArray>;
        const Naam niets;
        QTest::newRow("this system, its process gone") << Naam(opDitSysteem(999999999, "abc")) << 0 << niets << 0 << true << true;
        QTest::newRow("this system, its process runs") << Naam(opDitSysteem(::getpid(), "abc")) << 0
                                                        << Naam(opDitSysteem(::getpid(), "abc")) << 60 << false << false;
        QTest::newRow("left on purpose") << Naam(Houder::verlatenNaam("x1")) << 0 << niets << 0 << true << true;
        QTest::newRow("ours: a remove the share refused") << Naam(Houder::naamVan("mijn", 4)) << 0 << niets << 0 << true << false;
        QTest::newRow("same name, another computer, just seen") << Naam(kloon(3)) << 0 << Naam(kloon(3)) << 1 << false << false;
        QTest::newRow("same name, another computer, silent 31 s") << Naam(kloon(3)) << 0 << Naam(kloon(3)) << 31 << true << true;
        QTest::newRow("another computer beats") << Naam(kloon(4)) << 0 << Naam(kloon(3)) << 31 << false << false;
        QTest::newRow("server clock behind: dated a minute ago") << Naam(kloon(3)) << 60 << Naam(kloon(3)) << 1 << false << false;
        QTest::newRow("server clock ahead: dated in an hour, silent 31 s") << Naam(kloon(3)) << -3600 << Naam(kloon(3)) << 31 << true
                                                                          << true;
        // Let go halfway (its folder removed, the lock not yet): nobody's.
        QTest::newRow("a bare lock") << niets << 0 << niets << 0 << true << false;
    }

    void overnemen()
    {
        QFETCH(std::optional<QByteArray>, houder);
        QFETCH(int, ouderdom);
        QFETCH(std::optional<QByteArray>, gezien);
        QFETCH(int, stil);
        QFETCH(bool, genomen);
        QFETCH(bool, nieuwBestand);
        TijdelijkeMap map;
        maakSlot(map, houder, "rest"_ba);
        if (ouderdom)
            maakOud(map.bestand(houder ? in(*houder) : Slot::Naam), ouderdom);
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
            QCOMPARE(inMap(map, Slot::Naam), QStringList{QString::fromUtf8(*houder)});
            return;
        }
        QCOMPARE(uitkomst, Slot::Uitkomst::Genomen);
        QCOMPARE(slot.isOvergenomen(), nieuwBestand);
        // Its folder became ours, with what it left in it.
        QCOMPARE(inMap(map, Slot::Naam), QStringList{QString::fromUtf8(slot.eigenNaam())});
        QCOMPARE(slot.leesAchtergelaten(), houder ? "rest"_ba : QByteArray());
        QVERIFY(slot.bevestig());
        QVERIFY(slot.journaalGebruikt());
        QCOMPARE(slot.leesAchtergelaten(), QByteArray());
        QVERIFY(slot.laatGaan());
        QCOMPARE(inMap(map), QStringList());
    }

    // The lock of an earlier version of the program: an owner file with the
    // line and the journal after it. A holder that is gone is taken over as
    // before, its journal with it.
    void slotVanEenEerdereVersie_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("meteen"); // taken over at once, without watching it for half a second
        QTest::newRow("its process gone") << QByteArray(regel(opDitSysteem(999999999, "abc")) + "rest") << true;
        QTest::newRow("killed before its line") << QByteArray() << false;
        QTest::newRow("half a line") << "glijp"_ba << false;
    }

    void slotVanEenEerdereVersie()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, meteen);
        TijdelijkeMap map;
        maakSlot(map, std::nullopt);
        map.schrijf(Slot::Naam + u"/eigenaar"_s, inhoud);
        Slot slot(map.pad(), "mijn"_ba);
        QElapsedTimer klok;
        klok.start();
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        QCOMPARE(klok.elapsed() >= 400, !meteen);
        QVERIFY(slot.isOvergenomen());
        QCOMPARE(slot.leesAchtergelaten(), inhoud.mid(Slot::JournaalBegin));
        QVERIFY(slot.journaalGebruikt());
        QVERIFY(slot.laatGaan());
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

    // A holder shows that it lives: its folder takes the next beat while it
    // keeps the lock.
    void hartslag()
    {
        TijdelijkeMap map;
        Slot slot(map.pad(), "mijn"_ba);
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        const QByteArray eerst = slot.eigenNaam();
        QTest::qWait(int(Slot::SlagElke * 2.5));
        const QStringList nu = inMap(map, Slot::Naam);
        QCOMPARE(nu.size(), 1);
        const Houder h = Houder::ontleed(nu.first().toUtf8());
        QVERIFY(h.isZelfde(Houder::ontleed(eerst)));
        QVERIFY(h.slag >= 2);
        QVERIFY(slot.bevestig());
        QCOMPARE(Houder::ontleed(slot.eigenNaam()).slag, h.slag + 1);
    }

    // Taken over while it stood still: from then on nothing the old holder
    // does by name reaches the lock, however late it comes. Its beat stops,
    // it writes no journal, it cannot end a change, and it lets go of nothing.
    void verlorenSlotRaaktNiets()
    {
        TijdelijkeMap map;
        Slot slot(map.pad(), "mijn"_ba);
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        QVERIFY(slot.schrijfJournaal("oud"_ba));
        // The takeover: our folder renamed to the new holder's name.
        QVERIFY(QDir(map.bestand(Slot::Naam)).rename(QString::fromUtf8(slot.eigenNaam()), QString::fromUtf8(kloon(7))));
        const QStringList daarna = {QString::fromUtf8(kloon(7))};
        QVERIFY(!slot.bevestig());
        QVERIFY(slot.isVerloren());
        QTest::qWait(int(Slot::SlagElke * 1.5));
        QVERIFY(!slot.schrijfJournaal("nieuw"_ba));
        QVERIFY(!slot.journaalKlaar());
        QVERIFY(!slot.laatGaan());
        QCOMPARE(inMap(map, Slot::Naam), daarna);
        QCOMPARE(map.lees(in(kloon(7)) + u"/journaal"_s), "oud"_ba);
    }

    // Two workstations that find one holder gone at the same moment: one
    // takes it over, the other waits for that one to let go.
    void eenNeemtOver()
    {
        TijdelijkeMap map;
        maakSlot(map, opDitSysteem(999999999, "abc"), "rest"_ba);
        Slot a(map.pad(), "a"_ba), b(map.pad(), "b"_ba);
        QElapsedTimer klok;
        klok.start();
        qint64 aLosOm = 0;
        std::thread ander([&] {
            if (a.neem() != Slot::Uitkomst::Genomen)
                return;
            QThread::msleep(300);
            aLosOm = klok.elapsed();
            a.laatGaan();
        });
        const Slot::Uitkomst uitkomst = b.neem();
        const qint64 bGenomenOm = klok.elapsed();
        const bool bNamOver = b.isOvergenomen();
        b.laatGaan();
        ander.join();
        QCOMPARE(uitkomst, Slot::Uitkomst::Genomen);
        QVERIFY(aLosOm > 0);
        // Exactly one took it over, and they never held it at once.
        QVERIFY(a.isOvergenomen() != bNamOver);
        if (!bNamOver)
            QVERIFY(bGenomenOm >= aLosOm);
        QCOMPARE(inMap(map), QStringList());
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
        QVERIFY(slot.laatGaan());
        QVERIFY(klok.elapsed() < 1000);
        QCOMPARE(inMap(map), QStringList());
        QCOMPARE(slot.opruimfout(), QString());

        // Left in a lock that names nobody: it goes, and the lock is taken.
        maakSlot(map, std::nullopt);
        map.schrijf(Slot::Naam + u"/desktop.ini"_s, "x"_ba);
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        QVERIFY(slot.laatGaan());
        QCOMPARE(inMap(map), QStringList());

        // What cannot go (a folder with files in it) is named, at once.
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        QVERIFY(QDir(map.bestand(Slot::Naam)).mkpath(u"Rommel/binnen"_s));
        klok.restart();
        QVERIFY(slot.laatGaan());
        QVERIFY(klok.elapsed() < 1000);
        QVERIFY(slot.opruimfout().contains(u"Rommel"_s));
        QCOMPARE(inMap(map, Slot::Naam), QStringList{u"Rommel"_s});
        // ... and the next one hears the same instead of waiting for ever.
        Slot ander(map.pad(), "ander"_ba);
        QCOMPARE(ander.neem(), Slot::Uitkomst::Anders);
        QVERIFY(ander.opruimfout().contains(u"Rommel"_s));
    }

    // A lock left behind that this user may not take over (another user's
    // program that crashed, a lock folder made read-only): said at once, not
    // waited for as "in use" for ever.
    void slotDatNietMagWordenOvergenomen_data()
    {
        QTest::addColumn<bool>("andereGebruiker");
        QTest::newRow("another user's") << true;
        QTest::newRow("a read-only lock folder") << false;
    }

    void slotDatNietMagWordenOvergenomen()
    {
        QFETCH(bool, andereGebruiker);
        if (::geteuid() != 0)
            QSKIP("needs root to play two users");
        TijdelijkeMap map;
        QVERIFY(::chmod(QFile::encodeName(map.pad()).constData(), 0777) == 0);
        const QByteArray dood = opDitSysteem(999999999, "abc");
        maakSlot(map, dood);
        QVERIFY(::chmod(QFile::encodeName(map.bestand(Slot::Naam)).constData(), andereGebruiker ? 0755 : 0555) == 0);
        const pid_t kind = ::fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            // The user: nobody (root may write into a read-only folder).
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            Slot slot(map.pad(), "mijn"_ba);
            QElapsedTimer klok;
            klok.start();
            const bool goed = slot.neem() == Slot::Uitkomst::GeenRechten && klok.elapsed() < 2000;
            ::_exit(goed ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(kind, &status, 0), kind);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(inMap(map, Slot::Naam), QStringList{QString::fromUtf8(dood)});
    }

    // Another workstation in this process (tests run two programs side by
    // side) holds it: it is alive, so the lock is waited for, and only once
    // it has held it for VasthoudTijd is the user asked.
    void levendeHouderWordtAfgewacht()
    {
        TijdelijkeMap map;
        Slot ander(map.pad(), Slot::nieuweSleutel());
        QCOMPARE(ander.neem(), Slot::Uitkomst::Genomen);
        Slot slot(map.pad(), Slot::nieuweSleutel());
        QElapsedTimer klok;
        klok.start();
        QCOMPARE(slot.neem(), Slot::Uitkomst::Bezet);
        QVERIFY(klok.elapsed() >= Slot::VasthoudTijd);
        // Still his, at a later beat.
        QVERIFY(ander.bevestig());
        QVERIFY(ander.laatGaan());
        QCOMPARE(slot.neem(), Slot::Uitkomst::Genomen);
        // The hint of whose turn it is, and our folder beside the lock, went with the wait.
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
        QCOMPARE(inMap(map), QStringList{Slot::Naam});

        TijdelijkeMap map2, elders;
        QVERIFY(QDir(elders.pad()).mkdir(u"doel"_s));
        QVERIFY(QFile::link(elders.bestand(u"doel"_s), map2.bestand(Slot::Naam)));
        Slot slot2(map2.pad(), "mijn"_ba);
        QCOMPARE(slot2.neem(), Slot::Uitkomst::Anders);
        QVERIFY(slot2.isVreemd());
        QCOMPARE(slot2.systeemfout(), ELOOP);
        QCOMPARE(inMap(elders, u"doel"_s), QStringList());
    }
};

GLIJPEIL_TEST_MAIN(TestSlot)
#include "TestSlot.moc"
