// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The class the screens show, held by its name: the signed-in pupil's, or the
// one the teacher chose. Deleting a class at another workstation moves the
// last class into its block, so a block number may name another class a
// moment later. The screens therefore read the class by this name when they
// draw, print or act; KlasNummer only says where it was last found.
#include <QString>

struct GetoondeKlas {
    QString KlasNaam; // "#" + name, as slot 1 of its block holds it; empty: none chosen

    // The name as the lists and headings show it: without the "#".
    QString naam() const { return KlasNaam.mid(1); }
};
