#include "Tijdelijk.h"

#include <QFile>

TijdelijkeMap::TijdelijkeMap()
{
    Q_ASSERT(m_map.isValid());
}

void TijdelijkeMap::schrijf(const QString& naam, const QByteArray& inhoud) const
{
    QFile f(bestand(naam));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhoud) != inhoud.size())
        qFatal("cannot write test fixture %s", qPrintable(naam));
}

QByteArray TijdelijkeMap::lees(const QString& naam) const
{
    QFile f(bestand(naam));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TijdelijkeMap::bestaat(const QString& naam) const
{
    return QFile::exists(bestand(naam));
}
