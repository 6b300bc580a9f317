// SPDX-License-Identifier: EUPL-1.2
#include "Werkstukbeeld.h"

#include "records/Bestandsnaam.h"

#include <QFileInfo>

namespace Werkstukbeeld {

QString pad(const QString& datamap, const QString& programmabestanden, int les)
{
    const QString naam = QStringLiteral("METEN%1.BMP").arg(les);
    const QString eigen = zoekBestand(datamap, naam);
    // Anything of that name in the data folder, a folder or a cut-off file
    // too, is the school's: it is reported, not passed over.
    if (QFileInfo::exists(eigen) || programmabestanden.isEmpty())
        return eigen;
    const QString meegeleverd = zoekBestand(programmabestanden, naam);
    return QFileInfo::exists(meegeleverd) ? meegeleverd : eigen;
}

} // namespace Werkstukbeeld
