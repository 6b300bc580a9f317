#include "Podium.h"

#include "Scherm.h"

Podium::Podium(QWidget* ouder) : QWidget(ouder)
{
    setObjectName(QStringLiteral("Podium"));
    resize(Breedte, Hoogte);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Podium::getoond(Scherm* scherm)
{
    const bool wasActief = actief() == scherm;
    m_zichtbaar.removeAll(scherm);
    m_zichtbaar.append(scherm);
    scherm->QWidget::show();
    scherm->raise();
    if (!wasActief)
        scherm->vraagActivering();
    scherm->vraagVerf();
}

void Podium::verborgen(Scherm* scherm)
{
    const bool wasActief = actief() == scherm;
    m_zichtbaar.removeAll(scherm);
    scherm->QWidget::hide();
    if (wasActief && actief()) {
        actief()->vraagActivering();
        actief()->vraagVerf();
    }
}

void Podium::verfActief()
{
    if (Scherm* s = actief())
        s->vraagVerf();
}
