// Undo on a lockstep pair: every action and its undo leave both tables as they were before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/table/CoreFixture.h"
#include "core/undo/UndoPlanner.h"

namespace tabrillo {
namespace {

using test::DeckText;
using Lines = std::vector<std::string>;

// A draw of both players' contributions, as lines drawn with the opponent's program carry it.
const std::string kDraw = "#" + std::string(64, '1') + std::string(64, '2');

// Ann (1) plays at table a, Bob (2) at table b. Ann's deck, bottom to top: cids 1..6; Bob's
// 7..12. The planner watches a, as the program's does.
class UndoPair : public ::testing::Test, public ICommandSender {
  protected:
    // Members are built in the order they stand here: the database and displays must exist before
    // the tables that take them, and table a before the planner bound to it.
    InMemoryCardDatabase db = test::SmallDatabase();
    test::RecordingDisplay displayA, displayB;
    Table a{db, displayA};
    Table b{db, displayB};
    UndoPlanner planner{a};
    // Local fills it and Undo empties it first, so after an undo it holds just the lines that undo
    // sent. Peer does not write to it.
    Lines sent;  // by a, in order

    void SetUp() override { SetUpGame("Bob"); }

    // Starts the same game afresh on both tables; tests also call it inside their loops so that no
    // case inherits cards or steps from the one before. The two sides differ in LocalPID and
    // RemotePID alone: 1 and 2 at a, 2 and 1 at b. The name is a parameter for the test that puts
    // a line break into it.
    void SetUpGame(const std::string& bobName) {
        const std::vector<std::string> deck = {"Forest", "Island",    "River Troll",
                                               "Forest", "Fire Dart", "Quiet Ward"};
        for (Table* t : {&a, &b}) {
            t->InitTable();
            t->GameMode = kModeConnected;
            t->LocalPID = t == &a ? 1 : 2;
            t->RemotePID = t == &a ? 2 : 1;
            t->LoadDecks(DeckText("Ann", deck), DeckText(bobName, deck));
            t->TurnNumber = 1;
        }
        // The decks were loaded without BeforeLine and AfterLine, so the reset comes last, when
        // table a already stands as the game begins.
        planner.Reset();
    }

