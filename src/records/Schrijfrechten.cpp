// SPDX-License-Identifier: EUPL-1.2
#include "Schrijfrechten.h"

#include "Bestandsnaam.h"
#include "Instellingenbestand.h"
#include "Kleurenbestand.h"
#include "Leerlingbestand.h"
#include "Referentiebestand.h"

#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Schrijfrechten {
namespace {

// The account name of the file's owner, or the bare number when the system knows no such account.
QString eigenaar(uid_t uid)
{
    const passwd* p = ::getpwuid(uid);
    return p ? QString::fromLocal8Bit(p->pw_name) : QString::number(uid);
}

QString groep(gid_t gid)
{
    const group* g = ::getgrgid(gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(gid);
}

// Nine characters in the order of ls, owner's read bit (bit 8) first: i % 3 picks "r" for 8, "w"
// for 7, "x" for 6, and so on down. 0640 gives "rw-r-----"; the sticky, setuid and setgid bits are
// not shown.
QString rechten(mode_t m)
{
    QString s;
    for (int i = 8; i >= 0; --i)
        s += (m & (1u << i)) ? QLatin1Char("xwr"[i % 3]) : QLatin1Char('-');
    return s;
}

} // namespace

QStringList gegevensbestanden()
{
    return {Leerlingbestand::Naam, Instellingenbestand::Naam, Referentiebestand::Naam, Kleurenbestand::Naam};
}

QList<Bestand> nietTeSchrijven(const QString& map)
{
    const QByteArray m = QFile::encodeName(map);
    struct stat mapstat {};
    // Needs write and search on the folder and its stat, which the sticky test below reads;
    // without them no file is reported.
    if (::access(m.constData(), W_OK | X_OK) != 0 || ::stat(m.constData(), &mapstat) != 0)
        return {};
    QList<Bestand> uit;
    // Goes through the names in the order of gegevensbestanden(), so the warning lists the files
    // in that order.
    for (const QString& naam : gegevensbestanden()) {
        const QString pad = zoekBestand(map, naam);
        struct stat st {};
        // lstat, so a link, a folder or a name that is not there is passed over rather than
        // followed.
        if (::lstat(QFile::encodeName(pad).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Built once, before the test, because both kinds of refusal report the same owner, group
        // and rights.
        const QString wie = QStringLiteral("eigenaar %1, groep %2, %3").arg(eigenaar(st.st_uid), groep(st.st_gid), rechten(st.st_mode));
        if (naam == Leerlingbestand::Naam) {
            // Written in place by every workstation.
            if (::access(QFile::encodeName(pad).constData(), R_OK | W_OK) != 0)
                uit.append({QFileInfo(pad).fileName(), wie});
        } else if ((mapstat.st_mode & S_ISVTX) && st.st_uid != ::geteuid() && mapstat.st_uid != ::geteuid()) {
            // A sticky folder (as /tmp) lets only a file's owner replace it.
            uit.append({QFileInfo(pad).fileName(), wie + QStringLiteral(", in een map met de sticky-bit")});
        }
    }
    return uit;
}

QString melding(const QList<Bestand>& bestanden)
{
    // Empty list gives an empty string, so the caller can tell "nothing to warn about" by
    // isEmpty().
    if (bestanden.isEmpty())
        return {};
    QString lijst;
    for (const Bestand& b : bestanden)
        lijst += QStringLiteral("%1 (%2)\r\n").arg(b.naam, b.waarom);
    return QStringLiteral("Deze gebruiker mag in de map met de leerlinggegevens niet schrijven in:\r\n\r\n%1\r\n"
                          "Wat het programma daarin bewaart (cijfers, wachtwoorden, instellingen), kan dan niet worden bewaard. "
                          "Vraag de systeembeheerder om de rechten te herstellen: iedere gebruiker van het programma "
                          "moet deze bestanden kunnen schrijven.")
        .arg(lijst);
}

} // namespace Schrijfrechten
