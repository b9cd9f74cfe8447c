// Two real programs whose link breaks mid-game, again and again: through a TCP relay the test
// cuts, and over a pseudo-terminal line one side closes and opens again.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <mutex>

#include "TwoPrograms.h"

namespace tabrillo::automation::test {
namespace {

// A TCP relay on loopback: the caller calls the relay, which calls the listening program and
// copies bytes both ways, each read held back until the next turn of its loop, so that a cut
// finds bytes sent and not yet arrived. A cut resets both connections and loses what it held;
// the next caller is connected anew.
class CutRelay {
  public:
    explicit CutRelay(int targetPort) : target_(targetPort) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (listen_ < 0 || bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(listen_, 4) != 0 ||
            getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port_ = ntohs(addr.sin_port);
        fcntl(listen_, F_SETFL, O_NONBLOCK);
        ok_ = pipe(wake_) == 0;
        if (ok_)
            worker_ = std::thread([this] { Run(); });
    }
    ~CutRelay() {
        stop_ = true;
        if (worker_.joinable()) {
            [[maybe_unused]] const auto n = write(wake_[1], "x", 1);
            worker_.join();
        }
        Drop();
        for (int fd : {listen_, wake_[0], wake_[1]}) {
            if (fd >= 0)
                close(fd);
        }
    }
    bool ok() const { return ok_; }
    int port() const { return port_; }
    // The connection is cut after `bytes` more bytes have gone through, either way.
    void CutAfter(long bytes) { cut_after_ = bytes; }
    void CutNow() { cut_after_ = 0; }
    int Cuts() const { return cuts_; }
    bool Connected() const { return connected_; }

  private:
    void Run() {
        std::string held[2];
        while (!stop_) {
            pollfd fds[4] = {{wake_[0], POLLIN, 0}, {listen_, POLLIN, 0}, {-1, 0, 0}, {-1, 0, 0}};
            for (int i = 0; i < 2; ++i) fds[2 + i] = {side_[i], POLLIN, 0};
            const bool holding = !held[0].empty() || !held[1].empty();
            poll(fds, 4, holding ? 1 : 20);
            if (connected_ && cut_after_ <= 0) {
                Drop();  // the cut: what is held is lost
                held[0].clear();
                held[1].clear();
                ++cuts_;
                cut_after_ = 1L << 40;
            }
            // What was read last turn goes on now.
            for (int i = 0; i < 2 && connected_; ++i) {
                const size_t n = std::min<size_t>(held[i].size(), static_cast<size_t>(
                                                                      std::max(1L, cut_after_.load())));
                if (n == 0)
                    continue;
                if (!SendAll(side_[1 - i], held[i].data(), n)) {
                    Drop();
                    break;
                }
                held[i].erase(0, n);
                cut_after_ -= static_cast<long>(n);
            }
            if (connected_) {
                for (int i = 0; i < 2; ++i) {
                    if (!(fds[2 + i].revents & (POLLIN | POLLHUP | POLLERR)))
                        continue;
                    char buffer[4096];
                    const ssize_t n = read(side_[i], buffer, sizeof buffer);
                    if (n <= 0) {
                        Drop();  // one program left: the other learns of it
                        held[0].clear();
                        held[1].clear();
                        break;
                    }
                    held[i].append(buffer, static_cast<size_t>(n));
                }
            }
            if (!connected_ && (fds[1].revents & POLLIN))
                Accept();
        }
    }
    void Accept() {
        const int caller = accept(listen_, nullptr, nullptr);
        if (caller < 0)
            return;
        const int callee = ConnectToLoopback(target_);
        if (callee < 0) {
            Reset(caller);  // nobody listens yet: the caller's call fails
            return;
        }
        side_[0] = caller;
        side_[1] = callee;
        connected_ = true;
    }
    static bool SendAll(int fd, const char* data, size_t size) {
        for (size_t done = 0; done < size;) {
            const ssize_t w = send(fd, data + done, size - done, MSG_NOSIGNAL);
            if (w <= 0)
                return false;
            done += static_cast<size_t>(w);
        }
        return true;
    }
    static void Reset(int fd) {
        linger hard{1, 0};  // a reset, as a broken network gives
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        close(fd);
    }
    void Drop() {
        for (int& fd : side_) {
            if (fd >= 0)
                Reset(fd);
            fd = -1;
        }
        connected_ = false;
    }

