// SPDX-License-Identifier: EUPL-1.2
#include "records/Houder.h"
#include "records/Journaal.h"
#include "records/Leerlingbestand.h"
#include "records/Onderbreking.h"
#include "records/Slot.h"

#include "support/Klassen.h"
#include "support/TestHoofd.h"
#include "support/Tijdelijk.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// A change of many records (a class or a pupil deleted, a class or a pupil
// added) is whole or not at all: a workstation killed at any system call that
// changes the folder leaves a file that every later reader sees exactly as it
// was before the change, or exactly as after it.
class TestHeelOfNiet : public QObject {
    Q_OBJECT

    using Bewerking = std::function<void(Leerlingbestand&)>;

    static Bestandsvragen stil()
    {
        return {[] { return false; }, [](const QString&) {}, [](const QString&) { return false; }};
    }

    // Three classes; 1A of five pupils with grades, so that a pupil or a
    // class out of place shows.
    static void drieKlassen(const QString& map)
    {
        Klassen::voegToe(map, u"1A"_s, {u"Ann Aa"_s, u"Bram Bee"_s, u"Cor Cee"_s, u"Dirk Dee"_s, u"Eva Ee"_s});
        Klassen::voegToe(map, u"2B"_s, {u"Fien Ef"_s, u"Gijs Gee"_s});
        Klassen::voegToe(map, u"3C"_s, {u"Hans Ha"_s, u"Ida Ie"_s, u"Jet Jee"_s});
        for (int s = 1; s <= 5; ++s) {
            LeerlingRecord r = Klassen::lees(map, s);
            r.Les5Cijfer = static_cast<qint16>(s + 4);
            Klassen::schrijf(map, s, r);
        }
    }

    // The file as the next workstation sees it: its first visit takes over
    // whatever lock the killed one left and undoes a change cut off halfway.
    static QByteArray zoalsGelezen(const QString& map)
    {
        Leerlingbestand lezer(map, stil());
        LeerlingRecord werk;
        if (!lezer.LeesKlassenLijst(werk))
            return "(not read)"_ba;
        QFile f(map + u"/glijpeil.dat"_s);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : "(no file)"_ba;
    }

    // A lock left on purpose, with this journal in its holder's folder.
    static void maakVerlatenSlot(const TijdelijkeMap& map, const QByteArray& journaal)
    {
        const QString houder = QString::fromUtf8(Houder::verlatenNaam("x1"));
        QVERIFY(QDir(map.pad()).mkpath(Slot::Naam + u'/' + houder));
        map.schrijf(Slot::Naam + u'/' + houder + u"/journaal"_s, journaal);
    }

