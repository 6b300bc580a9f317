// SPDX-License-Identifier: EUPL-1.2
#include "Tekenaar.h"

#include "Palet.h"

#include "Vloedvulling.h"

#include <QBitmap>

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <array>
#include <cmath>
#include <span>

namespace {

// On/off runs of the dotted and dashed lines, in pixels.
std::span<const int> patroon(Lijnstijl stijl)
{
    static constexpr std::array streep{18, 6};
    static constexpr std::array stippel{3, 3};
    static constexpr std::array streepPunt{9, 6, 3, 6};
    static constexpr std::array streepPuntPunt{9, 3, 3, 3, 3, 3};
    switch (stijl) {
    case Lijnstijl::Streep: return streep;
    case Lijnstijl::Stippel: return stippel;
    case Lijnstijl::StreepPunt: return streepPunt;
    case Lijnstijl::StreepPuntPunt: return streepPuntPunt;
    case Lijnstijl::Doorgetrokken: break;
    }
    return {};
}

// The hatches as 8 x 8 bitmaps, the same pattern the flood fill lays.
QBitmap arcering(Vulstijl stijl)
{
    QImage bits(8, 8, QImage::Format_MonoLSB);
    bits.setColor(0, qRgb(255, 255, 255));
    bits.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            bits.setPixel(x, y, arceringDekt(static_cast<int>(stijl), x, y) ? 1 : 0);
    return QBitmap::fromImage(bits);
}

} // namespace

// Subtracts the origin and multiplies by the device scale, rounding halves away from zero; with 15
// units per pixel and origin 0, x = 150 gives pixel 10.
QPoint Tekenaar::naarApparaat(double x, double y) const
{
    return {static_cast<int>(std::lround((x - m_oorsprong.x()) * schaal())),
            static_cast<int>(std::lround((y - m_oorsprong.y()) * schaalNeer()))};
}

// A length has no origin and takes only the scale across, so a circle's radius is the same in both
// directions.
int Tekenaar::naarApparaat(double lengte) const
{
    return static_cast<int>(std::lround(lengte * schaal()));
}

// The cache is rebuilt on first use after any zet call on the style clears m_lettertypeBekend; the
// fields are mutable so const callers can fill it.
const QFont& Tekenaar::apparaatLettertype() const
{
    if (!m_lettertypeBekend) {
        m_apparaatLettertype = Lettertypen::voorApparaat(m_letter, apparaatDpi());
        // On screen, text is set in whole pixels as it always was: printing the
        // same text twice at one place then changes nothing, where smoothed edges
        // would darken with every print. Paper keeps smooth text.
        if (pixelLijnen())
            m_apparaatLettertype.setStyleStrategy(QFont::NoAntialias);
        // The metrics come from the device font itself, so widths measured here match what
        // drawText lays down.
        m_metriek = QFontMetricsF(m_apparaatLettertype);
        m_lettertypeBekend = true;
    }
    return m_apparaatLettertype;
}

const QFontMetricsF& Tekenaar::metriek() const
{
    // Called only for its side effect: it makes sure m_metriek belongs to the current style.
    apparaatLettertype();
    return m_metriek;
}

QBrush Tekenaar::vulling() const
{
    // Vol fills solid, Transparant not at all, and every hatch style gets an 8 x 8 stipple in the
    // fill colour.
    switch (m_vulstijl) {
    case Vulstijl::Vol: return QBrush(m_vulkleur);
    case Vulstijl::Transparant: return Qt::NoBrush;
    default: return QBrush(m_vulkleur, arcering(m_vulstijl));
    }
}

