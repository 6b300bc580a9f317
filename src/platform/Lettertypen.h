// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The program's fonts. The screens were designed for "MS Sans Serif" and
// "Comic Sans MS"; we ship Liberation Sans and Comic Neue inside the program so
// that text metrics are the same on every workstation. Point sizes become pixel
// sizes here and nowhere else, at 96 dpi, so text does not change size with the
// machine's dpi setting.
#include <QFont>
#include <QString>

namespace Lettertypen {

enum class Familie { Sans, Comic };

// Before the QApplication exists: the program draws only with its embedded
// fonts, so the system's font configuration (its fonts, its hinting and
// smoothing rules) is left out. That keeps text the same on every workstation
// and spares reading dozens of configuration files at every start.
void voorbereiden();

// Registers the embedded fonts; call once after the QApplication exists.
void laad();

// Pixels at 96 dpi for a point size (8.25 pt -> 11 px, 9.75 pt -> 13 px).
int pixels(double punten);

struct Stijl {
    double punten = 8.25;
    bool vet = true;
    bool cursief = false;
    bool onderstreept = false;
    Familie familie = Familie::Sans;
};

// A screen font; its size is in pixels (see pixels()).
QFont scherm(const Stijl& stijl);
inline QFont scherm(double punten, bool vet = true) { return scherm(Stijl{punten, vet}); }

// A font for a device of dpi dots per inch (the printer), sized in points.
QFont voorApparaat(const Stijl& stijl, double dpi);

QString familienaam(Familie familie);

} // namespace Lettertypen
