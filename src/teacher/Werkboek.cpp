// SPDX-License-Identifier: EUPL-1.2
#include "Werkboek.h"

#include "platform/Vervangbestand.h"
#include "records/Foutreden.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>

#include "Xlsxbibliotheek.h"

namespace Werkboek {

namespace {

using Resultatenbestand::Cel;

// Only after Xlsxbibliotheek::laad succeeded (schrijf asks first).
const Xlsxbibliotheek& xlsx()
{
    return *Xlsxbibliotheek::laad();
}

constexpr int MaxBladnaam = 31;
constexpr int NaamKolommen = 4; // class, first name, tussenvoegsel, surname

const QString Geenreferentie = QStringLiteral("Nog geen referentiemaat ingevuld: de referentie en de afwijking blijven leeg.");

// The workbook's formats. Number formats are stored with a decimal point;
// a Dutch spreadsheet shows them with its comma.
struct Opmaak {
    lxw_format* kop;
    lxw_format* geheel;
    lxw_format* millimeters;
    lxw_format* tekst;

    explicit Opmaak(lxw_workbook* boek)
        : kop(xlsx().workbook_add_format(boek)), geheel(xlsx().workbook_add_format(boek)), millimeters(xlsx().workbook_add_format(boek)),
          tekst(xlsx().workbook_add_format(boek))
    {
        xlsx().format_set_bold(kop);
        xlsx().format_set_text_wrap(kop);
        xlsx().format_set_align(kop, LXW_ALIGN_VERTICAL_TOP);
        xlsx().format_set_bottom(kop, LXW_BORDER_THIN);
        xlsx().format_set_num_format(geheel, "0");
        // A typed reference may hold a fraction of a hundredth: shown, not rounded away.
        xlsx().format_set_num_format(millimeters, "0.00##");
        // "@": a name typed over later stays text too.
        xlsx().format_set_num_format(tekst, "@");
    }
};

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

// Column widths count the width of a digit of the workbook's standard font.
// A spreadsheet without that font takes another, up to as wide as DejaVu
// Sans, and the header is bold: a letter of it is given 1.5 of those units,
// and the cell's margins one. A header then wraps between its words, never
// inside one, whichever spreadsheet shows it.
constexpr double BreedtePerLetter = 1.5;
constexpr double Marge = 1;
constexpr double Regelhoogte = 15; // points, a line of the standard font
constexpr double Kopmarge = 3;     // points, above the header's bottom border

QStringList woorden(const QString& kop)
{
    return kop.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

double kolombreedte(const QString& kop, double minste)
{
    qsizetype langste = 0;
    for (const QString& w : woorden(kop))
        langste = std::max(langste, w.size());
    return std::max(minste, std::ceil(double(langste) * BreedtePerLetter + Marge));
}

// The lines of a header wrapped at its blanks in a column of this width.
int kopregels(const QString& kop, double breedte)
{
    const double perRegel = (breedte - Marge) / BreedtePerLetter;
    int regels = 1;
    qsizetype lengte = 0;
    for (const QString& w : woorden(kop)) {
        if (lengte > 0 && double(lengte + 1 + w.size()) > perRegel) {
            ++regels;
            lengte = w.size();
        } else {
            lengte += (lengte > 0 ? 1 : 0) + w.size();
        }
    }
    return regels;
}

void schrijfCel(lxw_worksheet* blad, int rij, int kolom, const Cel& c, const Opmaak& o)
{
    switch (c.soort) {
    case Cel::Soort::Leeg: break;
    case Cel::Soort::Tekst:
        // Always a string cell: "=1+1" and "'t" are the names they are.
        if (!c.tekst.isEmpty())
            xlsx().worksheet_write_string(blad, rij, kolom, utf8(c.tekst).constData(), o.tekst);
        break;
    case Cel::Soort::Getal: xlsx().worksheet_write_number(blad, rij, kolom, c.getal, o.geheel); break;
    case Cel::Soort::Millimeters: xlsx().worksheet_write_number(blad, rij, kolom, c.getal / 100, o.millimeters); break;
    }
}

// The header, the widths and the frozen panes of one class's sheet.
void zetKop(lxw_worksheet* blad, const QStringList& kop, const ReferentieTabellen& referenties, const Opmaak& o)
{
    // The names as wide as a name usually is; the figures as their header needs.
    static constexpr std::array<double, NaamKolommen> Namen{8, 16, 12, 20};
    int regels = 1;
    for (qsizetype k = 0; k < kop.size(); ++k) {
        const double breedte = kolombreedte(kop[k], k < NaamKolommen ? Namen[static_cast<std::size_t>(k)] : 11);
        xlsx().worksheet_set_column(blad, static_cast<lxw_col_t>(k), static_cast<lxw_col_t>(k), breedte, nullptr);
        regels = std::max(regels, kopregels(kop[k], breedte));
        xlsx().worksheet_write_string(blad, 0, static_cast<lxw_col_t>(k), utf8(kop[k]).constData(), o.kop);
    }
    xlsx().worksheet_set_row(blad, 0, regels * Regelhoogte + Kopmarge, nullptr);
    // A reference still 0 leaves its cells empty: the header says why.
    for (int m = 1; m <= 4; ++m) {
        for (int i = 1; i <= 10; ++i) {
            if (!Resultatenbestand::zonderReferentie(referenties, m, i))
                continue;
            const qsizetype referentie = kop.indexOf(QStringLiteral("Meting %1 maat %2 referentie").arg(m).arg(i));
            for (const qsizetype k : {referentie, referentie + 1})
                if (k > 0)
                    xlsx().worksheet_write_comment(blad, 0, static_cast<lxw_col_t>(k), utf8(Geenreferentie).constData());
        }
    }
    // The header and the pupil's name stay in sight while the teacher scrolls.
    xlsx().worksheet_freeze_panes(blad, 1, NaamKolommen);
}

} // namespace

QString bladnaam(const QString& klas, const QStringList& bezet)
{
    QString naam;
    for (const QChar c : klas)
        naam += QStringLiteral("[]:*?/\\").contains(c) || c.category() == QChar::Other_Control ? QLatin1Char(' ') : c;
    naam = naam.simplified();
    while (naam.startsWith(QLatin1Char('\'')) || naam.endsWith(QLatin1Char('\'')))
        naam = (naam.startsWith(QLatin1Char('\'')) ? naam.mid(1) : naam.chopped(1)).trimmed();
    if (naam.isEmpty())
        naam = QStringLiteral("Klas");
    naam.truncate(MaxBladnaam);
    naam = naam.trimmed();
    const auto vrij = [&bezet](const QString& n) { return !bezet.contains(n, Qt::CaseInsensitive); };
    if (vrij(naam))
        return naam;
    for (int n = 2;; ++n) {
        const QString achter = QStringLiteral(" (%1)").arg(n);
        const QString poging = naam.left(MaxBladnaam - achter.size()).trimmed() + achter;
        if (vrij(poging))
            return poging;
    }
}

QString schrijf(const QString& pad, const QList<Resultatenbestand::Klas>& klassen, const ReferentieTabellen& referenties)
{
    QString waarom;
    if (!Xlsxbibliotheek::laad(&waarom))
        return QStringLiteral("Het spreadsheetbestand kon niet worden gemaakt: het onderdeel dat het schrijft "
                              "(libxlsxwriter) ontbreekt op deze computer (%1). Kies \"CSV-bestand\", of vraag de "
                              "systeembeheerder het pakket libxlsxwriter4 te installeren.")
            .arg(waarom);
    const QString tijdelijk = Vervangbestand::maakTijdelijk(pad);
    if (tijdelijk.isEmpty())
        return schrijfreden(pad);
    const QByteArray naam = QFile::encodeName(tijdelijk);
    lxw_workbook* boek = xlsx().workbook_new(naam.constData());
    if (!boek) {
        QFile::remove(tijdelijk);
        return schrijfreden(pad);
    }
    const Opmaak o(boek);
    const QStringList kop = Resultatenbestand::kopregel();
    QStringList bladen;
    // A workbook without a class still opens: one empty sheet with the header.
    const QList<Resultatenbestand::Klas> inhoud = klassen.isEmpty() ? QList<Resultatenbestand::Klas>{{QStringLiteral("Klas"), {}}} : klassen;
    for (const Resultatenbestand::Klas& klas : inhoud) {
        bladen << bladnaam(klas.naam, bladen);
        lxw_worksheet* blad = xlsx().workbook_add_worksheet(boek, utf8(bladen.last()).constData());
        // A name the library still refuses: the class under a plain one, never left out.
        if (!blad) {
            bladen.last() = bladnaam(QStringLiteral("Klas %1").arg(bladen.size()), bladen);
            blad = xlsx().workbook_add_worksheet(boek, utf8(bladen.last()).constData());
        }
        if (!blad) {
            xlsx().workbook_close(boek);
            QFile::remove(tijdelijk);
            return schrijfreden(pad);
        }
        zetKop(blad, kop, referenties, o);
        int rij = 1;
        for (const LeerlingRecord& r : klas.leerlingen) {
            const QList<Cel> cellen = Resultatenbestand::cellen(klas.naam, r, referenties);
            for (qsizetype k = 0; k < cellen.size(); ++k)
                schrijfCel(blad, rij, static_cast<lxw_col_t>(k), cellen[k], o);
            ++rij;
        }
    }
    if (xlsx().workbook_close(boek) != LXW_NO_ERROR) {
        QFile::remove(tijdelijk);
        return schrijfreden(pad);
    }
    if (!Vervangbestand::zetOpZijnPlaats(tijdelijk, pad).isEmpty()) {
        QFile::remove(tijdelijk);
        return schrijfreden(pad);
    }
    return {};
}

} // namespace Werkboek
