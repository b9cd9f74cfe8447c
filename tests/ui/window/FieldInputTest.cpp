// The field's input on its own: clicks, T/U clicks and the drag arithmetic on a bare field, with
// no table window around it.
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>

#include "ArenaFixture.h"
#include "ui/window/ArenaContext.h"
#include "ui/window/FieldInput.h"

namespace tabrillo::testing {
namespace {

using Lines = std::vector<std::string>;

// The core's pictures on a field, and nothing else shown.
class FieldDisplay : public NullDisplay {
  public:
    // Set in SetUp; the overrides below use it unchecked, so it must point to a field before the
    // table is given this display.
    ArenaField* field = nullptr;
    void CreatePicture(Int16 cid, int x, int y, int w, int h) override {
        field->Create(cid, x, y, w, h);
    }
    void MovePicture(Int16 cid, int x, int y) override { field->Move(cid, x, y); }
    void RaisePicture(Int16 cid) override { field->Raise(cid); }
    void ResizePicture(Int16 cid, int w, int h) override { field->Resize(cid, w, h); }
    void PaintPicture(const Card& card) override { field->Paint(card); }
    void DestroyPicture(Int16 cid) override { field->Destroy(cid); }
    void DestroyAllPictures() override { field->DestroyAll(); }
};

class FieldInputTest : public ::testing::Test {
  protected:
    InMemoryCardDatabase db{TestCards()};
    NullDisplay noDisplay;
    // Starts on noDisplay because the field exists only from SetUp on. References db and
    // noDisplay, which therefore stand before it.
    Table table{db, noDisplay};
    RecordingSender sender{table};
    std::vector<QString> messages;
    std::vector<Int16> popups;  // the popup card when a popup was asked for
    ArenaContext context{table, sender, {[this](const QString& t) { messages.push_back(t); }, {}}};
    // The popup callback reads input itself, which works because it runs only after construction;
    // it records the card found in Work() at that moment.
    FieldInput input{
        context,
        {[this](QPoint) { popups.push_back(input.Work().PopupCid); }, [](Int16, QPoint) {},
         [](Int16) {}, [] { return kLidNowhere; }, [] { return 15; }, {}, {}}};
    // The field and, beside it, a panel that takes no drop.
    QWidget window;
    // Owned by window, which deletes it. Members are destroyed in reverse order, so window and its
    // children go while input, which the field was built with, still exists.
    ArenaField* field = nullptr;
    FieldDisplay display;

    void SetUp() override {
        auto* row = new QHBoxLayout(&window);
        field = new ArenaField(input, TestCardPainter(), table.SmallCardSize.width, &window);
        auto* list = new QListWidget(&window);
        row->addWidget(field, 1);
        row->addWidget(list);
        input.Attach(*field, *list, window);
        // Must come before SetDisplay: a picture created earlier would go through a null field.
        display.field = field;
        table.SetDisplay(display);
        window.resize(640, 400);
        window.show();
        // The tests compute with mapped positions and ask isVisible(), so the window has to be
        // laid out and on screen first. A failure here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Cards 1..20 are Ann's (player 1), 21..23 Bob's; Ann is local.
        table.InitTable();
        table.GameMode = kModeConnected;
        table.LocalPID = 1;
        table.RemotePID = 2;
        table.LoadDecks(DeckText("Ann", std::vector<std::string>(20, "Forest")),
                        DeckText("Bob", std::vector<std::string>(3, "Forest")));
        table.TurnNumber = 1;
        // Each test compares the whole list, so it must begin with nothing left over from the
        // setup.
        sender.lines.clear();
    }
    // display is destroyed before table, so the table goes back to noDisplay, which outlives it.
    void TearDown() override { table.SetDisplay(noDisplay); }

