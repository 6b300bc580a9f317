// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/TestHoofd.h"

#include "platform/Groepsmap.h"
#include "records/Instellingenbestand.h"
#include "records/Leerlingbestand.h"
#include "records/Schrijfrechten.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

// A school's data folder on a local disk (or a share that keeps Unix
// rights), shared by the users of one group through a setgid folder: two
// users store grades and the teacher password in turn, each in a process of
// their own with the usual umask 022, as two workstations would.
class TestGroepsmap : public QObject {
    Q_OBJECT

    static constexpr gid_t Groep = 41000;
    static constexpr uid_t Piet = 41001, Ada = 41002;

    // Runs werk as the user uid of the group, as the program's start
    // prepares itself (Groepsmap) unless oudeStart; true when werk said so.
    static bool als(uid_t uid, const QString& map, bool oudeStart, const std::function<bool()>& werk)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t kind = ::fork();
        if (kind == 0) {
            const gid_t groepen[] = {Groep};
            if (::setgroups(1, groepen) != 0 || ::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0)
                ::_exit(3);
            ::umask(022);
            if (!oudeStart)
                Groepsmap::pasToe(map);
            ::_exit(werk() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    static Bestandsvragen zonderVragen()
    {
        Bestandsvragen v;
        v.herhaalvraag = [] { return false; };
        v.foutmelding = [](const QString& m) { std::fprintf(stderr, "foutmelding: %s\n", qPrintable(m)); };
        v.probleemvraag = [](const QString& m) {
            std::fprintf(stderr, "probleem: %s\n", qPrintable(m));
            return false;
        };
        v.wacht = [](int ms) {
            if (ms > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        };
        return v;
    }

    // A grade stored as a lesson stores it: one locked visit for the pupil.
    static bool bewaarCijfer(const QString& map, int slot, int cijfer)
    {
        Leerlingbestand b(map, zonderVragen());
        const auto lijst = b.LeesLeerlingenLijst(u"#1A"_s, 1);
        if (!lijst || lijst->klas == 0 || int(lijst->wie.size()) < slot)
            return false;
        const auto plaats = b.WijzigLeerling(lijst->wie[size_t(slot - 1)], {lijst->klas, slot},
                                             [cijfer](LeerlingRecord& r) { r.Les5Cijfer = qint16(cijfer); });
        return plaats && plaats->klas != 0;
    }

    static bool wachtwoord(const QString& map, const QString& nieuw)
    {
        return Instellingenbestand(map, [] { return 65; }).SchrijfLeraarWachtwoord(nieuw).isEmpty();
    }

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("becoming two other users needs root (as CI runs)");
    }

    void gradesInTurn()
    {
        QTemporaryDir basis(u"/tmp/glijpeil-groep-XXXXXX"_s);
        const QString map = basis.path() + u"/lokaal-12"_s;
        QVERIFY(QDir().mkdir(map));
        QVERIFY(::chmod(QFile::encodeName(basis.path()).constData(), 0755) == 0);
        QVERIFY(::chown(QFile::encodeName(map).constData(), 0, Groep) == 0);
        QVERIFY(::chmod(QFile::encodeName(map).constData(), 02770) == 0);

        QVERIFY(als(Piet, map, false, [&] {
            Klassen::voegToe(map, u"1A"_s, {u"Jan Jansen"_s, u"Ada Zee"_s});
            return bewaarCijfer(map, 1, 7) && wachtwoord(map, u"Kaas"_s);
        }));
        for (const auto& [wie, slot, cijfer] : {std::tuple{Ada, 2, 8}, {Piet, 2, 9}, {Ada, 1, 6}}) {
            QVERIFY2(als(wie, map, false, [&] {
                         return Schrijfrechten::nietTeSchrijven(map).isEmpty() && bewaarCijfer(map, slot, cijfer)
                             && wachtwoord(map, u"Kaas%1"_s.arg(wie));
                     }),
                     qPrintable(u"user %1, pupil %2"_s.arg(wie).arg(slot)));
        }
        QCOMPARE(Klassen::lees(map, 1).Les5Cijfer, 6);
        QCOMPARE(Klassen::lees(map, 2).Les5Cijfer, 9);
        QCOMPARE(Instellingenbestand(map, [] { return 65; }).LeesInstellingen().wachtwoord, u"Kaas%1"_s.arg(Ada));
        // What either made is the group's, and the group may write it.
        for (const QString& naam : {Leerlingbestand::Naam, Instellingenbestand::Naam}) {
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(map + u'/' + naam).constData(), &st) == 0);
            QCOMPARE(st.st_gid, Groep);
            QVERIFY2(st.st_mode & S_IWGRP, qPrintable(naam));
        }
    }

    // A pupil file made by a program that did not yet give the group write:
    // the next user is warned at the start, before a grade fails.
    void eenOudBestandWordtGemeld()
    {
        QTemporaryDir basis(u"/tmp/glijpeil-groep-XXXXXX"_s);
        const QString map = basis.path() + u"/lokaal-12"_s;
        QVERIFY(QDir().mkdir(map));
        QVERIFY(::chmod(QFile::encodeName(basis.path()).constData(), 0755) == 0);
        QVERIFY(::chown(QFile::encodeName(map).constData(), 0, Groep) == 0);
        QVERIFY(::chmod(QFile::encodeName(map).constData(), 02770) == 0);
        QVERIFY(als(Piet, map, true, [&] {
            Klassen::voegToe(map, u"1A"_s, {u"Jan Jansen"_s});
            return true;
        }));
        const QByteArray voor = [&] {
            QFile f(map + u"/glijpeil.dat"_s);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(als(Ada, map, false, [&] {
            const QString melding = Schrijfrechten::melding(Schrijfrechten::nietTeSchrijven(map));
            const QString verwacht =
                u"Deze gebruiker mag in de map met de leerlinggegevens niet schrijven in:\r\n\r\n"
                u"glijpeil.dat (eigenaar 41001, groep 41000, rw-r--r--)\r\n\r\n"
                u"Wat het programma daarin bewaart (cijfers, wachtwoorden, instellingen), kan dan niet worden bewaard. "
                u"Vraag de systeembeheerder om de rechten te herstellen: iedere gebruiker van het programma moet deze "
                u"bestanden kunnen schrijven."_s;
            if (melding != verwacht)
                std::fprintf(stderr, "melding: %s\n", qPrintable(melding));
            return melding == verwacht && !bewaarCijfer(map, 1, 5);
        }));
        QFile f(map + u"/glijpeil.dat"_s);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), voor); // nothing lost, nothing half written
    }
};

GLIJPEIL_TEST_MAIN(TestGroepsmap)
#include "TestGroepsmap.moc"
