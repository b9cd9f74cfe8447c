// The card list: its views and texts, dragging to the field, SelectListItemAt, the two popups.
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>

#include "ArenaFixture.h"

namespace tabrillo::testing {
namespace {

using Lines = std::vector<std::string>;

// Drives the card list as a user would: rows are pressed, dragged and right-clicked through the
// list's viewport, while Run() prepares the table without leaving a trace in sender.lines. Since
// the sender runs what the window sends, a test can check the line, the table and the refilled
// list after one gesture.
class CardListTest : public ArenaTest {
  protected:
    QListWidget* List() { return arena->lbCardList; }
    // Mouse events go here and not to the list itself, because a Qt scroll area takes them on its
    // viewport.
    QWidget* Viewport() { return arena->lbCardList->viewport(); }
    // The middle of a row, counted from the top of the visible part, so it matches the item's
    // index just while the list is unscrolled. With a line height of 16, row 3 gives y = 3 * 16 +
    // 8 = 56. A row past the last item is allowed and gives a point on empty space.
    QPoint Row(int row) {
        const int h = arena->LineHeight();
        return QPoint(20, row * h + h / 2);
    }
    std::vector<QString> Texts() {
        std::vector<QString> t;
        for (int i = 0; i < List()->count(); ++i) {
            t.push_back(List()->item(i)->text());
        }
        return t;
    }
    // 0 is the local player's hand, 1 that player's graveyard, 2 the opponent's graveyard. A combo
    // box signals a change of index just when the index differs, so choosing the view already
    // shown does not signal again.
    void View(int index) { arena->cmbCardListView->setCurrentIndex(index); }
    // Left press on a row, a move, release at an arena point.
    void DragRowTo(int row, QPoint arenaPoint) {
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, Row(row));
        // A short move while still on the row, so that the list sees the drag start there before
        // the pointer leaves it.
        QTest::mouseMove(Viewport(), Row(row) + QPoint(3, 0));
        // The widget that was pressed keeps receiving the mouse until the release, so the drop
        // point on the field is given in the viewport's coordinates and may lie far outside it.
        const QPoint at = Viewport()->mapFromGlobal(arena->pbArena->mapToGlobal(arenaPoint));
        QTest::mouseMove(Viewport(), at);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, at);
    }
    // Does not wait for a popup, since some tests click where none may open; the others call
    // WaitShown() next.
    void RightClickAt(QPoint p) { QTest::mouseClick(Viewport(), Qt::RightButton, {}, p); }
    bool WaitShown(QMenu* m) {
        return QTest::qWaitFor([&] { return m->isVisible(); }, 2000);
    }
    void ChoosePopup(QMenu* m, QAction* item) {
        ClickItem(m, item);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m->isVisible(); }, 2000));
    }
};

TEST_F(CardListTest, HandShowsCostTabAndNameGraveyardsOnlyNames) {
    // Deck (top last): Plain Thing, Alpha, Forest; drawn in the order Forest, Alpha, Plain Thing.
    SetUpGame(kModeSolitaire, 1, {"Plain Thing", "Alpha", "Forest"});
    Run("drawcard 1");
    Run("drawcard 1");
    Run("drawcard 1");
    // Forest and Plain Thing have no cost, which leaves nothing before the tab.
    EXPECT_EQ(Texts(), (std::vector<QString>{"\tForest", "3R\tAlpha", "\tPlain Thing"}));
    // Each item carries its card's id in UserRole, so cards of the same name can be told apart.
    // Alpha is the second card of the deck, hence 2.
    EXPECT_EQ(List()->item(1)->data(Qt::UserRole).toInt(), 2);
    Run("movecard 2 1 -1 -1");
    Run("movecard 1 1 -1 -1");
    View(1);
    EXPECT_EQ(Texts(), (std::vector<QString>{"Alpha", "Plain Thing"}));
    View(2);
    EXPECT_EQ(Texts(), std::vector<QString>{}) << "solitaire has no opponent's graveyard";
}

