// SPDX-License-Identifier: EUPL-1.2
#pragma once
// "Resultaten per LEERLING": everything the pupil file holds about one pupil's
// lessons, drawn on the teacher's window in fifteenths of a pixel.
class Programma;
class Tekenaar;

class Leerlingresultaten {
public:
    Leerlingresultaten(Tekenaar& venster, Programma& programma);

    // The fixed part: reads the shown pupil's record, then titles, table, frames, legend.
    void tekenKader();
    // The pupil's own values, and the measured values of measuring lesson
    // meetles, on the fixed part just drawn.
    void tekenWaarden(int meetles);
    // After paging, or on another measuring lesson: the pupil in the working
    // record, fixed part and values drawn anew, so that nothing of the values
    // that stood there remains. Clearing only where values stand would take
    // text columns of exactly 8 pixels; our font's are a little narrower.
    void tekenOpnieuw(int meetles);

private:
    void tekenVastDeel();
    void tekenMeetwaarden(int meetles);

    Tekenaar& m_t;
    Programma& m_p;
};
