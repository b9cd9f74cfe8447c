// A chart for assistive tools: a table with a row per bar and three columns (what the bar
// counts, cards, share), the current bar's row selected and, with the focus, its first cell
// focused.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "ui/common/AccessibleLeaf.h"
#include "ui/dialogs/deck/ChartView.h"

namespace tabrillo {

namespace {

// The count comes back as int because Qt's table interface works with int rows and the bounds
// checks here compare with int.
int Rows(const ChartView* chart) {
    return static_cast<int>(chart->Bars().size());
}

// One cell of the table. It keeps only its row and column and reads text, place and selection from
// the chart at each call, so new figures show without touching the cell. After the chart shrinks,
// a cell whose row lies past the last bar turns invalid: with 5 bars left, row 6 gives no text, an
// empty rectangle and the invalid state.
class ChartCellAccessible : public AccessibleLeaf<ChartView>, public QAccessibleTableCellInterface {
  public:
    ChartCellAccessible(ChartView* chart, int row, int column)
        : AccessibleLeaf(chart), row_(row), column_(column) {}

    bool isValid() const override { return owner_ && row_ < Rows(owner_); }
    QString text(QAccessible::Text t) const override {
        // Name and value both answer with the cell's text; other kinds of text stay empty.
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        return owner_->CellText(row_, column_);
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        // The three cells of a row share the rectangle of the whole row, moved to screen
        // coordinates, which Qt's accessibility interface expects.
        const QRect r = owner_->RowRect(row_);
        return QRect(owner_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        // Only the first cell of the current row can be focused, which matches focusChild() and
        // the child index sent by NotifyFocus().
        s.focused = s.selected && column_ == 0 && owner_->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast to the table cell base must come before the change to void*: the two bases lie
        // at different addresses, and the caller turns the pointer straight back into that
        // interface.
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return owner_ && owner_->CurrentRow() == row_; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    int row_;
    int column_;
};

// The chart as a table. It holds no state of its own: the chart's current row serves as the
// selection, so at most one row is selected and a column never is.
class ChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit ChartAccessible(ChartView* chart) : QAccessibleWidget(chart, QAccessible::Table) {}
    ChartView* chart() const { return static_cast<ChartView*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Children are numbered row by row, three to a row: index 7 is row 2, column 1.
        // CellInterface() and NotifyFocus() count the same way, so a change here must be made
        // there too.
        return cellAt(index / ChartView::kColumns, index % ChartView::kColumns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexOfChild(this, child);
    }
    QAccessibleInterface* focusChild() const override {
        return chart()->hasFocus() && chart()->CurrentRow() >= 0 ? cellAt(chart()->CurrentRow(), 0)
                                                                 : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return chart()->CellInterface(row, column);
    }
    int selectedCellCount() const override {
        return chart()->CurrentRow() >= 0 ? columnCount() : 0;
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        // With no current row the count is 0, so the loop never asks for a cell of row -1.
        for (int c = 0; c < selectedCellCount(); ++c) cells << cellAt(chart()->CurrentRow(), c);
        return cells;
    }
    QString columnDescription(int column) const override { return chart()->ColumnHeading(column); }
    QString rowDescription(int row) const override { return chart()->CellText(row, 0); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return chart()->CurrentRow() >= 0 ? 1 : 0; }
    int columnCount() const override { return ChartView::kColumns; }
    int rowCount() const override { return Rows(chart()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        return chart()->CurrentRow() >= 0 ? QList<int>{chart()->CurrentRow()} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return chart()->CurrentRow() == row; }
    bool selectRow(int row) override {
        // SetCurrentRow() ignores a row past the last bar, so the comparison after it reports
        // whether the selection really moved.
        chart()->SetCurrentRow(row);
        return chart()->CurrentRow() == row;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override {
        if (chart()->CurrentRow() != row)
            return false;
        // -1 is the chart's value for no current row; a row that isn't the current one is refused
        // above and changes nothing.
        chart()->SetCurrentRow(-1);
        return true;
    }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

QAccessibleInterface* ChartFactory(const QString& key, QObject* object) {
    // Qt passes the class name with its namespace. Null for other classes lets Qt go on to its
    // other factories.
    if (key == QLatin1String("tabrillo::ChartView") && object != nullptr && object->isWidgetType())
        return new ChartAccessible(static_cast<ChartView*>(object));
    return nullptr;
}

}  // namespace

void InstallChartAccessibility() {
    // The initialiser of a static local runs once, so each chart's constructor may call this and
    // the factory is still installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(ChartFactory);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* ChartView::CellInterface(int row, int column) {
    // Checked before the slot is worked out, as column 3 of row 0 would otherwise land on slot 3,
    // which belongs to row 1, column 0.
    if (row < 0 || row >= static_cast<int>(bars_.size()) || column < 0 || column >= kColumns)
        return nullptr;
    return interfaces_.At(static_cast<std::size_t>(row * kColumns + column),
                          [&] { return new ChartCellAccessible(this, row, column); });
}

}  // namespace tabrillo
