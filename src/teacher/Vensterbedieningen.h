// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The controls of the window HoofdmenuVolgsysteem: those of the sign-in states
// and those of the teacher module, which shares the window. The sign-in makes
// them; both use them.
#include <array>

class Paneel3D;
class Knop;
class Label;
class Tekstvak;
class Lijst;
class Optie3D;

struct Vensterbedieningen {
    // Sign-in.
    Paneel3D* Panel_Kop;
    Paneel3D* Panel_Info;
    Paneel3D* Panel_Instructie;
    Paneel3D* Panel_List1;
    Lijst* List1;
    Knop* CMD_Help;
    Knop* CMD_Klas_Naam_Toevoegen;
    Label* Label_Klas_Naam;
    Tekstvak* Tekst_Klas_Voornaam;
    Label* Label_Tussenvoegsel;
    Tekstvak* Tekst_Tussenvoegsel;
    Label* Label_NaamAchter;
    Tekstvak* Tekst_Achternaam;
    Tekstvak* Text1;
    Knop* About;
    Paneel3D* Panel_Schoolnaam;
    Knop* Command3;
    Knop* CmdStoppen;
    // A folder without classes: what to do first, in place of the lists.
    Label* Label_EersteGebruik;

    // Teacher module.
    Paneel3D* Panel_Command;
    Knop* Command6; // Vorige
    Knop* Command5; // Volgende
    Knop* Command7; // Wis !
    Knop* Command12; // Code =
    Knop* Command8; // Toevoegen
    Knop* Command9; // Stoppen
    Label* Label8;
    Label* Label_Voornaam;
    Tekstvak* Text2;
    Label* Label_Tussen;
    Tekstvak* Text4;
    Label* Label_Achternaam;
    Tekstvak* Text3;
    Lijst* List2;
    std::array<Optie3D*, 4> Option1;
    Knop* Cmd_Voegtoe;
    Knop* Command2;
    Knop* Command4;
    Knop* Command10;
    Knop* CMD_Meetwaarden;
    Knop* Command14;
};
