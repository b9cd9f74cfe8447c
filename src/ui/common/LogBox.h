#pragma once

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QString>

namespace tabrillo {

// Qt's raster engine hands every fill of 96 rows or more to a thread pool and waits for it; a log box and its scroll bar repainted for each new line spent more time waking threads
// than drawing. These widgets paint in bands of kPaintBand rows, which keeps every fill on the
// GUI thread.
inline constexpr int kPaintBand = 90;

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

// The game log: a text box the user may type into, with lines appended at its end. Appending
// costs the same whatever the log's length: the text goes into the document at once (readers see
// it at once), only the new lines are repainted, and the scrolling to the end is done once per
// event-loop turn, however many lines came in that turn. The log keeps at least maxLines lines;
// older ones are dropped in slices, so a long game never exhausts memory.
class LogBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit LogBox(int maxLines, QWidget* parent = nullptr);

    // Appends text (whole lines ending in "\n") at the end of the log.
    void Append(const QString& text);
    // The whole log becomes text (whole lines ending in "\n"), scrolled to its end.
    void Replace(const QString& text);
    // Takes the last count lines away (all there are, when fewer).
    void RemoveLastLines(int count);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void FinishAppends();
    void DropOldLines();
    int maxLines_;
    bool scrollPending_ = false;
};

}  // namespace tabrillo
