#pragma once

#include <QColor>
#include <QString>
#include <QTableView>
#include <vector>

class QStandardItemModel;

namespace tabrillo {

// A bar chart that is also a table. The bars are painted with QPainter at the screen's own
// resolution, edges on whole device pixels; the same numbers are the cells of a table model
// (what each bar counts, cards, share of all), so assistive tools read the chart as a table and
// the arrow keys move from bar to bar, the current bar framed.
class ChartView : public QTableView {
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

    // heading: what the first column holds ("Cost", "Colour"); name: the chart's own name.
    ChartView(Shape shape, const QString& name, const QString& heading, QWidget* parent = nullptr);

    void SetBars(std::vector<Bar> bars);
    const std::vector<Bar>& Bars() const { return bars_; }
    // Where bar i is drawn in the viewport (empty for a bar of no value).
    QRect BarRect(int i) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // A row's cells lie where its bar and labels are drawn.
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    struct Layout {
        std::vector<QRect> cells;  // all of a row: bar, label and value
        std::vector<QRect> bars;
        std::vector<QRect> labels;  // the label, and for Split the legend line
        std::vector<QRect> values;
        QRect splitBar;
    };
    Layout ComputeLayout() const;
    QString ValueText(int i) const;
    QString ShareText(int i) const;
    long long Total() const;
    QColor BarColour(int i) const;

    Shape shape_;
    std::vector<Bar> bars_;
    QStandardItemModel* model_;
};

}  // namespace tabrillo
