// SPDX-License-Identifier: EUPL-1.2
#include "Achtergrond.h"

#include "platform/Lettertypen.h"
#include "platform/Podium.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

Achtergrond::Achtergrond()
{
    setObjectName(QStringLiteral("Achtergrond"));
    setWindowTitle(QStringLiteral("Achtergrond"));
    // A screen reader names the window after the program.
    setAccessibleName(QStringLiteral("Glijpeil"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    setPalette(p);
    setAutoFillBackground(true);
    setFont(Lettertypen::scherm(8.25));
    // The screens are the stage's children, not the background's: they take
    // the program's own colours and font, not the background's grey text.
    m_podium = new Podium(this);
    m_podium->setPalette(QApplication::palette());
    m_podium->setFont(QApplication::font());
    resize(Podium::Breedte, Podium::Hoogte);
}

void Achtergrond::zetLageModus(bool aan)
{
    if (aan) {
        // Without a window manager the geometry is what counts; with one, full screen.
        if (const QScreen* s = QGuiApplication::primaryScreen())
            setGeometry(s->geometry());
        showFullScreen();
        raise();
        activateWindow();
    }
}

void Achtergrond::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (bijSluitverzoek)
        bijSluitverzoek();
}

void Achtergrond::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A real 640 x 480 mode on a wider display shows the picture in the middle.
    m_podium->move(qMax(0, (width() - Podium::Breedte) / 2), qMax(0, (height() - Podium::Hoogte) / 2));
}
