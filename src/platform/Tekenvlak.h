// SPDX-License-Identifier: EUPL-1.2
#pragma once
// A form's or picture box's drawing surface. What is drawn goes into one of two
// layers: the permanent one while "keep drawing" is on, the temporary one
// otherwise. Clearing removes the temporary layer (and, while keeping drawing,
// the permanent one too), as the classic toolkit's Cls did. Qt's paintEvent
// only copies the layers to the screen; the program's own paint events are
// raised by Scherm.
#include "Tekenaar.h"

#include <QImage>
#include <QWidget>

#include <functional>

class Tekenvlak : public QWidget, public Tekenaar {
    Q_OBJECT
public:
    enum class Rand { Geen, DunVerzonken };

    explicit Tekenvlak(QWidget* ouder = nullptr);
    ~Tekenvlak() override;

    // Outer size and position in pixels, as the forms give them.
    void plaats(int x, int y, int breedte, int hoogte);

    void zetRand(Rand rand);
    // The drawing area inside the border, in pixels.
    QSize binnenGrootte() const;

    // Changing the background colour clears the drawing, as it always did.
    void zetAchtergrond(const QColor& kleur);
    QColor achtergrond() const { return m_achtergrond; }

    void zetVasthouden(bool vast) { m_vasthouden = vast; }
    bool vasthouden() const { return m_vasthouden; }

    // The background picture, drawn unscaled from the top-left corner, below the drawing.
    void zetAchtergrondbeeld(const QImage& beeld);
    // A background picture that is only ever shown, as a routine that paints
    // every pixel of the surface: no image is kept for it, and it is painted
    // straight to the screen.
    void zetAchtergrondbeeld(std::function<void(QPainter&)> teken);
    void wisAchtergrondbeeld();
    // Loads a bitmap file as the background picture; false when it cannot be read.
    bool laadAchtergrondbeeld(const QString& pad);
    bool heeftAchtergrondbeeld() const { return !m_beeld.isNull() || m_tekening; }

    // Clears the drawing and puts the print position at the top-left corner.
    void wis();

    // Four-connected flood fill from (x, y) over every pixel that is not the
    // border colour, with the fill colour in the fill style.
    void vul(double x, double y, const QColor& randkleur);

    // What the surface shows inside its border, at device resolution.
    QImage samengesteld() const;
    // The colour shown at pixel (x, y) of the drawing area.
    QColor pixel(int x, int y) const;

    // A mouse position on the widget in drawing units.
    QPointF naarEenheden(const QPointF& widgetpositie) const;

    // A mouse button went down on the surface, at a position in its drawing
    // units. Without a handler the press goes on to the window below, as a
    // picture box that handles nothing lets it.
    std::function<void(QPointF positie, Qt::MouseButton knop)> bijMuisNeer;

    // The places on the drawing that a pupil can choose with the keyboard, as
    // with a click: the surface then takes the focus by Tab, the arrows
    // (Home, End, Page Up and Page Down) move a clearly drawn cursor over
    // them, and Enter or Space clicks the middle of the one under it, the
    // way a mouse click comes in. No places: the surface is passed by.
    struct Plek {
        QRectF kader; // drawing units
        QString naam; // what a screen reader says: where, never what it is the answer to
    };
    void zetPlekken(const QList<Plek>& plekken);
    const QList<Plek>& plekken() const { return m_plekken; }
    // The place under the cursor; -1 without places.
    int plek() const { return m_plekken.isEmpty() ? -1 : m_plek; }
    void zetPlek(int plek);
    // Places that stand in rows of n (a grid, row by row): Up and Down then
    // go a row up or down, Left and Right one place. 0: one line of places.
    void zetRijlengte(int n) { m_rijlengte = n; }

protected:
    // The keys that move the cursor and choose; false for any other key, or
    // without places, which the caller then handles as it would.
    bool plekToets(QKeyEvent* event);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool tekentVast() const override { return m_vasthouden; }
    QColor achtergrondOnder(const QRect& gebied) const override;
    void resizeEvent(QResizeEvent* event) override;
    QPainter* beginTekenen() override;
    void eindTekenen(const QRect& veranderd) override;

private:
    // One painter serves a run of drawing operations until the event loop
    // runs again (or the layers are read or changed): opening one per line
    // or text made a full screen of them slow.
    void sluitSchilder() const;
    QImage nieuweLaag() const;
    QImage samenstellen(QImage::Format formaat) const;
    void maakLagen();
    int randBreedte() const { return m_rand == Rand::Geen ? 0 : 1; }
    QImage& doelLaag();

    QColor m_achtergrond = QColor(0xC0, 0xC0, 0xC0);
    QImage m_beeld;
    std::function<void(QPainter&)> m_tekening; // the background picture as a routine
    QImage m_vast; // permanent layer
    QImage m_los;  // temporary layer
    // A layer nothing was drawn on since it was cleared is not painted: most
    // surfaces have one layer in use, and a blank window has none.
    bool m_vastLeeg = true;
    bool m_losLeeg = true;
    bool m_vasthouden = false;
    Rand m_rand = Rand::Geen;
    mutable QPainter* m_schilder = nullptr;
    const QImage* m_schilderDoel = nullptr;
    bool m_sluitenGepland = false;
    QList<Plek> m_plekken;
    int m_plek = 0;
    int m_rijlengte = 0;
};
