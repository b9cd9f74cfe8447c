// A game whose link goes down, between two whole programs through a relay: a path that goes
// silent without closing anything, a caller that calls again while the listener still holds its
// old connection, strangers on the listening port of a held game, and a resume that fails.
#include <QElapsedTimer>
#include <iostream>

#include "TwoPrograms.h"

namespace tabrillo::automation::test {
namespace {

const QString kSilentText = QStringLiteral(
    "@ Nothing was heard from the opponent's program for 12 s; the connection is closed.");
const QString kRefusedText = QStringLiteral(
    "@ A connection tried to take over the game and was refused: it could not show that it holds "
    "this game. The game is still held; to play someone else, start a new game with File > New "
    "Game.");
const QString kResumedText = QStringLiteral("Game resumed.");

int Count(const QStringList& log, const QString& line) {
    return static_cast<int>(log.count(line));
}

bool Resumed(Program& p) {
    return !p.Prop("Held").toBool() && p.Prop("LinkStatus").toString() == kResumedText;
}

// The last line of text that starts with prefix, without its CR LF; "" when there is none.
std::string LastLine(const std::string& text, const std::string& prefix) {
    const std::size_t at = text.rfind(prefix);
    if (at == std::string::npos)
        return std::string();
    return text.substr(at, text.find("\r\n", at) - at);
}

// A program of the test's own on a TCP connection: a stranger who reached the port.
class RawPeer {
  public:
    explicit RawPeer(int port) : fd_(ConnectToLoopback(port)) {}
    ~RawPeer() {
        if (fd_ >= 0)
            close(fd_);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool ok() const { return fd_ >= 0; }
    void Send(const std::string& line) {
        const std::string bytes = line + "\r\n";
        [[maybe_unused]] const auto n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    // The next line from the program that starts with prefix; "" when the connection closed
    // first (or after a 20 s safety net).
    std::string Await(const std::string& prefix) {
        for (;;) {
            for (std::size_t end; (end = buffer_.find("\r\n")) != std::string::npos;) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 2);
                if (line.rfind(prefix, 0) == 0)
                    return line;
            }
            if (!Fill())
                return std::string();
        }
    }
    // Whether the program closed the connection (it may say something first).
    bool Closed() {
        while (Fill()) {
        }
        return closed_;
    }

