/*
 * Checks the window title and the two player labels, and the start of a game that fills them.
 * Commands run on a table, the table pushes its texts to the recording display, and the tests read
 * the latest text or the exact order of calls. For StartGame a recording sender stands in between:
 * the table hands it command lines, and it runs them on one or two tables, which is how two
 * programs come to hold the same game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/table/Status.h"

namespace tabrillo {
namespace {

using test::DeckText;
using S = std::vector<std::string>;

// Records each line and runs it on the given tables, as the routing layer does for the local
// table and the peer's.
class RecordingSender : public ICommandSender {
  public:
    S lines;
    std::vector<Table*> tables;
    void SendCommand(const std::string& line) override {
        // The line is noted before it runs, and it has run on each listed table by the time
        // SendCommand returns, so the later steps of StartGame already see its effect.
        lines.push_back(line);
        for (Table* t : tables) t->ExecuteCommand(line);
    }
};

class Status : public test::CoreTest {};

TEST_F(Status, BeforeAnyGame) {
    table.InitTable();
    EXPECT_EQ(display.title, "Tabrillo - No game in progress");
    EXPECT_EQ(display.status[1], "");
    EXPECT_EQ(display.status[2], "");
    EXPECT_EQ(TitleText(table), "Tabrillo - No game in progress");
}

TEST_F(Status, TitleFollowsTheTurn) {
    // In a connected game odd turns belong to player 1 and even ones to player 2: with local
    // player 2, turn 3 is the opponent's. In solitaire the turn is yours whether odd or even, and
    // turn -1 means that no game is running.
    const struct {
        Int16 mode, localPid, turn;
        const char* title;
    } cases[] = {
        {kModeConnected, 1, 1, "Tabrillo - Turn 1 (Your turn)"},
        {kModeConnected, 1, 2, "Tabrillo - Turn 2 (Opponent's turn)"},
        {kModeConnected, 2, 1, "Tabrillo - Turn 1 (Opponent's turn)"},
        {kModeConnected, 2, 2, "Tabrillo - Turn 2 (Your turn)"},
        {kModeConnected, 2, 3, "Tabrillo - Turn 3 (Opponent's turn)"},
        {kModeSolitaire, 1, 1, "Tabrillo - Turn 1 (Your turn)"},
        {kModeSolitaire, 1, 2, "Tabrillo - Turn 2 (Your turn)"},
        {kModeSolitaire, 1, 3, "Tabrillo - Turn 3 (Your turn)"},
        {kModeConnected, 1, -1, "Tabrillo - No game in progress"},
    };
    for (const auto& c : cases) {
        table.GameMode = c.mode;
        table.LocalPID = c.localPid;
        table.TurnNumber = c.turn;
        table.UpdateTitle();
        EXPECT_EQ(display.title, c.title);
    }
}

TEST_F(Status, LabelsShowNameLifeAndHand) {
    SetUpGame();
    table.UpdatePlayerStatus();
    EXPECT_EQ(display.status[1], "Ann:20 life, 0 cards");
    EXPECT_EQ(display.status[2], "Bob:20 life, 0 cards");
    table.ExecuteCommand("drawcard 1");
    EXPECT_EQ(display.status[1], "Ann:20 life, 1 cards");
    table.ExecuteCommand("setlife 2 -7");
    EXPECT_EQ(display.status[2], "Bob:-7 life, 0 cards");
    // Card 3 is the one Ann has just drawn; moving it from her hand to the field takes her count
    // back to 0.
    table.ExecuteCommand("movecard 3 0 3 3");
    EXPECT_EQ(display.status[1], "Ann:20 life, 0 cards");
}

TEST_F(Status, SolitaireFillsOnlyTheFirstLabel) {
    SetUpGame(1, kModeSolitaire);
    table.RefreshStatus();
    // The second label is still written, with an empty text, so a name from an earlier two-player
    // game cannot stay on show.
    EXPECT_EQ(display.calls, (S{"Title Tabrillo - Turn 1 (Your turn)",
                                "Status 1 Ann:20 life, 0 cards", "Status 2 "}));
}

TEST_F(Status, ClearArenaWithNothingOnTheField) {
    SetUpGame();
    table.ClearArena();
    EXPECT_EQ(display.calls, (S{"DestroyAll", "RefreshList", "Title Tabrillo - Turn 1 (Your turn)",
                                "Status 1 Ann:20 life, 0 cards", "Status 2 Bob:20 life, 0 cards"}));
}

TEST_F(Status, StartGameShufflesAndDrawsSeven) {
    table.InitTable();
    table.LocalPID = 2;
    table.RemotePID = 1;
    table.GameMode = kModeConnected;
    std::vector<std::string> bobs = {"Forest", "Island",     "River Troll", "Fire Dart", "Forest",
                                     "Island", "Quiet Ward", "Clay Giant",  "Forest"};
    table.LoadDecks(DeckText("Ann", {"Forest"}), DeckText("Bob", bobs));
    // A copy of the generator foretells the seed that StartGame will draw, without moving the
    // table's own generator on.
    Random expectedRng = table.Rng();
    const int seed = expectedRng.Below(1000);
    RecordingSender sender;
    sender.tables = {&table};
    display.Clear();
    table.StartGame(sender);

    S expected = {"shuffledeck 2 " + std::to_string(seed)};
    for (int i = 0; i < 7; ++i) expected.push_back("drawcard 2");
    EXPECT_EQ(sender.lines, expected);
    EXPECT_EQ(table.TurnNumber, 1);
    // Nine cards in Bob's deck less seven drawn leave two. Location 5 is his hand and 6 his deck.
    EXPECT_EQ(table.Location(5).size(), 7u);
    EXPECT_EQ(table.Location(6).size(), 2u);
    EXPECT_EQ(display.status[2], "Bob:20 life, 7 cards");
    EXPECT_EQ(display.title, "Tabrillo - Turn 1 (Opponent's turn)");
    // The refresh comes last: title, then both labels.
    const size_t n = display.calls.size();
    // n is unsigned, so with fewer than three calls n - 3 would wrap round to a huge index.
    ASSERT_GE(n, 3u);
    EXPECT_EQ(display.calls[n - 3], "Title Tabrillo - Turn 1 (Opponent's turn)");
    EXPECT_EQ(display.calls[n - 1], "Status 2 Bob:20 life, 7 cards");
}

TEST_F(Status, BothProgramsStartingGiveTheSameTables) {
    test::RecordingDisplay bobDisplay;
    Table bob(db, bobDisplay);
    std::vector<std::string> deck(12, "Forest");
    deck[3] = "Island";
    deck[8] = "River Troll";
    for (Table* t : {&table, &bob}) {
        t->InitTable();
        t->GameMode = kModeConnected;
        // Each program sees itself as the local player, so the two ids are swapped between the
        // tables while the decks are the same.
        t->LocalPID = t == &table ? 1 : 2;
        t->RemotePID = t == &table ? 2 : 1;
        t->LoadDecks(DeckText("Ann", deck), DeckText("Bob", deck));
    }
    table.Rng().Seed(11);  // clock-seeded in the program: the two generators differ
    bob.Rng().Seed(29);
    RecordingSender fromAnn, fromBob;
    fromAnn.tables = {&table, &bob};
    fromBob.tables = {&bob, &table};
    // Ann's whole start runs on both tables before Bob's begins. The shuffle seed travels in the
    // shuffledeck line; if a shuffle drew from the local generator instead, the seeds 11 and 29
    // would make the decks differ.
    table.StartGame(fromAnn);
    bob.StartGame(fromBob);
    EXPECT_EQ(CanonicalDump(table, false), CanonicalDump(bob, false));
    EXPECT_EQ(table.Location(2).size(), 7u);
    EXPECT_EQ(table.Location(5).size(), 7u);
    EXPECT_EQ(display.status[1], "Ann:20 life, 7 cards");
    EXPECT_EQ(bobDisplay.status[2], "Bob:20 life, 7 cards");
    EXPECT_EQ(display.log, bobDisplay.log);
}

}  // namespace
}  // namespace tabrillo
