/*
 * Plays two complete stacks against each other in one process, over loopback TCP and over two
 * bridged pseudo-terminals. Each router must be given its link through SetConnection before
 * PlayAGame runs: the TCP game does this from the connected signal, the modem game by hand once
 * both ports are open. PlayAGame then finishes the handshake, sends lines both ways and compares
 * the two tables. Both ends share one thread and one event loop, so what one side sends takes
 * effect on the other while RunUntil turns that loop.
 */
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <cstdlib>

#include "CommsFixtures.h"
#include "QtLinkFixtures.h"
#include "comms/Handshake.h"
#include "comms/qt/frmModemComm.h"
#include "comms/qt/frmNetComm.h"

namespace tabrillo {
namespace {

using testing::DeckText;
using testing::DumpFromSeatOf;
using testing::LogLinesWith;
using testing::PtyBridge;
using testing::QtSide;
using testing::RunUntil;
using testing::Stack;
using testing::App;

// Handshake, then lines both ways; both tables must end equal.
void PlayAGame(QtSide& a, QtSide& b, int lines) {
    // Fixed, unequal lots make the outcome repeatable: with 2 against 1, side a must finish with
    // 2.
    a.hs.drawLot = [] { return 2; };
    b.hs.drawLot = [] { return 1; };
    ASSERT_TRUE(a.hs.Start(DeckText("Ann", 15)));
    ASSERT_TRUE(b.hs.Start(DeckText("Bob", 15)));
    ASSERT_TRUE(RunUntil([&] { return !a.finished.empty() && !b.finished.empty(); }));
    EXPECT_EQ(a.finished, std::vector<Int16>{2});
    for (int i = 0; i < lines; ++i) {
        a.st.router.SendCommand("msg a" + std::to_string(i));
        b.st.router.SendCommand("setlife 1 " + std::to_string(i % 50));
    }
    const std::string last = "a" + std::to_string(lines - 1);
    ASSERT_TRUE(RunUntil([&] {
        return !LogLinesWith(b.st.display, last).empty() &&
               b.st.table.Players[1].Life == a.st.table.Players[1].Life;
    }));
    // The condition never holds, so this runs the loop for the full 200 ms and its false result is
    // ignored.
    RunUntil([] { return false; }, 200);  // let anything still on the way arrive
    // The exact count catches a line run twice as well as one lost.
    EXPECT_EQ(LogLinesWith(b.st.display, "a").size(), static_cast<size_t>(lines));
    EXPECT_EQ(CanonicalDump(a.st.table), DumpFromSeatOf(b.st.table, a.st.table));
}

TEST(QtTcp, TwoStacksPlayOverLoopbackAndAPeerCloseIsNoticed) {
    App();
    QtSide a, b;
    frmNetComm na(a.st.router), nb(b.st.router);
    QObject::connect(&na, &frmNetComm::connected,
                     [&] { a.st.router.SetConnection(kConnectInternet, &na); });
    QObject::connect(&nb, &frmNetComm::connected,
                     [&] { b.st.router.SetConnection(kConnectInternet, &nb); });
    // Port 0 lets the system pick a free port, so the number is read back now, while the listener
    // is still open.
    ASSERT_TRUE(nb.Listen(0));
    const quint16 port = nb.ListeningPort();
    na.Call("127.0.0.1", port);
    ASSERT_TRUE(
        RunUntil([&] { return a.st.router.ConnectType() == 2 && b.st.router.ConnectType() == 2; }));
    EXPECT_FALSE(nb.IsListening());  // exactly one caller
    // The wait blocks without needing nb to react: with the listener closed, the system itself
    // turns the connection down.
    QTcpSocket intruder;
    intruder.connectToHost("127.0.0.1", port);
    EXPECT_FALSE(intruder.waitForConnected(2000));

    PlayAGame(a, b, 500);

    a.st.router.Disconnect();
    EXPECT_EQ(a.st.router.ConnectType(), kConnectNone);
    // Side a is disconnected as soon as its call returns, but b learns of the close only through
    // the event loop.
    ASSERT_TRUE(RunUntil([&] { return b.st.router.ConnectType() == kConnectNone; }));
    EXPECT_EQ(LogLinesWith(b.st.display, "The opponent closed the connection.").size(), 1u);
    b.st.router.SendCommand("msg after close");  // dropped, no crash
}

TEST(QtTcp, ListensOnIpv6TooAndRefusesFurtherCallers) {
    App();
    Stack sa, sb;
    frmNetComm na(sa.router), nb(sb.router);
    bool up = false;
    QObject::connect(&nb, &frmNetComm::connected, [&] { up = true; });
    ASSERT_TRUE(nb.Listen(0));
    const quint16 port = nb.ListeningPort();
    QTcpSocket probe;
    probe.connectToHost("::1", port);
    if (!probe.waitForConnected(3000))
        GTEST_SKIP() << "no IPv6 loopback here";
    // The system can complete the probe's connection before nb has handled it. Waiting for the
    // signal makes sure the probe has taken the single place before na calls.
    ASSERT_TRUE(RunUntil([&] { return up; }));
    QString why;
    QObject::connect(&na, &frmNetComm::failed, [&](const QString& w) { why = w; });
    na.Call("127.0.0.1", port);
    ASSERT_TRUE(RunUntil([&] { return !why.isEmpty(); }));
    EXPECT_FALSE(na.IsConnected());
}

TEST(QtModem, TwoStacksPlayOverAPseudoTerminalPair) {
    // The application must exist before the bridge, whose socket notifiers need its event
    // dispatcher.
    App();
    PtyBridge bridge;
    ASSERT_TRUE(bridge.ok());
    setenv("TABRILLO_COMM3", bridge.Device(0).c_str(), 1);
    setenv("TABRILLO_COMM4", bridge.Device(1).c_str(), 1);
    EXPECT_EQ(QtSerialPort::DeviceForPort(3).toStdString(), bridge.Device(0));
    // Port 2 must have no override here, so that the fallback name is tested; it counts from zero,
    // hence ttyS1.
    unsetenv("TABRILLO_COMM2");
    EXPECT_EQ(QtSerialPort::DeviceForPort(2), "/dev/ttyS1");

    QtSide a, b;
    frmModemComm ma(a.st.router), mb(b.st.router);
    ma.ModemComm().SetPortNumber(3);
    mb.ModemComm().SetPortNumber(4);
    ASSERT_TRUE(ma.ModemComm().Open()) << ma.ModemComm().LastError().toStdString();
    ASSERT_TRUE(mb.ModemComm().Open()) << mb.ModemComm().LastError().toStdString();
    EXPECT_EQ(ma.ModemComm().Device().baudRate(), 9600);

    // Before the user declares the connection made, the modem's words go to the terminal.
    QByteArray terminal;
    QObject::connect(&ma, &frmModemComm::terminalReceived,
                     [&](const QByteArray& c) { terminal += c; });
    bridge.SayTo(0, "CONNECT 9600\r\n");
    ASSERT_TRUE(RunUntil([&] { return terminal.contains("CONNECT 9600\r\n"); }));
    EXPECT_TRUE(ma.Link().InBuffer().empty());

    // Both sides are declared with no event loop turn in between. A frame reaching a side not yet
    // connected would go to its terminal and be left unacknowledged until the timer repeated it.
    a.st.router.SetConnection(kConnectModem, &ma);
    b.st.router.SetConnection(kConnectModem, &mb);
    PlayAGame(a, b, 100);
    EXPECT_EQ(a.st.router.CommErrorCount, 0);
    // Equal ids mean nothing is still waiting for an acknowledgement: sending frame 1 moves the
    // outgoing id to 2, and "a0001" brings the other to 2 as well.
    EXPECT_EQ(ma.Link().InAckMsgID, ma.Link().HighestOutDatMsgID);

    // Hanging up on a device without modem lines does not fail.
    a.st.router.Disconnect();
    EXPECT_EQ(a.st.router.ConnectType(), kConnectNone);
    EXPECT_FALSE(ma.ModemComm().IsOpen());
}

TEST(QtModem, ErrorsAreSignalledWithTheCount) {
    App();
    PtyBridge bridge;
    ASSERT_TRUE(bridge.ok());
    setenv("TABRILLO_COMM1", bridge.Device(0).c_str(), 1);
    Stack s;
    frmModemComm m(s.router);
    m.ModemComm().SetPortNumber(1);
    ASSERT_TRUE(m.ModemComm().Open());
    s.router.SetConnection(kConnectModem, &m);
    std::vector<int> counts;
    QObject::connect(&m, &frmModemComm::commErrorSignalled, [&](int n) { counts.push_back(n); });
    // Two different faults: an unknown header letter, then a data frame too short to hold its
    // fixed fields. Neither is acknowledged, so no peer is needed at the other end.
    bridge.SayTo(0, "garbage\r\nd0001\r\n");
    ASSERT_TRUE(RunUntil([&] { return counts.size() == 2; }));
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    // The second is counted, and logged only at the tenth or a minute after the first.
    EXPECT_EQ(LogLinesWith(s.display, "Comm error "), (std::vector<std::string>{"Comm error 1"}));
}

}  // namespace
}  // namespace tabrillo
