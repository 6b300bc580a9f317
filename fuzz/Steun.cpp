// SPDX-License-Identifier: EUPL-1.2
#include "Steun.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {
QTemporaryDir& eerste()
{
    // A function-local static folder is made on the first call and removed at normal exit, so
    // every input of a run reuses one folder.
    static QTemporaryDir d;
    return d;
}
QTemporaryDir& tweede()
{
    static QTemporaryDir d;
    return d;
}
} // namespace

const QString& map()
{
    static const QString pad = eerste().path();
    return pad;
}

const QString& tweedeMap()
{
    static const QString pad = tweede().path();
    return pad;
}

void zetBestand(const QString& naam, const uint8_t* data, size_t grootte)
{
    // A failed open or short write aborts, so no target runs on the contents of an earlier input.
    QFile f(map() + u'/' + naam);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(reinterpret_cast<const char*>(data), qint64(grootte)) != qint64(grootte))
        mislukt("could not write the input file");
}

void mislukt(const char* wat)
{
    std::fprintf(stderr, "broken promise: %s\n", wat);
    // abort rather than exit, so libFuzzer reports a crash and keeps the input.
    std::abort();
}

} // namespace fuzz
