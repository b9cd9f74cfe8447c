/*
 * Drives the deck editor window with simulated clicks, keys and menu actions, then checks the card
 * list, the deck lines, the title, the focus and the bytes of the files written. The base fixture
 * builds and shows the window, and just before it shows, the error and file dialog hooks are
 * replaced: error texts go into a vector, and file requests are recorded and answered with a path
 * the test has set beforehand. A derived fixture puts a real Qt file dialog back and steers it
 * from a callback while it is modal. The last test does without a fixture and reads its cards from
 * a database file on disk.
 */
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <set>

#include "carddata/CardInfoDB.h"
#include "carddata/CardInfoFormat.h"
#include "ui/dialogs/DeckEditorFixture.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/ImportTestSupport.h"
#include "ui/dialogs/deck/ChartView.h"
#include "ui/dialogs/deck/DeckStatsPanel.h"
#include "ui/dialogs/dlgDeckEditor.h"

namespace tabrillo::testing {
namespace {

// Replaces the windows that would stop a test with recorders. GoogleTest makes a new fixture
// object for each test, so the editor, the recorded requests and the folder start fresh every
// time.
class DeckEditorTest : public DeckEditorFixture {
  protected:
    // Texts given to the error hook, in order. Tests assert the size before they index, since a
    // missing error would otherwise be read out of range.
    std::vector<QString> errors;
    // One entry for each file dialog asked for. Its size tells whether a command asked for a name
    // or went straight to the known file.
    std::vector<FileDialogRequest> fileDialogs;
    // It keeps its value between requests, so a second request gets the same path until a test
    // changes it. Clearing it plays a cancelled dialog.
    QString nextPath;  // the file dialog's answer
    // Deleted with its content when the fixture goes, so the tests can write files freely and
    // leave nothing behind.
    QTemporaryDir dir;

    // Called by the base SetUp after the editor is built and before it shows. Both hooks capture
    // this and write to the members above.
    void Prepare() override {
        editor->showError = [this](const QString& text) { errors.push_back(text); };
        // The answer comes back at once and no window opens, so a menu action that asks for a file
        // returns to the test without a modal loop. The parent widget is not needed here.
        editor->fileDialog = [this](QWidget*, const FileDialogRequest& request) {
            fileDialogs.push_back(request);
            return nextPath;
        };
    }

