// SPDX-License-Identifier: EUPL-1.2
#include "Mapcontrole.h"

#include "Datamap.h"

#include "platform/Groepsmap.h"
#include "records/Bestandsnaam.h"
#include "records/Leerlingbestand.h"
#include "records/Schrijfrechten.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <thread>

namespace Mapcontrole {
namespace {

using Schijfproeven::Ernst;
using Schijfproeven::Uitslag;

// Free-space limits for koppeling: below Vol (1 MB) the line is an error and below Krap a warning.
// For example, 15 MB free gives a warning, 0.5 MB an error and 25 MB a good line.
constexpr qint64 Krap = 20 * 1024 * 1024; // a few hundred printouts
constexpr qint64 Vol = 1024 * 1024;

// Name of the effective user for the report lines. When that user id has no passwd entry, the bare
// number is shown, so the line never comes out without a user.
QString gebruiker()
{
    const passwd* p = ::getpwuid(::geteuid());
    return p ? QString::fromLocal8Bit(p->pw_name) : QString::number(::geteuid());
}

// Bytes as megabytes with one decimal; for example, 20971520 gives "20.0 MB".
QString mb(qint64 bytes)
{
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MB");
}

// Collects report lines into r, one check at a time. controleer calls the checks in order and
// works out r.code afterwards, so no check sets the code itself.
class Controle {
public:
    // Every line carries the same finding twice, in Dutch and in English, and tekst prints them
    // one under the other.
    void regel(Ernst e, const QString& nl, const QString& en) { r.regels.append({e, nl, en}); }

    // Reports where the data folder came from and whether it can be used. Returning false makes
    // controleer skip every further check.
    bool map(const Datamap::Keuze& k, const QString& instellingen)
    {
        const QStringList bronNl = {QStringLiteral("genoemd bij --map"), QStringLiteral("genoemd in ") + instellingen,
                                    QStringLiteral("de map van het programma zelf")};
        const QStringList bronEn = {QStringLiteral("named by --map"), QStringLiteral("named in ") + instellingen,
                                    QStringLiteral("the program's own folder")};
        // herkomst is used as an index into the two three-entry lists above. It must therefore be
        // 0, 1 or 2, in the order --map, setting file, program folder.
        const int bron = int(k.herkomst);
        if (k.fout.isEmpty()) {
            regel(Ernst::Goed, QStringLiteral("Gegevensmap: %1 (%2).").arg(k.map, bronNl[bron]),
                  QStringLiteral("Data folder: %1 (%2).").arg(k.map, bronEn[bron]));
            return true;
        }
        // The English explanation is chosen by case: a named folder that could not be reached; no
        // folder named while falling back to the program folder; or a setting file that failed,
        // whose reason is only in the Dutch line taken from k.fout.
        QString en;
        if (!k.map.isEmpty())
            en = QStringLiteral("The data folder %1 (%2) does not exist, is not a folder, or cannot be reached. Is the share "
                                "mounted?").arg(k.map, bronEn[bron]);
        else if (k.herkomst == Datamap::Herkomst::Programmamap)
            en = QStringLiteral("No data folder is set. Write a line map=/path/to/the/folder into %1, or give --map DIR.").arg(instellingen);
        else
            en = QStringLiteral("The setting file %1 cannot be used: the line above says why.").arg(instellingen);
        // The double line break is replaced first so that it becomes one space, not two:
        // "a\r\n\r\nb" gives "a b".
        regel(Ernst::Fout, QString(k.fout).replace(QStringLiteral("\r\n\r\n"), QStringLiteral(" ")).replace(QStringLiteral("\r\n"), QStringLiteral(" ")), en);
        return false;
    }

    // Describes the file system under the folder through the mount point QStorageInfo finds for
    // it. A root path of / means no separate mount covers the folder.
    void koppeling(const QString& map)
    {
        const QStorageInfo s(map);
        const QString fs = QString::fromLatin1(s.fileSystemType());
        const QString wat = QStringLiteral("%1 op %2 (%3)").arg(fs, s.rootPath(), QString::fromLocal8Bit(s.device()));
        const QString what = QStringLiteral("%1 at %2 (%3)").arg(fs, s.rootPath(), QString::fromLocal8Bit(s.device()));
        if (s.isReadOnly())
            regel(Ernst::Fout, QStringLiteral("Gekoppeld als alleen-lezen: %1. Er kan niets worden bewaard.").arg(wat),
                  QStringLiteral("Mounted read-only: %1. Nothing can be stored.").arg(what));
        else if (s.rootPath() == QStringLiteral("/"))
            regel(Ernst::Info, QStringLiteral("Staat op het bestandssysteem %1 van deze werkplek zelf, niet op een gekoppelde share.").arg(wat),
                  QStringLiteral("Lies on this workstation's own file system %1, not on a mounted share.").arg(what));
        else
            regel(Ernst::Goed, QStringLiteral("Gekoppeld: %1.").arg(wat), QStringLiteral("Mounted: %1.").arg(what));
        // The free-space line is added in every case, also after a read-only error.
        const qint64 vrij = s.bytesAvailable();
        const Ernst e = vrij < Vol ? Ernst::Fout : vrij < Krap ? Ernst::Waarschuwing : Ernst::Goed;
        regel(e, QStringLiteral("Vrije ruimte: %1%2").arg(mb(vrij), e == Ernst::Goed ? QStringLiteral(".") : QStringLiteral(": te weinig voor afdrukken en cijfers.")),
              QStringLiteral("Free space: %1%2").arg(mb(vrij), e == Ernst::Goed ? QStringLiteral(".") : QStringLiteral(": too little for printouts and grades.")));
    }

