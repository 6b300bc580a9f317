// SPDX-License-Identifier: EUPL-1.2
#include "GlijpeilerHoofdmenu.h"

#include "Lesstatus.h"

#include "lessons/measuring/Meetrekening.h"
#include "platform/Bedieningen.h"
#include "platform/Dialoog.h"
#include "platform/Palet.h"
#include "platform/Paneel3D.h"
#include "platform/Spaties.h"
#include "state/Programma.h"

namespace {
// The window's background; the name panel and the colour legend sit on it too.
const QColor LichtGrijs(0xE0, 0xE0, 0xE0);
const QColor Knopgrijs(0xC0, 0xC0, 0xC0);
const QColor Marine(0x00, 0x00, 0x80);

// Makes a captioned 3D panel as a child of ouder, so Qt deletes it with its parent; the object
// name is Latin-1 and the caption UTF-8, and with no caption given the panel starts with an empty
// one.
Paneel3D* paneel(QWidget* ouder, const char* naam, QRect r, const QColor& tekst, const QColor& achter, double punten,
                 const char* opschrift = "")
{
    auto* p = new Paneel3D(ouder, QString::fromLatin1(naam), r);
    p->zetTekstkleur(tekst);
    p->zetAchtergrond(achter);
    p->zetLettertype({punten, true});
    p->zetOpschrift(QString::fromUtf8(opschrift));
    p->zetPassend(true);
    return p;
}
} // namespace

// Every control has a fixed pixel rectangle. The lesson buttons live inside Panel_Bediening, so
// their rectangles are relative to it.
GlijpeilerHoofdmenu::GlijpeilerHoofdmenu(Podium& podium, Programma& programma)
    : Scherm(podium, QStringLiteral("GlijpeilerHoofdmenu")), m_p(programma)
{
    setWindowTitle(QStringLiteral("De Glijpeiler"));
    zetAchtergrond(Knopgrijs);
    setFont(Lettertypen::scherm(8.25));

    Panel_Kop = paneel(this, "Panel_Kop", {24, 16, 593, 49}, Marine, LichtGrijs, 13.5, "Werken met de GLIJPEILER.");
    Panel_Bediening = paneel(this, "Panel_Bediening", {24, 88, 313, 265}, Qt::black, LichtGrijs, 8.25);
    // Every lesson button starts in colour 0, the same colour KleurLesknoppen gives a later lesson
    // and klikHoofdmenu gives all of them on leaving.
    auto lesknop = [this](const char* naam, QRect r, const char* opschrift) {
        auto* k = new Knop3D(Panel_Bediening, QString::fromLatin1(naam), r, QString::fromLatin1(opschrift), 12);
        k->zetTekstkleur(Palet::kleur(0));
        return k;
    };
    Btn_Benamingen = lesknop("Btn_Benamingen", {16, 16, 281, 41}, "Les 1         Benamingen.");
    Btn_Aflezen = lesknop("Btn_Aflezen", {16, 64, 281, 41}, "Les 2                 Aflezen.");
    Btn_OefenenIJken = lesknop("Btn_OefenenIJken", {16, 112, 281, 41}, "Les 3               Oefenen.");
    Btn_Meting[0] = lesknop("Btn_Meting1", {16, 160, 137, 41}, "Meting 1");
    Btn_Meting[1] = lesknop("Btn_Meting2", {16, 208, 137, 41}, "Meting 2");
    Btn_Meting[2] = lesknop("Btn_Meting3", {168, 160, 129, 41}, "Meting 3");
    Btn_Meting[3] = lesknop("Btn_Meting4", {168, 208, 129, 41}, "Meting 4");

    Panel3D1 = paneel(this, "Panel3D1", {368, 88, 249, 121}, Qt::black, Knopgrijs, 8.25);
    // The "Naam" and "Klas" labels are not kept in members; only the three value panels get new
    // captions in KleurLesknoppen.
    paneel(Panel3D1, "Panel3D2", {16, 16, 49, 25}, Marine, LichtGrijs, 16.5, "Naam : ");
    Panel_Voornaam = paneel(Panel3D1, "Panel_Voornaam", {72, 16, 161, 25}, Marine, LichtGrijs, 16.5);
    Panel_Achternaam = paneel(Panel3D1, "Panel_Achternaam", {72, 48, 161, 25}, Marine, LichtGrijs, 16.5);
    paneel(Panel3D1, "Panel3D3", {16, 80, 49, 25}, Marine, LichtGrijs, 16.5, "Klas : ");
    Panel_Klasnaam = paneel(Panel3D1, "Panel_Klasnaam", {72, 80, 161, 25}, Marine, LichtGrijs, 16.5);
    for (Paneel3D* p : {Panel_Voornaam, Panel_Achternaam, Panel_Klasnaam})
        p->zetUitlijning(Qt::AlignLeft | Qt::AlignVCenter);

    auto* onder = paneel(this, "Panel3D4", {24, 392, 313, 57}, Qt::black, LichtGrijs, 8.25);
    Command9 = new Knop(onder, QStringLiteral("Command9"), {16, 8, 81, 41}, QStringLiteral("Help"), 9.75);
    Btn_Hoofdmenu = new Knop(onder, QStringLiteral("Btn_Hoofdmenu"), {112, 8, 185, 41}, QStringLiteral("Hoofdmenu"), 9.75);

    // A legend for the button colours, hidden until Help is pressed. Only klikHoofdmenu hides it
    // again.
    Panel_Help = paneel(this, "Panel_Help", {368, 312, 249, 137}, Qt::black, Knopgrijs, 8.25);
    paneel(Panel_Help, "Panel3D6", {8, 8, 233, 25}, QColor(0x00, 0x80, 0x00), Knopgrijs, 16.5, "Groen.. Doe deze les mag je doen.");
    paneel(Panel_Help, "Panel3D7", {8, 40, 233, 25}, QColor(0x80, 0x80, 0x80), Knopgrijs, 16.5, "Grijs.. Deze les heb je al gedaan.");
    paneel(Panel_Help, "Panel3D8", {8, 72, 233, 25}, QColor(0x00, 0x00, 0x00), Knopgrijs, 16.5, "Zwart.. Deze les later uitvoeren.");
    paneel(Panel_Help, "Panel3D5", {8, 104, 233, 25}, QColor(0x00, 0x00, 0xC0), Knopgrijs, 16.5, "Blauw.. Oefenen Instellen Aflezen.");
    Panel_Help->hide();

    connect(Btn_Benamingen, &QPushButton::clicked, this, &GlijpeilerHoofdmenu::klikBenamingen);
    connect(Btn_Aflezen, &QPushButton::clicked, this, &GlijpeilerHoofdmenu::klikAflezen);
    connect(Btn_OefenenIJken, &QPushButton::clicked, this, &GlijpeilerHoofdmenu::klikOefenen);
    // Button i opens measuring lesson i + 1, so the array index runs 0 to 3 and the lesson number
    // 1 to 4.
    for (int i = 0; i < 4; ++i)
        connect(Btn_Meting[i], &QPushButton::clicked, this, [this, i] { klikMeting(i + 1); });
    connect(Command9, &QPushButton::clicked, Panel_Help, &QWidget::show);
    connect(Btn_Hoofdmenu, &QPushButton::clicked, this, &GlijpeilerHoofdmenu::klikHoofdmenu);
}