    static QByteArray bestand(const QString& map)
    {
        QFile f(map + u"/glijpeil.dat"_s);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void journaalHeelOfNiets()
    {
        const Journaal::Inhoud j{4240, {{0, QByteArray(212, 'a')}, {6360, QByteArray(212, 'b')}, {8480, "kort"_ba}}};
        const QByteArray bytes = Journaal::codeer(j);
        QCOMPARE(Journaal::decodeer(bytes), std::optional(j));
        // Cut off anywhere while it was written: no journal at all.
        for (qsizetype n = 0; n < bytes.size(); ++n)
            QVERIFY2(!Journaal::decodeer(bytes.left(n)), qPrintable(u"cut at %1"_s.arg(n)));
        QByteArray beschadigd = bytes;
        beschadigd[40] = char(beschadigd[40] ^ 1);
        QVERIFY(!Journaal::decodeer(beschadigd));
    }

    void gedooddBijElkeSchrijfactie_data()
    {
        QTest::addColumn<Bewerking>("bewerking");
        // Whether the change takes more than one write to the file, so that
        // a kill can leave the file itself half done (a single write of many
        // records can be cut off too, by a power cut or a dropped share).
        QTest::addColumn<bool>("tussenstand");
        QTest::newRow("class 1A deleted, 3C moves into its block")
            << Bewerking([](Leerlingbestand& b) { (void)b.WisKlas(u"#1A"_s, 1); }) << true;
        QTest::newRow("the last class deleted") << Bewerking([](Leerlingbestand& b) { (void)b.WisKlas(u"#3C"_s, 3); }) << false;
        QTest::newRow("Bram deleted, three pupils move down")
            << Bewerking([](Leerlingbestand& b) {
                   (void)b.WisLeerling(Leerlingbestand::Leerling::van(u"#1A"_s, Klassen::leerling(u"1A"_s, u"Bram Bee"_s)), {1, 2});
               })
            << false;
        QTest::newRow("a new class of 30 records")
            << Bewerking([](Leerlingbestand& b) { (void)b.VoegKlasToe(Klassen::leerling(u"4D"_s, u"Kees Ka"_s)); }) << false;
        QTest::newRow("a pupil added, empty slots after")
            << Bewerking([](Leerlingbestand& b) { (void)b.VoegLeerlingToe(2, Klassen::leerling(u"2B"_s, u"Lot El"_s), u"#2B"_s); }) << false;
    }

    void gedooddBijElkeSchrijfactie()
    {
        QFETCH(Bewerking, bewerking);
        QFETCH(bool, tussenstand);
        TijdelijkeMap voorbeeld;
        drieKlassen(voorbeeld.pad());
        const QByteArray voor = bestand(voorbeeld.pad());
        {
            Leerlingbestand b(voorbeeld.pad(), stil());
            bewerking(b);
        }
        const QByteArray na = bestand(voorbeeld.pad());
        QVERIFY(na != voor);

        int gedood = 0, halfGezien = 0;
        for (int k = 0;; ++k) {
            TijdelijkeMap map;
            map.schrijf(u"glijpeil.dat"_s, voor);
            const pid_t kind = ::fork();
            QVERIFY(kind >= 0);
            if (kind == 0) {
                // The workstation: stopped dead at the k-th changing call.
                Onderbreking::zet(k);
                Leerlingbestand b(map.pad(), stil());
                bewerking(b);
                ::_exit(0);
            }
            int status = 0;
            QCOMPARE(::waitpid(kind, &status, 0), kind);
            const bool gedooddNu = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            QVERIFY2(gedooddNu || (WIFEXITED(status) && WEXITSTATUS(status) == 0), "the workstation ended otherwise");
            const QByteArray onbewerkt = bestand(map.pad());
            if (onbewerkt != voor && onbewerkt != na)
                ++halfGezien; // what the killed one left in the file itself
            const QByteArray gelezen = zoalsGelezen(map.pad());
            QVERIFY2(gelezen == voor || gelezen == na,
                     qPrintable(u"killed at changing call %1: the file is neither before nor after the change"_s.arg(k)));
            const QStringList rest = QDir(map.pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            QVERIFY2(rest == QStringList{u"glijpeil.dat"_s}, qPrintable(rest.join(u", "_s)));
            if (!gedooddNu) {
                QCOMPARE(gelezen, na);
                break;
            }
            ++gedood;
        }
        QVERIFY(gedood >= 5);
        // The drill reached the middle of the change, where the file left
        // alone is half done: that is what the journal puts right.
        QCOMPARE(halfGezien > 0, tussenstand);
    }

    // The lock of a workstation that gave up undoing its own change (its share
    // went away) says so; whoever comes next undoes it.
    void verlatenJournaalWordtGebruikt()
    {
        TijdelijkeMap map;
        drieKlassen(map.pad());
        const QByteArray voor = bestand(map.pad());
        // Halfway: record 1 overwritten, a block of growth written.
        const QByteArray groei(212 * 30, ' ');
        const Journaal::Inhoud j{voor.size(), {{0, voor.left(212), QByteArray(212, 'x')}, {voor.size(), {}, groei}},
                                 voor.size() + groei.size()};
        map.schrijf(u"glijpeil.dat"_s, QByteArray(212, 'x') + voor.mid(212) + groei);
        maakVerlatenSlot(map, Journaal::codeer(j));
        QCOMPARE(zoalsGelezen(map.pad()), voor);
        QVERIFY(!map.bestaat(Slot::Naam));
    }

    // A journal is only used on the file it was written for. Put back over a
    // backup restored meanwhile, it would undo that backup: it is kept aside
    // in a file of its own, the pupil file is left alone, and the user is
    // told once. A journal of an earlier version says nothing of what its
    // change wrote, so it cannot be told whether the file is still the one
    // it was for: it is put back, the file as it stood is kept aside, and the
    // user is told so; nothing is lost either way.
    void journaalVanEenAnderBestand_data()
    {
        QTest::addColumn<bool>("oud"); // a journal of a program from before, which says nothing of after
        QTest::newRow("a backup put back") << false;
        QTest::newRow("a journal of an older program") << true;
    }

    void journaalVanEenAnderBestand()
    {
        QFETCH(bool, oud);
        TijdelijkeMap map;
        drieKlassen(map.pad());
        const QByteArray voor = bestand(map.pad());
        // The change: 1A deleted (3C moved into block 1), cut off halfway.
        Journaal::Inhoud j{voor.size(), {}, oud ? -1 : voor.size()};
        for (int n = 1; n <= 30; ++n)
            j.stukken.push_back({(n - 1) * 212, voor.mid((n - 1) * 212, 212), voor.mid((n + 59) * 212, 212)});
        // Yesterday's file is put back: a class 4D more, Eva's grade other.
        Klassen::voegToe(map.pad(), u"4D"_s, {u"Kees Ka"_s});
        LeerlingRecord eva = Klassen::lees(map.pad(), 5);
        eva.Les5Cijfer = 3;
        Klassen::schrijf(map.pad(), 5, eva);
        const QByteArray teruggezet = bestand(map.pad());
        QByteArray journaal = Journaal::codeer(j);
        if (oud) {
            // As the program before wrote it: no after, no new length.
            QByteArray v1 = "GLIJPEIL-JOURNAAL 1\n"_ba;
            QDataStream uit(&v1, QIODevice::Append);
            uit.setByteOrder(QDataStream::LittleEndian);
            uit << qint64(j.lengte) << quint32(j.stukken.size());
            for (const Journaal::Stuk& s : j.stukken) {
                uit << qint64(s.offset) << quint32(s.bytes.size());
                uit.writeRawData(s.bytes.constData(), int(s.bytes.size()));
            }
            journaal = v1 + QCryptographicHash::hash(v1, QCryptographicHash::Sha256);
            QVERIFY(Journaal::decodeer(journaal));
        }
        maakVerlatenSlot(map, journaal);

        QStringList meldingen;
        Leerlingbestand b(map.pad(), {[] { return false; }, [&](const QString& m) { meldingen << m; },
                                      [](const QString&) { return false; }});
        LeerlingRecord werk;
        QVERIFY(b.LeesKlassenLijst(werk));
        const QStringList apart = QDir(map.pad()).entryList({u"glijpeil.dat.apart-*"_s});
        QCOMPARE(apart.size(), 1);
        QCOMPARE(meldingen.size(), 1);
        QVERIFY(meldingen.first().contains(apart.first()));
        if (oud) {
            // Put back: 1A's records as before the change, at the length it had.
            QCOMPARE(bestand(map.pad()), voor);
            QCOMPARE(map.lees(apart.first()), teruggezet);
            QVERIFY(meldingen.first().contains(u"teruggedraaid"_s));
            QVERIFY(!meldingen.first().contains(u"niet teruggedraaid"_s));
        } else {
            QCOMPARE(bestand(map.pad()), teruggezet);
            QCOMPARE(map.lees(apart.first()), journaal);
            QVERIFY(meldingen.first().contains(u"niet teruggedraaid"_s));
        }
        QVERIFY(!map.bestaat(Slot::Naam));
        QVERIFY(b.LeesKlassenLijst(werk));
        QCOMPARE(meldingen.size(), 1);
    }

    // A holder that was frozen longer than the others wait comes back to find
    // its lock taken over: from that moment nothing it writes reaches the
    // file the others use, not a record and not its undo, and it says that
    // nothing was stored, unless its change was whole before the takeover.
    // The other workstation takes over for real, at each moment the holder
    // asks whether the lock is still its own.
    void verlorenSlotSchrijftNiets_data()
    {
        QTest::addColumn<Bewerking>("bewerking");
        QTest::addColumn<int>("controles"); // how often the change asks
        // Taken over as it lets go, the change stands; a change of several
        // records knows that it ended under the lock, one record does not,
        // and is told that it was not stored (trying again does no harm).
        QTest::addColumn<bool>("laatsteGemeld");
        QTest::newRow("class 1A deleted") << Bewerking([](Leerlingbestand& b) { (void)b.WisKlas(u"#1A"_s, 1); }) << 3 << false;
        QTest::newRow("a grade stored") << Bewerking([](Leerlingbestand& b) {
            (void)b.WijzigLeerling(Leerlingbestand::Leerling::van(u"#1A"_s, Klassen::leerling(u"1A"_s, u"Dirk Dee"_s)), {1, 4},
                                   [](LeerlingRecord& r) { r.Les6Cijfer = 9; });
        }) << 2 << true;
    }

    void verlorenSlotSchrijftNiets()
    {
        QFETCH(Bewerking, bewerking);
        QFETCH(int, controles);
        QFETCH(bool, laatsteGemeld);
        Leerlingbestand::zetServerslot(false);
        QByteArray voor, na;
        {
            TijdelijkeMap map;
            drieKlassen(map.pad());
            voor = bestand(map.pad());
            Leerlingbestand b(map.pad(), stil());
            Onderbreking::zetControleHaak(-1, nullptr);
            bewerking(b);
            QCOMPARE(Onderbreking::controlesGeteld(), controles);
            na = bestand(map.pad());
        }
        for (int k = 0; k < controles; ++k) {
            TijdelijkeMap map;
            drieKlassen(map.pad());
            QByteArray opDatMoment;
            Onderbreking::zetControleHaak(k, [&] {
                // Another computer, which judges by the silence alone, and
                // has waited long enough.
                Slot::zetAlsElders(true);
                Slot::zetVerouderdNa(0);
                opDatMoment = zoalsGelezen(map.pad());
                Slot::zetAlsElders(false);
                Slot::zetVerouderdNa(Slot::VerouderdNa);
            });
            QStringList meldingen;
            bool gelukt = false;
            {
                Leerlingbestand b(map.pad(), {[] { return false; }, [&](const QString& m) { meldingen << m; },
                                              [](const QString&) { return false; }});
                Onderbreking::zetHaak(1 << 30, nullptr);
                bewerking(b);
                gelukt = meldingen.isEmpty();
            }
            Onderbreking::zetControleHaak(-1, nullptr);
            QVERIFY(!opDatMoment.isEmpty());
            // Nothing of the holder's after the takeover reached the file.
            QCOMPARE(bestand(map.pad()), opDatMoment);
            QCOMPARE(zoalsGelezen(map.pad()), opDatMoment);
            const bool laatste = k == controles - 1;
            QCOMPARE(opDatMoment, laatste ? na : voor);
            QCOMPARE(gelukt, laatste && !laatsteGemeld);
            if (!gelukt) {
                QCOMPARE(meldingen.size(), 1);
                QVERIFY(meldingen.first().contains(u"een andere computer het overgenomen"_s));
            }
            const QStringList rest = QDir(map.pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            QCOMPARE(rest, QStringList{u"glijpeil.dat"_s});
        }
        Leerlingbestand::zetServerslot(true);
    }

    // A symbolic link under the pupil file's name is not written through:
    // the pupils' data would land in whatever file it points at.
    void gekoppeldBestand()
    {
        TijdelijkeMap map, elders;
        const QByteArray daar = "iets anders"_ba;
        elders.schrijf(u"doel"_s, daar);
        QVERIFY(QFile::link(elders.bestand(u"doel"_s), map.bestand(u"glijpeil.dat"_s)));
        QStringList problemen;
        Leerlingbestand b(map.pad(), {[] { return false; }, [](const QString&) {},
                                      [&](const QString& p) {
                                          problemen << p;
                                          return false;
                                      }});
        QVERIFY(!b.SchrijfRecord(1, Klassen::leerling(u"1A"_s, u"Ann Aa"_s)));
        LeerlingRecord werk;
        QVERIFY(!b.LeesKlassenLijst(werk));
        QCOMPARE(elders.lees(u"doel"_s), daar);
        const QString koppeling = u"Het leerlingbestand glijpeil.dat is een koppeling naar een ander bestand. Daarin schrijft dit "
                                  u"programma niet: zet het bestand zelf in de map van het programma."_s;
        QCOMPARE(problemen, QStringList(2, koppeling));
        QVERIFY(QFileInfo(map.bestand(u"glijpeil.dat"_s)).isSymLink());
    }
};

GLIJPEIL_TEST_MAIN(TestHeelOfNiet)
#include "TestHeelOfNiet.moc"
