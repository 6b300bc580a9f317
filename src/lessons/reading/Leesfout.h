// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The slips pupils make in reading the instrument are few and well known, and
// each shows in the pupil's answer: this names the most likely one from the
// true value and the pupil's reading alone (both in hundredths of a
// millimetre, the vernier reading to 0,05 mm), with one short sentence that
// says what went wrong and how to see it right.
//
// Setting the instrument is reading it the other way round: a pupil who sets
// 23,15 mm where 42,15 was asked believes the instrument reads 42,15, so the
// slip is found with the instrument's reading as the true value and the
// measurement asked as the pupil's reading. But the advice is not the same:
// a slip that puts a reading too high puts a setting too short, and the
// sentence for it says so, or the pupil who follows it makes the setting
// worse.
#include <QString>
#include <QStringList>

namespace Leesfout {

// What the pupil's answer is: a reading of the instrument, or a setting of it.
enum class Wat { Aflezing, Instelling };

// A slip is named as a reading makes it; a setting makes the same slip the
// other way round (HalveMmVergeten: a setting half a millimetre too far).
enum class Soort {
    Geen,             // right, or no slip we know explains the reading
    NaastStreep,      // the vernier line next to the one in line with the ruler
    MmTeVeel,         // the ruler line just after the vernier's 0
    MmTeWeinig,       // a ruler line before the right one
    LaatsteStreep,    // the whole millimetres at the vernier's 10: 19 mm too many
    TweeStrepen,      // two vernier lines off
    HalveMmVergeten,  // 0,50 too little where the vernier's 0 is past the half
    HalveMmErbij,     // 0,50 too many there: the vernier had it already
    VerkeerdeStappen, // 0,1 a vernier line (hundredths doubled), or its numbers as 0,05 (halved)
    OpgeteldAlsMm,    // the vernier's value added as millimetres: 4,5 or 45 for 0,45
    Afgetrokken,      // the vernier's value taken off the whole millimetres
};

// The most likely slip; Geen when the answer is right or nothing fits. For a
// reading, waar is what the instrument reads and antwoord what the pupil
// read; for a setting, waar is the measurement asked and antwoord what the
// instrument reads as the pupil set it.
Soort benoem(int waar, int antwoord, Wat wat = Wat::Aflezing);
// The same among the slips in choosing a vernier line: a pupil who points at
// a line can make no other.
Soort benoemStreep(int waar, int aflezing);

// The slip's sentence in the lines a message box shows; none for Geen. The
// sentence that works a reading out does so with the instrument's own value
// (in hundredths), the lesson's 21,45 mm when none is given.
QStringList uitleg(Soort soort, Wat wat = Wat::Aflezing, int instrument = 2145);

// The sentence for a wrong answer, as benoem names its slip; none when no
// slip fits.
QStringList uitleg(int waar, int antwoord, Wat wat);

// Which part of a wrong reading is off: the whole millimetres, the hundredths
// or both, in one line; empty when the reading is right.
QString welkDeel(int waar, int aflezing);

// What the reading lesson's last part says after a wrong setting or reading:
// which part is off, then the slip when one is named.
QStringList deelEnUitleg(int waar, int antwoord, Wat wat = Wat::Aflezing);

// The message with these lines after it and an empty line between, each line
// ended as the message ends its own (CR, or CR LF); the message alone when
// there are none.
QString metRegels(const QString& bericht, const QStringList& regels, const QString& regeleinde);

} // namespace Leesfout
