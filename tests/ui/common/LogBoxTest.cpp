// The log box: its store of lines against a plain string, the view over it (the end in view
// after a burst, a full log selected and copied, typing and keys), and what assistive tools read.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <cstdint>
#include <memory>

#include "ui/common/LogBox.h"
#include "ui/common/LogLines.h"

namespace tabrillo::testing {
namespace {

// The same edits on the store and on a plain string, which must always read alike.
TEST(LogLinesTest, EditsReadAsTheSameEditsOnAPlainString) {
    LogLines lines;
    // Rows are 15 pixels high and 140 / 7.0 = 20 characters wide, which the height check after the
    // loop relies on.
    lines.SetMetrics(15, 7.0, 140);  // 20 characters a row
    QString plain;
    // A fixed seed makes each run take the same steps, so a failing step number can be reproduced.
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t below) {
        // The unsigned product wraps around by design. The low eight bits are dropped because they
        // repeat soonest in such a generator; below must not be 0.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    const QString pieces[] = {QStringLiteral("@ Ann plays Forest.\n"),
                              QStringLiteral("a"),
                              QStringLiteral("\n"),
                              QStringLiteral("two\nlines\n"),
                              QString(45, QLatin1Char('w')),
                              QString()};
    qint64 dropped = 0;  // characters dropped at the front, with their line breaks
    for (int step = 0; step < 2000; ++step) {
        const QString& piece = pieces[next(std::size(pieces))];
        switch (next(5)) {
            case 0:
            case 1:
                lines.Append(piece);
                plain += piece;
                break;
            case 2: {
                // The + 1 lets the end of the text be chosen as well, and keeps next() from
                // getting 0 when the text is empty.
                const qint64 at = next(static_cast<std::uint32_t>(plain.size() + 1));
                const LogPos end = lines.Insert(lines.AtOffset(at), piece);
                plain.insert(at, piece);
                EXPECT_EQ(lines.Offset(end), at + piece.size());
                break;
            }
            case 3: {
                qint64 a = next(static_cast<std::uint32_t>(plain.size() + 1));
                qint64 b = next(static_cast<std::uint32_t>(plain.size() + 1));
                // Put in order so that b - a is not negative; mid() would read a negative length
                // as "to the end". Equal offsets remain and test an empty range.
                if (a > b)
                    std::swap(a, b);
                EXPECT_EQ(lines.Between(lines.AtOffset(a), lines.AtOffset(b)), plain.mid(a, b - a));
                lines.Remove(lines.AtOffset(a), lines.AtOffset(b));
                plain.remove(a, b - a);
                break;
            }
            default: {
                const qsizetype n = next(3);
                // Stops at one line, so the store keeps its last line and plain still holds a line
                // break for indexOf() to find.
                for (qsizetype i = 0; i < n && lines.Count() > 1; ++i) {
                    // The break goes with its line: "ab\ncd" has it at 2, so 3 characters are
                    // removed.
                    const qsizetype cut = plain.indexOf(QLatin1Char('\n')) + 1;
                    plain.remove(0, cut);
                    dropped += cut;
                    lines.DropFront(1);
                }
                break;
            }
        }
        ASSERT_EQ(lines.All(), plain) << "step " << step;
        ASSERT_EQ(lines.Length(), plain.size());
        // An empty text is one line, and "a\n" is two, the second of them empty.
        ASSERT_EQ(lines.Count(), plain.count(QLatin1Char('\n')) + 1);
        const qint64 at = next(static_cast<std::uint32_t>(plain.size() + 1));
        ASSERT_EQ(lines.Offset(lines.AtOffset(at)), at);
    }
    // Shows that the random steps really did reach the dropping branch with lines to drop.
    EXPECT_GT(dropped, 0);
    // Heights: every line at least a row, an unmeasured one by its length, and the total theirs.
    qint64 total = 0;
    for (qint64 l = lines.First(); l < lines.End(); ++l) {
        // Rounds up to whole rows: 20 characters take one row, 21 take two and 45 take three, 45
        // pixels high. An empty line gives 0 and is raised to one row.
        const qsizetype rows = std::max<qsizetype>(1, (lines.Text(l).size() + 19) / 20);
        EXPECT_EQ(lines.Height(l), 15 * rows) << l;
        total += lines.Height(l);
    }
    EXPECT_EQ(lines.TotalHeight(), total);
    const int estimated = lines.Height(lines.First());
    // A measured height replaces the estimate, and the total must move by just the difference.
    lines.SetMeasured(lines.First(), 100);
    EXPECT_EQ(lines.TotalHeight(), total - estimated + 100);
    qint64 top = -1;
    EXPECT_EQ(lines.LineAt(lines.TotalHeight() - 1, &top), lines.End() - 1);
    EXPECT_EQ(top, lines.Top(lines.End() - 1));
    // The first line now covers pixels 0 to 99, so 99 is the last one still inside it.
    EXPECT_EQ(lines.LineAt(99, &top), lines.First());
    EXPECT_EQ(top, 0);
}

// Appends count lines made from pattern ("%1" the line's number); returns the last keep of them.
QString Fill(LogBox& box, int count, int keep, const QString& pattern) {
    QString kept;
    for (int i = 0; i < count; ++i) {
        const QString line = pattern.arg(i);
        box.Append(line);
        if (i >= count - keep)
            kept += line;
    }
    return kept;
}

class LogBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        box = std::make_unique<LogBox>(1000);
        box->resize(220, 200);
        box->show();
        // Geometry and scrolling are checked against a window that is really on screen, so a
        // failed wait ends the test here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        box->setFocus();
    }
    // The turn's appends are shown once the event loop has run.
    static void Turn() { QCoreApplication::processEvents(); }
    bool EndInView() {
        const QRect end = box->CharacterRect(box->Lines().EndPos());
        return box->viewport()->rect().contains(end);
    }
    std::unique_ptr<LogBox> box;
};

