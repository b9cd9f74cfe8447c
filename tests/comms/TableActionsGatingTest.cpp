// The table-action words go to a peer only when both offered them; a line the peer could not
// execute is not executed here either, so the two tables never drift apart.
#include <gtest/gtest.h>

#include "TwoStacks.h"
#include "core/table/TableActions.h"

namespace tabrillo {
namespace {

using testing::DeckText;
using testing::DumpFromSeatOf;
using testing::RecordingLink;
using testing::Side;
using testing::Stack;
using testing::StreamPair;

ExtensionSet Without(Extension e) {
    ExtensionSet set = ExtensionSet::All();
    set.Remove(e);
    return set;
}

// "{hand}" in a line stands for the first card of Ann's hand when the line is made.
std::string Made(std::string line, const Table& t) {
    const size_t at = line.find("{hand}");
    if (at != std::string::npos)
        line.replace(at, 6, std::to_string(t.Location(GetLID(1, kKindHand)).front()));
    return line;
}

// One line of every table-action word that Ann (player 1) can play on a table where she holds
// three cards.
std::vector<std::string> AnnsActions(const Table& t) {
    const Int16 hand = t.Location(GetLID(1, kKindHand)).front();
    const auto& deck = t.Location(GetLID(1, kKindDeck));
    const Int16 top = deck.back(), second = deck[deck.size() - 2];
    const std::string h = std::to_string(hand), tp = std::to_string(top),
                      sd = std::to_string(second);
    return {
        "movecard " + h + " 0 10 10",  // a plain line first, to put a card on the field
        "addcounter " + h + " \"+1/+1\" 2",
        "removecounter " + h + " \"+1/+1\" 1",
        "setcounter " + h + " charge 3",
        "addplayercounter 2 poison 1",
        "removeplayercounter 2 poison 1",
        "setplayercounter 1 energy 4",
        "createtoken 1 60 10 \"Goblin\" 1 1 \"Haste\"",
        "lookattop 1 2",
        "arrangetop 1 1 1 " + sd + " " + tp,
        "revealhand 1",
        "revealrandom 1 1",
        "tobottom " + h,
        "rolldie 1 20 7",
        "flipcoin 1 0",
        "mulligan 1 99",
        "playfacedown {hand} 90 10",
    };
}

class TableActionsGatingTest : public ::testing::Test {
  protected:
    void Start(ExtensionSet a, ExtensionSet b) {
        p = std::make_unique<StreamPair>(5000, a, b);
        p->a.ScriptLots({1});
        p->b.ScriptLots({2});
        ASSERT_TRUE(p->a.hs.Start(DeckText("Ann", 12)));
        ASSERT_TRUE(p->b.hs.Start(DeckText("Bob", 12)));
        Settle();
        ASSERT_EQ(p->a.finished, std::vector<Int16>{1});
        ASSERT_EQ(p->b.finished, std::vector<Int16>{2});
        // Draws only: the opening hands change no other state.
        for (int i = 0; i < 3; ++i) p->a.st.router.SendCommand("drawcard 1");
        Settle();
    }
    void Settle() {
        p->clock.RunUntil([&] { return p->clock.Idle(); });
    }
    Table& A() { return p->a.st.table; }
    Table& B() { return p->b.st.table; }
    std::unique_ptr<StreamPair> p;
};

TEST_F(TableActionsGatingTest, BothOfferingThemEveryWordIsSentAndExecutedOnBothTables) {
    Start(ExtensionSet::All(), ExtensionSet::All());
    ASSERT_TRUE(p->a.st.router.TableActionsAvailable());
    ASSERT_TRUE(p->b.st.router.TableActionsAvailable());
    for (const std::string& made : AnnsActions(A())) {
        const std::string line = Made(made, A());
        SCOPED_TRACE(line);
        const size_t logA = p->a.st.display.log.size();
        const size_t logB = p->b.st.display.log.size();
        p->a.st.router.SendCommand(line);
        Settle();
        EXPECT_EQ(CanonicalDump(A(), false), CanonicalDump(B(), false));
        // One sentence each, the same on both tables, and no refusal.
        ASSERT_EQ(p->a.st.display.log.size(), logA + 1);
        ASSERT_EQ(p->b.st.display.log.size(), logB + 1);
        EXPECT_EQ(p->a.st.display.log.back(), p->b.st.display.log.back());
        EXPECT_EQ(p->a.st.display.log.back().rfind("Ignored command", 0), std::string::npos);
        EXPECT_NE(p->a.st.display.log.back(), "Illegal command received.");
    }
    EXPECT_EQ(A().Players[2].Counters.Get("poison"), 0);
    EXPECT_EQ(B().Players[1].Counters.Get("energy"), 4);
}

// With the extension off on either side, nothing new is sent either way and nothing new runs:
// the table-action line is refused where it is made, with one log line, and the plain side's
// log shows no line of it.
TEST_F(TableActionsGatingTest, WithoutTheOfferOfEitherSideNoTableActionIsSentOrRun) {
    for (int off = 0; off < 2; ++off) {
        SCOPED_TRACE(off == 0 ? "Bob's program has them off" : "Ann's program has them off");
        Start(off == 0 ? ExtensionSet::All() : Without(Extension::Actions),
              off == 0 ? Without(Extension::Actions) : ExtensionSet::All());
        EXPECT_FALSE(p->a.st.router.TableActionsAvailable());
        EXPECT_FALSE(p->b.st.router.TableActionsAvailable());
        EXPECT_TRUE(p->a.st.router.ExtensionActive(Extension::Resume));
        const std::vector<std::string> lines = AnnsActions(A());
        const std::string plain = lines.front();
        for (const std::string& made : lines) {
            const std::string line = Made(made, A());
            if (line == plain)
                continue;
            SCOPED_TRACE(line);
            const std::string dumpA = CanonicalDump(A(), false);
            const std::vector<std::string> logB = p->b.st.display.log;
            const size_t received = p->b.st.router.Stream().ReceivedCount();
            p->a.st.router.SendCommand(line);
            Settle();
            EXPECT_EQ(CanonicalDump(A(), false), dumpA);
            EXPECT_EQ(p->a.st.display.log.back(), Router::kActionsNotOffered);
            EXPECT_EQ(p->b.st.display.log, logB);
            EXPECT_EQ(p->b.st.router.Stream().ReceivedCount(), received);
        }
        // Bob's own are refused alike, and the lines every peer knows still go both ways.
        p->b.st.router.SendCommand("rolldie 2 6 3");
        p->b.st.router.SendCommand(plain);
        Settle();
        EXPECT_EQ(p->b.st.display.log.end()[-2], Router::kActionsNotOffered);
        EXPECT_EQ(CanonicalDump(A(), false), CanonicalDump(B(), false));
        EXPECT_EQ(p->a.st.display.log.back(), p->b.st.display.log.back());
        const int played = std::stoi(plain.substr(std::string("movecard ").size()));
        EXPECT_EQ(A().CardAt(played).Location, kLidField);
        // Once the link is gone there is no peer to keep in step: all actions are there.
        p->a.st.router.Disconnect();
        if (!p->a.st.router.CommandsHeld()) {
            EXPECT_TRUE(p->a.st.router.TableActionsAvailable());
        }
        p.reset();
    }
}

// A program with its table actions off answers a table-action line from the peer as a program
// without them does, and runs nothing.
TEST_F(TableActionsGatingTest, AProgramWithThemOffAnswersTheWordsAsAPlainProgramDoes) {
    Start(ExtensionSet::All(), Without(Extension::Actions));
    const std::string dump = CanonicalDump(B(), false);
    int executed = 0;
    p->b.st.router.onLineExecuted = [&](const std::string&, LineOrigin) { ++executed; };
    for (const std::string& made : AnnsActions(B())) {
        const std::string line = Made(made, B());
        if (!IsTableActionLine(line))
            continue;
        SCOPED_TRACE(line);
        p->b.st.router.HandleIncoming(line);
        EXPECT_EQ(p->b.st.display.log.back(), "Illegal command received.");
    }
    EXPECT_EQ(CanonicalDump(B(), false), dump);
    EXPECT_EQ(executed, 0);
}

// Alone, or with the extensions off and no link, every table action runs.
TEST(TableActionsGating, WithoutAPeerEveryActionRuns) {
    Stack s;
    s.table.SetUpSolitaire(DeckText("Ann", 6));
    s.table.TurnNumber = 1;
    EXPECT_TRUE(s.router.TableActionsAvailable());
    s.router.SendCommand("rolldie 1 6 2");
    EXPECT_EQ(s.display.log.back(), "Ann rolls a 6-sided die: 2.");
    RecordingLink link;
    s.router.SetConnection(kConnectInternet, &link);
    EXPECT_FALSE(s.router.TableActionsAvailable());  // until the peer offers them
    s.router.SendCommand("flipcoin 1 1");
    EXPECT_EQ(s.display.log.back(), Router::kActionsNotOffered);
    EXPECT_TRUE(link.sent.empty());
    s.router.SetConnectType(kConnectNone);
    s.router.SendCommand("flipcoin 1 1");
    EXPECT_EQ(s.display.log.back(), "Ann flips a coin: tails.");
}

}  // namespace
}  // namespace tabrillo
