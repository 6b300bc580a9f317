// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The teacher password in the settings file: each character is stored as the
// product of its code with the code of a key character, on the line after that
// key character. Pure functions; the file class does the reading and writing.
#include <QString>
#include <QStringList>

#include <functional>

namespace Wachtwoordcodering {

// The lines of the file, without line ends: " 5L ", then per character the key
// character and " r*code ". sleutelcode gives a key code from 34 to 123 for each
// character in turn.
QStringList versleutel(const QString& wachtwoord, const std::function<int()>& sleutelcode);

struct Ontsleuteld {
    QString wachtwoord;
    QString fout; // empty when the lines were sound; otherwise what is wrong, in Dutch
                  // ("regel 3 bevat geen getal"), to follow "the file is damaged:"
};
// Reads the lines back. A damaged file (letters for a number, a count that is
// not a multiple of 5, missing lines, an empty key line, a product that does
// not divide) gives a reason in fout and no password.
Ontsleuteld ontsleutel(const QStringList& regels);

} // namespace Wachtwoordcodering
