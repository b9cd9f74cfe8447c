#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "ui/common/BandedScrollBar.h"
#include "ui/common/LogLines.h"

class QMenu;
class QTextLayout;

namespace tabrillo {

// Lines longer than this are shown cut, ending in "… [N more characters]": a line is laid out
// whole for the screen, and a message of megabytes would hold the window for minutes.
inline constexpr qsizetype kMaxShownLineChars = 4000;

// One log line from the core ("@ " + text + CR LF) as the log box shows it: decoded, cut for
// the screen when long, and broken into lines at each CR as the box wants them ("\n").
QString ScreenLogLine(const std::string& line);

// The game log: a view over a store of lines that lays out only the lines it shows, so adding a
// line costs the same however long the log is and however fast lines come. Text added goes into
// the store at once (readers see it at once); the scrolling to the end and the repaint happen
// once per event-loop turn, however many lines came in that turn, and the caret then stands at
// the end. The log keeps its newest maxLines lines; older ones are dropped one by one as new ones
// come. The user may select, copy and (unless read-only) type, cut, paste and delete as in any
// text box; the text is always plain. Assistive tools read it as an editable text.
class LogBox : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit LogBox(int maxLines, QWidget* parent = nullptr);
    ~LogBox() override;

    // Appends text (whole lines ending in "\n") at the end of the log.
    void Append(const QString& text);
    // The whole log becomes text (whole lines ending in "\n"), scrolled to its end.
    void Replace(const QString& text);
    // Takes the last count lines away (all there are, when fewer).
    void RemoveLastLines(int count);
    void clear();

    QString toPlainText() const { return lines_.All(); }
    const LogLines& Lines() const { return lines_; }

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    // --- the caret and the selection, as places in Lines() ---
    LogPos Caret() const { return caret_; }
    LogPos Anchor() const { return anchor_; }
    bool HasSelection() const { return caret_ != anchor_; }
    QString SelectedText() const;
    // The selection runs from anchor to caret; the view follows the caret.
    void SetSelection(LogPos anchor, LogPos caret);
    void selectAll();
    void copy() const;
    void cut();
    void paste();
    // Replaces the selection, or writes at the caret (not when read-only).
    void InsertText(const QString& text);
    void DeleteSelection();
    // Cut, Copy, Paste, Delete and Select All; the caller owns the menu.
    QMenu* createStandardContextMenu();

    // --- geometry, for input methods and assistive tools (viewport coordinates) ---
    QRect CharacterRect(LogPos pos);
    LogPos PosAt(QPoint point);
    void EnsureVisible(LogPos pos);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    // The laid-out line, made when first needed; its height goes into the store.
    QTextLayout& Layout(qint64 line);
    void ForgetLayouts();
    void TrimLayouts(qint64 firstShown, qint64 lastShown);
    void Remeasure();
    int WrapWidth() const;
    int PageHeight() const;
    qint64 MaxScroll() const;
    // The scroll bar follows scrollY_; the lines it shows are measured first.
    void SyncScrollBar();
    void MeasureShown();
    void ScrollToEnd();
    void ScheduleFinish();
    void FinishTurn();
    void DropOldLines();
    // The screen's top of a line, in viewport coordinates.
    qint64 ScreenTop(qint64 line) const;
    void MoveCaret(LogPos to, bool keepAnchor);
    struct KeyAction;
    const KeyAction* ActionFor(QKeyEvent* event) const;
    bool NavigationKey(QKeyEvent* event);
    LogPos VisualMove(LogPos from, int rows);
    LogPos WordBoundary(LogPos from, bool forward);
    // One cursor place on (a line's end steps to the next line's start) or back.
    LogPos Step(LogPos from, bool forward);
    std::pair<LogPos, LogPos> WordAround(LogPos pos) const;
    void SelectWordAt(LogPos pos);
    void ReplaceRange(LogPos from, LogPos to, const QString& text);
    void SetClipboardSelection() const;
    void RestartCaretBlink();
    void NotifyCaret();

    LogLines lines_;
    int maxLines_;
    bool readOnly_ = false;
    LogPos caret_;
    LogPos anchor_;
    qint64 scrollY_ = 0;     // the content's pixel at the viewport's top
    bool following_ = true;  // scrolled to the end: stays there as lines come
    bool finishPending_ = false;
    bool syncing_ = false;
    bool selecting_ = false;  // the left button is down, selecting
    bool byWords_ = false;    // a double-click's drag selects whole words
    LogPos wordStart_;
    LogPos wordEnd_;
    bool caretShown_ = false;
    QBasicTimer caretBlink_;
    QBasicTimer autoScroll_;
    QPoint lastMouse_;
    qint64 turnStart_ = -1;  // the offset where this turn's appended text began, for tools
    QString dropped_;        // text dropped from the front this turn, while tools listen
    std::unordered_map<qint64, std::unique_ptr<QTextLayout>> layouts_;
    int layoutWidth_ = -1;
};

}  // namespace tabrillo
