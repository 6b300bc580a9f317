// SPDX-License-Identifier: EUPL-1.2
#pragma once
// "Resultaten per KLAS": the class as a grid of grades, one row per pupil, with
// each pupil's average, drawn on the teacher's window and printed on paper from
// the same rows. A click on a grade (or Enter on it, the cursor moved over the
// grid with the arrows) lets the pupil redo that lesson.
#include "platform/Tekenvlak.h"
#include "records/LeerlingRecord.h"

#include <QList>

#include <optional>

class Programma;
class Tekenaar;

class Klasoverzicht {
public:
    explicit Klasoverzicht(Programma& programma);

    // The window shows the grid, or on a second page who needs help.
    enum class Pagina { Cijfers, Hulp };
    Pagina pagina() const { return m_pagina; }
    void zetPagina(Pagina p) { m_pagina = p; }

    // The overview of the class shown (Klas, read by its name) on the window,
    // the page that is shown. A class no longer in the file (deleted at
    // another workstation) is said to be gone, in place of the grid.
    void teken(Tekenaar& venster);
    // The overview on the default printer; a class no longer in the file is
    // said to be gone, in a box, and nothing is printed.
    void druk();
    // A click at (x, y) in drawing units: redo a lesson. True when something was erased.
    bool overdoen(double x, double y);

    // The row and column a click at (x, y) lands on (rows 1..29, columns 1..11), or 0 for none.
    struct Cel {
        int rij = 0;
        int kolom = 0;
    };
    static Cel celOp(double x, double y);

    // The grid's cells of the ten lessons, row by row, as places for the
    // keyboard: Enter on one works as a click on it. Named by pupil and
    // lesson only. None on the help page or for a class that is gone.
    QList<Tekenvlak::Plek> plekken() const;
    // The pupils as last drawn, row by row; none for a class that is gone.
    const QList<LeerlingRecord>& getoond() const { return m_getoond; }
    static constexpr int Lessen = 10;

private:
    // The pupils of the class shown as the file holds them now; nothing when
    // the class is gone.
    std::optional<QList<LeerlingRecord>> leesKlas();
    // The class's name over the page, as the grid and the help page have it.
    void tekenKop(Tekenaar& t);
    void tekenHulp(Tekenaar& t, const QList<LeerlingRecord>& leerlingen);

    Programma& m_p;
    QList<LeerlingRecord> m_getoond; // the rows as last drawn: a click means the pupil it showed
    Pagina m_pagina = Pagina::Cijfers;
};
