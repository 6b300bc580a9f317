// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The measuring screen of lessons 7 to 10 ("Meting 1" to "Meting 4"): the pupil
// measures ten dimensions of a real workpiece lying on the table and enters each
// value with the scroll bar. The values are judged against the teacher's
// reference measurements, graded, stored, drawn as a deviation graph and can be
// printed. The pages come from one of four scripts, chosen by the lesson and by
// whether its workpiece picture could be loaded; without a picture lessons 1
// and 2 show a shaft of ten steps drawn by the program.
#include "lessons/common/Lesscherm.h"

class Knop;
class Label;
class Schuifbalk;
class Tekenvlak;

class Meetlessen : public Lesscherm {
    Q_OBJECT
public:
    Meetlessen(Podium& podium, Programma& programma);

    Tekenvlak* Picture_Meten;
    Paneel3D* Panel3D1_Scroll_Nonius;
    Schuifbalk* HScroll1_Meten;
    Paneel3D* Panel3D2_Maatis_Meten;
    Label* Label_Maatis_Meten;
    Knop* Cmd_Drukaf;

    // The workpiece picture of the lesson was loaded into the drawing area.
    bool WerkstukGeladen = false;
    // The value set with the scroll bar, in hundredths of a millimetre.
    qint16 IngesteldeMaat() const;

    void TekenGrafiek();
    void DrukGrafiekAf();

protected:
    const Pagina* pagina(int nummer) const override;
    bool magVerder() override;
    QString helpTitel() const override;
    QString standaardHelp() const override;
    void opgeruimd() override;
    // The lesson menu stays open beneath this screen.
    bool toonMenuNaAfloop() const override { return false; }
    void opActiveren() override;

private:
    // One script: pages 0 .. eersteMaat - 1 before measuring, ten measurement
    // pages, the evaluation, two graph pages and the print page; the page after
    // that ends the lesson.
    struct Script {
        QList<Pagina> paginas;
        int eersteMaat = 0;
    };
    // How the measurement pages of a script look.
    struct Maatpaginas {
        QStringList eerste, volgende; // the texts of the first page and of the others
        std::function<void(int maat)> merk; // the shaft's mark of measurement k; none on a picture
    };

    int les() const;
    const Script& script() const;
    Script maakScript(QList<Pagina> begin, const Maatpaginas& maten, bool labelLeegBijEvaluatie);
    Pagina maatpagina(const Maatpaginas& maten, int maat);
    void zetHelp(Script& s, bool geladen) const;
    void bouwScripts();

    void laadWerkstuk();
    void toonMaat();
    void bewaarMaat(int maat);
    void evaluatie(bool schrijf);
    void bewaarCijfer();
    void drukRegels(const QStringList& regels, int maat = 0);

    Script m_as1, m_beeld1, m_as2, m_beeld, m_beeldZonder;
    int m_cijfer = 0; // of the evaluation, stored or not: the printout shows it
};
