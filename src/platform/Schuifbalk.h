// SPDX-License-Identifier: EUPL-1.2
#pragma once
// A horizontal scroll bar as the classic toolkit had it: its minimum stands at
// the left end and may be larger than its maximum (120 at the left, -2880 at
// the right: moving the thumb right lowers the value). Arrow clicks change the
// value by the small change, clicks in the trough by the large change.
// veranderd is raised for every new value, also one the program sets; while
// the thumb is dragged schuift is raised for every intermediate value and
// veranderd once when it is let go.
// Tab reaches it (a click leaves the focus where it was) and a solid frame
// shows it has the focus. The keys move the thumb: Left and Right by the small
// change, Page Up and Page Down by the key page (Page Up to the right), Home
// and End to the ends. A screen reader hears its name and its value as
// waardeTekst gives it ("35,85 mm"), and every change of it.
#include <QWidget>

#include <functional>

class QScrollBar;

class Schuifbalk : public QWidget {
    Q_OBJECT
public:
    Schuifbalk(QWidget* ouder, const QString& naam, const QRect& plaats);

    void zetBereik(int minimum, int maximum);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    void zetStappen(int klein, int groot);
    // The change of Page Up and Page Down (the trough's is the large change).
    void zetToetspagina(int stap) { m_toetspagina = stap; }

    int waarde() const;
    void zetWaarde(int waarde);

    // What the bar sets, for a screen reader, and how its value is said.
    void zetToegankelijk(const QString& naam, std::function<QString(int waarde)> waardeTekst);
    QString waardeTekst() const;
    // The value as a number for a screen reader (millimetres, say): by default the value.
    std::function<double(int waarde)> waardeGetal;

    QScrollBar* balk() const { return m_balk; }

signals:
    void veranderd(int waarde);
    void schuift(int waarde);

private:
    friend class Schuifbalkbalk;
    // A key on the focused bar; true when it moved the thumb or it was one of its keys.
    bool toets(int toets);

    QScrollBar* m_balk;
    int m_min = 0;
    int m_max = 32767;
    int m_teken = 1;
    int m_toetspagina = 10;
    std::function<QString(int)> m_waardeTekst;
};
