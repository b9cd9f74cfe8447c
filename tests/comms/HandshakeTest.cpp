#include <gtest/gtest.h>

#include "TwoStacks.h"

namespace tabrillo {
namespace {

using Clock = sim::VirtualClock;
using State = Handshake::State;
using testing::DeckText;
using testing::DumpFromSeatOf;
using testing::Side;
using testing::StreamPair;

const std::vector<std::string> kAllSteps = {"Waiting for opponent...", "Handshaking...",
                                            "Sending deck...",         "Setting up...",
                                            "Starting game...",        ""};

void ExpectSameGame(Side& a, Side& b) {
    EXPECT_EQ(a.st.table.LocalPID, b.st.table.RemotePID);
    EXPECT_EQ(a.st.table.RemotePID, b.st.table.LocalPID);
    EXPECT_EQ(CanonicalDump(a.st.table), DumpFromSeatOf(b.st.table, a.st.table));
}

TEST(Handshake, BothTablesEndIdenticalWhateverTheLotsAndTheMomentsOfOk) {
    struct Case {
        std::vector<int> lotsA, lotsB;
        Clock::Time bPressesAfterUs;  // negative: B presses first
        Int16 aPid;
    };
    const Case cases[] = {
        {{1}, {2}, 0, 1},
        {{2}, {1}, 0, 2},
        {{1, 2, 1, 2}, {1, 2, 1, 1}, 0, 2},  // three ties, slots 2, 3, 2, then 3
        {{2, 1}, {2, 2}, 3'000'000, 1},      // B presses 3 s later
        {{1}, {2}, -7'000'000, 1},           // B presses first
        {{2, 2, 1}, {2, 2, 2}, 2'500, 1},    // B presses while A's announcement is on the way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "A pid " << c.aPid << ", B delay " << c.bPressesAfterUs);
        StreamPair p;
        p.a.ScriptLots(c.lotsA);
        p.b.ScriptLots(c.lotsB);
        const std::string deckA = DeckText("Ann", 12);
        const std::string deckB = DeckText("Bob \"the\" Quick", 9);
        auto pressA = [&] { ASSERT_TRUE(p.a.hs.Start(deckA)); };
        auto pressB = [&] { ASSERT_TRUE(p.b.hs.Start(deckB)); };
        p.clock.At(std::max<Clock::Time>(0, -c.bPressesAfterUs), pressA);
        p.clock.At(std::max<Clock::Time>(0, c.bPressesAfterUs), pressB);
        p.clock.RunUntil([&] { return p.clock.Idle(); });

        ASSERT_EQ(p.a.finished, std::vector<Int16>{c.aPid});
        ASSERT_EQ(p.b.finished, std::vector<Int16>{static_cast<Int16>(3 - c.aPid)});
        EXPECT_TRUE(p.a.cancelled.empty());
        EXPECT_EQ(p.a.statuses, kAllSteps);
        EXPECT_EQ(p.b.statuses, kAllSteps);
        ExpectSameGame(p.a, p.b);
        Table& t = p.a.st.table;
        EXPECT_EQ(t.GameMode, kModeConnected);
        EXPECT_EQ(t.TurnNumber, 1);
        // Player 1's deck was loaded first on both sides: cids 1.. are player 1's cards.
        const int p1Cards = c.aPid == 1 ? 12 : 9;
        EXPECT_EQ(t.CardCount(), 21);
        EXPECT_EQ(t.CardAt(1).OwnerPID, 1);
        EXPECT_EQ(t.CardAt(p1Cards).OwnerPID, 1);
        EXPECT_EQ(t.CardAt(p1Cards + 1).OwnerPID, 2);
        EXPECT_EQ(t.Players[c.aPid].Name, "Ann");
        EXPECT_EQ(t.Players[3 - c.aPid].Name, "Bob \"the\" Quick");
        EXPECT_EQ(t.Location(GetLID(1, kKindHand)).size(), 7u);
        EXPECT_EQ(t.Location(GetLID(2, kKindHand)).size(), 7u);
        for (Side* s : {&p.a, &p.b}) {
            EXPECT_FALSE(s->hs.SetupBusy());
            EXPECT_FALSE(s->hs.CriticalPhase());
            for (int slot = 1; slot <= 4; ++slot)
                EXPECT_FALSE(s->st.router.HasOppMsg(slot)) << slot;
        }
    }
}

TEST(Handshake, TheSecondToPressFindsTheAnnouncementAndDrawsAtOnce) {
    StreamPair p;
    std::vector<std::pair<std::string, Clock::Time>> seen;
    p.b.hs.onStatus = [&](const std::string& t) { seen.emplace_back(t, p.clock.Now()); };
    ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 8)));
    p.clock.RunUntil([&] { return p.clock.Idle(); });
    EXPECT_EQ(p.a.hs.state(), State::WaitingForOpponent);  // waits, no events pending
    ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 8)));
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, "Waiting for opponent...");
    EXPECT_EQ(seen[1].first, "Handshaking...");
    EXPECT_EQ(seen[1].second, seen[0].second);
    p.clock.RunUntil([&] { return p.clock.Idle(); });
    EXPECT_EQ(p.a.finished.size() + p.b.finished.size(), 2u);
    ExpectSameGame(p.a, p.b);
}

