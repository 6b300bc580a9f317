#pragma once
// The 640 x 480 stage on which the screens stand, one above the other. Knows
// which screen is active (the top one that is shown) and hands activation and
// paint events on when screens are shown and hidden.
#include <QList>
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

private:
    friend class Scherm;
    void getoond(Scherm* scherm);
    void verborgen(Scherm* scherm);

    QList<Scherm*> m_zichtbaar; // in stacking order, the active one last
};
