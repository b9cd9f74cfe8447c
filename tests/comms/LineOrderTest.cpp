// Two programs' stacks acting on the same card or deck at the same moment, over links with
// random delays: with "sync" both tables end alike and both records keep one order.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "TwoStacks.h"
#include "comms/GameHistory.h"
#include "comms/Sequencer.h"
#include "core/record/RecordFakes.h"
#include "core/record/RecordReader.h"
#include "core/table/TableActions.h"

namespace tabrillo {
namespace {

using testing::DeckText;
using testing::WithoutSync;
using testing::DumpFromSeatOf;
using testing::LogLinesWith;
using testing::Side;

constexpr sim::VirtualClock::Time kMs = 1000;

// One side's undo and record, and the lines it agreed on, as its record keeps them.
struct History {
    explicit History(Side& s) : side(s) {
        s.st.router.onLineAgreed = [this](const std::string& line, LineOrigin) {
            agreed.push_back(line);
        };
        history = std::make_unique<GameHistory>(s.st.table, s.st.router, folder);
    }
    Side& side;
    std::vector<std::string> agreed;
    test::MemoryFolder folder;
    std::unique_ptr<GameHistory> history;
};

// What a round does to set up a conflict, and the two lines fired at one moment.
struct Conflict {
    const char* name;
    // Builds the pair from the table as it is once the set-up settled; first is the actor's.
    std::function<void(Side& actor, Side& other, std::vector<std::string>& setUp)> prepare;
    std::function<std::pair<std::string, std::string>(Side& actor, Side& other)> fire;
};

std::string N(int v) {
    return std::to_string(v);
}

int Lid(Int16 pid, Int16 kind) {
    return GetLID(pid, kind);
}

// A card of actor's own that lies on the field afterwards (played from the hand, or drawn first).
int FieldCard(Side& actor, std::vector<std::string>& setUp) {
    Table& t = actor.st.table;
    for (Int16 cid : t.Location(kLidField)) {
        const Card& c = t.CardAt(cid);
        if (c.ControllerPID == t.LocalPID && !c.FaceDown)
            return cid;
    }
    int cid = 0;
    for (Int16 kind : {kKindHand, kKindDeck, kKindGraveyard}) {
        const auto& list = t.Location(Lid(t.LocalPID, kind));
        if (cid == 0 && !list.empty())
            cid = list.back();
    }
    setUp.push_back("movecard " + N(cid) + " 0 " + N(50 + cid) + " " + N(60 + cid % 7));
    return cid;
}

int HandCard(Side& actor, std::vector<std::string>& setUp) {
    Table& t = actor.st.table;
    const auto& hand = t.Location(Lid(t.LocalPID, kKindHand));
    if (!hand.empty())
        return hand.back();
    setUp.push_back("drawcard " + N(t.LocalPID));
    return t.Location(Lid(t.LocalPID, kKindDeck)).back();
}

const std::vector<Conflict>& Conflicts() {
    static const std::vector<Conflict> kConflicts = {
        {"movecard against movecard of the same card",
         [](Side& a, Side&, std::vector<std::string>& s) { FieldCard(a, s); },
         [](Side& a, Side&) {
             std::vector<std::string> none;
             const int cid = FieldCard(a, none);
             return std::pair{"movecard " + N(cid) + " 0 300 200",
                              "movecard " + N(cid) + " " + N(Lid(a.st.table.LocalPID, kKindGraveyard)) +
                                  " -1 -1"};
         }},
        {"tapcard against untapcard",
         [](Side& a, Side&, std::vector<std::string>& s) { FieldCard(a, s); },
         [](Side& a, Side&) {
             std::vector<std::string> none;
             const int cid = FieldCard(a, none);
             return std::pair{"tapcard " + N(cid), "untapcard " + N(cid)};
         }},
        {"setcardcontroller against movecard",
         [](Side& a, Side&, std::vector<std::string>& s) { FieldCard(a, s); },
         [](Side& a, Side&) {
             std::vector<std::string> none;
             const int cid = FieldCard(a, none);
             return std::pair{"setcardcontroller " + N(cid) + " " + N(a.st.table.RemotePID),
                              "movecard " + N(cid) + " 0 120 300"};
         }},
        {"playfacedown against movecard",
         [](Side& a, Side&, std::vector<std::string>& s) { HandCard(a, s); },
         [](Side& a, Side&) {
             std::vector<std::string> none;
             const int cid = HandCard(a, none);
             return std::pair{"playfacedown " + N(cid) + " 200 40",
                              "movecard " + N(cid) + " " + N(Lid(a.st.table.LocalPID, kKindDeck)) +
                                  " -1 -1"};
         }},
        {"addcounter against a move to the graveyard",
         [](Side& a, Side&, std::vector<std::string>& s) { FieldCard(a, s); },
         [](Side& a, Side&) {
             std::vector<std::string> none;
             const int cid = FieldCard(a, none);
             return std::pair{CardCounterLine(CounterOp::Add, static_cast<Int16>(cid), "+1/+1", 2),
                              "movecard " + N(cid) + " " +
                                  N(Lid(a.st.table.LocalPID, kKindGraveyard)) + " -1 -1"};
         }},
        {"drawcard against shuffledeck of the same deck",
         [](Side&, Side&, std::vector<std::string>&) {},
         [](Side& a, Side&) {
             const std::string pid = N(a.st.table.LocalPID);
             return std::pair{"drawcard " + pid, "shuffledeck " + pid + " " + N(a.st.table.CardCount() * 7919)};
         }},
        {"mulligan against drawcard",
         [](Side&, Side&, std::vector<std::string>&) {},
         [](Side& a, Side&) {
             const std::string pid = N(a.st.table.LocalPID);
             return std::pair{"mulligan " + pid + " " + N(a.st.table.CardCount() * 104729),
                              "drawcard " + pid};
         }},
        {"an undo against the opponent's action on the same card",
         [](Side& a, Side&, std::vector<std::string>& s) {
             std::vector<std::string> none;
             const int cid = FieldCard(a, none);
             if (!none.empty())
                 s.push_back(none.front());
             // The action to take back: a move of the card on the field, to a new place.
             const int x = a.st.table.CardAt(cid).LocationX;
             s.push_back("movecard " + N(cid) + " 0 " + N(400 + (x + 37) % 200) + " 100");
         },
         [](Side& a, Side&) {
             std::vector<std::string> none;
             const int cid = FieldCard(a, none);
             return std::pair{std::string("undo"), "tapcard " + N(cid)};
         }},
    };
    return kConflicts;
}

// Two stacks over any pair of links, with their histories; rounds of conflicting lines.
class Rounds {
  public:
    Rounds(sim::VirtualClock& clock, Side& a, Side& b) : clock_(clock), a_(a), b_(b), ha_(a), hb_(b) {}