    // A line of Ann's: executed at a, then at b.
    void SendCommand(const std::string& line) override { Local(line); }
    // The planner's undo lines come in here or through the overload above while planner.Undo is
    // still running, and Local hands them straight back to BeforeLine and AfterLine. The origin
    // has to be passed on, as it is what tells the planner whose line it sees.
    void SendCommand(const std::string& line, LineOrigin origin) override { Local(line, origin); }
    void Local(const std::string& line, LineOrigin origin = LineOrigin::Local) {
        // The line is recorded before it runs, so even a line the table refuses stands in sent.
        // BeforeLine must see table a as it was and AfterLine as it became; with the two calls on
        // the same side of ExecuteCommand there would be no change to notice. Table b has no
        // planner and just follows.
        sent.push_back(line);
        planner.BeforeLine(line, origin);
        a.ExecuteCommand(line);
        planner.AfterLine(line, origin);
        b.ExecuteCommand(line);
    }
    // A line of Bob's: executed at b, then at a.
    void Peer(const std::string& line) {
        // Bob's table runs the line first, as it is his; table a follows with the planner told
        // that it came from the peer.
        b.ExecuteCommand(line);
        planner.BeforeLine(line, LineOrigin::Peer);
        a.ExecuteCommand(line);
        planner.AfterLine(line, LineOrigin::Peer);
    }
    // Comparing the two tables is part of taking a dump, so a test that calls this also checks
    // that a and b are still in step. The check is an EXPECT: a difference fails the test but lets
    // it go on with a's dump.
    std::string Dump() {
        const std::string dump = CanonicalDump(a, false);
        EXPECT_EQ(dump, CanonicalDump(b, false));
        return dump;
    }
    std::string Undo() {
        // Without this a refused undo would leave the earlier lines in place, and the tests that
        // expect sent to be empty after a refusal would fail. The result is the empty string on
        // success, else the reason told to the player.
        sent.clear();
        return planner.Undo(*this);
    }
    // Looks for a whole log entry: the display records it with "@ " in front and a line end
    // behind, so the text must match from start to end.
    static bool HasLine(const std::vector<std::string>& log, const std::string& text) {
        return std::find(log.begin(), log.end(), "@ " + text + "\r\n") != log.end();
    }
};

// Checks three things for each action: that it makes exactly one step, that its undo sends the
// expected lines, and that the dump afterwards equals the one taken before it. The lines alone
// would not show a wrong position, and the dump alone would not show needless lines.
TEST_F(UndoPair, EachActionAndItsUndoGiveBackTheTableOnBothSides) {
    // In a movecard line the card is followed by its goal: 0 is the field, 1, 2 and 3 Ann's
    // graveyard, hand and deck, -1 nowhere. On the field the last two numbers are coordinates; in
    // a list the first of them is a position counted from 1, and -1 means the end. After three
    // draws the hand is 6, 5, 4; moving 6 to the end gives 5, 4, 6, and "movecard 6 2 1 -1" puts
    // it back in front.
    struct Case {
        const char* name;
        Lines before;  // Ann's, taken back first so only the action is left to undo
        std::string action;
        Lines inverse;  // after the message line
    };
    // An inverse first restores the place, then what the move took off the card: tap, size, mark,
    // note, attachment, arrows. Order matters, as tapping or attaching needs the card back on the
    // field. An attached card sits 12 below its host: with the host at 100 20 it is put back at
    // 100 32 and then attached again. Moving a host takes its card along, so one line for the host
    // brings both back. A plain attach is undone by moving the card to its old spot, which also
    // ends the attachment.
    const Case cases[] = {
        {"draw", {}, "drawcard 1", {"movecard 6 3 -1 -1"}},
        {"move to the end of the hand",
         {"drawcard 1", "drawcard 1", "drawcard 1"},
         "movecard 6 2 -1 -1",
         {"movecard 6 2 1 -1"}},
        {"insert into the hand",
         {"drawcard 1", "drawcard 1", "drawcard 1"},
         "movecard 4 2 1 -1",
         {"movecard 4 2 -1 -1"}},
        {"play with coordinates",
         {"drawcard 1", "drawcard 1"},
         "movecard 5 0 120 45",
         {"movecard 5 2 -1 -1"}},
        {"move on the field",
         {"drawcard 1", "movecard 6 0 10 20"},
         "movecard 6 0 300 200",
         {"movecard 6 0 10 20"}},
        {"tapped card buried",
         {"drawcard 1", "movecard 6 0 10 20", "tapcard 6"},
         "movecard 6 1 -1 -1",
         {"movecard 6 0 10 20", "tapcard 6"}},
        {"tapped card to the hand",
         {"drawcard 1", "movecard 6 0 10 20", "tapcard 6"},
         "movecard 6 2 -1 -1",
         {"movecard 6 0 10 20", "tapcard 6"}},
        {"tapped card to the deck top",
         {"drawcard 1", "movecard 6 0 10 20", "tapcard 6"},
         "movecard 6 3 -1 -1",
         {"movecard 6 0 10 20", "tapcard 6"}},
        {"big card buried",
         {"drawcard 1", "movecard 6 0 10 20", "asbigcard 6"},
         "movecard 6 1 -1 -1",
         {"movecard 6 0 10 20", "asbigcard 6"}},
        {"tapped card in hand played",
         {"drawcard 1", "drawcard 1", "tapcard 6"},
         "movecard 6 0 5 5",
         {"movecard 6 2 1 -1", "tapcard 6"}},
        {"played from inside the deck", {}, "movecard 2 0 50 60", {"movecard 2 3 2 -1"}},
        {"graveyard to hand",
         {"movecard 3 1 -1 -1", "movecard 1 1 -1 -1", "drawcard 1"},
         "movecard 3 2 -1 -1",
         {"movecard 3 1 1 -1"}},
        {"to nowhere", {"drawcard 1"}, "movecard 6 -1 -1 -1", {"movecard 6 2 -1 -1"}},
        {"controller switch",
         {"drawcard 1", "movecard 6 0 10 20"},
         "setcardcontroller 6 2",
         {"setcardcontroller 6 1"}},
        {"tap", {"drawcard 1", "movecard 6 0 10 20"}, "tapcard 6", {"untapcard 6"}},
        {"untap", {"drawcard 1", "movecard 6 0 10 20", "tapcard 6"}, "untapcard 6", {"tapcard 6"}},
        {"life", {"setlife 1 14"}, "setlife 1 17", {"setlife 1 14"}},
        {"opponent's card handed back", {}, "setcardcontroller 9 1", {"setcardcontroller 9 2"}},
        {"counter added",
         {"drawcard 1", "movecard 6 0 10 20"},
         "addcounter 6 \"+1/+1\" 2",
         {"setcounter 6 \"+1/+1\" 0"}},
        {"counter removed",
         {"drawcard 1", "movecard 6 0 10 20", "addcounter 6 charge 3"},
         "removecounter 6 charge 1",
         {"setcounter 6 \"charge\" 3"}},
        {"counter set",
         {"drawcard 1", "movecard 6 0 10 20", "addcounter 6 charge 3"},
         "setcounter 6 charge 0",
         {"setcounter 6 \"charge\" 3"}},
        {"player counter", {"addplayercounter 2 poison 1"}, "addplayercounter 2 poison 4",
         {"setplayercounter 2 \"poison\" 1"}},
        // Exile, there and back.
        {"exile from the field", {"drawcard 1", "movecard 6 0 10 20"}, "exile 6",
         {"movecard 6 0 10 20"}},
        {"exile from the hand", {"drawcard 1", "drawcard 1"}, "exile 6", {"movecard 6 2 1 -1"}},
        {"exile face down from the deck top", {}, "exilefacedown 6", {"movecard 6 3 -1 -1"}},
        {"out of exile into the hand", {"exile 6", "exile 5"}, "movecard 6 2 -1 -1",
         {"exile 6 1"}},
        {"out of the face-down exile onto the field", {"exilefacedown 6"}, "movecard 6 0 5 5",
         {"exilefacedown 6"}},
        {"marked card with a note exiled",
         {"drawcard 1", "movecard 6 0 10 20", "tapcard 6", "nountap 6 1", "setnote 6 \"x y\""},
         "exile 6",
         {"movecard 6 0 10 20", "tapcard 6", "nountap 6 1", "setnote 6 \"x y\""}},
        {"host exiled with its card and its arrow",
         {"drawcard 1", "drawcard 1", "movecard 6 0 10 20", "movecard 5 0 100 20", "attach 6 5",
          "arrow 1 5 player 2"},
         "exile 5", {"movecard 5 0 100 20", "attach 6 5", "arrow 1 5 player 2"}},
        // Attached cards.
        {"attach", {"drawcard 1", "drawcard 1", "movecard 6 0 10 20", "movecard 5 0 100 20"},
         "attach 6 5", {"movecard 6 0 10 20"}},
        {"attach elsewhere",
         {"drawcard 1", "drawcard 1", "drawcard 1", "movecard 6 0 10 20", "movecard 5 0 100 20",
          "movecard 4 0 200 20", "attach 6 5"},
         "attach 6 4", {"movecard 6 0 100 32", "attach 6 5"}},
        {"detach",
         {"drawcard 1", "drawcard 1", "movecard 6 0 10 20", "movecard 5 0 100 20", "attach 6 5"},
         "detach 6", {"attach 6 5"}},
        {"attached card moved away",
         {"drawcard 1", "drawcard 1", "movecard 6 0 10 20", "movecard 5 0 100 20", "attach 6 5"},
         "movecard 6 0 300 300", {"movecard 6 0 100 32", "attach 6 5"}},
        {"host moved with its card",
         {"drawcard 1", "drawcard 1", "movecard 6 0 10 20", "movecard 5 0 100 20", "attach 6 5"},
         "movecard 5 0 300 300", {"movecard 5 0 100 20"}},
        // Marks, notes, arrows and phases.
        {"mark", {"drawcard 1", "movecard 6 0 10 20"}, "nountap 6 1", {"nountap 6 0"}},
        {"note changed", {"drawcard 1", "movecard 6 0 10 20", "setnote 6 old"},
         "setnote 6 \"new one\"", {"setnote 6 \"old\""}},
        {"arrow", {"drawcard 1", "drawcard 1", "movecard 6 0 10 20", "movecard 5 0 100 20"},
         "arrow 1 6 card 5", {"removearrow 1 6 card 5"}},
        {"arrow at a player", {"drawcard 1", "movecard 6 0 10 20"}, "arrow 1 6 player 2",
         {"removearrow 1 6 player 2"}},
        {"arrow removed",
         {"drawcard 1", "drawcard 1", "movecard 6 0 10 20", "movecard 5 0 100 20",
          "arrow 1 6 card 5"},
         "removearrow 1 6 card 5", {"arrow 1 6 card 5"}},
        {"all arrows removed",
         {"drawcard 1", "drawcard 1", "movecard 6 0 10 20", "movecard 5 0 100 20",
          "arrow 1 6 card 5", "arrow 1 5 player 2"},
         "removearrows 1", {"arrow 1 5 player 2", "arrow 1 6 card 5"}},
        {"phases shown", {}, "showphases 1 1", {"showphases 1 0"}},
        {"phase set", {"showphases 1 1", "setphase 1 2"}, "setphase 1 5", {"setphase 1 2"}},
        {"phases hidden", {"showphases 1 1", "setphase 1 4"}, "showphases 1 0",
         {"showphases 1 1", "setphase 1 4"}},
    };
    // A failing ASSERT leaves the whole test, so the cases after it do not run; the trace names
    // the case in the output.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpGame("Bob");
        for (const std::string& line : c.before) Local(line);
        const std::string before = Dump();
        // Counted after the preparing lines, which are steps of their own: "draw" starts from 0,
        // "tapped card buried" from 3. What matters is the difference the action makes.
        const size_t steps = planner.StepCount();
        displayA.Clear();
        Local(c.action);
        // An action without effect would make the later comparison with before succeed whatever
        // the undo did.
        ASSERT_NE(Dump(), before) << "the action changed nothing";
        ASSERT_EQ(planner.StepCount(), steps + 1);
        EXPECT_EQ(Undo(), "");
        // The next line takes sent.begin() + 1, which is undefined on an empty list, so this has
        // to stop the test.
        ASSERT_FALSE(sent.empty());
        // The first line sent is the message, whose wording other tests check; the rest must be
        // the inverse, in this order.
        EXPECT_EQ(Lines(sent.begin() + 1, sent.end()), c.inverse);
        EXPECT_EQ(Dump(), before);
        // Back to the old count: the undo removed its step, and the lines it sent added none.
        EXPECT_EQ(planner.StepCount(), steps);
    }
}

TEST_F(UndoPair, BothLogsTellWhatWasTakenBackAndABigCardComesBackBig) {
    Local("drawcard 1");
    Local("movecard 6 0 120 45");
    Local("asbigcard 6");
    Local("movecard 6 1 -1 -1");
    // Emptied here so that the resize found below must come from the undo and not from the
    // asbigcard line above.
    displayA.Clear();
    displayB.Clear();
    EXPECT_EQ(Undo(), "");
    EXPECT_EQ(sent[0], "msg Ann takes back: Ann buries Quiet Ward.");
    for (auto* d : {&displayA, &displayB}) {
        EXPECT_TRUE(HasLine(d->log, "Ann takes back: Ann buries Quiet Ward."));
        EXPECT_NE(std::find(d->calls.begin(), d->calls.end(), "Resize 6 80 93"), d->calls.end());
    }
    // The second undo reaches the play, not the enlarging: asbigcard made no step of its own,
    // though the undo of the burial did bring the size back.
    EXPECT_EQ(Undo(), "");
    EXPECT_EQ(sent[0], "msg Ann takes back: Ann plays Quiet Ward.");
    EXPECT_TRUE(HasLine(displayB.log, "Ann takes back: Ann plays Quiet Ward."));
}

TEST_F(UndoPair, RepeatedUndoWalksBackThroughTheTurnToWhereItBegan) {
    const std::string start = Dump();
    // Of these eleven lines, tofront 5, say 1 hello, tapcard 99 (there is no such card) and the
    // second movecard 5 0 1 1 make no step, which leaves seven.
    const Lines actions = {"drawcard 1",   "drawcard 1",         "movecard 6 0 30 40", "tapcard 6",
                           "setlife 1 18", "movecard 6 1 -1 -1", "movecard 5 0 1 1",   "tofront 5",
                           "say 1 hello",  "tapcard 99",         "movecard 5 0 1 1"};
    for (const std::string& line : actions) Local(line);
    // Messages, view lines, a refused line and a move that left everything in place are no
    // actions; the seven others are.
    EXPECT_EQ(planner.StepCount(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Undo(), "") << i;
    EXPECT_EQ(Dump(), start);
    // With the steps used up an eighth undo is refused and sends nothing, not even a message.
    EXPECT_EQ(Undo(), "There is nothing of yours to undo in this turn.");
    EXPECT_TRUE(sent.empty());
}

TEST_F(UndoPair, TheOpponentsActionsAreNeverTakenBack) {
    Local("drawcard 1");
    const std::string afterDraw = Dump();
    Peer("drawcard 2");
    Peer("movecard 12 0 200 100");
    Peer("setlife 2 5");
    // Bob's three lines ran at table a between Ann's draw and her undo, yet the count is still
    // that of her one draw.
    EXPECT_EQ(planner.StepCount(), 1u);
    EXPECT_EQ(Undo(), "");
    // Card 6 was the top of Ann's deck, so the draw is undone by moving it to the end of list 3.
    EXPECT_EQ(sent, (Lines{"msg Ann takes back: Ann draws a card.", "movecard 6 3 -1 -1"}));
    // Bob's card is still in play and his life still 5.
    EXPECT_EQ(a.CardAt(12).Location, kLidField);
    EXPECT_EQ(a.Players[2].Life, 5);
    EXPECT_NE(Dump(), afterDraw);
}

// An undo is refused when the thing its step changed no longer stands as the step left it. With
// life set to 10 by Ann and then to 12 by Bob, going back to the old value would wipe out Bob's
// change.
TEST_F(UndoPair, ACardTheOpponentChangedSinceIsNotTakenBack) {
    struct Case {
        const char* name;
        std::string action;
        std::string peer;
    };
    const Case cases[] = {
        {"moved on the field", "movecard 6 0 10 10", "movecard 6 0 90 90"},
        {"tapped", "movecard 6 0 10 10", "tapcard 6"},
        {"taken into a hand", "movecard 6 0 10 10", "movecard 6 5 -1 -1"},
        {"handed back", "setcardcontroller 6 2", "setcardcontroller 6 1"},
        {"life set again", "setlife 1 10", "setlife 1 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpGame("Bob");
        Local("drawcard 1");
        // A change of controller is tried on a card in play, so card 6 goes to the field first;
        // the other actions play it from the hand themselves or do not touch it.
        if (c.action.rfind("setcard", 0) == 0)
            Local("movecard 6 0 10 10");
        Local(c.action);
        Peer(c.peer);
        // Taken after Bob's line, so the comparison below shows that the refused undo left his
        // change alone.
        const std::string now = Dump();
        EXPECT_EQ(Undo(), "That action can no longer be undone: the table has changed since.");
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(Dump(), now);
    }
    // Cards coming and going around it in a list do not matter.
    SetUpGame("Bob");
    // Ann buries card 6, then Bob's card 12 lands in the same list behind it. Card 6 is still
    // where her step put it, so the undo goes through and returns it to her hand.
    Local("drawcard 1");
    Local("movecard 6 1 -1 -1");
    Peer("movecard 12 1 -1 -1");
    EXPECT_EQ(Undo(), "");
    EXPECT_EQ(a.CardAt(6).Location, GetLID(1, kKindHand));
}

TEST_F(UndoPair, AShuffleOrALineItDoesNotKnowStopsTheWalkBack) {
    Local("drawcard 1");
    Local("shuffledeck 1 5");
    const std::string now = Dump();
    EXPECT_EQ(Undo(), "A shuffle cannot be undone.");
    // Asked twice on purpose: the refusal does not drop the shuffle's step, so the draw beneath it
    // stays out of reach.
    EXPECT_EQ(Undo(), "A shuffle cannot be undone.");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Dump(), now);

    // A shuffle that left the deck as it was (a refused line, or seed 77 on these five cards)
    // is no action.
    // Drawn with the opponent's program, the same.
    SetUpGame("Bob");
    Local("drawcard 1");
    Local("shuffledeck 1 " + kDraw);
    EXPECT_EQ(Undo(), "A shuffle cannot be undone.");
    EXPECT_TRUE(sent.empty());

    // Since the shuffle made no step here, the undo finds the draw below it and succeeds.
    for (const char* same : {"shuffledeck 1 x", "shuffledeck 1 77"}) {
        SetUpGame("Bob");
        Local("drawcard 1");
        Local(same);
        EXPECT_EQ(Undo(), "") << same;
    }

    // A word of a newer table (or a typo) may have changed anything: never guessed at.
    SetUpGame("Bob");
    Local("drawcard 1");
    Local("spincard 6 90");
    // The line did nothing the planner knows, yet it blocks the draw before it, and the refusal
    // quotes it as it was sent.
    EXPECT_EQ(Undo(), "\"spincard 6 90\" cannot be undone.");
    EXPECT_TRUE(sent.empty());

    // A die, a coin, a look or a reveal changes nothing on the table and is passed over.
    SetUpGame("Bob");
    Local("drawcard 1");
    // Taken between the draw and the two actions to be undone. Two undos, the counters and then
    // the play, must lead back to exactly this table despite the six lines sent in between.
    const std::string drawn = Dump();
    Local("movecard 6 0 10 20");
    Local("addcounter 6 charge 2");
    for (const std::string& line : Lines{"rolldie 1 6 4", "flipcoin 1 0", "lookattop 1 2",
                                         "revealhand 1", "rolldie 1 20 " + kDraw,
                                         "flipcoin 1 " + kDraw})
        Local(line);
    EXPECT_EQ(Undo(), "");
    EXPECT_EQ(sent.front(), "msg Ann takes back: charge counters on Quiet Ward from 0 to 2.");
    EXPECT_EQ(Undo(), "");
    EXPECT_EQ(Dump(), drawn);
}

// Taps, marks and notes are put back by further lines after the move, as the cases of the first
// test show; the losses listed here turn the whole undo down instead.
TEST_F(UndoPair, WhatLeavingTheFieldLosesForGoodStopsTheUndo) {
    // Counters, the face-down side and a token are gone once the card has left the field: moving
    // it back would not give back the table, so such a move is not undone.
    // The table's own actions that cannot be taken back are told in the game's words, never as
    // the raw line.
    struct Case {
        const char* name;
        Lines before;
        std::string action;
        const char* refusal;
    };
    // The decks hold cards 1 to 12, so the first token made is card 13.
    const Case cases[] = {
        {"counters", {"drawcard 1", "movecard 6 0 10 20", "addcounter 6 charge 2"},
         "movecard 6 1 -1 -1",
         "A card that left the field has lost its counters and cannot be brought back with "
         "them."},
        {"face down", {"drawcard 1", "playfacedown 6 10 20"}, "movecard 6 2 -1 -1",
         "A face-down card that left the field cannot be brought back face down."},
        {"face down exiled", {"drawcard 1", "playfacedown 6 10 20"}, "exilefacedown 6",
         "A face-down card that left the field cannot be brought back face down."},
        {"counters exiled", {"drawcard 1", "movecard 6 0 10 20", "addcounter 6 charge 2"},
         "exile 6",
         "A card that left the field has lost its counters and cannot be brought back with "
         "them."},
        {"token", {"createtoken 1 10 20 Goblin"}, "movecard 13 1 -1 -1",
         "A token that left the field is gone and cannot be brought back."},
        {"token made", {}, "createtoken 1 500 100 \"Goblin\" \"1\" \"1\"",
         "Making a token cannot be undone."},
        {"played face down", {"drawcard 1"}, "playfacedown 6 10 20",
         "Playing a card face down cannot be undone."},
        {"turned face up", {"drawcard 1", "playfacedown 6 10 20", "nextturn", "nextturn"},
         "turnfaceup 6", "Turning a card face up cannot be undone."},
        {"to the bottom", {"drawcard 1"}, "tobottom 6",
         "Putting a card at the bottom of the deck cannot be undone."},
        {"top arranged", {}, "arrangetop 1 2 0 5 4",
         "Putting the deck's top cards in order cannot be undone."},
        {"mulligan", {"drawcard 1", "drawcard 1"}, "mulligan 1 3", "A mulligan cannot be undone."},
        {"drawn mulligan", {"drawcard 1", "drawcard 1"}, "mulligan 1 " + kDraw,
         "A mulligan cannot be undone."},
        // Taken back, a random card could be drawn again until it suits.
        {"random card drawn", {"drawcard 1", "drawcard 1"}, "playrandom 1 " + kDraw,
         "Playing a random card cannot be undone."},
    };
    for (const Case& c : cases) {
        SetUpGame("Bob");
        for (const std::string& line : c.before) Local(line);
        Local(c.action);
        // The dump is taken after the action: a refusal must leave its result in place on both
        // tables, with nothing sent.
        const std::string now = Dump();
        EXPECT_EQ(Undo(), c.refusal) << c.name;
        EXPECT_TRUE(sent.empty()) << c.name;
        EXPECT_EQ(Dump(), now) << c.name;
    }
}

// Seven of the eleven lines are taken back, newest first. It also tests the undo of the exile: the
// note, the mark and the arrow of card 5 left with it, and their own undos succeed further down
// just because the first one put them back as they were.
TEST_F(UndoPair, TheNewActionsAreToldInTheGamesWords) {
    for (const char* line : {"drawcard 1", "drawcard 1", "movecard 6 0 10 20",
                             "movecard 5 0 100 20", "attach 6 5", "arrow 1 5 player 2",
                             "nountap 5 1", "setnote 5 \"+1/+1\"", "showphases 1 1",
                             "setphase 1 5", "exile 5"})
        Local(line);
    const Lines told = {
        "msg Ann takes back: Ann exiles Fire Dart.",
        "msg Ann takes back: the phase set to combat.",
        "msg Ann takes back: showing the turn phases.",
        "msg Ann takes back: the note on Fire Dart.",
        "msg Ann takes back: the doesn't untap mark on Fire Dart.",
        "msg Ann takes back: the arrow from Fire Dart to Bob.",
        "msg Ann takes back: Quiet Ward attached to Fire Dart.",
    };
    for (const std::string& message : told) {
        EXPECT_EQ(Undo(), "");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), message);
    }
}

