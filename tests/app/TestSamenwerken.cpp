// SPDX-License-Identifier: EUPL-1.2
#include "support/Klassen.h"
#include "support/Proefprogramma.h"
#include "support/TestHoofd.h"

#include "lessons/common/Cijferopslag.h"
#include "menu/GlijpeilerHoofdmenu.h"
#include "platform/Bedieningen.h"
#include "platform/Paneel3D.h"
#include "records/Leerlingbestand.h"
#include "signin/HoofdmenuVolgsysteem.h"
#include "signin/Teksten.h"
#include "state/Programma.h"

#include <QListWidget>

// Two workstations on one program folder, a pupil's and the teacher's (or two
// pupils'), working at the same moment. Whatever one stores, the other must
// not overwrite.
class TestSamenwerken : public QObject {
    Q_OBJECT

    // The teacher opens the pupils of class 1 and goes on to the one in slot `slot`.
    static void toonLeerling(Proefprogramma& leraar, int slot)
    {
        QVERIFY(leraar.klik(QStringLiteral("Command3")));
        leraar.kies(QStringLiteral("List1"), 0);
        for (int i = 1; i < slot; ++i)
            QVERIFY(leraar.klik(QStringLiteral("Command5")));
    }
    // The teacher shows the pupils of class 1 and deletes the one in slot `slot`.
    static void leraarWist(Proefprogramma& leraar, int slot)
    {
        toonLeerling(leraar, slot);
        leraar.dialoog.verwacht(QStringLiteral("Wis de leerling ?"), Antwoord::Ja);
        QVERIFY(leraar.klik(QStringLiteral("Command7")));
        QVERIFY(leraar.klik(QStringLiteral("Command9")));
    }
    static LeerlingRecord slot(const QString& map, int klas, int s) { return Klassen::lees(map, Leerlingbestand::RecordNummer(klas, s)); }
    static QString voornaam(const QString& map, int klas, int s) { return slot(map, klas, s).Voornaam.tekst().trimmed(); }
    static const inline QStringList Vier = {QStringLiteral("Ann Aa"), QStringLiteral("Bob Bee"), QStringLiteral("Cas Cee"),
                                            QStringLiteral("Dirk Dee")};
    // Class 1A of four pupils, each with a password "W<slot>" and Bob with a lesson 6 grade.
    static void vierMetWachtwoord(const QString& map)
    {
        Klassen::voegToe(map, QStringLiteral("1A"), Vier);
        for (int s = 1; s <= 4; ++s) {
            LeerlingRecord r = slot(map, 1, s);
            r.Wachtwoord = QStringLiteral("#W%1").arg(s);
            r.Les6Cijfer = static_cast<qint16>(s == 2 ? 6 : 0);
            Klassen::schrijf(map, s, r);
        }
    }
    // 1A (four pupils), 2B (Fik) and 3C (Cas, Gijs with password "W2", Hans).
    static void drieKlassen(const QString& map)
    {
        Klassen::voegToe(map, QStringLiteral("1A"), Vier);
        Klassen::voegToe(map, QStringLiteral("2B"), {QStringLiteral("Fik Ef")});
        Klassen::voegToe(map, QStringLiteral("3C"), {QStringLiteral("Cas Cee"), QStringLiteral("Gijs Gee"), QStringLiteral("Hans Hee")});
        LeerlingRecord gijs = slot(map, 3, 2);
        gijs.Wachtwoord = QStringLiteral("#W2");
        Klassen::schrijf(map, Leerlingbestand::RecordNummer(3, 2), gijs);
    }
    // Another teacher deletes 1A: the last class, 3C, moves into its block.
    static void ander1AWist(const QString& map)
    {
        Proefprogramma ander(map);
        ander.alsLeraar();
        QVERIFY(ander.klik(QStringLiteral("Command2")));
        ander.dialoog.verwacht(QStringLiteral("Klas 1A zal worden gewist.\r\n\r\nZeker weten?.\r\n"), Antwoord::OK);
        ander.kies(QStringLiteral("List1"), 0);
        QCOMPARE(slot(map, 1, 1).KlasNaam.tekst().trimmed(), QStringLiteral("#3C"));
        QVERIFY2(ander.boxfouten().isEmpty(), qPrintable(ander.boxfouten()));
    }
    static QString opschrift(Proefprogramma& t, const QString& paneel)
    {
        return t.bediening<Paneel3D>(paneel)->opschrift().trimmed();
    }
    static void meldAan(Proefprogramma& t, int klas, int leerling)
    {
        t.opstarten();
        t.kies(QStringLiteral("List1"), klas);
        t.kies(QStringLiteral("List1"), leerling);
        t.typ(QStringLiteral("Text1"), QStringLiteral("w%1").arg(leerling + 1));
        t.toets(QStringLiteral("Text1"), Qt::Key_Return);
        QVERIFY(t.glijpeil().lesmenu().isActief());
    }

private slots:
    // Bob chooses his name (slot 2) and reads the password instructions; the
    // teacher deletes Ann meanwhile. Bob's first password must reach Bob, now
    // in slot 1, not overwrite Cas, who moved into slot 2.
    void eersteWachtwoordNaWissenDoorDeLeraar()
    {
        Proefprogramma leerling;
        const QString map = leerling.map.pad();
        Klassen::voegToe(map, QStringLiteral("1A"), Vier);
        leerling.opstarten();
        leerling.dialoog.verwachtDeel(QStringLiteral("Je mag zelf een wachtwoord kiezen"));
        leerling.kies(QStringLiteral("List1"), 0);
        leerling.kies(QStringLiteral("List1"), 1);
        QCOMPARE(leerling.p().SchermToestand, Toestand::LeerlingWachtwoord);

        Proefprogramma leraar(map);
        leraar.alsLeraar();
        leraarWist(leraar, 1);
        QCOMPARE(voornaam(map, 1, 1), QStringLiteral("Bob"));

        leerling.typ(QStringLiteral("Text1"), QStringLiteral("boot"));
        leerling.toets(QStringLiteral("Text1"), Qt::Key_Return);
        QVERIFY(leerling.glijpeil().lesmenu().isActief());
        QCOMPARE(slot(map, 1, 1).Wachtwoord.tekst().trimmed(), QStringLiteral("#BOOT"));
        QCOMPARE(slot(map, 1, 1).KlasNaam.tekst().trimmed(), QStringLiteral("#1A"));
        QCOMPARE(voornaam(map, 1, 2), QStringLiteral("Cas"));
        QCOMPARE(slot(map, 1, 2).Wachtwoord.tekst().trimmed(), QString());
        QCOMPARE(voornaam(map, 1, 3), QStringLiteral("Dirk"));
        QCOMPARE(leerling.p().LeerlingNummer, 1);
        QVERIFY2(leerling.boxfouten().isEmpty(), qPrintable(leerling.boxfouten()));
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
    }

