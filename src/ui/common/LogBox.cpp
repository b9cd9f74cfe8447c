/*
 * Shows and edits a long, growing text with its own layout, painting, caret and selection. lines_
 * holds the text and the line heights, layouts_ caches laid-out lines by line number, and scrollY_
 * is the view's place in pixels. Append changes the text and queues one FinishTurn, which moves
 * the caret, scrolls and tells accessibility for all that was appended meanwhile; typing, pasting
 * and deleting go through ReplaceRange, and caret moves through MoveCaret. A line's height is
 * settled when Layout lays it out, so code that scrolls lays out the lines concerned first and
 * sets the scroll bar after.
 */
#include "ui/common/LogBox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

#include "ui/common/ByteText.h"

namespace tabrillo {

void InstallLogBoxAccessibility();  // LogBoxAccessible.cpp

namespace {

// The text's distance from the box's edges, as a text document keeps it.
constexpr int kMargin = 4;
// A line the box holds is cut when it is this much longer than a line from the core is cut to:
// text pasted or typed into the box is bounded as the log's own lines are.
constexpr qsizetype kMaxHeldLineChars = kMaxShownLineChars + 100;
// How far apart the layouts kept lie from the lines shown: scrolling a little needs none new.
constexpr qint64 kLayoutSlack = 64;

// The first limit characters of a line and how many more there were.
QString CutLine(QStringView line, qsizetype limit) {
    return line.left(limit).toString() +
           QStringLiteral("\u2026 [%1 more characters]").arg(line.size() - limit);
}

// Text as the box holds it: line breaks as "\n", no line longer than the box holds.
QString HeldText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A text no longer than the limit cannot hold a line longer than it. The 100 characters of
    // slack leave room for the note CutLine adds, about 20 characters and a number, so a line
    // already cut is not cut again.
    if (text.size() <= kMaxHeldLineChars)
        return text;
    QString out;
    // The test is <= so that the empty piece after a final line break gets its turn: for "a\n"
    // start is 0, then 2, then 3, which ends the loop.
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        const QStringView line = QStringView(text).mid(start, end - start);
        out +=
            line.size() > kMaxHeldLineChars ? CutLine(line, kMaxShownLineChars) : line.toString();
        if (end < text.size())
            out += QLatin1Char('\n');
        start = end + 1;
    }
    return out;
}

LogPos Min(LogPos a, LogPos b) {
    return a < b ? a : b;
}
LogPos Max(LogPos a, LogPos b) {
    return a < b ? b : a;
}

}  // namespace

QString ScreenLogLine(const std::string& line) {
    QString text = FromBytes(line);
    // The line end comes off before the cut and goes back on after it; otherwise cutting a long
    // line would lose its break and the next line would run on from it.
    const bool ended = text.endsWith(QStringLiteral("\r\n"));
    if (ended)
        text.chop(2);
    if (text.size() > kMaxShownLineChars)
        text = CutLine(text, kMaxShownLineChars);
    // A CR inside a line (from a message) breaks it there.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (ended)
        text += QLatin1Char('\n');
    return text;
}