    // Searches the lines as the list shows them now, by exact name. A card filtered out by a
    // search is not found and gives -1, as does a misspelled name.
    int Line(const QString& name) const {
        for (int i = 0; i < editor->DBLineCount(); ++i) {
            if (editor->DBLine(i) == name)
                return i;
        }
        return -1;
    }
    // Selects the card once and then clicks the add button for each copy, so the selection in the
    // card list has to survive the clicks. The name must be on the list as it is filtered at that
    // moment.
    void Add(const QString& name, int times = 1) {
        editor->SelectDBLine(Line(name));
        for (int i = 0; i < times; ++i) QTest::mouseClick(editor->Command5, Qt::LeftButton);
    }
    // Reads the selected items and not the current row, because Qt keeps the two apart: a row can
    // be current without being selected. Gives -1 when nothing is selected.
    int DeckSelection() const {
        const auto items = editor->listDeckCards->selectedItems();
        return items.isEmpty() ? -1 : editor->listDeckCards->row(items.first());
    }
    void SelectDeckLine(int row) {
        // Both calls are needed for "no selection": clearSelection leaves the current row where it
        // was, and a command that goes by the current row would still find one.
        if (row < 0) {
            editor->listDeckCards->clearSelection();
            editor->listDeckCards->setCurrentRow(-1);
        } else {
            editor->listDeckCards->setCurrentRow(row);
        }
    }
    // Opens a file of that name and content through File > Open Deck....
    void OpenFile(const QString& name, const QByteArray& content) {
        // The path has to be set and the file written before the trigger, because the dialog hook
        // answers during it. Afterwards nextPath still names this file, so a test that saves next
        // sets a new path first.
        nextPath = dir.filePath(name);
        WriteFile(nextPath, content);
        editor->menuFileOpen->trigger();
    }
    // Alpha Wolf x3, Forest x1, Island x2, in this order.
    void BuildThreeLineDeck() {
        // Expects an empty deck, since copies would add to lines already there. Adding puts a
        // card's line at the end, so the order of these calls is the order of the lines.
        Add("Alpha Wolf", 3);
        Add("Forest");
        Add("Island", 2);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // own checks still run and fail as well.
        ASSERT_EQ(DeckLines(), (QStringList{"3 Alpha Wolf", "1 Forest", "2 Island"}));
    }
};

TEST_F(DeckEditorTest, OpensWithEveryCardAndANewDeck) {
    // An ASSERT, because the lines below read index 7, the last of eight. The names stand in
    // alphabetical order, so the first and last line show that the whole list is there.
    ASSERT_EQ(editor->DBLineCount(), 8);
    EXPECT_EQ(editor->DBLine(0), "Alpha Wolf");
    EXPECT_EQ(editor->DBLine(7), "Swamp");
    EXPECT_EQ(editor->windowTitle(), "Noname - Deck Editor");
    EXPECT_EQ(editor->lblDeck->text(), "&Deck (0 cards):");
    EXPECT_TRUE(DeckLines().isEmpty());
}

TEST_F(DeckEditorTest, AssistiveToolsHearWhatEachListAndFieldHolds) {
    // Pairs each control with the name a screen reader should announce. Lists and text fields have
    // no caption of their own to fall back on, unlike buttons.
    for (const auto& [widget, name] : std::vector<std::pair<QWidget*, const char*>>{
             {editor->listDBCards, "Cards in the database"},
             {editor->listDeckCards, "Cards in the deck"},
             {editor->txtDBSearch, "Search for"},
             {editor->txtComments, "Comments"}}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        // The pointer is used on the next line, so a missing interface ends the test here with the
        // name of the control it belongs to.
        ASSERT_NE(iface, nullptr) << name;
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(name));
    }
}

TEST_F(DeckEditorTest, AddingMovesTheCardToTheEndAndKeepsTheSelectedCard) {
    Add("Forest");
    EXPECT_EQ(editor->lblDeck->text(), "&Deck (1 cards):");
    EXPECT_EQ(DeckSelection(), -1);  // nothing was selected in the deck, nothing becomes so
    Add("Island");
    // Command6 works on the same selected card as Command5, so Island goes from 1 to 2 copies
    // without being selected again.
    QTest::mouseClick(editor->Command6, Qt::LeftButton);  // ">>" adds like "+"
    EXPECT_EQ(DeckLines(), (QStringList{"1 Forest", "2 Island"}));

    // The selected deck card stays selected wherever the addition moves it.
    SelectDeckLine(0);
    // Forest goes from 1 to 2 copies and its line moves behind Island, from row 0 to row 1. The
    // selection has to follow the card: staying on row 0 would select Island.
    Add("Forest");
    EXPECT_EQ(DeckLines(), (QStringList{"2 Island", "2 Forest"}));
    EXPECT_EQ(DeckSelection(), 1);
    // Now the selected card, Island, is not the one added. Swamp is appended behind it, so the
    // selection stays on row 0.
    SelectDeckLine(0);
    Add("Swamp");
    EXPECT_EQ(DeckLines(), (QStringList{"2 Island", "2 Forest", "1 Swamp"}));
    EXPECT_EQ(DeckSelection(), 0);
    EXPECT_EQ(editor->lblDeck->text(), "&Deck (5 cards):");

    // Nothing selected in the card list: nothing happens.
    editor->listDBCards->clearSelection();
    // The click goes to the button with no card chosen, and the deck must be the same as before
    // it.
    QTest::mouseClick(editor->Command5, Qt::LeftButton);
    EXPECT_EQ(DeckLines(), (QStringList{"2 Island", "2 Forest", "1 Swamp"}));
}

TEST_F(DeckEditorTest, RemoveUpAndDownKeepTheSelectionRules) {
    // One row of the table: the button to press, the row selected before it, and the lines and
    // selection expected after it. A row of -1 means no selection, both before and after.
    struct Case {
        const char* what;
        // A pointer to a member and not a button, so the table names the control and the loop
        // looks it up in the editor when it clicks.
        QPushButton* dlgDeckEditor::*button;
        int selected;
        QStringList lines;
        int selectedAfter;
    };
    // Starts from 3 Alpha Wolf, 1 Forest, 2 Island. Removing a copy puts the line at the end:
    // Alpha Wolf drops to 2, goes from row 0 to row 2 and stays selected. Removing Forest's single
    // copy deletes its line, and row 1 then selects Island, which moved up. Up and Down swap
    // neighbours and the selection goes with the card; at either end of the list, or without a
    // selection, nothing changes.
    const std::vector<Case> cases = {
        {"remove one of three",
         &dlgDeckEditor::Command1,
         0,
         {"1 Forest", "2 Island", "2 Alpha Wolf"},
         2},
        {"remove the last copy", &dlgDeckEditor::Command1, 1, {"3 Alpha Wolf", "2 Island"}, 1},
        {"remove the last copy of the last line",
         &dlgDeckEditor::Command1,
         2,
         {"3 Alpha Wolf", "1 Forest", "1 Island"},
         2},
        {"remove without a selection",
         &dlgDeckEditor::Command1,
         -1,
         {"3 Alpha Wolf", "1 Forest", "2 Island"},
         -1},
        {"up the middle line",
         &dlgDeckEditor::Command3,
         1,
         {"1 Forest", "3 Alpha Wolf", "2 Island"},
         0},
        {"up the first line",
         &dlgDeckEditor::Command3,
         0,
         {"3 Alpha Wolf", "1 Forest", "2 Island"},
         0},
        {"down the middle line",
         &dlgDeckEditor::Command4,
         1,
         {"3 Alpha Wolf", "2 Island", "1 Forest"},
         2},
        {"down the last line",
         &dlgDeckEditor::Command4,
         2,
         {"3 Alpha Wolf", "1 Forest", "2 Island"},
         2},
        {"down without a selection",
         &dlgDeckEditor::Command4,
         -1,
         {"3 Alpha Wolf", "1 Forest", "2 Island"},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new deck, because the case before it has changed the lines and
        // the counts of the next build would add to them.
        editor->menuNewDeck_Click();
        BuildThreeLineDeck();
        // The selection is set after the build, so that it is the last thing to change before the
        // click and additions cannot move it.
        SelectDeckLine(c.selected);
        // The plain pointer from get() is needed, since unique_ptr has no ->* operator.
        QTest::mouseClick(editor.get()->*c.button, Qt::LeftButton);
        EXPECT_EQ(DeckLines(), c.lines);
        EXPECT_EQ(DeckSelection(), c.selectedAfter);
    }
    // Removing the only line leaves nothing selected.
    editor->menuNewDeck_Click();
    Add("Swamp");
    SelectDeckLine(0);
    // With one copy of one card, the removal leaves no line that could take over the selection, so
    // it ends at -1 and not at row 0.
    QTest::mouseClick(editor->Command1, Qt::LeftButton);
    EXPECT_TRUE(DeckLines().isEmpty());
    EXPECT_EQ(DeckSelection(), -1);
    EXPECT_EQ(editor->lblDeck->text(), "&Deck (0 cards):");
}

TEST_F(DeckEditorTest, FindInListLandsOnTheFirstNameNotBeforeTheText) {
    const std::vector<std::pair<QString, int>> cases = {
        {"", 0},  {"a", 0}, {"b", 1},  {"BETA RAY", 1}, {"f", 2},    {"fz", 3},     {"island", 3},
        {"m", 4}, {"s", 6}, {"sw", 7}, {"zzz", 7},      {"star", 6}, {"Plains", 5},
    };
    for (const auto& [text, line] : cases) {
        EXPECT_EQ(editor->FindInList(text), line) << text.toStdString();
    }
}

TEST_F(DeckEditorTest, TypingInTheCardListStartsASearch) {
    // The focus checks below need the window to be the active one, as a widget in an inactive
    // window does not have the keyboard focus.
    editor->activateWindow();
    editor->listDBCards->setFocus();
    editor->SelectDBLine(0);
    // The key is sent to the list, not to the search box. The editor has to pass the letter on and
    // move the focus, so that the next letters go to the box directly.
    QTest::keyClick(editor->listDBCards, 'm');
    EXPECT_EQ(editor->txtDBSearch->text(), "m");
    EXPECT_TRUE(editor->txtDBSearch->hasFocus());
    // The list holds the names with an "m", the first that begins with it chosen.
    EXPECT_EQ(DBLines(), (QStringList{"Mountain", "Swamp"}));
    // Swamp also holds an "m" but Mountain begins with it, so the choice goes by the beginning of
    // the name while the filter accepts the letter anywhere.
    EXPECT_EQ(editor->DBLine(editor->SelectedDBLine()), "Mountain");
    // These letters are added behind the "m", which makes "mou". If the focus change had selected
    // the text, they would have replaced it.
    QTest::keyClicks(editor->txtDBSearch, "ou");
    EXPECT_EQ(DBLines(), (QStringList{"Mountain"}));
    EXPECT_EQ(editor->DBLine(editor->SelectedDBLine()), "Mountain");

    // Enter in the search box adds the card and gives the focus back to the list.
    QTest::keyClick(editor->txtDBSearch, Qt::Key_Return);
    EXPECT_EQ(DeckLines(), (QStringList{"1 Mountain"}));
    EXPECT_TRUE(editor->listDBCards->hasFocus());
    EXPECT_TRUE(editor->isVisible());  // Enter never reaches a button that closes the editor

    // "+" and Enter in the card list add the selected card.
    QTest::keyClick(editor->listDBCards, '+');
    // Enter is the key on the number pad, Return the one used in the box above. One copy from the
    // box and two from these keys make 3.
    QTest::keyClick(editor->listDBCards, Qt::Key_Enter);
    EXPECT_EQ(DeckLines(), (QStringList{"3 Mountain"}));
    // Arrow keys still move through the list.
    QTest::keyClick(editor->listDBCards, Qt::Key_Down);
    // Down must stay with the list: had it been treated as typing, the search text would have
    // changed or the focus moved.
    EXPECT_EQ(editor->txtDBSearch->text(), "mou");
}

TEST_F(DeckEditorTest, EscapeKeepsTheEditorAndItsDeckWhereverTheFocusIs) {
    editor->activateWindow();
    // Key events and focus changes depend on the window being active, which the window system
    // grants some time after the request.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    Add("Forest", 2);
    // Text that exists nowhere but in the window. A Qt dialog closes on Esc by default, and this
    // would be lost with it.
    editor->txtComments->setPlainText("not saved yet");
    // The focused widget sees a key first, and lists, text fields and buttons treat Esc in
    // different ways. One passing case therefore says nothing about the others.
    for (QWidget* w :
         std::vector<QWidget*>{editor->listDBCards, editor->txtDBSearch, editor->listDeckCards,
                               editor->txtComments, editor->Command3}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(DeckLines(), (QStringList{"2 Forest"}));
        EXPECT_EQ(editor->txtComments->toPlainText(), "not saved yet");
        EXPECT_TRUE(w->hasFocus());
    }
    // Esc is no character to search for; a letter still starts a search.
    EXPECT_EQ(editor->txtDBSearch->text(), "");
    editor->listDBCards->setFocus();
    // Shows that the list still hands letters to the search box, so the empty text above comes
    // from Esc being left out and not from the forwarding being off.
    QTest::keyClick(editor->listDBCards, 's');
    EXPECT_EQ(editor->txtDBSearch->text(), "s");
    EXPECT_TRUE(editor->txtDBSearch->hasFocus());

    // Exit and the close box still leave.
    editor->menuExit->trigger();
    // Exit hides the window but the object lives on, so it can be shown again to try the close box
    // on a visible window.
    EXPECT_FALSE(editor->isVisible());
    editor->show();
    EXPECT_TRUE(editor->close());
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(DeckEditorTest, AccessKeysReachTheirControls) {
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    BuildThreeLineDeck();
    // Sends Alt and the key to whatever has the focus, as a keyboard does, and returns the widget
    // focused afterwards. Something must have the focus when it is called.
    auto focusAfter = [this](int key) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::AltModifier);
        return QApplication::focusWidget();
    };
    editor->listDeckCards->setFocus();
    EXPECT_EQ(focusAfter(Qt::Key_S), editor->txtDBSearch);
    EXPECT_EQ(focusAfter(Qt::Key_C), editor->listDBCards);
    EXPECT_EQ(focusAfter(Qt::Key_O), editor->txtComments);

    // "&Deck" alone has D, so it always reaches the list; Down has W of its own.
    EXPECT_EQ(editor->Command4->text(), "Do&wn");
    editor->txtComments->setFocus();
    EXPECT_EQ(focusAfter(Qt::Key_D), editor->listDeckCards);
    // Pressed a second time on purpose. When two controls share an access key, Qt moves the focus
    // between them with each press, so a second press that stays put shows that the key has one
    // owner.
    EXPECT_EQ(focusAfter(Qt::Key_D), editor->listDeckCards);
    EXPECT_EQ(DeckLines(), (QStringList{"3 Alpha Wolf", "1 Forest", "2 Island"}));
    SelectDeckLine(0);
    focusAfter(Qt::Key_W);
    // An access key presses a button with a short animation and the click comes when it ends, so
    // the deck changes a moment later and the test has to poll for it.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return DeckLines() == QStringList{"1 Forest", "3 Alpha Wolf", "2 Island"};
    }));
    // Alpha Wolf is on row 1 after the move down. Up brings it back to row 0 and restores the
    // first order for the next step.
    SelectDeckLine(1);
    focusAfter(Qt::Key_U);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return DeckLines() == QStringList{"3 Alpha Wolf", "1 Forest", "2 Island"};
    }));

    // A button's own key presses it.
    SelectDeckLine(1);
    editor->listDeckCards->setFocus();
    focusAfter(Qt::Key_U);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return DeckLines() == QStringList{"1 Forest", "3 Alpha Wolf", "2 Island"};
    }));
    // Forest is on row 0 with a single copy, so the remove key takes away its whole line.
    SelectDeckLine(0);
    focusAfter(Qt::Key_R);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return DeckLines() == QStringList{"3 Alpha Wolf", "2 Island"};
    }));

    // The menu's key opens it.
    focusAfter(Qt::Key_F);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->menuFile->isVisible(); }));
    // Sent to the open menu, which has to take the key and close. The editor under it must not be
    // closed by the same press.
    QTest::keyClick(editor->menuFile, Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(DeckEditorTest, TabVisitsTheControlsInTheirOrder) {
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    // The design's controls in their order, then the panels beside the deck: the page tabs
    // and what the statistics page holds.
    const std::vector<QWidget*> order = {
        editor->txtDBSearch,
        editor->listDBCards,
        editor->listDeckCards,
        editor->txtComments,
        editor->Command3,
        editor->Command4,
        editor->Command1,
        editor->Command5,
        editor->Command6,
        editor->tabTools->tabBar(),
        editor->panelStats->chartCurve,
        editor->panelStats->chartTypes,
        editor->panelStats->chartColours,
        editor->panelStats->chartLands,
        editor->txtDBSearch,
    };
    // The list above begins and ends with the search box, so the walk also checks that the last
    // control leads back to the first. The loop starts at 1 because step 0 is this focus.
    editor->txtDBSearch->setFocus();
    for (size_t i = 1; i < order.size(); ++i) {
        // A plain text field types a tab character by default. The walk gets past the comments
        // only if the editor has switched that off.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "step " << i;
    }
    for (size_t i = order.size() - 1; i > 0; --i) {
        // Qt delivers Shift and Tab as the key Backtab. The focus is on the last entry here, so
        // each step has to reach the entry before it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[i - 1]) << "back step " << i;
    }
    EXPECT_TRUE(DeckLines().isEmpty());  // Tab types nothing and adds nothing
    EXPECT_EQ(editor->txtDBSearch->text(), "");
}

TEST_F(DeckEditorTest, DoubleClickShowsTheCard) {
    std::vector<std::string> shown;
    // Collects the names in place of opening the card's window, which leaves the test free to
    // count them.
    editor->showCardInfo = [&shown](const std::string& name) { shown.push_back(name); };
    editor->SelectDBLine(1);
    // Item views get their mouse events on the viewport, and visualRect is given in the viewport's
    // coordinates, so both belong together in the clicks below.
    const QRect rect = editor->listDBCards->visualRect(editor->listDBCards->model()->index(1, 0));
    QTest::mouseClick(editor->listDBCards->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(editor->listDBCards->viewport(), Qt::LeftButton, {}, rect.center());
    // Exactly one name for the single click and the double click together, so the card is not
    // shown twice.
    EXPECT_EQ(shown, (std::vector<std::string>{"Beta Ray"}));
}

TEST_F(DeckEditorTest, OpenAndSaveKeepCommentsAndTitles) {
    const QString path = dir.filePath("mine.dec");
    // Holds the awkward cases: a comment with and without a blank after the slashes, extra blanks
    // around a count and a name, and Forest twice with different case.
    WriteFile(path, "//First line\r\n// second\r\n4 Forest\r\n  2   Island  \r\n1 forest\r\n");
    nextPath = path;
    editor->menuFileOpen->trigger();
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_EQ(fileDialogs[0].title, "Open Deck");
    EXPECT_EQ(fileDialogs[0].defaultSuffix, "dec");
    EXPECT_EQ(fileDialogs[0].filters, (std::vector<FileFilter>{{"Deck files(*.dec)", {"*.dec"}},
                                                               {"All files(*.*)", {"*"}}}));
    EXPECT_FALSE(fileDialogs[0].save);
    EXPECT_EQ(editor->windowTitle(), "mine.dec - Deck Editor");
    // Only the two slashes are taken off, so the blank before "second" belongs to the comment and
    // survives.
    EXPECT_EQ(editor->txtComments->toPlainText(), "First line\n second");
    // Names that differ only in case are one card: 4 and 1 make 5. The later line moves the card
    // behind Island and gives it its spelling.
    EXPECT_EQ(DeckLines(), (QStringList{"2 Island", "5 forest"}));

    // Save writes to the opened file without asking.
    editor->txtComments->setPlainText("Edited\nagain");
    editor->menuFileSave->trigger();
    EXPECT_EQ(fileDialogs.size(), 1u);
    // Each line of the comments gets its own slashes, and the file uses CR LF line ends whatever
    // the text field uses.
    EXPECT_EQ(ReadFile(path), "//Edited\r\n//again\r\n2 Island\r\n5 forest\r\n");

    // Save As always asks; a cancelled dialog changes nothing.
    nextPath.clear();
    // The empty path comes back from the dialog as a cancel. The title shows that the editor still
    // belongs to the file it had.
    editor->menuFileSaveAs->trigger();
    ASSERT_EQ(fileDialogs.size(), 2u);
    EXPECT_EQ(fileDialogs[1].title, "Save Deck As");
    EXPECT_TRUE(fileDialogs[1].save);
    EXPECT_EQ(editor->windowTitle(), "mine.dec - Deck Editor");

    nextPath = dir.filePath("other.dec");
    editor->menuFileSaveAs->trigger();
    EXPECT_EQ(editor->windowTitle(), "other.dec - Deck Editor");
    // Nothing was edited between the two saves, so both files must hold the same bytes.
    EXPECT_EQ(ReadFile(nextPath), ReadFile(path));

    editor->menuNewDeck->trigger();
    EXPECT_EQ(editor->windowTitle(), "Noname - Deck Editor");
    EXPECT_TRUE(DeckLines().isEmpty());
    EXPECT_EQ(editor->txtComments->toPlainText(), "");
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeckEditorTest, ANewDeckAsksForANameOnSave) {
    Add("Swamp");
    nextPath = dir.filePath("fresh.dec");
    // A new deck has no file to write to, so Save has to go through the Save As dialog.
    editor->menuFileSave->trigger();
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_EQ(fileDialogs[0].title, "Save Deck As");
    // An empty comment still writes one line with the slashes alone before the cards.
    EXPECT_EQ(ReadFile(nextPath), "//\r\n1 Swamp\r\n");
    EXPECT_EQ(editor->windowTitle(), "fresh.dec - Deck Editor");
}

TEST_F(DeckEditorTest, FailuresAreShownAndTheDeckStays) {
    Add("Swamp", 2);
    // The folders in this path do not exist, so the file cannot be created and the save fails
    // without any special set-up.
    nextPath = dir.filePath("no/such/folder/x.dec");
    editor->menuFileSave->trigger();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith("The deck could not be saved.\n")) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("x.dec"));
    EXPECT_EQ(editor->windowTitle(), "Noname - Deck Editor");
    // A failed save must not leave its path in the deck, or the title and the next Save would go
    // by a file that was never written.
    EXPECT_EQ(editor->deck.Filename, "");
    EXPECT_EQ(DeckLines(), (QStringList{"2 Swamp"}));

    nextPath = dir.filePath("missing.dec");
    // This time the file itself is missing. Two errors in all show that one failure gives one
    // message, and the deck in the window is not emptied before the read has worked.
    editor->menuFileOpen->trigger();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[1].startsWith("The deck could not be opened.\n"));
    EXPECT_EQ(DeckLines(), (QStringList{"2 Swamp"}));
    EXPECT_EQ(editor->windowTitle(), "Noname - Deck Editor");
}

