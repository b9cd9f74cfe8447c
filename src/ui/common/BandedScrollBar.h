#pragma once

#include <QRect>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace tabrillo {

// Qt's raster engine hands every fill of 96 rows or more to a thread pool and waits for it; a log
// box and its scroll bar repainted for each new line spent more time waking threads than drawing.
// These widgets paint in bands of kPaintBand rows, which keeps every fill on the GUI thread.
inline constexpr int kPaintBand = 90;

// Calls paint once per band of the region, each band at most kPaintBand rows high.
template <typename Paint>
void ForEachBand(const QRegion& region, Paint paint) {
    for (const QRect& r : region) {
        for (int y = r.top(); y <= r.bottom(); y += kPaintBand) {
            paint(QRect(r.left(), y, r.width(), std::min(kPaintBand, r.bottom() - y + 1)));
        }
    }
}

// A scroll bar that paints in bands, and when only its handle moved or changed length (a line
// added to the log), only where the handle was and is. It tracks its own hovered and pressed
// parts to look as the standard one does.
class BandedScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit BandedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void sliderChange(SliderChange change) override;

  private:
    QStyle::SubControl ControlAt(QPoint pos) const;
    QRect HandleRect() const;
    QRect handle_;  // where the handle was last drawn
    QStyle::SubControl hovered_ = QStyle::SC_None;
    QStyle::SubControl pressed_ = QStyle::SC_None;
};

}  // namespace tabrillo
