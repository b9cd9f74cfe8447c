#include <gtest/gtest.h>

#include "CutStream.h"
#include "TwoStacks.h"

namespace tabrillo {
namespace {

using Clock = sim::VirtualClock;
using State = Handshake::State;
using testing::DeckText;
using testing::DumpFromSeatOf;
using testing::ModemPair;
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

// Every reply taken gives its bytes back to the cap on waiting replies: after each setup nothing
// is counted, and setups go on completing long after their decks add up to more than the cap.
TEST(Handshake, TakenRepliesGiveTheirBytesBackToTheCap) {
    StreamPair p;
    std::string cards;
    for (int i = 0; i < 1500; ++i) cards += QuoteText(std::string(400, 'x')) + " ";
    // Four decks of about 600 KB each way: past the cap by the fourth.
    ASSERT_GT(4 * cards.size(), Router::kMaxReplyBytes);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        p.a.finished.clear();
        p.b.finished.clear();
        ASSERT_TRUE(p.a.hs.Start(QuoteText("Ann") + " " + cards));
        ASSERT_TRUE(p.b.hs.Start(QuoteText("Bob") + " " + cards));
        p.clock.RunUntil([&] { return p.clock.Idle(); });
        ASSERT_EQ(p.a.finished.size(), 1u);
        ASSERT_EQ(p.b.finished.size(), 1u);
        EXPECT_EQ(p.a.st.router.SetupReplyBytes(), 0u);
        EXPECT_EQ(p.b.st.router.SetupReplyBytes(), 0u);
    }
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

// A peer that announced itself and then left must not count on the next connection: the side
// that presses OK first would draw at once while the other's Start clears that lot away.
TEST(Handshake, AnAnnouncementDoesNotOutliveItsConnection) {
    testing::CutPair p(ExtensionSet::None(), ExtensionSet::None(), 4);
    p.Connect();
    ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 8)));
    p.Settle();
    ASSERT_EQ(p.a.st.router.OppMsg(4), "iamhere");
    p.Cut();
    p.Settle();
    EXPECT_FALSE(p.a.st.router.HasOppMsg(4));  // emptied when the link ended
    p.Connect();
    p.a.ScriptLots({1});
    p.b.ScriptLots({2});
    ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 8)));
    p.Settle();
    EXPECT_EQ(p.a.hs.state(), State::WaitingForOpponent);
    ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 8)));
    p.Settle();
    EXPECT_EQ(p.a.finished, std::vector<Int16>{1});
    EXPECT_EQ(p.b.finished, std::vector<Int16>{2});
    ExpectSameGame(p.a, p.b);

    // Slots start empty on a new connection, whatever the last one left.
    testing::Stack s;
    testing::RecordingLink link;
    s.router.SetConnection(kConnectInternet, &link);
    s.router.HandleIncoming("oppmsg 4 iamhere");
    s.router.SetConnection(kConnectModem, &link);
    EXPECT_FALSE(s.router.HasOppMsg(4));
}

// A link that drops during a setup ends it as a cancel does, on both sides, at every step.
TEST(Handshake, ADroppedLinkEndsTheSetupAsACancelDoes) {
    for (State state : {State::WaitingForOpponent, State::DrawingLots, State::SendingDeck,
                        State::SettingUp, State::Starting}) {
        SCOPED_TRACE(static_cast<int>(state));
        testing::CutPair p(ExtensionSet::All(), ExtensionSet::All(), 8);
        p.Connect();
        p.a.ScriptLots({1, 2});
        p.b.ScriptLots({1, 1});
        ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 10)));
        if (state != State::WaitingForOpponent) {
            ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 10)));
        }
        ASSERT_TRUE(p.clock.RunUntil([&] { return p.a.hs.state() == state; }));
        const bool critical = p.a.hs.CriticalPhase();
        p.Cut();
        p.Settle();
        EXPECT_EQ(p.a.cancelled, std::vector<bool>{critical});
        EXPECT_FALSE(p.a.hs.SetupBusy());
        EXPECT_EQ(p.a.statuses.back(), "");
        EXPECT_EQ(p.b.cancelled.size() + p.b.finished.size(),
                  state == State::WaitingForOpponent ? 0u : 1u);
        EXPECT_FALSE(p.b.hs.SetupBusy());
        // A half set-up table is no game to resume.
        EXPECT_FALSE(p.a.st.router.CommandsHeld());
        // And a new setup runs as if nothing had happened.
        p.Connect();
        p.a.ScriptLots({2});
        p.b.ScriptLots({1});
        ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 10)));
        ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 10)));
        p.Settle();
        ASSERT_FALSE(p.a.finished.empty());
        EXPECT_EQ(p.a.finished.back(), 2);
        ExpectSameGame(p.a, p.b);
    }
}

