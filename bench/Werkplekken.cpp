// SPDX-License-Identifier: EUPL-1.2
#include "Werkplekken.h"

#include "records/Bestandsnaam.h"
#include "records/Leerlingbestand.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <csignal>

namespace werkplekken {

namespace {
// Set only by the SIGTERM handler, hence volatile sig_atomic_t; nothing resets it, so once a stop
// is asked for, gestopt() stays true for the rest of the process.
volatile std::sig_atomic_t stopGevraagd = 0;
}

QStringList slotbestanden(const QString& map)
{
    QStringList slot;
    // Folders, hidden and system entries are listed too, and names match by prefix without regard
    // to case, so a lock left as a folder or with other casing still counts.
    for (const QString& naam : QDir(map).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (naam.startsWith(QStringLiteral("glijpeil.dat.slot"), Qt::CaseInsensitive)
            || naam.startsWith(QStringLiteral("glijpeil.dat.lock"), Qt::CaseInsensitive))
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
    // Cuts the file into pieces of LeerlingRecord::Grootte bytes; a shorter tail still becomes a
    // record from the bytes present. A missing or empty file gives an empty vector.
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

namespace {
int resterend(const QDeadlineTimer& deadline, int hoogstens = -1)
{
    if (deadline.isForever())
        return hoogstens;
    // Never below 1 ms, so an expired deadline still gives a short wait rather than 0 or -1; with
    // 250 ms left and hoogstens 10'000 the result is 250.
    const qint64 ms = std::max<qint64>(1, deadline.remainingTime());
    return int(hoogstens < 0 ? ms : std::min<qint64>(ms, hoogstens));
}
} // namespace

QDeadlineTimer tijdslimiet(int seconden)
{
    // The multiplication is done in 64 bits; zero or a negative count means no limit.
    return seconden > 0 ? QDeadlineTimer(seconden * 1000LL) : QDeadlineTimer(QDeadlineTimer::Forever);
}

bool geefStart(const std::vector<std::unique_ptr<QProcess>>& processen, const QDeadlineTimer& deadline)
{
    bool allen = true;
    for (const auto& p : processen) {
        // Waits in steps of at most ten seconds until a whole line is buffered, the process has
        // ended or the deadline has passed.
        while (!p->canReadLine() && p->state() != QProcess::NotRunning && !deadline.hasExpired())
            p->waitForReadyRead(resterend(deadline, 10'000));
        // allen is tested last, so the ready line of every process is still read after an earlier
        // one failed.
        allen = p->canReadLine() && p->readLine().trimmed() == "klaar" && allen;
    }
    // QProcess only hands buffered input to a process inside a wait on that
    // process: without the flush here the later processes would start only
    // when the parent got round to waiting for them.
    for (const auto& p : processen) {
        p->write("start\n");
        p->waitForBytesWritten(10'000);
    }
    return allen;
}

int wachtOpEinde(const std::vector<std::unique_ptr<QProcess>>& processen, const QDeadlineTimer& deadline)
{
    // Every wait draws on the same deadline, so together they take at most the limit, not the
    // limit once per process.
    for (const auto& p : processen)
        p->waitForFinished(resterend(deadline));
    int vast = 0;
    for (const auto& p : processen) {
        if (p->state() == QProcess::NotRunning)
            continue;
        ++vast;
        // All late processes are asked to stop before any is waited for, so they share one
        // ten-second grace period.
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

QString kind(int i)
{
    // Two digits with leading zeros: 7 gives "Kind07", 123 gives "Kind123".
    return QStringLiteral("Kind%1").arg(i, 2, 10, QLatin1Char('0'));
}

LeerlingRecord kindRecord(const QString& klas, const QString& voornaam)
{
    LeerlingRecord r = LeerlingRecord::leeg();
    r.KlasNaam = klas;
    r.Voornaam = voornaam;
    r.Achternaam = QStringLiteral("Bench");
    return r;
}

} // namespace werkplekken
