// SPDX-License-Identifier: EUPL-1.2
#include "Leestabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

namespace {

// Declared ahead because the cell's window, parent, table, text and rect need the table interface,
// which is defined further on.
class TabelToegang;

// One cell: its text, where it stands; no control of its own behind it.
class CelToegang : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The cell holds only its row, column and a raw pointer to the table interface. The table
    // deletes its cells before it goes, so none is left pointing at it.
    CelToegang(TabelToegang* tabel, int rij, int kolom) : m_tabel(tabel), m_rij(rij), m_kolom(kolom) {}

    bool isValid() const override { return true; }
    // A cell has no QObject behind it, so Qt identifies it only by the id it gets when registered.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    // A cell offers only the table-cell interface; every other interface type gets nullptr.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_kolom; }
    int rowIndex() const override { return m_rij; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TabelToegang* m_tabel;
    int m_rij;
    int m_kolom;
};

class TabelToegang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The connection's context is the widget itself, so it ends with the widget. Because the
    // lambda captures this, the destructor also disconnects it explicitly.
    explicit TabelToegang(Leestabel* t) : QAccessibleWidget(t, QAccessible::Table)
    {
        // Made anew when the cells change: a reader asks for them again.
        m_verbinding = QObject::connect(t, &Leestabel::veranderd, t, [this] { vergeetCellen(); });
    }
    // The connection is cut first, so a late veranderd cannot reach a half-destroyed object. Then
    // every registered cell is deleted while its pointer to this table still holds.
    ~TabelToegang() override
    {
        QObject::disconnect(m_verbinding);
        vergeetCellen();
    }

    Leestabel* tabel() const { return static_cast<Leestabel*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    // Every cell is a child, counted row by row.
    int childCount() const override { return tabel()->rijen() * tabel()->kolommen(); }
    QAccessibleInterface* child(int i) const override
    {
        const int k = tabel()->kolommen();
        // Child i is row i / k, column i % k. With 3 columns, child 7 is row 2, column 1. The k ==
        // 0 test keeps an empty header row from dividing by zero.
        return k == 0 || i < 0 || i >= childCount() ? nullptr : cellAt(i / k, i % k);
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        // The const_cast is needed because tableCellInterface() is not const. The sum reverses
        // child(), so indexOfChild(child(i)) gives i again.
        if (const auto* c = const_cast<QAccessibleInterface*>(kind)->tableCellInterface())
            return c->rowIndex() * tabel()->kolommen() + c->columnIndex();
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Cells are made lazily, on the first question, and cached under the key rij * kolommen +
    // kolom. A second question for the same place returns the same registered interface.
    QAccessibleInterface* cellAt(int rij, int kolom) const override
    {
        if (rij < 0 || kolom < 0 || rij >= tabel()->rijen() || kolom >= tabel()->kolommen())
            return nullptr;
        const int sleutel = rij * tabel()->kolommen() + kolom;
        if (const auto it = m_cellen.constFind(sleutel); it != m_cellen.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto* cel = new CelToegang(const_cast<TabelToegang*>(this), rij, kolom);
        // Once registered, the cell is owned by Qt's accessibility cache. Only its id is kept
        // here, and the interface is looked up again by that id.
        m_cellen.insert(sleutel, QAccessible::registerAccessibleInterface(cel));
        return cel;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int kolom) const override { return tabel()->kop(kolom); }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return tabel()->kolommen(); }
    int rowCount() const override { return tabel()->rijen(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Any model change drops the cached cells, as veranderd does.
    void modelChange(QAccessibleTableModelChangeEvent*) override { vergeetCellen(); }

private:
    // The ids are copied and the hash cleared before any deletion. Each cell is then deleted
    // through Qt by its id, not with delete.
    void vergeetCellen()
    {
        const auto ids = m_cellen.values();
        m_cellen.clear();
        for (QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Mutable because the const cellAt fills the cache.
    mutable QHash<int, QAccessible::Id> m_cellen;
    QMetaObject::Connection m_verbinding;
};

QWindow* CelToegang::window() const
{
    return m_tabel->window();
}

QAccessibleInterface* CelToegang::parent() const
{
    return m_tabel;
}

QAccessibleInterface* CelToegang::table() const
{
    return m_tabel;
}

QString CelToegang::text(QAccessible::Text t) const
{
    // Only the name carries the cell's text. Leestabel::cel gives an empty string for a row or
    // column that is not there.
    return t == QAccessible::Name ? m_tabel->tabel()->cel(m_rij, m_kolom) : QString();
}

QRect CelToegang::rect() const
{
    // The whole table's place: the drawing has the cells, not this control.
    return m_tabel->rect();
}

// Qt asks this factory for every QObject class it makes an interface for. Any class other than
// Leestabel gets nullptr.
QAccessibleInterface* fabriek(const QString& klasse, QObject* o)
{
    if (klasse == QLatin1String("Leestabel"))
        return new TabelToegang(static_cast<Leestabel*>(o));
    return nullptr;
}

} // namespace

Leestabel::Leestabel(QWidget* ouder, const QString& objectnaam) : QWidget(ouder)
{
    // The static's initializer runs once, on the first construction, so the factory is installed a
    // single time however many tables exist.
    static const bool klaar = (QAccessible::installFactory(fabriek), true);
    Q_UNUSED(klaar);
    setObjectName(objectnaam);
    // Clicks pass through to the drawing below, and the control never takes focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Leestabel::zetInhoud(const QString& naam, const QStringList& kolomkoppen, const QList<QStringList>& rijen)
{
    // Identical content returns early: no signal, no event, and the cached cells stay as they are.
    if (naam == accessibleName() && kolomkoppen == m_koppen && rijen == m_rijen)
        return;
    m_koppen = kolomkoppen;
    m_rijen = rijen;
    setAccessibleName(naam);
    // The signal drops the cached cells before the reset is announced, so a screen reader that
    // asks again gets cells built from the new rows.
    emit veranderd();
    // The reset event is only built when an assistive client is listening.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent e(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&e);
    }
}
