// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The records' text fields, and some captions, are padded with blanks. These
// take blanks off, and only blanks (a tab typed into a name stays), as the
// names are shown and compared and the captions measured.
#include <QString>
#include <QStringView>

inline QString zonderSlotspaties(QStringView t)
{
    qsizetype eind = t.size();
    while (eind > 0 && t[eind - 1] == u' ')
        --eind;
    return t.left(eind).toString();
}

inline QString zonderVoorloopspaties(QStringView t)
{
    qsizetype begin = 0;
    while (begin < t.size() && t[begin] == u' ')
        ++begin;
    return t.mid(begin).toString();
}

inline QString zonderSpaties(QStringView t)
{
    return zonderVoorloopspaties(zonderSlotspaties(t));
}
