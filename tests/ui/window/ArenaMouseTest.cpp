// The card popup on the field in the whole window: its items enabled and captioned, the line
// each sends; the pictures as the window shows them. Clicks and drags: FieldInputTest.
#include <QScreen>

#include "ArenaFixture.h"

namespace tabrillo::testing {
namespace {

using Lines = std::vector<std::string>;

// Sets up the field, opens a card's popup with a real right click and chooses from it with the
// mouse. Run() puts lines straight on the table, past the sender, so sender.lines holds just what
// the window itself sent and a test can compare it whole after any amount of preparation.
class ArenaMouseTest : public ArenaTest {
  protected:
    // Cards 1..20 are Ann's (player 1), 21..23 Bob's.
    void SetUpConnected(Int16 local = 1) {
        SetUpGame(kModeConnected, local, Many("Forest", 20), Many("Forest", 3));
    }
    // The card must already lie on the field: At() reads the position of its picture, and a card
    // elsewhere has none. The wait is needed because the popup may show after the click returns. A
    // failed ASSERT here leaves this helper, not the calling test.
    void RightClick(Int16 cid) {
        QTest::mouseClick(Field(), Qt::RightButton, {}, At(cid, QPoint(5, 5)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return arena->popupArenaCard->isVisible(); }, 2000));
    }
    void ChoosePopup(QAction* item) {
        ClickItem(arena->popupArenaCard, item);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !arena->popupArenaCard->isVisible(); }, 2000));
    }
};

// One popup state to check. The two flags are separate because a solitaire game enables the card's
// actions while it has no opponent to switch control to.
struct PopupCase {
    const char* name;
    Int16 mode;
    Int16 cid;  // 17 Ann's, 21 Bob's; Ann is local
    bool tapped;
    QString caption;
    bool actionsEnabled;
    bool switchEnabled;
};

