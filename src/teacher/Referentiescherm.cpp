// SPDX-License-Identifier: EUPL-1.2
#include "Referentiescherm.h"

#include "Kaders.h"
#include "Resultaten.h"

#include "platform/Dialoog.h"
#include "platform/Palet.h"
#include "platform/Scherm.h"
#include "records/Maatinvoer.h"
#include "state/Programma.h"

Referentiescherm::Referentiescherm(Scherm& venster, Programma& programma) : m_venster(venster), m_t(venster), m_p(programma)
{
}

void Referentiescherm::betreed()
{
    // The values now; the frame follows with the next paint.
    m_p.SchermToestand = Toestand::Referentiematen;
    // Lesson 1's table is shown on entry, and tekenWaarden also gives the window the keyboard
    // places for that lesson's cells.
    tekenWaarden(1);
    m_venster.vraagVerf();
}

void Referentiescherm::tekenKader()
{
    Tekenaar& t = m_t;
    t.zetVet(true);
    t.zetVoorkleur(Palet::kleur(1));
    t.zetTekstgrootte(14);
    t.zetPositie(300, 2000);
    t.druk(QStringLiteral("Referentie maten."));
    t.zetVoorkleur(Qt::black);
    t.zetTekstgrootte(10);
    t.zetPositie(250, 2500);
    t.druk(QStringLiteral("Maat:"), Tekenaar::OpRegel);
    const double links = t.huidigeX();
    t.zetHuidigeX(links);
    for (int i = 1; i <= 10; ++i) {
        // Tab stops 7*i+5 (12 for value 1, 75 for value 10) put one column number over each value
        // cell.
        t.tab(7 * i + 5);
        t.drukGetal(i);
    }
    t.zetPositie(3000, 3700);
    for (const QString& regel : {QStringLiteral("Om te voorkomen dat leerlingen de referentie maten van disk"),
                                 QStringLiteral("kunnen lezen, zijn deze versleuteld."), QString(),
                                 QStringLiteral("Klik op de maat welke u wilt wijzigen.")}) {
        t.zetHuidigeX(3000);
        t.druk(regel);
    }
    t.lijn(130, 2830, 9500, 2830, Qt::white);
    VerhoogdKader(t, 100, 3375, 9485, 3560);
    VerzonkenKader(t, 100, 1950, 9500, 5300);
    VerhoogdKader(t, 115, 1965, 9485, 2400);
    VerhoogdKader(t, 115, 2415, 9485, 3360);
    // x runs 130, 980, … 8630, giving eleven sunken cells: the first sits behind the "Maat:"
    // label, and the other ten match the rectangles plekken gives for values 1 to 10.
    for (int x = 130; x <= 8630; x += 850)
        VerzonkenKader(t, x, 2430, x + 835, 3345);
    VerhoogdKader(t, 115, 3575, 2685, 5285);
    VerhoogdKader(t, 2700, 3575, 9485, 5285);
}

void Referentiescherm::tekenWaarden(int meetles)
{
    Tekenaar& t = m_t;
    // The ten value cells are blanked first, so a shorter new value leaves none of the old digits
    // behind; block i spans 850*i+1000 to 850*i+1800, under the text of value i+1 at
    // 850*(i+1)+250.
    for (int i = 0; i <= 9; ++i)
        t.blok(850 * i + 1000, 3030, 850 * i + 1800, 3200, Palet::kleur(7));
    t.zetVet(true);
    t.zetTekstgrootte(10);
    t.zetVoorkleur(Qt::black);
    for (int i = 1; i <= 10; ++i) {
        t.zetPositie(850 * i + 250, 3000);
        // Both lesson and value are indexed from 1 here, as maatOp's results are.
        t.druk(Resultaten::honderdstenTekst(m_p.ReferentieMaten[meetles][i]), Tekenaar::OpRegel);
    }
    // The places are registered again on each redraw, so their names always refer to the lesson
    // whose values are shown.
    m_venster.zetPlekken(plekken(meetles));
}

QList<Tekenvlak::Plek> Referentiescherm::plekken(int meetles)
{
    // The value cells of the table, the cursor keeping to where a click on them lands.
    QList<Tekenvlak::Plek> uit;
    // Value i's rectangle spans 130+850*i to 965+850*i across and 2850 to 3330 down; i = 1 gives
    // 980 to 1815.
    for (int i = 1; i <= 10; ++i)
        uit.append({QRectF(QPointF(130 + 850 * i, 2850), QPointF(965 + 850 * i, 3330)), QStringLiteral("Meetles %1, maat %2").arg(meetles).arg(i)});
    return uit;
}

