#pragma once
// A horizontal scroll bar as the classic toolkit had it: its minimum stands at
// the left end and may be larger than its maximum (120 at the left, -2880 at
// the right: moving the thumb right lowers the value). Arrow clicks change the
// value by the small change, clicks in the trough by the large change.
// veranderd is raised for every new value, also one the program sets; while
// the thumb is dragged schuift is raised for every intermediate value and
// veranderd once when it is let go.
#include <QWidget>

class QScrollBar;

class Schuifbalk : public QWidget {
    Q_OBJECT
public:
    Schuifbalk(QWidget* ouder, const QString& naam, const QRect& plaats);

    void zetBereik(int minimum, int maximum);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    void zetStappen(int klein, int groot);

    int waarde() const;
    void zetWaarde(int waarde);

    QScrollBar* balk() const { return m_balk; }

signals:
    void veranderd(int waarde);
    void schuift(int waarde);

private:
    QScrollBar* m_balk;
    int m_min = 0;
    int m_max = 32767;
    int m_teken = 1;
};