void GlijpeilerHoofdmenu::opActiveren()
{
    // Runs first, because it decides m_volgendeLes, which the focus below uses.
    KleurLesknoppen();
    // The keyboard starts on the lesson to do next (on practice when all are
    // done), and shows where it is from the start, not only after a Tab.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    (m_volgendeLes ? m_volgendeLes : Btn_OefenenIJken)->setFocus(Qt::OtherFocusReason);
}

// Colours are given in a fixed order: Benamingen, Aflezen, then Meting 1 to 4. The first lesson
// not done is the only green one and becomes m_volgendeLes; those after it are black. For example,
// with Benamingen done and Aflezen not, Benamingen is grey, Aflezen green and all four Meting
// buttons black.
void GlijpeilerHoofdmenu::KleurLesknoppen()
{
    const LeerlingRecord& r = m_p.LeerlingRecord;
    bool gevonden = false; // a lesson still to do has been found
    m_volgendeLes = nullptr;
    // A screen reader hears in words what the colour says.
    auto kleur = [this, &gevonden](Knop3D* knop, bool gedaan) {
        if (gedaan) {
            knop->zetTekstkleur(Palet::kleur(8));
            knop->setAccessibleDescription(QStringLiteral("gedaan"));
        } else if (gevonden) {
            knop->zetTekstkleur(Palet::kleur(0));
            knop->setAccessibleDescription(QStringLiteral("later doen"));
        } else {
            knop->zetTekstkleur(Palet::kleur(2));
            knop->setAccessibleDescription(QStringLiteral("nu doen"));
            gevonden = true;
            m_volgendeLes = knop;
        }
    };
    kleur(Btn_Benamingen, Lesstatus::benamingenGedaan(r));
    kleur(Btn_Aflezen, Lesstatus::aflezenGedaan(r));
    // Oefenen is outside the walk and never becomes m_volgendeLes. It turns blue once reading is
    // done; otherwise it keeps the colour it already had.
    if (Lesstatus::aflezenGedaan(r))
        Btn_OefenenIJken->zetTekstkleur(Palet::kleur(9));
    Btn_OefenenIJken->setAccessibleDescription(Lesstatus::aflezenGedaan(r) ? QStringLiteral("oefenen") : QString());
    for (int les = 1; les <= 4; ++les)
        kleur(Btn_Meting[les - 1], Lesstatus::metingGedaan(r, les));
    // Shown on every call with all lessons done, so on each return to the menu.
    if (!gevonden)
        m_p.dialoog().meld(QStringLiteral("Je hebt alle lessen al gedaan\r\n\r\nJe kunt alleen maar oefenen"));

    Panel_Voornaam->zetOpschrift(QStringLiteral("  ") + r.Voornaam.tekst());
    // The tussenvoegsel with one blank after it, then the surname; with no tussenvoegsel just the surname.
    const QString tussen = zonderVoorloopspaties(QString(zonderSlotspaties(r.Tussenvoegsel.tekst()) + QLatin1Char(' ')));
    Panel_Achternaam->zetOpschrift(QStringLiteral("  ") + tussen + zonderVoorloopspaties(r.Achternaam.tekst()));
    Panel_Klasnaam->zetOpschrift(QStringLiteral("  ") + m_p.Klas.naam());
}

