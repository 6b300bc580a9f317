// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The program-wide variables that every screen shares. They live for the whole
// run and start at 0 or empty; the screens say when they change.
#include "records/LeerlingRecord.h"
#include "records/Referentiecodering.h"
#include "state/GetoondeKlas.h"
#include "state/Toestand.h"

#include <QString>

#include <array>

struct Gedeeld {
    // The working copy of the current pupil's record: every read of the pupil
    // file goes into it and every write comes from it.
    ::LeerlingRecord LeerlingRecord;
    // The class shown, by name. The pupil the teacher shows is who this class
    // and the names and password field of LeerlingRecord say: the pupil file
    // looks them up by those. The signed-in pupil is held apart, by the same
    // fields, in the sign-in session (Programma::aanmelding).
    GetoondeKlas Klas;
    qint16 KlasNummer = 0;     // where Klas was last found: 1..25, 0 = none
    qint16 LeerlingNummer = 0; // where the pupil was last found: slot in the class block, 1..30
    // Entry k: KlasNaam of class k ("#" + name); entry 0 is not used.
    std::array<QString, 26> KlassenLijst;
    qint16 AantalKlassen = 0;
    bool GeenLeerlingen = false;

    Toestand SchermToestand = Toestand::Openingsbeeld; // state of the sign-in window
    bool SchermOpgebouwd = false;
    bool SchermBezig = false;   // a screen is building its contents: paints do nothing
    bool ToetsGedrukt = false;  // a key or button was pressed on the opening picture
    bool EersteStartGedaan = false;
    qint16 BeheerModus = 0;     // teacher module: 1 browsing pupils, 2 adding one

    QString NieuweRegel;        // CR LF, set by the one-time start-up work
    QString GetyptWachtwoord;
    QString LeraarWachtwoord;
    qint16 MeetlesNummer = 0;   // 1..4
    ReferentieTabellen ReferentieMaten{};
    float MuisX = 0, MuisY = 0; // last mouse press kept for a later handler, in fifteenths of a pixel
    QString MakerTekst;
    QString ColofonRegel;
    qint32 OudeBreedte = 0, OudeHoogte = 0; // display size at start-up
};