TEST_F(CardListTest, OpponentsGraveyardShowsTheirNames) {
    // Here Bob is the local player, so player 1's graveyard, location 1, is the opponent's and
    // belongs to view 2. In the tests with Ann as local player it is view 1.
    SetUpGame(kModeConnected, 2, {"Forest"}, {"Alpha"});
    Run("movecard 1 1 -1 -1");  // player 1's card into player 1's graveyard
    View(2);
    EXPECT_EQ(Texts(), std::vector<QString>{"Forest"});
}

TEST_F(CardListTest, EmptyWithoutAGameWhateverTheView) {
    SetUpGame(kModeSolitaire, 1, {"Forest", "Forest"});
    Run("drawcard 1");
    // Ends the game with a card still in the hand, so the list has something to lose.
    table.InitTable();
    for (int v : {0, 1, 2}) {
        View(v);
        EXPECT_EQ(List()->count(), 0) << v;
    }
}

TEST_F(CardListTest, ARefillClearsTheSelectionAndPopupItemsThenDoNothing) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 5));
    Run("movecard 1 1 -1 -1");
    Run("movecard 2 1 -1 -1");
    View(1);
    RightClickAt(Row(1));
    ASSERT_TRUE(WaitShown(arena->popupCLVSelfGrave));
    EXPECT_EQ(arena->PopupCid(), 2);
    // The refill replaces the items although their texts stay the same, and the selection goes
    // with them. The popup is still open at this point, and choosing from it must not act on card
    // 2, for which it was opened.
    Run("drawcard 1");  // refills the graveyard view, unchanged
    EXPECT_EQ(Texts(), (std::vector<QString>{"Forest", "Forest"}));
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    ChoosePopup(arena->popupCLVSelfGrave, arena->menuCLVSelfGraveToHand);
    EXPECT_EQ(sender.lines, Lines{});
}

TEST_F(CardListTest, DragFromTheHandPutsTheCardAtTheDropPoint) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 20));
    for (int i = 0; i < 4; ++i) {
        Run("drawcard 1");  // 20, 19, 18, 17
    }
    // The hand lists cards in the order drawn, so row 3 is the fourth one, card 17.
    DragRowTo(3, QPoint(50, 60));
    EXPECT_EQ(sender.lines, Lines{"movecard 17 0 50 60"});
    // A drag from the list has no grab offset, unlike one that holds a picture at some inner
    // point, so the card's top left corner lands exactly on the drop point.
    EXPECT_EQ(std::make_tuple(arena->DragCid(), arena->DragGrabX(), arena->DragGrabY()),
              std::make_tuple(Int16{17}, 0, 0));
    ASSERT_NE(Pic(17), nullptr);
    EXPECT_EQ(Pic(17)->pos(), QPoint(50, 60));
}

TEST_F(CardListTest, DragFromTheOwnGraveyardPutsTheCardBackOnTheField) {
    SetUpGame(kModeConnected, 1, Many("Forest", 5), Many("Forest", 3));
    Run("movecard 2 1 -1 -1");  // into Ann's graveyard
    Run("movecard 4 1 -1 -1");
    View(1);
    ASSERT_EQ(Texts(), (std::vector<QString>{"Forest", "Forest"}));
    // The graveyard lists cards in order of arrival: card 2 is row 0 and card 4 is row 1.
    DragRowTo(1, QPoint(140, 90));
    EXPECT_EQ(sender.lines, Lines{"movecard 4 0 140 90"});
    EXPECT_EQ(table.CardAt(4).Location, kLidField);
    ASSERT_NE(Pic(4), nullptr);
    EXPECT_EQ(Pic(4)->pos(), QPoint(140, 90));
    EXPECT_EQ(Texts(), std::vector<QString>{"Forest"}) << "the graveyard list lost the card";
}

TEST_F(CardListTest, DragOntoACardPictureDropsOnTheArenaBelowIt) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 3));
    Run("movecard 1 0 300 40");
    Run("drawcard 1");  // card 3
    // Card 1 is 40 by 40 at (300, 40), so the drop point lies inside its picture, at (12, 8) from
    // its corner. The line must carry the field's coordinates, 312 48, and not those within the
    // picture.
    DragRowTo(0, QPoint(312, 48));
    EXPECT_EQ(sender.lines, Lines{"movecard 3 0 312 48"});
}