    void SetUpGame() {
        a_.ScriptLots({1});
        b_.ScriptLots({2});
        ASSERT_TRUE(a_.hs.Start(DeckText("Ann", 40)));
        ASSERT_TRUE(b_.hs.Start(DeckText("Bob", 40)));
        Settle();
        ASSERT_EQ(a_.finished.size(), static_cast<std::size_t>(games_ + 1));
        ASSERT_EQ(b_.finished.size(), static_cast<std::size_t>(games_ + 1));
        ASSERT_EQ(a_.finished.back(), 1);
        ASSERT_EQ(b_.finished.back(), 2);
        ha_.agreed.clear();
        hb_.agreed.clear();
        games_++;
    }

    // Runs the links until nothing is on its way.
    void Settle() {
        clock_.RunUntil([&] { return clock_.Idle(); });
    }

    void Send(Side& side, History& h, const std::string& line) {
        if (line == "undo") {
            const std::string refusal = h.history->Undo();
            EXPECT_TRUE(refusal.empty()) << refusal;
            return;
        }
        side.st.router.SendCommand(line);
    }

    struct Outcome {
        bool tables = false;  // the two dumps are equal
        bool orders = false;  // the two sides agreed on the same lines in the same order
        explicit operator bool() const { return tables && orders; }
    };
    // One round of conflicting lines fired at the same moment.
    Outcome Play(int round) {
        const Conflict& c = Conflicts()[static_cast<std::size_t>(round) % Conflicts().size()];
        // Either side makes the first line of the pair, so both leader and follower act first.
        const bool annActs = (round / static_cast<int>(Conflicts().size())) % 2 == 0;
        Side& actor = annActs ? a_ : b_;
        Side& other = annActs ? b_ : a_;
        History& ha = annActs ? ha_ : hb_;
        History& ho = annActs ? hb_ : ha_;
        std::vector<std::string> setUp;
        c.prepare(actor, other, setUp);
        for (const std::string& l : setUp) actor.st.router.SendCommand(l);
        Settle();
        const auto [first, second] = c.fire(actor, other);
        // The same moment: neither line reaches the other side before both are made.
        Send(actor, ha, first);
        Send(other, ho, second);
        Settle();
        lastConflict_ = c.name;
        Outcome out;
        out.tables = CanonicalDump(a_.st.table) == DumpFromSeatOf(b_.st.table, a_.st.table);
        out.orders = ha_.agreed == hb_.agreed;
        return out;
    }

