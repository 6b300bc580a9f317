// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The emulated 640 x 480 mode fills the display: the stage is scaled by the
// largest factor that fits (in steps of a quarter, so that one pixel of the
// program stays a whole block of the display's pixels where it can). Qt takes
// that factor only before it starts, so it is chosen from the X server's screen
// size before the QApplication exists; then everything, message boxes included,
// is drawn at that size, and mouse positions reach the screens unscaled.
#include <QSize>

namespace Schaalfactor {

// The factor for a display of the given size.
double voor(QSize scherm);

// Sets QT_SCALE_FACTOR for the display the program will run on, unless the
// user set it, or the display is not an X server, or it is 640 x 480 already.
// Keep the object until the QApplication exists: it holds its connection to
// the X server open till then, because a server whose last client leaves
// resets, and refuses Qt's connection while it does.
class Keuze {
public:
    Keuze();
    ~Keuze();
    // Whether the program is sure to find no display: an X server is to be
    // used (no other platform asked for, no Wayland), and DISPLAY is not set
    // or its server does not answer. Qt would abort there.
    bool geenBeeldscherm() const { return m_geenBeeldscherm; }
    Keuze(const Keuze&) = delete;
    Keuze& operator=(const Keuze&) = delete;

private:
    void* m_verbinding = nullptr;
    bool m_geenBeeldscherm = false;
};

} // namespace Schaalfactor