// Example: corners (10, 5) and (2, 8) give the box from (2, 5) to (10, 8), both corners inside it,
// 9 pixels wide.
QRect Tekenaar::rechthoek(double x1, double y1, double x2, double y2) const
{
    // Both corners belong to the box, whichever way round they are given
    // (QRect::normalized would shift a reversed box by a pixel).
    const QPoint a = naarApparaat(x1, y1), b = naarApparaat(x2, y2);
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

void Tekenaar::teken(const QRect& gebied, const std::function<void(QPainter&)>& werk)
{
    // m_mislukt is set afresh by each operation; with no painter nothing is drawn and eindTekenen
    // is not called, so nothing is refreshed.
    QPainter* p = beginTekenen();
    m_mislukt = p == nullptr;
    if (!p)
        return;
    // The painter can outlive this operation (a surface may keep it open), so pen, brush and font
    // changes from werk are undone here.
    p->save();
    // Shapes are drawn without smoothing; whether text is smoothed is left to the font's own style
    // strategy.
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    werk(*p);
    p->restore();
    // gebied is in device units and tells the surface what to refresh.
    eindTekenen(gebied);
}

void Tekenaar::rasterLijn(QPainter& p, QPoint a, QPoint b, const QColor& kleur) const
{
    // Bresenham from a towards b, b itself left out, as the classic line did.
    // Wider lines lay a square of the width on every step and are always solid.
    const int d = m_lijndikte;
    // Centres the square on the line pixel: width 3 starts it one pixel left of and above the
    // pixel.
    const int verschuif = d / 2;
    // An empty span stands for solid: a solid style, or any width above 1.
    const auto runs = d == 1 ? patroon(m_lijnstijl) : std::span<const int>{};
    // A solid level or upright line is one rectangle: the same pixels, at once.
    if (runs.empty() && (a.x() == b.x() || a.y() == b.y())) {
        if (a == b)
            return;
        // eind is b stepped one pixel back towards a, so b stays out: a = (2, 5), b = (6, 5) gives
        // eind (5, 5).
        const QPoint eind = b - QPoint(a.x() == b.x() ? 0 : (b.x() > a.x() ? 1 : -1), a.y() == b.y() ? 0 : (b.y() > a.y() ? 1 : -1));
        const int x1 = std::min(a.x(), eind.x()), x2 = std::max(a.x(), eind.x());
        const int y1 = std::min(a.y(), eind.y()), y2 = std::max(a.y(), eind.y());
        // With d = 3 that row becomes x 1 to 6: x2 - x1 + d = 6 pixels wide, starting verschuif =
        // 1 to the left.
        p.fillRect(x1 - verschuif, y1 - verschuif, x2 - x1 + d, y2 - y1 + d, kleur);
        return;
    }
    // run indexes the pattern, and inRun counts the pixels passed in that run; both go on through
    // off runs.
    size_t run = 0;
    int inRun = 0;
    // dy is kept negative, so fout = dx + dy is the usual all-octant Bresenham error term.
    const int dx = std::abs(b.x() - a.x()), sx = a.x() < b.x() ? 1 : -1;
    const int dy = -std::abs(b.y() - a.y()), sy = a.y() < b.y() ? 1 : -1;
    int fout = dx + dy;
    int x = a.x(), y = a.y();
    // The loop ends on reaching b without drawing it; when a == b nothing is drawn at all.
    while (x != b.x() || y != b.y()) {
        // Even runs are drawn and odd runs skipped: Stippel {3, 3} draws pixels 0 to 2, skips 3 to
        // 5, and draws from 6 on.
        const bool aan = runs.empty() || run % 2 == 0;
        if (aan)
            p.fillRect(x - verschuif, y - verschuif, d, d, kleur);
        if (!runs.empty() && ++inRun == runs[run]) {
            inRun = 0;
            run = (run + 1) % runs.size();
        }
        // When both tests hold, x and y step together: a diagonal move.
        const int f2 = 2 * fout;
        if (f2 >= dy) {
            fout += dy;
            x += sx;
        }
        if (f2 <= dx) {
            fout += dx;
            y += sy;
        }
    }
}

void Tekenaar::lijn(double x1, double y1, double x2, double y2, std::optional<QColor> kleur)
{
    const QColor k = kleur.value_or(m_voorkleur);
    const QPoint a = naarApparaat(x1, y1), b = naarApparaat(x2, y2);
    // The print position moves to the end point in drawing units, whether or not the painter could
    // be had.
    m_pos = {x2, y2};
    const int d = m_lijndikte;
    // The refresh box is widened by the line width to cover the wide squares and pen strokes.
    teken(QRect(a, b).normalized().adjusted(-d, -d, d, d), [&](QPainter& p) {
        if (pixelLijnen()) {
            rasterLijn(p, a, b, k);
            return;
        }
        // On paper, as on screen, any width above 1 is drawn solid whatever the style.
        QPen pen(k, d, m_lijnstijl == Lijnstijl::Doorgetrokken || d > 1 ? Qt::SolidLine
                       : m_lijnstijl == Lijnstijl::Stippel                ? Qt::DotLine
                       : m_lijnstijl == Lijnstijl::Streep                 ? Qt::DashLine
                       : m_lijnstijl == Lijnstijl::StreepPunt             ? Qt::DashDotLine
                                                                          : Qt::DashDotDotLine);
        // Flat ends stop the stroke at the end points instead of running half the width beyond
        // them.
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(a, b);
    });
}

void Tekenaar::lijnNaar(double x2, double y2, std::optional<QColor> kleur)
{
    // Starts from the current print position, which lijn then moves to (x2, y2).
    lijn(m_pos.x(), m_pos.y(), x2, y2, kleur);
}

void Tekenaar::kader(double x1, double y1, double x2, double y2, std::optional<QColor> kleur)
{
    const QColor k = kleur.value_or(m_voorkleur);
    const QRect r = rechthoek(x1, y1, x2, y2);
    m_pos = {x2, y2};
    const int d = m_lijndikte;
    teken(r.adjusted(-d, -d, d, d), [&](QPainter& p) {
        // The inside is filled only when at least one pixel lies within the edges: a box 3 pixels
        // wide has one inside column.
        if (m_vulstijl != Vulstijl::Transparant && r.width() > 2 && r.height() > 2)
            p.fillRect(r.adjusted(1, 1, -1, -1), vulling());
        const QPoint lb = r.topLeft(), rb = r.topRight(), ro = r.bottomRight(), lo = r.bottomLeft();
        if (pixelLijnen()) {
            // Four edges; each leaves out its end, the next one starts there.
            rasterLijn(p, lb, rb, k);
            // Each rasterLijn call stops one pixel short of its end, and the next call starts
            // there, so each corner pixel is set exactly once.
            rasterLijn(p, rb, ro, k);
            rasterLijn(p, ro, lo, k);
            rasterLijn(p, lo, lb, k);
            // Edges whose two ends coincide draw nothing, so a 1 x 1 box would stay empty; thin
            // boxes are filled whole in the line colour.
            if (r.width() == 1 || r.height() == 1)
                p.fillRect(r, k);
            return;
        }
        QPen pen(k, d);
        // Mitred joins keep the corners of a wide outline square on paper.
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    });
}

void Tekenaar::blok(double x1, double y1, double x2, double y2, std::optional<QColor> kleur)
{
    const QColor k = kleur.value_or(m_voorkleur);
    const QRect r = rechthoek(x1, y1, x2, y2);
    m_pos = {x2, y2};
    // A block has no outline, so the refresh box is the block itself.
    teken(r, [&](QPainter& p) { p.fillRect(r, k); });
    // A text whose first pixel the box covers is gone from the screen.
    const bool vast = tekentVast();
    // A block in the permanent layer removes every text starting inside it; a temporary block
    // removes only temporary texts, as a permanent text lies under it.
    m_afdrukken.removeIf([&](const Afdruk& a) { return (vast || !a.vast) && r.contains(naarApparaat(a.plaats.x(), a.plaats.y())); });
}

void Tekenaar::beeld(double x1, double y1, double x2, double y2, const QImage& beeld)
{
    const QRect r = rechthoek(x1, y1, x2, y2);
    m_pos = {x2, y2};
    teken(r, [&](QPainter& p) {
        // Nearest-pixel scaling: each source pixel becomes a solid block.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRectF(r), beeld);
    });
}

void Tekenaar::cirkel(double x, double y, double straal, std::optional<QColor> kleur)
{
    const QColor k = kleur.value_or(m_voorkleur);
    const QPoint m = naarApparaat(x, y);
    const int r = naarApparaat(straal);
    m_pos = {x, y};
    // The refresh box reaches two pixels past the radius on each side, with 2r + 5 covering both
    // outer edges.
    teken(QRect(m.x() - r - 2, m.y() - r - 2, 2 * r + 5, 2 * r + 5), [&](QPainter& p) {
        p.setPen(QPen(k, m_lijndikte));
        p.setBrush(vulling());
        p.drawEllipse(m, r, r);
    });
}

void Tekenaar::boog(double x, double y, double straal, double van, double tot, std::optional<QColor> kleur)
{
    const QColor k = kleur.value_or(m_voorkleur);
    const QPoint m = naarApparaat(x, y);
    const int r = naarApparaat(straal);
    m_pos = {x, y};
    // A negative span runs on past zero: from 3π/2 to π/2 gives -π, so π, counter-clockwise.
    double span = tot - van;
    if (span < 0)
        span += 2 * M_PI;
    teken(QRect(m.x() - r - 2, m.y() - r - 2, 2 * r + 5, 2 * r + 5), [&](QPainter& p) {
        p.setPen(QPen(k, m_lijndikte));
        p.setBrush(Qt::NoBrush);
        // drawArc takes sixteenths of a degree: π/2 becomes 90 × 16 = 1440.
        p.drawArc(QRect(m.x() - r, m.y() - r, 2 * r, 2 * r), qRound(van * 180 / M_PI * 16), qRound(span * 180 / M_PI * 16));
    });
}

void Tekenaar::punt(double x, double y, std::optional<QColor> kleur)
{
    const QColor k = kleur.value_or(m_voorkleur);
    const QPoint a = naarApparaat(x, y);
    m_pos = {x, y};
    const int d = m_lijndikte;
    // A square of the line width centred on the point, inside a refresh box a width wider all
    // round.
    teken(QRect(a.x() - d, a.y() - d, 2 * d + 1, 2 * d + 1), [&](QPainter& p) { p.fillRect(a.x() - d / 2, a.y() - d / 2, d, d, k); });
}

void Tekenaar::lijnen(std::initializer_list<QPointF> punten, std::optional<QColor> kleur)
{
    if (punten.size() == 0)
        return;
    // The first point only sets the position; a single point draws nothing but moves the print
    // position.
    m_pos = *punten.begin();
    for (auto it = punten.begin() + 1; it != punten.end(); ++it)
        lijnNaar(it->x(), it->y(), kleur);
}

void Tekenaar::stip(double x, double y, double straal, std::optional<QColor> kleur)
{
    // A circle of width 1 filled solid in its own colour; the styles stay as they were.
    const QColor k = kleur.value_or(m_voorkleur);
    // The styles are saved and restored around cirkel, so the caller's fill style, fill colour and
    // width are unchanged afterwards.
    const Vulstijl stijl = m_vulstijl;
    const QColor vul = m_vulkleur;
    const int dikte = m_lijndikte;
    m_vulstijl = Vulstijl::Vol;
    m_vulkleur = k;
    m_lijndikte = 1;
    cirkel(x, y, straal, k);
    m_vulstijl = stijl;
    m_vulkleur = vul;
    m_lijndikte = dikte;
}

void Tekenaar::pijl(double x, double y, double ax, double ay, double bx, double by, std::optional<QColor> kleur)
{
    // Both strokes start at the tip, so the print position ends at (bx, by).
    lijn(x, y, ax, ay, kleur);
    lijn(x, y, bx, by, kleur);
}

void Tekenaar::vergeetAfdrukken(bool ookVaste)
{
    if (ookVaste)
        m_afdrukken.clear();
    else
        m_afdrukken.removeIf([](const Afdruk& a) { return !a.vast; });
}

double Tekenaar::tekstBreedte(const QString& tekst)
{
    // Pixels from the metrics times units per pixel: 50 pixels at 15 units each is 750 drawing
    // units.
    return metriek().horizontalAdvance(tekst) * m_eenheden;
}

double Tekenaar::tekstHoogte()
{
    // The screens were laid out for a font whose line is 1.2 times its pixel
    // size (16 pixels at 10 pt); that line height, not our font's own, keeps
    // their texts where they were designed to stand.
    return std::lround(apparaatLettertype().pixelSize() * 1.2) * m_eenhedenY;
}

double Tekenaar::kolomBreedte()
{
    // The column width that tab() steps by, in drawing units.
    return metriek().averageCharWidth() * m_eenheden;
}

void Tekenaar::druk(const QString& tekst, Vervolg vervolg)
{
    // Reset here so an empty text, which draws nothing, counts as done.
    m_mislukt = false;
    if (!tekst.isEmpty()) {
        const QFont& f = apparaatLettertype();
        const QFontMetricsF& fm = metriek();
        const QPoint a = naarApparaat(m_pos.x(), m_pos.y());
        // Two pixels of margin round the rounded-up advance and height, for refresh and the
        // background sample.
        const QRect gebied(a.x(), a.y(), qCeil(fm.horizontalAdvance(tekst)) + 2, qCeil(fm.height()) + 2);
        // When "Goed leesbare kleuren" is on, Palet picks a colour for the fore colour on the
        // background sampled under the text; the record keeps the fore colour as set.
        const QColor kleur = Palet::leesbaar() ? Palet::tekstOp(m_voorkleur, achtergrondOnder(gebied)) : m_voorkleur;
        teken(gebied, [&](QPainter& p) {
            p.setFont(f);
            p.setPen(kleur);
            // The print position is the text's top-left corner, so the baseline sits one ascent
            // lower.
            p.drawText(QPointF(a.x(), a.y() + fm.ascent()), tekst);
        });
        m_afdrukken.append({tekst, m_pos, m_voorkleur, m_letter.punten, m_letter.onderstreept, tekentVast()});
    }
    // OpRegel moves right by the text's width; otherwise the position goes back to the origin's x
    // and down one text height, also for an empty text.
    if (vervolg == OpRegel) {
        m_pos.setX(m_pos.x() + tekstBreedte(tekst));
    } else {
        m_pos = {m_oorsprong.x(), m_pos.y() + tekstHoogte()};
    }
}

void Tekenaar::drukStukken(const QList<Stuk>& stukken, Vervolg vervolg)
{
    // The fore colour and underline are saved, as each piece sets its own.
    const QColor kleur = m_voorkleur;
    const bool onderstreept = m_letter.onderstreept;
    for (const Stuk& s : stukken) {
        zetVoorkleur(s.kleur.value_or(kleur));
        zetOnderstreept(s.onderstreept);
        // Every piece stays on the line so the next one follows it directly.
        druk(s.tekst, OpRegel);
    }
    zetVoorkleur(kleur);
    zetOnderstreept(onderstreept);
    // An empty druk() ends the line once all pieces are printed.
    if (vervolg == NieuweRegel)
        druk();
}

QString Tekenaar::getalTekst(double getal)
{
    // Up to 15 significant digits: 2.5 becomes " 2.5 " and -3 becomes "-3 ".
    const QString cijfers = QString::number(std::abs(getal), 'g', 15);
    return (getal < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + cijfers + QLatin1Char(' ');
}

void Tekenaar::drukGetal(double getal, Vervolg vervolg)
{
    druk(getalTekst(getal), vervolg);
}

void Tekenaar::tab(int kolom)
{
    // Column 1 is the origin; column 3 with a 7-pixel average at 15 units is origin + 2 × 105 =
    // 210.
    const double doel = m_oorsprong.x() + (kolom - 1) * kolomBreedte();
    // A hair's breadth of tolerance: a text that ends exactly on the column stays on the line.
    if (m_pos.x() > doel + 0.001 * m_eenheden)
        m_pos.setY(m_pos.y() + tekstHoogte());
    // The line moves down at most once, however far past the column the text reached.
    m_pos.setX(doel);
}
