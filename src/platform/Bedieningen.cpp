#include "Bedieningen.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <array>

void zetTekstkleur(QWidget* w, const QColor& kleur)
{
    QPalette p = w->palette();
    for (auto rol : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        p.setColor(QPalette::Active, rol, kleur), p.setColor(QPalette::Inactive, rol, kleur);
    w->setPalette(p);
}

void zetAchtergrond(QWidget* w, const QColor& kleur)
{
    QPalette p = w->palette();
    for (auto rol : {QPalette::Button, QPalette::Window, QPalette::Base})
        p.setColor(rol, kleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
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

QColor Knop::tekstkleur() const
{
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

Optie3D::Optie3D(QWidget* ouder, const QString& naam, const QRect& r, const QString& opschrift, double punten)
    : QRadioButton(opschrift, ouder)
{
    plaats(this, naam, r, punten);
}

QColor Optie3D::tekstkleur() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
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
}

void Tekstvak::zetZonderRand()
{
    setFrame(false);
}

void Tekstvak::keyPressEvent(QKeyEvent* e)
{
    if (bijToetsNeer && bijToetsNeer(e->key()))
        return;
    if (bijToetsAanslag) {
        int code = 0;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            code = 13;
        else if (e->key() == Qt::Key_Backspace)
            code = 8;
        else if (!e->text().isEmpty() && e->text().at(0).isPrint())
            code = e->text().at(0).unicode();
        if (code != 0) {
            const int door = bijToetsAanslag(code);
            if (door == 0)
                return;
            if (door != code) {
                if (door == 8)
                    backspace();
                else if (door != 13)
                    insert(QString(QChar(door)));
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(e);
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
}

void Lijst::mousePressEvent(QMouseEvent* e)
{
    QListWidget::mousePressEvent(e);
    emit gekozen();
}

void Lijst::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit gekozen();
        return;
    }
    static constexpr std::array Verplaatsen = {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down,
                                               Qt::Key_PageUp, Qt::Key_PageDown};
    const bool verplaatst = std::find(Verplaatsen.begin(), Verplaatsen.end(), e->key()) != Verplaatsen.end();
    // Before any entry has the focus rectangle, Qt would send every one of these
    // keys to the first entry; End must reach the last.
    if (verplaatst && !currentIndex().isValid() && count() > 0)
        setCurrentRow(0, QItemSelectionModel::NoUpdate);
    QListWidget::keyPressEvent(e);
    // The classic list box selects the entry that a key moves to, also when it
    // had the focus rectangle already (Home on the first entry): Enter then
    // chooses what is shown selected. Qt leaves such an entry unselected.
    if (verplaatst && currentItem() && !currentItem()->isSelected())
        setCurrentItem(currentItem(), QItemSelectionModel::ClearAndSelect);
}
