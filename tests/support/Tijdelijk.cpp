// SPDX-License-Identifier: EUPL-1.2
#include "Tijdelijk.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {
// The drills on a network share run the records' tests with their folders on
// the share (GLIJPEIL_TESTMAP names a folder there).
QString sjabloon()
{
    // Unset, the template is empty and QTemporaryDir falls back to its default location. Set, the
    // XXXXXX is replaced by random characters, giving each map its own folder on the share.
    const QString basis = qEnvironmentVariable("GLIJPEIL_TESTMAP");
    return basis.isEmpty() ? QString() : basis + QStringLiteral("/glijpeil-test-XXXXXX");
}
} // namespace

TijdelijkeMap::TijdelijkeMap()
    : m_map(sjabloon())
{
    // This check holds only in debug builds; in a release build an invalid folder goes unnoticed
    // here.
    Q_ASSERT(m_map.isValid());
}

void TijdelijkeMap::schrijf(const QString& naam, const QByteArray& inhoud) const
{
    QFile f(bestand(naam));
    // A short write counts as a failure as well.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhoud) != inhoud.size())
        qFatal("cannot write test fixture %s", qPrintable(naam));
}

QByteArray TijdelijkeMap::lees(const QString& naam) const
{
    QFile f(bestand(naam));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TijdelijkeMap::bestaat(const QString& naam) const
{
    return QFile::exists(bestand(naam));
}

#ifdef Q_OS_UNIX
BestandsgrootteBeperkt::BestandsgrootteBeperkt(rlim_t grens)
{
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_oud);
    // Only the soft limit is lowered; the old limits are kept and put back by the destructor.
    rlimit nieuw = m_oud;
    nieuw.rlim_cur = grens;
    setrlimit(RLIMIT_FSIZE, &nieuw);
}

BestandsgrootteBeperkt::~BestandsgrootteBeperkt()
{
    setrlimit(RLIMIT_FSIZE, &m_oud);
}
#endif
