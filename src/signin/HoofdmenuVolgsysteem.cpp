#include "HoofdmenuVolgsysteem.h"

#include "app/Programma.h"

HoofdmenuVolgsysteem::HoofdmenuVolgsysteem(Podium& podium, Programma& programma)
    : Scherm(podium, QStringLiteral("HoofdmenuVolgsysteem")), m_p(programma)
{
    setWindowTitle(QStringLiteral("IntroMenu"));
    zetAchtergrond(QColor(0xC0, 0xC0, 0xC0));
    zetEenheden(15);
    zetLettertype({8.25, true});
}