// The real dialog in dir, with a deck, a text file and a file without a dot to choose from.
class RealFileDialogTest : public DeckEditorTest {
  protected:
    // The base SetUp runs first, since it installs the recording hook that the next line replaces.
    // From then on nextPath and fileDialogs play no part, and the test has to steer the dialog
    // itself.
    void SetUp() override {
        DeckEditorTest::SetUp();
        editor->fileDialog = RunFileDialog;
        for (const char* name : {"deck.dec", "notes.txt", "README"})
            WriteFile(dir.filePath(name), "");
    }
    // Finds the box by the object name that Qt's own widget dialog gives it. A native dialog of
    // the platform has no such child, so the helpers here work with the Qt dialog only.
    static QComboBox* FilterBox(QFileDialog* dlg) {
        return dlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    }
    static QStringList Captions(QFileDialog* dlg) {
        QStringList captions;
        for (int i = 0; i < FilterBox(dlg)->count(); ++i) captions << FilterBox(dlg)->itemText(i);
        return captions;
    }
    // The file names the dialog's list shows, once it has read the folder.
    static QStringList Listed(QFileDialog* dlg, int expected) {
        auto* view = dlg->findChild<QListView*>(QStringLiteral("listView"));
        QStringList names;
        // Starts from an empty list on each poll, or names from an earlier try would be counted
        // twice. The names are sorted so that the order in the view does not matter.
        auto read = [&] {
            names.clear();
            const QModelIndex root = view->rootIndex();
            // Rows are counted below the view's root, which is the folder shown. The model itself
            // holds the whole file system above it.
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                names << view->model()->index(row, 0, root).data().toString();
            names.sort();
            // Only the number is waited for. A list of the right length with wrong names returns
            // at once and fails in the caller's comparison, which shows the names.
            return names.size() == expected;
        };
        // The folder is read in the background, so the rows may come late. After two seconds the
        // list is read once more, so that a failed check prints what was really there.
        if (!QTest::qWaitFor(read, 2000))
            read();  // what it shows after all
        return names;
    }
    // Chooses a filter as the user does, with the keyboard in the filter box.
    static void ChooseFilter(QFileDialog* dlg, int index) {
        // Uses keys because a combo box sends its activated signal for a user's choice, not for
        // setCurrentIndex, and the dialog changes its filter on that signal. The index must exist,
        // or the loops below would never reach it.
        QComboBox* box = FilterBox(dlg);
        box->setFocus();
        while (box->currentIndex() < index) QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index) QTest::keyClick(box, Qt::Key_Up);
    }
};

