#include <gtest/gtest.h>

#include "CutStream.h"
#include "comms/Checksums.h"
#include "comms/Resume.h"

namespace tabrillo {
namespace {

using testing::CutPair;
using testing::DeckText;
using testing::WithoutSync;
using testing::DumpFromSeatOf;
using testing::LogLinesWith;
using testing::ModemPair;
using testing::RecordingLink;
using testing::Side;

const ExtensionSet kAll = ExtensionSet::All();

void SetUpGame(Side& a, Side& b, const std::function<void()>& settle) {
    a.ScriptLots({1});
    b.ScriptLots({2});
    ASSERT_TRUE(a.hs.Start(DeckText("Ann", 20)));
    ASSERT_TRUE(b.hs.Start(DeckText("Bob", 20)));
    settle();
    ASSERT_EQ(a.finished, std::vector<Int16>{1});
    ASSERT_EQ(b.finished, std::vector<Int16>{2});
}

// Lines of player pid that commute with the other player's: numbered messages, its own life and
// its own cards (1..20 are Ann's, 21..40 Bob's), so both tables end equal whatever the order.
struct Player {
    explicit Player(int p) : pid(p) {}
    int pid;
    int next = 0;
    std::vector<std::string> sentMessages;
    std::string Next() {
        const int i = next++;
        switch (i % 4) {
            case 1:
                return "setlife " + std::to_string(pid) + " " + std::to_string(i % 31);
            case 2:
                return "tapcard " + std::to_string((pid - 1) * 20 + 1 + i % 20);
            case 3:
                return "untapcard " + std::to_string((pid - 1) * 20 + 1 + (i / 3) % 20);
            default:
                return "msg " + Tag() + std::to_string(i);
        }
    }
    std::string Tag() const { return pid == 1 ? "A-" : "B-"; }
};

// Sends the player's next line unless the table is held; remembers the messages that went.
void Act(Side& side, Player& player) {
    if (side.st.router.CommandsHeld())
        return;
    const std::string line = player.Next();
    side.st.router.SendCommand(line);
    if (line.rfind("msg ", 0) == 0)
        player.sentMessages.push_back(line.substr(4));
}

void ExpectEqualTables(Side& a, Side& b) {
    EXPECT_EQ(CanonicalDump(a.st.table), DumpFromSeatOf(b.st.table, a.st.table));
}

TEST(Resume, ThreeHundredSeededCutsMidGameLoseNoLineAndRunNoneTwice) {
    CutPair p(kAll, kAll, 20240612);
    p.Connect();
    SetUpGame(p.a, p.b, [&] { p.Settle(); });
    Player ann(1), bob(2);
    Random rng;
    rng.Seed(99);
    int resumed = 0;
    constexpr int kCuts = 300;
    for (int cut = 0; cut < kCuts; ++cut) {
        // A burst of play from both sides, spread over a few line delays; the cut falls inside
        // it, so lines are in flight (whole or in part) when the connection breaks.
        const int burst = rng.Below(12) + 1;
        const sim::VirtualClock::Time start = p.clock.Now();
        for (int i = 0; i < burst; ++i) {
            p.clock.At(start + rng.Below(9000), [&] { Act(p.a, ann); });
            p.clock.At(start + rng.Below(9000), [&] { Act(p.b, bob); });
        }
        p.clock.At(start + rng.Below(9000), [&] { p.Cut(); });
        p.Settle();
        ASSERT_TRUE(p.a.st.router.CommandsHeld()) << "cut " << cut;
        ASSERT_TRUE(p.b.st.router.CommandsHeld()) << "cut " << cut;
        EXPECT_EQ(p.a.st.router.LinkStatus(), Resume::kLostText);
        p.Connect();
        p.Settle();
        ASSERT_FALSE(p.a.st.router.CommandsHeld()) << "cut " << cut << ": "
                                                   << p.a.st.router.LinkStatus();
        ASSERT_FALSE(p.b.st.router.CommandsHeld()) << "cut " << cut;
        EXPECT_EQ(p.a.st.router.LinkStatus(), Resume::kResumedText);
        ExpectEqualTables(p.a, p.b);
        ++resumed;
    }
    EXPECT_EQ(resumed, kCuts);
    // Every message of each side ran exactly once on the other, in the order it was sent.
    EXPECT_EQ(LogLinesWith(p.b.st.display, "A-"), ann.sentMessages);
    EXPECT_EQ(LogLinesWith(p.a.st.display, "B-"), bob.sentMessages);
    EXPECT_GT(ann.sentMessages.size(), 200u);
    EXPECT_EQ(LogLinesWith(p.a.st.display, "Game resumed.").size(), static_cast<size_t>(kCuts));
    EXPECT_EQ(LogLinesWith(p.a.st.display, Resume::kLostText).size(), static_cast<size_t>(kCuts));
    EXPECT_EQ(p.a.st.router.Stream().SentCount(), p.b.st.router.Stream().ReceivedCount());
    EXPECT_EQ(p.b.st.router.Stream().SentCount(), p.a.st.router.Stream().ReceivedCount());
}

TEST(Resume, WhileTheLinkIsDownTheTableIsHeldAndSaysSo) {
    CutPair p(kAll, kAll, 1);
    p.Connect();
    SetUpGame(p.a, p.b, [&] { p.Settle(); });
    int statusChanges = 0;
    p.a.st.router.linkStatusChanged.Add([&] { ++statusChanges; });
    p.Cut();
    p.Settle();
    EXPECT_TRUE(p.a.st.router.CommandsHeld());
    EXPECT_EQ(p.a.st.router.LinkStatus(),
              "Connection lost. Waiting for the opponent to reconnect...");
    EXPECT_EQ(p.a.st.display.log.back(),
              "Connection lost. Waiting for the opponent to reconnect...");
    EXPECT_GE(statusChanges, 1);
    const std::string before = CanonicalDump(p.a.st.table);
    p.a.st.router.SendCommand("drawcard 1");
    EXPECT_EQ(CanonicalDump(p.a.st.table), before);
    EXPECT_EQ(p.a.st.display.log.back(), "Held back until the game is resumed.");

    // Resuming: still held until both agree.
    p.Connect();
    EXPECT_TRUE(p.a.st.router.CommandsHeld());
    EXPECT_EQ(p.a.st.router.LinkStatus(), "Resuming the game...");
    p.Settle();
    EXPECT_FALSE(p.a.st.router.CommandsHeld());
    EXPECT_EQ(p.a.st.display.log.back(), "Game resumed.");
    EXPECT_EQ(p.b.st.display.log.back(), "Game resumed.");

    // A new game gives the held one up.
    p.Cut();
    p.Settle();
    ASSERT_TRUE(p.a.st.router.CommandsHeld());
    p.a.st.router.EndGame();
    EXPECT_FALSE(p.a.st.router.CommandsHeld());
    EXPECT_EQ(p.a.st.router.LinkStatus(), "");
}

// What goes wrong is said plainly, the table is released and a new game offered. A game set up
// without "sync" has no secret, so a program that comes back without it is heard as before.
TEST(Resume, WhenItCannotBeResumedItSaysWhyAndLetsGo) {
    struct Case {
        const char* name;
        ExtensionSet ext;
        std::function<void(CutPair&)> whileDown;
        const char* textA;
        const char* textB;
        const char* firstLineOfB = nullptr;  // sent by B as soon as it is connected again
        std::function<void(CutPair&)> justBeforeTheCut = nullptr;
    };
    // B was started again without extensions: it holds nothing and speaks plain lines.
    auto plain = [](CutPair& p) {
        p.b.st.router.EndGame();
        p.b.st.router.SetLocalExtensions(ExtensionSet::None());
    };
    const std::vector<Case> cases = {
        {"B comes back without extensions and plays", WithoutSync(), plain,
         "The opponent's program cannot resume this game.", nullptr, "msg hello"},
        {"B comes back without extensions and waits", WithoutSync(), plain,
         "The opponent did not answer in time; the game cannot be resumed.", nullptr},
        {"B gave the game up", WithoutSync(), [](CutPair& p) { p.b.st.router.EndGame(); },
         "The opponent's program cannot resume this game.", nullptr},
        {"B's table was changed", kAll,
         [](CutPair& p) { p.b.st.table.CardAt(3).Tapped = !p.b.st.table.CardAt(3).Tapped; },
         "The two tables differ, first in card 3 (Swamp); the game cannot be resumed.",
         "The two tables differ, first in card 3 (Swamp); the game cannot be resumed."},
        {"B ran a line A never sent", kAll, [](CutPair&) {},
         "Some lines of the game were lost on the way; the game cannot be resumed.",
         "The opponent's program cannot resume this game.", nullptr,
         [](CutPair& p) { p.b.st.router.HandleIncoming("msg forged"); }},
        // A's line is lost in the cut and B ran another in its place: the counts agree, the
        // lines do not, and each side must see it (the tables alone are equal).
        {"B ran another line than the one A sent", kAll, [](CutPair&) {},
         "The lines the two sides ran differ; the game cannot be resumed.",
         "The lines the two sides ran differ; the game cannot be resumed.", nullptr,
         [](CutPair& p) {
             p.a.st.router.SendCommand("msg lost");
             p.b.st.router.HandleIncoming("msg forged");
         }},
        {"B's life differs", kAll, [](CutPair& p) { p.b.st.table.Players[2].Life = 3; },
         "The two tables differ, first in player 2; the game cannot be resumed.",
         "The two tables differ, first in player 2; the game cannot be resumed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutPair p(c.ext, c.ext, 5);
        p.Connect();
        SetUpGame(p.a, p.b, [&] { p.Settle(); });
        std::vector<std::string> failedA, failedB;
        p.a.st.router.resumeFailed.Add([&](const std::string& why) { failedA.push_back(why); });
        p.b.st.router.resumeFailed.Add([&](const std::string& why) { failedB.push_back(why); });
        if (c.justBeforeTheCut)
            c.justBeforeTheCut(p);
        p.Cut();
        p.Settle();
        c.whileDown(p);
        p.Connect();
        if (c.firstLineOfB != nullptr)
            p.b.st.router.SendCommand(c.firstLineOfB);
        p.Settle();
        EXPECT_EQ(failedA, std::vector<std::string>{c.textA});
        const auto& logA = p.a.st.display.log;
        EXPECT_NE(std::find(logA.begin(), logA.end(), c.textA), logA.end());
        // The ended game's table runs none of the other program's lines.
        EXPECT_TRUE(LogLinesWith(p.a.st.display, "hello").empty());
        EXPECT_FALSE(p.a.st.router.CommandsHeld());
        EXPECT_FALSE(p.a.st.router.Stream().Active());
        if (c.textB != nullptr) {
            EXPECT_EQ(failedB, std::vector<std::string>{c.textB});
        } else {
            EXPECT_TRUE(failedB.empty());
        }
        EXPECT_FALSE(p.b.st.router.CommandsHeld());
        // Neither side runs a line of the ended game on whatever its table holds now.
        const std::string dumpA = CanonicalDump(p.a.st.table);
        p.a.st.router.SendCommand("setlife 1 3");
        EXPECT_EQ(CanonicalDump(p.a.st.table), dumpA);
        EXPECT_EQ(p.a.st.display.log.back(), Router::kGameEndedText);
        // The next loss is a plain one: nothing is held any more.
        p.Cut();
        p.Settle();
        EXPECT_FALSE(p.a.st.router.CommandsHeld());
    }
}

// With the game's secret, a program that cannot prove it holds the game cannot end it either:
// its connection is closed, the log says so once, and the game stays held for the real peer.
TEST(Resume, AProgramThatCannotProveItHoldsTheGameIsRefusedAndTheGameStaysHeld) {
    struct Case {
        const char* name;
        std::function<void(CutPair&)> whileDown;
        const char* firstLineOfB = nullptr;
    };
    auto plain = [](CutPair& p) {
        p.b.st.router.EndGame();
        p.b.st.router.SetLocalExtensions(ExtensionSet::None());
    };
    const std::vector<Case> cases = {
        {"B comes back without extensions and plays", plain, "setlife 1 3"},
        {"B comes back without extensions and waits", plain},
        {"B gave the game up", [](CutPair& p) { p.b.st.router.EndGame(); }},
        {"B comes back without sync", [](CutPair& p) {
             p.b.st.router.EndGame();
             p.b.st.router.SetLocalExtensions(WithoutSync());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutPair p(kAll, kAll, 11);
        p.Connect();
        SetUpGame(p.a, p.b, [&] { p.Settle(); });
        ASSERT_TRUE(p.a.st.router.Secret().Agreed());
        std::vector<std::string> failedA;
        p.a.st.router.resumeFailed.Add([&](const std::string& why) { failedA.push_back(why); });
        const std::string held = CanonicalDump(p.a.st.table);
        p.Cut();
        p.Settle();
        c.whileDown(p);
        for (int attempt = 0; attempt < 2; ++attempt) {
            p.Connect();
            if (c.firstLineOfB != nullptr)
                p.b.st.router.SendCommand(c.firstLineOfB);
            p.Settle();
            EXPECT_EQ(p.a.st.router.ConnectType(), kConnectNone);
        }
        EXPECT_TRUE(failedA.empty());
        EXPECT_TRUE(p.a.st.router.CommandsHeld());
        EXPECT_TRUE(p.a.st.router.Stream().Active());
        EXPECT_EQ(CanonicalDump(p.a.st.table), held);
        EXPECT_EQ(LogLinesWith(p.a.st.display, Resume::kRefusedText).size(), 1u);
    }
}

// Side a, with the extensions, plays lines of a game over link (a peer that offered resume)
// until the link is lost, then connects again and gets the peer's offer.
void LoseAndReconnect(Side& a, RecordingLink& link, size_t lines) {
    a.st.router.SetLocalExtensions(kAll);
    a.st.router.SetConnection(kConnectInternet, &link);
    a.st.router.HandleIncoming("oppmsg ext offer 00000001 resume");
    a.st.table.InitTable();
    a.st.table.GameMode = kModeConnected;
    a.st.router.BeginGame();
    for (size_t i = 0; i < lines; ++i) a.st.router.SendCommand("msg x");
    a.st.router.SetConnectType(kConnectNone);
    ASSERT_TRUE(a.st.router.CommandsHeld());
    link.sent.clear();
    a.st.router.SetConnection(kConnectInternet, &link);
    a.st.router.HandleIncoming("oppmsg ext offer 00000002 resume");
}

// A peer that holds no game must not leave one that does waiting: it answers "noresume"; one
// that answers nothing at all runs into the time limit.
TEST(Resume, APeerThatNeverAnswersRunsIntoTheTimeLimit) {
    sim::VirtualClock clock;
    sim::VirtualTimer timer(clock);
    Side a;
    a.st.router.SetTimer(timer);
    RecordingLink link;
    LoseAndReconnect(a, link, 1);
    ASSERT_EQ(link.sent.size(), 2u);
    EXPECT_EQ(link.sent[1], "oppmsg ext resume " + Hex64(a.st.router.Stream().GameId()) + " 0");
    clock.RunUntil([&] { return !a.st.router.CommandsHeld(); });
    EXPECT_EQ(clock.Now(), static_cast<sim::VirtualClock::Time>(Resume::kTimeLimitMs) * 1000);
    EXPECT_EQ(a.st.display.log.back(),
              "The opponent did not answer in time; the game cannot be resumed.");
    EXPECT_EQ(link.sent.back(), "oppmsg ext noresume");

    // Asked to resume while it holds nothing, a side says so at once.
    Side idle;
    RecordingLink idleLink;
    idle.st.router.SetLocalExtensions(kAll);
    idle.st.router.SetConnection(kConnectInternet, &idleLink);
    idle.st.router.HandleIncoming("oppmsg ext offer 00000003 resume");
    idle.st.router.HandleIncoming("oppmsg ext resume 0011223344556677 5");
    EXPECT_EQ(idleLink.sent.back(), "oppmsg ext noresume");
    EXPECT_TRUE(idle.st.display.log.empty());
}

TEST(Resume, LinesTooOldToSendAgainAreSaidToBeLost) {
    Side a;
    RecordingLink link;
    LoseAndReconnect(a, link, GameStream::kMaxKeptLines + 1);
    link.sent.clear();
    a.st.router.HandleIncoming("oppmsg ext resume " + Hex64(a.st.router.Stream().GameId()) + " 0");
    EXPECT_EQ(a.st.display.log.back(),
              "Some lines of the game were lost on the way; the game cannot be resumed.");
    EXPECT_EQ(link.sent, std::vector<std::string>{"oppmsg ext noresume"});
}

// A side with the extension off is a plain peer; the other sees that and keeps the plain rules,
// and the plain side's log is line for line what it would be against another plain program.
TEST(Resume, WithTheExtensionOffOnOneSideALostLinkIsAPlainOne) {
    std::vector<std::string> plainLogs[2];
    int plainBeeps[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        CutPair p(run == 0 ? kAll : ExtensionSet::None(), ExtensionSet::None(), 11);
        p.Connect();
        SetUpGame(p.a, p.b, [&] { p.Settle(); });
        Player ann(1), bob(2);
        for (int i = 0; i < 20; ++i) {
            Act(p.a, ann);
            Act(p.b, bob);
        }
        p.Settle();
        p.Cut();
        p.Settle();
        EXPECT_FALSE(p.a.st.router.CommandsHeld());
        EXPECT_EQ(p.a.st.display.log.back(), "The opponent closed the connection.");
        p.Connect();
        p.Settle();
        for (int i = 0; i < 20; ++i) {
            Act(p.a, ann);
            Act(p.b, bob);
        }
        p.Settle();
        EXPECT_FALSE(p.a.st.router.ExtensionActive(Extension::Resume));
        plainLogs[run] = p.b.st.display.log;
        plainBeeps[run] = p.b.st.display.beeps;
    }
    EXPECT_EQ(plainLogs[0], plainLogs[1]);
    EXPECT_EQ(plainBeeps[0], plainBeeps[1]);
}

// Over the modem link one side may close its port and open it again while the other never
// noticed: the new numbering from id 1 tells it, and the game resumes the same way.
TEST(Resume, OverTheModemLinkAfterOneSideClosedAndReopenedItsPort) {
    ExtensionSet ext = kAll;
    ModemPair p(9600, ext, ext);
    SetUpGame(p.a, p.b, [&] { p.clock.RunUntil([&] { return p.clock.Idle(); }); });
    Player ann(1), bob(2);
    Random rng;
    rng.Seed(3);
    for (int round = 0; round < 12; ++round) {
        for (int i = 0; i < 6; ++i) {
            Act(p.a, ann);
            Act(p.b, bob);
        }
        // Some frames are still on the line or waiting for their acknowledgement.
        p.clock.RunUntil([] { return false; }, static_cast<std::uint64_t>(rng.Below(40)));
        Side& closer = round % 2 == 0 ? p.a : p.b;
        ISerialPort& port = round % 2 == 0 ? p.line.A() : p.line.B();
        ModemLink& link = round % 2 == 0 ? p.la : p.lb;
        closer.st.router.Disconnect();
        ASSERT_TRUE(closer.st.router.CommandsHeld());
        p.clock.RunUntil([&] { return false; }, 200);  // the other side repeats into nothing
        port.Open();
        closer.st.router.SetConnection(kConnectModem, &link);
        p.clock.RunUntil([&] {
            return !p.a.st.router.CommandsHeld() && !p.b.st.router.CommandsHeld() &&
                   p.la.OutDatMsgQueue.empty() && p.lb.OutDatMsgQueue.empty();
        });
        ASSERT_EQ(p.a.st.router.LinkStatus(), Resume::kResumedText) << "round " << round;
        ASSERT_EQ(p.b.st.router.LinkStatus(), Resume::kResumedText) << "round " << round;
        ExpectEqualTables(p.a, p.b);
    }
    p.clock.RunUntil([&] { return p.la.OutDatMsgQueue.empty() && p.lb.OutDatMsgQueue.empty(); });
    EXPECT_EQ(LogLinesWith(p.b.st.display, "A-"), ann.sentMessages);
    EXPECT_EQ(LogLinesWith(p.a.st.display, "B-"), bob.sentMessages);
    ExpectEqualTables(p.a, p.b);
}

}  // namespace
}  // namespace tabrillo

namespace tabrillo {
namespace {

// A link on which a side waited for the call, as the internet link's listening side does.
class WaitedLink : public RecordingLink {
  public:
    explicit WaitedLink(Router* router) : RecordingLink(router) {}
    bool WaitedForCall() const override { return true; }
};

// The words after "oppmsg ext VERB " of the last such line sent, or "".
std::string LastExt(const std::vector<std::string>& sent, const std::string& verb) {
    const std::string prefix = "oppmsg ext " + verb + " ";
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
        if (it->rfind(prefix, 0) == 0)
            return it->substr(prefix.size());
    }
    return {};
}

// Whoever reaches the port of a side that holds a game with a secret cannot end it, take it over
// or read it: a wrong proof, a proof from an earlier connection, a lying count and a game line
// are each refused without a line of the game going out; the real peer resumes afterwards.
TEST(Resume, StrangersAreRefusedAndTheRealPeerResumesAfterwards) {
    CutPair p(kAll, kAll, 21);
    p.Connect();
    SetUpGame(p.a, p.b, [&] { p.Settle(); });
    p.a.st.router.SendCommand("setlife 1 17");
    p.Settle();
    p.Cut();
    p.Settle();
    Router& a = p.a.st.router;
    ASSERT_TRUE(a.CommandsHeld());
    const std::string held = CanonicalDump(p.a.st.table);
    const std::string game = Hex64(a.Stream().GameId());
    const std::string challenge(64, 'c');

    // A proof B really gave on an earlier connection, to replay.
    std::string oldProof;
    {
        WaitedLink link(&a);
        a.SetConnection(kConnectInternet, &link);
        a.HandleIncoming("oppmsg ext offer 0badcafe resume actions sync");
        const std::string ours = LastExt(link.sent, "challenge");
        ASSERT_EQ(ours.size(), 64u);
        oldProof = p.b.st.router.Secret().Proof(ours, "0badcafe", a.OwnSession());
        a.HandleIncoming("oppmsg ext proof " + oldProof);
        EXPECT_FALSE(LastExt(link.sent, "resume").empty());  // proven: the exchange began
        a.SetConnectType(kConnectNone);
    }
    ASSERT_TRUE(a.CommandsHeld());
    struct Attempt {
        std::vector<std::string> lines;
        bool closedAtOnce;  // else it is closed when the time for a proof runs out
        bool offers = true;
    };
    const std::vector<Attempt> attempts = {
        {{"oppmsg ext challenge " + challenge, "oppmsg ext proof " + std::string(64, '0')}, true},
        {{"oppmsg ext challenge " + challenge, "oppmsg ext proof " + oldProof}, true},
        {{"oppmsg ext resume " + game + " 999999"}, true},
        {{"oppmsg ext resume " + game + " 999999"}, true, false},
        {{"oppmsg ext noresume"}, true},
        {{"setlife 1 0"}, true},
        {{"oppmsg ext resent 999999", "oppmsg ext digest 0 0 0"}, false},
    };
    for (const auto& [lines, closedAtOnce, offers] : attempts) {
        SCOPED_TRACE(lines.front() + (offers ? "" : " (no offer)"));
        WaitedLink link(&a);
        a.SetConnection(kConnectInternet, &link);
        if (offers)
            a.HandleIncoming("oppmsg ext offer 0badcafe resume actions sync");
        for (const std::string& l : lines) {
            if (a.ConnectType() != kConnectNone)
                a.HandleIncoming(l);
        }
        EXPECT_EQ(link.disconnects, closedAtOnce ? 1 : 0);
        if (a.ConnectType() != kConnectNone)
            a.SetConnectType(kConnectNone);  // a stranger that stops talking is closed in time
        // Nothing of the game went out: no proof of ours, no resume, no line again.
        for (const std::string& sent : link.sent)
            EXPECT_TRUE(sent.rfind("oppmsg ext offer ", 0) == 0 || sent.rfind("oppmsg ext challenge ", 0) == 0) << sent;
        EXPECT_TRUE(a.CommandsHeld());
        EXPECT_EQ(CanonicalDump(p.a.st.table), held);
    }
    EXPECT_EQ(LogLinesWith(p.a.st.display, Resume::kRefusedText).size(), 1u);

    // The real opponent comes back and the game goes on.
    p.Connect();
    p.Settle();
    EXPECT_FALSE(a.CommandsHeld());
    EXPECT_EQ(p.a.st.display.log.back(), "Game resumed.");
    ExpectEqualTables(p.a, p.b);
}

}  // namespace
}  // namespace tabrillo