TEST_F(CardListTest, DragOfACardControlledByTheOpponentIsRefusedAtTheDrop) {
    SetUpGame(kModeConnected, 1, Many("Forest", 3), Many("Forest", 3));
    Run("drawcard 1");
    // Changes the controller but not the location: card 3 stays in Ann's hand and can still be
    // pressed there. The refusal comes with its message at the drop, and no line is sent.
    Run("setcardcontroller 3 2");
    DragRowTo(0, QPoint(50, 60));
    EXPECT_EQ(sender.lines, Lines{});
    EXPECT_EQ(messages, std::vector<QString>{
                            "You are not the card's controller. You may not manipulate it."});
}

TEST_F(CardListTest, DragToTheSidePanelSendsNothing) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 3));
    Run("drawcard 1");
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, Row(0));
    // DragRowTo() takes a point on the field, so this drag is spelled out with the centre of the
    // view box as its target.
    const QPoint combo = Viewport()->mapFromGlobal(
        arena->cmbCardListView->mapToGlobal(arena->cmbCardListView->rect().center()));
    QTest::mouseMove(Viewport(), combo);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, combo);
    EXPECT_EQ(sender.lines, Lines{});
    // Shows that a drag did begin. Without this check, the empty list of lines could just as well
    // mean that the press had started nothing.
    EXPECT_TRUE(arena->DragActive());
}

TEST_F(CardListTest, TheOpponentsGraveyardAllowsOnlyViewing) {
    SetUpGame(kModeConnected, 1, Many("Forest", 2), {"Alpha"});
    // Ann's two cards come first, so Bob's Alpha is card 3; location 4 is his graveyard.
    Run("movecard 3 4 -1 -1");
    View(2);
    ASSERT_EQ(List()->count(), 1);
    DragRowTo(0, QPoint(50, 60));
    // The opposite of a drop on the side panel: here the press itself must not start a drag.
    EXPECT_FALSE(arena->DragActive());
    RightClickAt(Row(0));
    // Gives a popup time to appear, as the checks below would pass at once if it were merely late.
    QTest::qWait(50);
    EXPECT_FALSE(arena->popupCLVHand->isVisible());
    EXPECT_FALSE(arena->popupCLVSelfGrave->isVisible());
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, Row(0));
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, Row(0));
    // One entry, so the click and the double click together open the card once.
    EXPECT_EQ(cardInfos, std::vector<std::string>{"Alpha"});
    EXPECT_EQ(sender.lines, Lines{});
}

TEST_F(CardListTest, RightClickBelowTheLastItemClearsTheSelection) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 3));
    Run("drawcard 1");
    Run("drawcard 1");
    // Makes a selection first, so that there is something to clear. The hand has rows 0 and 1, and
    // Row(2) is the empty space below them.
    List()->setCurrentRow(0);
    RightClickAt(Row(2));
    QTest::qWait(50);
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    EXPECT_FALSE(arena->popupCLVHand->isVisible());
}

// The row is the scroll position plus the whole lines in y. Scrolled by 5, y = 7.6 lines gives 5 +
// 7 = 12; scrolled by 7, y = 8 lines gives 15, past the last of the 15 cards (row 14), so nothing
// is selected. That case comes last, when row 12 is still selected, and so also checks that a miss
// clears the selection.
TEST_F(CardListTest, SelectListItemAtCountsRowsFromTheFirstVisibleItem) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 20));
    for (int i = 0; i < 15; ++i) {
        Run("drawcard 1");
    }
    const int h = arena->LineHeight();
    struct Case {
        int scroll;
        double y;
        int row;  // -1: none selected
    };
    for (const Case& c : {Case{0, 0, 0}, Case{0, h * 2.0 + 1, 2}, Case{3, h * 1.0, 4},
                          Case{5, h * 7.6, 12}, Case{7, h * 8.0, -1}}) {
        // The value counts items, not pixels. A scroll bar clamps it to its range, so the case
        // with 7 needs a list that shows at most 8 of the 15 rows.
        List()->verticalScrollBar()->setValue(c.scroll);
        arena->SelectListItemAt(List(), 5, c.y);
        const auto sel = List()->selectedItems();
        if (c.row < 0) {
            EXPECT_TRUE(sel.isEmpty()) << c.y;
        } else {
            ASSERT_EQ(sel.size(), 1);
            EXPECT_EQ(List()->row(sel.front()), c.row) << c.scroll << " " << c.y;
        }
    }
}

