// SPDX-License-Identifier: EUPL-1.2
#include "Grafiekafdruk.h"

#include "Grafiek.h"

#include "platform/Aanwijzer.h"
#include "platform/Bewaakt.h"
#include "platform/Klok.h"
#include "platform/Palet.h"
#include "platform/Printer.h"
#include "platform/Spaties.h"
#include "records/Afdruknaam.h"
#include "records/Maatinvoer.h"
#include "records/Meetbeoordeling.h"
#include "state/Programma.h"

#include <array>

namespace Grafiekafdruk {

namespace {

// Builds the printed page of a measuring lesson. DrukGrafiekAf opens a printer from a file name
// made by pdfNaam and Afdruknaam::vrij, sets a 640 by 1000 page, then draws the graph, the legend,
// the results block and the table of values, in that order. Each drawing call in this file runs
// inside the Bewaakt wrapper, which is built with a callback that calls printerNogmaals, and
// rondAfdrukAf ends the job. The helpers share the printer's position, font and foreground colour,
// so each one sets what it needs before it draws. Vlak is the background of the legend box.
const QColor Vlak(255, 224, 192);

// Draws the legend in a box from (290,305) to (607,365). It has three rows 20 units apart, each
// with a swatch in palette colour 2, 12 or 4 and its text to the right, set 2 units above the
// swatch's top.
void legenda(Bewaakt& doe)
{
    Tekenaar& t = doe.t();
    doe([&] { t.blok(290, 305, 607, 365, Vlak); });
    const struct {
        int y;
        int kleur;
        const char* tekst;
    } regels[] = {{310, 2, "Afwijking <= dan 0,10 mm."}, {330, 12, "Afwijking <= 0,55 mm."}, {350, 4, "Afwijking >= 0,60 mm."}};
    for (const auto& r : regels) {
        doe([&] { t.blok(300, r.y, 320, r.y + 10, Palet::kleur(r.kleur)); });
        t.zetPositie(330, r.y - 2);
        doe([&] { t.druk(QString::fromLatin1(r.tekst), Tekenaar::OpRegel); });
    }
}

QString klasnaam(Programma& p)
{
    return p.Klas.naam();
}

// Prints seven lines from the left edge at y 320, with an empty line between the filled ones.
// Unlike the other helpers, these calls pass no Tekenaar::OpRegel and set no position between the
// lines. The date is written month first, then day, then a four-digit year, with hyphens between
// them.
void resultaten(Bewaakt& doe, Programma& p, int les, int cijfer)
{
    Tekenaar& t = doe.t();
    const QStringList regels{
        QStringLiteral("    Resultaten van meetles ") + Tekenaar::getalTekst(les) + QLatin1Char('.'),
        QString(),
        naamRegel(p.LeerlingRecord),
        QString(),
        QStringLiteral("    Klas: ") + klasnaam(p),
        QString(),
        QStringLiteral("    Datum: ") + p.klok().vandaag().toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral("  Cijfer:")
            + Tekenaar::getalTekst(cijfer),
    };
    t.zetPositie(0, 320);
    for (const QString& r : regels)
        doe([&] { t.druk(r); });
}

// The ten values below the graph's grey: measured, reference and deviation.
// A value outside the tolerance is marked twice: its deviation in the colour
// of its bar, and in words, which a printout in black and white keeps.
void maten(Bewaakt& doe, const Meetwaarden& waarden, const Meetrekening::Referenties& referenties)
{
    Tekenaar& t = doe.t();
    // Left edges of the five columns. The fifth holds only the words for an out-of-tolerance
    // value.
    constexpr std::array<double, 5> x = {40, 120, 230, 340, 450};
    double y = 500; // below the grey of the graph's page (to 480)
    // Prints each non-empty cell at its column on the current y, then moves y down one text
    // height. An empty cell leaves its column blank but still counts toward the row.
    auto regel = [&](const std::array<QString, 5>& cellen) {
        for (int k = 0; k < 5; ++k) {
            if (cellen[k].isEmpty())
                continue;
            t.zetPositie(x[k], y);
            doe([&] { t.druk(cellen[k], Tekenaar::OpRegel); });
        }
        y += t.tekstHoogte();
    };
    t.zetLettertype({10, true});
    regel({QStringLiteral("Maat"), QStringLiteral("Gemeten"), QStringLiteral("Referentie"), QStringLiteral("Afwijking"), QString()});
    t.zetLettertype({10, false});
    // Index 0 of the values is not part of the table, because Meetlessen::bewaarCijfer stores the
    // grade there.
    for (int i = 1; i <= 10; ++i) {
        const double afwijking = waarden[i] - referenties[i];
        const bool goed = MaatGoed(referenties[i], waarden[i]);
        // The colour comes from the bar's class, found through balk, klasse and paletkleur in
        // turn.
        const QColor kleur = Palet::kleur(Meetrekening::paletkleur(Meetrekening::klasse(Meetrekening::balk(waarden[i], referenties[i]))));
        t.zetVoorkleur(Qt::black);
        // regel moves y to the next row, so the row's own y is kept. The deviation is then written
        // into column 3, which regel left empty.
        const double regelY = y;
        regel({QString::number(i), MillimeterTekst(waarden[i]), MillimeterTekst(referenties[i]), QString(),
               goed ? QString() : QStringLiteral("buiten de tolerantie")});
        // Only a deviation outside the tolerance is coloured; one inside it stays black.
        t.zetVoorkleur(goed ? QColor(Qt::black) : kleur);
        t.zetPositie(x[3], regelY);
        // Only a positive deviation gets a written "+"; zero and negative deviations get none
        // here.
        doe([&] { t.druk((afwijking > 0 ? QStringLiteral("+") : QString()) + MillimeterTekst(afwijking), Tekenaar::OpRegel); });
    }
    t.zetVoorkleur(Qt::black);
    // Half a line of space before the footnote.
    y += t.tekstHoogte() / 2;
    regel({QStringLiteral("Alle maten in mm. Afwijking: gemeten min referentie; meer dan 0,10 mm is fout."), {}, {}, {}, {}});
}

} // namespace

QString naamRegel(const LeerlingRecord& r)
{
    // Each part is trimmed separately, so an empty Tussenvoegsel leaves two spaces between the
    // first and last name.
    return QStringLiteral("    Naam: ") + zonderSpaties(r.Voornaam.tekst()) + QLatin1Char(' ') + zonderSpaties(r.Tussenvoegsel.tekst())
           + QLatin1Char(' ') + zonderSpaties(r.Achternaam.tekst());
}

QString pdfNaam(int les, const QString& klas, const LeerlingRecord& r)
{
    // A part that Afdruknaam::veilig turns into an empty string is left out. With no parts left
    // the name is "leerling", and an empty class becomes "klas". For example, lesson 2 with an
    // empty class and only a surname gives "Meetles 2 - klas - " followed by the surname.
    QStringList naam;
    for (const auto* veld : {&r.Voornaam.tekst(), &r.Tussenvoegsel.tekst(), &r.Achternaam.tekst()})
        if (const QString v = Afdruknaam::veilig(*veld); !v.isEmpty())
            naam << v;
    QString klasdeel = Afdruknaam::veilig(klas);
    if (klasdeel.isEmpty())
        klasdeel = QStringLiteral("klas");
    return QStringLiteral("Meetles %1 - %2 - %3").arg(les).arg(klasdeel, naam.isEmpty() ? QStringLiteral("leerling") : naam.join(u' '));
}

void DrukGrafiekAf(Programma& p, int cijfer)
{
    Zandloper zandloper;
    // Clamped to 1..4, as Meetlessen::les does, so the page uses the same lesson's values and
    // references as the screen.
    const int les = qBound(1, int(p.MeetlesNummer), 4);
    std::unique_ptr<Printer> printer = p.diensten().printer(Afdruknaam::vrij(p.programmamap(), pdfNaam(les, klasnaam(p), p.LeerlingRecord)));
    Printer& t = *printer;
    Bewaakt doe(t, [&p, &t] { return printerNogmaals(p.dialoog(), t); });
    t.zetPagina(640, 1000);
    // The graph uses the 8.25-point bold font, the same one the screen's drawing area is given.
    t.zetLettertype({8.25, true});
    Grafiek::TekenGrafiek(doe, p.LeerlingRecord.meetles(les), p.ReferentieMaten[les], Grafiek::Op::Papier);
    // The legend text is set to black after the graph has been drawn.
    t.zetVoorkleur(Qt::black);
    legenda(doe);
    t.zetLettertype({10, false});
    resultaten(doe, p, les, cijfer);
    maten(doe, p.LeerlingRecord.meetles(les), p.ReferentieMaten[les]);
    rondAfdrukAf(t, doe, p.dialoog());
}

} // namespace Grafiekafdruk
