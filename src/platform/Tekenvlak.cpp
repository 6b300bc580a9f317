// SPDX-License-Identifier: EUPL-1.2
#include "Tekenvlak.h"

#include "Beeldbestand.h"
#include "Vloedvulling.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <cmath>

Tekenvlak::Tekenvlak(QWidget* ouder) : QWidget(ouder)
{
    // paintEvent paints the area itself, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Tekenvlak::~Tekenvlak()
{
    // The painter holds a layer of this widget, so it must end before the layers go.
    sluitSchilder();
}

void Tekenvlak::sluitSchilder() const
{
    // Deleting the painter ends its painting on the layer; m_schilder is mutable so const readers
    // can close it first.
    delete m_schilder;
    m_schilder = nullptr;
}

void Tekenvlak::plaats(int x, int y, int breedte, int hoogte)
{
    setGeometry(x, y, breedte, hoogte);
}

void Tekenvlak::zetRand(Rand rand)
{
    m_rand = rand;
    // The inner size depends on the border, so existing layers are remade; unmade ones wait for
    // the first drawing.
    if (!m_vast.isNull())
        maakLagen();
    update();
}

QSize Tekenvlak::binnenGrootte() const
{
    const int r = randBreedte();
    // A 200 × 100 widget with a border of 2 has 196 × 96 inside.
    return size().shrunkBy(QMargins(r, r, r, r));
}

void Tekenvlak::zetAchtergrond(const QColor& kleur)
{
    // No painter may hold a layer while it is filled here.
    sluitSchilder();
    m_achtergrond = kleur;
    // Layers known to be empty are not filled again; a new background empties both layers and
    // forgets every text, permanent ones too.
    if (!m_vastLeeg)
        m_vast.fill(Qt::transparent);
    if (!m_losLeeg)
        m_los.fill(Qt::transparent);
    m_vastLeeg = m_losLeeg = true;
    vergeetAfdrukken(true);
    update();
}

void Tekenvlak::zetAchtergrondbeeld(const QImage& beeld)
{
    m_beeld = beeld;
    // A picture and a drawing routine never stand together: setting one drops the other.
    m_tekening = nullptr;
    update();
}

void Tekenvlak::zetAchtergrondbeeld(std::function<void(QPainter&)> teken)
{
    m_beeld = QImage();
    m_tekening = std::move(teken);
    update();
}

bool Tekenvlak::laadAchtergrondbeeld(const QString& pad)
{
    const QImage beeld = Beeldbestand::lees(pad);
    // An unreadable file leaves the background picture as it was.
    if (beeld.isNull())
        return false;
    zetAchtergrondbeeld(beeld);
    return true;
}

void Tekenvlak::wisAchtergrondbeeld()
{
    m_beeld = QImage();
    m_tekening = nullptr;
    update();
}

void Tekenvlak::wis()
{
    sluitSchilder();
    // The temporary layer is always cleared, the permanent one only while drawing into it; texts
    // are forgotten on the same terms.
    if (!m_losLeeg)
        m_los.fill(Qt::transparent);
    m_losLeeg = true;
    if (m_vasthouden) {
        if (!m_vastLeeg)
            m_vast.fill(Qt::transparent);
        m_vastLeeg = true;
    }
    vergeetAfdrukken(m_vasthouden);
    zetPositie(0, 0);
    update();
}

QImage Tekenvlak::nieuweLaag() const
{
    const qreal dpr = devicePixelRatioF();
    // At least 1 × 1 so the image is never null; 196 × 96 at pixel ratio 1.5 gives 294 × 144
    // pixels.
    const QSize s = binnenGrootte().expandedTo(QSize(1, 1));
    QImage laag(qCeil(s.width() * dpr), qCeil(s.height() * dpr), QImage::Format_ARGB32_Premultiplied);
    laag.setDevicePixelRatio(dpr);
    laag.fill(Qt::transparent);
    return laag;
}

void Tekenvlak::maakLagen()
{
    // The painter may point at a layer about to be replaced.
    sluitSchilder();
    // Keep what was drawn when the surface changes size or device pixel ratio.
    auto behoud = [this](QImage& laag, bool leeg) {
        QImage nieuw = nieuweLaag();
        if (!leeg && !laag.isNull()) {
            QPainter p(&nieuw);
            // Copied unscaled at the corner: a smaller surface crops the drawing, a larger one
            // leaves the new part transparent.
            p.drawImage(0, 0, laag);
        }
        laag = nieuw;
    };
    behoud(m_vast, m_vastLeeg);
    behoud(m_los, m_losLeeg);
}

void Tekenvlak::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layers are made when first drawn on; only drawn ones follow the size.
    if (!m_vast.isNull())
        maakLagen();
}

