// SPDX-License-Identifier: EUPL-1.2
#include "Overhoring.h"

#include "records/Lesresultaat.h"

#include <QList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Overhoring {

namespace {

const QList<Vraag>& vragen()
{
    // Each triple is page, part, counter. Pages 23 to 31 each appear once, and the counters follow
    // page order, so page 23 asks part 6 and keeps its misses in counter 1.
    static const QList<Vraag> lijst{{23, 6, 1}, {24, 3, 2}, {25, 9, 3}, {26, 7, 4}, {27, 8, 5},
                                    {28, 2, 6}, {29, 4, 7}, {30, 1, 8}, {31, 5, 9}};
    return lijst;
}

} // namespace

QString naam(int onderdeel)
{
    static const QStringList namen{u"Binnen bekken"_s, u"Vastzetschroef"_s, u"Schuif"_s,
                                   u"Nonius"_s,        u"Buiten bekken"_s,  u"Losse bek"_s,
                                   u"Vaste Bek"_s,     u"Diepte meetstift"_s, u"Millimeter verdeling"_s};
    // A number outside 1..9 gives an empty string.
    return onderdeel >= 1 && onderdeel <= namen.size() ? namen[onderdeel - 1] : QString();
}

std::optional<Vraag> vraagOpPagina(int pagina)
{
    for (const Vraag& v : vragen())
        if (v.pagina == pagina)
            return v;
    return std::nullopt;
}

int verwerkKlik(int missers, VastVeld<15>& resultaat, int pagina, int gekozen)
{
    const std::optional<Vraag> v = vraagOpPagina(pagina);
    // A page without a question, a click on no part, or a right answer leaves everything
    // unchanged.
    if (!v || gekozen == 0 || gekozen == v->onderdeel)
        return missers;
    // A blank counter is 0; anything else unreadable counts as 0 as well.
    const QChar teller = resultaat.teken(v->positie);
    const int oud = teller.isDigit() ? teller.digitValue() : 0;
    // A counter holding '3' becomes '4', a blank becomes '1', and '9' stays '9'.
    resultaat.zetTeken(v->positie, QChar(u'0' + std::min(oud + 1, 9)));
    return std::min(missers + 1, 9);
}

int cijfer(int missers)
{
    // No misses give 10. Twelve misses would give −2, which is raised to 1.
    return std::clamp(10 - missers, 1, 10);
}

void zetCijfer(VastVeld<15>& resultaat, int cijfer)
{
    // The grade goes into lesson 1's place in the field.
    zetLesCijfer(resultaat, 1, cijfer);
}

QString scoretekst(int missers)
{
    return u"Overhoring.\r\rMissers :  %1\r\rCijfer :  %2"_s.arg(missers).arg(cijfer(missers));
}

QStringList uitslagregels(int c)
{
    QString regel;
    // The tests run from the top down, so the c >= 7 branch only ever sees 7 to 9.
    if (c == 10)
        regel = u"  Je hebt 10.   Heel goed gedaan."_s;
    else if (c >= 7)
        regel = u"  Je hebt een  %1.   Goed gedaan."_s.arg(c);
    else if (c == 6)
        regel = u"  Je hebt een 6.   Dat is voldoende."_s;
    else if (c == 5)
        regel = u"  Je hebt een 5.   Dat is net onvoldoende."_s;
    else if (c >= 2)
        regel = u"  Je hebt een  %1.   Dat is onvoldoende."_s.arg(c);
    else
        regel = u"  Je hebt een 1.   Dat is niet goed."_s;
    QStringList regels{regel, QString()};
    // A 6 or more counts as a pass and points on to reading the instrument.
    if (c >= 6)
        regels << u"  Nu je de benamingen kent, kun je verder gaan met het leren aflezen"_s << u"  van de glijpeiler."_s;
    else
        regels << u"  Overleg met je leraar wat je moet gaan doen."_s << QString()
               << u"  Is je leraar erg druk, ga dan verder met het leren aflezen van de"_s << u"  glijpeiler."_s;
    regels << QString() << u"  Klik op Verder."_s;
    return regels;
}

} // namespace Overhoring
