// SPDX-License-Identifier: EUPL-1.2
// A second floor: the least Qt Widgets program that shows one line of text in
// a 641 x 479 window. Drawing any text starts the font system, which the empty
// window never does; the difference between the two floors is that start.
#include "EersteBeeld.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel venster(QStringLiteral("Druk op de linker muisknop om te beginnen."));
    venster.resize(641, 479);
    EersteBeeld::meldNa(&venster);
    venster.show();
    return app.exec();
}
