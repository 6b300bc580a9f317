#include "Naamcontrole.h"

Naamfout naamfout(QStringView naam, Naamsoort soort)
{
    for (const QChar c : naam) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            return Naamfout::Stuurteken;
    }
    if (soort == Naamsoort::Klas && naam.size() > 9)
        return Naamfout::TeLang;
    if (soort != Naamsoort::Tussenvoegsel && naam.trimmed().isEmpty())
        return Naamfout::Leeg;
    if (soort == Naamsoort::Voornaam && naam.contains(u'*'))
        return Naamfout::Sterretje;
    return Naamfout::Geen;
}
