// Mouse work on the playing field: clicks, T/U clicks, the drag arithmetic, the card popup.
#include <QMouseEvent>
#include <QScreen>

#include "ArenaFixture.h"

namespace tabrillo::testing {
namespace {

using Lines = std::vector<std::string>;

class ArenaMouseTest : public ArenaTest {
  protected:
    // Cards 1..20 are Ann's (player 1), 21..23 Bob's.
    void SetUpConnected(Int16 local = 1) {
        SetUpGame(kModeConnected, local, Many("Forest", 20), Many("Forest", 3));
    }
    // A move with the left button held, as a plain event (QTest moves to the centre when given
    // (0, 0)).
    static void MoveWithLeftDown(QWidget* w, QPoint pos) {
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    void HoldKeyAndClick(Qt::Key key, Int16 cid) {
        QTest::keyPress(arena.get(), key);
        QTest::mouseClick(Field(), Qt::LeftButton, {}, At(cid, QPoint(5, 5)));
        QTest::keyRelease(arena.get(), key);
    }
    // Presses at press, moves to grab (which starts the drag), then releases at the arena point.
    void Drag(Int16 cid, QPoint press, QPoint grab, QPoint dropArena) {
        QTest::mousePress(Field(), Qt::LeftButton, {}, At(cid, press));
        MoveWithLeftDown(Field(), At(cid, grab));
        MoveWithLeftDown(Field(), OnField(dropArena));
        QTest::mouseRelease(Field(), Qt::LeftButton, {}, OnField(dropArena));
    }
    void RightClick(Int16 cid) {
        QTest::mouseClick(Field(), Qt::RightButton, {}, At(cid, QPoint(5, 5)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return arena->popupArenaCard->isVisible(); }, 2000));
    }
    void ChoosePopup(QAction* item) {
        ClickItem(arena->popupArenaCard, item);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !arena->popupArenaCard->isVisible(); }, 2000));
    }
};

TEST_F(ArenaMouseTest, PlainClickBringsOnlyOwnCardsToFront) {
    SetUpConnected();
    Run("movecard 17 0 100 50");
    Run("movecard 21 0 200 50");
    QTest::mouseClick(Field(), Qt::LeftButton, {}, At(17, QPoint(5, 5)));
    EXPECT_EQ(sender.lines, Lines{"tofront 17"});
    sender.lines.clear();
    QTest::mouseClick(Field(), Qt::LeftButton, {}, At(21, QPoint(5, 5)));
    EXPECT_EQ(sender.lines, Lines{});
    EXPECT_TRUE(messages.empty());
}

TEST_F(ArenaMouseTest, TAndUHeldTapAndUntapWithoutToggling) {
    SetUpConnected();
    Run("movecard 17 0 100 50");
    HoldKeyAndClick(Qt::Key_T, 17);
    HoldKeyAndClick(Qt::Key_T, 17);  // already tapped: tapped again
    HoldKeyAndClick(Qt::Key_U, 17);
    EXPECT_EQ(sender.lines, (Lines{"tapcard 17", "tapcard 17", "untapcard 17"}));
    // Released keys count no more: a plain click again.
    sender.lines.clear();
    QTest::mouseClick(Field(), Qt::LeftButton, {}, At(17, QPoint(5, 5)));
    EXPECT_EQ(sender.lines, Lines{"tofront 17"});
}

TEST_F(ArenaMouseTest, TOnTheOpponentsCardShowsTheControllerMessage) {
    SetUpConnected();
    Run("movecard 21 0 100 50");
    HoldKeyAndClick(Qt::Key_T, 21);
    HoldKeyAndClick(Qt::Key_U, 21);
    EXPECT_EQ(sender.lines, Lines{});
    EXPECT_EQ(messages, std::vector<QString>(
                            2, "You are not the card's controller. You may not manipulate it."));
}

TEST_F(ArenaMouseTest, DropOnTheArenaPlacesTheCardAtTheOutlinesCorner) {
    SetUpConnected();
    Run("movecard 17 0 100 50");
    Drag(17, QPoint(10, 4), QPoint(10, 5), QPoint(200, 120));
    EXPECT_EQ(sender.lines, (Lines{"tofront 17", "movecard 17 0 190 115"}));
    EXPECT_EQ(Pic(17)->pos(), QPoint(190, 115));
    EXPECT_EQ(std::make_tuple(arena->DragActive, arena->DragCid, arena->DragGrabX, arena->DragGrabY,
                              arena->PressedOnCard),
              std::make_tuple(true, Int16{17}, 10, 5, false));
}

TEST_F(ArenaMouseTest, DropOnAnotherCardUsesThatPicturesPosition) {
    SetUpConnected();
    Run("movecard 17 0 100 150");
    Run("movecard 18 0 300 40");
    Drag(17, QPoint(1, 0), QPoint(0, 0), QPoint(312, 48));
    EXPECT_EQ(sender.lines.back(), "movecard 17 0 312 48");
}

TEST_F(ArenaMouseTest, DropBeyondTheTopLeftGivesNegativeCoordinates) {
    SetUpConnected();
    Run("movecard 17 0 10 10");
    Drag(17, QPoint(30, 30), QPoint(30, 31), QPoint(5, 2));
    EXPECT_EQ(sender.lines.back(), "movecard 17 0 -25 -29");
}

