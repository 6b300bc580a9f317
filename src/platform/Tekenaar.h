// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The drawing operations of a form or picture box of the classic toolkit, over
// a QPainter: a scale (pixels, or fifteenths of a pixel, or 1/1440 inch on
// paper), fore and fill colour, fill style, line width and style, a font, and
// a print position that advances as text is printed. The screens' drawing
// surfaces and the printer page are both a Tekenaar, so one drawing routine can
// serve the window and the paper.
#include "Lettertypen.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <QList>

#include <functional>
#include <initializer_list>
#include <optional>

class QImage;
class QPainter;
class QPen;
class QBrush;

enum class Vulstijl { Vol = 0, Transparant = 1, Horizontaal = 2, Verticaal = 3, Opwaarts = 4, Neerwaarts = 5, Kruis = 6, Diagonaalkruis = 7 };
enum class Lijnstijl { Doorgetrokken = 0, Streep = 1, Stippel = 2, StreepPunt = 3, StreepPuntPunt = 4 };

class Tekenaar {
public:
    virtual ~Tekenaar() = default;

    // Drawing units per device unit: 1 for pixels, 15 for fifteenths of a pixel.
    void zetEenheden(double perApparaatEenheid) { m_eenheden = m_eenhedenY = perApparaatEenheid; }
    // A scale of its own downwards (a page of so many units across and so many down).
    void zetEenheden(double over, double neer) { m_eenheden = over, m_eenhedenY = neer; }
    double eenheden() const { return m_eenheden; }
    double eenhedenNeer() const { return m_eenhedenY; }
    // The coordinate of the device's left/top edge (the classic ScaleLeft/Top).
    void zetOorsprong(double links, double boven) { m_oorsprong = {links, boven}; }

    // Colours and styles.
    QColor voorkleur() const { return m_voorkleur; }
    void zetVoorkleur(const QColor& k) { m_voorkleur = k; }
    QColor vulkleur() const { return m_vulkleur; }
    void zetVulkleur(const QColor& k) { m_vulkleur = k; }
    Vulstijl vulstijl() const { return m_vulstijl; }
    void zetVulstijl(Vulstijl s) { m_vulstijl = s; }
    int lijndikte() const { return m_lijndikte; }
    void zetLijndikte(int d) { m_lijndikte = qMax(1, d); }
    Lijnstijl lijnstijl() const { return m_lijnstijl; }
    void zetLijnstijl(Lijnstijl s) { m_lijnstijl = s; }

    // The font used by druk().
    const Lettertypen::Stijl& lettertype() const { return m_letter; }
    void zetLettertype(const Lettertypen::Stijl& s) { m_letter = s, m_lettertypeBekend = false; }
    void zetTekstgrootte(double punten) { m_letter.punten = punten, m_lettertypeBekend = false; }
    void zetVet(bool v) { m_letter.vet = v, m_lettertypeBekend = false; }
    void zetCursief(bool c) { m_letter.cursief = c, m_lettertypeBekend = false; }
    void zetOnderstreept(bool o) { m_letter.onderstreept = o, m_lettertypeBekend = false; }
    void zetFamilie(Lettertypen::Familie f) { m_letter.familie = f, m_lettertypeBekend = false; }

    // The print position, in drawing units.
    double huidigeX() const { return m_pos.x(); }
    double huidigeY() const { return m_pos.y(); }
    void zetPositie(double x, double y) { m_pos = {x, y}; }
    void zetHuidigeX(double x) { m_pos.setX(x); }
    void zetHuidigeY(double y) { m_pos.setY(y); }

    // Lines and shapes; a colour left out means the fore colour. Each moves the
    // print position to its end point, as the classic methods did.
    void lijn(double x1, double y1, double x2, double y2, std::optional<QColor> kleur = {});
    void lijnNaar(double x2, double y2, std::optional<QColor> kleur = {}); // from the print position
    void kader(double x1, double y1, double x2, double y2, std::optional<QColor> kleur = {}); // outline, inside by fill style
    void blok(double x1, double y1, double x2, double y2, std::optional<QColor> kleur = {});  // filled in the colour
    void cirkel(double x, double y, double straal, std::optional<QColor> kleur = {});
    // Angles in radians, counter-clockwise from three o'clock.
    void boog(double x, double y, double straal, double van, double tot, std::optional<QColor> kleur = {});
    void punt(double x, double y, std::optional<QColor> kleur = {});
    // A line through the points in turn (a leader).
    void lijnen(std::initializer_list<QPointF> punten, std::optional<QColor> kleur = {});
    // A filled dot: a circle filled solid in its own colour, whatever the fill style.
    void stip(double x, double y, double straal, std::optional<QColor> kleur = {});
    // A picture drawn into the box (x1, y1)-(x2, y2), its pixels scaled to it
    // as blocks (no smoothing: a drawing's thin lines stay sharp).
    void beeld(double x1, double y1, double x2, double y2, const QImage& beeld);
    // An arrow head at (x, y): two short lines from the point to (ax, ay) and (bx, by).
    void pijl(double x, double y, double ax, double ay, double bx, double by, std::optional<QColor> kleur = {});

