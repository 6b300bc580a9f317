// SPDX-License-Identifier: EUPL-1.2
#include "Logboek.h"

#include <QRegularExpression>
#include <QSysInfo>

#include <pwd.h>
#include <syslog.h>
#include <unistd.h>

namespace Logboek {
namespace {

// Made on first use and empty until zetSchrijver is called; schrijf does nothing while it is
// empty.
Schrijver& schrijver()
{
    static Schrijver s;
    return s;
}

QString& map()
{
    static QString m;
    return m;
}

QString gebruiker()
{
    // The effective user's login name, or the numeric uid when the passwd database has no entry
    // for it.
    const passwd* p = ::getpwuid(::geteuid());
    return p ? QString::fromLocal8Bit(p->pw_name) : QString::number(::geteuid());
}

} // namespace

void zetSchrijver(Schrijver s)
{
    schrijver() = std::move(s);
}

void naarSysteemlogboek()
{
    ::openlog("glijpeil", LOG_PID, LOG_USER);
    // Fout goes to LOG_ERR, Waarschuwing to LOG_WARNING and Melding to LOG_NOTICE. The text is
    // passed as a "%s" argument, never as the format.
    zetSchrijver([](Ernst ernst, const QString& r) {
        const int prioriteit = ernst == Ernst::Fout ? LOG_ERR : ernst == Ernst::Waarschuwing ? LOG_WARNING : LOG_NOTICE;
        ::syslog(prioriteit, "%s", r.toUtf8().constData());
    });
}

void zetMap(const QString& m)
{
    map() = m;
}

QString regel(Ernst ernst, const QString& wat)
{
    // The text is trimmed first, so breaks at either end vanish. Each inner run of CR/LF, with the
    // blanks around it, becomes one " / "; "Map\r\n  weg" gives "Map / weg".
    static const QRegularExpression regeleinde(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    const QString soort = ernst == Ernst::Fout ? QStringLiteral("Fout") : ernst == Ernst::Waarschuwing ? QStringLiteral("Waarschuwing") : QStringLiteral("Melding");
    // The folder part is left out while zetMap has not set one.
    const QString waar = map().isEmpty() ? QString() : QStringLiteral(", map %1").arg(map());
    return QStringLiteral("%1 op werkplek %2 (gebruiker %3%4): %5")
        .arg(soort, QSysInfo::machineHostName(), gebruiker(), waar, wat.trimmed().replace(regeleinde, QStringLiteral(" / ")));
}

void schrijf(Ernst ernst, const QString& wat)
{
    if (schrijver())
        schrijver()(ernst, regel(ernst, wat));
}

} // namespace Logboek
