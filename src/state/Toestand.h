// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The states of the window HoofdmenuVolgsysteem, which the sign-in and the
// teacher module share, as SchermToestand holds them. The numbers are the
// window's own: a test failure prints them, and the instruction and help texts
// are looked up by state.
#include <QtGlobal>

enum class Toestand : qint16 {
    Openingsbeeld = 0,

    // Sign-in.
    KlasKiezen = 9,          // the class list
    NaamKiezen = 10,         // the names of the chosen class
    LeerlingWachtwoord = 11, // the pupil types their password
    LeraarWachtwoord = 12,   // the teacher password, on the way to the teacher module
    KlasToevoegen = 21,      // a pupil types the name of a new class
    NaamToevoegen = 22,      // a pupil types their own names

    // The teacher module.
    Hoofdscherm = 5,         // its main screen
    KlasnaamTypen = 1,       // the name of a new class
    LeerlingenTypen = 8,     // the pupils of the new class, one by one
    KlasWissen = 2,          // choosing the class to delete
    KlasBeheren = 3,         // choosing the class whose pupils to manage
    LeerlingenBekijken = 6,  // a class's pupils, one at a time
    KlasVoorResultaten = 7,  // choosing the class for one pupil's results
    Resultaten = 4,          // one pupil's results
    ResultatenMetLijst = 13, // the same, with the list of the class's pupils open
    KlasVoorOverzicht = 14,  // choosing the class for the class overview
    Overzicht = 15,          // the class overview
    Referentiematen = 16,    // the reference measurements, for editing
};