TEST_F(LogBoxTest, ABurstIsReadAtOnceAndShowsItsEndAfterTheTurn) {
    const QString expected =
        Fill(*box, 1500, 1000, QStringLiteral("@ line %1 of a burst that wraps in the box\n"));
    // The newest 1,000 lines, at once; the view moves on at the end of the turn.
    EXPECT_EQ(box->toPlainText(), expected);
    Turn();
    EXPECT_TRUE(EndInView());
    EXPECT_EQ(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
    EXPECT_EQ(box->Caret(), box->Lines().EndPos());
    // Scrolled to the top and back, by the bar and by the keys.
    box->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(EndInView());
    EXPECT_EQ(box->PosAt(QPoint(5, 5)), (LogPos{box->Lines().First(), 0}));
    QTest::keyClick(box.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(EndInView());
    // Narrower, every line wraps again and the end stays in view.
    const int before = box->verticalScrollBar()->maximum();
    box->resize(120, 200);
    Turn();
    EXPECT_GT(box->verticalScrollBar()->maximum(), before);
    EXPECT_TRUE(EndInView());
}

TEST_F(LogBoxTest, AFullLogIsSelectedAndCopiedWhole) {
    auto full = std::make_unique<LogBox>(20000);
    const QString expected = Fill(*full, 20300, 20000, QStringLiteral("@ Ann taps card %1\n"));
    Turn();
    // Emptied first, so the text found later can only come from this copy.
    QApplication::clipboard()->clear();
    std::unique_ptr<QMenu> menu(full->createStandardContextMenu());
    QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled());
    menu->findChild<QAction*>(QStringLiteral("select-all"))->trigger();
    // A new menu is made to see the copy action's state after the selection. The old menu takes
    // its actions with it, so copy must be looked up again before use.
    menu.reset(full->createStandardContextMenu());
    copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    EXPECT_EQ(full->SelectedText(), expected);
}

TEST_F(LogBoxTest, TheUserTypesEditsAndPastesAsInAnyTextBox) {
    box->Append(QStringLiteral("@ first\n@ second\n"));
    Turn();
    // Typing starts at the end of the log. "note" loses its e and gets a break, which leaves the
    // caret on an empty line; two Ups then lead past "not" to "@ second".
    QTest::keyClicks(box.get(), QStringLiteral("note"));
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    QTest::keyClick(box.get(), Qt::Key_Return);
    QTest::keyClick(box.get(), Qt::Key_Up);
    QTest::keyClick(box.get(), Qt::Key_Up);
    QTest::keyClick(box.get(), Qt::Key_End);
    QTest::keyClick(box.get(), Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(box->SelectedText(), QStringLiteral("second"));
    QTest::keyClick(box.get(), Qt::Key_Delete);
    // The \r\n must arrive as a single line break, as the expected text shows.
    QApplication::clipboard()->setText(QStringLiteral("pasted\r\nin"));
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    menu->findChild<QAction*>(QStringLiteral("edit-paste"))->trigger();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("@ first\n@ pasted\nin\nnot\n"));
    // A new log line still goes to the end, and the caret with it.
    box->Append(QStringLiteral("@ third\n"));
    Turn();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("@ first\n@ pasted\nin\nnot\n@ third\n"));
    EXPECT_EQ(box->Caret(), box->Lines().EndPos());
    // Read-only, keys only look; Escape and Tab are never the box's.
    box->setReadOnly(true);
    QTest::keyClicks(box.get(), QStringLiteral("xyz"));
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("@ first\n@ pasted\nin\nnot\n@ third\n"));
    // Built by hand so that its accepted flag can be read afterwards; a refused key is left for
    // others to handle.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box.get(), &escape);
    EXPECT_FALSE(escape.isAccepted());
    menu.reset(box->createStandardContextMenu());
    // When read-only, the paste entry is missing altogether, not just disabled.
    EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("edit-paste")), nullptr);
}

