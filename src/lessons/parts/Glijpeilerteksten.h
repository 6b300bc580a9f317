// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The words of lesson 1, page by page: the keyword, the help, the printed
// lines (with the marks of Opmaak) and the clickable words with their boxes.
// The lines of a page come in blocks; the page routine places each block.
#include "lessons/common/Pagina.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace Glijpeilerteksten {

struct Paginatekst {
    std::optional<QString> trefwoord; // none: the panel keeps what it shows
    QString help;                     // lines joined with CR LF
    QList<QStringList> blokken;
    // The clickable words: their boxes, and their rectangles as designed for
    // the screen's original font (the page fits them to where ours prints
    // the word, see woordteksten).
    QList<Klikwoord> woorden;
    QStringList woordteksten; // each clickable word as printed, in the order of woorden
};

// Pages 0 to 32.
constexpr int AantalPaginas = 33;
const Paginatekst& pagina(int n);

// The page that ends the lesson, with the grade lines of the naming test.
inline const QString AlleAangewezen = QStringLiteral("  Je hebt alle onderdelen van de glijpeiler aangewezen.");
inline const QString JuistAangewezen = QStringLiteral("  Je hebt het juiste onderdeel aangewezen.");
inline const QString Gevraagd = QStringLiteral("  Gevraagd onderdeel:   ");
inline const QStringList NaDeVraag{QString(), QStringLiteral("  Klik op het knopje dat bij gevraagde onderdeel hoort."), QString(),
                                   QStringLiteral("  Klik dan pas op verder."), QString(),
                                   QStringLiteral("  Elk fout aangewezen onderdeel geeft een lager cijfer.")};
inline const QString NietJuist = QStringLiteral("Je hebt niet het juiste onderdeel aangewezen.");
inline const QString EvenGeduld = QStringLiteral("  Even geduld a.u.b.");

} // namespace Glijpeilerteksten
