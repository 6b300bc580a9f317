#include "Leraarmodule.h"

#include "app/Programma.h"
#include "platform/Bedieningen.h"
#include "platform/Paneel3D.h"
#include "signin/HoofdmenuVolgsysteem.h"
#include "signin/Teksten.h"

Leraarmodule::Leraarmodule(HoofdmenuVolgsysteem& venster, Programma& programma)
    : m_venster(venster), m_p(programma), b(venster.bedieningen())
{
}

void Leraarmodule::koppel()
{
}

void Leraarmodule::openHoofdscherm()
{
    b.Panel_Info->hide();
    b.Panel_Schoolnaam->hide();
    b.Command3->setText(QStringLiteral("Leerling BEHEER"));
    for (QWidget* w : {b.Cmd_Voegtoe, b.Command2, b.Command4, b.Command10, b.CMD_Meetwaarden, b.Command14})
        w->show();
    b.Text1->hide();
    b.CMD_Klas_Naam_Toevoegen->hide();
    b.CMD_Help->hide();
    b.Text1->clear();
    m_p.GetyptWachtwoord.clear();
    // Reading a class list without classes disabled the delete, results and
    // pupil buttons; with no class there is nothing to manage either.
    if (m_p.GeenLeerlingen)
        b.Command3->setEnabled(false);
    m_venster.wis();
    m_p.SchermToestand = 5;
    m_venster.TekenScherm();
}

void Leraarmodule::tekenScherm()
{
    switch (m_p.SchermToestand) {
    case 5:
        b.Panel_Kop->zetOpschrift(Kop);
        break;
    default:
        break;
    }
}

void Leraarmodule::stoppen()
{
    if (m_p.SchermToestand != 5)
        return;
    // Leave the module: the sign-in screen is set up again.
    m_venster.ToonKlassenLijst();
    b.CMD_Klas_Naam_Toevoegen->show();
    b.CMD_Help->show();
    for (QWidget* w : {b.Cmd_Voegtoe, b.Command2, b.Command4, b.Command10, b.CMD_Meetwaarden, b.Command14})
        w->hide();
    m_venster.wis();
    m_p.SchermToestand = 9;
    m_venster.TekenScherm();
}

void Leraarmodule::klikCommand3()
{
}

void Leraarmodule::lijstKeuze(int)
{
}

void Leraarmodule::muisNeer()
{
}

int Leraarmodule::toetsInText1(int code)
{
    return code;
}