// A maxLines below 1 is taken as 1.
LogBox::LogBox(int maxLines, QWidget* parent)
    : QAbstractScrollArea(parent), maxLines_(std::max(1, maxLines)) {
    InstallLogBoxAccessibility();
    setVerticalScrollBar(new BandedScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // lines wrap
    // The background is filled band by band in paintEvent, not by Qt all at once beforehand.
    viewport()->setAutoFillBackground(false);
    // This promises Qt that paintEvent covers every pixel it is asked for, so the fill there must
    // stay: without it old pixels would show between the lines.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    Remeasure();
}

LogBox::~LogBox() = default;

// --- the text ---

void LogBox::Append(const QString& text) {
    if (text.isEmpty())
        return;
    // turnStart_ is the offset where this turn's first new text begins, or -1 for none. Later
    // appends of the same turn leave it alone, so FinishTurn can report them as one insertion.
    if (turnStart_ < 0 && QAccessible::isActive())
        turnStart_ = lines_.Length();
    // Text may arrive in pieces: "ab" and then "c\n" make one line, so the last line's layout is
    // stale as soon as more is added.
    layouts_.erase(lines_.End() - 1);  // the line being written grows
    if (text.size() > kMaxHeldLineChars)
        lines_.Append(HeldText(text));
    else
        lines_.Append(text);
    DropOldLines();
    ScheduleFinish();
}

void LogBox::Replace(const QString& text) {
    const bool tell = QAccessible::isActive();
    if (tell && lines_.Length() > 0) {
        // Told while the old text is still there, as the event carries it.
        QAccessibleTextRemoveEvent removed(this, 0, lines_.All());
        QAccessible::updateAccessibility(&removed);
    }
    lines_.Clear();
    ForgetLayouts();
    lines_.Append(HeldText(text));
    DropOldLines();
    // Lines dropped from the new text were never announced, so their removal must not be either.
    dropped_.clear();
    turnStart_ = tell ? 0 : -1;
    // Runs at once, not queued, so the caret, the scroll position and the accessibility events are
    // settled on return.
    FinishTurn();
}

void LogBox::RemoveLastLines(int count) {
    if (count <= 0)
        return;
    // The text ends in a line break, so the last line is the empty one after it.
    const LogPos from{std::max(lines_.First(), lines_.End() - 1 - count), 0};
    if (QAccessible::isActive()) {
        QAccessibleTextRemoveEvent removed(this, static_cast<int>(lines_.Offset(from)),
                                           lines_.Between(from, lines_.EndPos()));
        QAccessible::updateAccessibility(&removed);
        // Text appended later in this turn starts at the cut, so the insertion FinishTurn reports
        // may start no later than that.
        if (turnStart_ > lines_.Offset(from))
            turnStart_ = lines_.Offset(from);
    }
    lines_.Remove(from, lines_.EndPos());
    ForgetLayouts();
    ScheduleFinish();
}

void LogBox::clear() {
    Replace(QString());
}

void LogBox::DropOldLines() {
    // The last line, still being written, does not count towards maxLines_. With a limit of 3, the
    // lines a, b, c, d and an empty one give 5 - 1 - 3 = 1 line to drop.
    const qsizetype excess = lines_.Count() - 1 - maxLines_;
    if (excess <= 0)
        return;
    const LogPos keep{lines_.First() + excess, 0};
    if (QAccessible::isActive()) {
        const QString gone = lines_.Between({lines_.First(), 0}, keep);
        // The text dropped is gathered for one removal event at offset 0. The start of the new
        // text moves back by as much: with 120 characters gone, 500 becomes 380; it stops at 0
        // when part of the new text itself is dropped.
        dropped_ += gone;
        if (turnStart_ >= 0)
            turnStart_ = std::max<qint64>(0, turnStart_ - gone.size());
    }
    const qint64 before = lines_.TotalHeight();
    // The lines left keep their numbers, as First() moves up instead, so only the layouts of the
    // dropped lines have to go.
    for (qint64 l = lines_.First(); l < keep.line; ++l) layouts_.erase(l);
    lines_.DropFront(excess);
    // A view scrolled back keeps showing the same lines.
    scrollY_ = std::max<qint64>(0, scrollY_ - (before - lines_.TotalHeight()));
}

void LogBox::ScheduleFinish() {
    // However many appends come in one turn of the event loop, one call is queued. Passing this as
    // its context makes Qt discard the call if the box is destroyed first.
    if (finishPending_)
        return;
    finishPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { FinishTurn(); }, Qt::QueuedConnection);
}

void LogBox::FinishTurn() {
    // Cleared first, so text appended while this runs queues a finish of its own.
    finishPending_ = false;
    // As each log line is written, the caret goes to the end and the end comes into view.
    caret_ = anchor_ = lines_.EndPos();
    ScrollToEnd();
    SyncScrollBar();
    viewport()->update();
    if (QAccessible::isActive()) {
        // The removal goes out before the insertion, because DropOldLines has already moved
        // turnStart_ to count from the text left after the removal.
        if (!dropped_.isEmpty()) {
            QAccessibleTextRemoveEvent removed(this, 0, dropped_);
            QAccessible::updateAccessibility(&removed);
        }
        if (turnStart_ >= 0 && turnStart_ < lines_.Length()) {
            QAccessibleTextInsertEvent inserted(
                this, static_cast<int>(turnStart_),
                lines_.Between(lines_.AtOffset(turnStart_), lines_.EndPos()));
            QAccessible::updateAccessibility(&inserted);
        }
        NotifyCaret();
    }
    // Reset even when nobody listens, so the next turn starts with no old text or offset.
    dropped_.clear();
    turnStart_ = -1;
}

// --- measuring and scrolling ---

int LogBox::WrapWidth() const {
    return std::max(1, viewport()->width() - 2 * kMargin);
}

int LogBox::PageHeight() const {
    return std::max(1, viewport()->height());
}

qint64 LogBox::MaxScroll() const {
    // Both margins belong to the height scrolled: 1000 pixels of lines in a view of 300 give 1000
    // + 8 - 300 = 708. Text that fits gives 0.
    return std::max<qint64>(0, lines_.TotalHeight() + 2 * kMargin - PageHeight());
}

qint64 LogBox::ScreenTop(qint64 line) const {
    return kMargin + lines_.Top(line) - scrollY_;
}

void LogBox::Remeasure() {
    const QFontMetricsF fm(font());
    lines_.SetMetrics(static_cast<int>(std::ceil(fm.height())), fm.averageCharWidth(), WrapWidth());
    // The layouts were made for the old font and width. layoutWidth_ then records the new width,
    // which resizeEvent compares to see whether lines must wrap anew.
    ForgetLayouts();
    layoutWidth_ = WrapWidth();
}

void LogBox::ForgetLayouts() {
    layouts_.clear();
}

