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

}  // namespace
}  // namespace tabrillo
