/*
 * Feeds text command lines to a table and compares the log text, the beeps, the display calls and
 * the resulting state with expected values. Run clears the recording display before it executes a
 * line, so each check sees the effect of that one line, while the table itself carries over from
 * line to line. The example tests start from a fixed 17-card game built in SetUp. The invalid-line
 * tests have no SetUp of their own and must call SetUpGame before they run a line. State that
 * should not move is compared through CanonicalDump taken before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"

namespace tabrillo {
namespace {

using test::CoreTest;
using test::DeckText;
using V = std::vector<Int16>;
using S = std::vector<std::string>;

// Gives the whole line as the display receives it, so a comparison also pins the prefix and the
// line end: "Taps Forest" becomes "@ Taps Forest" plus CR LF.
std::string Logged(const std::string& text) {
    return "@ " + text + "\r\n";
}

// Ann holds PID 1 and card 17 is Forest, on top of her deck.
class ExampleLines : public CoreTest {
  protected:
    void SetUp() override {
        table.InitTable();
        table.LocalPID = 1;
        table.RemotePID = 2;
        table.GameMode = kModeConnected;
        // Ids follow load order, bottom card first: the Islands take 1..16, the Forest 17, and
        // Bob's two cards 18 and 19.
        std::vector<std::string> ann(16, "Island");
        ann.push_back("Forest");
        table.LoadDecks(DeckText("Ann", ann), DeckText("Bob", {"Fire Dart", "Island"}));
        table.TurnNumber = 1;
    }
};

// The steps share one table, so their order matters. Life starts at 20 and the bracketed number is
// the change from the previous value: 17 gives -3, then 19 gives 2, then 19 again gives 0.
TEST_F(ExampleLines, EachLogsItsSentenceWithOneBeep) {
    const struct {
        const char* line;
        const char* text;
    } steps[] = {
        {"drawcard 1", "Ann draws a card."},
        {"movecard 17 0 120 45", "Ann plays Forest."},
        {"tapcard 17", "Taps Forest"},
        {"untapcard 17", "Untaps Forest"},
        {"setcardcontroller 17 2", "Forest's controller is now Bob"},
        {"shuffledeck 1 412", "Ann shuffles deck."},
        {"setlife 1 17", "Ann life is now 17 (-3)."},
        {"setlife 1 19", "Ann life is now 19 (2)."},
        {"setlife 1 19", "Ann life is now 19 (0)."},
        {"setlife 2 -4", "Bob life is now -4 (-24)."},
        {"say 1 INTERRUPT!", "Ann says: 'INTERRUPT!'"},
        {"say 2 hello  world", "Bob says: 'hello  world'"},
        {"say 1", "Ann says: ''"},
        {"msg Game starts", "Game starts"},
        {"msg  two  spaces", " two  spaces"},
        {"nextturn", "Next turn."},
        {"   nextturn   ", "Next turn."},
        {"NextTurn", "Illegal command received."},
        {"frobnicate 1 2", "Illegal command received."},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(Run(s.line), S{Logged(s.text)}) << s.line;
        EXPECT_EQ(display.beeps, 1) << s.line;
    }
    EXPECT_EQ(table.CardAt(17).Location, 0);
    EXPECT_EQ(table.CardAt(17).ControllerPID, 2);
    EXPECT_EQ(table.Players[1].Life, 19);
    // The game starts at turn 1 and two of the steps advance it, with and without surrounding
    // spaces. "NextTurn" does not count, because command words are case-sensitive.
    EXPECT_EQ(table.TurnNumber, 3);
}

TEST_F(ExampleLines, DrawTakesTheTopCard) {
    Run("drawcard 1");
    // List 2 is Ann's hand and list 3 her deck, whose last element is the top card. Drawing 17
    // therefore leaves 16 cards with 16 on top.
    EXPECT_EQ(Loc(2), (V{17}));
    EXPECT_EQ(Loc(3).size(), 15u + 1u);
    EXPECT_EQ(Loc(3).back(), 16);
    EXPECT_EQ(display.status[1], "Ann:20 life, 1 cards");
}

// The card must be on the field first, since the three picture commands are refused for a card
// elsewhere. The last movecard only shifts it within the field, which is not announced as a play.
TEST_F(ExampleLines, LinesThatLogNothingStillBeepOnce) {
    Run("movecard 17 0 120 45");
    for (const char* line :
         {"msg", "msg ", "tofront 17", "asbigcard 17", "assmallcard 17", "movecard 17 0 30 30"}) {
        EXPECT_TRUE(Run(line).empty()) << line;
        EXPECT_EQ(display.beeps, 1) << line;
    }
}

TEST_F(ExampleLines, EmptyLinesAndNextTurnOutsideAGameDoNothing) {
    for (const char* line : {"", "   "}) {
        Run(line);
        // No display call at all means no beep either, unlike an unknown word, which is logged.
        EXPECT_TRUE(display.calls.empty()) << "[" << line << "]";
    }
    // A turn number of -1 stands for no game under way.
    table.TurnNumber = -1;
    const std::string before = CanonicalDump(table);
    Run("nextturn");
    EXPECT_TRUE(display.calls.empty());
    EXPECT_EQ(CanonicalDump(table), before);
}

TEST_F(ExampleLines, DisplayUpdatesPerCommand) {
    Run("drawcard 1");
    Run("movecard 17 0 120 45");
    // Entering the field creates the picture, so the position and the small 40 by 40 size appear
    // here; later commands only repaint, resize or raise it.
    EXPECT_EQ(display.PictureCalls(),
              (S{"RefreshList", "Create 17 120 45 40 40", "Paint 17", "Raise 17"}));
    Run("tapcard 17");
    EXPECT_EQ(display.PictureCalls(), (S{"Paint 17 tapped"}));
    Run("asbigcard 17");
    EXPECT_EQ(display.PictureCalls(), (S{"Resize 17 80 93", "Paint 17 tapped"}));
    Run("assmallcard 17");
    EXPECT_EQ(display.PictureCalls(), (S{"Resize 17 40 40", "Paint 17 tapped"}));
    Run("tofront 17");
    EXPECT_EQ(display.PictureCalls(), (S{"Raise 17"}));
    Run("setcardcontroller 17 2");
    EXPECT_EQ(display.PictureCalls(), (S{"Paint 17 tapped"}));
    Run("tapcard 1");  // a deck card: its flag is set and the list refreshes, not refused
    EXPECT_TRUE(table.CardAt(1).Tapped);
    EXPECT_EQ(display.PictureCalls(), (S{"RefreshList"}));
    Run("setlife 2 15");
    EXPECT_EQ(display.status[2], "Bob:15 life, 0 cards");
    Run("nextturn");
    EXPECT_EQ(display.title, "Tabrillo - Turn 2 (Opponent's turn)");
    Run("say 1 hi");
    EXPECT_TRUE(display.PictureCalls().empty());
}

// Each expected change builds on the life left by the line before: 17.5 rounds to 18, which is 2
// above 16, and -0.4 rounds to 0, which is 18 below that.
TEST_F(ExampleLines, NumbersRoundHalfToEven) {
    EXPECT_EQ(Run("setlife 1 16.5"), S{Logged("Ann life is now 16 (-4).")});
    EXPECT_EQ(Run("setlife 1 17.5"), S{Logged("Ann life is now 18 (2).")});
    EXPECT_EQ(Run("setlife 1 -0.4"), S{Logged("Ann life is now 0 (-18).")});
    EXPECT_EQ(Run("setlife 1 32767"), S{Logged("Ann life is now 32767 (32767).")});
    // The change from 32767 to -32768 is -65535, which does not fit in 16 bits, so the difference
    // has to be computed in a wider type than the life itself.
    EXPECT_EQ(Run("setlife 1 -32768"), S{Logged("Ann life is now -32768 (-65535).")});
    Run("drawcard 0.6");  // reads as player 1
    EXPECT_EQ(Loc(2), (V{17}));
    EXPECT_EQ(Run("tapcard 17abc"), S{Logged("Taps Forest")});  // a number's leading part
}

TEST_F(ExampleLines, ShuffleOnTwoTablesGivesTheSameOrder) {
    test::RecordingDisplay otherDisplay;
    Table other(db, otherDisplay);
    other.InitTable();
    other.LocalPID = 2;
    other.RemotePID = 1;
    other.GameMode = kModeConnected;
    std::vector<std::string> ann(16, "Island");
    ann.push_back("Forest");
    other.LoadDecks(DeckText("Ann", ann), DeckText("Bob", {"Fire Dart", "Island"}));
    // Advances only this table's generator. The orders can still agree because the number in each
    // shuffledeck line seeds the shuffle.
    other.RandomBelow(10);  // a different generator history
    for (const char* line :
         {"shuffledeck 1 5", "drawcard 1", "shuffledeck 1 -3", "shuffledeck 2 9"}) {
        table.ExecuteCommand(line);
        other.ExecuteCommand(line);
    }
    EXPECT_EQ(Loc(3), other.Location(3));
    EXPECT_EQ(Loc(6), other.Location(6));
    // Equality alone would also hold if shuffling did nothing: 17 would then be drawn from the top
    // and 1..16 would remain in order.
    EXPECT_NE(Loc(3), (V{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

// Lines the table cannot carry out: nothing changes, one log line, one beep.
class InvalidLines : public CoreTest {};

TEST_F(InvalidLines, LeaveTheTableUnchanged) {
    // Five cards exist, so id 6 is already out of range. 65537 is included because cutting it to
    // 16 bits would give 1, a valid player.
    const char* lines[] = {
        "movecard",
        "movecard 1",
        "movecard 1 0 5",
        "movecard x 0 1 1",
        "movecard 1 zero 1 1",
        "movecard 1 0 1 y",
        "movecard 0 2 -1 -1",
        "movecard 99 2 -1 -1",
        "movecard -1 2 -1 -1",
        "movecard 40000 2 -1 -1",
        "movecard 1 7 -1 -1",
        "movecard 1 -2 -1 -1",
        "movecard 1 2 2 -1",
        "movecard 1 2 0 -1",
        "movecard 1 3 4 -1",
        "movecard 1 0 40000 5",
        "movecard 1 0 5 -32769",
        "movecard \"1\" 2 -1 -1",
        "drawcard",
        "drawcard 0",
        "drawcard 3",
        "drawcard -1",
        "drawcard x",
        "drawcard 65537",
        "tapcard",
        "tapcard 0",
        "tapcard 6",
        "untapcard abc",
        "untapcard 99999",
        "setcardcontroller 1",
        "setcardcontroller 1 3",
        "setcardcontroller 9 1",
        "setcardcontroller x 1",
        "shuffledeck 1",
        "shuffledeck 3 5",
        "shuffledeck x 5",
        "shuffledeck 1 abc",
        "tofront 1",
        "asbigcard 1",
        "assmallcard 1",
        "tofront 99",
        "asbigcard",
        "assmallcard -",
        "tofront 2",
        "setlife 1",
        "setlife 3 5",
        "setlife 1 x",
        "setlife 1 99999",
        "setlife 0 5",
        "say",
        "say 3 hi",
        "say x hi",
        "say -1",
    };
    for (const char* line : lines) {
        // A fresh game for every line keeps one case from influencing the next.
        SetUpGame();
        table.MoveCard(2, 0, 10, 10);   // card 2 on the field, the others in decks
        table.MoveCard(2, -1, -1, -1);  // and then nowhere: not on the field either
        const std::string before = CanonicalDump(table);
        // A copy of the generator, so its next word can be compared with the table's after the
        // line has run.
        Random rng = table.Rng();
        const S logged = Run(line);
        EXPECT_EQ(CanonicalDump(table), before) << line;
        ASSERT_EQ(logged.size(), 1u) << line;
        EXPECT_EQ(logged[0].substr(0, 2), "@ ") << line;
        // The prefix and the CR LF take four characters, so a longer line carries some text.
        EXPECT_GT(logged[0].size(), 4u) << line;
        EXPECT_EQ(logged[0].substr(logged[0].size() - 2), "\r\n") << line;
        EXPECT_EQ(display.beeps, 1) << line;
        EXPECT_EQ(display.calls.size(), 2u) << line;  // the log line and the beep, nothing else
        EXPECT_EQ(table.Rng().NextU64(), rng.NextU64()) << line;  // not reseeded
    }
}

// Bob's deck holds two cards, so the third draw is the one refused.
TEST_F(InvalidLines, DrawFromAnEmptyDeck) {
    SetUpGame();
    Run("drawcard 2");
    Run("drawcard 2");
    const std::string before = CanonicalDump(table);
    EXPECT_EQ(Run("drawcard 2"), S{Logged("Bob cannot draw a card: the deck is empty.")});
    EXPECT_EQ(display.beeps, 1);
    EXPECT_EQ(CanonicalDump(table), before);
}

TEST_F(InvalidLines, NextTurnAtTheLastTurnNumber) {
    SetUpGame();
    // The largest 16-bit value; one more turn would overflow.
    table.TurnNumber = 32767;
    const S logged = Run("nextturn");
    EXPECT_EQ(table.TurnNumber, 32767);
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(display.beeps, 1);
}

TEST_F(InvalidLines, PositionsCountInTheListAfterTheCardLeft) {
    SetUpGame();
    // Ann's deck holds 3 cards; moving one of them within it allows positions 1..3.
    Run("movecard 3 3 3 -1");
    EXPECT_TRUE(display.log.empty());  // valid, and the same place: nothing to tell
    EXPECT_EQ(Loc(3), (V{1, 2, 3}));
    // With card 1 taken out, 2 and 3 remain, so position 3 is the end of the list.
    Run("movecard 1 3 3 -1");
    EXPECT_EQ(Loc(3), (V{2, 3, 1}));
    const std::string before = CanonicalDump(table);
    // Only two cards remain once card 1 has left, so 4 is one past the last allowed position,
    // although the deck holds three before the move.
    Run("movecard 1 3 4 -1");
    EXPECT_EQ(CanonicalDump(table), before);
    // Into another list: positions 1..length + 1.
    Run("movecard 4 3 4 -1");
    // Card 4 comes from Bob's deck, so Ann's three cards all stay and position 4 appends it on
    // top.
    EXPECT_EQ(Loc(3), (V{2, 3, 1, 4}));
}

TEST_F(InvalidLines, LongGarbageIsShownShortened) {
    SetUpGame();
    const std::string line = "movecard " + std::string(5000, 'x');
    const S logged = Run(line);
    ASSERT_EQ(logged.size(), 1u);
    // The bound covers the whole logged line, prefix and line end included, for an input of over
    // 5000 characters.
    EXPECT_LT(logged[0].size(), 400u);
}

}  // namespace
}  // namespace tabrillo
