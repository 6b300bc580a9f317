// SPDX-License-Identifier: EUPL-1.2
#pragma once
// How every lesson stores a grade: its own fields, changed in the pupil's
// record as it is in the pupil file now. The working record then says what
// the file says: with the grade when it was written, without it when the
// pupil gave up in the retry box (or the pupil was no longer found), so that
// the lesson menu does not call a lesson done that the file does not have.
#include <QString>

#include <functional>

class Programma;
struct LeerlingRecord;

namespace Cijferopslag {

// What the pupil is told when the grade could not be written.
inline const QString NietBewaard = QStringLiteral("Je cijfer is niet op disk gezet.\r\n\r\nVertel dit aan je leraar.");

// Asked when the grade could not be written for a reason that may pass (the
// pupil file taken over by another computer while this one could not reach
// it, a write that failed): the pupil may try again.
inline const QString NogEens = QStringLiteral("Je cijfer is nog niet bewaard.\r\n\r\nNog eens proberen?");

// Writes the grade (wijzig changes the lesson's fields); tells the pupil
// when it could not, once, after the pupil had the chance to try again.
// True when it was written.
bool bewaar(Programma& p, const std::function<void(LeerlingRecord&)>& wijzig);

} // namespace Cijferopslag
