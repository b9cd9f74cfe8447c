/*
 * Drives a Router by hand, with a RecordingLink standing in for the peer so that what would go out
 * can be read back from its list of sent lines. A line given to SendCommand runs on the local
 * table first and then goes to the link, while one given to HandleIncoming runs without going out
 * again. Incoming "oppmsg" lines take another path: they are parsed into numbered slots, where
 * they wait until a setup takes them. No router or link is shared between tests, so slots, counts
 * and logs start empty.
 */
#include <gtest/gtest.h>

#include "CommsFixtures.h"

namespace tabrillo {
namespace {

using testing::RecordingLink;
using testing::Stack;

TEST(Router, SendCommandExecutesLocallyThenSendsUnchanged) {
    Stack s;
    RecordingLink link;
    s.router.SetConnection(kConnectInternet, &link);
    s.table.InitTable();
    s.table.GameMode = kModeSolitaire;  // sent even in a solitaire game
    s.table.LoadDecks(testing::DeckText("Ann", 3));
    s.router.SendCommand("  setlife 1 17");
    EXPECT_EQ(s.table.Players[1].Life, 17);
    // The two leading spaces are still there: the executor copes with them, but the peer gets the
    // line as it was typed.
    ASSERT_EQ(link.sent, std::vector<std::string>{"  setlife 1 17"});
    // A line the executor rejects goes out all the same.
    s.router.SendCommand("NextTurn");
    EXPECT_EQ(s.display.log.back(), "Illegal command received.");
    EXPECT_EQ(link.sent.back(), "NextTurn");
}

TEST(Router, NothingIsSentWhileNotConnected) {
    Stack s;
    RecordingLink link;
    // The link is registered but the type is none, which shows that the connection type decides
    // about sending, not the presence of a link.
    s.router.SetConnection(kConnectNone, &link);
    s.router.SendCommand("msg hello");
    s.router.SendToPeer("oppmsg 4 iamhere");
    EXPECT_TRUE(link.sent.empty());
    // "hello" being last also shows that SendToPeer leaves no line in the local log.
    EXPECT_EQ(s.display.log.back(), "hello");  // executed locally all the same
}

TEST(Router, ReceivedLineIsExecutedOnceAndNeverSentBack) {
    Stack s;
    RecordingLink link;
    s.router.SetConnection(kConnectModem, &link);
    s.router.HandleIncoming("msg from the peer");
    EXPECT_EQ(testing::LogLinesWith(s.display, "from the peer").size(), 1u);
    EXPECT_TRUE(link.sent.empty());
}

TEST(Router, SetupRepliesGoToTheirSlots) {
    struct Case {
        const char* line;
        int slot;  // 0: ignored by every slot
        const char* text;
    };
    // The parsing rules by example: spaces before the slot number are skipped and exactly one
    // after it is removed, so "oppmsg   3  two" leaves " two" in slot 3. The twenty-digit number
    // is too large for 64 bits and must be ignored, not wrapped into a valid slot.
    const Case cases[] = {
        {"oppmsg 4 iamhere", 4, "iamhere"},
        {"oppmsg 2 1", 2, "1"},
        {"oppmsgs 1 x", 1, "x"},  // the first token is discarded whole
        {"oppmsg 1 \"Ann\" \"Forest\"  \"Big  Name\" ", 1, "\"Ann\" \"Forest\"  \"Big  Name\" "},
        {"oppmsg   3  two", 3, " two"},  // only the single space after the slot goes
        {"oppmsg", 0, ""},               // slot missing
        {"oppmsg x hello", 0, ""},       // not a number
        {"oppmsg 1x hello", 0, ""},
        {"oppmsg -1 hello", 0, ""},
        {"oppmsg 0 hello", 0, ""},  // outside 1..4
        {"oppmsg 5 hello", 0, ""},
        {"oppmsg 99999999999999999999 hi", 0, ""},
        {"oppmsg \"1\" hello", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Stack s;
        // Slots 1 to 3 take replies only while a setup runs; without this the valid cases for them
        // would be dropped too.
        s.router.SetSetupRunning(true);
        int notified = 0;
        s.router.oppMsgStored.Add([&](int slot) {
            EXPECT_EQ(slot, c.slot);
            ++notified;
        });
        s.router.HandleIncoming(c.line);
        for (int slot = 1; slot <= 4; ++slot) {
            EXPECT_EQ(s.router.HasOppMsg(slot), slot == c.slot);
            EXPECT_EQ(s.router.OppMsg(slot), slot == c.slot ? c.text : "");
        }
        EXPECT_EQ(notified, c.slot == 0 ? 0 : 1);
        EXPECT_TRUE(s.display.log.empty());  // never executed, never shown
        EXPECT_EQ(s.display.beeps, 0);
    }
}

TEST(Router, RepliesInOneSlotWaitTheirTurnAndAnEmptyReplyEmptiesTheSlot) {
    Stack s;
    s.router.SetSetupRunning(true);
    s.router.HandleIncoming("oppmsg 1 \"Ann\" \"Forest\" ");
    s.router.HandleIncoming("oppmsg 1 setupok");
    // OppMsg only looks at the oldest reply, whereas TakeOppMsg removes it and brings the next one
    // forward.
    EXPECT_EQ(s.router.OppMsg(1), "\"Ann\" \"Forest\" ");
    EXPECT_EQ(s.router.TakeOppMsg(1), "\"Ann\" \"Forest\" ");
    EXPECT_EQ(s.router.TakeOppMsg(1), "setupok");
    EXPECT_EQ(s.router.TakeOppMsg(1), std::nullopt);

    s.router.HandleIncoming("oppmsg 4 iamhere");
    EXPECT_EQ(s.router.OppMsg(4), "iamhere");
    s.router.HandleIncoming("oppmsg 4");
    EXPECT_FALSE(s.router.HasOppMsg(4));
    EXPECT_EQ(s.router.OppMsg(4), "");
    // Slots outside 1..4 read as empty instead of failing.
    EXPECT_EQ(s.router.OppMsg(0), "");
    EXPECT_EQ(s.router.TakeOppMsg(7), std::nullopt);
}

TEST(Router, DisconnectUsesTheActiveLinkOnlyWhenConnected) {
    Stack s;
    RecordingLink link(&s.router);
    std::vector<Int16> changes;
    s.router.connectTypeChanged.Add([&](Int16 t) { changes.push_back(t); });
    s.router.Disconnect();
    EXPECT_EQ(link.disconnects, 0);
    s.router.SetConnection(kConnectInternet, &link);
    s.router.Disconnect();
    EXPECT_EQ(link.disconnects, 1);
    EXPECT_EQ(s.router.ConnectType(), kConnectNone);
    EXPECT_EQ(s.router.CommForm(), &link);  // kept until the next connection
    // Just two changes are recorded, so the first Disconnect, made while unconnected, told nobody.
    EXPECT_EQ(changes, (std::vector<Int16>{kConnectInternet, kConnectNone}));
}

// A flood of setup replies while no setup runs is dropped, counted and told once; during a setup
// each slot keeps only a few replies and all of them a bounded number of bytes.
TEST(Router, SetupRepliesAreTakenOnlyWhileASetupRunsAndOnlyAFew) {
    Stack s;
    RecordingLink link;
    s.router.SetConnection(kConnectInternet, &link);
    const std::string big(1000, 'x');
    for (int i = 0; i < 20'000; ++i) s.router.HandleIncoming("oppmsg " + std::to_string(1 + i % 3) + " " + big);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(s.router.HasOppMsg(slot));
    EXPECT_TRUE(s.display.log.empty());  // not a line per reply
    // Slot 4 (the announcement) counts at any time, but only its latest reply.
    s.router.HandleIncoming("oppmsg 4 " + big);
    s.router.HandleIncoming("oppmsg 4 iamhere");
    EXPECT_EQ(s.router.TakeOppMsg(4), "iamhere");
    EXPECT_FALSE(s.router.HasOppMsg(4));
    s.router.SetSetupRunning(true);
    // The drops are reported in one line when a setup starts. The slot 4 reply that was replaced
    // is not in the 20000.
    EXPECT_EQ(s.display.log,
              std::vector<std::string>{
                  "Discarded 20000 setup replies that no new game was waiting for."});

    // The earliest replies win: once the slot is full, later ones are dropped. Taking them all out
    // again leaves the byte limit, shared by the slots, free for the next burst.
    for (int i = 0; i < 10; ++i) s.router.HandleIncoming("oppmsg 2 " + std::to_string(i));
    for (size_t i = 0; i < Router::kMaxRepliesPerSlot; ++i)
        EXPECT_EQ(s.router.TakeOppMsg(2), std::to_string(i));
    EXPECT_FALSE(s.router.HasOppMsg(2));
    // With the 9 characters of "oppmsg 1 " in front, the line is kMaxLine - 11 long and so still
    // within the line limit.
    const std::string deck(LineBuffer::kMaxLine - 20, 'd');
    for (int i = 0; i < 4; ++i) s.router.HandleIncoming("oppmsg 1 " + deck);
    int kept = 0;
    while (s.router.TakeOppMsg(1)) ++kept;
    EXPECT_EQ(kept, static_cast<int>(Router::kMaxReplyBytes / deck.size()));
    s.router.SetConnectType(kConnectNone);
    // The count began anew after the first report. These 8 are what the two bursts lost: 10 + 4
    // replies sent, less the 6 that were taken.
    EXPECT_EQ(s.display.log.back(), "Discarded 8 setup replies that no new game was waiting for.");
}

}  // namespace
}  // namespace tabrillo
