// The Qt links under a flood, on a noisy line, and over a port closed and opened again.
#include <gtest/gtest.h>
#include <QTcpSocket>
#include <cstdlib>

#include "QtLinkFixtures.h"
#include "comms/qt/frmModemComm.h"
#include "comms/qt/frmNetComm.h"
#include "core/table/Random.h"

namespace tabrillo {
namespace {

using testing::App;
using testing::DeckText;
using testing::DumpFromSeatOf;
using testing::LogLinesWith;
using testing::PtyBridge;
using testing::QtSide;
using testing::RunUntil;
using testing::Stack;

// A burst from the peer runs in slices: the event loop turns between them, what waits in memory
// stays within one read, and every line runs in order.
TEST(QtTcpFlood, ABurstRunsInSlicesWhileTheEventLoopTurns) {
    App();
    Stack s;
    frmNetComm net(s.router);
    QObject::connect(&net, &frmNetComm::connected,
                     [&] { s.router.SetConnection(kConnectInternet, &net); });
    ASSERT_TRUE(net.Listen(0));
    QTcpSocket peer;
    peer.connectToHost("127.0.0.1", net.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return s.router.ConnectType() == kConnectInternet; }));

    constexpr int kLines = 300'000;
    QByteArray burst;
    for (int i = 0; i < kLines; ++i) burst += "msg " + QByteArray::number(i) + "\r\n";
    peer.write(burst);
    int turns = 0;
    size_t mostWaiting = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (s.display.log.size() < static_cast<size_t>(kLines))
            ++turns;
        mostWaiting = std::max(mostWaiting, net.Link().PendingLines());
    });
    ticker.start(0);
    ASSERT_TRUE(RunUntil([&] { return s.display.log.size() >= static_cast<size_t>(kLines); },
                         120'000));
    ticker.stop();
    // Other events were served between the slices, not only after the burst.
    EXPECT_GE(turns, 10);
    // At most the lines of one read wait: "msg N" lines are at least 7 bytes.
    EXPECT_LE(mostWaiting, static_cast<size_t>(frmNetComm::kReadChunk / 7));
    ASSERT_EQ(s.display.log.size(), static_cast<size_t>(kLines));
    for (int i = 0; i < kLines; ++i) {
        if (s.display.log[static_cast<size_t>(i)] != std::to_string(i)) {
            ADD_FAILURE() << "line " << i << " is " << s.display.log[static_cast<size_t>(i)];
            break;
        }
    }
}

// The line bound alone, on a clock that stands still: a burst of exactly 100 lines is handled in
// one event-loop turn, and 101 lines take two.
TEST(SliceBound, AHundredLinesRunInOneTurnAndTheHundredAndFirstInTheNext) {
    App();
    struct NoSocket : IStreamSocket {
        bool Write(std::string_view) override { return true; }
        void Close() override {}
    };
    for (const int lines : {Slices::kSliceLines, Slices::kSliceLines + 1}) {
        SCOPED_TRACE(lines);
        Stack s;
        NoSocket socket;
        LineLink link(s.router, socket);
        s.router.SetConnection(kConnectInternet, &link);
        int turns = 0;
        Slices slices(
            [&] {
                ++turns;
                slices.Begin();
                link.Pump();
            },
            nullptr, [] { return std::int64_t{0}; });
        link.SetSlicing([&] { return slices.GoesOn(); }, [&] { slices.Later(); });
        std::string burst;
        for (int i = 0; i < lines; ++i) burst += "msg " + std::to_string(i) + "\r\n";
        slices.Begin();
        link.OnReceived(burst);
        EXPECT_EQ(s.display.log.size(), static_cast<size_t>(std::min(lines, Slices::kSliceLines)));
        EXPECT_EQ(slices.Scheduled(), lines > Slices::kSliceLines);
        ASSERT_TRUE(RunUntil([&] { return link.Idle() && !slices.Scheduled(); }));
        EXPECT_EQ(turns, lines > Slices::kSliceLines ? 1 : 0);
        EXPECT_EQ(s.display.log.size(), static_cast<size_t>(lines));
    }
}

// Drops, garbles and repeats bytes with the given chance each, from its own generator.
struct NoisyLine {
    explicit NoisyLine(std::int64_t seed, int oneIn) : oneIn(oneIn) { rng.Seed(seed); }
    std::string operator()(int, const std::string& bytes) {
        std::string out;
        for (const char c : bytes) {
            switch (rng.Below(oneIn)) {
                case 0:
                    ++faults;
                    break;  // dropped
                case 1:
                    ++faults;
                    out += c;
                    out += c;
                    break;
                case 2:
                    ++faults;
                    out += c == '\r' || c == '\n' ? c : static_cast<char>('!' + rng.Below(90));
                    break;
                default:
                    out += c;
            }
        }
        return out;
    }
    Random rng;
    int oneIn;
    int faults = 0;
};

// Two stacks on the two ends of a pseudo-terminal bridge, as ports 1 and 2.
struct ModemPairOnPtys {
    explicit ModemPairOnPtys(PtyBridge& bridge) : ma(a.st.router), mb(b.st.router) {
        setenv("TABRILLO_COMM1", bridge.Device(0).c_str(), 1);
        setenv("TABRILLO_COMM2", bridge.Device(1).c_str(), 1);
        ma.ModemComm().SetPortNumber(1);
        mb.ModemComm().SetPortNumber(2);
        // Repeats come sooner than the 2 s of a real line, so a noisy test stays short.
        ma.AckTimer().SetInterval(100);
        mb.AckTimer().SetInterval(100);
        for (QtSide* side : {&a, &b}) side->st.router.SetLocalExtensions(ExtensionSet::All());
        ok = ma.ModemComm().Open() && mb.ModemComm().Open();
        a.st.router.SetConnection(kConnectModem, &ma);
        b.st.router.SetConnection(kConnectModem, &mb);
    }
    ~ModemPairOnPtys() {
        unsetenv("TABRILLO_COMM1");
        unsetenv("TABRILLO_COMM2");
    }
    QtSide a, b;
    frmModemComm ma, mb;
    bool ok = false;
};

void SetUpGame(QtSide& a, QtSide& b) {
    a.hs.drawLot = [] { return 1; };
    b.hs.drawLot = [] { return 2; };
    ASSERT_TRUE(a.hs.Start(DeckText("Ann", 20)));
    ASSERT_TRUE(b.hs.Start(DeckText("Bob", 20)));
    ASSERT_TRUE(RunUntil([&] { return !a.finished.empty() && !b.finished.empty(); }, 60'000));
}

// A full setup and 200 game lines over a pseudo-terminal pair whose bridge drops, garbles and
// repeats bytes: the checksums turn every spoilt frame into a repeat, so both tables end equal.
TEST(QtModemNoisy, ASetupAndTwoHundredLinesLeaveEqualTables) {
    App();
    PtyBridge bridge;
    ASSERT_TRUE(bridge.ok());
    NoisyLine noise(20240613, 3000);
    bridge.injector = [&](int from, const std::string& bytes) { return noise(from, bytes); };
    ModemPairOnPtys p(bridge);
    ASSERT_TRUE(p.ok);
    SetUpGame(p.a, p.b);
    for (int i = 0; i < 100; ++i) {
        p.a.st.router.SendCommand("msg A-" + std::to_string(i) + " \"quoted\" 0123");
        p.b.st.router.SendCommand("setlife 2 " + std::to_string(i % 30));
    }
    ASSERT_TRUE(RunUntil(
        [&] {
            return p.ma.Link().OutDatMsgQueue.empty() && p.mb.Link().OutDatMsgQueue.empty() &&
                   LogLinesWith(p.b.st.display, "A-").size() == 100u;
        },
        60'000));
    bridge.injector = nullptr;
    RecordProperty("faults", noise.faults);
    EXPECT_GT(noise.faults, 5);
    std::vector<std::string> want;
    for (int i = 0; i < 100; ++i) want.push_back("A-" + std::to_string(i) + " \"quoted\" 0123");
    EXPECT_EQ(LogLinesWith(p.b.st.display, "A-"), want);
    EXPECT_EQ(CanonicalDump(p.a.st.table), DumpFromSeatOf(p.b.st.table, p.a.st.table));
    EXPECT_GT(p.a.st.router.CommErrorCount + p.b.st.router.CommErrorCount, 0);
}

// One side closes its port and opens it again mid-game, the other never notices: the game
// resumes and every line ran once.
TEST(QtModemReopen, AClosedAndReopenedPortResumesTheGame) {
    App();
    PtyBridge bridge;
    ASSERT_TRUE(bridge.ok());
    ModemPairOnPtys p(bridge);
    ASSERT_TRUE(p.ok);
    SetUpGame(p.a, p.b);
    std::vector<std::string> sentA, sentB;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 5; ++i) {
            const std::string a = "A-" + std::to_string(round) + "-" + std::to_string(i);
            const std::string b = "B-" + std::to_string(round) + "-" + std::to_string(i);
            p.a.st.router.SendCommand("msg " + a);
            p.b.st.router.SendCommand("msg " + b);
            sentA.push_back(a);
            sentB.push_back(b);
        }
        frmModemComm& closer = round % 2 == 0 ? p.ma : p.mb;
        Router& router = round % 2 == 0 ? p.a.st.router : p.b.st.router;
        router.Disconnect();
        ASSERT_TRUE(router.CommandsHeld());
        RunUntil([] { return false; }, 150);
        ASSERT_TRUE(closer.ModemComm().Open());
        router.SetConnection(kConnectModem, &closer);
        ASSERT_TRUE(RunUntil([&] {
            return p.a.st.router.LinkStatus() == "Game resumed." &&
                   p.b.st.router.LinkStatus() == "Game resumed.";
        }));
        EXPECT_EQ(CanonicalDump(p.a.st.table), DumpFromSeatOf(p.b.st.table, p.a.st.table));
    }
    EXPECT_EQ(LogLinesWith(p.b.st.display, "A-"), sentA);
    EXPECT_EQ(LogLinesWith(p.a.st.display, "B-"), sentB);
}

}  // namespace
}  // namespace tabrillo
