// Two stacks with their keep-alive and check timers: tables that differ are found and named on
// both sides, one table can be taken for both, a silent link is noticed, and a plain peer sees
// none of it.
#include <gtest/gtest.h>

#include "TwoStacks.h"
#include "comms/Resume.h"
#include "comms/TableCheck.h"
#include "comms/GameHistory.h"
#include "core/record/RecordFakes.h"
#include "core/record/RecordReader.h"

namespace tabrillo {
namespace {

using testing::DeckText;
using testing::WithoutSync;
using testing::DumpFromSeatOf;
using testing::LogLinesWith;
using testing::Side;
using State = TableCheck::State;

constexpr sim::VirtualClock::Time kSecond = 1'000'000;

// The table the newest record in folder builds, replayed to its end.
std::string ReplayNewest(const test::MemoryFolder& folder, ICardDatabase& db) {
    const std::string& text = folder.files.rbegin()->second;
    test::MemoryReadFile file(text);
    RecordReader reader(file);
    std::string error;
    EXPECT_TRUE(reader.Open(&error)) << error;
    std::vector<RecordEntry> entries;
    EXPECT_TRUE(reader.ReadEntries(0, reader.EntryCount(), &entries, &error)) << error;
    NullDisplay display;
    Table table(db, display);
    EXPECT_TRUE(SetUpRecordedGame(table, reader.Setup(), &error)) << error;
    for (const RecordEntry& e : entries) table.ExecuteCommand(e.line);
    return CanonicalDump(table, false);
}

// A stream between two ends, 20 ms each way, whose path can go silent: then nothing written
// arrives and a close is not seen by the other end, while each end's writes still succeed, as
// with a router that drops every packet.
class SilentPath {
  public:
    explicit SilentPath(sim::VirtualClock& clock) : clock_(clock), ends_{End(*this, 0), End(*this, 1)} {}
    IStreamSocket& Socket(int i) { return ends_[i]; }
    std::function<void(int, std::string_view)> onData;
    std::function<void(int)> onClosed;
    bool silent = false;

  private:
    struct End : IStreamSocket {
        End(SilentPath& p, int i) : path(&p), index(i) {}
        bool Write(std::string_view data) override {
            if (!open)
                return false;
            SilentPath& p = *path;
            if (p.silent)
                return true;  // gone on the way
            if (!p.ends_[1 - index].open)
                return false;
            const int to = 1 - index;
            p.clock_.After(20'000, [&p, to, d = std::string(data)] {
                if (!p.silent && p.ends_[to].open && p.onData)
                    p.onData(to, d);
            });
            return true;
        }
        void Close() override {
            if (!open)
                return;
            open = false;
            SilentPath& p = *path;
            const int to = 1 - index;
            if (!p.silent)
                p.clock_.After(20'000, [&p, to] {
                    if (p.onClosed)
                        p.onClosed(to);
                });
        }
        SilentPath* path;
        int index;
        bool open = true;
    };
    sim::VirtualClock& clock_;
    End ends_[2];
};