    // Bob is signed in; the teacher deletes Ann, then (second case) Bob
    // himself. A lesson's grade goes to Bob where he is now, or nowhere.
    void lesresultaatNaWissenDoorDeLeraar_data()
    {
        QTest::addColumn<QList<int>>("gewist"); // slots the teacher deletes, in turn
        QTest::addColumn<int>("bobNu");          // Bob's slot afterwards, 0: gone
        QTest::newRow("Ann deleted") << QList<int>{1} << 1;
        QTest::newRow("Dirk deleted") << QList<int>{4} << 2;
        QTest::newRow("Bob deleted") << QList<int>{2} << 0;
    }
    void lesresultaatNaWissenDoorDeLeraar()
    {
        QFETCH(QList<int>, gewist);
        QFETCH(int, bobNu);
        Proefprogramma leerling;
        const QString map = leerling.map.pad();
        Klassen::voegToe(map, QStringLiteral("1A"), Vier);
        LeerlingRecord bob = slot(map, 1, 2);
        bob.Wachtwoord = QStringLiteral("#BOOT");
        Klassen::schrijf(map, 2, bob);
        leerling.opstarten();
        leerling.kies(QStringLiteral("List1"), 0);
        leerling.kies(QStringLiteral("List1"), 1);
        leerling.typ(QStringLiteral("Text1"), QStringLiteral("boot"));
        leerling.toets(QStringLiteral("Text1"), Qt::Key_Return);
        QVERIFY(leerling.glijpeil().lesmenu().isActief());

        Proefprogramma leraar(map);
        leraar.alsLeraar();
        for (int s : gewist)
            leraarWist(leraar, s);
        const QByteArray voor = leerling.map.lees(QStringLiteral("glijpeil.dat"));

        if (bobNu == 0)
            leerling.dialoog.verwachtDeel(QStringLiteral("Je resultaat is niet bewaard."));
        // Told once, by the program, not again by the lesson.
        const bool bewaard = Cijferopslag::bewaar(leerling.p(), [](LeerlingRecord& r) { r.Les5Cijfer = 8; });
        QCOMPARE(bewaard, bobNu != 0);
        QByteArray verwacht = voor;
        if (bobNu != 0) {
            LeerlingRecord r = decodeer(voor.mid((bobNu - 1) * 212, 212));
            QCOMPARE(r.Voornaam.tekst().trimmed(), QStringLiteral("Bob"));
            r.Les5Cijfer = 8;
            verwacht.replace((bobNu - 1) * 212, 212, codeer(r));
            QCOMPARE(leerling.p().LeerlingNummer, bobNu);
            QVERIFY(leerling.p().LeerlingRecord == r);
        }
        QCOMPARE(leerling.map.lees(QStringLiteral("glijpeil.dat")), verwacht);
        QVERIFY2(leerling.boxfouten().isEmpty(), qPrintable(leerling.boxfouten()));
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
    }

    // Bob chose his name; the teacher deletes Ann. His later sign-in compares
    // his own password, not Cas's, who moved into his slot.
    void latereAanmeldingNaWissenDoorDeLeraar()
    {
        Proefprogramma leerling;
        const QString map = leerling.map.pad();
        Klassen::voegToe(map, QStringLiteral("1A"), Vier);
        for (int s = 1; s <= 4; ++s) {
            LeerlingRecord r = slot(map, 1, s);
            r.Wachtwoord = QStringLiteral("#W%1").arg(s);
            Klassen::schrijf(map, s, r);
        }
        leerling.opstarten();
        leerling.kies(QStringLiteral("List1"), 0);
        leerling.kies(QStringLiteral("List1"), 1);

        Proefprogramma leraar(map);
        leraar.alsLeraar();
        leraarWist(leraar, 1);

        leerling.typ(QStringLiteral("Text1"), QStringLiteral("w2"));
        leerling.toets(QStringLiteral("Text1"), Qt::Key_Return);
        QVERIFY(leerling.glijpeil().lesmenu().isActief());
        QCOMPARE(leerling.p().LeerlingRecord.Voornaam.tekst().trimmed(), QStringLiteral("Bob"));
        QCOMPARE(leerling.p().LeerlingNummer, 1);

        // Deleted while choosing: told, and back to the class list.
        QVERIFY(leerling.klik(QStringLiteral("Btn_Hoofdmenu")));
        leerling.kies(QStringLiteral("List1"), 0);
        leerling.kies(QStringLiteral("List1"), 0);
        leraarWist(leraar, 1);
        leerling.dialoog.verwacht(Aanmeldteksten::NaamWeg);
        leerling.typ(QStringLiteral("Text1"), QStringLiteral("w2"));
        leerling.toets(QStringLiteral("Text1"), Qt::Key_Return);
        QVERIFY(leerling.glijpeil().aanmelden().isActief());
        QCOMPARE(leerling.p().SchermToestand, Toestand::KlasKiezen);
        QVERIFY2(leerling.boxfouten().isEmpty(), qPrintable(leerling.boxfouten()));
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
    }

