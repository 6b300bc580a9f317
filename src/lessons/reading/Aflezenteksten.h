// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The words of the reading lesson: the text and help of every page, the lines
// some pages print only when the pupil comes from a given page, the words that
// explain themselves and the messages. Page lines use the marks of Opmaak
// ("{12|...}" red, "{9_|...}" blue underlined, "{tab30}"); "%1" in a line is
// filled in by the page (a number as printing writes it: " 43 ").
#include <QString>
#include <QStringList>

namespace Aflezenteksten {

struct Paginatekst {
    QStringList regels;
    QStringList help; // lines of the help box; empty: the page composes its help
};
// Pages 0 to 50.
const Paginatekst& pagina(int n);

// The lines with %1, %2, ... replaced by the given pieces.
QStringList ingevuld(QStringList regels, const QStringList& stukken);

// Help and message lines are joined with CR LF.
QString alsTekst(const QStringList& regels);

// Printed before a page's text, by where the pupil came from.
extern const QStringList LiniaalVerschoven;  // page 5 from 4; pages 25-28 and 30-33
extern const QStringList AndereMaat;         // page 7 from 6
extern const QStringList GlijpeilerVerzet;   // page 9 from 8
extern const QStringList GoedGedaan;         // the exercises after a right answer
extern const QStringList TienMatenIngesteld; // page 22 from 21
extern const QStringList VorigeKeerIngesteld; // page 22 on resuming

// Printed after the text of pages 22 and 34: the grade of part 1 or 2, just
// finished, in the words of page 50 (the grade as printing writes a number).
QStringList cijferVanDeel(int deel, const QString& cijfer);

// The clickable words of page 1.
extern const QString LiniaalTitel, LiniaalUitleg;
extern const QString NoniusTitel, NoniusUitleg;

// Titles.
extern const QString HelpTitel;    // help and the refused step
extern const QString SchermTitel;  // Terug and Stop
extern const QString VraagTitel;   // the resume question

// Messages.
extern const QString WaarBezig;
extern const QString NietVerschoven;
QString hervatten(int delenGedaan);
extern const QString NauwkeurigerAanwijzen;
extern const QString DichterBijNul, VoorbijNul;
extern const QString NietDeLiniaal;
extern const QString NietDeNonius;
extern const QString NietDeNoniusNul;
extern const QString NoniusNietGelijk, NoniusTien, NoniusNul, NietHetGevraagde;

// Messages and help with numbers in them.
QString heleMmFout(int heleMm, int gevraagd);                // part 1, wrong setting
QString instellingFout(int positie, int gevraagdHonderdsten); // part 3, wrong setting
QString aflezingFout(int waarde);                             // part 3, wrong reading
QString liniaalStreepGekozen(int mm);
QString noniusnulGevraagd(double waarde);   // another vernier line than the zero
QString noniusStreepGekozen(double waarde); // a vernier line that does not coincide
QString heleMmHelp(int pagina, int heleMm, int gevraagd);

} // namespace Aflezenteksten
