// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The reading screen (lessons 2, 3 and 4): one page script in three graded
// parts. The first (pages 0 to 21) brings in the ruler and the vernier and
// ends in ten whole millimetres to set; the second (pages 22 to 33) ends in
// pointing ten times at the vernier line that coincides with a ruler line; the
// third (pages 34 to 50) teaches reading to 0,05 mm and ends in five settings
// and five readings. A pupil who stopped after a graded part may go on there.
#include "lessons/common/Lesscherm.h"

#include "records/VastVeld.h"

#include <QList>
#include <QStringList>

#include <array>

class Instrument;

class GlijpeilerAflezen : public Lesscherm {
    Q_OBJECT
public:
    GlijpeilerAflezen(Podium& podium, Programma& programma);

    Instrument& instrument() const { return *m_instrument; }

    // Busy while a page is rendered or a step handled: the step buttons, Help,
    // the paint rule and the scroll bar then do nothing.
    bool LesBezig = false;
    // What the current exercise asks: whole millimetres (part 1), a vernier
    // value (part 2), millimetres with two decimals (pages 40 to 44) or a ruler
    // position (pages 45 to 49).
    double GevraagdeMaat = 0;
    // The errors of each part; kept while the screen is hidden, so a part
    // begun again after Stop goes on counting.
    qint16 FoutenHeleMillimeters = 0;
    qint16 FoutenNoniusAanwijzen = 0;
    qint16 FoutenTienMaten = 0;

    // A mouse button down on the ruler or the vernier, in their own coordinates.
    void klikOpLiniaal(QPointF positie);
    void klikOpNonius(QPointF positie);

protected:
    const Pagina* pagina(int nummer) const override;
    bool magVerder() override;
    void opgeruimd() override;
    void voorPagina() override;
    void naPagina() override;
    void opActiveren() override;

private:
    enum class Deel { HeleMillimeters = 1, Nonius = 2, TienMaten = 3 };

    void maakPaginas();
    // The places the keyboard can point at on the page shown.
    void zetAanwijsplekken();
    void hervatVraag();
    void verschoven(int waarde);
    void deMaatIs();

    // Judging and grading.
    void telFout(Deel deel, int oefening);
    void noteerMisser(Deel deel, int oefening);
    void beoordeel(Deel deel);
    void schrijfResultaat();
    // A part starts again: no errors, an empty field, no grade waiting.
    void beginDeel(Deel deel);
    // The part's grade: stored, or given and waiting to be stored.
    int cijfer(Deel deel) const;
    bool onbewaardeCijfers() const;
    VastVeld<15>& veld(Deel deel) const;
    qint16& fouten(Deel deel);
    void volgendePagina();

    // What the pages do with the instrument.
    void toonLiniaal(bool zichtbaar);
    void toonNonius(bool zichtbaar);
    void schuifbalkAan(bool aan);
    void maatknopAan(bool aan);
    void zetSchuifwaarde(int waarde);
    void leegLabel();
    int positie() const;
    int schuifwaarde() const;
    void schuif(int van, int tot);
    void drukRegels(const QStringList& regels);
    // Lines printed because of where the pupil came from.
    void drukVooraf(const QStringList& regels);
    QString werkelijkeMaat() const;
    // The grade of part 1 or 2 at the end of the page that follows it.
    void drukCijferVanDeel(int deel);

    // The pages.
    void pagina0();
    void pagina1();
    void pagina2();
    void pagina3();
    void pagina4();
    void pagina5();
    void pagina6();
    void pagina7();
    void pagina8();
    void pagina9();
    void pagina10();
    void pagina11();
    void heleMillimeters();
    void pagina22();
    void pagina23();
    void aanwijzen();
    void pagina34();
    void pagina35();
    void pagina36();
    void pagina37();
    void pagina38();
    void pagina39();
    void instellen();
    void aflezen();
    void pagina50();

    Instrument* m_instrument;
    QList<Pagina> m_paginas;
    // A click on the instrument that earned the next page while a page was
    // still being drawn (an animation lets clicks in): the step waits for it.
    bool m_stapWacht = false;
    QStringList m_vooraf; // what drukVooraf printed on the page shown
    // The grades this visit gave, per part, that the pupil file does not have
    // yet (the pupil gave up in the retry box): the working record has them
    // only once they are written, and the next write takes them along.
    std::array<int, 3> m_onbewaard{};
};
