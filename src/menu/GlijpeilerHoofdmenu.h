// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The lesson menu: the signed-in pupil's home screen. Shows who is signed in,
// offers the lessons, colours each button by whether its lesson is done, is the
// next one to do, or comes later, and refuses a lesson that is done.
#include "platform/Scherm.h"

#include <array>

class Programma;
enum class SchermRol;
class Paneel3D;
class Knop;
class Knop3D;

class GlijpeilerHoofdmenu : public Scherm {
    Q_OBJECT
public:
    GlijpeilerHoofdmenu(Podium& podium, Programma& programma);

    void KleurLesknoppen();

protected:
    void opActiveren() override;

private:
    void klikBenamingen();
    void klikAflezen();
    void klikOefenen();
    void klikMeting(int les);
    void klikHoofdmenu();
    void alGedaan(const QString& zin);
    // Opens a lesson screen; false when that lesson is not in the program yet.
    bool openLes(SchermRol rol, bool menuBlijft);

    Programma& m_p;
    Knop3D* m_volgendeLes = nullptr; // the green button: the first lesson still to do
    Paneel3D* Panel_Kop;
    Paneel3D* Panel_Bediening;
    Knop3D* Btn_Benamingen;
    Knop3D* Btn_Aflezen;
    Knop3D* Btn_OefenenIJken;
    std::array<Knop3D*, 4> Btn_Meting;
    Paneel3D* Panel3D1;
    Paneel3D* Panel_Voornaam;
    Paneel3D* Panel_Achternaam;
    Paneel3D* Panel_Klasnaam;
    Knop* Command9;
    Knop* Btn_Hoofdmenu;
    Paneel3D* Panel_Help;
};