// Two sides over a path that can go silent, with every timer a program has.
struct Ticked {
    explicit Ticked(ExtensionSet extB = ExtensionSet::All(), bool recorded = false)
        : pair(clock) {
        if (recorded) {
            for (Side* s : {&a, &b}) {
                auto& h = s == &a ? historyA : historyB;
                h = std::make_unique<GameHistory>(s->st.table, s->st.router,
                                                  s == &a ? folderA : folderB);
                h->now = [n = 0]() mutable {
                    return std::chrono::system_clock::time_point(
                        std::chrono::seconds(1'700'000'000 + 60 * n++));
                };
            }
        }
        a.st.router.SetLocalExtensions(ExtensionSet::All());
        b.st.router.SetLocalExtensions(extB);
        for (Side* s : {&a, &b}) {
            s->st.router.SetTimer(s == &a ? resumeA : resumeB);
            s->st.router.SetTickTimer(s == &a ? tickA : tickB);
        }
        pair.onData = [this](int to, std::string_view d) {
            wire += d;
            (to == 0 ? la : lb).OnReceived(d);
        };
        pair.onClosed = [this](int to) { (to == 0 ? la : lb).OnPeerClosed(); };
        a.st.router.SetConnection(kConnectInternet, &la);
        b.st.router.SetConnection(kConnectInternet, &lb);
        a.ScriptLots({1});
        b.ScriptLots({2});
        EXPECT_TRUE(a.hs.Start(DeckText("Ann", 20)));
        EXPECT_TRUE(b.hs.Start(DeckText("Bob", 20)));
        Run(2 * kSecond);
        EXPECT_EQ(a.finished, std::vector<Int16>{1});
        EXPECT_EQ(b.finished, std::vector<Int16>{2});
    }
    // Virtual time goes on: the timers tick, so the clock is never idle.
    void Run(sim::VirtualClock::Time span) {
        const sim::VirtualClock::Time end = clock.Now() + span;
        clock.RunUntil([&] { return clock.Now() >= end; });
    }
    bool RunUntil(const std::function<bool()>& done, sim::VirtualClock::Time within) {
        const sim::VirtualClock::Time end = clock.Now() + within;
        clock.RunUntil([&] { return done() || clock.Now() >= end; });
        return done();
    }

    sim::VirtualClock clock;
    sim::VirtualTimer resumeA{clock}, resumeB{clock}, tickA{clock}, tickB{clock};
    SilentPath pair;
    Side a;
    Side b;
    LineLink la{a.st.router, pair.Socket(0)};
    LineLink lb{b.st.router, pair.Socket(1)};
    std::string wire;  // everything either side received
    test::MemoryFolder folderA, folderB;
    std::unique_ptr<GameHistory> historyA, historyB;
};

TEST(TableCheck, ADifferenceIsFoundInQuietPlayNamedOnBothSidesAndOneTableTakenForBoth) {
    Ticked t(ExtensionSet::All(), true);
    t.a.st.router.SendCommand("drawcard 1");
    t.b.st.router.SendCommand("drawcard 2");
    t.Run(3 * kSecond);
    EXPECT_GT(t.b.st.router.Check().ChecksSent(), 0u);
    EXPECT_FALSE(t.a.st.router.CommandsHeld());
    // A fault (or a modified peer) changes Bob's table alone.
    t.b.st.table.CardAt(5).Tapped = true;
    const sim::VirtualClock::Time changed = t.clock.Now();
    t.b.st.router.SendCommand("msg now");
    ASSERT_TRUE(t.RunUntil([&] {
        return t.a.st.router.Check().state() == State::Differ &&
               t.b.st.router.Check().state() == State::Differ;
    }, 10 * kSecond));
    EXPECT_LE(t.clock.Now() - changed, 2 * kSecond);
    for (Side* s : {&t.a, &t.b}) {
        const auto told = LogLinesWith(s->st.display, "The two tables differ, first in card 5 (Plains).");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(s->st.router.CommandsHeld());
        EXPECT_EQ(s->st.router.LinkStatus(), "The two tables differ, first in card 5 (Plains).");
    }
    // Held: nothing more is made on either side.
    const std::string held = CanonicalDump(t.a.st.table);
    t.a.st.router.SendCommand("drawcard 1");
    EXPECT_EQ(CanonicalDump(t.a.st.table), held);

    // Ann offers her table; Bob takes it; both go on alike.
    t.a.st.router.OfferOwnTable();
    ASSERT_TRUE(t.RunUntil([&] { return t.b.st.router.Check().state() == State::Offered; },
                           5 * kSecond));
    EXPECT_EQ(t.a.st.router.Check().state(), State::Offering);
    t.b.st.router.TakeOfferedTable();
    ASSERT_TRUE(t.RunUntil([&] { return !t.a.st.router.CommandsHeld(); }, 5 * kSecond));
    EXPECT_FALSE(t.b.st.router.CommandsHeld());
    EXPECT_EQ(CanonicalDump(t.a.st.table), DumpFromSeatOf(t.b.st.table, t.a.st.table));
    EXPECT_FALSE(t.b.st.table.CardAt(5).Tapped);
    EXPECT_EQ(t.b.st.display.log.back(), "You took Ann's table; both tables are the same again.");
    EXPECT_EQ(t.a.st.display.log.back(), "Bob took your table; both tables are the same again.");
    t.b.st.router.SendCommand("tapcard 25");
    t.a.st.router.SendCommand("tapcard 5");
    t.Run(3 * kSecond);
    EXPECT_EQ(CanonicalDump(t.a.st.table), DumpFromSeatOf(t.b.st.table, t.a.st.table));
    EXPECT_FALSE(t.a.st.router.CommandsHeld());
    // The game went on in a record of its own, from the table both took, on both sides (both of
    // version 3, since the game shares chance).
    for (auto [folder, side] : {std::pair{&t.folderA, &t.a}, std::pair{&t.folderB, &t.b}}) {
        ASSERT_EQ(folder->files.size(), 2u);
        const std::string& first = folder->files.begin()->second;
        const std::string& second = folder->files.rbegin()->second;
        EXPECT_EQ(first.rfind("tabrillo-record 3\n", 0), 0u);
        EXPECT_EQ(first.find("\ntable "), std::string::npos);
        EXPECT_EQ(second.rfind("tabrillo-record 3\n", 0), 0u);
        EXPECT_NE(second.find("\ntable "), std::string::npos);
        EXPECT_NE(second.find("\nchance shared\n"), std::string::npos);
        EXPECT_EQ(ReplayNewest(*folder, side->st.db), CanonicalDump(side->st.table, false));
    }
}

TEST(TableCheck, AGameTheTablesDifferInCanBeGivenUpForANewOne) {
    Ticked t;
    t.a.st.table.Players[2].Life = 7;
    t.a.st.router.SendCommand("msg go");
    ASSERT_TRUE(t.RunUntil([&] { return t.a.st.router.Check().state() == State::Differ; },
                           5 * kSecond));
    EXPECT_EQ(LogLinesWith(t.b.st.display, "The two tables differ, first in player 2.").size(), 1u);
    t.b.st.router.GiveUpDifferingGame();
    ASSERT_TRUE(t.RunUntil([&] { return !t.a.st.router.CommandsHeld(); }, 5 * kSecond));
    for (Side* s : {&t.a, &t.b}) {
        EXPECT_FALSE(s->st.router.CommandsHeld());
        EXPECT_TRUE(s->st.router.GameEndedOnLink());
        const std::string dump = CanonicalDump(s->st.table);
        s->st.router.SendCommand("drawcard 1");
        EXPECT_EQ(CanonicalDump(s->st.table), dump);
        EXPECT_EQ(s->st.display.log.back(), Router::kGameEndedText);
    }
    EXPECT_EQ(LogLinesWith(t.a.st.display, "Bob chose a new game; this one has ended.").size(), 1u);
}

// A table offered while nothing differs is not taken: a peer cannot push a table onto this one.
TEST(TableCheck, ATableSentUnaskedIsIgnored) {
    Ticked t;
    const std::string before = CanonicalDump(t.b.st.table);
    t.a.st.table.Players[1].Life = 1;
    const std::string forged = CanonicalDump(t.a.st.table, false, true);
    t.a.st.table.Players[1].Life = 20;
    t.a.st.router.SendExtensionMessage(
        "table", std::to_string(forged.size()) + " 0 " + forged);
    t.Run(2 * kSecond);
    EXPECT_EQ(t.b.st.router.Check().state(), State::Agreeing);
    EXPECT_EQ(CanonicalDump(t.b.st.table), before);
}

TEST(TableCheck, ASilentLinkIsNoticedWithinFifteenSecondsOnBothSides) {
    Ticked t;
    t.Run(30 * kSecond);  // idle play: pings keep the link alive
    ASSERT_EQ(t.a.st.router.ConnectType(), kConnectInternet);
    EXPECT_NE(t.wire.find("oppmsg ext ping"), std::string::npos);
    t.pair.silent = true;
    const sim::VirtualClock::Time went = t.clock.Now();
    ASSERT_TRUE(t.RunUntil([&] {
        return t.a.st.router.ConnectType() == kConnectNone &&
               t.b.st.router.ConnectType() == kConnectNone;
    }, 60 * kSecond));
    EXPECT_LE(t.clock.Now() - went, 15 * kSecond);
    for (Side* s : {&t.a, &t.b}) {
        EXPECT_TRUE(s->st.router.CommandsHeld());
        EXPECT_EQ(LogLinesWith(s->st.display, "Nothing was heard from the opponent's program for "
                                              "12 s; the connection is closed.")
                      .size(),
                  1u);
    }
}

// With "sync" off on one side: no checks, no pings, no secret, and a quiet link stays up.
TEST(TableCheck, APeerWithoutSyncSeesNoneOfIt) {
    Ticked t(WithoutSync());
    t.b.st.table.CardAt(5).Tapped = true;  // tables apart, and nobody can tell
    t.a.st.router.SendCommand("msg go");
    t.Run(40 * kSecond);
    EXPECT_EQ(t.a.st.router.ConnectType(), kConnectInternet);
    EXPECT_FALSE(t.a.st.router.CommandsHeld());
    EXPECT_FALSE(t.a.st.router.Secret().Agreed());
    for (const char* verb : {"seen", "check", "ping", "secret", "parts", "differ"})
        EXPECT_EQ(t.wire.find(std::string("oppmsg ext ") + verb), std::string::npos) << verb;
}

}  // namespace
}  // namespace tabrillo