// A lot of a cancelled setup can arrive after the next setup began: it must not be taken for a
// lot of the new one, even when the new one ties and draws in the slot the old one used.
TEST(Handshake, ALateLotFromACancelledSetupIsIgnoredAfterATie) {
    testing::Stack s;
    testing::RecordingLink link;
    s.router.SetConnection(kConnectInternet, &link);
    Handshake hs(s.router);
    std::vector<int> lots = {1, 1, 1, 1};
    size_t next = 0;
    hs.drawLot = [&] { return lots[next++]; };
    s.router.HandleIncoming("oppmsg 4 iamhere");
    ASSERT_TRUE(hs.Start(DeckText("Ann", 8)));
    s.router.HandleIncoming("oppmsg 2 1");  // a tie: the draw goes on in slot 3
    ASSERT_EQ(link.sent.back(), "oppmsg 3 1");
    hs.RequestCancel();
    ASSERT_FALSE(hs.SetupBusy());

    ASSERT_TRUE(hs.Start(DeckText("Ann", 8)));
    s.router.HandleIncoming("oppmsg 3 2");  // the peer's lot of the cancelled setup, late
    s.router.HandleIncoming("oppmsg 4 iamhere");
    EXPECT_EQ(hs.state(), State::DrawingLots);
    s.router.HandleIncoming("oppmsg 2 1");  // a tie again: slot 3 next
    EXPECT_EQ(link.sent.back(), "oppmsg 3 1");
    EXPECT_EQ(hs.state(), State::DrawingLots);  // waits for this setup's lot in slot 3
    s.router.HandleIncoming("oppmsg 3 2");
    EXPECT_EQ(hs.state(), State::SendingDeck);
}

TEST(Handshake, SaysWhatItWaitsForAndRefusesADeckTheLinkCannotCarry) {
    ModemPair p;
    const std::string tooLong = DeckText("Ann", 1000);  // over 9,986 bytes with "oppmsg 1 "
    ASSERT_GT(tooLong.size() + 9, static_cast<size_t>(ModemLink::kMaxPayload));
    EXPECT_FALSE(p.a.hs.DeckFits(tooLong));
    EXPECT_FALSE(p.a.hs.Start(tooLong));
    EXPECT_FALSE(p.a.hs.SetupBusy());
    EXPECT_TRUE(p.a.statuses.empty());
    EXPECT_TRUE(p.a.hs.DeckFits(DeckText("Ann", 60)));

    const std::pair<State, const char*> waits[] = {
        {State::WaitingForOpponent, "the opponent to press OK"},
        {State::DrawingLots, "the opponent's lot"},
        {State::SendingDeck, "the opponent's deck"},
        {State::SettingUp, "the opponent's table"},
        {State::Starting, "the opponent's start"},
    };
    p.a.ScriptLots({1});
    p.b.ScriptLots({2});
    std::vector<std::pair<State, std::string>> seen;
    p.a.hs.onStatus = [&](const std::string&) {
        seen.emplace_back(p.a.hs.state(), p.a.hs.WaitingFor());
    };
    ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 8)));
    ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 8)));
    p.clock.RunUntil([&] { return p.clock.Idle(); });
    for (const auto& [state, text] : waits) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(state, std::string(text))),
                  seen.end())
            << text;
    }
    EXPECT_EQ(p.a.hs.WaitingFor(), "");
}

}  // namespace
}  // namespace tabrillo