TEST_F(RealFileDialogTest, ListsDecksOrEveryFileAndCancelChangesNothing) {
    QString title, suffix;
    QStringList captions, decks, all;
    // Starts with a value other than the expected one, so the check fails if the callback never
    // ran.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    // Set up before the trigger, because the menu action does not return until the dialog closes.
    // The callback copies out what it sees, and the checks come after the dialog is gone.
    WhenModal<QFileDialog>([&](QFileDialog* dlg) {
        title = dlg->windowTitle();
        suffix = dlg->defaultSuffix();
        mode = dlg->fileMode();
        captions = Captions(dlg);
        dlg->setDirectory(dir.path());
        decks = Listed(dlg, 1);
        ChooseFilter(dlg, 1);
        // The second filter must add the two files the first one hid, which makes three. The name
        // without a dot would be missing if the pattern asked for one.
        all = Listed(dlg, 3);
        // Ends the modal loop. Without it the trigger below would not return.
        dlg->reject();
    });
    editor->menuFileOpen->trigger();
    EXPECT_EQ(title, "Open Deck");
    EXPECT_EQ(suffix, "dec");
    EXPECT_EQ(captions, (QStringList{"Deck files(*.dec)", "All files(*.*)"}));
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    EXPECT_EQ(decks, (QStringList{"deck.dec"}));
    // Capital letters sort before small ones here, which puts README first.
    EXPECT_EQ(all, (QStringList{"README", "deck.dec", "notes.txt"}));  // also a name without a dot
    EXPECT_EQ(editor->windowTitle(), "Noname - Deck Editor");
}