QTextLayout& LogBox::Layout(qint64 line) {
    // Each layout has its own allocation, so a reference returned from here survives later calls
    // for other lines, but not ForgetLayouts or the erasure of that line.
    std::unique_ptr<QTextLayout>& slot = layouts_[line];
    if (slot)
        return *slot;
    slot = std::make_unique<QTextLayout>(lines_.Text(line), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    slot->setTextOption(option);
    slot->setCacheEnabled(true);
    const int rowHeight = lines_.RowHeight();
    qreal y = 0;
    slot->beginLayout();
    for (QTextLine row = slot->createLine(); row.isValid(); row = slot->createLine()) {
        row.setLineWidth(WrapWidth());
        row.setPosition(QPointF(0, y));
        // A row takes at least the common row height, and more when a fallback font draws taller
        // characters in it.
        y += std::max<qreal>(rowHeight, std::ceil(row.height()));
    }
    slot->endLayout();
    // The measured height replaces what lines_ held for this line, so tops and the total height
    // can change with any call that lays out a line for the first time. Read them after the call.
    // An empty line still takes one row.
    lines_.SetMeasured(line, std::max(rowHeight, static_cast<int>(std::ceil(y))));
    return *slot;
}

void LogBox::TrimLayouts(qint64 firstShown, qint64 lastShown) {
    // The threshold lies above what a trim leaves, so paints do not trim each time: with 30 lines
    // shown, it waits for more than 188 layouts and keeps at most 30 + 128 = 158.
    if (static_cast<qint64>(layouts_.size()) <= 2 * (lastShown - firstShown + 1) + 2 * kLayoutSlack)
        return;
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        if (it->first < firstShown - kLayoutSlack || it->first > lastShown + kLayoutSlack)
            it = layouts_.erase(it);
        else
            ++it;
    }
}

void LogBox::MeasureShown() {
    qint64 top = 0;
    qint64 line = lines_.LineAt(std::max<qint64>(0, scrollY_ - kMargin), &top);
    for (; line < lines_.End() && kMargin + top - scrollY_ < PageHeight(); ++line) {
        Layout(line);
        // The height is read after Layout has measured the line; read before, it could put the
        // lines below in the wrong place and end the loop too early or too late.
        top += lines_.Height(line);
    }
}

void LogBox::ScrollToEnd() {
    // The lines that fill the view from the bottom are measured, so the end is where they end.
    qint64 filled = 0;
    // Goes upwards from the last line until the view is full, so only a pageful of lines is laid
    // out, however long the text is.
    for (qint64 line = lines_.End() - 1; line >= lines_.First() && filled < PageHeight(); --line) {
        Layout(line);
        filled += lines_.Height(line);
    }
    scrollY_ = MaxScroll();
    // While following_ holds, a resize or a new font brings the end back into view.
    following_ = true;
}

void LogBox::SyncScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    const qint64 max = MaxScroll();
    // The text may have shrunk, or heights may have been corrected, since scrollY_ was set.
    scrollY_ = std::clamp<qint64>(scrollY_, 0, max);
    // Setting the range or value makes Qt call scrollContentsBy, which would take it for the
    // user's scrolling and change following_. The flag makes that call return at once.
    syncing_ = true;
    bar->setRange(0, static_cast<int>(std::min<qint64>(max, INT_MAX)));
    bar->setPageStep(PageHeight());
    bar->setSingleStep(lines_.RowHeight());
    bar->setValue(static_cast<int>(scrollY_));
    syncing_ = false;
}

void LogBox::scrollContentsBy(int, int) {
    if (syncing_)
        return;
    // The bar has moved, so it gives the position here, the reverse of SyncScrollBar. Whether the
    // view is at the end is judged after MeasureShown, which can change MaxScroll.
    scrollY_ = verticalScrollBar()->value();
    MeasureShown();
    following_ = scrollY_ >= MaxScroll();
    SyncScrollBar();
    viewport()->update();
}

void LogBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A change of height alone wraps nothing anew, so the layouts stay.
    if (WrapWidth() != layoutWidth_) {
        // The line at the top stays there, at the same share of its height.
        qint64 top = 0;
        const qint64 line = lines_.LineAt(std::max<qint64>(0, scrollY_ - kMargin), &top);
        const double share = static_cast<double>(std::max<qint64>(0, scrollY_ - kMargin - top)) /
                             lines_.Height(line);
        Remeasure();
        if (!following_)
            scrollY_ = kMargin + lines_.Top(line) +
                       static_cast<qint64>(share * Layout(line).lineCount()) * lines_.RowHeight();
    }
    if (following_)
        ScrollToEnd();
    else
        MeasureShown();
    SyncScrollBar();
    viewport()->update();
}

void LogBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        Remeasure();
        if (following_)
            ScrollToEnd();
        SyncScrollBar();
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::EnabledChange)
        viewport()->update();
}

void LogBox::EnsureVisible(LogPos pos) {
    // The rectangle is in view coordinates, so a negative top is the distance to scroll up. In a
    // view of 300 rows, a bottom of 309 scrolls down by 10.
    const QRect r = CharacterRect(Lines().Clamp(pos));
    if (r.top() < 0)
        scrollY_ += r.top();
    else if (r.bottom() >= PageHeight())
        scrollY_ += r.bottom() + 1 - PageHeight();
    // Within the margin of either end, the end itself, so a view at the end stays there.
    if (scrollY_ <= kMargin)
        scrollY_ = 0;
    if (scrollY_ >= MaxScroll() - kMargin)
        scrollY_ = MaxScroll();
    // Lines newly in view may change height when measured, so following_ and the bar are set only
    // after that.
    MeasureShown();
    following_ = scrollY_ >= MaxScroll();
    SyncScrollBar();
    viewport()->update();
}

// --- painting ---

