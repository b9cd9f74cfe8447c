// Two programs' stacks that share chance, over a delayed stream and over the 9600-baud modem
// link: random actions from both sides at once end in equal tables and logs, both records keep
// the same drawn lines with their commitments and pass the audit, and one contribution changed
// in a record fails it at that line. With chance off on one side nothing new goes on the wire.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>

#include "CutStream.h"
#include "TwoStacks.h"
#include "comms/Resume.h"
#include "comms/FairChance.h"
#include "comms/GameHistory.h"
#include "core/record/ChanceCheck.h"
#include "core/record/RecordFakes.h"
#include "core/record/RecordReader.h"
#include "core/table/Chance.h"

namespace tabrillo {
namespace {

using testing::DeckText;
using testing::DumpFromSeatOf;
using testing::Side;

constexpr sim::VirtualClock::Time kMs = 1000;

struct Keeper {
    explicit Keeper(Side& side) : side(side), history(side.st.table, side.st.router, folder) {}
    Side& side;
    test::MemoryFolder folder;
    GameHistory history;
};

struct Record {
    RecordSetup setup;
    std::vector<RecordEntry> entries;
};

Record ReadRecord(const std::string& text) {
    test::MemoryReadFile file(text);
    RecordReader reader(file);
    std::string error;
    Record r;
    EXPECT_TRUE(reader.Open(&error)) << error;
    EXPECT_FALSE(reader.Stop());
    EXPECT_TRUE(reader.ReadEntries(0, reader.EntryCount(), &r.entries, &error)) << error;
    r.setup = reader.Setup();
    return r;
}

// The random actions a player makes, mixed with plain ones, as the window and the bus send them.
std::vector<std::string> Turn(int turn, Int16 pid) {
    const std::string me = std::to_string(pid);
    switch (turn % 6) {
        case 0:
            return {"shuffledeck " + me + " 86399", "drawcard " + me};
        case 1:
            return {"rolldie " + me + " 6 1", "flipcoin " + me + " 0", "say " + me + " and?"};
        case 2:
            return {"revealrandom " + me + " 1", "drawcard " + me};
        case 3:
            return {"mulligan " + me + " 7", "nextturn"};
        case 4:
            return {"msg a random card", "playrandom " + me, "rolldie " + me + " 20"};
        default:
            return {"drawcard " + me, "shuffledeck " + me, "drawcard " + me};
    }
}

// Both sides set up a game and play the same turns at the same moments.
template <typename Pair>
void PlayAlike(Pair& p, int turns) {
    p.a.ScriptLots({1});
    p.b.ScriptLots({2});
    ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 40)));
    ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 40)));
    p.clock.RunUntil([&] { return p.clock.Idle(); });
    ASSERT_EQ(p.a.finished, std::vector<Int16>{1});
    ASSERT_EQ(p.b.finished, std::vector<Int16>{2});
    for (Side* s : {&p.a, &p.b}) {
        EXPECT_TRUE(s->st.router.ChanceShared());
        EXPECT_EQ(testing::LogLinesWith(s->st.display, "Shuffles and dice").size(), 1u);
    }
    for (int turn = 0; turn < turns; ++turn) {
        for (const std::string& line : Turn(turn, 1)) p.a.st.router.SendCommand(line);
        for (const std::string& line : Turn(turn + 3, 2)) p.b.st.router.SendCommand(line);
        p.clock.RunUntil([&] { return p.clock.Idle(); });
        ASSERT_EQ(CanonicalDump(p.a.st.table), DumpFromSeatOf(p.b.st.table, p.a.st.table))
            << "turn " << turn;
        ASSERT_FALSE(p.a.st.router.Chance().Waiting());
        ASSERT_FALSE(p.b.st.router.Chance().Waiting());
    }
    // Each log tells every action once; actions made at the same moment may come in another
    // order in one of them (the records keep the one order).
    auto told = [](const testing::RecordingDisplay& d) {
        std::vector<std::string> lines;
        for (const std::string& l : d.log) {
            if (l.find("acted at the same moment") == std::string::npos)
                lines.push_back(l);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    EXPECT_EQ(told(p.a.st.display), told(p.b.st.display));
}

// Both records hold the same lines and commitments; every random result follows; one changed
// contribution fails the audit at its line and nowhere before.
void ExpectFairRecords(Keeper& ka, Keeper& kb, bool sameOrder = true) {
    const Record ra = ReadRecord(ka.folder.Only());
    const Record rb = ReadRecord(kb.folder.Only());
    EXPECT_EQ(ra.setup.chance, kChanceShared);
    EXPECT_EQ(ka.folder.Only().rfind("tabrillo-record 3\n", 0), 0u);
    ASSERT_EQ(ra.entries.size(), rb.entries.size());
    auto pairs = [](const Record& r) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const RecordEntry& e : r.entries) out.emplace_back(e.line, e.chance);
        return out;
    };
    auto pa = pairs(ra), pb = pairs(rb);
    if (!sameOrder) {
        std::sort(pa.begin(), pa.end());
        std::sort(pb.begin(), pb.end());
    }
    EXPECT_EQ(pa, pb);
    ChanceAudit auditB(rb.setup);
    for (const RecordEntry& e : rb.entries)
        EXPECT_NE(auditB.Check(e).kind, ChanceVerdict::Kind::DoesNotFollow) << e.line;
    std::size_t drawn = 0;
    std::set<RandomWord> words;
    ChanceAudit audit(ra.setup);
    for (std::size_t i = 0; i < ra.entries.size(); ++i) {
        const ChanceVerdict v = audit.Check(ra.entries[i]);
        EXPECT_NE(v.kind, ChanceVerdict::Kind::DoesNotFollow) << i << ": " << v.why;
        if (v.kind == ChanceVerdict::Kind::Fair) {
            ++drawn;
            words.insert(v.word);
        }
    }
    EXPECT_GT(drawn, 20u);
    EXPECT_EQ(words.size(), 6u);  // every random word
    EXPECT_EQ(audit.NotShared(), 0u);

    // Player 2's contribution (the token's last 64 digits) in the tenth drawn line, changed.
    Record changed = ra;
    std::size_t tenth = 0;
    for (std::size_t i = 0, n = 0; i < changed.entries.size() && tenth == 0; ++i) {
        if (!changed.entries[i].chance.empty() && ++n == 10)
            tenth = i;
    }
    std::string& line = changed.entries[tenth].line;
    line[line.size() - 5] = line[line.size() - 5] == '0' ? '1' : '0';
    ChanceAudit again(changed.setup);
    for (std::size_t i = 0; i < changed.entries.size(); ++i) {
        const ChanceVerdict v = again.Check(changed.entries[i]);
        if (i < tenth) {
            EXPECT_NE(v.kind, ChanceVerdict::Kind::DoesNotFollow) << i;
            continue;
        }
        EXPECT_EQ(v.kind, ChanceVerdict::Kind::DoesNotFollow);
        EXPECT_EQ(v.why, "player 2's contribution does not match its commitment");
        break;
    }
}

