// What assistive tools read of the log: an editable text (read-only in the replay) with its
// caret, selection and characters' places, as any text box offers them.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "ui/common/LogBox.h"

namespace tabrillo {

namespace {

// One line's text for Qt's own search of characters, words and sentences.
class LineText : public QAccessibleTextInterface {
  public:
    explicit LineText(QString text) : text_(std::move(text)) {}
    // Qt's search reads only text() and characterCount(); this and the other stubs exist because
    // the base class declares them pure virtual.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end is exclusive while mid() takes a length, so text(2, 5) gives the three characters at
    // 2, 3 and 4.
    QString text(int start, int end) const override { return text_.mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(text_.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    QString text_;
};

// Keeps no copy of the text or caret: each call asks the box afresh. Tools speak in plain
// character offsets and the box in LogPos places, so nearly every method converts with Offset() or
// AtOffset().
class LogBoxAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
  public:
    explicit LogBoxAccessible(LogBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // The result is a void pointer, so each cast must name the exact base: with several bases they
    // lie at different addresses, and a bare this would be read as the wrong one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        // Asked anew on each call, so a later setReadOnly() takes effect; a read-only log falls
        // through to the base class, which has no editing interface to give.
        if (type == QAccessible::EditableTextInterface && !Box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = true;
        s.readOnly = Box()->isReadOnly();
        s.editable = !Box()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Box()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    // --- text ---
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && Box()->HasSelection()) {
            // The anchor lies after the caret when the user selected backwards, so the two are
            // sorted: anchor 9 and caret 4 are reported as 4 to 9.
            const qint64 a = Lines().Offset(Box()->Anchor());
            const qint64 c = Lines().Offset(Box()->Caret());
            *start = static_cast<int>(std::min(a, c));
            *end = static_cast<int>(std::max(a, c));
        }
    }
    int selectionCount() const override { return Box()->HasSelection() ? 1 : 0; }
    // The box has a single selection, so adding one replaces whatever was selected.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        // Collapses the selection onto the caret, which stays where it is.
        if (index == 0)
            Box()->SetSelection(Box()->Caret(), Box()->Caret());
    }
    void setSelection(int index, int start, int end) override {
        // The start becomes the anchor and the end the caret, so the view follows the end.
        if (index == 0)
            Box()->SetSelection(Lines().AtOffset(start), Lines().AtOffset(end));
    }
    int cursorPosition() const override { return static_cast<int>(Lines().Offset(Box()->Caret())); }
    void setCursorPosition(int position) override {
        const LogPos at = Lines().AtOffset(position);
        Box()->SetSelection(at, at);
    }
    QString text(int start, int end) const override {
        return Lines().Between(Lines().AtOffset(start), Lines().AtOffset(end));
    }
    int characterCount() const override { return static_cast<int>(Lines().Length()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        return Around(offset, type, 0, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        return Around(offset, type, -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        return Around(offset, type, 1, start, end);
    }

    QRect characterRect(int offset) const override {
        const QRect r = Box()->CharacterRect(Lines().AtOffset(offset));
        // CharacterRect() answers in viewport coordinates and tools expect screen ones, hence the
        // shift by the viewport's screen origin.
        return r.translated(Box()->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Box()->viewport()->mapFromGlobal(point);
        // A point on the scroll bar or outside the box belongs to no character, so it must not
        // reach PosAt().
        if (!Box()->viewport()->rect().contains(local))
            return -1;
        return static_cast<int>(Lines().Offset(Box()->PosAt(local)));
    }
    // Only the start is brought into view; the end of the range is ignored.
    void scrollToSubstring(int start, int) override {
        Box()->EnsureVisible(Lines().AtOffset(start));
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        (void)offset;
        // The text is plain, so the whole log is one run without attributes.
        return {};
    }

    // --- editable text ---
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Edits go through the box's selection, so whatever the user had selected is given up. Equal
    // offsets make an empty selection, which turns the replacement into an insertion at that
    // place.
    void replaceText(int start, int end, const QString& text) override {
        Box()->SetSelection(Lines().AtOffset(start), Lines().AtOffset(end));
        if (text.isEmpty())
            Box()->DeleteSelection();
        else
            Box()->InsertText(text);
    }

  private:
    LogBox* Box() const { return static_cast<LogBox*>(widget()); }
    const LogLines& Lines() const { return Box()->Lines(); }

    // The line, word, sentence or character at offset (which: 0), the one before (-1) or after
    // (1). Words and sentences are looked for within the offset's line.
    QString Around(int offset, QAccessible::TextBoundaryType type, int which, int* start,
                   int* end) const {
        const LogLines& lines = Lines();
        *start = *end = -1;
        // An offset equal to the length is accepted, since the caret can stand after the last
        // character. On refusal start and end stay -1.
        if (offset < 0 || offset > lines.Length())
            return {};
        if (type == QAccessible::NoBoundary) {
            *start = 0;
            *end = characterCount();
            return which == 0 ? lines.All() : QString();
        }
        LogPos at = lines.AtOffset(offset);
        // A line here is a stored line, however many rows it wraps into on the screen, so lines
        // and paragraphs are the same thing.
        if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
            const qint64 line = at.line + which;
            // The first kept line need not be number 0, so the lower bound is First(); End() is
            // one past the last.
            if (line < lines.First() || line >= lines.End())
                return {};
            const LogPos from{line, 0};
            // Ending at the next line's start takes the line break into the range; the last line
            // has no next one and ends at EndPos().
            const LogPos to = line + 1 < lines.End() ? LogPos{line + 1, 0} : lines.EndPos();
            *start = static_cast<int>(lines.Offset(from));
            *end = static_cast<int>(lines.Offset(to));
            return lines.Between(from, to);
        }
        // Qt's search copies the entire text it is given, so it gets one line rather than the
        // whole log. With "ab\ncd", offset 4 is in the line starting at 3, so the search runs in
        // "cd" at 1; the word found at 0 to 2 is reported as 3 to 5.
        const qint64 lineStart = lines.Offset({at.line, 0});
        QString text = lines.Text(at.line);
        // The break counts as a character in the log's offsets, so the searched text needs it too,
        // or an offset at the line's end would have no character there.
        if (at.line + 1 < lines.End())
            text += QLatin1Char('\n');
        const LineText one(text);
        const int local = static_cast<int>(offset - lineStart);
        const QString found = which < 0   ? one.textBeforeOffset(local, type, start, end)
                              : which > 0 ? one.textAfterOffset(local, type, start, end)
                                          : one.textAtOffset(local, type, start, end);
        // A failed search leaves -1, which must stay as it is: adding the line's start would turn
        // it into a valid-looking offset.
        if (*start >= 0) {
            *start += static_cast<int>(lineStart);
            *end += static_cast<int>(lineStart);
        }
        return found;
    }
};

// Qt offers class names to each factory in turn; null lets it try the others. Qt takes ownership
// of the interface returned.
QAccessibleInterface* LogBoxFactory(const QString& key, QObject* object) {
    // The name must match the class's qualified name, and this match is what makes the downcast
    // valid.
    if (key == QLatin1String("tabrillo::LogBox") && object != nullptr)
        return new LogBoxAccessible(static_cast<LogBox*>(object));
    return nullptr;
}

}  // namespace

void InstallLogBoxAccessibility() {
    // A function-local static is initialised once, so repeated calls install the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(LogBoxFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace tabrillo
