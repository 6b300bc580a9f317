// SPDX-License-Identifier: EUPL-1.2
#include "Weergave.h"

#include <QGuiApplication>
#include <QScreen>

QSize VirtueleWeergave::resolutie() const
{
    const QScreen* scherm = QGuiApplication::primaryScreen();
    if (!scherm)
        return {};
    // Device pixels are the logical geometry times the pixel ratio: for example, 1280 x 720 at
    // ratio 1.5 gives 1920 x 1080.
    return (QSizeF(scherm->geometry().size()) * scherm->devicePixelRatio()).toSize();
}

Weergave::Resultaat VirtueleWeergave::wissel(int breedte, int hoogte)
{
    // Only exactly 640 x 480 starts the emulated mode, and any other size ends it.
    m_laag = breedte == 640 && hoogte == 480;
    if (m_modusAan)
        m_modusAan(m_laag);
    return Resultaat::Gelukt;
}