  private:
    // Reads what comes; false once the connection is closed or nothing came for 20 s.
    bool Fill() {
        pollfd fd{fd_, POLLIN, 0};
        if (closed_ || poll(&fd, 1, 20000) <= 0)
            return false;
        char chunk[4096];
        const ssize_t n = read(fd_, chunk, sizeof chunk);
        if (n <= 0) {
            closed_ = true;
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }
    int fd_;
    std::string buffer_;
    bool closed_ = false;
};

class HeldGameTest : public RelayedFixture {
  protected:
    void SetUp() override {
        RelayedFixture::SetUp();
        if (IsSkipped())
            return;
        Start({}, {});
        ConnectThroughRelay();
        StartGame();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(a->Prop("Extensions").toString(), "resume checked actions sync codes chance");
        Play(*a, "msg A-before");
        Play(*b, "msg B-before");
        ASSERT_TRUE(Program::Until([&] {
            return b->LogLines().contains("@ A-before") && a->LogLines().contains("@ B-before");
        }));
    }
    static void Play(Program& p, const QString& line) {
        const QDBusMessage reply = p.Call(kApplicationInterface, "Execute", {line});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    static bool Held(Program& p) { return p.Prop("Held").toBool(); }
    // Ann listens on her port again, as she does for a held game once its connection is gone.
    bool AnnListens() {
        return Program::Until([&] { return a->Prop("ListenPort").toInt() == listenPort; });
    }
    // Every line each side made ran once on the other side, and the tables agree.
    void ExpectEveryLineOnceAndEqualTables(const QStringList& fromA, const QStringList& fromB) {
        ASSERT_TRUE(Program::Until([&] {
            const QStringList logA = a->LogLines(), logB = b->LogLines();
            return std::all_of(fromA.begin(), fromA.end(),
                               [&](const QString& l) { return logB.contains("@ " + l); }) &&
                   std::all_of(fromB.begin(), fromB.end(),
                               [&](const QString& l) { return logA.contains("@ " + l); });
        }));
        ASSERT_TRUE(Program::Until([&] { return a->Dump() == b->Dump(); }));
        const QStringList logA = a->LogLines(), logB = b->LogLines();
        for (const QString& l : fromA) EXPECT_EQ(Count(logB, "@ " + l), 1) << l.toStdString();
        for (const QString& l : fromB) EXPECT_EQ(Count(logA, "@ " + l), 1) << l.toStdString();
    }
};

// The path stops passing bytes, both sockets stay open: each side notices the silence by
// itself, holds the game, and picks it up again when the path is back (Bob calls again by
// himself); the lines made into the silence arrive once.
TEST_F(HeldGameTest, ASilentPathIsNoticedOnBothSidesAndTheGameResumesWhenItReturns) {
    relay->SetSilent(true);
    QElapsedTimer silence;
    silence.start();
    const QStringList fromA = {"A-quiet-1", "A-quiet-2"}, fromB = {"B-quiet-1", "B-quiet-2"};
    for (int i = 0; i < 2; ++i) {
        Play(*a, "msg " + fromA[i]);
        Play(*b, "msg " + fromB[i]);
    }
    qint64 noticed[2] = {-1, -1};
    ASSERT_TRUE(Program::Until([&] {
        for (int i = 0; i < 2; ++i) {
            if (noticed[i] < 0 && Held(i == 0 ? *a : *b))
                noticed[i] = silence.elapsed();
        }
        return noticed[0] >= 0 && noticed[1] >= 0;
    }));
    RecordProperty("ann_noticed_ms", static_cast<int>(noticed[0]));
    RecordProperty("bob_noticed_ms", static_cast<int>(noticed[1]));
    std::cout << "the silence was noticed after " << noticed[0] << " ms (Ann) and " << noticed[1]
              << " ms (Bob)\n";
    for (Program* p : {a.get(), b.get()}) {
        EXPECT_EQ(Count(p->LogLines(), kSilentText), 1) << p->player().toStdString();
        EXPECT_EQ(p->Prop("ConnectType").toInt(), 0);
    }
    relay->SetSilent(false);
    ASSERT_TRUE(Program::Until([&] { return Resumed(*a) && Resumed(*b); }))
        << a->Prop("LinkStatus").toString().toStdString() << " / "
        << b->Prop("LinkStatus").toString().toStdString();
    Play(*a, "msg A-after");
    Play(*b, "msg B-after");
    ExpectEveryLineOnceAndEqualTables(fromA + QStringList{"A-before", "A-after"},
                                      fromB + QStringList{"B-before", "B-after"});
}

// Bob's end of the connection breaks and he calls again while Ann still holds her end, which
// hears nothing more: Ann takes the new connection from the same game's peer in place of the
// old one at once, without first waiting out the silence.
TEST_F(HeldGameTest, AListenerWhoseOldConnectionStaysHalfOpenTakesTheCallersNewOne) {
    relay->BreakCallerSide();
    ASSERT_TRUE(Program::Until([&] { return Held(*b); }));
    // Ann does not know yet: her lines go into the dead connection.
    const QStringList fromA = {"A-half-1", "A-half-2"};
    for (const QString& l : fromA) Play(*a, "msg " + l);
    ASSERT_TRUE(Program::Until([&] { return Resumed(*a) && Resumed(*b); }))
        << a->Prop("LinkStatus").toString().toStdString() << " / "
        << b->Prop("LinkStatus").toString().toStdString();
    EXPECT_EQ(Count(a->LogLines(), kSilentText), 0) << "Ann waited for the silence instead";
    EXPECT_EQ(relay->Connections(), 2);
    // Ann let her old end go.
    EXPECT_TRUE(Program::Until([&] { return relay->Open() == 1; }));
    ExpectEveryLineOnceAndEqualTables(fromA + QStringList{"A-before"}, {"B-before"});
}

// While the game is held, strangers reach Ann's port: with a wrong proof, with a proof Bob gave
// on an earlier connection, with a lying count and no proof at all, and with a plain game line.
// Each is refused and closed, the log says so once, the game stays held and unchanged; then Bob
// picks it up.
TEST_F(HeldGameTest, StrangersOnTheListeningPortAreRefusedAndThePeerResumesAfterThem) {
    // One real resume first, through the relay, which keeps what Bob sent.
    relay->CutAll();
    ASSERT_TRUE(Program::Until([&] { return Resumed(*a) && Resumed(*b); }));
    const std::string bobSent = relay->Sent(PathRelay::kCaller);
    const std::string bobsOffer = LastLine(bobSent, "oppmsg ext offer ");
    const std::string bobsProof = LastLine(bobSent, "oppmsg ext proof ");
    const std::string resume = LastLine(bobSent, "oppmsg ext resume ");
    ASSERT_FALSE(bobsOffer.empty() || bobsProof.empty() || resume.empty()) << bobSent;
    const std::string game = resume.substr(18, resume.find(' ', 18) - 18);
    ASSERT_EQ(game.size(), 16u) << resume;

    // Bob cannot get through now; the game is held.
    relay->SetRefusing(true);
    relay->CutAll();
    ASSERT_TRUE(Program::Until([&] { return Held(*a) && Held(*b); }));
    const QString table = a->Dump();
    const std::string myOffer = "oppmsg ext offer 5eed5eed resume actions sync";
    struct Stranger {
        const char* what;
        std::function<void(RawPeer&)> act;
    };
    const std::vector<Stranger> strangers = {
        {"a wrong proof",
         [&](RawPeer& s) {
             s.Send(myOffer);
             ASSERT_FALSE(s.Await("oppmsg ext challenge ").empty());
             s.Send("oppmsg ext proof " + std::string(64, '0'));
         }},
        {"a proof replayed from an earlier connection",
         [&](RawPeer& s) {
             s.Send(bobsOffer);
             ASSERT_FALSE(s.Await("oppmsg ext challenge ").empty());
             s.Send(bobsProof);
         }},
        {"a game line before any offer", [&](RawPeer& s) { s.Send("setlife 1 3"); }},
        {"a lying count after the offer, without a proof",
         [&](RawPeer& s) {
             s.Send(myOffer);
             ASSERT_FALSE(s.Await("oppmsg ext challenge ").empty());
             s.Send("oppmsg ext resume " + game + " 999999");
         }},
        {"a lying count without an offer or a proof",
         [&](RawPeer& s) { s.Send("oppmsg ext resume " + game + " 999999"); }},
    };
    for (const Stranger& stranger : strangers) {
        SCOPED_TRACE(stranger.what);
        ASSERT_TRUE(AnnListens());
        RawPeer s(listenPort);
        ASSERT_TRUE(s.ok());
        ASSERT_FALSE(s.Await("oppmsg ext offer ").empty());
        const int quiet = Count(a->LogLines(), kSilentText);
        stranger.act(s);
        EXPECT_TRUE(s.Closed()) << "still open after 20 s";
        EXPECT_EQ(Count(a->LogLines(), kSilentText), quiet)
            << "not refused: the connection was closed only once it had been quiet for 12 s";
        EXPECT_TRUE(Held(*a));
        EXPECT_EQ(a->Dump(), table);
        EXPECT_EQ(Count(a->LogLines(), kRefusedText), 1);
    }
    relay->SetRefusing(false);
    ASSERT_TRUE(Program::Until([&] { return Resumed(*a) && Resumed(*b); }))
        << a->Prop("LinkStatus").toString().toStdString() << " / "
        << b->Prop("LinkStatus").toString().toStdString();
    EXPECT_EQ(Count(a->LogLines(), kRefusedText), 1);
    Play(*b, "msg B-after");
    ExpectEveryLineOnceAndEqualTables({"A-before"}, {"B-before", "B-after"});
}

// A line changed on the way (a log-only line, so the tables still agree) makes the resume fail:
// both programs end the game for good. Ann starts a game alone; what still comes from Bob's
// program of the old game, and what Bob plays in it, never reaches her new table.
TEST_F(HeldGameTest, AfterAFailedResumeNoLineOfTheOldGameReachesAnotherGame) {
    relay->RewriteOnce(PathRelay::kCaller, "msg B-sent", "msg B-bent");
    Play(*b, "msg B-sent");
    ASSERT_TRUE(Program::Until([&] { return a->LogLines().contains("@ B-bent"); }));
    relay->CutAll();
    const QString failed =
        QStringLiteral("@ The lines the two sides ran differ; the game cannot be resumed.");
    for (Program* p : {a.get(), b.get()}) {
        ASSERT_TRUE(Program::Until([&] { return p->LogLines().contains(failed); }))
            << p->Prop("LinkStatus").toString().toStdString();
        EXPECT_FALSE(Held(*p));
    }
    const QString bobsTable = b->Dump();
    ASSERT_EQ(a->Ctl("StartSolitaire", {a->player(), a->deck()}).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_TRUE(Program::Until([&] { return a->Prop("GameMode").toInt() == 2; }));
    const QString solitaire = a->Dump();
    const int annsLog = static_cast<int>(a->LogLines().size());

    // Lines of the old game still on their way from Bob's program, then a challenge, which a
    // program that holds no game answers with "noresume": by then the lines before it were
    // handled.
    const auto answers = [&] {
        const std::string sent = relay->Sent(PathRelay::kListener);
        int n = 0;
        for (std::size_t at = 0; (at = sent.find("oppmsg ext noresume", at)) != std::string::npos;
             ++at)
            ++n;
        return n;
    };
    const int answered = answers();
    relay->Inject(PathRelay::kListener,
                  "setlife 1 3\r\nmovecard 5 0 10 10\r\nmsg B-late\r\n"
                  "oppmsg ext challenge " +
                      std::string(64, 'a') + "\r\n");
    ASSERT_TRUE(Program::Until([&] { return answers() > answered; }));
    EXPECT_EQ(a->Dump(), solitaire);
    // Ann's lines of her new game do not run on Bob's table of the old one either.
    EXPECT_EQ(b->Dump(), bobsTable);
    // And Bob, still in the old game, is told that it has ended; nothing he plays goes out.
    const std::size_t bobSent = relay->Sent(PathRelay::kCaller).size();
    const QDBusMessage reply =
        b->Call(kApplicationInterface, "Execute", {QStringLiteral("setlife 2 7")});
    EXPECT_TRUE(
        b->LogLines().contains("@ This game has ended; start a new game with File > New Game."))
        << reply.errorMessage().toStdString();
    EXPECT_EQ(relay->Sent(PathRelay::kCaller).find("setlife 2 7", bobSent), std::string::npos);
    EXPECT_EQ(a->Dump(), solitaire);
    for (const QString& line : a->LogLines().mid(annsLog))
        EXPECT_FALSE(line.contains("B-late") || line.contains("life is now")) << line.toStdString();
}

}  // namespace
}  // namespace tabrillo::automation::test