int Referentiescherm::maatOp(double x, double y)
{
    // A click outside the row of values, or left of the first cell, hits nothing.
    if (y < 2850 || y > 3330 || x < 1000 || x > 9450)
        return 0;
    // Each measurement is 850 units wide from x = 1000: x = 1849 gives 1, x = 1850 gives 2, and x
    // = 9450 gives 1 + 9 = 10.
    return 1 + static_cast<int>((x - 1000) / 850);
}

void Referentiescherm::wijzig(int meetles, double x, double y)
{
    const int m = maatOp(x, y);
    if (m == 0)
        return;
    // This is a reference into the programme's table, so the assignment below changes it in memory
    // only; bewaar writes it to disk.
    double& waarde = m_p.ReferentieMaten[meetles][m];
    // Each number is given a leading blank before it is joined into the prompt.
    const QString prompt = QStringLiteral("U kunt de nieuwe maat invoeren.\r\n\r\nMeetles: ") + QString::number(meetles).prepend(QLatin1Char(' '))
                           + QStringLiteral("\r\nMaat: ") + QString::number(m).prepend(QLatin1Char(' '))
                           + QStringLiteral("\r\n\r\nWanneer u geen maat invoert, wordt de oude maat gebruikt\r\n\r\nHet oude maat was \r\n")
                           + Resultaten::honderdstenTekst(waarde) + QStringLiteral(" mm.");
    const auto antwoord = m_p.dialoog().vraagTekst(prompt, QStringLiteral("Nieuwe referentie maat"));
    if (!antwoord || antwoord->trimmed().isEmpty())
        return; // no new value: the old one stays
    // The screen shows values with a decimal comma, so a teacher types one as
    // readily as a point: 14,2 means 14,20 mm.
    const auto h = HonderdstenUitTekst(*antwoord);
    // Text that does not parse gives no value and is refused here as well, with the same warning.
    if (!h || *h <= 0 || *h >= 15000) { // 0 < v < 150 mm
        m_p.dialoog().toon({QStringLiteral("\"") + *antwoord + QStringLiteral("\" is geen geldige maat.\r\n\r\n"
                                                                               "Voer een maat in millimeters in, groter dan 0 en kleiner dan 150,\r\n"
                                                                               "bijvoorbeeld 14,20. De oude maat blijft staan."),
                            QStringLiteral("Nieuwe referentie maat"), Icoon::Waarschuwing});
        return;
    }
    waarde = *h;
    // The table is redrawn so the cell shows the accepted value at once.
    tekenWaarden(meetles);
}

void Referentiescherm::bewaar()
{
    Tekenaar& t = m_t;
    t.zetPositie(1000, 4000);
    t.druk(QStringLiteral("Meetwaarden worden op disk gezet"), Tekenaar::OpRegel);
    // The file is written before the check, so a partly filled lesson is still saved; the warning
    // only informs.
    m_p.SchrijfReferentiebestand();
    // Every such dimension would be wrong for every pupil who measures it.
    if (const QStringList regels = onvolledig(m_p.ReferentieMaten); !regels.isEmpty())
        m_p.dialoog().toon({regels.join(QStringLiteral("\r\n"))
                                + QStringLiteral("\r\n\r\nEen leerling die zo'n maat meet, krijgt hem altijd fout.\r\n"
                                                 "Vul ze in bij \"Referentie Maten\" voordat een leerling de les doet."),
                            QStringLiteral("Referentie maten"), Icoon::Waarschuwing});
}

QStringList Referentiescherm::onvolledig(const ReferentieTabellen& tabellen)
{
    QStringList regels;
    for (int les = 1; les <= 4; ++les) {
        QStringList nul;
        for (int i = 1; i <= 10; ++i)
            if (tabellen[les][i] == 0)
                nul << QStringLiteral("maat %1").arg(i);
        // A lesson with no zero is complete, and one with all ten at 0 is left to the lesson
        // itself, so neither gives a line.
        if (nul.isEmpty() || nul.size() == 10)
            continue;
        // The last name is split off so it can be joined with "en": one zero gives "maat 7 is nog
        // 0.", three give "maat 1, maat 2 en maat 3 zijn nog 0.".
        const QString laatste = nul.takeLast();
        const QString maten = nul.isEmpty() ? laatste + QStringLiteral(" is nog 0.")
                                            : QString(nul.join(QStringLiteral(", ")) + QStringLiteral(" en ") + laatste + QStringLiteral(" zijn nog 0."));
        regels << QStringLiteral("Meetles %1: ").arg(les) + maten;
    }
    return regels;
}
