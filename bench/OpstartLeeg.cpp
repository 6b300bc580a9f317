// SPDX-License-Identifier: EUPL-1.2
// The floor: the least a Qt Widgets program can do to show a 641 x 479 window.
// Anything the real program takes beyond this is ours to answer for.
#include "EersteBeeld.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget venster;
    venster.resize(641, 479);
    EersteBeeld::meldNa(&venster);
    venster.show();
    return app.exec();
}
