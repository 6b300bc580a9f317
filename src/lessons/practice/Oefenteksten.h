// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The texts of the practice screen.
#include <QString>
#include <QStringList>

namespace Oefenteksten {

// The text area of each mode: the title line, then the lines after it.
struct Uitleg {
    // The heading of the text area. It has the same two leading spaces as every non-empty line
    // that follows it.
    QString titel;
    // Each empty QString between two sentences is a blank line, so every mode's text is double
    // spaced.
    QStringList regels;
};
// The free mode. Its text only explains how to set a measurement and show it with 'De maat is:'.
// It says nothing of checking, unlike the two judged modes below.
inline const Uitleg Oefenen{QStringLiteral("  Oefenen."),
                            {QString(), QStringLiteral("  Je kunt met de scroll-bar de glijpeiler op elke maat instellen."), QString(),
                             QStringLiteral("  Zo kun je oefenen in het gebruik van de glijpeiler."), QString(),
                             QStringLiteral("  Wanneer je een maat ingesteld hebt, klik je op 'De maat is:'"), QString(),
                             QStringLiteral("  In het gele venster wordt dan de ingestelde maat gezet.")}};
inline const Uitleg Aflezen{QStringLiteral("  Aflezen."),
                            {QString(), QStringLiteral("  De glijpeiler staat op een maat ingesteld."), QString(),
                             QStringLiteral("  Lees de glijpeiler af. Stel daarna met de scroll-bar de maat in."), QString(),
                             QStringLiteral("  Wanneer je 'Volgende maat' kiest, wordt het antwoord gecontroleerd.")}};
inline const Uitleg Instellen{QStringLiteral("  Instellen."),
                              {QString(), QStringLiteral("  In het gele venster staat een maat."), QString(),
                               QStringLiteral("  Gebruik de scroll-bar om deze maat op de glijpeiler in te stellen."), QString(),
                               QStringLiteral("  Wanneer je 'Volgende maat' kiest, wordt het antwoord gecontroleerd.")}};

// Joined with CR LF into one string: each list item becomes one line and each empty item a blank
// line. The text tells the pupil that Aflezen and Instellen give a grade after at least 10
// measurements.
inline const QString Help = QStringList{
    QStringLiteral("Deze les is een oefening. Rechtsonder kun je kiezen wat je wilt doen."),
    QString(),
    QStringLiteral("Oefenen."),
    QStringLiteral("Hiermee kun je met de scroll-bar de glijpeiler op verschillende maten zetten."),
    QStringLiteral("De ingestelde maat wordt getoond wanneer je op 'De maat is:' klikt."),
    QString(),
    QStringLiteral("Aflezen."),
    QStringLiteral("De glijpeiler wordt door de computer op een bepaalde maat gezet."),
    QStringLiteral("Zet de waarde met de scroll-bar in het gele venster."),
    QString(),
    QStringLiteral("Instellen."),
    QStringLiteral("De computer geeft een maat die op de glijpeiler ingesteld moet worden"),
    QStringLiteral("Instellen doe je met de scroll-bar."),
    QString(),
    QStringLiteral("Voor de oefeningen Aflezen en Instellen krijg je na minimaal 10 maten een"),
    QStringLiteral("cijfer. Het cijfer zie je wanneer je op 'Resultaten' klikt."),
    QStringLiteral("De gekleurde balk geeft aan hoe goed het gaat."),
}.join(QStringLiteral("\r\n"));

// The same two-space indent as the text-area lines, so it lines up when shown there.
inline const QString GoedGedaan = QStringLiteral("  Goed gedaan.");

} // namespace Oefenteksten
