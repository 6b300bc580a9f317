// SPDX-License-Identifier: EUPL-1.2
#include "Naamcontrole.h"

#include "Windows1252.h"

Naamfout naamfout(QStringView naam, Naamsoort soort)
{
    // A pasted tab, line break or Unicode line or paragraph separator is found here, before any
    // other check.
    for (const QChar c : naam) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            return Naamfout::Stuurteken;
    }
    // The storage check comes before the length check, so a long class name with an unstorable
    // character reports that character.
    if (!onbewaarbaarTeken(naam).isEmpty())
        return Naamfout::Onbewaarbaar;
    // The length is taken untrimmed and in UTF-16 units, so trailing blanks count toward the nine.
    if (soort == Naamsoort::Klas && naam.size() > 9)
        return Naamfout::TeLang;
    if (soort != Naamsoort::Tussenvoegsel && naam.trimmed().isEmpty())
        return Naamfout::Leeg;
    if (soort == Naamsoort::Voornaam && naam.contains(u'*'))
        return Naamfout::Sterretje;
    return Naamfout::Geen;
}

QString onbewaarbaarTeken(QStringView naam)
{
    for (qsizetype i = 0; i < naam.size(); ++i) {
        // A high surrogate that has a following unit is returned with it, so an emoji is named
        // whole.
        if (naam[i].isHighSurrogate() && i + 1 < naam.size())
            return naam.mid(i, 2).toString();
        // A character is unstorable when its stored form differs from itself.
        if (Windows1252::opslagbaar(naam[i]) != naam[i])
            return naam.mid(i, 1).toString();
    }
    return {};
}

QString onbewaarbaarMelding(QStringView naam)
{
    // The message names whatever onbewaarbaarTeken finds, which is an empty text for a name
    // without such a character.
    return QStringLiteral("Het teken %1 kan niet in een naam staan: het programma kan het niet bewaren.\r\r"
                          "Schrijf de naam met gewone letters (a tot z, ook met accenten zoals \u00e9, \u00fc of \u00eb).")
        .arg(onbewaarbaarTeken(naam));
}