TEST(SharedChance, BothSidesDrawAtOnceOverADelayedStream) {
    testing::StreamPair p(40 * kMs, ExtensionSet::All(), ExtensionSet::All());
    Keeper ka(p.a), kb(p.b);
    PlayAlike(p, 24);
    ExpectFairRecords(ka, kb);
}

TEST(SharedChance, BothSidesDrawAtOnceOverTheModemLink) {
    testing::ModemPair p(9600, ExtensionSet::All(), ExtensionSet::All());
    Keeper ka(p.a), kb(p.b);
    PlayAlike(p, 12);
    ExpectFairRecords(ka, kb);
    EXPECT_EQ(p.a.st.router.CommErrorCount + p.b.st.router.CommErrorCount, 0);

    // What a draw costs at 9600 baud, from the request to the result on both tables, with the
    // link otherwise idle.
    const std::string ann = std::to_string(p.a.st.table.LocalPID);
    for (const std::string& line : {"rolldie " + ann + " 6", "shuffledeck " + ann, "say " + ann + " hi"}) {
        const std::size_t before = p.a.st.display.log.size();
        const std::size_t beforeB = p.b.st.display.log.size();
        const auto start = p.clock.Now();
        p.a.st.router.SendCommand(line);
        sim::VirtualClock::Time atA = -1, atB = -1;
        auto see = [&] {
            if (atA < 0 && p.a.st.display.log.size() > before)
                atA = p.clock.Now();
            if (atB < 0 && p.b.st.display.log.size() > beforeB)
                atB = p.clock.Now();
            return atA >= 0 && atB >= 0;
        };
        if (!see())
            p.clock.RunUntil(see);
        std::cout << line << " over the modem: the other table after " << (atB - start) / 1000
                  << " ms, this one after " << (atA - start) / 1000 << " ms\n";
        EXPECT_LT(atA - start, 2000 * kMs);  // one round trip, not the 2 s of a repeat
        p.clock.RunUntil([&] { return p.clock.Idle(); });
    }
}