    // The teacher types in a new class; after its first pupil, a pupil adds
    // themself to it at sign-in. The teacher's next pupil takes the next free
    // slot, and "Stoppen" leaves the pupil's record alone.
    void leraarEnLeerlingVullenEenNieuweKlas()
    {
        Proefprogramma leraar;
        const QString map = leraar.map.pad();
        Klassen::voegToe(map, QStringLiteral("1A"), Vier);
        leraar.alsLeraar();
        QVERIFY(leraar.klik(QStringLiteral("Cmd_Voegtoe")));
        leraar.typ(QStringLiteral("Text1"), QStringLiteral("2B"));
        leraar.toets(QStringLiteral("Text1"), Qt::Key_Return);
        const auto typLeerling = [&](const QString& voor, const QString& achter) {
            leraar.typ(QStringLiteral("Text2"), voor);
            leraar.typ(QStringLiteral("Text3"), achter);
            QVERIFY(leraar.klik(QStringLiteral("Command8")));
        };
        typLeerling(QStringLiteral("Eva"), QStringLiteral("Ee"));

        Proefprogramma leerling(map);
        leerling.opstarten();
        leerling.kies(QStringLiteral("List1"), 1);
        QVERIFY(leerling.klik(QStringLiteral("CMD_Klas_Naam_Toevoegen")));
        leerling.typ(QStringLiteral("Tekst_Klas_Voornaam"), QStringLiteral("Fik"));
        leerling.typ(QStringLiteral("Tekst_Achternaam"), QStringLiteral("Ef"));
        leerling.dialoog.verwacht(QStringLiteral("Je gegevens zijn toegevoegd."));
        leerling.toets(QStringLiteral("Tekst_Achternaam"), Qt::Key_Return);

        typLeerling(QStringLiteral("Gijs"), QStringLiteral("Gee"));
        QCOMPARE(leraar.bediening<QLabel>(QStringLiteral("Label8"))->text(), QStringLiteral(" 4"));
        QVERIFY(leraar.klik(QStringLiteral("Command9")));
        QCOMPARE(voornaam(map, 2, 1), QStringLiteral("Eva"));
        QCOMPARE(voornaam(map, 2, 2), QStringLiteral("Fik"));
        QCOMPARE(voornaam(map, 2, 3), QStringLiteral("Gijs"));
        QCOMPARE(slot(map, 2, 3).KlasNaam.tekst().trimmed(), QStringLiteral("#2B"));
        for (int s = 4; s <= 30; ++s)
            QVERIFY(slot(map, 2, s).isLeegSlot());
        QVERIFY2(leerling.boxfouten().isEmpty(), qPrintable(leerling.boxfouten()));
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
    }

