// SPDX-License-Identifier: EUPL-1.2
#pragma once
// What a screen reader (through the desktop's accessibility bus) gets of the
// program's own controls, beyond what Qt gives of its own: a 3D panel says
// its caption in words, a text box marked as a password box says that it is
// one and nothing of what it holds (the box itself shows a star for every
// character). Installed once, by the first control.
#include <QString>

class QWidget;

namespace Toegang {

void installeer();

// Marks a text box as a password box, or as an ordinary one again, and names
// it. The first call must come before a screen reader first asks for the box.
void zetWachtwoordvak(QWidget* vak, bool wachtwoord, const QString& naam);

} // namespace Toegang
