// SPDX-License-Identifier: EUPL-1.2
#pragma once
// What a name must be for the lists to show it: the class list and the name
// lists are all a pupil sees of a class or of themself. Typed or pasted, a
// name is checked where it is entered, before anything is stored.
#include <QString>
#include <QStringView>

enum class Naamsoort { Klas, Voornaam, Tussenvoegsel, Achternaam };

enum class Naamfout {
    Geen,
    Leeg,       // nothing but blanks (a tussenvoegsel may be empty)
    Stuurteken, // a tab, a line break or another control character, as a paste brings them
    Sterretje,  // "*" in a first name: the mark of a free slot, the pupil would vanish
    TeLang,     // a class name of more than 9 characters: the file keeps 9
    Onbewaarbaar, // a character the file cannot hold (it would become "?", and
                  // two such names the same name)
};

Naamfout naamfout(QStringView naam, Naamsoort soort);

// The first character of naam that the file cannot hold (an emoji whole), or
// an empty text when there is none.
QString onbewaarbaarTeken(QStringView naam);
// What the user is told of it, naming the character.
QString onbewaarbaarMelding(QStringView naam);
