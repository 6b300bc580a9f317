// SPDX-License-Identifier: EUPL-1.2
#pragma once
// A table drawn on a screen, as a screen reader gets it: the drawing shows
// the figures, this invisible control gives them to the desktop's
// accessibility bus as a table of cells in words ("Les 3: 7"). It lies over
// the drawing, lets every click through and takes no focus.
#include <QList>
#include <QStringList>
#include <QWidget>

class Leestabel : public QWidget {
    Q_OBJECT
public:
    Leestabel(QWidget* ouder, const QString& objectnaam);

    // naam: what the table is called ("Resultaten per klas 2B"); the cells
    // row by row, each row as long as kolomkoppen. A cell says in words what
    // it holds and what it is, as its place in the drawing says it to the eye.
    void zetInhoud(const QString& naam, const QStringList& kolomkoppen, const QList<QStringList>& rijen);
    void wis() { zetInhoud(QString(), {}, {}); }

    int rijen() const { return int(m_rijen.size()); }
    int kolommen() const { return int(m_koppen.size()); }
    QString cel(int rij, int kolom) const { return m_rijen.value(rij).value(kolom); }
    QString kop(int kolom) const { return m_koppen.value(kolom); }

signals:
    // The cells changed: a screen reader's view of them is made anew.
    void veranderd();

private:
    QStringList m_koppen;
    QList<QStringList> m_rijen;
};
