#pragma once
// A temporary program folder for one test, with helpers to build and inspect
// data files byte for byte.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TijdelijkeMap {
public:
    TijdelijkeMap();
    QString pad() const { return m_map.path(); }
    QString bestand(const QString& naam) const { return m_map.filePath(naam); }
    void schrijf(const QString& naam, const QByteArray& inhoud) const;
    QByteArray lees(const QString& naam) const;
    bool bestaat(const QString& naam) const;

private:
    QTemporaryDir m_map;
};