    std::string Why() const {
        std::string text = lastConflict_ + "\nAnn: " + CanonicalDump(a_.st.table) +
                           "\nBob: " + DumpFromSeatOf(b_.st.table, a_.st.table);
        return text;
    }

    // The lines of each side's record files, in order.
    static std::vector<std::string> RecordLines(History& h) {
        std::vector<std::string> lines;
        for (const auto& [name, text] : h.folder.files) {
            test::MemoryReadFile file(text);
            RecordReader reader(file);
            std::string error;
            EXPECT_TRUE(reader.Open(&error)) << error;
            std::vector<RecordEntry> entries;
            EXPECT_TRUE(reader.ReadEntries(0, reader.EntryCount(), &entries, &error)) << error;
            for (const RecordEntry& e : entries) lines.push_back(e.line);
        }
        return lines;
    }

    History& ha() { return ha_; }
    History& hb() { return hb_; }
    int games() const { return games_; }

  private:
    sim::VirtualClock& clock_;
    Side& a_;
    Side& b_;
    History ha_;
    History hb_;
    int games_ = 0;
    std::string lastConflict_;
};

// A stream pair whose writes each take 0 to 300 ms, drawn anew, in each direction.
struct DelayedStreams {
    explicit DelayedStreams(ExtensionSet extB, std::uint64_t seed) : p(0, ExtensionSet::All(), extB) {
        rng.Seed(static_cast<std::int64_t>(seed));
        for (int end = 0; end < 2; ++end)
            p.pair.SetDelays(end, [this] { return static_cast<sim::VirtualClock::Time>(rng.Below(301)) * kMs; });
    }
    Random rng;
    testing::StreamPair p;
};

// Every line that went over the wire, both ways, as the receiving link got it.
struct WireSpy {
    std::string bytes;
    bool Holds(const std::string& text) const { return bytes.find(text) != std::string::npos; }
};

void SpyOn(testing::StreamPair& p, WireSpy& spy) {
    p.pair.Attach(
        0, [&p, &spy](std::string_view d) { spy.bytes += d; p.la.OnReceived(d); },
        [&p] { p.la.OnPeerClosed(); });
    p.pair.Attach(
        1, [&p, &spy](std::string_view d) { spy.bytes += d; p.lb.OnReceived(d); },
        [&p] { p.lb.OnPeerClosed(); });
}

TEST(LineOrder, ConflictingLinesFromBothSidesEndAlikeOverDelayedTcp) {
    DelayedStreams d(ExtensionSet::All(), 20270102);
    WireSpy spy;
    SpyOn(d.p, spy);
    Rounds rounds(d.p.clock, d.p.a, d.p.b);
    rounds.SetUpGame();
    constexpr int kRounds = 1000;
    for (int i = 0; i < kRounds; ++i) {
        ASSERT_TRUE(static_cast<bool>(rounds.Play(i))) << "round " << i << ": " << rounds.Why();
        // Decks run dry in a long game: a fresh one now and then.
        if (i % 48 == 47)
            rounds.SetUpGame();
    }
    // Most rounds put the follower's line after the leader's; some of those changed the table.
    const Sequencer& follower = d.p.b.st.router.sequencer();
    EXPECT_GT(follower.Reorders(), kRounds / 2u);
    EXPECT_GT(LogLinesWith(d.p.b.st.display, "Ann acted at the same moment").size(), 100u);
    EXPECT_TRUE(LogLinesWith(d.p.a.st.display, "Bob acted at the same moment").empty());
    EXPECT_TRUE(spy.Holds("oppmsg ext seen "));
    // The records on disk hold the same lines in the same order.
    const auto lines = Rounds::RecordLines(rounds.ha());
    EXPECT_GT(lines.size(), static_cast<std::size_t>(2 * kRounds));
    EXPECT_EQ(lines, Rounds::RecordLines(rounds.hb()));
}

TEST(LineOrder, ConflictingLinesEndAlikeOverALossyModemLine) {
    testing::ModemPair p(9600, ExtensionSet::All(), ExtensionSet::All());
    Random rng;
    rng.Seed(4242);
    // One block in 30 loses a character, gains one or loses its frame: the link repeats it.
    p.line.SetInjector([&](int, const std::string& block) {
        if (rng.Below(30) != 0 || block.size() < 3)
            return block;
        std::string out = block;
        const auto at = static_cast<std::size_t>(rng.Below(static_cast<int>(block.size()) - 2));
        switch (rng.Below(3)) {
            case 0:
                out.erase(at, 1);
                break;
            case 1:
                out.insert(at, 1, 'x');
                break;
            default:
                return std::string();
        }
        return out;
    });
    Rounds rounds(p.clock, p.a, p.b);
    rounds.SetUpGame();
    constexpr int kRounds = 200;
    for (int i = 0; i < kRounds; ++i) {
        ASSERT_TRUE(static_cast<bool>(rounds.Play(i))) << "round " << i << ": " << rounds.Why();
        if (i % 48 == 47)
            rounds.SetUpGame();
    }
    EXPECT_GT(p.a.st.router.CommErrorCount + p.b.st.router.CommErrorCount, 10);
    EXPECT_GT(p.b.st.router.sequencer().Reorders(), 20u);
    EXPECT_EQ(Rounds::RecordLines(rounds.ha()), Rounds::RecordLines(rounds.hb()));
}

// With "sync" off on one side the rounds run as before: the same moment can leave the tables
// apart, and nothing of the order travels.
TEST(LineOrder, WithSyncOffOnOneSideTheTablesCanDriftAndNothingNewIsSent) {
    DelayedStreams d(WithoutSync(), 20270102);
    WireSpy spy;
    SpyOn(d.p, spy);
    Rounds rounds(d.p.clock, d.p.a, d.p.b);
    rounds.SetUpGame();
    int differ = 0;
    constexpr int kRounds = 200;
    for (int i = 0; i < kRounds; ++i) {
        if (!rounds.Play(i).tables) {
            ++differ;
            rounds.SetUpGame();  // a fresh game, so each round starts from equal tables
        } else if (i % 48 == 47) {
            rounds.SetUpGame();
        }
    }
    RecordProperty("rounds_that_differ", differ);
    std::cout << differ << " of " << kRounds << " rounds left the tables different\n";
    EXPECT_GT(differ, kRounds / 10);
    EXPECT_EQ(d.p.b.st.router.sequencer().Reorders(), 0u);
    EXPECT_FALSE(spy.Holds("oppmsg ext seen"));
    EXPECT_FALSE(d.p.a.st.router.ExtensionActive(Extension::Sync));
    // The offers name it on one side only.
    EXPECT_TRUE(spy.Holds(" actions sync codes chance\r\n"));
    EXPECT_TRUE(spy.Holds(" resume actions codes chance\r\n"));
}

// The follower's log says in one line when its action now came after the leader's, and when the
// agreed order made it one that is ignored; lines that touch different things say nothing.
TEST(LineOrder, TheFollowerIsToldWhenItsActionCameAfterOrWasIgnored) {
    testing::StreamPair p(50 * kMs, ExtensionSet::All(), ExtensionSet::All());
    Rounds rounds(p.clock, p.a, p.b);
    rounds.SetUpGame();
    Table& bob = p.b.st.table;
    const Int16 bobsCard = bob.Location(GetLID(2, kKindHand)).back();
    const Int16 annsCard = p.a.st.table.Location(GetLID(1, kKindHand)).back();
    auto fire = [&](const std::string& ann, const std::string& bobLine) {
        const std::size_t logged = p.b.st.display.log.size();
        p.a.st.router.SendCommand(ann);
        p.b.st.router.SendCommand(bobLine);
        rounds.Settle();
        EXPECT_EQ(CanonicalDump(p.a.st.table), DumpFromSeatOf(bob, p.a.st.table));
        return std::vector<std::string>(p.b.st.display.log.begin() + static_cast<std::ptrdiff_t>(logged),
                                        p.b.st.display.log.end());
    };
    const std::string c = std::to_string(annsCard);
    // Different cards: no note, though Bob's line was run again after Ann's.
    auto log = fire("movecard " + c + " 0 10 10", "movecard " + std::to_string(bobsCard) + " 0 300 10");
    EXPECT_TRUE(LogLinesWith(p.b.st.display, "Ann acted").empty());
    // The same card: Bob's move comes last, on both tables.
    log = fire("movecard " + c + " 0 20 20", "movecard " + c + " 0 200 200");
    EXPECT_EQ(bob.CardAt(annsCard).LocationX, 200);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), Sequencer::AfterText("Ann"));
    // Ann's card leaves the field first: Bob's counter on it is ignored.
    log = fire("movecard " + c + " 1 -1 -1", CardCounterLine(CounterOp::Add, annsCard, "+1/+1", 1));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().rfind("Ann acted at the same moment and went first; your action was then "
                               "ignored: Ignored command (",
                               0),
              0u)
        << log.back();
    // Undo and the record follow the agreed order.
    EXPECT_EQ(Rounds::RecordLines(rounds.ha()), Rounds::RecordLines(rounds.hb()));
}

}  // namespace
}  // namespace tabrillo
