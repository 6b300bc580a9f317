// SPDX-License-Identifier: EUPL-1.2
#include "Paginaloper.h"

#include "Proefprogramma.h"

#include "platform/Bedieningen.h"
#include "platform/Paneel3D.h"

#include <QTest>

// Pending events run first so that posted paints are on the widget before it is grabbed.
QImage Paginaloper::beeld(QWidget& w)
{
    Proefprogramma::verwerk();
    return w.grab().toImage();
}

void Paginaloper::terugOpDeEerste(const QString& titel)
{
    // The page has to be 0 before the click and still 0 after it. An empty boxfouten means that
    // the refusal box came with this title and that no other box did.
    QCOMPARE(m_les.PaginaNummer, 0);
    m_t.dialoog.verwacht(QStringLiteral("U kunt niet verder terug.\r\nDit is het begin van het programma."), Antwoord::OK, titel);
    QTest::mouseClick(m_les.Knop_Terug(), Qt::LeftButton);
    Proefprogramma::verwerk();
    QCOMPARE(m_les.PaginaNummer, 0);
    QVERIFY2(m_t.boxfouten().isEmpty(), qPrintable(m_t.boxfouten()));
}

void Paginaloper::bekijk(const QList<Verwachting>& paginas, const QString& richting)
{
    // The table is indexed by page number, so row n must describe page n; a page outside the table
    // fails here.
    const int n = m_les.PaginaNummer;
    const QString waar = QStringLiteral("page %1 (%2)").arg(n).arg(richting);
    QVERIFY2(n >= 0 && n < paginas.size(), qPrintable(waar));
    const Verwachting& v = paginas[n];
    QVERIFY2(m_les.Panel_Trefwoord()->opschrift() == v.trefwoord,
             qPrintable(waar + QStringLiteral(": keyword \"%1\", expected \"%2\"").arg(m_les.Panel_Trefwoord()->opschrift(), v.trefwoord)));

    // The page is grabbed, repainted through ververs and grabbed again; every pixel must be equal.
    const QImage voor = beeld(m_les);
    m_les.ververs();
    QVERIFY2(beeld(m_les) == voor, qPrintable(waar + QStringLiteral(": a repaint changed the screen")));

    // The help box; closing it repaints the page, which must look the same.
    m_t.dialoog.verwacht(v.help, Antwoord::OK, m_helpTitel);
    // The help box is scripted above to be answered with OK; after it closes, the page must be
    // unchanged and still on the same page number.
    m_les.Knop_Help()->click();
    QVERIFY2(m_t.boxfouten().isEmpty(), qPrintable(waar + QStringLiteral(": ") + m_t.boxfouten()));
    QVERIFY2(beeld(m_les) == voor, qPrintable(waar + QStringLiteral(": the page changed after the help box")));
    QVERIFY2(m_les.PaginaNummer == n, qPrintable(waar));
}

void Paginaloper::vooruit(const QList<Verwachting>& paginas)
{
    // A QVERIFY inside bekijk returns only from bekijk, so the loop checks currentTestFailed
    // itself and stops at the first failing page.
    for (int i = m_les.PaginaNummer; i < paginas.size(); ++i) {
        QCOMPARE(m_les.PaginaNummer, i);
        bekijk(paginas, QStringLiteral("forward"));
        if (QTest::currentTestFailed())
            return;
        // The row's answer runs before Verder, for pages that need input before they go on.
        if (paginas[i].antwoord)
            paginas[i].antwoord();
        QTest::mouseClick(m_les.Knop_Verder(), Qt::LeftButton);
        Proefprogramma::verwerk();
        QVERIFY2(m_t.boxfouten().isEmpty(), qPrintable(QStringLiteral("Verder on page %1: ").arg(i) + m_t.boxfouten()));
    }
    // Past the last page the lesson is over.
    QVERIFY(!m_les.isVisible());
    QCOMPARE(m_les.PaginaNummer, 0);
}

void Paginaloper::terug(const QList<Verwachting>& paginas)
{
    // Page 0 is checked too before the loop ends. Each Terug must move exactly one page back and
    // needs an enabled button.
    while (true) {
        bekijk(paginas, QStringLiteral("back"));
        if (QTest::currentTestFailed() || m_les.PaginaNummer == 0)
            return;
        const int n = m_les.PaginaNummer;
        QVERIFY2(m_les.Knop_Terug()->isEnabled(), qPrintable(QStringLiteral("Terug disabled on page %1").arg(n)));
        QTest::mouseClick(m_les.Knop_Terug(), Qt::LeftButton);
        Proefprogramma::verwerk();
        QCOMPARE(m_les.PaginaNummer, n - 1);
    }
}
