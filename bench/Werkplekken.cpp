#include "Werkplekken.h"

#include "records/Bestandsnaam.h"
#include "records/Leerlingbestand.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <csignal>

namespace werkplekken {

namespace {
volatile std::sig_atomic_t stopGevraagd = 0;
}

QStringList slotbestanden(const QString& map)
{
    QStringList slot;
    for (const QString& naam : QDir(map).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (naam.startsWith(QStringLiteral("glijpeil.dat.lock"), Qt::CaseInsensitive)
            || naam.endsWith(QStringLiteral(".rmlock"), Qt::CaseInsensitive))
            slot << naam;
    return slot;
}

std::vector<LeerlingRecord> records(const QString& map)
{
    QFile bestand(zoekBestand(map, Leerlingbestand::Naam));
    std::vector<LeerlingRecord> uit;
    if (!bestand.open(QIODevice::ReadOnly))
        return uit;
    const QByteArray alles = bestand.readAll();
    for (qsizetype i = 0; i < alles.size(); i += LeerlingRecord::Grootte)
        uit.push_back(decodeer(QByteArrayView(alles).sliced(i, std::min<qsizetype>(LeerlingRecord::Grootte, alles.size() - i))));
    return uit;
}

void stopBijSigterm()
{
    std::signal(SIGTERM, [](int) { stopGevraagd = 1; });
}

bool gestopt()
{
    return stopGevraagd != 0;
}

int wachtOpEinde(const std::vector<std::unique_ptr<QProcess>>& processen, int seconden)
{
    const QDeadlineTimer deadline = seconden > 0 ? QDeadlineTimer(seconden * 1000LL) : QDeadlineTimer(QDeadlineTimer::Forever);
    for (const auto& p : processen)
        p->waitForFinished(deadline.isForever() ? -1 : int(std::max<qint64>(1, deadline.remainingTime())));
    int vast = 0;
    for (const auto& p : processen) {
        if (p->state() == QProcess::NotRunning)
            continue;
        ++vast;
        p->terminate();
    }
    if (vast == 0)
        return 0;
    const QDeadlineTimer genade(10'000);
    for (const auto& p : processen) {
        if (p->state() != QProcess::NotRunning && !p->waitForFinished(int(std::max<qint64>(1, genade.remainingTime())))) {
            p->kill();
            p->waitForFinished(5'000);
        }
    }
    return vast;
}

} // namespace werkplekken
