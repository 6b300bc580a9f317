// SPDX-License-Identifier: EUPL-1.2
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

#ifdef Q_OS_UNIX
#include <sys/resource.h>

// A disk that fills up: while it lives, this process cannot make a file longer
// than grens bytes (writes beyond fail with "File too large").
class BestandsgrootteBeperkt {
public:
    explicit BestandsgrootteBeperkt(rlim_t grens);
    ~BestandsgrootteBeperkt();

private:
    rlimit m_oud{};
};
#endif