    bool schrijfbaar(const QString& map)
    {
        // Write and search permission on the folder are both needed to make, rename and remove
        // entries in it. When this check fails, controleer skips the disk tries and the file list.
        if (::access(QFile::encodeName(map).constData(), W_OK | X_OK) == 0)
            return true;
        regel(Ernst::Fout,
              QStringLiteral("Gebruiker %1 mag in de map geen bestanden maken, hernoemen en verwijderen: er kan niets worden bewaard.").arg(gebruiker()),
              QStringLiteral("User %1 may not make, rename and remove files in the folder: nothing can be stored.").arg(gebruiker()));
        return false;
    }

    // Sorts the program's data files into present and missing by the name zoekBestand resolves. It
    // then adds one error line for each file that nietTeSchrijven reports.
    void gegevensbestanden(const QString& map)
    {
        QStringList er, weg;
        for (const QString& naam : Schrijfrechten::gegevensbestanden())
            (QFileInfo::exists(zoekBestand(map, naam)) ? er : weg) << QFileInfo(zoekBestand(map, naam)).fileName();
        // An empty present list reads "geen"/"none" and an empty missing list reads "-", so the
        // line always keeps both halves.
        regel(Ernst::Info,
              QStringLiteral("Aanwezig: %1. Nog niet: %2 (het programma maakt ze wanneer nodig).")
                  .arg(er.isEmpty() ? QStringLiteral("geen") : er.join(QStringLiteral(", ")), weg.isEmpty() ? QStringLiteral("-") : weg.join(QStringLiteral(", "))),
              QStringLiteral("Present: %1. Not yet: %2 (the program makes them when needed).")
                  .arg(er.isEmpty() ? QStringLiteral("none") : er.join(QStringLiteral(", ")), weg.isEmpty() ? QStringLiteral("-") : weg.join(QStringLiteral(", "))));
        for (const Schrijfrechten::Bestand& b : Schrijfrechten::nietTeSchrijven(map))
            regel(Ernst::Fout, QStringLiteral("%1 kan door gebruiker %2 niet worden geschreven (%3).").arg(b.naam, gebruiker(), b.waarom),
                  QStringLiteral("%1 cannot be written by user %2 (%3).").arg(b.naam, gebruiker(), b.waarom));
    }

