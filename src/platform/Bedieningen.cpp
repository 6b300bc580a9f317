// SPDX-License-Identifier: EUPL-1.2
#include "Bedieningen.h"

#include "Toegang.h"
#include "Voorlezen.h"

#include "Palet.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <array>

namespace {
const char* const GevraagdeTekstkleur = "glijpeilTekstkleur";
}

void zetTekstkleur(QWidget* w, const QColor& kleur)
{
    // The colour asked for is kept: "Goed leesbare kleuren" switched on or
    // off later makes it anew from that (herkleurBedieningen).
    w->setProperty(GevraagdeTekstkleur, kleur);
    QPalette p = w->palette();
    const std::array<std::pair<QPalette::ColorRole, QPalette::ColorRole>, 3> rollen = {
        {{QPalette::ButtonText, QPalette::Button}, {QPalette::WindowText, QPalette::Window}, {QPalette::Text, QPalette::Base}}};
    for (const auto& [rol, onder] : rollen) {
        const QColor k = Palet::tekstOp(kleur, p.color(QPalette::Active, onder));
        p.setColor(QPalette::Active, rol, k), p.setColor(QPalette::Inactive, rol, k);
    }
    w->setPalette(p);
}

void herkleurBedieningen()
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (const QVariant k = w->property(GevraagdeTekstkleur); k.isValid())
            zetTekstkleur(w, k.value<QColor>());
        w->update();
    }
}

