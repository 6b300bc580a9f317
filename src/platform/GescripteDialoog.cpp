// SPDX-License-Identifier: EUPL-1.2
#include "GescripteDialoog.h"

namespace {
// The answer for a box that was not announced or did not match. It is Annuleren where the box has
// one, Nee for yes/no, and OK otherwise.
Antwoord veiligAntwoord(Knoppen k)
{
    switch (k) {
    case Knoppen::OK: return Antwoord::OK;
    case Knoppen::OKAnnuleren: return Antwoord::Annuleren;
    case Knoppen::JaNee: return Antwoord::Nee;
    case Knoppen::JaNeeAnnuleren: return Antwoord::Annuleren;
    }
    // This is reached only for a value outside the enumeration.
    return Antwoord::OK;
}

// Line breaks become <CR> and <LF>, so a report stays on one line and shows which break the text
// held.
QString zichtbaar(QString t)
{
    t.replace(QLatin1Char('\r'), QLatin1String("<CR>"));
    t.replace(QLatin1Char('\n'), QLatin1String("<LF>"));
    return t;
}
} // namespace

GescripteDialoog& GescripteDialoog::verwacht(const QString& tekst, Antwoord antwoord, std::optional<QString> titel,
                                             std::optional<Knoppen> knoppen)
{
    // The fields go in declaration order: invoer, tekst, deel, titel, knoppen, antwoord,
    // antwoordTekst. deel is false, so the text must match exactly.
    m_verwacht.append({false, tekst, false, std::move(titel), knoppen, antwoord, {}});
    return *this;
}

GescripteDialoog& GescripteDialoog::verwachtDeel(const QString& deel, Antwoord antwoord)
{
    // No title or button set is given, so only the partial text is compared.
    m_verwacht.append({false, deel, true, {}, {}, antwoord, {}});
    return *this;
}

GescripteDialoog& GescripteDialoog::verwachtInvoer(std::optional<QString> antwoord, std::optional<QString> titel)
{
    // For an input box only titel and antwoordTekst are used; tekst, deel and antwoord are ignored
    // by toonInvoer.
    m_verwacht.append({true, {}, true, std::move(titel), {}, Antwoord::OK, std::move(antwoord)});
    return *this;
}

GescripteDialoog& GescripteDialoog::vooraan(int aantal)
{
    // The count is clamped to what was announced. Example: with A, B, C, D queued, vooraan(2)
    // leaves C, D, A, B.
    const auto n = std::min<qsizetype>(aantal, m_verwacht.size());
    const QList<Verwachting> laatste = m_verwacht.sliced(m_verwacht.size() - n);
    m_verwacht.resize(m_verwacht.size() - n);
    m_verwacht = laatste + m_verwacht;
    return *this;
}

GescripteDialoog& GescripteDialoog::terwijlOpen(std::function<void()> actie)
{
    // With nothing announced, the action is dropped.
    if (!m_verwacht.isEmpty())
        m_verwacht.last().terwijlOpen = std::move(actie);
    return *this;
}

QString GescripteDialoog::beschrijf(const Melding& m)
{
    return QStringLiteral("[%1] \"%2\"").arg(m.titel, zichtbaar(m.tekst));
}

Antwoord GescripteDialoog::toonBox(const Melding& melding)
{
    if (bijTonen)
        bijTonen(melding);
    // The box starts with its safe answer and keeps it unless an announcement matches.
    Box box{melding, false, {}, veiligAntwoord(melding.knoppen)};
    // An input expectation at the front is left queued, and only this box is reported.
    if (m_verwacht.isEmpty() || m_verwacht.first().invoer) {
        m_onverwacht << QStringLiteral("unexpected box ") + beschrijf(melding);
    } else {
        // The announcement is used up even when it does not match, so the ones after it stay in
        // step.
        const Verwachting v = m_verwacht.takeFirst();
        // The action runs before the comparison, while the box counts as open.
        if (v.terwijlOpen)
            v.terwijlOpen();
        const bool tekstKlopt = v.deel ? melding.tekst.contains(v.tekst) : melding.tekst == v.tekst;
        const bool titelKlopt = !v.titel || *v.titel == melding.titel;
        const bool knoppenKloppen = !v.knoppen || *v.knoppen == melding.knoppen;
        if (tekstKlopt && titelKlopt && knoppenKloppen)
            box.antwoord = v.antwoord;
        else
            m_onverwacht << QStringLiteral("box %1 where \"%2\"%3 was expected")
                                .arg(beschrijf(melding), zichtbaar(v.tekst), v.titel ? QStringLiteral(" [%1]").arg(*v.titel) : QString());
    }
    m_getoond.append(box);
    return box.antwoord;
}

std::optional<QString> GescripteDialoog::toonInvoer(const QString& prompt, const QString& titel, const QString&)
{
    // The prompt is stored as the text, and the answer starts empty (Cancel); the default text is
    // not used.
    Box box{{prompt, titel}, true, std::nullopt, Antwoord::Annuleren};
    if (m_verwacht.isEmpty() || !m_verwacht.first().invoer) {
        m_onverwacht << QStringLiteral("unexpected input box ") + beschrijf(box.melding);
    } else {
        const Verwachting v = m_verwacht.takeFirst();
        if (v.terwijlOpen)
            v.terwijlOpen();
        // A wrong title gives Cancel and a report; with no title announced, any title is accepted.
        if (v.titel && *v.titel != titel)
            m_onverwacht << QStringLiteral("input box ") + beschrijf(box.melding) + QStringLiteral(" where title ") + *v.titel + QStringLiteral(" was expected");
        else
            box.antwoordTekst = v.antwoordTekst;
    }
    // Every box is recorded, whether announced or not.
    m_getoond.append(box);
    return box.antwoordTekst;
}