    // One read visit to the pupil file through its own door, with its lock.
    void leerlingbestand(const QString& map)
    {
        // A missing pupil file is not an error here, because gegevensbestanden already lists it as
        // not yet made.
        if (!QFileInfo::exists(zoekBestand(map, Leerlingbestand::Naam)))
            return;
        bool inGebruik = false;
        QStringList meldingen;
        Bestandsvragen vragen;
        // The callbacks take the place of the boxes the program would show. The retry question is
        // answered no at once and only remembered, so a file held elsewhere ends the read instead
        // of waiting for a user. Every message is gathered for the report.
        vragen.herhaalvraag = [&] { inGebruik = true; return false; };
        vragen.foutmelding = [&](const QString& m) { meldingen << m; };
        vragen.probleemvraag = [&](const QString& m) { meldingen << m; return false; };
        // Waits that the file code asks for are really slept, so a visit takes its real time. Zero
        // or negative lengths return at once.
        vragen.wacht = [](int ms) {
            if (ms > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        };
        Leerlingbestand bestand(map, vragen);
        const auto klassen = bestand.LeesAlleKlassen();
        // The messages are joined into one text, with line breaks turned into spaces, so they fit
        // inside a single report line.
        const QString samen = meldingen.join(QStringLiteral(" ")).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        if (!klassen) {
            // No classes while the retry question was asked means the file stayed locked for the
            // whole visit, which gives only a warning. Any other failure is an error carrying the
            // gathered messages.
            if (inGebruik)
                regel(Ernst::Waarschuwing, QStringLiteral("Het leerlingbestand is langer dan een bezoek duurt in gebruik door een andere werkplek."),
                      QStringLiteral("The pupil file is in use by another workstation for longer than a visit takes."));
            else
                regel(Ernst::Fout, QStringLiteral("Het leerlingbestand kan niet worden gelezen. %1").arg(samen),
                      QStringLiteral("The pupil file cannot be read (the Dutch line says why)."));
            return;
        }
        // Pupils are counted by summing each class's list; for example, classes of 24 and 27 give
        // 51.
        qsizetype leerlingen = 0;
        for (const auto& k : *klassen)
            leerlingen += k.leerlingen.size();
        // A successful read that still produced messages becomes a warning. The messages are
        // appended to the Dutch line only.
        regel(meldingen.isEmpty() ? Ernst::Goed : Ernst::Waarschuwing,
              QStringLiteral("Het leerlingbestand gelezen met zijn slot: %1 klassen, %2 leerlingen.%3")
                  .arg(klassen->size()).arg(leerlingen).arg(samen.isEmpty() ? QString() : u' ' + samen),
              QStringLiteral("The pupil file read under its lock: %1 classes, %2 pupils.").arg(klassen->size()).arg(leerlingen));
    }

    Rapport r;
};

// The fixed tag printed before each line. The final return is reached only for a value outside the
// four cases.
QString label(Ernst e)
{
    switch (e) {
    case Ernst::Goed:
        return QStringLiteral("[OK]");
    case Ernst::Info:
        return QStringLiteral("[INFO]");
    case Ernst::Waarschuwing:
        return QStringLiteral("[LET OP/WARNING]");
    case Ernst::Fout:
        return QStringLiteral("[FOUT/ERROR]");
    }
    return {};
}

} // namespace

// Runs the checks in dependency order: nothing follows a failed folder choice, and there are no
// disk tries or file list without write permission. The pupil-file read still runs then, since it
// only reads.
Rapport controleer(const QString& optie, const QString& instellingen, const QString& programmamap, const QString& werkmap)
{
    Controle c;
    const Datamap::Keuze keuze = Datamap::kies(optie, instellingen, programmamap, werkmap);
    if (c.map(keuze, instellingen)) {
        // As the program does at its start: a setgid folder gets group-writable files.
        Groepsmap::pasToe(keuze.map);
        c.koppeling(keuze.map);
        if (c.schrijfbaar(keuze.map)) {
            // The disk tries' lines come after the mount and free-space lines, keeping the report
            // in the order the checks ran.
            c.r.regels.append(Schijfproeven::draai(keuze.map));
            c.gegevensbestanden(keuze.map);
        }
        c.leerlingbestand(keuze.map);
    }
    // The exit code is the worst line found. Any error gives Fout (1), which a later warning
    // cannot lower; a warning gives Waarschuwing (3) only while the code is still Goed.
    for (const Uitslag& u : c.r.regels) {
        if (u.ernst == Ernst::Fout)
            c.r.code = Fout;
        else if (u.ernst == Ernst::Waarschuwing && c.r.code == Goed)
            c.r.code = Waarschuwing;
    }
    return c.r;
}

// Builds the printable report: a heading with host and user, then each line as a tag with the
// Dutch text and the English beneath it, then totals and a closing sentence in both languages.
QString Rapport::tekst() const
{
    QString t = QStringLiteral("glijpeil --controleer: werkplek/workstation %1, gebruiker/user %2\n\n")
                    .arg(QSysInfo::machineHostName(), gebruiker());
    // Each bool added to an int counts 1 for a matching line.
    int fouten = 0, waarschuwingen = 0;
    for (const Uitslag& u : regels) {
        fouten += u.ernst == Ernst::Fout;
        waarschuwingen += u.ernst == Ernst::Waarschuwing;
        // The tag is padded to 17 characters and the English line is indented by 17 spaces, so
        // both texts start in the same column. The longest tag, "[LET OP/WARNING]", is 16 wide and
        // still leaves one space.
        t += label(u.ernst).leftJustified(17) + u.nl + u'\n' + QString(17, u' ') + u.en + u'\n';
    }
    // The closing sentences are indexed by the exit code, so entry 2 is empty: controleer only
    // ever sets 0, 1 or 3. startGlijpeil returns 2 separately for a usage mistake.
    static const QStringList slotNl = {QStringLiteral("het programma kan in deze map werken."),
                                       QStringLiteral("het programma kan in deze map niet goed werken."),
                                       {}, QStringLiteral("het programma kan hier werken; kijk naar wat LET OP zegt.")};
    static const QStringList slotEn = {QStringLiteral("the program can work in this folder."),
                                       QStringLiteral("the program cannot work properly in this folder."),
                                       {}, QStringLiteral("the program can work here; look at what WARNING says.")};
    t += QStringLiteral("\nUitslag: %1 fout(en), %2 waarschuwing(en): %3 (code %4)\n").arg(fouten).arg(waarschuwingen).arg(slotNl[code]).arg(code);
    t += QStringLiteral("Result: %1 error(s), %2 warning(s): %3 (code %4)\n").arg(fouten).arg(waarschuwingen).arg(slotEn[code]).arg(code);
    return t;
}

} // namespace Mapcontrole