void zetAchtergrond(QWidget* w, const QColor& kleur)
{
    QPalette p = w->palette();
    for (auto rol : {QPalette::Button, QPalette::Window, QPalette::Base})
        p.setColor(rol, kleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    // The text is made readable on the new background.
    if (const QVariant k = w->property(GevraagdeTekstkleur); k.isValid() && Palet::leesbaar())
        zetTekstkleur(w, k.value<QColor>());
}

void zetLettertype(QWidget* w, const Lettertypen::Stijl& stijl)
{
    w->setFont(Lettertypen::scherm(stijl));
}

namespace {
void plaats(QWidget* w, const QString& naam, const QRect& r, double punten)
{
    w->setObjectName(naam);
    w->setGeometry(r);
    w->setFont(Lettertypen::scherm(punten));
}
} // namespace

Knop::Knop(QWidget* ouder, const QString& naam, const QRect& r, const QString& opschrift, double punten)
    : QPushButton(opschrift, ouder)
{
    plaats(this, naam, r, punten);
    setAutoDefault(false);
    // "S T O P P E N" is said as the word, not letter by letter.
    if (const QString woorden = Voorlezen::inWoorden(opschrift); woorden != opschrift.simplified())
        setAccessibleName(woorden);
}

void Knop::keyPressEvent(QKeyEvent* e)
{
    // Enter presses a focused button, as Space does. Qt does that only for a
    // dialog's buttons and passes Enter on to the window otherwise.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void tekenFocuskader(QWidget* w, const QRect& r)
{
    // The style's own focus mark is a faint dotted line; this one is seen
    // from the back of the classroom: black, or white on a dark control.
    QPainter p(w);
    const QColor achter = w->palette().color(w->backgroundRole());
    QPen pen(achter.lightness() < 96 ? Qt::white : Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
}

void werkMetToets(QWidget* scherm, Qt::Key toets, QAbstractButton* knop)
{
    auto* s = new QShortcut(QKeySequence(toets), scherm);
    s->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(s, &QShortcut::activated, knop, [knop] {
        if (knop->isVisible() && knop->isEnabled())
            knop->click();
    });
}

void Knop::paintEvent(QPaintEvent* e)
{
    QPushButton::paintEvent(e);
    if (hasFocus())
        tekenFocuskader(this, rect().adjusted(3, 3, -3, -3));
}

QColor Knop::tekstkleur() const
{
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

Optie3D::Optie3D(QWidget* ouder, const QString& naam, const QRect& r, const QString& opschrift, double punten)
    : QRadioButton(opschrift, ouder)
{
    plaats(this, naam, r, punten);
}

Keuzevak::Keuzevak(QWidget* ouder, const QString& naam, const QRect& r, const QString& opschrift, double punten)
    : QCheckBox(opschrift, ouder)
{
    plaats(this, naam, r, punten);
}

void Keuzevak::paintEvent(QPaintEvent* e)
{
    QCheckBox::paintEvent(e);
    if (hasFocus())
        tekenFocuskader(this, rect());
}

QColor Optie3D::tekstkleur() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void Optie3D::paintEvent(QPaintEvent* e)
{
    QRadioButton::paintEvent(e);
    if (hasFocus())
        tekenFocuskader(this, rect());
}

void Optie3D::zetPassend(bool passend)
{
    if (!passend)
        return;
    QFont f = font();
    const int ruimte = width() - 20; // the round indicator and its gap
    while (f.pixelSize() > 6 && QFontMetrics(f).horizontalAdvance(text()) > ruimte)
        f.setPixelSize(f.pixelSize() - 1);
    setFont(f);
}

Label::Label(QWidget* ouder, const QString& naam, const QRect& r, const QString& tekst, double punten)
    : QLabel(tekst, ouder)
{
    plaats(this, naam, r, punten);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::zetRandEnkel(bool enkel)
{
    setFrameStyle(enkel ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
}

void Label::mousePressEvent(QMouseEvent* e)
{
    e->accept();
}

Tekstvak::Tekstvak(QWidget* ouder, const QString& naam, const QRect& r, double punten) : QLineEdit(ouder)
{
    plaats(this, naam, r, punten);
    // The data files hold Windows-1252 text; the boxes take what they can hold.
    setMaxLength(255);
    Toegang::installeer();
}

void Tekstvak::zetZonderRand()
{
    setFrame(false);
}

namespace {
// A character as text, also one beyond 16 bits (an emoji).
QString teken(int code)
{
    const auto c = static_cast<char32_t>(code);
    return QString::fromUcs4(&c, 1);
}
} // namespace

void Tekstvak::keyPressEvent(QKeyEvent* e)
{
    if (bijToetsNeer && bijToetsNeer(e->key()))
        return;
    if (bijToetsAanslag) {
        if (e->matches(QKeySequence::Paste)) {
            voerIn(QGuiApplication::clipboard()->text());
            return;
        }
        int code = 0;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            code = 13;
        else if (e->key() == Qt::Key_Backspace)
            code = 8;
        else if (const auto tekens = e->text().toUcs4(); !tekens.isEmpty() && QChar::isPrint(tekens.first()))
            code = static_cast<int>(tekens.first()); // an emoji is one character of two UTF-16 units
        if (code != 0) {
            const int door = bijToetsAanslag(code);
            if (door == 0)
                return;
            if (door != code) {
                if (door == 8)
                    backspace();
                else if (door != 13)
                    insert(teken(door));
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(e);
}

void Tekstvak::voerIn(const QString& tekst)
{
    for (const char32_t c : tekst.toUcs4()) {
        if (!QChar::isPrint(c))
            continue;
        const int door = bijToetsAanslag(static_cast<int>(c));
        if (door == 8)
            backspace();
        else if (door != 0 && door != 13)
            insert(teken(door));
    }
}

void Tekstvak::inputMethodEvent(QInputMethodEvent* e)
{
    if (!bijToetsAanslag) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // Only the finished characters count; what is still being composed is not shown.
    e->accept();
    voerIn(e->commitString());
}

void Tekstvak::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button pastes the X11 selection.
    if (bijToetsAanslag && e->button() == Qt::MiddleButton) {
        if (QGuiApplication::clipboard()->supportsSelection())
            voerIn(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void Tekstvak::contextMenuEvent(QContextMenuEvent* e)
{
    if (bijToetsAanslag) {
        e->accept();
        return;
    }
    QLineEdit::contextMenuEvent(e);
}

void Tekstvak::dragEnterEvent(QDragEnterEvent* e)
{
    if (bijToetsAanslag) {
        e->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(e);
}

void Tekstvak::dropEvent(QDropEvent* e)
{
    if (bijToetsAanslag) {
        e->ignore();
        return;
    }
    QLineEdit::dropEvent(e);
}

Lijst::Lijst(QWidget* ouder, const QString& naam, const QRect& r, double punten) : QListWidget(ouder)
{
    plaats(this, naam, r, punten);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int Lijst::gekozenPositie() const
{
    const auto gekozen = selectedItems();
    return gekozen.isEmpty() ? -1 : row(gekozen.first());
}

void Lijst::vul(const QStringList& regels)
{
    clear();
    addItems(regels);
    // The focus rectangle starts on the first entry, where the keys start:
    // Enter chooses it, the first arrow key selects it.
    if (count() > 0)
        setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void Lijst::mousePressEvent(QMouseEvent* e)
{
    QListWidget::mousePressEvent(e);
    emit gekozen();
}

void Lijst::keyPressEvent(QKeyEvent* e)
{
    const bool nietsGekozen = selectedItems().isEmpty();
    // Before any entry has the focus rectangle, every key starts at the first.
    if (!currentIndex().isValid() && count() > 0)
        setCurrentRow(0, QItemSelectionModel::NoUpdate);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter chooses the entry with the focus rectangle, also when no key
        // or click has selected it yet.
        if (nietsGekozen && currentItem())
            setCurrentItem(currentItem(), QItemSelectionModel::ClearAndSelect);
        emit gekozen();
        return;
    }
    static constexpr std::array Verplaatsen = {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down,
                                               Qt::Key_PageUp, Qt::Key_PageDown};
    const bool verplaatst = std::find(Verplaatsen.begin(), Verplaatsen.end(), e->key()) != Verplaatsen.end();
    // With nothing selected the first arrow selects the entry with the focus
    // rectangle, as the classic list box does, rather than pass it by: Down
    // on a fresh list is the first pupil, not the second.
    if (nietsGekozen && currentItem() && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
        setCurrentItem(currentItem(), QItemSelectionModel::ClearAndSelect);
        return;
    }
    QListWidget::keyPressEvent(e);
    // The classic list box selects the entry that a key moves to, also when it
    // had the focus rectangle already (Home on the first entry): Enter then
    // chooses what is shown selected. Qt leaves such an entry unselected.
    if (verplaatst && currentItem() && !currentItem()->isSelected())
        setCurrentItem(currentItem(), QItemSelectionModel::ClearAndSelect);
}
