// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The data files keep their text one byte per character in Windows-1252.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Windows1252 {

// Characters that Windows-1252 cannot hold become '?', visibly, never dropped.
QByteArray naar(QStringView tekst);
QString van(QByteArrayView bytes);

// The character that the file will hold for c: c itself, or '?'.
QChar opslagbaar(QChar c);
// The text as the file will hold it: one '?' for each character it cannot
// hold, also for one that takes two UTF-16 units (an emoji).
QString opslagvorm(QStringView tekst);

// Capitals, character for character, as far as the file can hold them: a
// character whose capital it cannot hold stays as it is (µ, whose capital is
// Greek), and none grows into two (ß stays ß, not SS). Passwords are kept
// and compared in this form, so a password is the same text in memory, in
// the file and when it is typed again.
QString hoofdletters(QStringView tekst);

} // namespace Windows1252
