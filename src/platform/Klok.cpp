#include "Klok.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTime>

void EchteKlok::laatGebeurtenissenLopen()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EchteKlok::wachtOpGebeurtenis()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void EchteKlok::wacht(double seconden)
{
    QDeadlineTimer klaar(static_cast<qint64>(seconden * 1000));
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(qMax<qint64>(1, klaar.remainingTime())));
    } while (!klaar.hasExpired());
}

QDate EchteKlok::vandaag() const
{
    return QDate::currentDate();
}

double EchteKlok::tijdVanDeDag() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void DirecteKlok::laatGebeurtenissenLopen()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void DirecteKlok::wachtOpGebeurtenis()
{
    if (++m_wachtrondes > 100000)
        qFatal("DirecteKlok: waiting for an event that never comes");
    laatGebeurtenissenLopen();
}

void DirecteKlok::wacht(double seconden)
{
    m_gewacht += seconden;
    laatGebeurtenissenLopen();
}