QImage& Tekenvlak::doelLaag()
{
    // Both layers are made together, so m_vast stands for both; they are remade after a resize or
    // a move to a screen with another pixel ratio.
    if (m_vast.isNull() || m_vast.devicePixelRatio() != devicePixelRatioF() || m_vast.deviceIndependentSize() != QSizeF(binnenGrootte()))
        maakLagen();
    // The target layer is marked as drawn on before drawing, so paintEvent and the composed image
    // include it.
    if (m_vasthouden)
        m_vastLeeg = false;
    else
        m_losLeeg = false;
    return m_vasthouden ? m_vast : m_los;
}

QPainter* Tekenvlak::beginTekenen()
{
    QImage& doel = doelLaag();
    // One painter serves a run of operations; switching between permanent and temporary drawing
    // closes it so the other layer can be opened.
    if (m_schilder && m_schilderDoel != &doel)
        sluitSchilder();
    if (!m_schilder) {
        m_schilder = new QPainter(&doel);
        m_schilderDoel = &doel;
        // A single zero-timeout timer closes the painter when control returns to the event loop,
        // so a burst of drawing shares one painter.
        if (!m_sluitenGepland) {
            m_sluitenGepland = true;
            QTimer::singleShot(0, this, [this] {
                m_sluitenGepland = false;
                sluitSchilder();
            });
        }
    }
    return m_schilder;
}

void Tekenvlak::eindTekenen(const QRect& veranderd)
{
    const int r = randBreedte();
    // The device rect is shifted past the border into widget coordinates and grown one pixel for
    // rounding.
    update(veranderd.translated(r, r).adjusted(-1, -1, 1, 1));
}

QImage Tekenvlak::samengesteld() const
{
    return samenstellen(QImage::Format_ARGB32_Premultiplied);
}

QImage Tekenvlak::samenstellen(QImage::Format formaat) const
{
    // Closing the painter ends any painting still under way before the layers are read.
    sluitSchilder();
    const qreal dpr = devicePixelRatioF();
    const QSize s = binnenGrootte().expandedTo(QSize(1, 1));
    QImage beeld(qCeil(s.width() * dpr), qCeil(s.height() * dpr), formaat);
    beeld.setDevicePixelRatio(dpr);
    // The same order as paintEvent: colour, drawing routine, picture, permanent layer, temporary
    // layer.
    beeld.fill(m_achtergrond);
    QPainter p(&beeld);
    if (m_tekening)
        m_tekening(p);
    if (!m_beeld.isNull())
        p.drawImage(0, 0, m_beeld);
    if (!m_vastLeeg)
        p.drawImage(0, 0, m_vast);
    if (!m_losLeeg)
        p.drawImage(0, 0, m_los);
    return beeld;
}

QColor Tekenvlak::pixel(int x, int y) const
{
    const QImage beeld = samengesteld();
    const qreal dpr = beeld.devicePixelRatio();
    // Reads the middle of the logical pixel: x = 3 at ratio 1.5 reads image pixel floor(5.25) = 5;
    // outside the image the colour is invalid.
    const QPoint d(qFloor((x + 0.5) * dpr), qFloor((y + 0.5) * dpr));
    if (!beeld.rect().contains(d))
        return {};
    return beeld.pixelColor(d);
}

QColor Tekenvlak::achtergrondOnder(const QRect& gebied) const
{
    // The colour seen most at the text's corners and the middles of its
    // sides, read layer by layer (composing the whole surface for each text
    // would be slow): what a text is printed on, not a stroke of its own.
    auto op = [this](QPoint p) -> QRgb {
        // Top layer first; only a fully opaque pixel counts, so a semi-transparent edge falls
        // through to what lies below.
        for (const auto& [laag, leeg] : {std::pair{&m_los, m_losLeeg}, std::pair{&m_vast, m_vastLeeg}}) {
            if (leeg || laag->isNull())
                continue;
            const qreal dpr = laag->devicePixelRatio();
            const QPoint d(qFloor(p.x() * dpr), qFloor(p.y() * dpr));
            if (laag->rect().contains(d))
                if (const QRgb k = laag->pixel(d); qAlpha(k) == 255)
                    return k;
        }
        // Below the layers come the picture, read at the logical point, and then the background
        // colour; the drawing routine is not read.
        if (!m_beeld.isNull() && m_beeld.rect().contains(p))
            return m_beeld.pixel(p);
        return m_achtergrond.rgb();
    };
    // One pixel in from druk's margin, six sample points: the four corners and the middles of the
    // left and right sides.
    const QRect g = gebied.adjusted(1, 1, -1, -1);
    QHash<QRgb, int> tel;
    for (const QPoint p : {g.topLeft(), g.topRight(), g.bottomLeft(), g.bottomRight(), QPoint(g.left(), g.center().y()),
                           QPoint(g.right(), g.center().y())})
        ++tel[op(p)];
    // The strict comparison keeps the first colour reached with the highest count; on a tie the
    // hash's order decides.
    QRgb meest = m_achtergrond.rgb();
    int keer = 0;
    for (auto it = tel.cbegin(); it != tel.cend(); ++it)
        if (it.value() > keer)
            meest = it.key(), keer = it.value();
    return QColor::fromRgb(meest);
}