    // The teacher changes Bob (a new name, a cleared password, lesson 6 to
    // redo) after reading his record; Bob stores a lesson 5 grade at his
    // workstation in between. The teacher's change must keep that grade.
    void leraarWijzigtNaEenCijferVanDeLeerling_data()
    {
        QTest::addColumn<QString>("wijziging");
        QTest::newRow("new name") << QStringLiteral("naam");
        QTest::newRow("password cleared") << QStringLiteral("code");
        QTest::newRow("lesson 6 to redo") << QStringLiteral("overdoen");
    }
    void leraarWijzigtNaEenCijferVanDeLeerling()
    {
        QFETCH(QString, wijziging);
        Proefprogramma leraar;
        const QString map = leraar.map.pad();
        vierMetWachtwoord(map);
        Proefprogramma leerling(map);
        meldAan(leerling, 0, 1);
        const auto bobSlaatOp = [&] { QVERIFY(Cijferopslag::bewaar(leerling.p(), [](LeerlingRecord& r) { r.Les5Cijfer = 8; })); };

        leraar.alsLeraar();
        if (wijziging == u"overdoen") {
            QVERIFY(leraar.klik(QStringLiteral("Command10")));
            leraar.kies(QStringLiteral("List1"), 0);
            // Bob's lesson 6 grade: column 6, row 2.
            leraar.dialoog.verwachtDeel(QStringLiteral("de les Oefenen Instellen overdoen?"), Antwoord::Ja).terwijlOpen(bobSlaatOp);
            QTest::mouseClick(&leraar.glijpeil().aanmelden(), Qt::LeftButton, {},
                              QPoint(qRound((300 * 6 + 3200) / 15.0), qRound((585 + 225 + 100) / 15.0)));
        } else {
            toonLeerling(leraar, 2); // Bob
            bobSlaatOp();
            if (wijziging == u"naam") {
                leraar.bediening<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("Robert"));
                leraar.dialoog.verwacht(QStringLiteral("Naam wijzigen?"), Antwoord::OK);
                leraar.toets(QStringLiteral("Text2"), Qt::Key_Return);
            } else {
                leraar.dialoog.verwachtDeel(QStringLiteral("Wilt u deze code wissen?"), Antwoord::Ja);
                QVERIFY(leraar.klik(QStringLiteral("Command12")));
            }
        }
        const LeerlingRecord bob = slot(map, 1, 2);
        QCOMPARE(bob.Les5Cijfer, 8);
        QCOMPARE(bob.Voornaam.tekst().trimmed(), wijziging == u"naam" ? QStringLiteral("Robert") : QStringLiteral("Bob"));
        QCOMPARE(bob.Wachtwoord.tekst().trimmed(), wijziging == u"code" ? QString() : QStringLiteral("#W2"));
        QCOMPARE(bob.Les6Cijfer, wijziging == u"overdoen" ? 0 : 6);
        QCOMPARE(voornaam(map, 1, 3), QStringLiteral("Cas"));
        QVERIFY2(leerling.boxfouten().isEmpty(), qPrintable(leerling.boxfouten()));
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
    }

    // The pupil the teacher shows was deleted at another workstation: a new
    // name is not written over the pupil who took the slot, and the screen
    // shows the class as it is now.
    void leraarHernoemtEenGewisteLeerling()
    {
        Proefprogramma leraar;
        const QString map = leraar.map.pad();
        vierMetWachtwoord(map);
        leraar.alsLeraar();
        toonLeerling(leraar, 2); // Bob

        Proefprogramma anderLeraar(map);
        anderLeraar.alsLeraar();
        leraarWist(anderLeraar, 2);
        const QByteArray voor = leraar.map.lees(QStringLiteral("glijpeil.dat"));

        leraar.bediening<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("Robert"));
        leraar.dialoog.verwacht(QStringLiteral("Naam wijzigen?"), Antwoord::OK)
            .verwacht(QStringLiteral("Deze leerling staat niet meer in de klas: er is niets gewijzigd.\r\n\r\n"
                                     "Misschien is de leerling op een andere computer gewist of hernoemd."));
        leraar.toets(QStringLiteral("Text2"), Qt::Key_Return);
        QCOMPARE(leraar.map.lees(QStringLiteral("glijpeil.dat")), voor);
        QCOMPARE(leraar.bediening<QLineEdit>(QStringLiteral("Text2"))->text().trimmed(), QStringLiteral("Cas"));
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
        QVERIFY2(anderLeraar.boxfouten().isEmpty(), qPrintable(anderLeraar.boxfouten()));
    }

    // Cas clicks his own name in a list read before the teacher changed the
    // class: he is signed in as himself, never as the pupil who took his row.
    // When he himself is gone, he is told and sees the list as it is now.
    void aanmeldenUitEenOudeLijst_data()
    {
        QTest::addColumn<int>("gewist"); // the slot the teacher deletes
        QTest::newRow("Ann deleted, Cas moved up") << 1;
        QTest::newRow("Cas deleted") << 3;
    }
    void aanmeldenUitEenOudeLijst()
    {
        QFETCH(int, gewist);
        Proefprogramma leerling;
        const QString map = leerling.map.pad();
        Klassen::voegToe(map, QStringLiteral("1A"), Vier); // nobody has a password yet
        leerling.opstarten();
        leerling.kies(QStringLiteral("List1"), 0);
        Proefprogramma leraar(map);
        leraar.alsLeraar();
        leraarWist(leraar, gewist);

        if (gewist == 3) {
            leerling.dialoog.verwacht(Programma::LeerlingNietMeer);
            leerling.kies(QStringLiteral("List1"), 2);
            QCOMPARE(leerling.p().SchermToestand, Toestand::NaamKiezen);
            QCOMPARE(leerling.bediening<QListWidget>(QStringLiteral("List1"))->count(), 3);
            QCOMPARE(leerling.bediening<QListWidget>(QStringLiteral("List1"))->item(2)->text(), QStringLiteral("Dirk Dee"));
        } else {
            leerling.dialoog.verwachtDeel(QStringLiteral("Je mag zelf een wachtwoord kiezen"));
            leerling.kies(QStringLiteral("List1"), 2);
            leerling.typ(QStringLiteral("Text1"), QStringLiteral("kaas"));
            leerling.toets(QStringLiteral("Text1"), Qt::Key_Return);
            QVERIFY(leerling.glijpeil().lesmenu().isActief());
            QCOMPARE(leerling.p().LeerlingRecord.Voornaam.tekst().trimmed(), QStringLiteral("Cas"));
            QCOMPARE(leerling.p().LeerlingNummer, 2);
            QCOMPARE(slot(map, 1, 2).Wachtwoord.tekst().trimmed(), QStringLiteral("#KAAS"));
            QCOMPARE(voornaam(map, 1, 3), QStringLiteral("Dirk"));
            QCOMPARE(slot(map, 1, 3).Wachtwoord.tekst().trimmed(), QString());
        }
        QVERIFY2(leerling.boxfouten().isEmpty(), qPrintable(leerling.boxfouten()));
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
    }

    // Two teachers: one shows Cas, the other deletes Ann. "Wis !" deletes Cas,
    // where he is now, and Dirk stays.
    void wissenVanuitEenOudScherm()
    {
        Proefprogramma leraar;
        const QString map = leraar.map.pad();
        vierMetWachtwoord(map);
        leraar.alsLeraar();
        toonLeerling(leraar, 3); // Cas

        Proefprogramma anderLeraar(map);
        anderLeraar.alsLeraar();
        leraarWist(anderLeraar, 1);

        leraar.dialoog.verwacht(QStringLiteral("Wis de leerling ?"), Antwoord::Ja);
        QVERIFY(leraar.klik(QStringLiteral("Command7")));
        QCOMPARE(voornaam(map, 1, 1), QStringLiteral("Bob"));
        QCOMPARE(voornaam(map, 1, 2), QStringLiteral("Dirk"));
        QVERIFY(slot(map, 1, 3).isLeegSlot());
        QCOMPARE(leraar.bediening<QLineEdit>(QStringLiteral("Text2"))->text().trimmed(), QStringLiteral("Dirk"));
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
        QVERIFY2(anderLeraar.boxfouten().isEmpty(), qPrintable(anderLeraar.boxfouten()));
    }

    // Two teachers: one has the classes listed to delete one, the other
    // deletes 1A (3C moves into its block). The class named in the question
    // is the one deleted, wherever it is now; a class already gone is not
    // replaced by the one that took its place.
    void klasWissenUitEenOudeLijst_data()
    {
        QTest::addColumn<int>("rij");
        QTest::addColumn<QStringList>("over");
        QTest::newRow("1A, already deleted") << 0 << QStringList{QStringLiteral("Cas"), QStringLiteral("Fik")};
        QTest::newRow("3C, moved into the first block") << 2 << QStringList{QStringLiteral("Fik")};
    }
    void klasWissenUitEenOudeLijst()
    {
        QFETCH(int, rij);
        QFETCH(QStringList, over);
        Proefprogramma leraar;
        const QString map = leraar.map.pad();
        Klassen::voegToe(map, QStringLiteral("1A"), Vier);
        Klassen::voegToe(map, QStringLiteral("2B"), {QStringLiteral("Fik Ef")});
        Klassen::voegToe(map, QStringLiteral("3C"), {QStringLiteral("Cas Cee"), QStringLiteral("Gijs Gee")});
        leraar.alsLeraar();
        QVERIFY(leraar.klik(QStringLiteral("Command2")));
        QCOMPARE(leraar.p().SchermToestand, Toestand::KlasWissen);

        Proefprogramma anderLeraar(map);
        anderLeraar.alsLeraar();
        QVERIFY(anderLeraar.klik(QStringLiteral("Command2")));
        anderLeraar.dialoog.verwacht(QStringLiteral("Klas 1A zal worden gewist.\r\n\r\nZeker weten?.\r\n"), Antwoord::OK);
        anderLeraar.kies(QStringLiteral("List1"), 0);

        const QString naam = rij == 0 ? QStringLiteral("1A") : QStringLiteral("3C");
        leraar.dialoog.verwacht(QStringLiteral("Klas ") + naam + QStringLiteral(" zal worden gewist.\r\n\r\nZeker weten?.\r\n"), Antwoord::OK);
        if (rij == 0)
            leraar.dialoog.verwacht(Programma::KlasNietMeer);
        leraar.kies(QStringLiteral("List1"), rij);
        QStringList eersten;
        for (int k = 1; slot(map, k, 1).KlasNaam.bevat(QLatin1Char('#')); ++k)
            eersten << voornaam(map, k, 1);
        QCOMPARE(eersten, over);
        QCOMPARE(voornaam(map, 1, 2), rij == 0 ? QStringLiteral("Gijs") : QStringLiteral("*"));
        QCOMPARE(leraar.p().AantalKlassen, over.size());
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
        QVERIFY2(anderLeraar.boxfouten().isEmpty(), qPrintable(anderLeraar.boxfouten()));
    }

    // Two pupils "Jan Jansen" in a class (a file from before such pupils were
    // refused). The teacher deletes the one who is in a lesson: his grade
    // goes nowhere, and never into the other Jan's record.
    void tweeLeerlingenVanEenNaam()
    {
        Proefprogramma leerling;
        const QString map = leerling.map.pad();
        Klassen::voegToe(map, QStringLiteral("1A"), {QStringLiteral("Ann Aa")});
        Klassen::schrijf(map, 2, Klassen::leerling(QStringLiteral("1A"), QStringLiteral("Jan Jansen"), QStringLiteral("W2")));
        Klassen::schrijf(map, 3, Klassen::leerling(QStringLiteral("1A"), QStringLiteral("Bob Bee")));
        LeerlingRecord andereJan = Klassen::leerling(QStringLiteral("1A"), QStringLiteral("Jan Jansen"), QStringLiteral("W4"));
        andereJan.Meetles1Waarden[0] = 7;
        Klassen::schrijf(map, 4, andereJan);
        meldAan(leerling, 0, 1); // the first Jan
        QCOMPARE(leerling.p().LeerlingNummer, 2);

        Proefprogramma leraar(map);
        leraar.alsLeraar();
        leraarWist(leraar, 2);
        QCOMPARE(voornaam(map, 1, 3), QStringLiteral("Jan"));
        const QByteArray voor = leerling.map.lees(QStringLiteral("glijpeil.dat"));

        leerling.dialoog.verwachtDeel(QStringLiteral("Je resultaat is niet bewaard."));
        QVERIFY(!Cijferopslag::bewaar(leerling.p(), [](LeerlingRecord& r) { r.Meetles1Waarden[0] = 1; }));
        QCOMPARE(leerling.map.lees(QStringLiteral("glijpeil.dat")), voor);
        QCOMPARE(slot(map, 1, 3).Meetles1Waarden[0], 7);
        QCOMPARE(leerling.p().LeerlingNummer, 2);
        QVERIFY2(leerling.boxfouten().isEmpty(), qPrintable(leerling.boxfouten()));
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
    }

    // A second pupil of the same names, or a name the file cannot hold, is
    // refused where it is typed, at sign-in and in the teacher module, with
    // everything typed kept to be put right.
    void naamDieNietKan_data()
    {
        QTest::addColumn<QString>("waar");
        QTest::addColumn<QString>("voornaam");
        QTest::addColumn<QString>("achternaam");
        QTest::addColumn<QString>("melding");
        const QString bestaat = QStringLiteral("Er staat al een leerling met deze naam in de klas.");
        const QString cyrillisch = QStringLiteral("Het teken \u0418 kan niet in een naam staan");
        QTest::newRow("sign-in, the same names") << QStringLiteral("aanmelden") << QStringLiteral("bob") << QStringLiteral("BEE") << bestaat;
        QTest::newRow("sign-in, Cyrillic") << QStringLiteral("aanmelden") << QStringLiteral("\u0418\u0432\u0430\u043d")
                                            << QStringLiteral("Petrov") << cyrillisch;
        QTest::newRow("teacher adds the same names") << QStringLiteral("leraar") << QStringLiteral("Bob") << QStringLiteral("Bee") << bestaat;
        QTest::newRow("teacher renames to the same names") << QStringLiteral("hernoem") << QStringLiteral("Bob") << QStringLiteral("Bee") << bestaat;
        QTest::newRow("teacher, Arabic") << QStringLiteral("leraar") << QStringLiteral("Sami") << QStringLiteral("\u0645\u062d\u0645\u062f")
                                         << QStringLiteral("Het teken \u0645 kan niet in een naam staan");
    }
    void naamDieNietKan()
    {
        QFETCH(QString, waar);
        QFETCH(QString, voornaam);
        QFETCH(QString, achternaam);
        QFETCH(QString, melding);
        Proefprogramma t;
        const QString map = t.map.pad();
        Klassen::voegToe(map, QStringLiteral("1A"), Vier);
        const QByteArray voor = t.map.lees(QStringLiteral("glijpeil.dat"));
        if (waar == u"aanmelden") {
            t.opstarten();
            t.kies(QStringLiteral("List1"), 0);
            QVERIFY(t.klik(QStringLiteral("CMD_Klas_Naam_Toevoegen")));
            t.typ(QStringLiteral("Tekst_Klas_Voornaam"), voornaam);
            t.typ(QStringLiteral("Tekst_Achternaam"), achternaam);
            t.dialoog.verwachtDeel(melding);
            t.toets(QStringLiteral("Tekst_Achternaam"), Qt::Key_Return);
            QCOMPARE(t.p().SchermToestand, Toestand::NaamToevoegen);
            QCOMPARE(t.bediening<QLineEdit>(QStringLiteral("Tekst_Achternaam"))->text(), achternaam);
        } else {
            t.alsLeraar();
            if (waar == u"leraar") {
                QVERIFY(t.klik(QStringLiteral("Command3")));
                t.kies(QStringLiteral("List1"), 0);
                QVERIFY(t.klik(QStringLiteral("Command8")));
            } else {
                toonLeerling(t, 3); // Cas
            }
            t.bediening<QLineEdit>(QStringLiteral("Text2"))->setText(voornaam);
            t.bediening<QLineEdit>(QStringLiteral("Text3"))->setText(achternaam);
            if (waar == u"hernoem") {
                t.dialoog.verwacht(QStringLiteral("Naam wijzigen?"), Antwoord::OK).verwachtDeel(melding);
                t.toets(QStringLiteral("Text2"), Qt::Key_Return);
            } else {
                t.dialoog.verwachtDeel(melding);
                QVERIFY(t.klik(QStringLiteral("Command8")));
            }
        }
        QCOMPARE(t.map.lees(QStringLiteral("glijpeil.dat")), voor);
        QVERIFY2(t.boxfouten().isEmpty(), qPrintable(t.boxfouten()));
    }

    // Two pupils add the same new class at the same moment: both had checked
    // the class list before either stored it. The class is stored once; the
    // second pupil is told and finds it in the list.
    void tweeLeerlingenMakenDezelfdeKlas()
    {
        Proefprogramma een;
        const QString map = een.map.pad();
        Klassen::voegToe(map, QStringLiteral("1A"), Vier);
        Proefprogramma twee(map);
        const auto begin = [](Proefprogramma& t, const QString& klas, const QString& voornaam) {
            t.opstarten();
            QVERIFY(t.klik(QStringLiteral("CMD_Klas_Naam_Toevoegen")));
            t.typ(QStringLiteral("Tekst_Klas_Voornaam"), klas);
            t.toets(QStringLiteral("Tekst_Klas_Voornaam"), Qt::Key_Return);
            QCOMPARE(t.p().SchermToestand, Toestand::NaamToevoegen);
            t.typ(QStringLiteral("Tekst_Klas_Voornaam"), voornaam);
            t.typ(QStringLiteral("Tekst_Achternaam"), QStringLiteral("Nieuw"));
        };
        begin(een, QStringLiteral("3X"), QStringLiteral("Eva"));
        begin(twee, QStringLiteral("3x"), QStringLiteral("Fik"));
        een.dialoog.verwacht(QStringLiteral("Je gegevens zijn toegevoegd."));
        een.toets(QStringLiteral("Tekst_Achternaam"), Qt::Key_Return);
        const QByteArray na = een.map.lees(QStringLiteral("glijpeil.dat"));
        twee.dialoog.verwacht(QStringLiteral("Deze klas staat al in de lijst."));
        twee.toets(QStringLiteral("Tekst_Achternaam"), Qt::Key_Return);
        QCOMPARE(een.map.lees(QStringLiteral("glijpeil.dat")), na);
        QCOMPARE(twee.p().SchermToestand, Toestand::KlasKiezen);
        QCOMPARE(twee.p().AantalKlassen, 2);
        QCOMPARE(voornaam(map, 2, 1), QStringLiteral("Eva"));
        QVERIFY(!slot(map, 3, 1).KlasNaam.bevat(QLatin1Char('#')));
        QVERIFY2(een.boxfouten().isEmpty(), qPrintable(een.boxfouten()));
        QVERIFY2(twee.boxfouten().isEmpty(), qPrintable(twee.boxfouten()));
    }

    // Gijs (3C) is signed in; at another workstation 1A is deleted, and 3C
    // moves into its block. Every grade he earns afterwards is stored in his
    // record, and the menu keeps naming his class.
    void cijfersNaEenVerhuisdeKlas()
    {
        Proefprogramma leerling;
        const QString map = leerling.map.pad();
        drieKlassen(map);
        meldAan(leerling, 2, 1);
        ander1AWist(map);

        QVERIFY(Cijferopslag::bewaar(leerling.p(), [](LeerlingRecord& r) { r.Les5Cijfer = 8; }));
        leerling.glijpeil().lesmenu().KleurLesknoppen();
        QCOMPARE(opschrift(leerling, QStringLiteral("Panel_Klasnaam")), QStringLiteral("3C"));
        QVERIFY(Cijferopslag::bewaar(leerling.p(), [](LeerlingRecord& r) { r.Les6Cijfer = 7; }));
        leerling.glijpeil().lesmenu().KleurLesknoppen();
        QCOMPARE(opschrift(leerling, QStringLiteral("Panel_Klasnaam")), QStringLiteral("3C"));
        QCOMPARE(voornaam(map, 1, 2), QStringLiteral("Gijs"));
        QCOMPARE(slot(map, 1, 2).Les5Cijfer, 8);
        QCOMPARE(slot(map, 1, 2).Les6Cijfer, 7);
        QVERIFY2(leerling.boxfouten().isEmpty(), qPrintable(leerling.boxfouten()));
    }

    // The working record holds whatever the pupil file gave last: the class
    // list read in a lesson leaves another pupil's record in it (here Cas,
    // Gijs's classmate). The grade still goes to Gijs, the pupil who signed
    // in; after he leaves the menu no pupil is signed in any more.
    void cijferVoorWieIsAangemeld()
    {
        Proefprogramma leerling;
        const QString map = leerling.map.pad();
        drieKlassen(map);
        meldAan(leerling, 2, 1);
        QVERIFY(leerling.p().aanmelding());
        leerling.p().LeerlingRecord = slot(map, 3, 1); // Cas
        QVERIFY(Cijferopslag::bewaar(leerling.p(), [](LeerlingRecord& r) { r.Les5Cijfer = 9; }));
        QCOMPARE(slot(map, 3, 2).Les5Cijfer, 9);
        QCOMPARE(slot(map, 3, 1).Les5Cijfer, 0);
        QCOMPARE(leerling.p().LeerlingRecord.Voornaam.tekst().trimmed(), QStringLiteral("Gijs"));

        QVERIFY(leerling.klik(QStringLiteral("Btn_Hoofdmenu")));
        QVERIFY(leerling.glijpeil().aanmelden().isActief());
        QVERIFY(!leerling.p().aanmelding());
        QVERIFY2(leerling.boxfouten().isEmpty(), qPrintable(leerling.boxfouten()));
    }

    // A teacher manages 3C; at another workstation 1A is deleted, and 3C
    // moves into its block. The heading keeps naming 3C, and each "Wis !"
    // deletes the pupil shown.
    void wissenInEenVerhuisdeKlas()
    {
        Proefprogramma leraar;
        const QString map = leraar.map.pad();
        drieKlassen(map);
        leraar.alsLeraar();
        QVERIFY(leraar.klik(QStringLiteral("Command3")));
        leraar.kies(QStringLiteral("List1"), 2);
        ander1AWist(map);

        for (const QString& volgende : {QStringLiteral("Gijs"), QStringLiteral("Hans")}) {
            leraar.dialoog.verwacht(QStringLiteral("Wis de leerling ?"), Antwoord::Ja);
            QVERIFY(leraar.klik(QStringLiteral("Command7")));
            QCOMPARE(leraar.bediening<QLineEdit>(QStringLiteral("Text2"))->text().trimmed(), volgende);
            leraar.glijpeil().aanmelden().TekenScherm();
            QCOMPARE(opschrift(leraar, QStringLiteral("Panel_Instructie")), QStringLiteral("Overzicht van klas : 3C"));
        }
        QCOMPARE(voornaam(map, 1, 1), QStringLiteral("Hans"));
        QVERIFY(slot(map, 1, 2).isLeegSlot());
        QCOMPARE(voornaam(map, 2, 1), QStringLiteral("Fik"));
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
    }

    // A teacher pages through the results of 3C (first "Klas BEHEER", then
    // one pupil's results); at another workstation 1A is deleted, and 3C moves
    // into its block. The next pupil is 3C's next pupil; when the class
    // itself is deleted, the teacher is told and is back on the main screen.
    void bladerenInEenVerhuisdeKlas_data()
    {
        QTest::addColumn<QString>("knop");     // the button that shows a class
        QTest::addColumn<QString>("volgende"); // its "next pupil" button
        QTest::newRow("Klas BEHEER") << QStringLiteral("Command3") << QStringLiteral("Command5");
        QTest::newRow("results of one pupil") << QStringLiteral("Command4") << QStringLiteral("Command10");
    }
    void bladerenInEenVerhuisdeKlas()
    {
        QFETCH(QString, knop);
        QFETCH(QString, volgende);
        Proefprogramma leraar;
        const QString map = leraar.map.pad();
        drieKlassen(map);
        leraar.alsLeraar();
        QVERIFY(leraar.klik(knop));
        leraar.kies(QStringLiteral("List1"), 2);
        Proefprogramma::verwerk();
        QCOMPARE(leraar.p().LeerlingRecord.Voornaam.tekst().trimmed(), QStringLiteral("Cas"));
        ander1AWist(map);

        QVERIFY(leraar.klik(volgende));
        QCOMPARE(leraar.p().LeerlingRecord.Voornaam.tekst().trimmed(), QStringLiteral("Gijs"));
        QCOMPARE(leraar.p().LeerlingNummer, 2);
        QCOMPARE(leraar.p().KlasNummer, 1);

        Proefprogramma ander(map);
        ander.alsLeraar();
        QVERIFY(ander.klik(QStringLiteral("Command2")));
        ander.dialoog.verwacht(QStringLiteral("Klas 3C zal worden gewist.\r\n\r\nZeker weten?.\r\n"), Antwoord::OK);
        ander.kies(QStringLiteral("List1"), 0);
        leraar.dialoog.verwacht(Programma::KlasNietMeer);
        QVERIFY(leraar.klik(volgende));
        QCOMPARE(leraar.p().SchermToestand, Toestand::Hoofdscherm);
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
        QVERIFY2(ander.boxfouten().isEmpty(), qPrintable(ander.boxfouten()));
    }

    // A teacher shows the class overview; at another workstation 1A is
    // deleted, and 3C moves into its block. Redrawn, the overview of 1A says
    // the class is gone; printed, it says so and prints nothing: never 3C's
    // pupils under 1A's name. The overview of 3C goes on showing 3C.
    void overzichtNaWissenElders_data()
    {
        QTest::addColumn<int>("rij");
        QTest::addColumn<bool>("afdrukken");
        QTest::newRow("1A redrawn") << 0 << false;
        QTest::newRow("1A printed") << 0 << true;
        QTest::newRow("3C redrawn") << 2 << false;
        QTest::newRow("3C printed") << 2 << true;
    }
    void overzichtNaWissenElders()
    {
        QFETCH(int, rij);
        QFETCH(bool, afdrukken);
        Proefprogramma leraar;
        const QString map = leraar.map.pad();
        drieKlassen(map);
        leraar.alsLeraar();
        QVERIFY(leraar.klik(QStringLiteral("Command10")));
        leraar.kies(QStringLiteral("List1"), rij);
        QCOMPARE(leraar.p().SchermToestand, Toestand::Overzicht);
        ander1AWist(map);

        const bool weg = rij == 0;
        if (afdrukken) {
            if (weg)
                leraar.dialoog.verwacht(QStringLiteral("Klas 1A staat niet meer in het leerlingbestand: er is niets afgedrukt."));
            QVERIFY(leraar.klik(QStringLiteral("Command14")));
        }
        leraar.glijpeil().aanmelden().ververs();
        QCOMPARE(leraar.p().SchermToestand, Toestand::Overzicht);
        QCOMPARE(leraar.pdfNamen, afdrukken && !weg ? QStringList{QStringLiteral("Klasoverzicht - 3C.pdf")} : QStringList());
        // The three pupils of 3C, or no row at all.
        QCOMPARE(leraar.p().LeerlingNummer, weg ? 1 : 4);
        const QImage beeld = leraar.glijpeil().aanmelden().samengesteld();
        bool naam = false; // anything black where the first row's name stands
        for (int y = 590 / 15; y < 735 / 15; ++y)
            for (int x = 200 / 15; x < 1700 / 15; ++x)
                naam = naam || beeld.pixelColor(x, y) == QColor(Qt::black);
        QCOMPARE(naam, !weg);
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
    }

    // The teacher clears Dirk's password while his class's names are listed at
    // sign-in. Dirk picks his name: he is still in the list, and chooses a new
    // password.
    void wachtwoordGewistTerwijlDeLijstOpenStaat()
    {
        Proefprogramma leerling;
        const QString map = leerling.map.pad();
        vierMetWachtwoord(map);
        leerling.opstarten();
        leerling.kies(QStringLiteral("List1"), 0);

        Proefprogramma leraar(map);
        leraar.alsLeraar();
        toonLeerling(leraar, 4);
        leraar.dialoog.verwachtDeel(QStringLiteral("Wilt u deze code wissen?"), Antwoord::Ja);
        QVERIFY(leraar.klik(QStringLiteral("Command12")));
        QCOMPARE(slot(map, 1, 4).Wachtwoord.tekst().trimmed(), QString());

        leerling.dialoog.verwachtDeel(QStringLiteral("Je mag zelf een wachtwoord kiezen"));
        leerling.kies(QStringLiteral("List1"), 3);
        QCOMPARE(leerling.p().SchermToestand, Toestand::LeerlingWachtwoord);
        leerling.typ(QStringLiteral("Text1"), QStringLiteral("dirk"));
        leerling.toets(QStringLiteral("Text1"), Qt::Key_Return);
        QVERIFY(leerling.glijpeil().lesmenu().isActief());
        QCOMPARE(slot(map, 1, 4).Wachtwoord.tekst().trimmed(), QStringLiteral("#DIRK"));
        QVERIFY2(leerling.boxfouten().isEmpty(), qPrintable(leerling.boxfouten()));
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
    }

    // A class name is made once, letter case and trailing blanks aside: the
    // teacher module refuses a second 2B as the sign-in does, also when its
    // list was read before another workstation made the class.
    void leraarMaaktEenKlasVanEenBestaandeNaam_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("oudeLijst");
        QTest::newRow("2B") << QStringLiteral("2B") << false;
        QTest::newRow("2b") << QStringLiteral("2b") << false;
        QTest::newRow("2b, made elsewhere after the list was read") << QStringLiteral("2b") << true;
    }
    void leraarMaaktEenKlasVanEenBestaandeNaam()
    {
        QFETCH(QString, naam);
        QFETCH(bool, oudeLijst);
        Proefprogramma leraar;
        const QString map = leraar.map.pad();
        Klassen::voegToe(map, QStringLiteral("1A"), Vier);
        if (!oudeLijst)
            Klassen::voegToe(map, QStringLiteral("2B"), {QStringLiteral("Fik Ef")});
        leraar.alsLeraar();
        if (oudeLijst)
            Klassen::voegToe(map, QStringLiteral("2B"), {QStringLiteral("Fik Ef")});
        const QByteArray voor = leraar.map.lees(QStringLiteral("glijpeil.dat"));

        QVERIFY(leraar.klik(QStringLiteral("Cmd_Voegtoe")));
        leraar.typ(QStringLiteral("Text1"), naam);
        if (!oudeLijst)
            leraar.dialoog.verwacht(QStringLiteral("Deze klas staat al in de lijst."));
        leraar.toets(QStringLiteral("Text1"), Qt::Key_Return);
        if (oudeLijst) {
            QCOMPARE(leraar.p().SchermToestand, Toestand::LeerlingenTypen);
            leraar.typ(QStringLiteral("Text2"), QStringLiteral("Gijs"));
            leraar.typ(QStringLiteral("Text3"), QStringLiteral("Gee"));
            leraar.dialoog.verwacht(QStringLiteral("Deze klas staat al in de lijst."));
            QVERIFY(leraar.klik(QStringLiteral("Command8")));
            QCOMPARE(leraar.p().SchermToestand, Toestand::Hoofdscherm);
        }
        QCOMPARE(leraar.map.lees(QStringLiteral("glijpeil.dat")), voor);
        QCOMPARE(leraar.p().AantalKlassen, 2);
        QVERIFY2(leraar.boxfouten().isEmpty(), qPrintable(leraar.boxfouten()));
    }
};

GLIJPEIL_TEST_MAIN(TestSamenwerken)
#include "TestSamenwerken.moc"