TEST(Handshake, DefaultLotsComeFromTheReseededGenerator) {
    StreamPair p;
    ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 8)));
    ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 8)));
    p.clock.RunUntil([&] { return p.clock.Idle(); });
    ASSERT_EQ(p.a.finished.size(), 1u);
    ASSERT_EQ(p.b.finished.size(), 1u);
    EXPECT_EQ(p.a.finished[0] + p.b.finished[0], 3);
    ExpectSameGame(p.a, p.b);
}

TEST(Handshake, StartIsRefusedWithoutConnectionOrWhileBusy) {
    StreamPair p;
    p.a.st.router.SetConnectType(kConnectNone);
    EXPECT_FALSE(p.a.hs.Start("\"Ann\" "));
    EXPECT_TRUE(p.a.statuses.empty());
    ASSERT_TRUE(p.b.hs.Start("\"Bob\" "));
    EXPECT_FALSE(p.b.hs.Start("\"Bob\" "));
}

TEST(Handshake, CancellingInEachStateOnEitherSideEndsBothSetups) {
    const State states[] = {State::DrawingLots, State::SendingDeck, State::SettingUp,
                            State::Starting};
    for (State state : states) {
        for (bool cancelOnA : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "state " << static_cast<int>(state) << " on "
                                              << (cancelOnA ? "A" : "B"));
            StreamPair p;
            p.a.ScriptLots({1, 2});
            p.b.ScriptLots({1, 1});  // one tie, so lots take a while
            Side& canceller = cancelOnA ? p.a : p.b;
            Side& other = cancelOnA ? p.b : p.a;
            ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 10)));
            ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 10)));
            ASSERT_TRUE(p.clock.RunUntil([&] { return canceller.hs.state() == state; }));
            const bool critical = canceller.hs.CriticalPhase();
            EXPECT_EQ(critical, state == State::SettingUp || state == State::Starting);
            canceller.hs.RequestCancel();
            EXPECT_EQ(canceller.cancelled, std::vector<bool>{critical});
            EXPECT_EQ(canceller.statuses.back(), "");
            p.clock.RunUntil([&] { return p.clock.Idle(); });
            EXPECT_TRUE(canceller.finished.empty());
            if (state == State::Starting) {
                // Our "started" went out before the cancel: the peer may finish first, which
                // the critical warning on this side is about.
                EXPECT_EQ(other.cancelled.size() + other.finished.size(), 1u);
            } else {
                EXPECT_EQ(other.cancelled.size(), 1u);  // the peer withdrew its announcement
                EXPECT_TRUE(other.finished.empty());
            }
            for (Side* s : {&p.a, &p.b}) {
                EXPECT_FALSE(s->hs.SetupBusy());
                EXPECT_FALSE(s->hs.CriticalPhase());
                EXPECT_FALSE(s->st.router.HasOppMsg(4));
            }
            // Nothing of the cancelled setup disturbs the next one.
            p.a.ScriptLots({2});
            p.b.ScriptLots({1});
            ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 10)));
            ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 10)));
            p.clock.RunUntil([&] { return p.clock.Idle(); });
            ASSERT_FALSE(p.a.finished.empty());
            ASSERT_FALSE(p.b.finished.empty());
            EXPECT_EQ(p.a.finished.back(), 2);
            EXPECT_EQ(p.b.finished.back(), 1);
            ExpectSameGame(p.a, p.b);
        }
    }
}