TEST_F(LogBoxTest, TheMouseSelectsAndADoubleClickTakesAWord) {
    box->Append(QStringLiteral("@ Ann plays Forest.\n@ Bob draws a card.\n"));
    Turn();
    // Column 6 is the p of "plays", after "@ Ann ".
    const QRect plays = box->CharacterRect({box->Lines().First(), 6});
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, plays.center());
    EXPECT_EQ(box->SelectedText(), QStringLiteral("plays"));
    const QRect from = box->CharacterRect({box->Lines().First(), 2});
    const QRect to = box->CharacterRect({box->Lines().First() + 1, 5});
    // Pressing at a character's left edge puts the selection's start before it; the 2 pixels down
    // keep the point inside the row.
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, from.topLeft() + QPoint(0, 2));
    // A move has no button of its own, but the left one must be among those held for it to count
    // as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(to.topLeft() + QPoint(0, 2)),
                     box->viewport()->mapToGlobal(QPointF(to.topLeft() + QPoint(0, 2))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &move);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, to.topLeft() + QPoint(0, 2));
    EXPECT_EQ(box->SelectedText(), QStringLiteral("Ann plays Forest.\n@ Bob"));
}

TEST_F(LogBoxTest, AssistiveToolsReadTheTextItsLinesAndTheSelection) {
    box->Append(QStringLiteral("@ Ann plays Forest.\n<b>Bob</b> & co\n"));
    Turn();
    QAccessibleInterface* log = QAccessible::queryAccessibleInterface(box.get());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->role(), QAccessible::EditableText);
    EXPECT_TRUE(log->state().multiLine);
    EXPECT_FALSE(log->state().readOnly);
    QAccessibleTextInterface* text = log->textInterface();
    ASSERT_NE(text, nullptr);
    const QString all = box->toPlainText();
    EXPECT_EQ(text->characterCount(), all.size());
    EXPECT_EQ(text->text(0, text->characterCount()), all);
    EXPECT_EQ(log->text(QAccessible::Value), all);
    int start = -1;
    int end = -1;
    // The first line has 19 characters and its break, so the second starts at 20 and, with its own
    // 16, ends before 36. The tags are read as plain text.
    EXPECT_EQ(text->textAtOffset(22, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("<b>Bob</b> & co\n"));
    EXPECT_EQ(start, 20);
    EXPECT_EQ(end, 36);
    // Offset 8 is the a of "plays", which fills offsets 6 to 10.
    EXPECT_EQ(text->textAtOffset(8, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("plays"));
    EXPECT_EQ(text->cursorPosition(), all.size());
    text->setSelection(0, 2, 5);
    EXPECT_EQ(box->SelectedText(), QStringLiteral("Ann"));
    EXPECT_EQ(text->selectionCount(), 1);
    ASSERT_NE(log->editableTextInterface(), nullptr);
    log->editableTextInterface()->insertText(0, QStringLiteral("> "));
    EXPECT_TRUE(box->toPlainText().startsWith(QStringLiteral("> @ Ann")));
    box->setReadOnly(true);
    EXPECT_TRUE(log->state().readOnly);
    // An assistive tool must ask for this interface again after the switch, as it is withdrawn
    // while the box is read-only.
    EXPECT_EQ(log->editableTextInterface(), nullptr);
}

TEST(ScreenLogLineTest, CutsLongLinesAndBreaksAtEachCarriageReturn) {
    // A lone \r breaks the line, while \r\n makes one break and not two.
    EXPECT_EQ(ScreenLogLine("@ a\rb\r\n"), QStringLiteral("@ a\nb\n"));
    EXPECT_EQ(ScreenLogLine("@ caf\xc3\xa9\r\n"), QStringLiteral("@ caf\u00e9\n"));
    // The byte \xef followed by v is not valid UTF-8, so it is read as a single-byte character,
    // unlike the pair \xc3\xa9 above.
    EXPECT_EQ(ScreenLogLine("@ na\xefve\r\n"), QStringLiteral("@ na\u00efve\n"));
    // The line has 2 + 4100 = 4102 characters; the first 4000 stay and the note counts the other
    // 102.
    const std::string longLine = "@ " + std::string(4100, 'x') + "\r\n";
    EXPECT_EQ(ScreenLogLine(longLine), QStringLiteral("@ ") + QString(3998, QLatin1Char('x')) +
                                           QStringLiteral("\u2026 [102 more characters]\n"));
    // Exactly 4000 characters are not cut: the size is those and the line break.
    EXPECT_EQ(ScreenLogLine("@ " + std::string(3998, 'x') + "\r\n").size(), 4001);
}

}  // namespace
}  // namespace tabrillo::testing