void LogBox::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    const QBrush base = palette().brush(QPalette::Base);
    ForEachBand(event->region(), [&](const QRect& band) { p.fillRect(band, base); });
    const QRect area = event->rect();
    // Kept to see whether laying out lines during this paint corrects any height.
    const qint64 heightBefore = lines_.TotalHeight();
    const LogPos from = Min(anchor_, caret_);
    const LogPos to = Max(anchor_, caret_);
    const QPalette& pal = palette();
    p.setPen(pal.color(QPalette::Text));
    p.setClipRect(area);
    qint64 top = 0;
    // The first line that reaches into the area to repaint, not the first in the view: blinking
    // the caret then paints its line and no others.
    const qint64 first = lines_.LineAt(std::max<qint64>(0, scrollY_ + area.top() - kMargin), &top);
    qint64 line = first;
    for (; line < lines_.End(); ++line) {
        const qint64 y = kMargin + top - scrollY_;
        if (y > area.bottom())
            break;
        QTextLayout& layout = Layout(line);
        QList<QTextLayout::FormatRange> selected;
        if (from.line <= line && line <= to.line && from != to) {
            const qsizetype start = line == from.line ? from.col : 0;
            const qsizetype end = line == to.line ? to.col : lines_.Text(line).size();
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(start);
            range.length = static_cast<int>(end - start);
            range.format.setBackground(pal.brush(QPalette::Highlight));
            range.format.setForeground(pal.brush(QPalette::HighlightedText));
            if (range.length > 0)
                selected.append(range);
            if (line < to.line) {
                // The selected line break: a space's width past the line's end.
                const QTextLine last = layout.lineAt(layout.lineCount() - 1);
                const qreal x = kMargin + last.naturalTextWidth();
                p.fillRect(QRectF(x, y + last.y(),
                                  QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')),
                                  last.height()),
                           pal.brush(QPalette::Highlight));
            }
        }
        layout.draw(&p, QPointF(kMargin, static_cast<qreal>(y)), selected);
        // The caret's timer turns caretShown_ on and off and repaints this spot; a read-only box
        // has no caret.
        if (line == caret_.line && caretShown_ && hasFocus() && !readOnly_)
            layout.drawCursor(&p, QPointF(kMargin, static_cast<qreal>(y)),
                              static_cast<int>(caret_.col), 1);
        top += lines_.Height(line);
    }
    TrimLayouts(first, line);
    // A corrected height changes the scroll range. The bar is set once this paint is over, as
    // setting it can ask for repaints and move scrollY_ under the lines being drawn.
    if (lines_.TotalHeight() != heightBefore)
        QMetaObject::invokeMethod(
            this, [this] { SyncScrollBar(); }, Qt::QueuedConnection);
}

// --- caret, selection and clipboard ---

QString LogBox::SelectedText() const {
    return lines_.Between(Min(anchor_, caret_), Max(anchor_, caret_));
}

void LogBox::SetSelection(LogPos anchor, LogPos caret) {
    // The anchor goes first: MoveCaret keeps it and reports the finished selection to
    // accessibility once.
    anchor_ = lines_.Clamp(anchor);
    MoveCaret(caret, true);
}

void LogBox::selectAll() {
    // The caret lands at the end of the text, so this scrolls there as well.
    SetSelection({lines_.First(), 0}, lines_.EndPos());
    SetClipboardSelection();
}

void LogBox::copy() const {
    // Without a selection the clipboard keeps what it has.
    if (HasSelection())
        QGuiApplication::clipboard()->setText(SelectedText());
}

void LogBox::cut() {
    if (readOnly_ || !HasSelection())
        return;
    copy();
    DeleteSelection();
}

void LogBox::paste() {
    InsertText(QGuiApplication::clipboard()->text());
}

void LogBox::InsertText(const QString& text) {
    if (readOnly_)
        return;
    // The selection is replaced; without one both ends are the caret and the text is simply
    // inserted there.
    ReplaceRange(Min(anchor_, caret_), Max(anchor_, caret_), HeldText(text));
}

void LogBox::DeleteSelection() {
    if (!readOnly_ && HasSelection())
        ReplaceRange(Min(anchor_, caret_), Max(anchor_, caret_), QString());
}

void LogBox::ReplaceRange(LogPos from, LogPos to, const QString& text) {
    const bool tell = QAccessible::isActive();
    // Offsets count characters from the start of the text. This one is taken before the change and
    // holds after it, as nothing ahead of from is touched.
    const qint64 offset = tell ? lines_.Offset(from) : 0;
    if (tell && from != to) {
        QAccessibleTextRemoveEvent removed(this, static_cast<int>(offset),
                                           lines_.Between(from, to));
        QAccessible::updateAccessibility(&removed);
    }
    lines_.Remove(from, to);
    LogPos end = lines_.Insert(from, text);
    // Typing on and on into one line still leaves a line the box can lay out at once.
    if (lines_.Text(end.line).size() > kMaxHeldLineChars) {
        // For a line of kMaxShownLineChars + 150 characters, more is 150: the line keeps its first
        // kMaxShownLineChars and the note says 150. The caret ends up behind the note.
        const qsizetype more = lines_.Text(end.line).size() - kMaxShownLineChars;
        lines_.Remove({end.line, kMaxShownLineChars}, {end.line, lines_.Text(end.line).size()});
        end = lines_.Insert({end.line, kMaxShownLineChars},
                            QStringLiteral("\u2026 [%1 more characters]").arg(more));
    }
    // Adding or removing a line break renumbers all lines after it, and the layouts are kept by
    // number.
    ForgetLayouts();
    DropOldLines();
    if (tell && !text.isEmpty()) {
        QAccessibleTextInsertEvent inserted(this, static_cast<int>(offset), text);
        QAccessible::updateAccessibility(&inserted);
    }
    // Lines may have been dropped from the top since end was found; MoveCaret clamps it to the
    // text that is left.
    MoveCaret(end, false);
}

