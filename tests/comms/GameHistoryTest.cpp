// Two programs' stacks with their game histories: the records each side writes as the game goes
// replay to its live table, and undo travels as ordinary lines that the peer follows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TwoStacks.h"
#include "comms/GameHistory.h"
#include "core/record/GameRecord.h"
#include "core/table/Random.h"
#include "core/record/RecordFakes.h"
#include "core/record/RecordReader.h"

namespace tabrillo {
namespace {

using testing::DeckText;
using testing::DumpFromSeatOf;
using testing::Side;
using testing::StreamPair;

// Ties one side to its own in-memory folder and the history that writes there. The history is
// built from the folder, so the folder is declared before it and destroyed after it; the side is
// only referenced and must outlive both.
struct Historian {
    explicit Historian(Side& side) : side(side), history(side.st.table, side.st.router, folder) {}
    Side& side;
    test::MemoryFolder folder;
    GameHistory history;
};

// Two connected programs, each with its own record. The pair is declared first because both
// historians are bound to its sides while the fixture is being constructed.
class GameHistoryTest : public ::testing::Test {
  protected:
    StreamPair p;
    Historian ha{p.a};
    Historian hb{p.b};

    // Runs the shared clock until nothing is pending. The tables and logs of the two sides are
    // compared only after this, since a line sent by one side may not have reached the other
    // before.
    void Settle() {
        p.clock.RunUntil([&] { return p.clock.Idle(); });
    }

    // Scripted lots make the start repeatable, with player 1 as the outcome. The quotes in Bob's
    // deck name are there for the record's escaping and file naming, which a later test checks.
    void StartGame() {
        p.a.ScriptLots({1});
        p.b.ScriptLots({2});
        ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 30)));
        ASSERT_TRUE(p.b.hs.Start(DeckText("Bob \"B\"", 25)));
        Settle();
        ASSERT_EQ(p.a.finished, std::vector<Int16>{1});
    }

    // The table a fresh replay of side's record builds.
    std::string Replayed(Historian& h, size_t* entries = nullptr, bool* ended = nullptr) {
        const std::string text = h.folder.Only();
        test::MemoryReadFile file(text);
        RecordReader reader(file);
        std::string error;
        EXPECT_TRUE(reader.Open(&error)) << error;
        EXPECT_FALSE(reader.Stop());
        std::vector<RecordEntry> lines;
        EXPECT_TRUE(reader.ReadEntries(0, reader.EntryCount(), &lines, &error)) << error;
        testing::RecordingDisplay display;
        // The replay gets a new table that shares just the card database with the live one, so
        // equal dumps can come only from the recorded setup and lines. The setup goes first
        // because the lines refer to cards by number.
        Table table(h.side.st.db, display);
        SetUpRecordedGame(table, reader.Setup());
        for (const RecordEntry& e : lines) table.ExecuteCommand(e.line);
        if (entries != nullptr)
            *entries = lines.size();
        if (ended != nullptr)
            *ended = reader.Ended();
        return CanonicalDump(table);
    }
};

// Lines a player makes, with a little garbage, for a table of cards cards.
std::string SomeLine(Random& rng, Int16 pid, int cards) {
    // Card numbers start at 1, so a draw of 0 to cards - 1 is shifted by one.
    const std::string cid = std::to_string(rng.Below(cards) + 1);
    const std::string me = std::to_string(pid);
    switch (rng.Below(12)) {
        case 0:
        case 1:
            return "drawcard " + me;
        case 2:
        case 3:
            return "movecard " + cid + " 0 " + std::to_string(rng.Below(600)) + " " +
                   std::to_string(rng.Below(400));
        case 4:
            // The first number runs from -1 to 6 and the second is -1 or 1 to 4, so unusual
            // targets are tried too; both tables must still treat the line alike.
            return "movecard " + cid + " " + std::to_string(rng.Below(8) - 1) + " " +
                   (rng.Below(2) ? "-1" : std::to_string(rng.Below(4) + 1)) + " -1";
        case 5:
            return "tapcard " + cid;
        case 6:
            return "untapcard " + cid;
        case 7:
            // 3 - pid names the other player: 1 gives 2, and 2 gives 1.
            return "setcardcontroller " + cid + " " + std::to_string(3 - pid);
        case 8:
            return "setlife " + me + " " + std::to_string(rng.Below(40) - 5);
        case 9:
            // A turn change comes up in about one line of 36 (1/12 times 1/3), which leaves
            // actions within the turn for Undo. The shuffle carries its number in the line, so
            // each table and the replay reach the same order.
            return rng.Below(3) == 0 ? "nextturn" : "shuffledeck " + me + " " + cid;
        case 10:
            // Backslash, quotes, tab and a two-byte UTF-8 character must survive both the link and
            // the record's text format.
            return "say " + me + " line\\ \"quoted\"\tand \xc3\xa9";
        default:
            return rng.Below(2) ? "asbigcard " + cid : "NotACommand " + cid;
    }
}

