// SPDX-License-Identifier: EUPL-1.2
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
        toonResultaten();
}

void Leraarmodule::volgendeLeerling()
{
    sluitLijst(m_p, b);
    if (m_p.LeerlingNummer >= Leerlingbestand::SlotsPerKlas)
        return;
    if (naarVolgendeLeerling())
        toonResultaten();
}

void Leraarmodule::openLeerlingenlijst()
{
    const auto lijst = m_p.LeesLeerlingenLijst();
    if (!lijst || lijst->klas == 0)
        return;
    m_lijstWie = lijst->wie;
    m_p.SchermToestand = Toestand::ResultatenMetLijst;
    b.List2->vul(lijst->namen);
    b.List2->setAccessibleName(QStringLiteral("Leerlingen"));
    m_p.SchermBezig = true; // no repaint while the list is open
    b.List2->show();
    b.List2->raise();
    b.List2->setFocus();
}

void Leraarmodule::kiesUitLeerlingenlijst()
{
    const int rij = b.List2->gekozenPositie();
    if (rij < 0 || rij >= int(m_lijstWie.size()))
        return;
    m_p.SchermBezig = true;
    b.List2->hide();
    // The pupil the list showed, wherever they are now.
    const ::LeerlingRecord getoond = m_p.LeerlingRecord;
    if (m_p.LeesLeerling(m_lijstWie[size_t(rij)], {m_p.KlasNummer, rij + 1}, Programma::LeerlingNietMeer)
        == Programma::Wijziging::Bewaard)
        toonResultaten();
    else
        m_p.LeerlingRecord = getoond;
    m_p.klok().laatGebeurtenissenLopen();
    m_p.SchermBezig = false;
    m_p.SchermToestand = Toestand::Resultaten;
}
