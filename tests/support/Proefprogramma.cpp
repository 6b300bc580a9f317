// SPDX-License-Identifier: EUPL-1.2
#include "Proefprogramma.h"

#include "platform/Podium.h"
#include "records/Instellingenbestand.h"
#include "teacher/Leraarmodule.h"
#include "platform/Scherm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

// Without a folder of its own the program uses this object's temporary map.
Proefprogramma::Proefprogramma() : Proefprogramma(QString())
{
}

Proefprogramma::Proefprogramma(const QString& programmamap)
{
    // Each printer the program asks for appends its PDF name and a fresh shared Verslag, which the
    // test can read after the printer is gone. printerFaaltBij applies to this printer only and is
    // reset to 0, so the next printer works unless the test sets it again. Each termination of the
    // program counts up beeindigd.
    Diensten d{programmamap.isEmpty() ? map.pad() : programmamap, dialoog, klok, toeval, weergave,
               [this](const QString& pdfNaam) -> std::unique_ptr<Printer> {
                   pdfNamen << pdfNaam;
                   printers << std::make_shared<BeeldPrinter::Verslag>();
                   auto printer = std::make_unique<BeeldPrinter>(96, printers.last());
                   printer->faalBij(printerFaaltBij);
                   printerFaaltBij = 0;
                   return printer;
               },
               [this] { ++beeindigd; }};
    m_glijpeil = std::make_unique<Glijpeil>(d);
}

void Proefprogramma::verwerk()
{
    // Two passes: events handled in the first may post more, which the second runs. Anything
    // posted during the second waits for the next call.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void Proefprogramma::opstarten()
{
    glijpeil().start();
    // A click on the sign-in screen ends the opening picture.
    QTest::mouseClick(glijpeil().programma().scherm(SchermRol::Aanmelden), Qt::LeftButton, {}, QPoint(300, 300));
    verwerk();
}

void Proefprogramma::alsLeraar()
{
    opstarten();
    klik(QStringLiteral("Command3"));
    const QString wachtwoord = p().LeraarWachtwoord;
    // The number of boxes already shown marks where the sign-in's own boxes begin, for vergeet
    // below.
    const qsizetype eerder = dialoog.getoond().size();
    verwachtEigenWachtwoordvraag();
    typ(QStringLiteral("Text1"), wachtwoord.toLower());
    toets(QStringLiteral("Text1"), Qt::Key_Return);
    // The tests look at the boxes of what they do after the sign-in.
    if (wachtwoord.toUpper() == StandaardLeraarWachtwoord)
        dialoog.vergeet(eerder, 2);
    // A folder without classes opens on typing the first class name; Escape leaves it for the main
    // screen.
    if (p().SchermToestand == Toestand::KlasnaamTypen)
        toets(QStringLiteral("Text1"), Qt::Key_Escape);
    QCOMPARE(p().SchermToestand, Toestand::Hoofdscherm);
}

void Proefprogramma::verwachtEigenWachtwoordvraag()
{
    // A folder whose password differs from the standard one asks nothing, and the script stays
    // unchanged.
    if (p().LeraarWachtwoord.toUpper() != StandaardLeraarWachtwoord)
        return;
    // The first call on this object answers the password box with Annuleren and the "Later" box
    // with OK. Every later call answers OK and types NieuwLeraarWachtwoord, because the flag stays
    // set for the life of the object.
    if (!m_wachtwoordUitgesteld) {
        dialoog.verwacht(Leraarmodule::EersteWachtwoordVraag, Antwoord::Annuleren, Leraarmodule::EersteWachtwoordTitel)
            .verwacht(Leraarmodule::EersteWachtwoordLater, Antwoord::OK, Leraarmodule::EersteWachtwoordTitel)
            .vooraan(2);
        m_wachtwoordUitgesteld = true;
    } else {
        dialoog.verwacht(Leraarmodule::EersteWachtwoordVraag, Antwoord::OK, Leraarmodule::EersteWachtwoordTitel)
            .verwachtInvoer(NieuwLeraarWachtwoord, Leraarmodule::EersteWachtwoordTitel)
            .vooraan(2);
    }
}

bool Proefprogramma::klik(const QString& naam)
{
    QWidget* w = bediening(naam);
    // A hidden or disabled control is not clicked and gives false, so tests wrap klik in QVERIFY.
    if (!w->isVisible() || !w->isEnabled())
        return false;
    QTest::mouseClick(w, Qt::LeftButton);
    verwerk();
    return true;
}

QWidget* Proefprogramma::actiefScherm()
{
    return glijpeil().achtergrond().podium().actief();
}

void Proefprogramma::typ(const QString& naam, const QString& tekst)
{
    // Key by key, with the character as the key's text: names may hold é or €.
    QWidget* w = bediening(naam);
    for (const QChar c : tekst) {
        // ASCII letters and digits map to their upper-case code, which equals Qt's key code ('a'
        // gives Qt::Key_A with text "a"). Any other character, such as 'é', is sent as Key_unknown
        // with the character as its text.
        const int toets = c.isLetterOrNumber() && c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent neer(QEvent::KeyPress, toets, Qt::NoModifier, QString(c));
        QKeyEvent op(QEvent::KeyRelease, toets, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &neer);
        QApplication::sendEvent(w, &op);
    }
    verwerk();
}

void Proefprogramma::toets(const QString& naam, Qt::Key t)
{
    QTest::keyClick(bediening(naam), t);
    verwerk();
}

void Proefprogramma::kies(const QString& lijst, int i)
{
    auto* l = bediening<QListWidget>(lijst);
    // With i below 0 the click lands 5 pixels from the left and 3 above the bottom of the
    // viewport.
    const QPoint plek = i < 0 ? QPoint(5, l->viewport()->height() - 3) : l->visualItemRect(l->item(i)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, plek);
    verwerk();
}

void Proefprogramma::snelNaElkaar(const QList<Klik>& kliks)
{
    constexpr int Tussen = 100;
    const int eerste = QTest::lastMouseTimestamp + 1;
    // All of them were made before the first is handled: the test's clock
    // stands after the last, and what the program waits comes on top.
    QTest::lastMouseTimestamp = eerste + Tussen * int(kliks.size() - 1) + 10;
    for (qsizetype i = 0; i < kliks.size(); ++i) {
        const auto [w, p] = kliks[i];
        const ulong stempel = static_cast<ulong>(eerste + Tussen * i);
        QMouseEvent neer(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        neer.setTimestamp(stempel);
        QMouseEvent op(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        op.setTimestamp(stempel + 10);
        QApplication::sendEvent(w, &neer);
        QApplication::sendEvent(w, &op);
        verwerk();
    }
}

QString Proefprogramma::boxfouten() const
{
    // Lists the boxes that came unscripted and adds a line for the scripted ones still waiting,
    // one per line; an empty string means the script matched exactly.
    QStringList fouten = dialoog.onverwacht();
    if (dialoog.nogTeGaan() > 0)
        fouten << QStringLiteral("%1 expected box(es) never came").arg(dialoog.nogTeGaan());
    return fouten.join(QLatin1Char('\n'));
}
