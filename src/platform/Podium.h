// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The 640 x 480 stage on which the screens stand, one above the other. Knows
// which screen is active (the top one that is shown) and hands activation and
// paint events on when screens are shown and hidden.
// The keyboard stays on the active screen: Tab and Shift+Tab go round its own
// controls only (a screen beneath it, covered but not hidden, is out of
// reach), and when the control with the focus is hidden or switched off, the
// focus goes back to the control that had it before, once that can take it
// again: the button that opened a panel gets it back when the panel goes.
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class Scherm;

class Podium : public QWidget {
    Q_OBJECT
public:
    static constexpr int Breedte = 640;
    static constexpr int Hoogte = 480;

    explicit Podium(QWidget* ouder = nullptr);

    Scherm* actief() const { return m_zichtbaar.isEmpty() ? nullptr : m_zichtbaar.last(); }
    // After a modal box: the active screen paints again.
    void verfActief();

    // Whether Tab may bring the focus to w on screen s.
    static bool kanFocusKrijgen(const Scherm* s, const QWidget* w);

protected:
    bool focusNextPrevChild(bool volgende) override;

private:
    friend class Scherm;
    void getoond(Scherm* scherm);
    void verborgen(Scherm* scherm);

    void focusVeranderd(QWidget* nu);
    // The focus went from a control that is no longer shown or usable: back
    // to the latest control before it that can take it, when the program
    // gave it to none itself meanwhile.
    void herstelFocus(Scherm* s, QPointer<QWidget> tussenstop);

    QList<Scherm*> m_zichtbaar; // in stacking order, the active one last
    // Per screen, the controls that had the focus, the latest last.
    QHash<const Scherm*, QList<QPointer<QWidget>>> m_focusVolgorde;
    bool m_zelfVerplaatst = false; // the focus moves by herstelFocus or the fallback: not into the history
};