// One item of one list popup. The menu and the item are pointers to members because the window
// does not exist yet when the cases are built. An empty expected list means that the item sends
// nothing.
struct ListPopupCase {
    const char* name;
    Int16 local;
    int view;
    QMenu* frmArena::*menu;
    QAction* frmArena::*item;
    Lines expected;
};

class ListPopupTest : public CardListTest, public ::testing::WithParamInterface<ListPopupCase> {};

// Card 17 is the local player's: each deck holds 20 cards and Bob is player 1 when Ann is 2.
TEST_P(ListPopupTest, SendsExactly) {
    const ListPopupCase& c = GetParam();
    SetUpGame(kModeConnected, c.local, Many("Forest", 20), Many("Forest", 20));
    // The second deck's ids start at 21, so 37 is the 17th card of player 2.
    const int cid = c.local == 1 ? 17 : 37;
    // Puts the card into the list that the view shows for the local player. It is alone there,
    // which is why the click below can use row 0.
    const int lid = GetLID(c.local, c.view == 0 ? kKindHand : kKindGraveyard);
    Run("movecard " + std::to_string(cid) + " " + std::to_string(lid) + " -1 -1");
    View(c.view);
    RightClickAt(Row(0));
    QMenu* menu = (*arena).*c.menu;
    ASSERT_TRUE(WaitShown(menu));
    // Checks that the popup took its card from the clicked row before the item acts on it.
    EXPECT_EQ(arena->PopupCid(), cid);
    ChoosePopup(menu, (*arena).*c.item);
    Lines expected = c.expected;
    for (auto& l : expected) {
        // For GraveHand2 the id is 37, and "movecard # 5 -1 -1" becomes "movecard 37 5 -1 -1". A
        // line without '#' is left as it is.
        if (auto at = l.find('#'); at != std::string::npos) {
            l.replace(at, 1, std::to_string(cid));
        }
    }
    EXPECT_EQ(sender.lines, expected);
}

// The targets follow the seat: the hand is location 2 for player 1 and 5 for player 2, the deck 3
// and 6. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Items, ListPopupTest,
                         ::testing::Values(ListPopupCase{"HandBury1",
                                                         1,
                                                         0,
                                                         &frmArena::popupCLVHand,
                                                         &frmArena::menuCLVHandBury,
                                                         {"movecard # 1 -1 -1"}},
                                           ListPopupCase{"HandDeck1",
                                                         1,
                                                         0,
                                                         &frmArena::popupCLVHand,
                                                         &frmArena::menuCLVHandToDeckTop,
                                                         {"movecard # 3 -1 -1"}},
                                           ListPopupCase{"HandView",
                                                         1,
                                                         0,
                                                         &frmArena::popupCLVHand,
                                                         &frmArena::menuCLVHandViewCard,
                                                         {}},
                                           ListPopupCase{"GraveHand2",
                                                         2,
                                                         1,
                                                         &frmArena::popupCLVSelfGrave,
                                                         &frmArena::menuCLVSelfGraveToHand,
                                                         {"movecard # 5 -1 -1"}},
                                           ListPopupCase{"GraveDeck2",
                                                         2,
                                                         1,
                                                         &frmArena::popupCLVSelfGrave,
                                                         &frmArena::menuCLVSelfGraveToDeckTop,
                                                         {"movecard # 6 -1 -1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tabrillo::testing