    // Text at the print position. NieuweRegel ends the line (back to the left
    // edge, one text height down); OpRegel stays on the line after the text.
    enum Vervolg { NieuweRegel, OpRegel };
    void druk(const QString& tekst = {}, Vervolg vervolg = NieuweRegel);
    // A line made of pieces, each in its own colour (none: the fore colour) and
    // underlined or not; the fore colour and underline are as before afterwards.
    struct Stuk {
        QString tekst;
        std::optional<QColor> kleur;
        bool onderstreept = false;
    };
    void drukStukken(const QList<Stuk>& stukken, Vervolg vervolg = NieuweRegel);
    // A number as printing writes it: sign place (blank or "-"), digits, blank.
    void drukGetal(double getal, Vervolg vervolg = OpRegel);
    static QString getalTekst(double getal);
    // To text column n (column 1 is the left edge; a column is the average
    // character width of the current font); past it, column n of the next line.
    void tab(int kolom);
    void nieuweRegel() { druk(); }

    // What was printed where and how, in the order it was printed, so that a
    // page's texts can be checked without reading pixels. A text leaves the
    // record when a filled box covers the place it starts or the surface is
    // cleared (see Tekenvlak).
    struct Afdruk {
        QString tekst;
        QPointF plaats; // top-left corner, drawing units
        QColor kleur;
        double punten;
        bool onderstreept;
        bool vast; // printed into the permanent layer
    };
    const QList<Afdruk>& afdrukken() const { return m_afdrukken; }

    // Whether the last operation could not be done (a printer that failed).
    bool mislukt() const { return m_mislukt; }

    double tekstBreedte(const QString& tekst);
    double tekstHoogte();
    double kolomBreedte();

protected:
    // The painter for one operation; eindTekenen(changed device rect) follows.
    virtual QPainter* beginTekenen() = 0;
    virtual void eindTekenen(const QRect& veranderd) = 0;
    // Dots per inch of the device, for font sizes (96 on screen).
    virtual double apparaatDpi() const { return 96.0; }
    // Screens set their lines pixel by pixel as the classic toolkit did (the end
    // point left out, dotted patterns per pixel); paper gets vector lines.
    virtual bool pixelLijnen() const { return true; }
    // Device units per drawing unit (across; schaalNeer() downwards).
    double schaal() const { return 1.0 / m_eenheden; }
    double schaalNeer() const { return 1.0 / m_eenhedenY; }
    // Whether what is drawn now goes into a permanent layer (see Tekenvlak).
    virtual bool tekentVast() const { return false; }
    // The colour a text about to be drawn in gebied (device units) stands
    // on, for "Goed leesbare kleuren"; paper is white.
    virtual QColor achtergrondOnder(const QRect& gebied) const
    {
        Q_UNUSED(gebied);
        return Qt::white;
    }
    // Drops the record of texts that a clear removed: the temporary ones, or all.
    void vergeetAfdrukken(bool ookVaste);

    QPoint naarApparaat(double x, double y) const;
    int naarApparaat(double lengte) const;
    const QFont& apparaatLettertype() const;
    const QFontMetricsF& metriek() const;

private:
    QBrush vulling() const;
    void teken(const QRect& gebied, const std::function<void(QPainter&)>& werk);
    void rasterLijn(QPainter& p, QPoint a, QPoint b, const QColor& kleur) const;
    QRect rechthoek(double x1, double y1, double x2, double y2) const;

    double m_eenheden = 1.0;
    double m_eenhedenY = 1.0;
    QPointF m_oorsprong;
    QColor m_voorkleur = Qt::black;
    QColor m_vulkleur = Qt::black;
    Vulstijl m_vulstijl = Vulstijl::Transparant;
    int m_lijndikte = 1;
    Lijnstijl m_lijnstijl = Lijnstijl::Doorgetrokken;
    Lettertypen::Stijl m_letter;
    // The font and its metrics for the device, made once per style: a screen
    // prints hundreds of texts in one style.
    mutable bool m_lettertypeBekend = false;
    mutable QFont m_apparaatLettertype;
    mutable QFontMetricsF m_metriek{QFont()};
    QPointF m_pos;
    bool m_mislukt = false;
    QList<Afdruk> m_afdrukken;
};
