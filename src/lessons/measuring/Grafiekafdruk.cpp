#include "Grafiekafdruk.h"

#include "Grafiek.h"

#include "platform/Aanwijzer.h"
#include "platform/Bewaakt.h"
#include "platform/Klok.h"
#include "platform/Palet.h"
#include "platform/Printer.h"
#include "records/Afdruknaam.h"
#include "records/Spaties.h"
#include "state/Programma.h"

namespace Grafiekafdruk {

namespace {

const QColor Vlak(255, 224, 192);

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
    return p.KlassenLijst[qBound(0, int(p.KlasNummer), 25)].mid(1);
}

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

} // namespace

QString naamRegel(const LeerlingRecord& r)
{
    return QStringLiteral("    Naam: ") + zonderSpaties(r.Voornaam.tekst()) + QLatin1Char(' ') + zonderSpaties(r.Tussenvoegsel.tekst())
           + QLatin1Char(' ') + zonderSpaties(r.Achternaam.tekst());
}

QString pdfNaam(int les, const QString& klas, const LeerlingRecord& r)
{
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
    const int les = qBound(1, int(p.MeetlesNummer), 4);
    std::unique_ptr<Printer> printer = p.diensten().printer(Afdruknaam::vrij(p.programmamap(), pdfNaam(les, klasnaam(p), p.LeerlingRecord)));
    Printer& t = *printer;
    Bewaakt doe(t, [&p] { return printerNogmaals(p.dialoog()); });
    t.zetPagina(640, 1000);
    t.zetLettertype({8.25, true});
    Grafiek::TekenGrafiek(doe, p.LeerlingRecord.meetles(les), p.ReferentieMaten[les], Grafiek::Op::Papier);
    t.zetVoorkleur(Qt::black);
    legenda(doe);
    t.zetLettertype({10, false});
    resultaten(doe, p, les, cijfer);
    rondAfdrukAf(t, doe, p.dialoog());
}

} // namespace Grafiekafdruk