void GlijpeilerHoofdmenu::alGedaan(const QString& zin)
{
    // Appends the rule that a done lesson can only be redone together with the teacher.
    m_p.dialoog().meld(zin + QStringLiteral("\r\rAlleen in overleg met de leraar kun je deze overdoen."));
}

// A null screen for the role means the lesson is not available. With menuBlijft the menu stays
// visible beneath the lesson.
bool GlijpeilerHoofdmenu::openLes(SchermRol rol, bool menuBlijft)
{
    Scherm* les = m_p.scherm(rol);
    if (!les) {
        m_p.dialoog().meld(QStringLiteral("Deze les is nog niet beschikbaar."));
        return false;
    }
    if (!menuBlijft)
        verberg();
    les->toon();
    return true;
}

void GlijpeilerHoofdmenu::klikBenamingen()
{
    if (!isActief())
        return; // beneath a lesson: never a second one
    if (Lesstatus::benamingenGedaan(m_p.LeerlingRecord))
        alGedaan(QStringLiteral("Je hebt de les over de benamingen van de glijpeiler al gedaan."));
    else
        openLes(SchermRol::Benamingen, false);
}

void GlijpeilerHoofdmenu::klikAflezen()
{
    if (!isActief())
        return; // beneath a lesson: never a second one
    if (Lesstatus::aflezenGedaan(m_p.LeerlingRecord)) {
        alGedaan(QStringLiteral("Je hebt de les over het aflezen van de glijpeiler al gedaan."));
        return;
    }
    // When the screen is missing, openLes only reports that, and the record's result is left
    // untouched.
    if (!m_p.scherm(SchermRol::Aflezen)) {
        openLes(SchermRol::Aflezen, false);
        return;
    }
    // The stored reading result is cleared only when the lesson really opens, so the pupil starts
    // it afresh.
    m_p.LeerlingRecord.Les4Resultaat = QString();
    openLes(SchermRol::Aflezen, false);
}

void GlijpeilerHoofdmenu::klikOefenen()
{
    if (!isActief())
        return; // beneath a lesson: never a second one
    openLes(SchermRol::Oefenen, false);
}

void GlijpeilerHoofdmenu::klikMeting(int les)
{
    if (!isActief())
        return; // beneath a lesson: never a second one
    // The checks run in order: already done, reference measurements present, screen available. The
    // first one that fails ends the click with its own message.
    if (Lesstatus::metingGedaan(m_p.LeerlingRecord, les)) {
        alGedaan(QStringLiteral("Je hebt Meetles %1 al gedaan.").arg(les));
        return;
    }
    // Without the teacher's reference measurements every value would be judged
    // wrong and the lesson would count as done.
    if (!Meetrekening::referentiesIngevuld(m_p.ReferentieMaten[les])) {
        m_p.dialoog().meld(QStringLiteral("De leraar heeft de maten van Meetles %1 nog niet ingevoerd.\r\r"
                                          "Vraag je leraar om de referentiematen in te voeren.")
                               .arg(les));
        return;
    }
    if (!m_p.scherm(SchermRol::Meetlessen)) {
        openLes(SchermRol::Meetlessen, true);
        return;
    }
    // Set only once the screen exists, just before it is shown, so the lesson screen knows which
    // of the four lessons to run.
    m_p.MeetlesNummer = static_cast<qint16>(les);
    openLes(SchermRol::Meetlessen, true);
}

// Signing out: the colours go back to black, the legend closes, SchermBezig is cleared and the
// pupil is signed off before the menu hides. The sign-in screen is shown only if the program has
// one.
void GlijpeilerHoofdmenu::klikHoofdmenu()
{
    for (Knop3D* k : {Btn_Benamingen, Btn_Aflezen, Btn_OefenenIJken, Btn_Meting[0], Btn_Meting[1], Btn_Meting[2], Btn_Meting[3]})
        k->zetTekstkleur(Palet::kleur(0));
    Panel_Help->hide();
    m_p.SchermBezig = false;
    m_p.meldAf();
    verberg();
    if (Scherm* aanmelden = m_p.scherm(SchermRol::Aanmelden))
        aanmelden->toon();
}
