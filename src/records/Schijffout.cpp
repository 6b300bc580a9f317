// SPDX-License-Identifier: EUPL-1.2
#include "Schijffout.h"

#include <cerrno>

namespace Schijffout {

QString reden(int systeemfout, const QString& systeemtekst)
{
    switch (systeemfout) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("de schijf is vol");
    case EROFS:
        return QStringLiteral("de schijf met de leerlinggegevens is alleen-lezen");
    case EACCES:
    case EPERM:
        return QStringLiteral("het bestand of de map is alleen-lezen, of dit programma heeft er geen schrijfrechten");
    case EFBIG:
        return QStringLiteral("het bestand mag niet groter worden");
    default:
        break;
    }
    // The system's own words are English: they stay out of a Dutch message.
    Q_UNUSED(systeemtekst);
    return QStringLiteral("de oorzaak is onbekend");
}

int laatste()
{
    return errno;
}

} // namespace Schijffout
