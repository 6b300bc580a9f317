// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Walks a lesson script as a pupil does: forward through every page with the
// click or answer each page needs, and back again. On every page it checks the
// keyword and the exact help text, and that a repaint (the program's paint
// event, and the one after the help box closes) changes no pixel of the
// screen. A new page needs a row in the caller's table, no new code.
#include "lessons/common/Lesscherm.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class Proefprogramma;

class Paginaloper {
public:
    struct Verwachting {
        QString trefwoord;
        QString help;
        std::function<void()> antwoord = {}; // what the page needs before Verder
    };

    Paginaloper(Proefprogramma& t, Lesscherm& les, QString helpTitel) : m_t(t), m_les(les), m_helpTitel(std::move(helpTitel)) {}

    // Terug on the first page is refused and the page stays.
    void terugOpDeEerste(const QString& titel);
    // From the current page (0) through every page of the table; Verder on
    // the last one ends the lesson.
    void vooruit(const QList<Verwachting>& paginas);
    // From the current page back to page 0 with Terug.
    void terug(const QList<Verwachting>& paginas);

    // The screen as the pupil sees it, its controls and pictures included.
    static QImage beeld(QWidget& w);

private:
    void bekijk(const QList<Verwachting>& paginas, const QString& richting);

    Proefprogramma& m_t;
    Lesscherm& m_les;
    QString m_helpTitel;
};
