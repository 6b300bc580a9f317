// SPDX-License-Identifier: EUPL-1.2
#include "Glijpeil.h"

#include "state/Resolutie.h"

#include "lessons/measuring/Meetlessen.h"
#include "lessons/parts/Glijpeiler.h"
#include "lessons/practice/OefenenAflezen.h"
#include "lessons/reading/GlijpeilerAflezen.h"
#include "menu/GlijpeilerHoofdmenu.h"
#include "platform/Dialoog.h"
#include "platform/Klassiek.h"
#include "platform/Palet.h"
#include "platform/Podium.h"
#include "records/Kleurenbestand.h"
#include "signin/HoofdmenuVolgsysteem.h"

Glijpeil::Glijpeil(Diensten diensten) : m_programma(std::move(diensten))
{
    // The teacher's "Goed leesbare kleuren", before anything is drawn.
    Palet::zetLeesbaar(Kleurenbestand::leesGoedLeesbaar(m_programma.programmamap()));
    Klassiek::zetUitgezetKleur();
    Podium& podium = m_achtergrond.podium();
    m_aanmelden = new HoofdmenuVolgsysteem(podium, m_programma);
    m_programma.registreer(SchermRol::Aanmelden, [this] { return m_aanmelden; });
    m_programma.registreer(SchermRol::Lesmenu, [this, &podium] { return new GlijpeilerHoofdmenu(podium, m_programma); });
    m_programma.registreer(SchermRol::Aflezen, [this, &podium] { return new GlijpeilerAflezen(podium, m_programma); });
    m_programma.registreer(SchermRol::Benamingen, [this, &podium] { return new Glijpeiler(podium, m_programma); });
    m_programma.registreer(SchermRol::Oefenen, [this, &podium] { return new OefenenAflezen(podium, m_programma); });
    m_programma.registreer(SchermRol::Meetlessen, [this, &podium] { return new Meetlessen(podium, m_programma); });
    // When a box closes, the screen it covered paints itself again.
    m_programma.dialoog().zetNaSluiten([&podium] { podium.verfActief(); });
    // Closing the window asks the stop question where the stop button would,
    // on the sign-in screen's class list; elsewhere (in a lesson) it is ignored.
    m_achtergrond.bijSluitverzoek = [this] {
        if (m_aanmelden->isActief() && m_programma.SchermToestand == Toestand::KlasKiezen)
            m_programma.Stopvolgorde();
    };
}

Glijpeil::~Glijpeil() = default;

GlijpeilerHoofdmenu& Glijpeil::lesmenu()
{
    return *static_cast<GlijpeilerHoofdmenu*>(m_programma.scherm(SchermRol::Lesmenu));
}

void Glijpeil::start()
{
    Resolutie::OnthoudResolutie(m_programma);
    Resolutie::ZetLageResolutie(m_programma);
    if (!m_programma.SchermOpgebouwd) {
        m_achtergrond.show();
        m_aanmelden->toon();
    }
}
