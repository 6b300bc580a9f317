// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The practice screen (lessons 5 and 6): free practice with the instrument in
// three modes. "Oefenen": set any measurement and ask for it. "Aflezen": the
// program sets the instrument, the pupil dials the reading into the label.
// "Instellen": the program shows a measurement, the pupil sets the instrument.
// Readings and settings are counted; on Stop each judging mode's score becomes
// the pupil's best grade when it is higher.
#include "platform/Scherm.h"

#include <array>

class Programma;
class Instrument;
class Tekenvlak;
class Paneel3D;
class Knop;
class Optie3D;
class Klikpoort;

class OefenenAflezen : public Scherm {
    Q_OBJECT
public:
    enum Modus { Oefenen = 0, Aflezen = 1, Instellen = 2 };

    OefenenAflezen(Podium& podium, Programma& programma);

    Instrument& instrument() { return *m_instrument; }
    // The measurement asked, in hundredths of a millimetre; -1 for none yet.
    int GevraagdeMaat() const { return m_gevraagd; }

protected:
    void opActiveren() override;
    void opVerven() override;

private:
    Modus modus() const;
    void renderTekstgebied();
    void kiesModus(Modus m);
    void volgendeMaat();
    void tekenResultaatbalk();
    void wisGoedGedaan();
    void resultaten();
    void stoppen();
    void verschoven(int waarde);
    void deMaatIs();
    void nieuweVraag();
    void zegFout(const QString& bericht);

    Programma& m_p;
    Instrument* m_instrument;
    Tekenvlak* Pic_Result;
    std::array<Optie3D*, 3> Optie_Keuze;
    Knop* CMD_Volgende_Maat;
    Knop* CMD_Resultaten_Oefenen;
    Knop* CMD_Help_Oefenen;
    Knop* CMD_Stop_Met_Oefenen;
    // Keeps the second click of a double click on "Volgende maat" off the next question.
    Klikpoort* m_klikpoort;

    int m_gevraagd = -1;
    int AantalAfgelezen = 0, FoutAfgelezen = 0;
    int AantalIngesteld = 0, FoutIngesteld = 0;
    bool m_goed = false; // the last answer judged was right
    // Where the text area says "Goed gedaan.", in pixels from the top; -1: it does not.
    double m_goedBoven = -1, m_goedOnder = -1;
};
