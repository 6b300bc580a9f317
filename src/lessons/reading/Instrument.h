// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The instrument as the reading and practice screens show it: the ruler
// (Liniaal), a long strip that slides under the vernier plate (Nonius), and the
// scroll panel with the scroll bar, the button "De maat is:" and the yellow
// label. Each of the two screens has its own.
#include <QObject>
#include <QString>

class QWidget;
class Tekenvlak;
class Paneel3D;
class Schuifbalk;
class Knop;
class Label;
class Klok;

class Instrument : public QObject {
    Q_OBJECT
public:
    enum class Scherm { Aflezen, Oefenen };

    // Puts the two pictures and the scroll panel on the screen.
    Instrument(QWidget* scherm, Scherm soort);

    // Draws the scales on both pictures; drawing again changes nothing.
    void TekenLiniaalEnNonius();

    int liniaalPositie() const;
    void zetLiniaal(int p);
    // The ruler moves from van to tot at the pace of the display (one pixel a
    // frame, at most two seconds a move). The scroll bar stays where it is.
    void SchuifLiniaal(int van, int tot, Klok& klok);
    // Marks millimetre-vernier line k (0 to 20) in red for a moment, so that a
    // pupil who keeps missing it sees which line is meant; clicks and keys wait
    // until the mark is gone.
    void wijsNoniusStreepAan(int k, Klok& klok);
    // The same mark, kept until wisMarkering: while a box talks about the
    // reading, the line it means stays marked beside it.
    void markeerNoniusStreep(int k);
    void wisMarkering();

    Tekenvlak* Liniaal;
    Tekenvlak* Nonius;
    Paneel3D* Panel3D1_Scroll_Nonius;
    Schuifbalk* HScroll1_Nonius;
    Paneel3D* Panel3D2_Maatis_Nonius;
    Knop* Knop_Maatis_Nonius;
    Label* Label1;

private:
    Scherm m_soort;
};