TEST(Handshake, CancelWhileWaitingForTheOpponent) {
    for (bool cancelOnA : {true, false}) {
        SCOPED_TRACE(cancelOnA ? "A" : "B");
        StreamPair p;
        Side& waiting = cancelOnA ? p.a : p.b;
        Side& other = cancelOnA ? p.b : p.a;
        ASSERT_TRUE(waiting.hs.Start(DeckText("Ann", 8)));
        p.clock.RunUntil([&] { return p.clock.Idle(); });
        EXPECT_EQ(other.st.router.OppMsg(4), "iamhere");
        EXPECT_FALSE(waiting.hs.CriticalPhase());
        waiting.hs.RequestCancel();
        EXPECT_EQ(waiting.cancelled, std::vector<bool>{false});
        p.clock.RunUntil([&] { return p.clock.Idle(); });
        // The withdrawn announcement no longer counts: the other side's OK now waits.
        EXPECT_FALSE(other.st.router.HasOppMsg(4));
        ASSERT_TRUE(other.hs.Start(DeckText("Bob", 8)));
        p.clock.RunUntil([&] { return p.clock.Idle(); });
        EXPECT_EQ(other.hs.state(), State::WaitingForOpponent);
        EXPECT_TRUE(other.cancelled.empty());
    }
}

TEST(Handshake, AnsweringNoToTheCriticalQuestionLetsTheSetupGoOn) {
    StreamPair p;
    p.a.ScriptLots({1});
    p.b.ScriptLots({2});
    ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 8)));
    ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 8)));
    ASSERT_TRUE(p.clock.RunUntil([&] { return p.a.hs.CriticalPhase(); }));
    // The dialog asked and the user said No: it simply does not call RequestCancel.
    p.clock.RunUntil([&] { return p.clock.Idle(); });
    EXPECT_EQ(p.a.finished, std::vector<Int16>{1});
    ExpectSameGame(p.a, p.b);
}

TEST(Handshake, RepliesArrivingTogetherInOneSlotAreAllUsed) {
    // The peer's deck text, "setupok" and "started" all arrive while we still wait for its lot.
    testing::Stack s;
    testing::RecordingLink link;
    s.router.SetConnection(kConnectInternet, &link);
    Handshake hs(s.router);
    hs.drawLot = [] { return 2; };
    std::vector<Int16> finished;
    hs.onFinished = [&](Int16 pid) { finished.push_back(pid); };
    s.router.HandleIncoming("oppmsg 4 iamhere");
    ASSERT_TRUE(hs.Start(DeckText("Ann", 8)));
    EXPECT_EQ(hs.state(), State::DrawingLots);
    s.router.HandleIncoming("oppmsg 1 " + DeckText("Bob", 8));
    s.router.HandleIncoming("oppmsg 1 setupok");
    s.router.HandleIncoming("oppmsg 1 started");
    EXPECT_EQ(hs.state(), State::DrawingLots);
    s.router.HandleIncoming("oppmsg 2 x");  // not a lot: passed over
    EXPECT_EQ(hs.state(), State::DrawingLots);
    s.router.HandleIncoming("oppmsg 2 1");
    EXPECT_EQ(finished, std::vector<Int16>{2});
    ASSERT_GE(link.sent.size(), 13u);
    EXPECT_EQ(link.sent[0], "oppmsg 4 iamhere");
    EXPECT_EQ(link.sent[1], "oppmsg 2 2");
    EXPECT_EQ(link.sent[2], "oppmsg 1 " + DeckText("Ann", 8));
    EXPECT_EQ(link.sent[3], "oppmsg 1 setupok");
    EXPECT_EQ(link.sent[4].rfind("shuffledeck 2 ", 0), 0u);
    EXPECT_EQ(link.sent[5], "drawcard 2");
    EXPECT_EQ(link.sent.back(), "oppmsg 1 started");
    EXPECT_EQ(s.table.Players[1].Name, "Bob");  // the peer is player 1: its deck first
    EXPECT_EQ(s.table.CardAt(1).OwnerPID, 1);
    EXPECT_EQ(s.table.CardAt(9).OwnerPID, 2);
}

}  // namespace
}  // namespace tabrillo