void LogBox::MoveCaret(LogPos to, bool keepAnchor) {
    // Remembered so that accessibility also hears of a selection that this move ends.
    const bool hadSelection = HasSelection();
    caret_ = lines_.Clamp(to);
    if (!keepAnchor)
        anchor_ = caret_;
    else
        anchor_ = lines_.Clamp(anchor_);
    RestartCaretBlink();
    EnsureVisible(caret_);
    if (QAccessible::isActive()) {
        NotifyCaret();
        if (HasSelection() || hadSelection) {
            const qint64 a = lines_.Offset(Min(anchor_, caret_));
            const qint64 b = lines_.Offset(Max(anchor_, caret_));
            QAccessibleTextSelectionEvent selection(this, static_cast<int>(a), static_cast<int>(b));
            QAccessible::updateAccessibility(&selection);
        }
    }
}

void LogBox::NotifyCaret() {
    QAccessibleTextCursorEvent moved(this, static_cast<int>(lines_.Offset(caret_)));
    QAccessible::updateAccessibility(&moved);
}

void LogBox::SetClipboardSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only some platforms, such as X11, have this second clipboard, which the middle button
    // pastes. An empty selection leaves its content alone.
    if (clipboard->supportsSelection() && HasSelection())
        clipboard->setText(SelectedText(), QClipboard::Selection);
}

void LogBox::RestartCaretBlink() {
    caretShown_ = hasFocus() && !readOnly_;
    // The flash time covers the caret both on and off, so the timer runs at half of it: 1000 ms
    // toggles every 500. At 0 or less the caret stays lit without a timer.
    const int flash = QApplication::cursorFlashTime();
    if (caretShown_ && flash > 0)
        caretBlink_.start(flash / 2, this);
    else
        caretBlink_.stop();
    viewport()->update(CharacterRect(caret_).adjusted(-2, 0, 2, 0));
}

void LogBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    viewport()->setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    RestartCaretBlink();
    // This state names what changed, not the new values: both flags flip whenever the box turns
    // read-only or back.
    QAccessible::State changed;
    changed.readOnly = true;
    changed.editable = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QMenu* LogBox::createStandardContextMenu() {
    auto* menu = new QMenu(this);
    auto add = [&](const char* name, const char* text, QKeySequence::StandardKey key, bool enabled,
                   auto slot) {
        // Qt's own text boxes use this translation context, so the translations shipped with Qt
        // serve here too.
        QString caption = QCoreApplication::translate("QWidgetTextControl", text);
        const QKeySequence keys(key);
        // The part after the tab is only displayed; keyPressEvent handles the keys themselves.
        if (!keys.isEmpty())
            caption += QLatin1Char('\t') + keys.toString(QKeySequence::NativeText);
        QAction* a = menu->addAction(caption, this, slot);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
    };
    const bool clipboardText = !QGuiApplication::clipboard()->text().isEmpty();
    if (!readOnly_)
        add("edit-cut", "Cu&t", QKeySequence::Cut, HasSelection(), [this] { cut(); });
    add("edit-copy", "&Copy", QKeySequence::Copy, HasSelection(), [this] { copy(); });
    if (!readOnly_) {
        add("edit-paste", "&Paste", QKeySequence::Paste, clipboardText, [this] { paste(); });
        add("edit-delete", "Delete", QKeySequence::UnknownKey, HasSelection(),
            [this] { DeleteSelection(); });
    }
    menu->addSeparator();
    add("select-all", "Select All", QKeySequence::SelectAll, lines_.Length() > 0,
        [this] { selectAll(); });
    return menu;
}

void LogBox::contextMenuEvent(QContextMenuEvent* event) {
    // The caller owns the menu; here it goes when exec has returned.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // Opened from the keyboard, the menu has no useful mouse position and appears below the caret.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? viewport()->mapToGlobal(CharacterRect(caret_).bottomLeft())
                          : event->globalPos();
    menu->exec(at);
}

// --- geometry ---

QRect LogBox::CharacterRect(LogPos pos) {
    pos = lines_.Clamp(pos);
    QTextLayout& layout = Layout(pos.line);
    QTextLine row = layout.lineForTextPosition(static_cast<int>(pos.col));
    if (!row.isValid())
        row = layout.lineAt(layout.lineCount() - 1);
    const qreal x = row.cursorToX(static_cast<int>(pos.col));
    // At the line's end there is no next character, and the rectangle is one pixel wide. In
    // right-to-left text next lies left of x, hence the minimum and the absolute value below. With
    // x at 21 and next at 28, the left edge is 4 + 21 = 25 and the width 7.
    const qreal next = pos.col < lines_.Text(pos.line).size()
                           ? row.cursorToX(static_cast<int>(pos.col + 1))
                           : x + 1;
    const qint64 y = ScreenTop(pos.line) + static_cast<qint64>(row.y());
    return QRect(kMargin + static_cast<int>(std::min(x, next)), static_cast<int>(y),
                 std::max(1, static_cast<int>(std::abs(next - x))),
                 static_cast<int>(std::ceil(row.height())));
}

