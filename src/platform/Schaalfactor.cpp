// SPDX-License-Identifier: EUPL-1.2
#include "Schaalfactor.h"

#include <QByteArray>
#include <QtGlobal>

#include <cmath>

#ifdef GLIJPEIL_MET_XCB
#include <xcb/xcb.h>
#endif

namespace Schaalfactor {

double voor(QSize scherm)
{
    // An empty or invalid size keeps the program unscaled.
    if (scherm.width() <= 0 || scherm.height() <= 0)
        return 1.0;
    const double f = std::min(scherm.width() / 640.0, scherm.height() / 480.0);
    // 1920 x 1080 gives min(3, 2.25) = 2.25; 1366 x 768 gives 1.6, rounded down to 1.5; a display
    // smaller than 640 x 480 stays at 1.
    return std::max(1.0, std::floor(f * 4) / 4);
}

Keuze::Keuze()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Another platform was asked for explicitly: no factor and no display check.
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        // No DISPLAY is only sure to fail when xcb was asked for or no Wayland display is there.
        m_geenBeeldscherm = platform.startsWith("xcb") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        return;
    }
#ifdef GLIJPEIL_MET_XCB
    int nummer = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &nummer);
    m_verbinding = c;
    if (!c || xcb_connection_has_error(c)) {
        m_geenBeeldscherm = true;
        return;
    }
    // The user's factor stands, but the connection is still kept open.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // xcb_connect gave the screen number of DISPLAY; the iterator is stepped to it, and stops if
    // the server has fewer.
    for (int i = 0; i < nummer && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return;
    const double f = voor(QSize(it.data->width_in_pixels, it.data->height_in_pixels));
    // The program's own factor replaces the desktop's: the stage must fit exactly.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (f != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(f));
#endif
}

Keuze::~Keuze()
{
#ifdef GLIJPEIL_MET_XCB
    if (m_verbinding)
        xcb_disconnect(static_cast<xcb_connection_t*>(m_verbinding));
#endif
}

} // namespace Schaalfactor
