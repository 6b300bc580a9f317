// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The classic line and shape controls: a one-pixel line or the outline of a
// rectangle, standing above the window's drawing and letting the mouse through.
#include <QColor>
#include <QWidget>

class Vorm : public QWidget {
    Q_OBJECT
public:
    enum class Soort { Lijn, Kader };

    // A line is its rectangle filled (one pixel high or wide); a frame its outline.
    Vorm(QWidget* ouder, const QString& naam, const QRect& plaats, const QColor& kleur, Soort soort);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_kleur;
    Soort m_soort;
};