void Tekenvlak::vul(double x, double y, const QColor& randkleur)
{
    // The layer is about to be read through the composed image and written through scanLine, so
    // painting must be finished.
    sluitSchilder();
    QImage& laag = doelLaag();
    const qreal dpr = laag.devicePixelRatio();
    const QPoint start = naarApparaat(x, y);
    // The start point in layer pixels, as the region is found in the composed image at the same
    // pixel ratio.
    const QPoint d(qFloor(start.x() * dpr), qFloor(start.y() * dpr));
    QRect grenzen;
    // Composed straight into the format the fill reads: the background is opaque.
    const QBitArray gebied = vloedgebied(samenstellen(QImage::Format_RGB32), d, randkleur.rgb(), &grenzen);
    if (gebied.isEmpty() || vulstijl() == Vulstijl::Transparant)
        return;
    const int b = laag.width();
    // The fill colour is written straight into the pixels, alpha included.
    const QRgb kleur = vulkleur().rgba();
    // Only the rows and columns the region reaches.
    for (int py = grenzen.top(); py <= grenzen.bottom(); ++py) {
        auto* regel = reinterpret_cast<QRgb*>(laag.scanLine(py));
        for (int px = grenzen.left(); px <= grenzen.right(); ++px) {
            // The hatch is tested in logical pixels, so at ratio 2 each hatch dot covers 2 × 2
            // image pixels.
            if (gebied.testBit(py * b + px)
                && arceringDekt(static_cast<int>(vulstijl()), qFloor(px / dpr), qFloor(py / dpr)))
                regel[px] = kleur;
        }
    }
    // The whole widget is refreshed, as the filled region has no device rect to hand.
    update();
}

QPointF Tekenvlak::naarEenheden(const QPointF& widgetpositie) const
{
    const int r = randBreedte();
    // Widget (12, 7) with a border of 2 at 15 units per pixel becomes (150, 75).
    return (widgetpositie - QPointF(r, r)) * eenheden();
}

void Tekenvlak::mousePressEvent(QMouseEvent* event)
{
    // Without a handler the press goes on to the parent widget.
    if (!bijMuisNeer) {
        event->ignore();
        return;
    }
    bijMuisNeer(naarEenheden(event->position()), event->button());
}

