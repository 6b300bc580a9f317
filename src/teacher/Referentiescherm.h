#pragma once
// "Referentie Maten": the teacher sets the reference measurements of the four
// measuring lessons, ten each; a click on a value asks for a new one. They are
// written to the reference file when the teacher leaves the screen.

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
    // Leaving: the tables go to the reference file.
    void bewaar();

    // The measurement m (1..10) a click at (x, y) lands on, 0 for none.
    static int maatOp(double x, double y);

private:
    Scherm& m_venster;
    Tekenaar& m_t;
    Programma& m_p;
};
