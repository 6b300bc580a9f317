// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The pupil signed in at this workstation, held by who they are: the class's
// name, the three names and the password field, as the pupil file knew them
// when the password was accepted. It lives from that moment until the pupil
// leaves the lesson menu. Every result a lesson stores goes to this pupil,
// found by these names wherever the file holds them now, whatever the working
// record held meanwhile. The block and slot where the file last had them
// (KlasNummer, LeerlingNummer) are only where the search starts.
#include "records/Leerlingbestand.h"

struct Aanmelding {
    Leerlingbestand::Leerling wie;
};