    int target_;
    int listen_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    int side_[2] = {-1, -1};
    std::atomic<bool> connected_{false};
    std::atomic<bool> stop_{false};
    std::atomic<long> cut_after_{1L << 40};
    std::atomic<int> cuts_{0};
    bool ok_ = false;
    std::thread worker_;
};

class LostLinkTest : public TwoProgramsFixture {
  protected:
    void SetUpGame() {
        EXPECT_EQ(a->Ctl("StartHeadToHead", {a->player(), a->deck()}).type(),
                  QDBusMessage::ReplyMessage);
        EXPECT_EQ(b->Ctl("StartHeadToHead", {b->player(), b->deck()}).type(),
                  QDBusMessage::ReplyMessage);
        for (Program* p : {a.get(), b.get()}) {
            ASSERT_TRUE(Program::Until([&] {
                return !p->Prop("SetupBusy").toBool() && p->Prop("GameMode").toInt() == 1;
            }));
        }
        ASSERT_TRUE(Program::Until([&] { return a->Dump() == b->Dump(); }));
    }
    // Runs line as the player; false when the held table refused it.
    static bool Play(Program& p, const QString& line) {
        const QDBusMessage reply = p.Call(kApplicationInterface, "Execute", {line});
        if (reply.errorName() == QLatin1String(kErrorHeld))
            return false;
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return true;
    }
    static QStringList LinesWith(Program& p, const QString& prefix) {
        QStringList out;
        for (const QString& line : p.LogLines()) {
            if (line.startsWith(prefix))
                out << line.mid(2);  // without the log's "@ "
        }
        return out;
    }
    static bool Resumed(Program& p) {
        return !p.Prop("Held").toBool() && p.Prop("LinkStatus").toString() == "Game resumed.";
    }
};

// Note: two whole programs, and each cut waits on the event loops of both; a sanitizer build
// runs it too, but it is the longest test of the suite there.
TEST_F(LostLinkTest, AHundredCutsOfATcpRelayMidGameLoseNoLineAndRunNoneTwice) {
    Start({}, {});
    ASSERT_EQ(a->Ctl("Listen", {QStringLiteral("0")}).type(), QDBusMessage::ReplyMessage);
    const int serverPort = a->Prop("ListenPort").toInt();
    CutRelay relay(serverPort);
    ASSERT_TRUE(relay.ok());
    const QString relayPort = QString::number(relay.port());
    ASSERT_EQ(b->Ctl("Call", {QStringLiteral("127.0.0.1"), relayPort}).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_TRUE(Program::Until([&] {
        return a->Prop("ConnectType").toInt() == 2 && b->Prop("ConnectType").toInt() == 2;
    }));
    SetUpGame();
    EXPECT_EQ(a->Prop("Extensions").toString(), "resume checked actions sync codes chance");

    Lcg rng{20240614};
    QStringList sentA, sentB;
    int n = 0;
    constexpr int kCuts = 100;
    while (relay.Cuts() < kCuts) {
        const int cutsBefore = relay.Cuts();
        relay.CutAfter(rng.Below(400));
        // Play until the relay cuts, as two players who do not know it is coming.
        for (int i = 0; i < 60 && relay.Cuts() == cutsBefore; ++i) {
            Program& p = rng.Below(2) == 0 ? *a : *b;
            QStringList& sent = &p == a.get() ? sentA : sentB;
            const int pid = p.App("LocalPID").toInt();
            const QString tag = &p == a.get() ? "A-" : "B-";
            const QString line = rng.Below(3) == 0
                                     ? QStringLiteral("setlife %1 %2").arg(pid).arg(rng.Below(30))
                                     : QStringLiteral("msg %1%2").arg(tag).arg(n++);
            if (Play(p, line) && line.startsWith("msg "))
                sent << line.mid(4);
        }
        if (relay.Cuts() == cutsBefore)
            relay.CutNow();
        ASSERT_TRUE(Program::Until([&] {
            return a->Prop("Held").toBool() && b->Prop("Held").toBool();
        })) << "cut " << relay.Cuts();
        // The listening side listens again on its port; the caller calls again.
        ASSERT_TRUE(Program::Until([&] { return a->Prop("ListenPort").toInt() == serverPort; }));
        ASSERT_TRUE(Program::Until([&] {
            if (b->Prop("ConnectType").toInt() == 2)
                return true;
            b->Ctl("Call", {QStringLiteral("127.0.0.1"), relayPort});
            return false;
        }));
        ASSERT_TRUE(Program::Until([&] { return Resumed(*a) && Resumed(*b); }))
            << a->Prop("LinkStatus").toString().toStdString() << " / "
            << b->Prop("LinkStatus").toString().toStdString();
        ASSERT_EQ(a->Dump(), b->Dump()) << "after cut " << relay.Cuts();
    }
    // Every message of each side ran on the other exactly once, in the order sent.
    Program::Until([&] { return LinesWith(*b, "@ A-") == sentA; });
    EXPECT_EQ(LinesWith(*b, "@ A-"), sentA);
    Program::Until([&] { return LinesWith(*a, "@ B-") == sentB; });
    EXPECT_EQ(LinesWith(*a, "@ B-"), sentB);
    EXPECT_GT(sentA.size() + sentB.size(), 300);
    EXPECT_EQ(a->Dump(), b->Dump());
}

// One program closes its serial port and opens it again, mid-game, the other carries on.
TEST_F(LostLinkTest, APortClosedAndOpenedAgainResumesTheGame) {
    PtyLine line;
    ASSERT_TRUE(line.ok()) << "no pseudo-terminals";
    Start({QStringLiteral("TABRILLO_COMM1=") + line.slave(0)},
          {QStringLiteral("TABRILLO_COMM2=") + line.slave(1)});
    ASSERT_EQ(a->Ctl("OpenModem", {N(1)}).type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(b->Ctl("OpenModem", {N(2)}).type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(a->Ctl("ModemConnected").type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(b->Ctl("ModemConnected").type(), QDBusMessage::ReplyMessage);
    SetUpGame();
    QStringList sentA, sentB;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 4; ++i) {
            const QString la = QStringLiteral("A-%1-%2").arg(round).arg(i);
            const QString lb = QStringLiteral("B-%1-%2").arg(round).arg(i);
            if (Play(*a, "msg " + la))
                sentA << la;
            if (Play(*b, "msg " + lb))
                sentB << lb;
        }
        Program& closer = round % 2 == 0 ? *a : *b;
        ASSERT_EQ(closer.Ctl("Disconnect").type(), QDBusMessage::ReplyMessage);
        ASSERT_TRUE(Program::Until([&] { return closer.Prop("Held").toBool(); }));
        EXPECT_EQ(closer.Call(kApplicationInterface, "Execute", {QStringLiteral("drawcard 1")})
                      .errorName(),
                  QLatin1String(kErrorHeld));
        ASSERT_EQ(closer.Ctl("OpenModem", {N(&closer == a.get() ? 1 : 2)}).type(),
                  QDBusMessage::ReplyMessage);
        ASSERT_EQ(closer.Ctl("ModemConnected").type(), QDBusMessage::ReplyMessage);
        ASSERT_TRUE(Program::Until([&] { return Resumed(*a) && Resumed(*b); }))
            << "round " << round << ": " << a->Prop("LinkStatus").toString().toStdString()
            << " / " << b->Prop("LinkStatus").toString().toStdString();
        ASSERT_EQ(a->Dump(), b->Dump());
    }
    Program::Until([&] { return LinesWith(*b, "@ A-") == sentA; });
    EXPECT_EQ(LinesWith(*b, "@ A-"), sentA);
    Program::Until([&] { return LinesWith(*a, "@ B-") == sentB; });
    EXPECT_EQ(LinesWith(*a, "@ B-"), sentB);
    // A frame in flight when a port closes is lost and repeated: a repeat counts as a link
    // error, so a loaded machine may see one a reconnection. Numbering that did not start
    // afresh would refuse every frame and repeat it for ever.
    EXPECT_LE(a->Prop("CommErrorCount").toInt(), 6);
    EXPECT_LE(b->Prop("CommErrorCount").toInt(), 6);
}

// One program with its extensions off: the other sees that nothing was offered, and the plain
// program sees no change at all, also when the link breaks: no extra log line, nothing held.
TEST_F(LostLinkTest, WithExtensionsOffOnOneSideNothingChangesForEither) {
    Start({QStringLiteral("TABRILLO_EXTENSIONS=none")}, {});
    ASSERT_EQ(a->Ctl("Listen", {QStringLiteral("0")}).type(), QDBusMessage::ReplyMessage);
    CutRelay relay(a->Prop("ListenPort").toInt());
    ASSERT_TRUE(relay.ok());
    ASSERT_EQ(b->Ctl("Call", {QStringLiteral("127.0.0.1"), QString::number(relay.port())}).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_TRUE(Program::Until([&] { return a->Prop("ConnectType").toInt() == 2; }));
    SetUpGame();
    EXPECT_EQ(a->Prop("Extensions").toString(), "");
    EXPECT_FALSE(b->Prop("Extensions").toString().contains("resume"));
    const int logStart = static_cast<int>(a->LogLines().size());
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(Play(*b, QStringLiteral("msg B-%1").arg(i)));
        EXPECT_TRUE(Play(*a, QStringLiteral("msg A-%1").arg(i)));
    }
    ASSERT_TRUE(Program::Until([&] { return LinesWith(*a, "@ B-").size() == 10; }));
    relay.CutNow();
    ASSERT_TRUE(Program::Until([&] { return a->Prop("ConnectType").toInt() == 0; }));
    ASSERT_TRUE(Program::Until([&] { return b->Prop("ConnectType").toInt() == 0; }));
    for (Program* p : {a.get(), b.get()}) {
        EXPECT_FALSE(p->Prop("Held").toBool());
        EXPECT_EQ(p->LogLines().last(), "@ The opponent closed the connection.");
    }
    // The plain side's log holds the game's lines and the one line about the close, nothing else.
    QStringList expected;
    for (int i = 0; i < 10; ++i) expected << QStringLiteral("@ B-%1").arg(i) << QStringLiteral("@ A-%1").arg(i);
    QStringList plainLog = a->LogLines().mid(logStart);
    plainLog.sort();
    expected << "@ The opponent closed the connection.";
    expected.sort();
    EXPECT_EQ(plainLog, expected);
}

}  // namespace
}  // namespace tabrillo::automation::test
