// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Lesson 1, "Benamingen": a drawing of the glijpeiler at the top, and pages
// that teach how to work the screen, name and explain each part, let the pupil
// try the nine question-mark buttons, and then ask the nine parts one by one.
// Each wrong click costs a point; the grade goes into the pupil's record.
#include "lessons/common/Lesscherm.h"

class Tekenvlak;

class Glijpeiler : public Lesscherm {
    Q_OBJECT
public:
    Glijpeiler(Podium& podium, Programma& programma);

    Tekenvlak* Picture1;
    Tekenvlak* Picture2;
    Tekenvlak* Picture3;

    qint16 GekozenOnderdeel = 0; // the part whose button was hit last; 0: none
    qint16 VorigOnderdeel = 0;   // the part whose leader is drawn highlighted
    QString OnderdeelNaam;       // the name of the part hit last
    int Missers = 0;             // wrong clicks in the naming test, 0 to 9

    // A mouse button down on Picture1, at a position in its drawing units.
    void klikOpPicture1(QPointF positie);
    // Hit test and click feedback of the part buttons.
    void RaakOnderdeel(QPointF positie);

    // The clickable words of the current page, where they stand.
    QList<Klikwoord> klikwoorden() const
    {
        const Pagina* p = pagina(PaginaNummer);
        return p ? p->woorden : QList<Klikwoord>{};
    }

protected:
    const Pagina* pagina(int nummer) const override;
    bool magVerder() override;
    void opgeruimd() override;
    void naPagina() override;
    void opActiveren() override;

private:
    static Lesopzet opzet();
    void maakPaginas();
    void TekenGlijpeiler();

    // The page routines' pieces.
    void drukBlok(int blok);
    void vanaf(double y);
    void wisVast();
    void toonSchuif(bool zichtbaar);
    void schuifIn();
    void VraagOnderdeel(int onderdeel);
    void vraagPagina();
    void uitslagPagina();
    bool slaCijferOp(int cijfer);
    void toonColofon(const QString& titel);
    void toonScore();

    QList<Pagina> m_paginas;
    bool m_getekend = false;
    bool m_bezig = false;
    bool m_juistAangewezen = false; // the question shown follows a right answer
    bool m_opnieuwVragen = false;   // Verder was refused: the next rendering asks the question afresh
};
