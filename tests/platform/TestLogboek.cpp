// SPDX-License-Identifier: EUPL-1.2
#include "support/TestHoofd.h"

#include "platform/GescripteDialoog.h"
#include "platform/Logboek.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// What a box reports as a failure or a warning reaches the administrator's
// log with the workstation, the user and the data folder; other boxes and
// whatever is typed into a box (a password) never do.
class TestLogboek : public QObject {
    Q_OBJECT

    QStringList m_regels;

    static QString wie()
    {
        return u"op werkplek %1 (gebruiker %2, map /mnt/school/lokaal-12)"_s.arg(QSysInfo::machineHostName(),
                                                                                QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
    }

private slots:
    void init()
    {
        m_regels.clear();
        Logboek::zetMap(u"/mnt/school/lokaal-12"_s);
        Logboek::zetSchrijver([this](Logboek::Ernst, const QString& r) { m_regels << r; });
    }
    void cleanup()
    {
        Logboek::zetSchrijver({});
        Logboek::zetMap({});
    }

    void eenBox_data()
    {
        QTest::addColumn<Icoon>("icoon");
        QTest::addColumn<QString>("regel"); // {wie} for the workstation, user and folder; empty: nothing logged
        QTest::newRow("a failure") << Icoon::Fout << u"Fout {wie}: Afdrukken: De afdruk kon niet worden bewaard: schijf vol."_s;
        QTest::newRow("a warning, its lines joined")
            << Icoon::Waarschuwing << u"Waarschuwing {wie}: GLIJPEIL: Bestand wordt door een ander gebruikt! / Nog eens proberen?"_s;
        QTest::newRow("a question") << Icoon::Vraag << QString();
        QTest::newRow("a plain box") << Icoon::Geen << QString();
    }
    void eenBox()
    {
        QFETCH(Icoon, icoon);
        QFETCH(QString, regel);
        GescripteDialoog d;
        const bool fout = icoon == Icoon::Fout;
        const QString tekst = fout ? u"De afdruk kon niet worden bewaard: schijf vol."_s : u"Bestand wordt door een ander gebruikt!\r\nNog eens proberen?"_s;
        d.verwacht(tekst);
        d.toon({tekst, fout ? u"Afdrukken"_s : QString(), icoon});
        QCOMPARE(m_regels, regel.isEmpty() ? QStringList() : QStringList{QString(regel).replace(u"{wie}"_s, wie())});
    }

    // A password typed into a box is never written down.
    void getyptNooit()
    {
        GescripteDialoog d;
        d.verwachtInvoer(u"Geheim77"_s).verwacht(u"Het wachtwoord kon niet worden bewaard."_s);
        QCOMPARE(d.vraagTekst(u"Typ het nieuwe wachtwoord van de leraar."_s, u"Nieuw Wachtwoord Leraar"_s), std::optional<QString>(u"Geheim77"_s));
        d.toon({u"Het wachtwoord kon niet worden bewaard."_s, {}, Icoon::Waarschuwing});
        QCOMPARE(m_regels.size(), 1);
        QVERIFY(!m_regels.join(u'\n').contains(u"Geheim77"_s));
    }
};

GLIJPEIL_TEST_MAIN(TestLogboek)
#include "TestLogboek.moc"
