// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The plain and 3D controls of the screens, each placed at its pixel position,
// named as its screen names it (so tests and the end-to-end runs find it by that
// name), with the text colour, background colour and font the screen gives.
#include "Lettertypen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

// The properties that every control with text shares.
void zetTekstkleur(QWidget* w, const QColor& kleur);
// After "Goed leesbare kleuren" was switched: every text colour a control was
// given is made anew, and every control shows itself again.
void herkleurBedieningen();
void zetAchtergrond(QWidget* w, const QColor& kleur);
void zetLettertype(QWidget* w, const Lettertypen::Stijl& stijl);

// A plain command button. Enter and Space press it when it has the focus,
// which a solid frame two pixels wide shows inside its bevel.
class Knop : public QPushButton {
    Q_OBJECT
public:
    Knop(QWidget* ouder, const QString& naam, const QRect& plaats, const QString& opschrift, double punten = 8.25);
    void zetTekstkleur(const QColor& kleur) { ::zetTekstkleur(this, kleur); }
    QColor tekstkleur() const;

protected:
    // Enter works the focused button as Space does.
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// The focus frame of the controls: two pixels wide, solid, inside r.
void tekenFocuskader(QWidget* w, const QRect& r);

// The key works the button on screen as a click does, while the keyboard is
// anywhere on that screen, and only when the button could be clicked.
void werkMetToets(QWidget* scherm, Qt::Key toets, QAbstractButton* knop);

// A 3D push button: a button whose text colour, background colour and font the
// screens change at run time.
class Knop3D : public Knop {
    Q_OBJECT
public:
    using Knop::Knop;
};

// A 3D option button; the option buttons on one parent exclude each other.
class Optie3D : public QRadioButton {
    Q_OBJECT
public:
    Optie3D(QWidget* ouder, const QString& naam, const QRect& plaats, const QString& opschrift, double punten = 8.25);
    void zetTekstkleur(const QColor& kleur) { ::zetTekstkleur(this, kleur); }
    QColor tekstkleur() const;
    // A caption too wide for the button is set smaller until it fits, rather
    // than cut off: some captions were given sizes their buttons cannot hold.
    void zetPassend(bool passend);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A check box, its focus shown as every control's is.
class Keuzevak : public QCheckBox {
    Q_OBJECT
public:
    Keuzevak(QWidget* ouder, const QString& naam, const QRect& plaats, const QString& opschrift, double punten = 8.25);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A label; it takes the mouse clicks on it, so they do not reach the window below.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* ouder, const QString& naam, const QRect& plaats, const QString& tekst = {}, double punten = 8.25);
    void zetRandEnkel(bool enkel);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// A text box. bijToetsAanslag sees each typed character's code (Enter 13,
// Backspace 8) before the box does and returns the code to let through, another
// code to put in its place, or 0 to drop the key; bijToetsNeer sees every key
// first and returns true to consume it.
// In a box with bijToetsAanslag no text gets past it: pasted and composed
// characters go through it one by one as if typed (line breaks and other
// control characters of a paste are dropped), and the box offers no context
// menu and takes no drops. So a password box shows a star for every
// character, whichever way it came in.
class Tekstvak : public QLineEdit {
    Q_OBJECT
public:
    Tekstvak(QWidget* ouder, const QString& naam, const QRect& plaats, double punten = 8.25);
    void zetZonderRand();

    std::function<bool(int toets)> bijToetsNeer;
    std::function<int(int code)> bijToetsAanslag;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // Puts text in as typed, character by character, through bijToetsAanslag.
    void voerIn(const QString& tekst);
};

// A list box. gekozen is raised by a mouse button down on it (after the entry
// under the mouse became the selected one) and by Enter.
class Lijst : public QListWidget {
    Q_OBJECT
public:
    Lijst(QWidget* ouder, const QString& naam, const QRect& plaats, double punten = 8.25);
    // The selected entry, -1 when none.
    int gekozenPositie() const;
    void vul(const QStringList& regels);

signals:
    void gekozen();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
