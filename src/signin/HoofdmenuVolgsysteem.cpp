// SPDX-License-Identifier: EUPL-1.2
#include "HoofdmenuVolgsysteem.h"

#include "Openingsbeeld.h"
#include "Teksten.h"

#include "platform/Bedieningen.h"
#include "platform/Dialoog.h"
#include "platform/Paneel3D.h"
#include "platform/Toegang.h"
#include "state/Maker.h"
#include "state/Programma.h"
#include "teacher/Leraarmodule.h"

namespace {
// The window's own grey, used as well for the pupil list, the name labels and the password box.
const QColor Grijs(0xC0, 0xC0, 0xC0);
const QColor LichtGrijs(0xE0, 0xE0, 0xE0);
const QColor Marine(0x00, 0x00, 0x80);

// A caption in the name-entry column of Panel_List1 (x 184, 145 wide, 17 high, right of List1),
// grey with blue text and hidden; the add-class and add-pupil entry shows it.
Label* naamlabel(QWidget* ouder, const QString& naam, int y, const QString& tekst)
{
    auto* l = new Label(ouder, naam, QRect(184, y, 145, 17), tekst, 9.75);
    zetAchtergrond(l, Grijs);
    zetTekstkleur(l, QColor(0x00, 0x00, 0xC0));
    l->hide();
    return l;
}

// A borderless white entry box in the same column as naamlabel, hidden until the name entry is
// shown.
Tekstvak* naamvak(QWidget* ouder, const QString& naam, int y)
{
    auto* t = new Tekstvak(ouder, naam, QRect(184, y, 145, 17), 9.75);
    zetAchtergrond(t, Qt::white);
    t->zetZonderRand();
    t->hide();
    return t;
}

// A right-aligned caption ending at x 129, just left of the teacher-module boxes that start at x
// 136, so each caption reads as the label of the box on its row.
Label* leraarlabel(QWidget* ouder, const QString& naam, int y, const QString& tekst)
{
    auto* l = new Label(ouder, naam, QRect(40, y, 89, 17), tekst);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zetAchtergrond(l, LichtGrijs);
    zetTekstkleur(l, Marine);
    l->hide();
    return l;
}
} // namespace

// The controls are built before the teacher module is made, and koppel runs last because it calls
// m_leraar->koppel() and so needs m_leraar to exist.
HoofdmenuVolgsysteem::HoofdmenuVolgsysteem(Podium& podium, Programma& programma)
    : Scherm(podium, QStringLiteral("HoofdmenuVolgsysteem")), m_p(programma)
{
    setWindowTitle(QStringLiteral("IntroMenu"));
    zetAchtergrond(Grijs);
    setFont(Lettertypen::scherm(8.25));
    zetLettertype({8.25, true});
    zetEenheden(15);
    // The colofon line is taken once, here, and kept by value in the drawing function of the
    // opening picture.
    zetAchtergrondbeeld([regel = Maker::ColofonRegel()](QPainter& p) { Openingsbeeld::teken(p, regel); });
    maakBedieningen();
    m_leraar = std::make_unique<Leraarmodule>(*this, m_p);
    koppel();
}

// Defaulted here, where Leraarmodule.h is included, so that the unique_ptr member deletes a
// complete type.
HoofdmenuVolgsysteem::~HoofdmenuVolgsysteem() = default;