TEST_F(UndoPair, AFaceDownCardIsTakenBackWithoutItsName) {
    Local("drawcard 1");
    Local("playfacedown 6 10 20");
    // Dumped after the card was played face down, since that step itself cannot be undone; the
    // move is the one to take back.
    const std::string before = Dump();
    Local("movecard 6 0 70 80");
    EXPECT_EQ(Undo(), "");
    // The message goes to Bob as well, so it must speak of a face-down card and not give away
    // Quiet Ward.
    EXPECT_EQ(sent, (Lines{"msg Ann takes back: A face-down card moved on the playing field.",
                           "movecard 6 0 10 20"}));
    EXPECT_EQ(Dump(), before);
    Local("tapcard 6");
    EXPECT_EQ(Undo(), "");
    EXPECT_EQ(sent.front(), "msg Ann takes back: Taps a face-down card");
}

TEST_F(UndoPair, OnlyTheCurrentTurnsActionsAreKept) {
    Local("drawcard 1");
    // The turn change empties the steps, so the draw before it is out of reach.
    Local("nextturn");
    EXPECT_EQ(Undo(), "There is nothing of yours to undo in this turn.");
    Peer("drawcard 2");
    // Ann acts during Bob's turn here. Her step lasts until the next turn change, which this time
    // comes from Bob's side and clears it just the same.
    Local("tapcard 6");
    Peer("nextturn");
    EXPECT_EQ(Undo(), "There is nothing of yours to undo in this turn.");
    // Automation acts for the local player.
    Local("drawcard 1", LineOrigin::Automation);
    EXPECT_EQ(Undo(), "");
    // Undo's own lines are not actions to take back in turn.
    EXPECT_EQ(Undo(), "There is nothing of yours to undo in this turn.");
}

TEST_F(UndoPair, TheMessageStaysOneLineWhateverTheNamesHold) {
    // A message is one line of the protocol. Left as it is, the line break in this name would end
    // the message early and make the rest a command of its own; the expected text has a blank in
    // its place.
    SetUpGame("Bob\nmsg forged");
    Local("drawcard 1");
    Local("movecard 6 0 1 1");
    Local("setcardcontroller 6 2");
    EXPECT_EQ(Undo(), "");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], "msg Ann takes back: Quiet Ward's controller is now Bob msg forged");
    // Checks the inverse lines too, not just the message.
    for (const std::string& line : sent) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    }
}

TEST_F(UndoPair, NoGameNothingToUndo) {
    // InitTable alone, without decks or players, puts both tables back to where no game is
    // running. The draw then finds no card to move and leaves no step.
    for (Table* t : {&a, &b}) t->InitTable();
    planner.Reset();
    Local("drawcard 1");
    EXPECT_EQ(Undo(), "There is nothing of yours to undo in this turn.");
}

}  // namespace
}  // namespace tabrillo
