// SPDX-License-Identifier: EUPL-1.2
#include "Klassiek.h"

#include "Lettertypen.h"
#include "Palet.h"
#include "Podium.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace Klassiek {

void toepassen()
{
    Lettertypen::laad();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QPalette p;
    const QColor vlak(0xC0, 0xC0, 0xC0);
    p.setColor(QPalette::Window, vlak);
    p.setColor(QPalette::Button, vlak);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    p.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(p);
    zetUitgezetKleur();
    QApplication::setFont(Lettertypen::scherm(8.25, false));
}

void zetUitgezetKleur()
{
    // A switched-off control's grey text, readable on the button face when
    // "Goed leesbare kleuren" is on. The style draws that text etched, in the
    // shadow colour.
    QPalette p = QApplication::palette();
    const QColor grijs = Palet::tekstOp(QColor(0x80, 0x80, 0x80), p.color(QPalette::Button));
    const auto rollen = {QPalette::ButtonText, QPalette::WindowText, QPalette::Text, QPalette::Dark};
    for (auto rol : rollen)
        p.setColor(QPalette::Disabled, rol, grijs);
    QApplication::setPalette(p);
    // The stage holds a copy of the program's palette (its window's is
    // another): the screens on it take theirs from that copy.
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* podium = qobject_cast<Podium*>(w)) {
            QPalette pp = podium->palette();
            for (auto rol : rollen)
                pp.setColor(QPalette::Disabled, rol, grijs);
            podium->setPalette(pp);
        }
    }
}

} // namespace Klassiek