    // Goes straight to the table and adds nothing to sender.lines, so the expected lines hold only
    // what the mouse or keys caused.
    void Run(const std::string& line) { table.ExecuteCommand(line); }
    QWidget* Field() { return field->viewport(); }
    // Turns a point inside a card's picture into a viewport position: with card 17 at (100, 50),
    // (10, 4) is table point (110, 54). The card must have a picture on the field.
    QPoint At(Int16 cid, QPoint inPicture) {
        return field->FromTable(QPointF(field->Picture(cid)->pos() + inPicture)).toPoint();
    }
    QPoint OnField(QPoint tablePoint) { return field->FromTable(QPointF(tablePoint)).toPoint(); }
    // A move with the left button held, as a plain event (QTest moves to the centre when given
    // (0, 0)).
    static void MoveWithLeftDown(QWidget* w, QPoint pos) {
        // A move has no button of its own, hence NoButton; the held left button is in the state
        // argument after it. sendEvent delivers at once, so results can be checked on return.
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    void HoldKeyAndClick(Qt::Key key, Int16 cid) {
        // The key goes to the window while the click goes to the viewport, so the input has to
        // notice keys pressed outside the field.
        QTest::keyPress(&window, key);
        QTest::mouseClick(Field(), Qt::LeftButton, {}, At(cid, QPoint(5, 5)));
        QTest::keyRelease(&window, key);
    }
    // Presses at press, moves to grab (which starts the drag), then releases at the table point.
    void Drag(Int16 cid, QPoint press, QPoint grab, QPoint drop) {
        QTest::mousePress(Field(), Qt::LeftButton, {}, At(cid, press));
        // grab must differ from press, or no drag starts. One pixel is enough, and the offset kept
        // for the drop is that of grab.
        MoveWithLeftDown(Field(), At(cid, grab));
        MoveWithLeftDown(Field(), OnField(drop));
        QTest::mouseRelease(Field(), Qt::LeftButton, {}, OnField(drop));
    }
};

TEST_F(FieldInputTest, PlainClickBringsOnlyOwnCardsToFront) {
    Run("movecard 17 0 100 50");
    Run("movecard 21 0 200 50");
    QTest::mouseClick(Field(), Qt::LeftButton, {}, At(17, QPoint(5, 5)));
    EXPECT_EQ(sender.lines, Lines{"tofront 17"});
    sender.lines.clear();
    // Bob's card is ignored silently: neither a line nor the message that a click with T or U held
    // brings.
    QTest::mouseClick(Field(), Qt::LeftButton, {}, At(21, QPoint(5, 5)));
    EXPECT_EQ(sender.lines, Lines{});
    EXPECT_TRUE(messages.empty());
}

TEST_F(FieldInputTest, TAndUHeldTapAndUntapWithoutToggling) {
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

TEST_F(FieldInputTest, TOnTheOpponentsCardShowsTheControllerMessage) {
    Run("movecard 21 0 100 50");
    // Both keys are refused alike, hence two equal messages below.
    HoldKeyAndClick(Qt::Key_T, 21);
    HoldKeyAndClick(Qt::Key_U, 21);
    EXPECT_EQ(sender.lines, Lines{});
    EXPECT_EQ(messages, std::vector<QString>(
                            2, "You are not the card's controller. You may not manipulate it."));
}

TEST_F(FieldInputTest, DropOnTheArenaPlacesTheCardAtTheOutlinesCorner) {
    Run("movecard 17 0 100 50");
    // The card lands at drop minus grab: (200 - 10, 120 - 5) = (190, 115). Counting from the press
    // point (10, 4) would give 116 for y.
    Drag(17, QPoint(10, 4), QPoint(10, 5), QPoint(200, 120));
    EXPECT_EQ(sender.lines, (Lines{"tofront 17", "movecard 17 0 190 115"}));
    EXPECT_EQ(field->Picture(17)->pos(), QPoint(190, 115));
    const FieldInput::MouseWork& w = input.Work();
    // DragActive stays true after the drop, and the grab values stay too; PressedOnCard is what
    // the release clears. DragActive alone therefore doesn't tell that a drag is still going on.
    EXPECT_EQ(std::make_tuple(w.DragActive, w.DragCid, w.DragGrabX, w.DragGrabY, w.PressedOnCard),
              std::make_tuple(true, Int16{17}, 10, 5, false));
}

TEST_F(FieldInputTest, DropsLandWhereTheGrabbedCornerGoes) {
    struct Case {
        const char* name;
        QPoint place, press, grab, drop;
        std::string line;
    };
    // Expected corners are again drop minus grab: 312 - 0 and 48 - 0, which is inside card 18
    // placed at (300, 40), then 5 - 30 = -25 and 2 - 31 = -29. Negative positions are sent as they
    // are, not clamped to the field.
    const std::vector<Case> cases = {
        // Over another card the drop still lands on the field below it.
        {"on another card", {100, 150}, {1, 0}, {0, 0}, {312, 48}, "movecard 17 0 312 48"},
        {"beyond the top left", {10, 10}, {30, 30}, {30, 31}, {5, 2}, "movecard 17 0 -25 -29"},
    };
    Run("movecard 18 0 300 40");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run("movecard 17 0 " + std::to_string(c.place.x()) + " " + std::to_string(c.place.y()));
        // Drops the lines of the case before.
        sender.lines.clear();
        Drag(17, c.press, c.grab, c.drop);
        EXPECT_EQ(sender.lines, (Lines{"tofront 17", c.line}));
    }
}

TEST_F(FieldInputTest, DropBesideTheFieldSendsNothing) {
    Run("movecard 17 0 100 50");
    // The drop point is 40 past the viewport's right edge, but the release still goes to the
    // viewport, as it does when a widget holds the mouse after a press. Only the press's tofront
    // remains.
    Drag(17, QPoint(10, 4), QPoint(10, 5), QPoint(field->viewport()->width() + 40, 100));
    EXPECT_EQ(sender.lines, Lines{"tofront 17"});
    EXPECT_FALSE(input.Outline().isVisible());
}

TEST_F(FieldInputTest, OutlineFollowsThePointerAtTheGrabOffset) {
    Run("movecard 17 0 100 50");
    // Big, so that the outline's size below, 80 by 93, is seen to come from the card's present
    // size.
    Run("asbigcard 17");
    QTest::mousePress(Field(), Qt::LeftButton, {}, At(17, QPoint(20, 30)));
    MoveWithLeftDown(Field(), At(17, QPoint(21, 30)));
    MoveWithLeftDown(Field(), OnField(QPoint(250, 200)));
    DragOutline& outline = input.Outline();
    ASSERT_TRUE(outline.isVisible());
    // The outline's geometry is compared in the window's coordinates, so the pointer is mapped
    // there from the viewport. The offset is (21, 30), where the first move was, not the press at
    // (20, 30).
    const QPoint pointer = Field()->mapTo(&window, OnField(QPoint(250, 200)));
    EXPECT_EQ(outline.geometry(), QRect(pointer - QPoint(21, 30), QSize(80, 93)));
    QTest::mouseRelease(Field(), Qt::LeftButton, {}, OnField(QPoint(250, 200)));
    EXPECT_FALSE(outline.isVisible());
}

TEST_F(FieldInputTest, TheOpponentsCardCannotBeDragged) {
    Run("movecard 21 0 100 50");
    // The press sends no tofront either, and unlike a tap attempt it shows no message.
    Drag(21, QPoint(10, 4), QPoint(10, 5), QPoint(200, 120));
    EXPECT_EQ(sender.lines, Lines{});
    EXPECT_FALSE(input.Work().DragActive);
    EXPECT_TRUE(messages.empty());
}

TEST_F(FieldInputTest, AMoveWithoutChangeOfPositionStartsNoDrag) {
    Run("movecard 17 0 100 50");
    QTest::mousePress(Field(), Qt::LeftButton, {}, At(17, QPoint(10, 5)));
    // Same point as the press: the press stays remembered, but no drag begins until the position
    // changes.
    MoveWithLeftDown(Field(), At(17, QPoint(10, 5)));
    EXPECT_FALSE(input.Work().DragActive);
    EXPECT_TRUE(input.Work().PressedOnCard);
    QTest::mouseRelease(Field(), Qt::LeftButton, {}, At(17, QPoint(10, 5)));
    EXPECT_FALSE(input.Work().PressedOnCard);
    EXPECT_EQ(sender.lines, Lines{"tofront 17"});
}

// A card that leaves the field while it is dragged (a line from the peer) ends the drag: the
// outline goes, and the release sends nothing.
TEST_F(FieldInputTest, ACardTakenAwayWhileDraggedEndsTheDrag) {
    Run("movecard 17 0 100 50");
    QTest::mousePress(Field(), Qt::LeftButton, {}, At(17, QPoint(10, 5)));
    MoveWithLeftDown(Field(), At(17, QPoint(11, 5)));
    ASSERT_TRUE(input.Outline().isVisible());
    // FieldDisplay passes calls to the field alone, so the test tells the input itself, before the
    // line that takes the card off the field.
    input.PictureLeaving(17);
    Run("movecard 17 2 -1 -1");
    EXPECT_FALSE(input.Outline().isVisible());
    // The button is still down from the press; with the drag ended, this release must not send a
    // movecard for a card that is gone.
    QTest::mouseRelease(Field(), Qt::LeftButton, {}, OnField(QPoint(200, 120)));
    EXPECT_EQ(sender.lines, Lines{"tofront 17"});
}

TEST_F(FieldInputTest, RightClickAndTheMenuKeyAskForTheCardsPopup) {
    Run("movecard 17 0 100 50");
    Run("movecard 21 0 200 50");
    // The popup opens for the opponent's card as well, and a right click brings nothing to the
    // front.
    QTest::mouseClick(Field(), Qt::RightButton, {}, At(21, QPoint(5, 5)));
    field->setFocus();
    // The key has no pointer position to go by, so the popup is for the current card: 17, though
    // 21 was clicked last.
    field->SetCurrentCid(17);
    QTest::keyClick(field, Qt::Key_Menu);
    EXPECT_EQ(popups, (std::vector<Int16>{21, 17}));
    EXPECT_TRUE(sender.lines.empty());
}

}  // namespace
}  // namespace tabrillo::testing