TEST_F(RealFileDialogTest, SaveAsKeepsTheTypedNameWhenEveryFileIsListed) {
    Add("Forest");
    QString typedAfter;
    WhenModal<QFileDialog>([&](QFileDialog* dlg) {
        dlg->setDirectory(dir.path());
        // The result is not needed. The call waits until the folder has been read, so that typing
        // starts in a settled dialog.
        Listed(dlg, 1);
        auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        QTest::keyClicks(name, "out1.dec");
        // The default suffix and the filter could both rewrite the typed name at this point, so
        // the text is read right after the change.
        ChooseFilter(dlg, 1);
        typedAfter = name->text();
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Return);
    });
    editor->menuFileSaveAs->trigger();
    EXPECT_EQ(typedAfter, "out1.dec");
    EXPECT_EQ(ReadFile(dir.filePath("out1.dec")), "//\r\n1 Forest\r\n");
    EXPECT_EQ(editor->windowTitle(), "out1.dec - Deck Editor");
}

TEST_F(DeckEditorTest, AListFromAnotherProgramAndTheRealReport) {
    ShownReport shown;
    // Has to be arranged before the file is opened, since the report appears while the open action
    // is still running.
    WhenReportShown(&shown);
    OpenFile("burn.txt", kList);
    ASSERT_TRUE(shown.seen);
    EXPECT_EQ(shown.title, "Deck Import");
    EXPECT_EQ(shown.summary,
              "burn.txt was read as a text deck list. Unknown card names: 1. Lines that gave no "
              "card: 1. Unknown names stay in the deck as unknown cards; lines that gave no card "
              "are left out.");
    EXPECT_EQ(shown.lines,
              (QStringList{
                  "line 5: \"Frost Titan\" - no count, and no card of that name",
                  "line 6: \"Frost Titan\" - not in the card database; kept as an unknown card"}));
    // The sideboard is a group of its own, and no comment.
    const QStringList lines = {"Main Deck (10)", "4 Forest",      "3 Alpha Wolf", "1 Star Beast",
                               "2 Frost Titan",  "Sideboard (2)", "2 Island"};
    // The main heading counts copies and not lines: 4, 3, 1 and 2 make 10, the unknown card
    // included.
    EXPECT_EQ(DeckLines(), lines);
    EXPECT_EQ(editor->txtComments->toPlainText(), " Burn");
    EXPECT_EQ(editor->windowTitle(), "burn.txt (imported) - Deck Editor");
    EXPECT_TRUE(errors.empty());

    // Saving asks for a name: the other program's file is never written over.
    nextPath = dir.filePath("burn.dec");
    editor->menuFileSave->trigger();
    // The first request came from opening the list, the second from Save. An imported deck has no
    // file of its own, so Save asks as it does for a new deck.
    ASSERT_EQ(fileDialogs.size(), 2u);
    EXPECT_EQ(fileDialogs[1].title, "Save Deck As");
    EXPECT_EQ(ReadFile(dir.filePath("burn.txt")), kList);
    // The sideboard goes into the comment part of the file, as a line with slashes and "SB:",
    // ahead of the main cards.
    EXPECT_EQ(ReadFile(nextPath),
              "// Burn\r\n//SB: 2 Island\r\n4 Forest\r\n3 Alpha Wolf\r\n1 Star Beast\r\n"
              "2 Frost Titan\r\n");
    EXPECT_EQ(editor->windowTitle(), "burn.dec - Deck Editor");

    // Our own deck file opens as it always did, without a report.
    editor->showImportReport = [](const QString&, const DeckFileRead&) {
        ADD_FAILURE() << "no report for a deck file";
    };
    // nextPath still names the file just saved, so this reads it back. The sideboard has to return
    // from its "SB:" line and stay out of the comments.
    editor->menuFileOpen->trigger();
    EXPECT_EQ(editor->windowTitle(), "burn.dec - Deck Editor");
    EXPECT_EQ(editor->txtComments->toPlainText(), " Burn");
    EXPECT_EQ(DeckLines(), lines);
}

