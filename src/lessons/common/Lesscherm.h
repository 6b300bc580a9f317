// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The page pattern of the lesson screens: a drawing area at the top, a text
// area below it in which the current page is printed, a keyword panel (and an
// info panel) at the right, and four buttons "Verder", "Terug", "Help" and
// "Stop". This class owns the page number, the buttons and panels, the flash of
// the text area, the refusals, the help and stop boxes, the paint rule, the busy
// flag and the clickable words. A lesson screen hands it its layout (Lesopzet)
// and its script (pagina(n)), and overrides the few hooks where it differs.
// Escape works Stop and F1 works Help, as a pupil expects of such keys; the
// clickable words are reached with Tab and shown with Enter or Space.
#include "Pagina.h"

#include "platform/Lettertypen.h"
#include "platform/Scherm.h"

#include <QColor>
#include <QList>
#include <QRect>

#include <array>

class Klikpoort;
class Programma;
class Paneel3D;
class Knop;

// What differs between the lesson screens in their frame.
struct Lesopzet {
    QString naam;          // the window
    double eenheden = 1;   // drawing units per pixel: 15 on the lesson-1 screen
    QString besturing;     // the button panel
    std::array<QString, 4> knoppen; // Verder, Terug, Help, Stop
    std::array<int, 4> knopX{16, 136, 260, 384};
    QString trefwoord;     // the keyword panel
    QRect trefwoordPlaats;
    double trefwoordPunten = 8.25;
    QString info;          // the info panel; empty: none
    QRect infoPlaats;
    Lettertypen::Stijl infoStijl;
    QColor infoKleur{128, 128, 128};
    bool infoOmslag = false; // long lines of the info panel are broken between words
    QRectF tekstgebied;    // the flashed text area, drawing units, both corners included
    QPointF drukbegin;     // where a page starts printing, drawing units
    QString helpTitel;
    QString terugTitel;    // the box that refuses Terug on page 0
    QString stopTitel;
    QString standaardHelp; // for a page without help of its own
    // The flash holds clicks and keys until it is over (lesson 1), or lets
    // them run into the busy flag, which drops the step buttons' (the others).
    bool flitsHoudtInvoer = false;
    // While busy, the step buttons and Stop do nothing.
    bool bezigWeigertKnoppen = true;
    // While busy, Help does nothing too.
    bool bezigWeigertHelp = false;
    int vorigeNaStop = 0;  // VorigePagina after Stop and at the end of the lesson
    struct Scheiding {
        QRect plaats;      // pixels
        QColor kleur;
    };
    QList<Scheiding> scheidingen;
};

class Lesscherm : public Scherm {
    Q_OBJECT
public:
    Lesscherm(Podium& podium, Programma& programma, Lesopzet opzet);

    qint16 PaginaNummer = 0;
    qint16 VorigePagina = 0;

    // Renders the current page; a page number the script does not have ends the lesson.
    void ToonPagina();

    Knop* Knop_Verder() const { return m_knoppen[0]; }
    Knop* Knop_Terug() const { return m_knoppen[1]; }
    Knop* Knop_Help() const { return m_knoppen[2]; }
    Knop* Knop_Stop() const { return m_knoppen[3]; }
    Paneel3D* Panel_Trefwoord() const { return m_trefwoord; }
    Paneel3D* Panel_Info() const { return m_info; }

    // The button handlers, as a click on each runs them.
    void verder();
    void terug();
    void help();
    void stop();

    // A mouse button down on the window itself: the clickable words of the page.
    void klikOpVenster(QPointF positie);

    // Whether the screen is busy rendering a page or handling a step.
    bool bezig() const { return *m_bezig; }

protected:
    const Lesopzet& opzet() const { return m_opzet; }
    Programma& programma() const { return m_p; }

    // The script: page n, or nullptr past the last page (rendering it ends the lesson).
    virtual const Pagina* pagina(int nummer) const = 0;
    // Whether Verder may leave the current page; tells the pupil why not.
    virtual bool magVerder() { return true; }
    // The help title and general help, when they depend on more than the layout.
    virtual QString helpTitel() const { return m_opzet.helpTitel; }
    virtual QString standaardHelp() const { return m_opzet.standaardHelp; }
    // After Stop was confirmed and when the lesson ends, before the screen goes.
    virtual void opgeruimd() {}
    // The screen to show when the lesson ends or stops; none: what lies beneath.
    virtual bool toonMenuNaAfloop() const { return true; }
    // Before and after the page routine, for what a screen does on every page.
    virtual void voorPagina() {}
    virtual void naPagina() {}

    // For the page routines.
    bool kwamVan(int pagina) const { return VorigePagina == pagina; }
    bool isHerhaling() const { return VorigePagina == PaginaNummer; }
    void zetTrefwoord(const QString& tekst, std::optional<QColor> kleur = {});
    // The busy flag this screen uses (its own, or the program's).
    void zetBezigVlag(bool& vlag) { m_bezig = &vlag; }
    // Ends the lesson: as Stop after the confirmation.
    void beeindig();
    // Clicks on w (the instrument a pupil answers on) that come after an
    // accepted answer and before the page it earned is fully shown are dropped.
    void bewaakKlikken(QWidget* w);
    // The input being handled gave an answer that earns the next page.
    void antwoordAanvaard();

    // A lesson starts with the keyboard on Verder: Enter goes on from the first
    // page. The screens call this first in their own activation.
    void opActiveren() override;
    void opVerven() override;
    void opMuisNeer(QPointF positie, Qt::MouseButton knop) override;

private:
    void flits();
    void zetWoordplekken();

    Programma& m_p;
    Lesopzet m_opzet;
    std::array<Knop*, 4> m_knoppen{};
    Paneel3D* m_besturing = nullptr;
    Paneel3D* m_trefwoord = nullptr;
    Paneel3D* m_info = nullptr;
    bool m_eigenBezig = false;
    bool* m_bezig = &m_eigenBezig;
    Klikpoort* m_klikpoort;
    // The page's text for a screen reader (it cannot read the drawing); its
    // description changes with every page, which is announced.
    QWidget* m_paginatekst;
    int m_paginaDiepte = 0; // ToonPagina within ToonPagina (a step that waited for the page before)
};
