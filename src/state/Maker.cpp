// SPDX-License-Identifier: EUPL-1.2
#include "Maker.h"

namespace Maker {

QString tekstUitCode(const QString& code)
{
    QString tekst;
    // Reads the code in groups of three digits; digits left over after the last full group are
    // ignored.
    for (int i = 0; (i + 1) * 3 <= code.size(); ++i)
        tekst += QChar(code.mid(i * 3, 3).toInt() - i);
    return tekst;
}

QString MakerTekst()
{
    return tekstUitCode(QStringLiteral("071109107109116106111115124110107120"));
}

QString ColofonRegel()
{
    return QStringLiteral("Glijpeil - lesprogramma over de glijpeiler");
}

} // namespace Maker