LogPos LogBox::PosAt(QPoint point) {
    const qint64 y = scrollY_ + point.y() - kMargin;
    if (y < 0)
        return {lines_.First(), 0};
    qint64 top = 0;
    const qint64 line = lines_.LineAt(y, &top);
    QTextLayout& layout = Layout(line);
    const qreal inLine = static_cast<qreal>(y - top);
    QTextLine row = layout.lineAt(layout.lineCount() - 1);
    // Takes the first row whose lower edge is below the point; a point under all of them keeps the
    // last row.
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine r = layout.lineAt(i);
        if (inLine < r.y() + r.height()) {
            row = r;
            break;
        }
    }
    // Tested after Layout, which may have just corrected the last line's height and with it the
    // total.
    if (y >= lines_.TotalHeight())
        return lines_.EndPos();
    return {line, row.xToCursor(point.x() - kMargin)};
}

// --- keys and the mouse ---

bool LogBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The keys the box itself takes come before the window's shortcuts, as in any text box;
        // a window that wants its own keys first filters them out before they come here.
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift makes capitals and the keypad modifier comes with keypad digits, so neither turns
        // typing into a shortcut. Accepting the event makes Qt deliver it as a key press, and
        // keyPressEvent asks the same ActionFor.
        const bool plain = (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
        if (ActionFor(key) != nullptr ||
            (!readOnly_ && plain && !key->text().isEmpty() && key->text().at(0).isPrint())) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

LogPos LogBox::VisualMove(LogPos from, int rows) {
    LogPos pos = lines_.Clamp(from);
    QTextLayout* layout = &Layout(pos.line);
    QTextLine row = layout->lineForTextPosition(static_cast<int>(pos.col));
    if (!row.isValid())
        row = layout->lineAt(layout->lineCount() - 1);
    // The horizontal place is taken once, from the starting row, so a move over several rows does
    // not drift when it passes short ones.
    const qreal x = row.cursorToX(static_cast<int>(pos.col));
    int index = row.lineNumber();
    for (; rows != 0; rows += rows > 0 ? -1 : 1) {
        index += rows > 0 ? 1 : -1;
        // Past a line's first or last row the walk goes on in the neighbouring line: going up from
        // row 0 enters the line above at its last row. At either end of the text it stops at the
        // very start or end.
        if (index < 0) {
            if (pos.line == lines_.First())
                return {pos.line, 0};
            layout = &Layout(--pos.line);
            index = layout->lineCount() - 1;
        } else if (index >= layout->lineCount()) {
            if (pos.line == lines_.End() - 1)
                return lines_.EndPos();
            layout = &Layout(++pos.line);
            index = 0;
        }
    }
    return {pos.line, layout->lineAt(index).xToCursor(x)};
}

LogPos LogBox::WordBoundary(LogPos from, bool forward) {
    LogPos pos = lines_.Clamp(from);
    const QString& text = lines_.Text(pos.line);
    // A layout knows one line only, so crossing a line break is done by hand: forward from a
    // line's end to the next line's start, back from column 0 to the end of the line before. At
    // the ends of the text the position stays.
    if (forward && pos.col >= text.size())
        return pos.line + 1 < lines_.End() ? LogPos{pos.line + 1, 0} : pos;
    if (!forward && pos.col == 0)
        return pos.line > lines_.First() ? LogPos{pos.line - 1, lines_.Text(pos.line - 1).size()}
                                         : pos;
    QTextLayout& layout = Layout(pos.line);
    const int c = static_cast<int>(pos.col);
    return {pos.line, forward ? layout.nextCursorPosition(c, QTextLayout::SkipWords)
                              : layout.previousCursorPosition(c, QTextLayout::SkipWords)};
}

std::pair<LogPos, LogPos> LogBox::WordAround(LogPos pos) const {
    pos = lines_.Clamp(pos);
    const QString& text = lines_.Text(pos.line);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(pos.col);
    qsizetype start = pos.col;
    // At a word's first character the start is already found; stepping back would take in what
    // comes before. In "red fox", column 5 gives 4 to 7, and so does column 4.
    if (!(words.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
        start = std::max<qsizetype>(0, words.toPreviousBoundary());
    // The search backwards moved the finder, so it is put back before looking forwards.
    words.setPosition(pos.col);
    qsizetype end = pos.col < text.size() ? words.toNextBoundary() : text.size();
    if (end < 0)
        end = text.size();
    return {{pos.line, start}, {pos.line, end}};
}

void LogBox::SelectWordAt(LogPos pos) {
    // Kept for a drag after the double-click, which must not let go of this word.
    std::tie(wordStart_, wordEnd_) = WordAround(pos);
    anchor_ = wordStart_;
    MoveCaret(wordEnd_, true);
}

LogPos LogBox::Step(LogPos from, bool forward) {
    const LogPos pos = lines_.Clamp(from);
    const QString& text = lines_.Text(pos.line);
    const int col = static_cast<int>(pos.col);
    if (forward) {
        if (pos.col < text.size())
            return {pos.line, Layout(pos.line).nextCursorPosition(col)};
        return pos.line + 1 < lines_.End() ? LogPos{pos.line + 1, 0} : pos;
    }
    if (pos.col > 0)
        return {pos.line, Layout(pos.line).previousCursorPosition(col)};
    return pos.line > lines_.First() ? LogPos{pos.line - 1, lines_.Text(pos.line - 1).size()} : pos;
}

bool LogBox::NavigationKey(QKeyEvent* event) {
    struct Move {
        QKeySequence::StandardKey move, select;
    };
    const LogPos start{lines_.First(), 0};
    if (readOnly_) {
        // Nothing to type into: the keys scroll.
        QScrollBar* bar = verticalScrollBar();
        if (event == QKeySequence::MoveToNextLine)
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else if (event == QKeySequence::MoveToPreviousLine)
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (event == QKeySequence::MoveToNextPage)
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        else if (event == QKeySequence::MoveToPreviousPage)
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        else if (event == QKeySequence::MoveToStartOfDocument)
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
        else if (event == QKeySequence::MoveToEndOfDocument)
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
        else
            return false;
        return true;
    }
    // One row less than fits, so a row of the old page stays in sight: 300 / 20 - 1 = 14. A very
    // low view still moves by one row.
    const int pageRows = std::max(1, PageHeight() / lines_.RowHeight() - 1);
    const auto target = [&](QKeySequence::StandardKey key) -> LogPos {
        QTextLayout& layout = Layout(caret_.line);
        QTextLine row = layout.lineForTextPosition(static_cast<int>(caret_.col));
        if (!row.isValid())
            row = layout.lineAt(layout.lineCount() - 1);
        switch (key) {
            case QKeySequence::MoveToNextChar:
                return Step(caret_, true);
            case QKeySequence::MoveToPreviousChar:
                return Step(caret_, false);
            case QKeySequence::MoveToNextWord:
                return WordBoundary(caret_, true);
            case QKeySequence::MoveToPreviousWord:
                return WordBoundary(caret_, false);
            case QKeySequence::MoveToNextLine:
                return VisualMove(caret_, 1);
            case QKeySequence::MoveToPreviousLine:
                return VisualMove(caret_, -1);
            case QKeySequence::MoveToNextPage:
                return VisualMove(caret_, pageRows);
            case QKeySequence::MoveToPreviousPage:
                return VisualMove(caret_, -pageRows);
            case QKeySequence::MoveToStartOfLine:
                // The start of the wrapped row the caret is on, which need not be the start of the
                // line.
                return {caret_.line, row.textStart()};
            case QKeySequence::MoveToEndOfLine: {
                const qsizetype end = row.textStart() + row.textLength();
                // A wrapped row ends before the space it broke at.
                const bool wrapped = end < lines_.Text(caret_.line).size() && end > row.textStart();
                // The position end itself already belongs to the next row, and the caret would
                // jump down. A row holding characters 0 to 11 has end 12 and gives 11; the line's
                // last row gives its full end.
                return {caret_.line, wrapped ? end - 1 : end};
            }
            case QKeySequence::MoveToStartOfDocument:
                return start;
            default:
                return lines_.EndPos();
        }
    };
    static const Move kMoves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument},
    };
    for (const Move& m : kMoves) {
        if (event == m.move || event == m.select) {
            // With Shift the anchor stays and the selection grows or shrinks; without it the
            // anchor follows the caret.
            const bool select = event == m.select;
            // Moving without Shift from a selection ends it at its near side.
            if (!select && HasSelection() &&
                (m.move == QKeySequence::MoveToNextChar ||
                 m.move == QKeySequence::MoveToPreviousChar)) {
                MoveCaret(m.move == QKeySequence::MoveToNextChar ? Max(anchor_, caret_)
                                                                 : Min(anchor_, caret_),
                          false);
                return true;
            }
            MoveCaret(target(m.move), select);
            return true;
        }
    }
    return false;
}

// The keys of the standard actions: whether each changes the text, and what it does.
struct LogBox::KeyAction {
    QKeySequence::StandardKey key;
    bool edits;
    void (*run)(LogBox&);
};

const LogBox::KeyAction* LogBox::ActionFor(QKeyEvent* event) const {
    static const KeyAction kActions[] = {
        {QKeySequence::SelectAll, false, [](LogBox& b) { b.selectAll(); }},
        {QKeySequence::Copy, false, [](LogBox& b) { b.copy(); }},
        {QKeySequence::Cut, true, [](LogBox& b) { b.cut(); }},
        {QKeySequence::Paste, true, [](LogBox& b) { b.paste(); }},
    };
    for (const KeyAction& a : kActions) {
        // An editing key in a read-only box finds no action here, so keyPressEvent can pass it on
        // to the parent.
        if (event == a.key && (!a.edits || !readOnly_))
            return &a;
    }
    return nullptr;
}

void LogBox::keyPressEvent(QKeyEvent* event) {
    if (const KeyAction* action = ActionFor(event)) {
        action->run(*this);
        return;
    }
    if (NavigationKey(event)) {
        // A selection made with the keys reaches the middle-button clipboard just as one made with
        // the mouse does.
        if (HasSelection())
            SetClipboardSelection();
        return;
    }
    if (!readOnly_) {
        if (event == QKeySequence::DeleteStartOfWord || event == QKeySequence::DeleteEndOfWord) {
            // Without a selection, one is made from the caret to the word boundary and then
            // deleted. At the end of the text both ends are equal, so nothing is removed.
            if (!HasSelection())
                anchor_ = WordBoundary(caret_, event == QKeySequence::DeleteEndOfWord);
            DeleteSelection();
            return;
        }
        switch (event->key()) {
            case Qt::Key_Backspace:
            case Qt::Key_Delete:
                if (!HasSelection())
                    anchor_ = Step(caret_, event->key() == Qt::Key_Delete);
                DeleteSelection();
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                InsertText(QStringLiteral("\n"));
                return;
            default:
                break;
        }
        const QString text = event->text();
        const Qt::KeyboardModifiers mods =
            event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        // Text that comes with Ctrl or Alt is a command rather than typing. GroupSwitch is the
        // AltGr level on some keyboards and does produce characters.
        if (!text.isEmpty() && text.at(0).isPrint() &&
            (mods == Qt::NoModifier || mods == Qt::GroupSwitchModifier)) {
            InsertText(text);
            return;
        }
    }
    // Lets the parent widget have the keys the box has no use for.
    event->ignore();
}

void LogBox::inputMethodEvent(QInputMethodEvent* event) {
    if (readOnly_) {
        event->ignore();
        return;
    }
    // Only text the input method has finished is inserted; it replaces the selection as typing
    // does.
    if (!event->commitString().isEmpty())
        InsertText(event->commitString());
    event->accept();
}

QVariant LogBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // CharacterRect may lay out the caret's line and so fill the cache, which a const method
    // cannot do.
    auto* self = const_cast<LogBox*>(this);
    switch (query) {
        case Qt::ImEnabled:
            return !readOnly_;
        case Qt::ImCursorRectangle:
            return self->CharacterRect(caret_);
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return static_cast<int>(caret_.col);
        case Qt::ImAnchorPosition:
            // Positions are columns in the surrounding text, which is the caret's line alone. An
            // anchor in another line has no column there, so the caret's own is given, as if
            // nothing were selected.
            return static_cast<int>(anchor_.line == caret_.line ? anchor_.col : caret_.col);
        case Qt::ImSurroundingText:
            return lines_.Text(caret_.line);
        case Qt::ImCurrentSelection:
            return SelectedText();
        case Qt::ImHints:
            return static_cast<int>(Qt::ImhMultiLine);
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void LogBox::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        selecting_ = true;
        byWords_ = false;
        lastMouse_ = at;
        // A click with Shift keeps the anchor and extends the selection up to the point clicked.
        MoveCaret(PosAt(at), (event->modifiers() & Qt::ShiftModifier) != 0);
    } else if (event->button() == Qt::MiddleButton && !readOnly_ &&
               QGuiApplication::clipboard()->supportsSelection()) {
        // Moving the caret first drops the selection, so the text goes in where the click was and
        // replaces nothing.
        MoveCaret(PosAt(at), false);
        InsertText(QGuiApplication::clipboard()->text(QClipboard::Selection));
    }
}