// Links cut while draws are on their way, in either direction: after each resume every draw is
// made once, requests that were lost are asked again, answers that were lost come again with
// the lines sent again, and what waited behind them follows.
TEST(SharedChance, DrawsCutOnTheirWayAreMadeOnceAfterTheResume) {
    testing::CutPair p(ExtensionSet::All(), ExtensionSet::All(), 20260126);
    Keeper ka(p.a), kb(p.b);
    p.Connect();
    p.a.ScriptLots({1});
    p.b.ScriptLots({2});
    ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 40)));
    ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 40)));
    p.Settle();
    ASSERT_EQ(p.a.finished, std::vector<Int16>{1});
    Random rng;
    rng.Seed(7);
    int turn = 0;
    for (int cut = 0; cut < 60; ++cut) {
        const sim::VirtualClock::Time start = p.clock.Now();
        for (int i = rng.Below(3) + 1; i > 0; --i, ++turn) {
            for (Side* s : {&p.a, &p.b}) {
                const std::vector<std::string> lines = Turn(turn + (s == &p.b ? 2 : 0),
                                                            s->st.table.LocalPID);
                p.clock.At(start + rng.Below(12000), [s, lines] {
                    for (const std::string& l : lines) {
                        if (!s->st.router.CommandsHeld())
                            s->st.router.SendCommand(l);
                    }
                });
            }
        }
        p.clock.At(start + rng.Below(12000), [&] { p.Cut(); });
        p.Settle();
        ASSERT_TRUE(p.a.st.router.CommandsHeld()) << "cut " << cut;
        p.Connect();
        p.Settle();
        ASSERT_EQ(p.a.st.router.LinkStatus(), Resume::kResumedText) << "cut " << cut;
        ASSERT_EQ(p.b.st.router.LinkStatus(), Resume::kResumedText) << "cut " << cut;
        ASSERT_FALSE(p.a.st.router.Chance().Waiting()) << "cut " << cut;
        ASSERT_FALSE(p.b.st.router.Chance().Waiting()) << "cut " << cut;
        ASSERT_EQ(CanonicalDump(p.a.st.table), DumpFromSeatOf(p.b.st.table, p.a.st.table))
            << "cut " << cut;
    }
    for (Side* s : {&p.a, &p.b}) {
        EXPECT_TRUE(testing::LogLinesWith(s->st.display, "The opponent's program").empty());
    }
    // The same lines and commitments; across a resume the two records can put lines made at
    // the same moment in other orders, as they do without shared chance.
    ExpectFairRecords(ka, kb, false);
}

// With "chance" off on one side the game is as before: the random lines go as they were made,
// with their numbers, and no commitment, request or drawn line is on the wire.
TEST(SharedChance, WithChanceOffOnOneSideNothingNewIsSent) {
    for (bool offOnA : {true, false}) {
        SCOPED_TRACE(offOnA ? "off on Ann's side" : "off on Bob's side");
        ExtensionSet off = ExtensionSet::All();
        off.Remove(Extension::Chance);
        testing::StreamPair p(5 * kMs, offOnA ? off : ExtensionSet::All(),
                              offOnA ? ExtensionSet::All() : off);
        std::string wire;
        for (int end = 0; end < 2; ++end) {
            LineLink* link = end == 0 ? &p.la : &p.lb;
            p.pair.Attach(
                end, [link, &wire](std::string_view d) { wire += d; link->OnReceived(d); },
                [link] { link->OnPeerClosed(); });
        }
        p.a.ScriptLots({1});
        p.b.ScriptLots({2});
        ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 30)));
        ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 30)));
        p.clock.RunUntil([&] { return p.clock.Idle(); });
        Side& on = offOnA ? p.b : p.a;
        Side& plain = offOnA ? p.a : p.b;
        EXPECT_FALSE(on.st.router.ChanceShared());
        EXPECT_EQ(testing::LogLinesWith(on.st.display, FairChance::kNotSharedText).size(), 1u);
        EXPECT_TRUE(testing::LogLinesWith(plain.st.display, "Shuffles and dice").empty());
        EXPECT_TRUE(testing::LogLinesWith(plain.st.display, "The opponent's program").empty());
        const std::string me = std::to_string(on.st.table.LocalPID);
        for (const std::string& line :
             {"shuffledeck " + me + " 412", "rolldie " + me + " 6 4", "flipcoin " + me + " 1",
              "revealrandom " + me + " 2", "mulligan " + me + " 99"})
            on.st.router.SendCommand(line);
        p.clock.RunUntil([&] { return p.clock.Idle(); });
        EXPECT_NE(wire.find("rolldie " + me + " 6 4\r\n"), std::string::npos);
        EXPECT_NE(wire.find("mulligan " + me + " 99\r\n"), std::string::npos);
        EXPECT_EQ(plain.st.display.log.back(), on.st.display.log.back());
        for (const char* verb : {"oppmsg ext commit", "oppmsg ext ask", "oppmsg ext refuse", " #"})
            EXPECT_EQ(wire.find(verb), std::string::npos) << verb;
        EXPECT_EQ(CanonicalDump(p.a.st.table), DumpFromSeatOf(p.b.st.table, p.a.st.table));
    }
}

}  // namespace
}  // namespace tabrillo
