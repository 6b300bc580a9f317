// SPDX-License-Identifier: EUPL-1.2
#include "Toegang.h"

#include "Paneel3D.h"
#include "Voorlezen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

const char* const Wachtwoord = "wachtwoord";

class PaneelToegang : public QAccessibleWidget {
public:
    explicit PaneelToegang(Paneel3D* p) : QAccessibleWidget(p, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        // A panel that holds controls is a group of them; one that holds only its caption, a text.
        return widget()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) ? QAccessible::Grouping : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QString opschrift = static_cast<Paneel3D*>(widget())->opschrift();
            opschrift.replace(QLatin1Char('\r'), QLatin1Char(' '));
            return Voorlezen::inWoorden(opschrift);
        }
        return QAccessibleWidget::text(t);
    }
};

// A box that is a password box at times: then named, and empty to a screen
// reader whatever it holds.
class WachtwoordToegang : public QAccessibleWidget {
public:
    explicit WachtwoordToegang(QLineEdit* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    bool wachtwoord() const { return widget()->property(Wachtwoord).toBool(); }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.passwordEdit = wachtwoord();
        s.editable = true;
        s.focusable = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return wachtwoord() ? QString() : static_cast<QLineEdit*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* fabriek(const QString& klasse, QObject* o)
{
    if (klasse == QLatin1String("Paneel3D"))
        return new PaneelToegang(static_cast<Paneel3D*>(o));
    // Asked for the box's own class, before Qt's line edit answers for its base class.
    if (o->property(Wachtwoord).isValid() && klasse == QLatin1String(o->metaObject()->className()))
        if (auto* vak = qobject_cast<QLineEdit*>(o))
            return new WachtwoordToegang(vak);
    return nullptr;
}

} // namespace

namespace Toegang {

void installeer()
{
    static const bool klaar = (QAccessible::installFactory(fabriek), true);
    Q_UNUSED(klaar);
}

void zetWachtwoordvak(QWidget* vak, bool wachtwoord, const QString& naam)
{
    const bool eerste = !vak->property(Wachtwoord).isValid();
    vak->setProperty(Wachtwoord, wachtwoord);
    // What Qt made of the box while it was being built goes: the next
    // question gets the interface that follows the property.
    if (eerste)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(vak)));
    vak->setAccessibleName(naam);
}

} // namespace Toegang
