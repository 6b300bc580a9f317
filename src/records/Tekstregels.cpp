// SPDX-License-Identifier: EUPL-1.2
#include "Tekstregels.h"

#include "Windows1252.h"

QStringList tekstregels(const QByteArray& inhoud)
{
    QStringList regels = Windows1252::van(inhoud).split(u'\n');
    // A file that ends with its line end leaves one empty piece after it.
    if (!regels.isEmpty() && regels.last().isEmpty())
        regels.removeLast();
    for (QString& r : regels)
        if (r.endsWith(u'\r'))
            r.chop(1);
    return regels;
}

QByteArray tekstbestand(const QStringList& regels)
{
    QByteArray uit;
    for (const QString& r : regels)
        uit += Windows1252::naar(r) + "\r\n";
    return uit;
}