TEST_F(DeckEditorTest, XmlDecksByTheirContentWhateverTheirName) {
    std::vector<QString> reported;
    // Takes the place of the report window and checks what it would be given. The format must come
    // from the content, as the file name ends in .xml.
    editor->showImportReport = [&](const QString& path, const DeckFileRead& read) {
        reported.push_back(path);
        EXPECT_EQ(read.format, DeckFormat::Cod);
        ASSERT_EQ(read.imported.report.Problems().size(), 1u);
        EXPECT_EQ(read.imported.report.Problems()[0].text, "Moon Hare");
    };
    OpenFile("wolves.xml", kCod);
    EXPECT_EQ(reported, std::vector<QString>{dir.filePath("wolves.xml")});
    EXPECT_EQ(DeckLines(), (QStringList{"Main Deck (8)", "3 Alpha Wolf", "4 Forest", "1 Moon Hare",
                                        "Sideboard (2)", "2 Swamp"}));
    EXPECT_EQ(editor->txtComments->toPlainText(), "Wolves");

    // A different XML layout, in which an attribute of each card says whether it belongs to the
    // sideboard.
    OpenFile("ember.dek",
             "<Deck><Cards CatID=\"1\" Quantity=\"2\" Sideboard=\"false\" Name=\"Island\"/>"
             "<Cards CatID=\"2\" Quantity=\"1\" Sideboard=\"true\" Name=\"Plains\"/></Deck>");
    // Still the one report from the first file: both cards here are known, so the import has
    // nothing to tell and no window should appear.
    EXPECT_EQ(reported.size(), 1u);  // nothing to report
    EXPECT_EQ(DeckLines(), (QStringList{"Main Deck (2)", "2 Island", "Sideboard (1)", "1 Plains"}));
    EXPECT_EQ(editor->txtComments->toPlainText(), "");
    EXPECT_EQ(editor->windowTitle(), "ember.dek (imported) - Deck Editor");

    // A document that is no deck is refused; the deck stays.
    OpenFile("page.dec", "<html/>");
    // The ending .dec does not save it: the content is read as XML, and its root element is no
    // deck. The message names that element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith("The deck could not be opened.\n"));
    EXPECT_TRUE(errors[0].contains("root element is <html>")) << errors[0].toStdString();
    EXPECT_EQ(DeckLines(), (QStringList{"Main Deck (2)", "2 Island", "Sideboard (1)", "1 Plains"}));
}

