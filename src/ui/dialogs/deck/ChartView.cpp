/*
 * Draws a list of bars in one of three shapes and gives the same figures as table text.
 * ComputeLayout() works out the rectangles anew from the widget's size, font and bars; painting,
 * mouse hits, BarRect() and RowRect() all use it, so they agree on where things lie. Keys, mouse
 * and assistive tools move the current row through SetCurrentRow(), which repaints and reports the
 * new focus. SetBars() replaces the data, keeps the current row in range and tells assistive tools
 * when the number of rows has changed.
 */
#include "ui/dialogs/deck/ChartView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>

#include "ui/dialogs/deck/DeckTexts.h"

namespace tabrillo {
namespace {

constexpr int kMargin = 4;
constexpr int kGap = 4;

// The bar's length in whole pixels: a bar of any count shows at least one.
int Scaled(long long value, long long most, int room) {
    // A chart whose values are all zero has a most of 0, which must not reach the division, and a
    // very small widget can leave no room.
    if (value <= 0 || most <= 0 || room <= 0)
        return 0;
    const double share = static_cast<double>(value) / static_cast<double>(most);
    // For example 3 of 4 in 100 pixels gives 75, while 1 of 300 rounds to 0 and is lifted to 1.
    return std::max(1, static_cast<int>(std::lround(share * room)));
}

// A frame one pixel darker around the fill, so a pale bar shows on a pale window; both drawn
// as filled rectangles, which land on whole device pixels at every scale.
void FillBar(QPainter& p, const QRect& r, const QColor& colour) {
    if (r.isEmpty())
        return;
    p.fillRect(r, colour.darker(160));
    // A bar two pixels wide or high has no inside left once the frame is taken off, so it stays in
    // the darker colour alone.
    if (r.width() > 2 && r.height() > 2)
        p.fillRect(r.adjusted(1, 1, -1, -1), colour);
}

}  // namespace

void InstallChartAccessibility();

ChartView::ChartView(Shape shape, const QString& name, const QString& heading, QWidget* parent)
    : QWidget(parent), shape_(shape), heading_(heading) {
    // The factory has to be in place before an assistive tool first asks for this chart.
    InstallChartAccessibility();
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
    // Drawn straight on the window's background: a fill of its own would cost a second pass
    // over the whole chart each time the window is painted.
}

ChartView::~ChartView() {
    // The cells read from this chart through their owner, so this runs while the chart's members
    // are all still there.
    interfaces_.Forget();
}

void ChartView::SetBars(std::vector<Bar> bars) {
    // Compared before the move below, which replaces the old list.
    const bool reshaped = bars.size() != bars_.size();
    bars_ = std::move(bars);
    // A current row past the new end moves to the last bar: row 7 of 8 becomes row 4 of 5, and
    // with no bars left it becomes -1. The cast matters, since -1 compared with an unsigned size
    // would count as a huge number.
    if (current_ >= static_cast<int>(bars_.size()))
        current_ = static_cast<int>(bars_.size()) - 1;
    // Only the number of bars matters here: cells look up their text by row, and sizeHint()
    // depends on the count and the font, so new figures in the same number of bars need just the
    // repaint.
    if (reshaped) {
        interfaces_.Forget();
        updateGeometry();
        if (QAccessible::isActive()) {
            QAccessibleEvent e(this, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&e);
        }
    }
    update();
}

QString ChartView::CellText(int row, int column) const {
    // A row out of range gives empty text, so rowDescription() may pass a row on unchecked.
    if (row < 0 || row >= static_cast<int>(bars_.size()))
        return {};
    switch (column) {
        case 0:
            return bars_[static_cast<std::size_t>(row)].label;
        case 1:
            return ValueText(row);
        default:
            return ShareText(row);
    }
}

QString ChartView::ColumnHeading(int column) const {
    return column == 0   ? heading_
           : column == 1 ? QCoreApplication::translate("DeckEditor", "Cards")
                         : QCoreApplication::translate("DeckEditor", "Share");
}

void ChartView::SetCurrentRow(int row) {
    // -1 clears the current row. Anything else out of range is ignored and the old row stays.
    if (row < -1 || row >= static_cast<int>(bars_.size()))
        return;
    current_ = row;
    // Comes after the assignment, as the notice is built from current_.
    NotifyFocus();
    update();
}

long long ChartView::Total() const {
    long long total = 0;
    // A negative value counts as nothing, so it can't shrink the total.
    for (const Bar& b : bars_) total += std::max(b.value, 0LL);
    return total;
}

QString ChartView::ValueText(int i) const {
    return QString::number(bars_[static_cast<std::size_t>(i)].value);
}

QString ChartView::ShareText(int i) const {
    const long long total = Total();
    // Without any cards there is no share to work out, and the division below would be by zero.
    if (total == 0)
        return QCoreApplication::translate("DeckEditor", "none");
    const double share = 100.0 * static_cast<double>(bars_[static_cast<std::size_t>(i)].value) /
                         static_cast<double>(total);
    // Each share is rounded by itself, so the column need not add up to 100: three equal bars show
    // 33 % each.
    return QCoreApplication::translate("DeckEditor", "%1 %").arg(std::lround(share));
}

QColor ChartView::BarColour(int i) const {
    const QColor c = bars_[static_cast<std::size_t>(i)].colour;
    // The palette is asked at each painting, so a bar without a colour of its own follows a change
    // of theme.
    return c.isValid() ? c : palette().color(QPalette::Highlight);
}

// Gives the rectangles for the present size. The four lists are filled in step, so index i means
// the same bar in each of them.
ChartView::Layout ChartView::ComputeLayout() const {
    Layout l;
    const int n = static_cast<int>(bars_.size());
    const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QFontMetrics fm = fontMetrics();
    const int h = fm.height();
    long long most = 0;
    for (const Bar& b : bars_) most = std::max(most, b.value);
    if (n == 0 || area.isEmpty())
        return l;
    switch (shape_) {
        case Shape::Columns: {
            // Whole pixels only: 8 bars in 200 pixels get slots of 25 with bars 16 wide, set in by
            // 4. A remainder of the division stays free at the right.
            const int slot = std::max(1, area.width() / n);
            const int barWidth = std::max(2, slot * 2 / 3);
            // One text line is kept above the tallest bar for its count and one below the bars for
            // the labels. QRect::bottom() is the last row inside the rectangle, hence the + 1 in
            // room.
            const int plotTop = area.top() + h;
            const int plotBottom = area.bottom() - h - 2;
            const int room = plotBottom - plotTop + 1;
            for (int i = 0; i < n; ++i) {
                const int x = area.left() + i * slot;
                const int height = Scaled(bars_[static_cast<std::size_t>(i)].value, most, room);
                l.cells.emplace_back(x, area.top(), slot, area.height());
                l.bars.emplace_back(x + (slot - barWidth) / 2, plotBottom - height + 1, barWidth,
                                    height);
                // The count ends one clear pixel row above its bar. For a bar of no height it
                // stands just above the base line.
                l.values.emplace_back(x, plotBottom - height - h, slot, h);
                l.labels.emplace_back(x, plotBottom + 3, slot, h);
            }
            break;
        }
        case Shape::Rows: {
            int labelWidth = 0;
            int valueWidth = 0;
            for (int i = 0; i < n; ++i) {
                labelWidth = std::max(
                    labelWidth, fm.horizontalAdvance(bars_[static_cast<std::size_t>(i)].label));
                valueWidth = std::max(valueWidth, fm.horizontalAdvance(ValueText(i)));
            }
            // A pixel to spare: text measured to the pixel may still be cut when drawn.
            labelWidth = std::min(labelWidth + kGap + 2, area.width() / 2);
            // Rows shrink to fit but don't grow past h + 6, the height sizeHint() asks for: with h
            // at 16, four bars in 200 pixels get 22 each, not 50.
            const int row = std::clamp(area.height() / n, 1, h + 6);
            const int barLeft = area.left() + labelWidth;
            // The longest bar stops early enough for the widest count to fit behind it.
            const int room = area.right() - kGap - valueWidth - barLeft;
            for (int i = 0; i < n; ++i) {
                const int y = area.top() + i * row;
                const int width = Scaled(bars_[static_cast<std::size_t>(i)].value, most, room);
                l.cells.emplace_back(area.left(), y, area.width(), row);
                l.labels.emplace_back(area.left(), y, labelWidth - kGap, row);
                // Two clear pixels above and below part neighbouring bars, as long as the row is
                // high enough for them.
                l.bars.emplace_back(barLeft, y + 2, width, std::max(1, row - 4));
                l.values.emplace_back(barLeft + width + kGap, y, valueWidth + kGap, row);
            }
            break;
        }
        case Shape::Split: {
            const long long total = Total();
            const QRect whole(area.left(), area.top(), area.width(), 2 * h);
            int x = area.left();
            long long before = 0;
            const int legend = whole.bottom() + kGap + 1;
            // The legend lines share what is left under the bar, each at least one pixel and at
            // most h + 4 high.
            const int row = std::clamp((area.bottom() - legend + 1) / n, 1, h + 4);
            for (int i = 0; i < n; ++i) {
                // Each share ends where the running total says, so the shares fill the bar.
                before += std::max(bars_[static_cast<std::size_t>(i)].value, 0LL);
                // Rounding the running total keeps errors from adding up: three equal shares of
                // 100 pixels end at 33, 67 and 100. A bar of no value adds nothing, so it ends
                // where it starts and isn't drawn.
                const int end =
                    total > 0 ? area.left() + Scaled(before, total, area.width()) : area.left();
                l.bars.emplace_back(x, whole.top(), end - x, whole.height());
                x = end;
                const QRect line(area.left(), legend + i * row, area.width(), row);
                l.cells.push_back(line);
                l.labels.push_back(line.adjusted(h + kGap, 0, 0, 0));
                // The swatch is a square centred in its line; the label starts h + kGap in, clear
                // of it.
                l.values.emplace_back(line.left(), line.top() + (row - h) / 2 + 2, h - 4, h - 4);
            }
            break;
        }
    }
    return l;
}

QRect ChartView::BarRect(int i) const {
    const Layout l = ComputeLayout();
    if (i < 0 || i >= static_cast<int>(l.bars.size()))
        return {};
    return l.bars[static_cast<std::size_t>(i)];
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Layout l = ComputeLayout();
    const QColor text = palette().color(QPalette::Text);
    p.setPen(text);
    if (bars_.empty()) {
        p.drawText(rect(), Qt::AlignCenter,
                   QCoreApplication::translate("DeckEditor", "No cards in the deck."));
        return;
    }
    const int current = current_;
    for (int i = 0; i < static_cast<int>(bars_.size()); ++i) {
        const auto k = static_cast<std::size_t>(i);
        FillBar(p, l.bars[k], BarColour(i));
        p.setPen(text);
        switch (shape_) {
            case Shape::Columns:
                p.drawText(l.values[k], Qt::AlignHCenter | Qt::AlignBottom, ValueText(i));
                p.drawText(l.labels[k], Qt::AlignHCenter | Qt::AlignTop, bars_[k].label);
                break;
            case Shape::Rows:
                // ComputeLayout() holds the label column to half the width, so a long label may
                // have to be cut with an ellipsis.
                p.drawText(
                    l.labels[k], Qt::AlignLeft | Qt::AlignVCenter,
                    fontMetrics().elidedText(bars_[k].label, Qt::ElideRight, l.labels[k].width()));
                p.drawText(l.values[k], Qt::AlignLeft | Qt::AlignVCenter, ValueText(i));
                break;
            case Shape::Split:
                FillBar(p, l.values[k], BarColour(i));  // the legend's swatch
                // The three texts go in with one arg() call, so a label that happens to contain %2
                // isn't filled in by mistake.
                p.drawText(l.labels[k], Qt::AlignLeft | Qt::AlignVCenter,
                           QCoreApplication::translate("DeckEditor", "%1: %2 (%3)")
                               .arg(bars_[k].label, ValueText(i), ShareText(i)));
                break;
        }
    }
    // Drawn after the bars so that they don't cover it. In the Split shape the frame goes round
    // the legend line, as that is what the cells hold there.
    if (hasFocus() && current >= 0 && current < static_cast<int>(l.cells.size())) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = l.cells[static_cast<std::size_t>(current)];
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

QSize ChartView::sizeHint() const {
    const int h = fontMetrics().height();
    // An empty chart asks for the room of one bar, which leaves space for its message.
    const int n = std::max(1, static_cast<int>(bars_.size()));
    switch (shape_) {
        case Shape::Columns:
            return QSize(std::max(160, n * 26), 7 * h);
        case Shape::Rows:
            return QSize(200, n * (h + 6) + 2 * kMargin);
        case Shape::Split:
            break;
    }
    // The same sum as the Split layout: the bar two lines high, the gap, h + 4 for each legend
    // line and both margins.
    return QSize(200, 2 * h + kGap + n * (h + 4) + 2 * kMargin);
}

QSize ChartView::minimumSizeHint() const {
    const int h = fontMetrics().height();
    return QSize(120, shape_ == Shape::Columns ? 5 * h : 3 * h);
}

QRect ChartView::RowRect(int i) const {
    const Layout l = ComputeLayout();
    if (i < 0 || i >= static_cast<int>(l.cells.size()))
        return {};
    return l.cells[static_cast<std::size_t>(i)];
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    const int n = static_cast<int>(bars_.size());
    if (n == 0) {
        // The base class leaves the key unhandled, so the parent widget can still use it.
        QWidget::keyPressEvent(event);
        return;
    }
    const int at = current_ < 0 ? 0 : current_;
    // Upright bars lie side by side: Left and Right move between them too.
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            // With no current row, as after an assistive tool has cleared it, the first arrow key
            // goes to the first bar. The ends don't wrap round.
            SetCurrentRow(current_ < 0 ? 0 : std::max(0, at - 1));
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            SetCurrentRow(current_ < 0 ? 0 : std::min(n - 1, at + 1));
            return;
        case Qt::Key_Home:
            SetCurrentRow(0);
            return;
        case Qt::Key_End:
            SetCurrentRow(n - 1);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    const Layout l = ComputeLayout();
    for (int i = 0; i < static_cast<int>(l.cells.size()); ++i) {
        if (l.cells[static_cast<std::size_t>(i)].contains(event->position().toPoint())) {
            // The focus comes first, as NotifyFocus() stays silent without it. If focusInEvent()
            // then picks row 0, the next line still moves on to the bar that was clicked.
            setFocus(Qt::MouseFocusReason);
            SetCurrentRow(i);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void ChartView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // A chart reached by keyboard needs a current row, or there would be nothing to frame or to
    // report.
    if (current_ < 0 && !bars_.empty())
        current_ = 0;
    NotifyFocus();
    update();
}

void ChartView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Repaints so that the frame round the current bar goes away.
    update();
}

void ChartView::NotifyFocus() {
    if (!QAccessible::isActive() || !hasFocus() || current_ < 0)
        return;
    QAccessibleEvent e(this, QAccessible::Focus);
    // The child index of the row's first cell, by the numbering ChartAccessible::child() undoes:
    // row 4 gives 12, and 12 is row 4, column 0.
    e.setChild(current_ * kColumns);
    QAccessible::updateAccessibility(&e);
}

}  // namespace tabrillo
