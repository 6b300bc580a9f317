// SPDX-License-Identifier: EUPL-1.2
#pragma once
// A bevelled 3D panel: a raised rectangle with a caption, a text colour, a
// background colour and a font; controls placed on it are its children.
#include "Lettertypen.h"

#include <QWidget>

#include <functional>

class Paneel3D : public QWidget {
    Q_OBJECT
public:
    Paneel3D(QWidget* ouder, const QString& naam, const QRect& plaats);

    QString opschrift() const { return m_opschrift; }
    void zetOpschrift(const QString& tekst);
    QColor tekstkleur() const { return m_tekstkleur; }
    void zetTekstkleur(const QColor& kleur);
    QColor achtergrond() const { return m_achtergrond; }
    void zetAchtergrond(const QColor& kleur);
    void zetLettertype(const Lettertypen::Stijl& stijl);
    void zetUitlijning(Qt::Alignment uitlijning);
    // A caption too wide for the panel is drawn smaller until it fits, rather
    // than cut off: some captions were given sizes their panels cannot hold.
    void zetPassend(bool passend);
    // A line too long for the panel goes on on the next line, broken between words.
    void zetOmslag(bool omslag);

    // A click on the panel (the button released over it); none: the panel just swallows it.
    std::function<void()> bijKlik;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override; // a panel swallows clicks, as it did
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString m_opschrift;
    QColor m_tekstkleur = Qt::black;
    QColor m_achtergrond = QColor(0xC0, 0xC0, 0xC0);
    Qt::Alignment m_uitlijning = Qt::AlignCenter;
    bool m_passend = false;
    bool m_omslag = false;
};

// The raised and sunken one-pixel bevels that panels and frames share.
void tekenReliëf(class QPainter& p, const QRect& r, bool verhoogd);
