// Paging through the pupils of a class on the results screen: previous, next,
// or a pick from the pupil list.
#include "Leerlingresultaten.h"
#include "Leraarmodule.h"
#include "Vensterbedieningen.h"

#include "platform/Bedieningen.h"
#include "platform/Dialoog.h"
#include "platform/Klok.h"
#include "state/Programma.h"

namespace {
void sluitLijst(Programma& p, Vensterbedieningen& b)
{
    if (!b.List2->isVisible())
        return;
    b.List2->hide();
    p.SchermToestand = Toestand::Resultaten;
    p.klok().laatGebeurtenissenLopen();
    p.SchermBezig = false;
}
} // namespace

void Leraarmodule::vorigeLeerling()
{
    sluitLijst(m_p, b);
    if (naarVorigeLeerling())
        m_resultaten->tekenOpnieuw(gekozenMeetles());
}

void Leraarmodule::volgendeLeerling()
{
    sluitLijst(m_p, b);
    if (m_p.LeerlingNummer >= Leerlingbestand::SlotsPerKlas)
        return;
    if (naarVolgendeLeerling())
        m_resultaten->tekenOpnieuw(gekozenMeetles());
}

void Leraarmodule::openLeerlingenlijst()
{
    const auto namen = m_p.LeesLeerlingenLijst(m_p.KlasNummer);
    if (!namen)
        return;
    // The list read through the working record: the shown pupil's goes back in.
    m_p.LeesRecord(Programma::RecordNummer(m_p.KlasNummer, m_p.LeerlingNummer));
    m_p.SchermToestand = Toestand::ResultatenMetLijst;
    b.List2->vul(*namen);
    m_p.SchermBezig = true; // no repaint while the list is open
    b.List2->show();
    b.List2->raise();
    b.List2->setFocus();
}

void Leraarmodule::kiesUitLeerlingenlijst()
{
    const int slot = b.List2->gekozenPositie() + 1;
    m_p.SchermBezig = true;
    b.List2->hide();
    if (m_p.LeesRecord(Programma::RecordNummer(m_p.KlasNummer, slot))) {
        m_p.LeerlingNummer = static_cast<qint16>(slot);
        m_resultaten->tekenOpnieuw(gekozenMeetles());
    }
    m_p.klok().laatGebeurtenissenLopen();
    m_p.SchermBezig = false;
    m_p.SchermToestand = Toestand::Resultaten;
}
