// SPDX-License-Identifier: EUPL-1.2
#pragma once
// "Referentie Maten": the teacher sets the reference measurements of the four
// measuring lessons, ten each; a click on a value (or Enter on it, the cursor
// moved over the values with the arrows) asks for a new one. They are
// written to the reference file when the teacher leaves the screen.
#include "platform/Tekenvlak.h"
#include "records/Referentiecodering.h"

#include <QStringList>

class Programma;
class Tekenaar;
class Scherm;

class Referentiescherm {
public:
    Referentiescherm(Scherm& venster, Programma& programma);

    void betreed();
    void tekenKader();
    void tekenWaarden(int meetles);
    // A mouse press at (x, y) in drawing units.
    void wijzig(int meetles, double x, double y);
    // Leaving: the tables go to the reference file, and the teacher is warned
    // of a lesson whose references are only partly entered.
    void bewaar();

    // The measurement m (1..10) a click at (x, y) lands on, 0 for none.
    static int maatOp(double x, double y);
    // The ten value cells as places for the keyboard, named by lesson and
    // measurement: Enter on one asks for its value as a click does.
    static QList<Tekenvlak::Plek> plekken(int meetles);

    // One line for each lesson with some references still 0 and some entered:
    // "Meetles 3: maat 4 en maat 9 zijn nog 0.". A lesson with all ten at 0
    // is not in it: it does not start, and its pupils are told why.
    static QStringList onvolledig(const ReferentieTabellen& tabellen);

private:
    Scherm& m_venster;
    Tekenaar& m_t;
    Programma& m_p;
};
