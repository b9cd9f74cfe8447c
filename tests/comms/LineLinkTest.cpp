#include <gtest/gtest.h>

#include "CommsFixtures.h"
#include "comms/LineLink.h"

namespace tabrillo {
namespace {

using testing::Stack;

class FakeSocket : public IStreamSocket {
  public:
    bool Write(std::string_view data) override {
        if (fail)
            return false;
        sent += data;
        return true;
    }
    void Close() override { ++closes; }
    std::string sent;
    bool fail = false;
    int closes = 0;
};

class LineLinkTest : public ::testing::Test {
  protected:
    LineLinkTest() { s.router.SetConnection(kConnectInternet, &link); }
    Stack s;
    FakeSocket socket;
    LineLink link{s.router, socket};
};

TEST_F(LineLinkTest, LinesGoOutWithCrLfAndEmptyOnesNotAtAll) {
    s.router.SendCommand("msg one");
    link.txtSend("");
    s.router.SendToPeer("oppmsg 4 iamhere");
    EXPECT_EQ(socket.sent, "msg one\r\noppmsg 4 iamhere\r\n");
    // Each would show as a different break on the two tables, or arrive as two lines.
    for (const char* broken : {"msg a\r\nmsg b", "msg a\rmsg b", "msg a\nmsg b", "\r", "msg a\n"}) {
        SCOPED_TRACE(Printable(broken));
        const size_t logBefore = s.display.log.size();
        link.txtSend(broken);
        EXPECT_EQ(socket.sent, "msg one\r\noppmsg 4 iamhere\r\n");
        ASSERT_EQ(s.display.log.size(), logBefore + 1);
        EXPECT_EQ(s.display.log.back(), "Not sent: the line holds a line break.");
    }
}

TEST_F(LineLinkTest, ReceivedLinesRunInOrderWithoutAnyCheck) {
    s.router.SetSetupRunning(true);
    link.OnReceived("msg fir");
    EXPECT_TRUE(s.display.log.empty());
    link.OnReceived("st\r\nmsg second\r\n\r\nmsg third\r\nGarbled!\r\noppmsg 2 1\r\n");
    EXPECT_EQ(s.display.log,
              (std::vector<std::string>{"first", "second", "third", "Illegal command received."}));
    EXPECT_EQ(s.router.OppMsg(2), "1");
    EXPECT_TRUE(socket.sent.empty());  // nothing is sent back
}

TEST_F(LineLinkTest, PeerCloseAndFailedSendEndTheConnectionWithOneLogLine) {
    link.OnPeerClosed();
    EXPECT_EQ(s.router.ConnectType(), kConnectNone);
    EXPECT_EQ(s.display.log, std::vector<std::string>{"The opponent closed the connection."});
    s.router.SendCommand("msg after");  // dropped, no second report
    EXPECT_EQ(s.display.log.size(), 2u);

    link.OnConnected();
    s.router.SetConnection(kConnectInternet, &link);
    socket.fail = true;
    s.router.SendCommand("msg lost");
    EXPECT_EQ(s.router.ConnectType(), kConnectNone);
    EXPECT_EQ(s.display.log.back(), "Sending failed; the connection is closed.");
}

TEST_F(LineLinkTest, OwnDisconnectClosesQuietlyAndKeepsTheBuffer) {
    link.OnReceived("partial");
    link.cmdDisconnect();
    link.OnPeerClosed();  // the close we caused
    EXPECT_EQ(socket.closes, 1);
    EXPECT_EQ(s.router.ConnectType(), kConnectNone);
    EXPECT_TRUE(s.display.log.empty());
    EXPECT_EQ(link.InBuffer(), "partial");
}

TEST_F(LineLinkTest, OverlongLineIsDiscardedWithOneLogLine) {
    link.OnReceived(std::string(LineBuffer::kMaxLine + 10, 'x'));
    link.OnReceived(std::string(1000, 'x') + "\r\nmsg fine\r\n");
    EXPECT_EQ(s.display.log,
              (std::vector<std::string>{
                  "Received a line longer than 1 MiB without its end; discarded.", "fine"}));
}

// A broken last line of a dropped connection must not be glued onto the next one.
TEST_F(LineLinkTest, ANewConnectionStartsWithAnEmptyReceiveBuffer) {
    s.table.InitTable();
    s.table.LoadDecks(testing::DeckText("Ann", 1));
    link.OnReceived("say 1 hel");
    link.OnPeerClosed();
    s.router.SetConnection(kConnectInternet, &link);
    EXPECT_EQ(link.InBuffer(), "");
    link.OnReceived("say 1 world\r\n");
    EXPECT_EQ(s.display.log.back(), "Ann says: 'world'");
}

// A burst is handled in slices: each Drain stops when the slice ends, asks to be called again,
// and the lines run in order, every one of them, across the slices.
TEST_F(LineLinkTest, ABurstRunsInSlicesInOrderWithoutLosingALine) {
    int budget = 0;
    int laterCalls = 0;
    link.SetSlicing([&] { return budget-- > 0; }, [&] { ++laterCalls; });
    std::string burst;
    constexpr int kLines = 10'000;
    for (int i = 0; i < kLines; ++i) burst += "msg " + std::to_string(i) + "\r\n";
    budget = 100;
    link.OnReceived(burst);
    EXPECT_EQ(s.display.log.size(), 100u);
    EXPECT_FALSE(link.Idle());  // the socket's owner reads no more meanwhile
    EXPECT_EQ(laterCalls, 1);
    int slices = 1;
    while (!link.Idle()) {
        budget = 1000;
        link.Pump();
        ++slices;
    }
    EXPECT_EQ(slices, 11);
    EXPECT_EQ(laterCalls, 10);
    ASSERT_EQ(s.display.log.size(), static_cast<size_t>(kLines));
    for (int i = 0; i < kLines; ++i) EXPECT_EQ(s.display.log[static_cast<size_t>(i)], std::to_string(i));

    // A close from the peer behind a backlog comes after the backlog's lines.
    budget = 3;
    link.OnReceived("msg a\r\nmsg b\r\nmsg c\r\nmsg d\r\nmsg e\r\n");
    link.OnPeerClosed();
    EXPECT_EQ(s.router.ConnectType(), kConnectInternet);
    budget = 100;
    link.Pump();
    EXPECT_EQ(s.display.log.back(), "The opponent closed the connection.");
    EXPECT_EQ(s.display.log[s.display.log.size() - 2], "e");
    EXPECT_EQ(s.router.ConnectType(), kConnectNone);
}

}  // namespace
}  // namespace tabrillo