TEST_F(DeckEditorTest, ExportWritesATextListAndACodDeck) {
    QMenu* exportMenu = editor->menuExport;
    ASSERT_NE(exportMenu, nullptr);
    // Compares positions in the menu, so an entry put between Save As and Export would fail here.
    EXPECT_EQ(editor->menuFile->actions().indexOf(exportMenu->menuAction()),
              editor->menuFile->actions().indexOf(editor->menuFileSaveAs) + 1);
    EXPECT_EQ(exportMenu->title(), "&Export");
    EXPECT_EQ(editor->menuExportText->text(), "&Text Deck List...");
    EXPECT_EQ(editor->menuExportCod->text(), "&Cockatrice Deck (.cod)...");

    // The file holds a card the database does not know, which would bring up the report. It is
    // silenced because this test is about writing.
    editor->showImportReport = [](const QString&, const DeckFileRead&) {};
    OpenFile("wolves.cod", kCod);
    // Two lines, because the .cod export treats the first one differently, and an "&", because XML
    // has to escape it and the text list must not.
    editor->txtComments->setPlainText("Wolves & friends\nfast");

    nextPath = dir.filePath("wolves.txt");
    editor->menuExportText->trigger();
    ASSERT_EQ(fileDialogs.size(), 2u);
    EXPECT_EQ(fileDialogs[1].title, "Export Deck as Text");
    EXPECT_EQ(fileDialogs[1].defaultSuffix, "txt");
    EXPECT_EQ(fileDialogs[1].filters,
              (std::vector<FileFilter>{{"Text deck lists(*.txt)", {"*.txt"}},
                                       {"All files(*.*)", {"*"}}}));
    EXPECT_TRUE(fileDialogs[1].save);
    // The sideboard is set apart by an empty line and a heading, not by "SB:" comments as in the
    // editor's own deck file.
    EXPECT_EQ(ReadFile(nextPath),
              "//Wolves & friends\r\n//fast\r\n3 Alpha Wolf\r\n4 Forest\r\n1 Moon Hare\r\n\r\n"
              "Sideboard\r\n2 Swamp\r\n");

    nextPath = dir.filePath("out.cod");
    editor->menuExportCod->trigger();
    ASSERT_EQ(fileDialogs.size(), 3u);
    EXPECT_EQ(fileDialogs[2].title, "Export Deck as .cod");
    EXPECT_EQ(fileDialogs[2].defaultSuffix, "cod");
    EXPECT_EQ(fileDialogs[2].filters,
              (std::vector<FileFilter>{{"Cockatrice decks(*.cod)", {"*.cod"}},
                                       {"All files(*.*)", {"*"}}}));
    // The first comment line becomes the deck name and the rest the comments. This format ends its
    // lines with LF alone, unlike the text list.
    EXPECT_EQ(ReadFile(nextPath),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cockatrice_deck version=\"1\">\n"
              "    <deckname>Wolves &amp; friends</deckname>\n    <comments>fast</comments>\n"
              "    <zone name=\"main\">\n"
              "        <card number=\"3\" name=\"Alpha Wolf\"/>\n"
              "        <card number=\"4\" name=\"Forest\"/>\n"
              "        <card number=\"1\" name=\"Moon Hare\"/>\n    </zone>\n"
              "    <zone name=\"side\">\n        <card number=\"2\" name=\"Swamp\"/>\n"
              "    </zone>\n</cockatrice_deck>\n");
    // Exporting is not saving: the deck keeps no file name.
    EXPECT_EQ(editor->deck.Filename, "");
    EXPECT_EQ(editor->windowTitle(), "wolves.cod (imported) - Deck Editor");

    // Cancelled: nothing written; a folder that does not exist: the reason is shown.
    nextPath.clear();
    editor->menuExportCod->trigger();
    nextPath = dir.filePath("no/such/folder/x.txt");
    editor->menuExportText->trigger();
    // One error for the two tries: the cancelled export adds none, and the one into a missing
    // folder adds the message checked below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith("The deck could not be exported.\n"));
    EXPECT_TRUE(errors[0].contains("x.txt"));
}

TEST(DeckEditorFileDatabaseTest, ListsTheIndexOfADatabaseFile) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("cards.dat").toStdString();
    // Writes the same cards the other tests keep in memory, so the expected lines are the same and
    // a difference points to the file or its index.
    ASSERT_TRUE(WriteCardInfoFile(path, DialogTestCards()).ok());
    CardInfoDB db;
    std::string error;
    ASSERT_TRUE(db.DBFilename(path, &error)) << error;
    // Declared after the database and so destroyed before it, which keeps the cards available for
    // as long as the editor exists.
    dlgDeckEditor editor(db, TestCardPainter());
    ASSERT_EQ(editor.DBLineCount(), 8);
    EXPECT_EQ(editor.DBLine(2), "Forest");
    editor.SelectDBLine(editor.FindInList("sta"));
    editor.AddSelectedCard();
    EXPECT_EQ(editor.listDeckCards->item(0)->text(), "1 Star Beast");
}

}  // namespace
}  // namespace tabrillo::testing
