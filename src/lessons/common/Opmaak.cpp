// SPDX-License-Identifier: EUPL-1.2
#include "Opmaak.h"

#include "platform/Palet.h"

namespace Opmaak {

namespace {

// Each part is one of three kinds: a text piece, a move to a tab column, or a move to an x
// position.
struct Deel {
    Tekenaar::Stuk stuk;
    int tab = 0;     // > 0: a move to this column instead of text
    double x = -1;   // >= 0: a move to this x on the line instead of text
};

// An unclosed brace ends parsing: the rest, brace included, is printed as text. "a{12|b}c" gives
// "a", then "b" in colour 12, then "c".
QList<Deel> ontleed(const QString& regel)
{
    QList<Deel> delen;
    qsizetype i = 0;
    while (i < regel.size()) {
        const qsizetype open = regel.indexOf(QLatin1Char('{'), i);
        const qsizetype dicht = open < 0 ? -1 : regel.indexOf(QLatin1Char('}'), open);
        if (open < 0 || dicht < 0) {
            delen.append(Deel{{regel.mid(i)}});
            break;
        }
        if (open > i)
            delen.append(Deel{{regel.mid(i, open - i)}});
        const QString binnen = regel.mid(open + 1, dicht - open - 1);
        bool getal = false;
        // The x form counts only when everything after the x parses as a number, as in "{x3765}".
        const double x = binnen.startsWith(QLatin1Char('x')) ? binnen.mid(1).toDouble(&getal) : 0;
        // The tab form is checked first; "{tab30}" gives tab 30. A tab mark without digits gives
        // 0, and drukRegel then treats that part as an empty text piece.
        if (binnen.startsWith(QLatin1String("tab"))) {
            delen.append(Deel{{}, binnen.mid(3).toInt()});
        } else if (getal) {
            delen.append(Deel{{}, 0, x});
        } else {
            const qsizetype streep = binnen.indexOf(QLatin1Char('|'));
            QString stijl = binnen.left(streep);
            Tekenaar::Stuk stuk{binnen.mid(streep + 1)};
            // "{9_|Klikken.}" gives colour 9, underlined. "{_|woord}" leaves the style empty, so
            // the piece keeps the current colour.
            if (stijl.endsWith(QLatin1Char('_'))) {
                stuk.onderstreept = true;
                stijl.chop(1);
            }
            if (!stijl.isEmpty())
                stuk.kleur = Palet::kleur(stijl.toInt());
            delen.append(Deel{stuk});
        }
        i = dicht + 1;
    }
    return delen;
}

} // namespace

void drukRegel(Tekenaar& t, const QString& regel, Tekenaar::Vervolg vervolg)
{
    QList<Tekenaar::Stuk> stukken;
    for (const Deel& d : ontleed(regel)) {
        // Before each move, the pieces gathered so far are printed with OpRegel at their own
        // position. Only the last group is ended with vervolg.
        if (d.tab > 0 || d.x >= 0) {
            t.drukStukken(stukken, Tekenaar::OpRegel);
            stukken.clear();
            if (d.tab > 0)
                t.tab(d.tab);
            else
                t.zetHuidigeX(d.x);
        } else {
            stukken.append(d.stuk);
        }
    }
    t.drukStukken(stukken, vervolg);
}

void drukRegels(Tekenaar& t, const QStringList& regels)
{
    for (const QString& r : regels)
        drukRegel(t, r);
}

QString leesbaar(const QString& regel)
{
    QString uit;
    // Moves add no text, so "{tab30}" contributes nothing to the readable line.
    for (const Deel& d : ontleed(regel))
        uit += d.stuk.tekst;
    return uit;
}

} // namespace Opmaak
