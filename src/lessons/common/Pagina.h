// SPDX-License-Identifier: EUPL-1.2
#pragma once
// One page of a lesson script: its keyword, its help text, the words on it
// that explain themselves when clicked, and the routine that prints and draws
// it. A script is a table of these, numbered from 0.
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

// A word printed in light blue and underlined: a click inside its rectangle
// (bounds included, drawing units of the window) shows an information box.
struct Klikwoord {
    QRectF gebied;
    QString titel;
    QString tekst;

    bool raak(QPointF p) const
    {
        return p.x() >= gebied.left() && p.x() <= gebied.right() && p.y() >= gebied.top() && p.y() <= gebied.bottom();
    }
};

struct Pagina {
    enum class Begin { Flitsen, Wissen };

    // The keyword panel's caption; none: the panel keeps what it shows.
    std::optional<QString> trefwoord;
    // The page's help; empty: the screen's general help.
    QString help;
    QList<Klikwoord> woorden;
    // Prints and draws the page; it may ask the screen whether the pupil came
    // from a given page or whether this is a repaint.
    std::function<void()> teken;
    // The text area flashes before the page, or the window is cleared.
    Begin begin = Begin::Flitsen;
    // Help composed when the pupil asks for it (it may tell where the pupil
    // has put the instrument); when set it takes the place of help.
    std::function<QString()> hulp;
};
