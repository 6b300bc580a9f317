// SPDX-License-Identifier: EUPL-1.2
#include "QtDialoog.h"

#include "Podium.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtMath>

#include <limits>

#include <utility>
#include <vector>

namespace {

QMessageBox::Icon qtIcoon(Icoon i)
{
    switch (i) {
    case Icoon::Informatie: return QMessageBox::Information;
    case Icoon::Waarschuwing: return QMessageBox::Warning;
    case Icoon::Vraag: return QMessageBox::Question;
    case Icoon::Fout: return QMessageBox::Critical;
    case Icoon::Geen: break;
    }
    return QMessageBox::NoIcon;
}

QString knoptekst(Antwoord a)
{
    switch (a) {
    case Antwoord::OK: return QStringLiteral("OK");
    case Antwoord::Annuleren: return QStringLiteral("Annuleren");
    case Antwoord::Ja: return QStringLiteral("Ja");
    case Antwoord::Nee: return QStringLiteral("Nee");
    }
    return {};
}

// The boxes' texts use CR, CR LF or LF CR as their line breaks; Qt wants LF.
QString regels(QString tekst)
{
    tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    tekst.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return tekst;
}

// A label is as wide as its longest line, up to the screen: a message box
// wraps a text at half the screen's width, which breaks the lines the texts
// break themselves and leaves single words on lines of their own. Measured on
// the label itself, whose scale the drawing has: at 2.25 times the letters
// come out wider than the unscaled font says, and ran into the border.
void zetBreedte(QLabel* label, const QString& tekst)
{
    if (!label)
        return;
    label->ensurePolished();
    const QFontMetricsF maat(label->font(), label);
    qreal langste = 0;
    for (const QString& regel : tekst.split(QLatin1Char('\n')))
        langste = qMax(langste, maat.horizontalAdvance(regel));
    // What an icon and the margins beside the text take.
    constexpr int Rand = 100;
    const QScreen* scherm = label->screen();
    const int ruimte = scherm ? scherm->availableGeometry().width() - Rand : std::numeric_limits<int>::max();
    label->setMinimumWidth(qMin(qCeil(langste) + 4, ruimte));
}

// Puts the box centred on plek of the stage, inside the stage where it fits.
// Its size is known only once it is shown: shown first (modal already, as
// exec would make it), then moved, before anyone can click it.
void plaats(QMessageBox& box, const QRect& plek)
{
    QWidget* ouder = box.parentWidget();
    QWidget* podium = ouder ? ouder->findChild<Podium*>() : nullptr;
    if (!podium)
        podium = ouder;
    if (!podium)
        return;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    const QRect toneel(podium->mapToGlobal(QPoint(0, 0)), podium->size());
    const QSize maat = box.frameGeometry().size();
    QRect r(QPoint(0, 0), maat);
    r.moveCenter(podium->mapToGlobal(plek.center()));
    r.moveRight(qMin(r.right(), toneel.right()));
    r.moveLeft(qMax(r.left(), toneel.left()));
    r.moveBottom(qMin(r.bottom(), toneel.bottom()));
    r.moveTop(qMax(r.top(), toneel.top()));
    box.move(r.topLeft());
}

} // namespace

void QtDialoog::piep()
{
    QApplication::beep();
}

Antwoord QtDialoog::toonBox(const Melding& m)
{
    QMessageBox box(qtIcoon(m.icoon), m.titel, regels(m.tekst), QMessageBox::NoButton, m_ouder());
    // The texts hold names that pupils choose ("<s>Jan", "Jansen<!--"): shown
    // as typed, never taken for markup.
    box.setTextFormat(Qt::PlainText);
    zetBreedte(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")), regels(m.tekst));
    std::vector<std::pair<QPushButton*, Antwoord>> knoppen;
    auto voegToe = [&](Antwoord a, QMessageBox::ButtonRole rol) {
        // A caption may hold a class name: its "&" is shown, not taken for a shortcut.
        const auto n = static_cast<qsizetype>(knoppen.size());
        const QString tekst = n < m.knopteksten.size() ? QString(m.knopteksten[n]).replace(QLatin1Char('&'), QLatin1String("&&")) : knoptekst(a);
        knoppen.emplace_back(box.addButton(tekst, rol), a);
    };
    switch (m.knoppen) {
    case Knoppen::OK: voegToe(Antwoord::OK, QMessageBox::AcceptRole); break;
    case Knoppen::OKAnnuleren:
        voegToe(Antwoord::OK, QMessageBox::AcceptRole);
        voegToe(Antwoord::Annuleren, QMessageBox::RejectRole);
        break;
    case Knoppen::JaNee:
        voegToe(Antwoord::Ja, QMessageBox::YesRole);
        voegToe(Antwoord::Nee, QMessageBox::NoRole);
        break;
    case Knoppen::JaNeeAnnuleren:
        voegToe(Antwoord::Ja, QMessageBox::YesRole);
        voegToe(Antwoord::Nee, QMessageBox::NoRole);
        voegToe(Antwoord::Annuleren, QMessageBox::RejectRole);
        break;
    }
    const Antwoord standaard = m.standaard.value_or(knoppen.front().second);
    for (auto& [knop, a] : knoppen) {
        if (a == standaard)
            box.setDefaultButton(knop);
    }
    // Escape answers Cancel or No, or OK when there is nothing else.
    box.setEscapeButton(knoppen.back().first);
    if (!m.plek.isEmpty())
        plaats(box, m.plek);
    box.exec();
    for (auto& [knop, a] : knoppen) {
        if (box.clickedButton() == knop)
            return a;
    }
    return knoppen.back().second;
}

std::optional<QString> QtDialoog::toonInvoer(const QString& prompt, const QString& titel, const QString& standaard)
{
    QInputDialog box(m_ouder());
    box.setWindowTitle(titel);
    box.setLabelText(regels(prompt));
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        zetBreedte(label, regels(prompt));
    }
    box.setTextValue(standaard);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Annuleren"));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