// Every control of both the sign-in screens and the teacher module is created once here; most
// start hidden, and the sign-in code shows, hides, enables and re-captions them for each state
// instead of creating new ones.
void HoofdmenuVolgsysteem::maakBedieningen()
{
    b.Panel_Kop = new Paneel3D(this, QStringLiteral("Panel_Kop"), QRect(24, 16, 593, 49));
    b.Panel_Kop->zetTekstkleur(Marine);
    b.Panel_Kop->zetAchtergrond(LichtGrijs);
    b.Panel_Kop->zetLettertype({13.5, true});
    b.Panel_Kop->zetUitlijning(Qt::AlignLeft | Qt::AlignVCenter);
    b.Panel_Kop->hide();

    b.Panel_Info = new Paneel3D(this, QStringLiteral("Panel_Info"), QRect(24, 80, 361, 233));
    b.Panel_Info->zetAchtergrond(LichtGrijs);
    b.Panel_Info->hide();

    // Not hidden itself, so it shows whenever Panel_Info does; ToonInstructie sets its text for
    // each state.
    b.Panel_Instructie = new Paneel3D(b.Panel_Info, QStringLiteral("Panel_Instructie"), QRect(8, 8, 346, 33));
    b.Panel_Instructie->zetAchtergrond(QColor(0xC0, 0xC0, 0xFF));
    b.Panel_Instructie->zetLettertype({12, true});

    // Same rectangle as Label_EersteGebruik: toonEersteGebruik hides this panel and shows that
    // label, ToonKlassenLijst does the reverse.
    b.Panel_List1 = new Paneel3D(b.Panel_Info, QStringLiteral("Panel_List1"), QRect(8, 48, 345, 177));
    b.Panel_List1->zetTekstkleur(Marine);
    b.Panel_List1->zetAchtergrond(LichtGrijs);
    b.Panel_List1->hide();

    // Named "Klassen" at first; toonNamen renames it "Leerlingen" when it is filled with pupils,
    // and ToonKlassenLijst names it "Klassen" again.
    b.List1 = new Lijst(b.Panel_List1, QStringLiteral("List1"), QRect(8, 8, 161, 162), 9.75);
    b.List1->setAccessibleName(QStringLiteral("Klassen"));
    ::zetAchtergrond(b.List1, Grijs);
    ::zetTekstkleur(b.List1, Qt::black);
    b.CMD_Help = new Knop(b.Panel_List1, QStringLiteral("CMD_Help"), QRect(184, 8, 145, 25), QStringLiteral("Help"));
    // Its caption follows the list: "Naam Toevoegen" while names are shown, "Klas Toevoegen" for
    // classes.
    b.CMD_Klas_Naam_Toevoegen = new Knop(b.Panel_List1, QStringLiteral("CMD_Klas_Naam_Toevoegen"), QRect(184, 40, 145, 25),
                                         QStringLiteral("Klas Toevoegen"));
    // The three label and box pairs stack down the column: rows at 72/88, 104/121 and 139/152.
    b.Label_Klas_Naam = naamlabel(b.Panel_List1, QStringLiteral("Label_Klas_Naam"), 72, QStringLiteral(" Naam van de klas:"));
    b.Tekst_Klas_Voornaam = naamvak(b.Panel_List1, QStringLiteral("Tekst_Klas_Voornaam"), 88);
    b.Label_Tussenvoegsel = naamlabel(b.Panel_List1, QStringLiteral("Label_Tussenvoegsel"), 104, QStringLiteral(" Tussenvoegsel:"));
    b.Tekst_Tussenvoegsel = naamvak(b.Panel_List1, QStringLiteral("Tekst_Tussenvoegsel"), 121);
    b.Label_NaamAchter = naamlabel(b.Panel_List1, QStringLiteral("Label_NaamAchter"), 139, QStringLiteral(" Achternaam:"));
    b.Tekst_Achternaam = naamvak(b.Panel_List1, QStringLiteral("Tekst_Achternaam"), 152);

    // Shown instead of the list when there are no pupils yet; word wrap and the margin keep the
    // long text inside the 345 by 177 area.
    b.Label_EersteGebruik = new Label(b.Panel_Info, QStringLiteral("Label_EersteGebruik"), QRect(8, 48, 345, 177),
                                      Aanmeldteksten::EersteGebruik, 9.75);
    b.Label_EersteGebruik->setWordWrap(true);
    b.Label_EersteGebruik->setMargin(8);
    ::zetAchtergrond(b.Label_EersteGebruik, LichtGrijs);
    ::zetTekstkleur(b.Label_EersteGebruik, Marine);
    b.Label_EersteGebruik->hide();

    // The password box for both pupil and teacher; klikCommand3 gives it the accessible name
    // "Wachtwoord van de leraar" when the teacher signs in.
    b.Text1 = new Tekstvak(b.Panel_Info, QStringLiteral("Text1"), QRect(136, 56, 73, 20));
    ::zetAchtergrond(b.Text1, Grijs);
    ::zetTekstkleur(b.Text1, Qt::black);
    b.Text1->hide();
    Toegang::zetWachtwoordvak(b.Text1, true, QStringLiteral("Wachtwoord"));

    // Placed on the window and not hidden, so it is visible over the opening picture; a mouse
    // click there hides it.
    b.About = new Knop(this, QStringLiteral("About"), QRect(40, 340, 139, 27), QStringLiteral("Info"));

    // "  Gebruiker:" stands only until TekenScherm puts the colofon line in its place in the
    // sign-in states.
    b.Panel_Schoolnaam = new Paneel3D(this, QStringLiteral("Panel_Schoolnaam"), QRect(24, 384, 361, 33));
    b.Panel_Schoolnaam->zetOpschrift(QStringLiteral("  Gebruiker:"));
    b.Panel_Schoolnaam->zetTekstkleur(Marine);
    b.Panel_Schoolnaam->zetAchtergrond(QColor(0xFF, 0xFF, 0x80));
    b.Panel_Schoolnaam->zetLettertype({9.75, true});
    b.Panel_Schoolnaam->zetUitlijning(Qt::AlignLeft | Qt::AlignVCenter);
    b.Panel_Schoolnaam->hide();

    // The teacher module's controls, all hidden while pupils sign in.
    b.Panel_Command = new Paneel3D(b.Panel_Info, QStringLiteral("Panel_Command"), QRect(8, 160, 345, 65));
    b.Panel_Command->zetAchtergrond(LichtGrijs);
    b.Panel_Command->hide();
    b.Command6 = new Knop(b.Panel_Command, QStringLiteral("Command6"), QRect(16, 8, 97, 25), QStringLiteral("Vorige"));
    b.Command5 = new Knop(b.Panel_Command, QStringLiteral("Command5"), QRect(16, 32, 97, 25), QStringLiteral("Volgende"));
    b.Command7 = new Knop(b.Panel_Command, QStringLiteral("Command7"), QRect(128, 8, 89, 25), QStringLiteral("Wis !"));
    b.Command12 = new Knop(b.Panel_Command, QStringLiteral("Command12"), QRect(128, 32, 89, 25), QStringLiteral("Code ="));
    b.Command8 = new Knop(b.Panel_Command, QStringLiteral("Command8"), QRect(232, 8, 89, 25), QStringLiteral("Toevoegen"));
    b.Command9 = new Knop(b.Panel_Command, QStringLiteral("Command9"), QRect(232, 32, 89, 25), QStringLiteral("Stoppen"));

    b.Label8 = new Label(b.Panel_Info, QStringLiteral("Label8"), QRect(136, 56, 33, 19));
    b.Label8->setAlignment(Qt::AlignCenter);
    b.Label8->zetRandEnkel(true);
    b.Label8->hide();
    // Each teacher caption shares its y with the entry box after it: 80, 104 and 128.
    b.Label_Voornaam = leraarlabel(b.Panel_Info, QStringLiteral("Label_Voornaam"), 80, QStringLiteral("Voornaam"));
    b.Text2 = new Tekstvak(b.Panel_Info, QStringLiteral("Text2"), QRect(136, 80, 177, 19));
    b.Label_Tussen = leraarlabel(b.Panel_Info, QStringLiteral("Label_Tussen"), 104, QStringLiteral("Tussenvoegsel"));
    b.Text4 = new Tekstvak(b.Panel_Info, QStringLiteral("Text4"), QRect(136, 104, 73, 19));
    b.Label_Achternaam = leraarlabel(b.Panel_Info, QStringLiteral("Label_Achternaam"), 128, QStringLiteral("Achternaam"));
    b.Text3 = new Tekstvak(b.Panel_Info, QStringLiteral("Text3"), QRect(136, 128, 177, 19));
    for (Tekstvak* t : {b.Text2, b.Text4, b.Text3})
        t->hide();

    b.List2 = new Lijst(this, QStringLiteral("List2"), QRect(8, 408, 145, 41));
    ::zetTekstkleur(b.List2, Marine);
    b.List2->hide();
    // Four options stacked 24 apart from y 272 (272, 296, 320, 344), named Option1_0 to Option1_3
    // and captioned " Meetles 1" to " Meetles 4".
    for (int i = 0; i < 4; ++i) {
        b.Option1[i] = new Optie3D(this, QStringLiteral("Option1_%1").arg(i), QRect(248, 272 + 24 * i, 97, 17),
                                   QStringLiteral(" Meetles %1").arg(i + 1));
        b.Option1[i]->hide();
    }
    // Makes a hidden button on the window itself, from Latin-1 names and captions; the buttons
    // below form two rows, at y 416 and 448.
    auto onder = [this](const char* naam, QRect r, const char* opschrift) {
        auto* k = new Knop(this, QString::fromLatin1(naam), r, QString::fromLatin1(opschrift));
        k->hide();
        return k;
    };
    b.Cmd_Voegtoe = onder("Cmd_Voegtoe", {8, 416, 145, 25}, "Klas TOEVOEGEN");
    b.Command2 = onder("Command2", {8, 448, 145, 25}, "KLas WISSEN");
    b.Command4 = onder("Command4", {160, 416, 161, 25}, "Resultaten per LEERLING");
    b.Command10 = onder("Command10", {160, 448, 161, 25}, "Resultaten per KLAS");
    b.CMD_Meetwaarden = onder("CMD_Meetwaarden", {328, 416, 161, 25}, "Referentie Maten");
    // ToonKlassenLijst recaptions it "Leraarmodule"; toonEersteGebruik sets this caption again.
    b.Command3 = onder("Command3", {328, 448, 161, 25}, "Leerling BEHEER");
    b.Command14 = onder("Command14", {496, 416, 137, 25}, "Wijzig Wachtwoord");
    b.CmdStoppen = onder("CmdStoppen", {496, 448, 137, 25}, "S T O P P E N");
}