void LogBox::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    lastMouse_ = event->position().toPoint();
    const bool outside = lastMouse_.y() < 0 || lastMouse_.y() >= viewport()->height();
    // A pointer held still outside the view sends no more move events, so a timer goes on
    // scrolling every 50 ms until it comes back in.
    if (outside && !autoScroll_.isActive())
        autoScroll_.start(50, this);
    else if (!outside)
        autoScroll_.stop();
    LogPos to = PosAt(lastMouse_);
    if (byWords_) {
        // A double-click's drag takes whole words, the one clicked included.
        const auto [start, end] = WordAround(to);
        // The anchor changes sides to keep the clicked word selected. In "red fox ran" with "fox"
        // (4 to 7) clicked, dragging to column 1 selects from 7 back to 0, and dragging to column
        // 9 selects from 4 to 11.
        anchor_ = to < wordStart_ ? wordEnd_ : wordStart_;
        to = to < wordStart_ ? start : Max(end, wordEnd_);
    }
    MoveCaret(to, true);
}

void LogBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selecting_ = false;
        autoScroll_.stop();
        // Done on release, not at each move, so the clipboard is set once for a whole drag.
        SetClipboardSelection();
    }
}

void LogBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    selecting_ = true;
    byWords_ = true;
    SelectWordAt(PosAt(event->position().toPoint()));
    SetClipboardSelection();
}

void LogBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Shows the caret at once and starts a fresh blink.
    RestartCaretBlink();
}

void LogBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    RestartCaretBlink();
    viewport()->update();
}

void LogBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == caretBlink_.timerId()) {
        caretShown_ = !caretShown_;
        viewport()->update(CharacterRect(caret_).adjusted(-2, 0, 2, 0));
    } else if (event->timerId() == autoScroll_.timerId()) {
        QScrollBar* bar = verticalScrollBar();
        bar->triggerAction(lastMouse_.y() < 0 ? QAbstractSlider::SliderSingleStepSub
                                              : QAbstractSlider::SliderSingleStepAdd);
        // After the scroll the selection reaches to the row at the view's edge. Without the clamp
        // the point outside would pick a row out of sight, and MoveCaret would scroll on to it.
        const QPoint inside(lastMouse_.x(),
                            std::clamp(lastMouse_.y(), 0, viewport()->height() - 1));
        MoveCaret(PosAt(inside), true);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

}  // namespace tabrillo