TEST_F(GameHistoryTest, EachSidesRecordReplaysToItsLiveTable) {
    StartGame();
    Random rng;
    // A fixed seed repeats the same game on every run, so a failing turn number can be reproduced.
    rng.Seed(20240601);
    const int cards = p.a.st.table.CardCount();
    int undone = 0;
    for (int turn = 0; turn < 120; ++turn) {
        Side& side = rng.Below(2) ? p.a : p.b;
        Historian& h = &side == &p.a ? ha : hb;
        const Int16 pid = side.st.table.LocalPID;
        // Counts down to 0 inclusive, so a draw of 0 sends one line and a draw of 4 sends five.
        for (int i = rng.Below(5); i >= 0; --i)
            side.st.router.SendCommand(SomeLine(rng, pid, cards));
        // Undo is tried in about a third of the turns, before settling. An empty return means
        // something was taken back; a message means nothing was.
        if (rng.Below(3) == 0 && h.history.Undo().empty())
            ++undone;
        Settle();
        ASSERT_EQ(CanonicalDump(p.a.st.table), DumpFromSeatOf(p.b.st.table, p.a.st.table))
            << "after turn " << turn;
    }
    EXPECT_GT(undone, 10);  // the undo lines are in the records too

    for (Historian* h : {&ha, &hb}) {
        SCOPED_TRACE(h == &ha ? "Ann's record" : "Bob's record");
        size_t entries = 0;
        // Starts as true so that the check below passes only if the replay really reports an
        // unfinished record.
        bool ended = true;
        EXPECT_EQ(Replayed(*h, &entries, &ended), CanonicalDump(h->side.st.table));
        EXPECT_GT(entries, 400u);
        EXPECT_FALSE(ended);  // the game is still on
        // Ending the game changes the stored text, so the record is read again from the folder to
        // find the end mark.
        h->history.recorder().EndGame();
        Replayed(*h, &entries, &ended);
        EXPECT_TRUE(ended);
    }
    // Each record tells whose lines were whose, and starts with the setup as loaded.
    const std::string record = ha.folder.Only();
    EXPECT_NE(record.find("\nL 0 shuffledeck 1 "), std::string::npos);
    EXPECT_NE(record.find("\nP "), std::string::npos);
    EXPECT_NE(record.find("\nlocal 1\n"), std::string::npos);
    EXPECT_NE(hb.folder.Only().find("\nlocal 2\n"), std::string::npos);
    // Once C++ escaping is removed, each quote in the deck name stands in the record as its
    // decimal character code, 34, between doubled backslashes.
    EXPECT_NE(record.find("\ndeck2 \"Bob \\\\34\\\\B\\\\34\\\\\" "), std::string::npos);
    // Each file name ends with the opponent's name, and the space and quotes of Bob's are reduced
    // to a single underscore.
    EXPECT_NE(ha.folder.files.begin()->first.find("_Bob_B.tabrec"), std::string::npos);
    EXPECT_NE(hb.folder.files.begin()->first.find("_Ann.tabrec"), std::string::npos);
}

TEST_F(GameHistoryTest, UndoReachesThePeerAsOrdinaryLines) {
    StartGame();
    Table& a = p.a.st.table;
    const Int16 card = a.Location(GetLID(1, kKindHand)).front();
    const std::string before = CanonicalDump(a);
    p.a.st.router.SendCommand("movecard " + std::to_string(card) + " 0 140 60");
    p.a.st.router.SendCommand("tapcard " + std::to_string(card));
    Settle();
    // The newest action goes first: the tap, then the move to the table. No settling is needed in
    // between, because the second call plans from Ann's own table, where the first has already
    // taken effect.
    EXPECT_EQ(ha.history.Undo(), "");
    EXPECT_EQ(ha.history.Undo(), "");
    Settle();
    EXPECT_EQ(CanonicalDump(a), before);
    EXPECT_EQ(DumpFromSeatOf(p.b.st.table, a), before);
    const std::string name = a.CardAt(card).Name;
    for (Side* s : {&p.a, &p.b}) {
        const auto said = testing::LogLinesWith(s->st.display, "Ann takes back: ");
        EXPECT_EQ(said, (std::vector<std::string>{"Ann takes back: Taps " + name,
                                                  "Ann takes back: Ann plays " + name + "."}));
    }
    // Bob's side keeps nothing of Ann's to take back, and the opening hands are no one's action.
    EXPECT_EQ(hb.history.Undo(), "There is nothing of yours to undo in this turn.");
    EXPECT_EQ(ha.history.Undo(), "There is nothing of yours to undo in this turn.");
}

TEST_F(GameHistoryTest, AFailingDiskIsToldInTheLocalLogOnceAndThePeerSeesNothing) {
    // Set before the game starts, so that creating the record fails; the later draw shows that the
    // message is not repeated.
    ha.folder.createError = "/nowhere/games: Read-only file system";
    StartGame();
    p.a.st.router.SendCommand("drawcard 1");
    Settle();
    const auto told = testing::LogLinesWith(p.a.st.display, "The game record");
    EXPECT_EQ(told, std::vector<std::string>{
                        "The game record cannot be written (/nowhere/games: Read-only file "
                        "system); the game goes on unrecorded."});
    EXPECT_TRUE(testing::LogLinesWith(p.b.st.display, "The game record").empty());
    EXPECT_EQ(CanonicalDump(p.a.st.table), DumpFromSeatOf(p.b.st.table, p.a.st.table));
}

}  // namespace
}  // namespace tabrillo