// The key hooks return true when they have handled the key and false otherwise.
void HoofdmenuVolgsysteem::koppel()
{
    connect(b.List1, &Lijst::gekozen, this, &HoofdmenuVolgsysteem::KiesUitLijst);
    connect(b.About, &QPushButton::clicked, this, &HoofdmenuVolgsysteem::klikInfo);
    connect(b.CMD_Help, &QPushButton::clicked, this, &HoofdmenuVolgsysteem::klikHelp);
    connect(b.CmdStoppen, &QPushButton::clicked, this, &HoofdmenuVolgsysteem::klikStoppen);
    connect(b.Command3, &QPushButton::clicked, this, &HoofdmenuVolgsysteem::klikCommand3);
    connect(b.CMD_Klas_Naam_Toevoegen, &QPushButton::clicked, this, &HoofdmenuVolgsysteem::klikToevoegen);

    b.Tekst_Klas_Voornaam->bijToetsNeer = [this](int toets) { return toetsInKlasNaam(toets); };
    // Enter in the middle-name box moves on to the surname, so a pupil's name is typed as first
    // name, middle name, surname, each closed with Enter.
    b.Tekst_Tussenvoegsel->bijToetsNeer = [this](int toets) {
        if (toets != Qt::Key_Return && toets != Qt::Key_Enter)
            return false;
        b.Tekst_Achternaam->setFocus();
        return true;
    };
    // Enter in the surname box ends the entry and stores the pupil at once.
    b.Tekst_Achternaam->bijToetsNeer = [this](int toets) {
        if (toets != Qt::Key_Return && toets != Qt::Key_Enter)
            return false;
        slaLeerlingOp();
        return true;
    };
    // This box reports each keystroke by code, through a hook apart from the key-down hook of the
    // name boxes.
    b.Text1->bijToetsAanslag = [this](int code) { return toetsInText1(code); };
    // After the sign-in connections, the teacher module connects its own controls.
    m_leraar->koppel();
}

void HoofdmenuVolgsysteem::klikInfo()
{
    // Lines end in CR LF, as in NieuweRegel; the colofon line is read afresh for each click.
    m_p.dialoog().meld(QStringLiteral("Glijpeil\r\nLesprogramma over het gebruik van de glijpeiler.\r\n\r\n") + Maker::ColofonRegel(),
                       QStringLiteral("De Glijpeiler"));
}
