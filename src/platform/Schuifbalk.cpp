// SPDX-License-Identifier: EUPL-1.2
#include "Schuifbalk.h"

#include "Bedieningen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QScrollBar>

// The Qt bar inside: keys and the focus frame.
class Schuifbalkbalk : public QScrollBar {
public:
    // The Qt bar is always horizontal; a bar that runs the other way is handled by the sign in
    // zetBereik.
    explicit Schuifbalkbalk(Schuifbalk* eigenaar) : QScrollBar(Qt::Horizontal, eigenaar), m_eigenaar(eigenaar)
    {
        // Tab, not a click: a pupil who drags the thumb keeps Enter on Verder.
        setFocusPolicy(Qt::TabFocus);
    }
    Schuifbalk* eigenaar() const { return m_eigenaar; }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // The owner takes the moving keys in its own terms; any other key goes to Qt.
        if (!m_eigenaar->toets(e->key()))
            QScrollBar::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        QScrollBar::paintEvent(e);
        // Drawn after Qt's paint, so the focus frame lies on top of the bar.
        if (hasFocus())
            tekenFocuskader(this, rect());
    }

private:
    Schuifbalk* m_eigenaar;
};

namespace {

// What a screen reader hears of the bar: a slider with the bar's name, its
// value as the screen says it, and a number to step.
class SchuifbalkToegang : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SchuifbalkToegang(Schuifbalkbalk* b) : QAccessibleWidget(b, QAccessible::Slider) {}

    Schuifbalk* eigenaar() const { return static_cast<Schuifbalkbalk*>(widget())->eigenaar(); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Only the value interface is this object's own; every other kind comes from the widget
        // base.
        return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this) : QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return eigenaar()->waardeTekst();
        // The inner bar mostly has no name of its own, so the owner's is heard instead.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return eigenaar()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return getal(eigenaar()->waarde()); }
    // Ignored: a screen reader can read the value but not set it.
    void setCurrentValue(const QVariant&) override {}
    // Ordered with qMax and qMin because waardeGetal may reverse the order: with v → -v the range
    // 0..10 becomes -10..0.
    QVariant maximumValue() const override { return qMax(getal(eigenaar()->minimum()), getal(eigenaar()->maximum())); }
    QVariant minimumValue() const override { return qMin(getal(eigenaar()->minimum()), getal(eigenaar()->maximum())); }
    // The step is what one raw step is worth after waardeGetal, as a positive number.
    QVariant minimumStepSize() const override { return qAbs(getal(1) - getal(0)); }

private:
    // Without waardeGetal the raw value is the number.
    double getal(int waarde) const { return eigenaar()->waardeGetal ? eigenaar()->waardeGetal(waarde) : waarde; }
};

QAccessibleInterface* toegangVoor(const QString& klasse, QObject* o)
{
    if (klasse == QLatin1String("QScrollBar"))
        if (auto* b = dynamic_cast<Schuifbalkbalk*>(o))
            return new SchuifbalkToegang(b);
    // Null for everything else lets Qt's other factories and its own interfaces serve those
    // objects.
    return nullptr;
}

} // namespace

Schuifbalk::Schuifbalk(QWidget* ouder, const QString& naam, const QRect& plaats) : QWidget(ouder)
{
    // A static local, so the factory is installed once for the program, by the first bar made.
    static const bool geregistreerd = (QAccessible::installFactory(toegangVoor), true);
    Q_UNUSED(geregistreerd);
    setObjectName(naam);
    setGeometry(plaats);
    m_balk = new Schuifbalkbalk(this);
    m_balk->setObjectName(naam + QStringLiteral("_balk"));
    m_balk->setGeometry(0, 0, plaats.width(), plaats.height());
    // Focus given to the wrapper goes to the inner bar, and Podium's Tab order skips the wrapper
    // because it has a focus proxy.
    setFocusProxy(m_balk);
    connect(m_balk, &QScrollBar::valueChanged, this, [this] {
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent e(m_balk, waardeGetal ? waardeGetal(waarde()) : waarde());
            QAccessible::updateAccessibility(&e);
        }
        // While the thumb is dragged each value is only schuift; release then gives one veranderd
        // with the final value.
        if (m_balk->isSliderDown())
            emit schuift(waarde());
        else
            emit veranderd(waarde());
    });
    connect(m_balk, &QScrollBar::sliderReleased, this, [this] { emit veranderd(waarde()); });
    // The default range until the caller sets its own.
    zetBereik(0, 32767);
}

void Schuifbalk::zetBereik(int minimum, int maximum)
{
    m_min = minimum;
    m_max = maximum;
    // Qt's minimum is always at the left. A bar that runs downwards is kept in
    // Qt as its negative, so that arrows, trough and thumb all go the right way.
    const int oud = waarde();
    m_teken = minimum > maximum ? -1 : 1;
    // Blocked so that neither the new range nor the clamp emits schuift or veranderd.
    const QSignalBlocker stil(m_balk);
    m_balk->setRange(m_teken * minimum, m_teken * maximum);
    // zetBereik(100, 0) stores -100..0 in Qt, and an old 30 becomes -30, so 100 is at the left.
    m_balk->setValue(m_teken * qBound(qMin(minimum, maximum), oud, qMax(minimum, maximum)));
}

void Schuifbalk::zetStappen(int klein, int groot)
{
    m_balk->setSingleStep(klein);
    m_balk->setPageStep(groot);
}

int Schuifbalk::waarde() const
{
    return m_teken * m_balk->value();
}

void Schuifbalk::zetWaarde(int waarde)
{
    m_balk->setValue(m_teken * waarde);
}

void Schuifbalk::zetToegankelijk(const QString& naam, std::function<QString(int)> waardeTekst)
{
    setAccessibleName(naam);
    m_balk->setAccessibleName(naam);
    m_waardeTekst = std::move(waardeTekst);
}

QString Schuifbalk::waardeTekst() const
{
    // Without a function of its own the value is read as its number.
    return m_waardeTekst ? m_waardeTekst(waarde()) : QString::number(waarde());
}

bool Schuifbalk::toets(int toets)
{
    // In Qt's terms, where the left end is always the minimum.
    const int nu = m_balk->value();
    int naar = nu;
    switch (toets) {
    case Qt::Key_Left: naar = nu - m_balk->singleStep(); break;
    case Qt::Key_Right: naar = nu + m_balk->singleStep(); break;
    // PageDown and PageUp move by m_toetspagina, not by Qt's page step that the trough uses.
    case Qt::Key_PageDown: naar = nu - m_toetspagina; break;
    case Qt::Key_PageUp: naar = nu + m_toetspagina; break;
    case Qt::Key_Home: naar = m_balk->minimum(); break;
    case Qt::Key_End: naar = m_balk->maximum(); break;
    default: return false;
    }
    // Clamped to the Qt range; returning true keeps Qt from handling the key a second time.
    m_balk->setValue(qBound(m_balk->minimum(), naar, m_balk->maximum()));
    return true;
}
