#pragma once
// "Resultaten per LEERLING": everything the pupil file holds about one pupil's
// lessons, drawn on the teacher's window in fifteenths of a pixel.
class Programma;
class Tekenaar;
class HoofdmenuVolgsysteem;

class Leerlingresultaten {
public:
    Leerlingresultaten(HoofdmenuVolgsysteem& venster, Programma& programma);

    // The fixed part: reads the shown pupil's record, then titles, table, frames, legend.
    void tekenKader();
    // The pupil's own values, and the measured values of measuring lesson meetles.
    void tekenWaarden(int meetles);
    void tekenMeetwaarden(int meetles);

private:
    Tekenaar& m_t;
    Programma& m_p;
};