void Tekenvlak::paintEvent(QPaintEvent* event)
{
    // Any painting still in progress goes into the layers before they are shown.
    sluitSchilder();
    QPainter p(this);
    const int r = randBreedte();
    // The drawing routine is shifted past the border and clipped to the inside.
    if (m_tekening) {
        // It paints every pixel: the background colour would only be painted over.
        p.save();
        p.translate(r, r);
        p.setClipRect(QRect(QPoint(0, 0), binnenGrootte()));
        m_tekening(p);
        p.restore();
    } else {
        // Otherwise only the damaged part needs the background colour.
        p.fillRect(event->rect(), m_achtergrond);
    }
    if (!m_beeld.isNull())
        p.drawImage(r, r, m_beeld);
    if (!m_vastLeeg)
        p.drawImage(r, r, m_vast);
    if (!m_losLeeg)
        p.drawImage(r, r, m_los);
    // A one-pixel sunken frame on the outer edge: grey at the top and left, white at the bottom
    // and right.
    if (m_rand == Rand::DunVerzonken) {
        const QRect buiten = rect();
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(buiten.topLeft(), buiten.topRight());
        p.drawLine(buiten.topLeft(), buiten.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(buiten.bottomLeft(), buiten.bottomRight());
        p.drawLine(buiten.topRight(), buiten.bottomRight());
    }
    if (hasFocus() && plek() >= 0) {
        // The cursor: a black frame two pixels wide with a white one inside,
        // seen on a light drawing and a dark one alike. On the screen only:
        // the drawing itself is not touched.
        const QRectF k = m_plekken[m_plek].kader;
        // The place's box is in drawing units; dividing by the units and adding the border gives
        // widget pixels.
        const QRectF vak(QPointF(k.left() / eenheden() + r, k.top() / eenheden() + r),
                         QPointF(k.right() / eenheden() + r, k.bottom() / eenheden() + r));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(vak.adjusted(-3, -3, 3, 3));
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(vak.adjusted(-1.5, -1.5, 1.5, 1.5));
    }
}

void Tekenvlak::zetPlekken(const QList<Plek>& plekken)
{
    const bool hadFocus = hasFocus();
    m_plekken = plekken;
    // Tab reaches the surface only while there are places; a click does not give it the focus.
    setFocusPolicy(m_plekken.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    setAccessibleDescription(m_plekken.isEmpty() ? QString() : QStringLiteral("Kies met de pijltjes, Enter of spatie kiest."));
    // Keeps the cursor on its index where it can: with 5 places an index of 7 becomes 4, and an
    // empty list gives 0.
    zetPlek(qBound(0, m_plek, int(qMax(0, m_plekken.size() - 1))));
    // Nothing to choose any more: the keyboard goes back to the control before.
    if (hadFocus && m_plekken.isEmpty())
        focusNextPrevChild(false);
    update();
}

void Tekenvlak::zetPlek(int plek)
{
    m_plek = plek;
    // A screen reader hears the name of the place the cursor is on.
    setAccessibleName(this->plek() >= 0 ? m_plekken[m_plek].naam : QString());
    update();
}

void Tekenvlak::keyPressEvent(QKeyEvent* event)
{
    if (!plekToets(event))
        QWidget::keyPressEvent(event);
}

bool Tekenvlak::plekToets(QKeyEvent* event)
{
    if (m_plekken.isEmpty())
        return false;
    const int laatste = int(m_plekken.size()) - 1;
    // Up and Down step by a row length; none set means one place per row, the same as Left and
    // Right.
    const int rij = m_rijlengte > 0 ? m_rijlengte : 1;
    switch (event->key()) {
    case Qt::Key_Right: zetPlek(qMin(m_plek + 1, laatste)); break;
    case Qt::Key_Left: zetPlek(qMax(m_plek - 1, 0)); break;
    // A row down or up only where there is one: the cursor stays in its column.
    case Qt::Key_Down:
        // With rows of 4 and 10 places, Down from place 7 would reach 11, past place 9, so the
        // cursor stays.
        if (m_plek + rij <= laatste)
            zetPlek(m_plek + rij);
        break;
    case Qt::Key_Up:
        if (m_plek - rij >= 0)
            zetPlek(m_plek - rij);
        break;
    // Page Down and Page Up move ten places, stopping at the ends.
    case Qt::Key_PageDown: zetPlek(qMin(m_plek + 10, laatste)); break;
    case Qt::Key_PageUp: zetPlek(qMax(m_plek - 10, 0)); break;
    case Qt::Key_Home: zetPlek(0); break;
    case Qt::Key_End: zetPlek(laatste); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // A held key chooses once, not with every repeat.
        if (event->isAutoRepeat())
            break;
        // A click in the middle of the place, stamped with the key's time, so
        // that it meets whatever a click meets on its way.
        const int r = randBreedte();
        // The middle of the place's box, turned from drawing units into widget pixels.
        const QPointF midden = m_plekken[m_plek].kader.center() / eenheden() + QPointF(r, r);
        QMouseEvent neer(QEvent::MouseButtonPress, midden, mapToGlobal(midden), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        neer.setTimestamp(event->timestamp());
        QMouseEvent op(QEvent::MouseButtonRelease, midden, mapToGlobal(midden), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        op.setTimestamp(event->timestamp());
        // Press and release are delivered at once, in order; the press reaches mousePressEvent and
        // with it bijMuisNeer.
        QApplication::sendEvent(this, &neer);
        QApplication::sendEvent(this, &op);
        break;
    }
    default: return false;
    }
    // The key was used, so QWidget does not see it.
    return true;
}

void Tekenvlak::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints to show or hide the cursor frame, which is drawn only while the surface has the
    // focus.
    update();
}

void Tekenvlak::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
