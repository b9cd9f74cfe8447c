#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

#include "ui/common/AccessibleLeaf.h"

class QAccessibleInterface;

namespace tabrillo {

// A bar chart that is also a table. The bars are painted with QPainter at the screen's own
// resolution, edges on whole device pixels; for assistive tools the chart is a table of the
// same numbers (what each bar counts, cards, share of all), and the arrow keys move from bar to
// bar, the current bar framed while the chart has the focus.
class ChartView : public QWidget {
    Q_OBJECT
  public:
    enum class Shape {
        Columns,  // upright bars side by side, labels under them
        Rows,     // lying bars one under the other, labels before them
        Split,    // one bar cut into shares, a legend line per share under it
    };
    struct Bar {
        QString label;
        long long value = 0;
        QColor colour;  // invalid: the palette's highlight
    };
    static constexpr int kColumns = 3;

    // heading: what the first column holds ("Cost", "Colour"); name: the chart's own name.
    ChartView(Shape shape, const QString& name, const QString& heading, QWidget* parent = nullptr);
    ~ChartView() override;

    void SetBars(std::vector<Bar> bars);
    const std::vector<Bar>& Bars() const { return bars_; }
    // Where bar i is drawn (empty for a bar of no value), and all of its row.
    QRect BarRect(int i) const;
    QRect RowRect(int i) const;

    // The table assistive tools read: row i, column 0 the label, 1 the count, 2 the share.
    QString CellText(int row, int column) const;
    QString ColumnHeading(int column) const;
    int CurrentRow() const { return current_; }
    void SetCurrentRow(int row);
    QAccessibleInterface* CellInterface(int row, int column);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    struct Layout {
        std::vector<QRect> cells;  // all of a row: bar, label and value
        std::vector<QRect> bars;
        std::vector<QRect> labels;  // the label, and for Split the legend line
        std::vector<QRect> values;  // for Split the legend's swatch
    };
    Layout ComputeLayout() const;
    QString ValueText(int i) const;
    QString ShareText(int i) const;
    long long Total() const;
    QColor BarColour(int i) const;
    void NotifyFocus();

    Shape shape_;
    QString heading_;
    std::vector<Bar> bars_;
    int current_ = -1;
    AccessibleLeaves interfaces_;  // of the drawn items, by slot
};

}  // namespace tabrillo