TEST_F(ArenaMouseTest, DropOnTheSidePanelSendsNothing) {
    SetUpConnected();
    Run("movecard 17 0 100 50");
    const QPoint panel = arena->pbToolbar->geometry().center();
    Drag(17, QPoint(10, 4), QPoint(10, 5), panel);
    EXPECT_EQ(sender.lines, Lines{"tofront 17"});
    EXPECT_FALSE(arena->findChild<DragOutline*>()->isVisible());
}

TEST_F(ArenaMouseTest, OutlineFollowsThePointerAtTheGrabOffset) {
    SetUpConnected();
    Run("movecard 17 0 100 50");
    Run("asbigcard 17");
    QTest::mousePress(Field(), Qt::LeftButton, {}, At(17, QPoint(20, 30)));
    MoveWithLeftDown(Field(), At(17, QPoint(21, 30)));
    MoveWithLeftDown(Field(), OnField(QPoint(250, 200)));
    auto* outline = arena->findChild<DragOutline*>();
    ASSERT_TRUE(outline->isVisible());
    EXPECT_EQ(outline->geometry(), QRect(QPoint(250 - 21, 200 - 30), QSize(80, 93)));
    QTest::mouseRelease(Field(), Qt::LeftButton, {}, OnField(QPoint(250, 200)));
    EXPECT_FALSE(outline->isVisible());
}

TEST_F(ArenaMouseTest, TheOpponentsCardCannotBeDragged) {
    SetUpConnected();
    Run("movecard 21 0 100 50");
    Drag(21, QPoint(10, 4), QPoint(10, 5), QPoint(200, 120));
    EXPECT_EQ(sender.lines, Lines{});
    EXPECT_FALSE(arena->DragActive);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ArenaMouseTest, AMoveWithoutChangeOfPositionStartsNoDrag) {
    SetUpConnected();
    Run("movecard 17 0 100 50");
    QTest::mousePress(Field(), Qt::LeftButton, {}, At(17, QPoint(10, 5)));
    MoveWithLeftDown(Field(), At(17, QPoint(10, 5)));
    EXPECT_FALSE(arena->DragActive);
    EXPECT_TRUE(arena->PressedOnCard);
    QTest::mouseRelease(Field(), Qt::LeftButton, {}, At(17, QPoint(10, 5)));
    EXPECT_FALSE(arena->PressedOnCard);
    EXPECT_EQ(sender.lines, Lines{"tofront 17"});
}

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
    SetUpGame(c.mode, 1, Many("Forest", 20), Many("Forest", 3));
    Run("movecard " + std::to_string(c.cid) + " 0 100 50");
    if (c.tapped) {
        Run("tapcard " + std::to_string(c.cid));
    }
    RightClick(c.cid);
    EXPECT_EQ(arena->PopupCid, c.cid);
    EXPECT_EQ(arena->menuArenaCardTap->text(), c.caption);
    for (QAction* a :
         {arena->menuArenaCardTap, arena->menuArenaCardBury, arena->menuArenaCardToHand,
          arena->menuArenaCardToDeckTop, arena->menuArenaCardChangeCardSize}) {
        EXPECT_EQ(a->isEnabled(), c.actionsEnabled) << a->objectName().toStdString();
    }
    EXPECT_EQ(arena->menuArenaCardSwitchController->isEnabled(), c.switchEnabled);
    EXPECT_TRUE(arena->menuArenaCardViewCard->isEnabled());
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
    QAction* frmArena::*item;
    std::string expected;
};

class PopupLineTest : public ArenaMouseTest, public ::testing::WithParamInterface<PopupLineCase> {};

// Card 2 belongs to the local player in both seatings (each deck has 20 cards here).
TEST_P(PopupLineTest, SendsExactly) {
    const PopupLineCase& c = GetParam();
    SetUpGame(kModeConnected, c.local, Many("Forest", 20), Many("Forest", 20));
    const int cid = c.local == 1 ? 2 : 22;
    Run("movecard " + std::to_string(cid) + " 0 100 50");
    RightClick(static_cast<Int16>(cid));
    ChoosePopup((*arena).*c.item);
    std::string expected = c.expected;
    expected.replace(expected.find('#'), 1, std::to_string(cid));
    EXPECT_EQ(sender.lines, Lines{expected});
}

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
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage().pixelColor(at);
}

TEST_F(ArenaMouseTest, PicturesKeepTheirFaceWhenCoveredAndUncovered) {
    const QColor yellow(255, 255, 64);
    SetUpConnected();
    Run("movecard 17 0 100 50");
    Run("tapcard 17");
    // The yellow "Tapped" box of a small card starts at (3, 7).
    const QPoint label = Field()->mapTo(arena.get(), At(17, QPoint(4, 8)));
    EXPECT_EQ(ShownAt(arena.get(), label), yellow);

    Run("movecard 18 0 100 50");  // another card covers it
    EXPECT_NE(ShownAt(arena.get(), label), yellow);
    Run("movecard 18 2 -1 -1");  // and is taken away
    EXPECT_EQ(ShownAt(arena.get(), label), yellow);

    // The whole window hidden and shown again: an expose repaints it from scratch, also after
    // the drawn faces were dropped by zooming in and back.
    arena->ZoomIn();
    arena->ZoomActualSize();
    arena->hide();
    arena->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(arena.get()));
    EXPECT_EQ(ShownAt(arena.get(), label), yellow);

    Run("untapcard 17");
    EXPECT_NE(ShownAt(arena.get(), label), yellow);
}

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