class PopupEnablingTest : public ArenaMouseTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupEnablingTest, EnablesByControlAndCaptionsByTappedState) {
    const PopupCase& c = GetParam();
    // In solitaire SetUpGame ignores the second deck, so the same call serves all the cases and
    // card 17 is Ann's in each of them.
    SetUpGame(c.mode, 1, Many("Forest", 20), Many("Forest", 3));
    Run("movecard " + std::to_string(c.cid) + " 0 100 50");
    if (c.tapped) {
        Run("tapcard " + std::to_string(c.cid));
    }
    RightClick(c.cid);
    EXPECT_EQ(arena->PopupCid(), c.cid);
    EXPECT_EQ(arena->menuArenaCardTap->text(), c.caption);
    for (QAction* a :
         {arena->menuArenaCardTap, arena->menuArenaCardBury, arena->menuArenaCardToHand,
          arena->menuArenaCardToDeckTop, arena->menuArenaCardChangeCardSize}) {
        EXPECT_EQ(a->isEnabled(), c.actionsEnabled) << a->objectName().toStdString();
    }
    EXPECT_EQ(arena->menuArenaCardSwitchController->isEnabled(), c.switchEnabled);
    EXPECT_TRUE(arena->menuArenaCardViewCard->isEnabled());
    // The preparation went through Run(), so an empty list shows that opening the popup sends
    // nothing by itself.
    EXPECT_TRUE(sender.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PopupEnablingTest,
    ::testing::Values(PopupCase{"OwnUntapped", kModeConnected, 17, false, "&Tap", true, true},
                      PopupCase{"OwnTapped", kModeConnected, 17, true, "&Untap", true, true},
                      PopupCase{"TheirsUntapped", kModeConnected, 21, false, "&Tap", false, false},
                      PopupCase{"TheirsTapped", kModeConnected, 21, true, "&Untap", false, false},
                      PopupCase{"SolitaireOwn", kModeSolitaire, 17, false, "&Tap", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PopupLineCase {
    const char* name;
    Int16 local;
    // A pointer to member, because the cases are built before any test has made its window; the
    // test applies it to its own arena.
    QAction* frmArena::*item;
    // '#' stands for the card's id, which depends on the seating. Each expected line must contain
    // one, since replace() throws when find() returns npos.
    std::string expected;
};

class PopupLineTest : public ArenaMouseTest, public ::testing::WithParamInterface<PopupLineCase> {};

// Card 2 belongs to the local player in both seatings (each deck has 20 cards here).
TEST_P(PopupLineTest, SendsExactly) {
    const PopupLineCase& c = GetParam();
    SetUpGame(kModeConnected, c.local, Many("Forest", 20), Many("Forest", 20));
    // Ids run on from deck to deck: with 20 cards in the first, the second player's start at 21,
    // so 22 is that player's second card.
    const int cid = c.local == 1 ? 2 : 22;
    Run("movecard " + std::to_string(cid) + " 0 100 50");
    RightClick(static_cast<Int16>(cid));
    ChoosePopup((*arena).*c.item);
    std::string expected = c.expected;
    // For Bury2 the id is 22, and "movecard # 4 -1 -1" becomes "movecard 22 4 -1 -1".
    expected.replace(expected.find('#'), 1, std::to_string(cid));
    EXPECT_EQ(sender.lines, Lines{expected});
}

// The same item is tried from both seats where its target depends on the player: burying goes to
// location 1 for player 1 and to 4 for player 2. Moves off the field carry -1 -1 in place of a
// point.
INSTANTIATE_TEST_SUITE_P(
    Items, PopupLineTest,
    ::testing::Values(
        PopupLineCase{"Tap", 1, &frmArena::menuArenaCardTap, "tapcard #"},
        PopupLineCase{"Switch1", 1, &frmArena::menuArenaCardSwitchController,
                      "setcardcontroller # 2"},
        PopupLineCase{"Switch2", 2, &frmArena::menuArenaCardSwitchController,
                      "setcardcontroller # 1"},
        PopupLineCase{"Bury1", 1, &frmArena::menuArenaCardBury, "movecard # 1 -1 -1"},
        PopupLineCase{"Bury2", 2, &frmArena::menuArenaCardBury, "movecard # 4 -1 -1"},
        PopupLineCase{"Hand1", 1, &frmArena::menuArenaCardToHand, "movecard # 2 -1 -1"},
        PopupLineCase{"Deck2", 2, &frmArena::menuArenaCardToDeckTop, "movecard # 6 -1 -1"},
        PopupLineCase{"BigFromSmall", 1, &frmArena::menuArenaCardChangeCardSize, "asbigcard #"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same two menu items send the opposite lines once the card is tapped and big. The sender also
// runs each line on the table, so the picture is back at 40 by 40 at the end.
TEST_F(ArenaMouseTest, UntapAndSwitchBackToSmallFollowTheCardsState) {
    SetUpConnected();
    Run("movecard 17 0 100 50");
    Run("tapcard 17");
    Run("asbigcard 17");
    RightClick(17);
    ChoosePopup(arena->menuArenaCardTap);
    RightClick(17);
    ChoosePopup(arena->menuArenaCardChangeCardSize);
    EXPECT_EQ(sender.lines, (Lines{"untapcard 17", "assmallcard 17"}));
    EXPECT_EQ(Pic(17)->size(), QSize(40, 40));
}

// The target follows the controller, not the owner: Bob's card 21, controlled by player 1, goes to
// location 3, player 1's deck, and not to 6. The back of a deck's list is its top.
TEST_F(ArenaMouseTest, ACardTakenOverGoesToTheTakersDeck) {
    SetUpConnected();
    Run("movecard 21 0 100 50");
    Run("setcardcontroller 21 1");
    RightClick(21);
    ChoosePopup(arena->menuArenaCardToDeckTop);
    EXPECT_EQ(sender.lines, Lines{"movecard 21 3 -1 -1"});
    EXPECT_EQ(table.Location(3).back(), 21);
}

TEST_F(ArenaMouseTest, ViewCardNeedsNoControl) {
    SetUpConnected();
    Run("movecard 21 0 100 50");
    RightClick(21);
    ChoosePopup(arena->menuArenaCardViewCard);
    EXPECT_EQ(cardInfos, std::vector<std::string>{"Forest"});
    EXPECT_TRUE(sender.lines.empty());
}

// The items were enabled when the popup opened, while Ann still had control. The refusal therefore
// has to come from a second check when the item is chosen.
TEST_F(ArenaMouseTest, ControlLostWhileTheMenuWasOpenIsRefusedWithTheMessage) {
    SetUpConnected();
    Run("movecard 17 0 100 50");
    RightClick(17);
    Run("setcardcontroller 17 2");  // arrives from the peer meanwhile
    ChoosePopup(arena->menuArenaCardBury);
    EXPECT_TRUE(sender.lines.empty());
    EXPECT_EQ(messages, std::vector<QString>{
                            "You are not the card's controller. You may not manipulate it."});
}

// What the window shows: its pixels as last drawn and flushed, not a fresh rendering.
QColor ShownAt(QWidget* window, QPoint at) {
    // Lets pending repaints run first; otherwise the grab could still show the state before the
    // last line.
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage().pixelColor(at);
}

TEST_F(ArenaMouseTest, PicturesKeepTheirFaceWhenCoveredAndUncovered) {
    const QColor yellow(255, 255, 64);
    SetUpConnected();
    Run("movecard 17 0 100 50");
    Run("tapcard 17");
    // A point of the yellow "Tapped" box of a small card, clear of its word and shadow.
    const QRect box = CardPainter::TappedLabelRect(QSize(40, 40));
    // The grab covers the whole window, so the point is mapped from the field's widget to the
    // window. It is computed once, and every later check relies on card 17 staying at the same
    // place and scale.
    const QPoint label =
        Field()->mapTo(arena.get(), At(17, QPoint(box.right() - 1, box.bottom() - 1)));
    EXPECT_EQ(ShownAt(arena.get(), label), yellow);

    Run("movecard 18 0 100 50");  // another card covers it
    EXPECT_NE(ShownAt(arena.get(), label), yellow);
    Run("movecard 18 2 -1 -1");  // and is taken away
    EXPECT_EQ(ShownAt(arena.get(), label), yellow);

    // The whole window hidden and shown again: an expose repaints it from scratch, also after
    // the drawn faces were dropped by zooming in and back.
    arena->ZoomIn();
    // Must bring back the scale at which the label point was computed, or the check below would
    // look at another part of the card.
    arena->ZoomActualSize();
    arena->hide();
    arena->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(arena.get()));
    EXPECT_EQ(ShownAt(arena.get(), label), yellow);

    Run("untapcard 17");
    EXPECT_NE(ShownAt(arena.get(), label), yellow);
}

// A picture is made when a card enters the field and is gone when it leaves, so Pic() is null for
// card 17 in the hand. Resetting the table must also drop the picture of card 18, which no line
// moved away.
TEST_F(ArenaMouseTest, PicturesExistExactlyWhileCardsLieOnTheField) {
    SetUpConnected();
    Run("movecard 17 0 100 50");
    Run("movecard 18 0 120 50");
    EXPECT_EQ(arena->CardPictureCount(), 2);
    EXPECT_EQ(Pic(17)->size(), QSize(40, 40));
    Run("movecard 17 2 -1 -1");
    EXPECT_EQ(Pic(17), nullptr);
    table.InitTable();
    EXPECT_EQ(arena->CardPictureCount(), 0);
}

}  // namespace
}  // namespace tabrillo::testing
