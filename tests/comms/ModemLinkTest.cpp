#include <gtest/gtest.h>

#include "support/MarkingTranslator.h"
#include "CommsFixtures.h"
#include "comms/Checksums.h"
#include "comms/ModemLink.h"

namespace tabrillo {
namespace {

using testing::Stack;

class FakePort : public ISerialPort {
  public:
    void Write(const std::string& text) override { written.push_back(text); }
    std::string ReadAll() override {
        std::string out;
        out.swap(incoming);
        return out;
    }
    int OutBufferCount() const override { return out_buffer; }
    bool Open() override { return open = true; }
    void Close() override {
        open = false;
        calls.push_back("close");
    }
    bool IsOpen() const override { return open; }
    void SetPortNumber(int) override {}
    void SetDTR(bool enabled) override { calls.push_back(enabled ? "dtr+" : "dtr-"); }
    void SetOnComm(std::function<void(int)> handler) override { on_comm = std::move(handler); }

    void Receive(const std::string& chars) {
        incoming += chars;
        on_comm(kCommEventReceive);
    }
    std::vector<std::string> written;
    std::vector<std::string> calls;
    std::string incoming;
    int out_buffer = 0;
    bool open = true;
    std::function<void(int)> on_comm;
};

class FakeTimer : public ITimer {
  public:
    void SetInterval(int ms) override { interval = ms; }
    void Start() override { running = true; }
    void Stop() override { running = false; }
    bool IsRunning() const override { return running; }
    void SetOnTimer(std::function<void()> handler) override { fire = std::move(handler); }
    int interval = 0;
    bool running = false;
    std::function<void()> fire;
};

class ModemLinkTest : public ::testing::Test {
  protected:
    ModemLinkTest() {
        s.router.SetConnection(kConnectModem, &link);
        link.onCommError = [this](int, const std::string& text) { reports.push_back(text); };
    }
    Stack s;
    FakePort port;
    FakeTimer timer;
    ModemLink link{s.router, port, timer};
    std::vector<std::string> reports;
};

TEST_F(ModemLinkTest, FramesMatchTheWireFormatByteForByte) {
    EXPECT_EQ(timer.interval, 2000);
    link.txtSend("");  // nothing queued, no id used
    EXPECT_TRUE(port.written.empty());
    EXPECT_EQ(link.HighestOutDatMsgID, 1);

    link.txtSend("nextturn");
    ASSERT_EQ(port.written, std::vector<std::string>{"d00000021"
                                                     "0001nextturn\r\n"});
    EXPECT_EQ(port.written[0].size(), 23u);
    EXPECT_TRUE(timer.running);
    EXPECT_EQ(link.HighestOutDatMsgID, 2);

    EXPECT_EQ(ModemLink::BuildDataFrame("", 9999), "d000000139999\r\n");
    EXPECT_EQ(ModemLink::BuildAckFrame(1), "a0001\r\n");

    // The acknowledgement frees the head; the queued line behind it goes out.
    link.txtSend("msg x");
    EXPECT_EQ(port.written.size(), 1u);  // stop-and-wait
    port.Receive("a0001\r\n");
    EXPECT_EQ(link.InAckMsgID, 2);
    ASSERT_EQ(port.written.size(), 2u);
    EXPECT_EQ(port.written[1], "d000000180002msg x\r\n");
    EXPECT_TRUE(reports.empty());
}

TEST_F(ModemLinkTest, ReceivedFramesAreCheckedAsTheFailureTableSays) {
    struct Case {
        std::string frame;   // without CR LF
        const char* report;  // "" for none
        const char* ack;     // "" for none
        bool delivered;      // "msg hi" ran
    };
    const Case cases[] = {
        {"d00000019"
         "0001msg hi",
         "", "a0001\r\n", true},
        {"d98760019"
         "0001msg hi",
         "", "a0001\r\n", true},                    // any check digits
        {"d000000130001", "", "a0001\r\n", false},  // empty payload: accepted, runs nothing
        {"d0000001", "Invalid length: ", "", false},
        {"d00x00019"
         "0001msg hi",
         "Invalid check: ", "", false},
        {"d00000020"
         "0001msg hi",
         "Invalid len: ", "", false},
        {"d0000001x"
         "0001msg hi",
         "Invalid len: ", "", false},
        {"d00000012001", "Invalid id: ", "", false},  // 12 characters: 3 left for the id
        {"d00000019"
         "0002msg hi",
         "Invalid id: ", "", false},
        {"d00000019"
         "00x1msg hi",
         "Invalid id: ", "", false},
        {"d00000019"
         "0000msg hi",
         "Remote did not rcv our ack: ", "a0000\r\n", false},
        {"x0001", "Parse error: Invalid msg header (not d or s): ", "", false},
        {"D00000019"
         "0001msg hi",
         "Parse error: Invalid msg header (not d or s): ", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        Stack st;
        FakePort p;
        FakeTimer t;
        ModemLink l(st.router, p, t);
        st.router.SetConnection(kConnectModem, &l);
        std::vector<std::string> got;
        l.onCommError = [&](int, const std::string& text) { got.push_back(text); };
        p.Receive(c.frame + "\r\n");
        if (*c.report) {
            ASSERT_EQ(got, std::vector<std::string>{c.report + c.frame});
            EXPECT_EQ(st.router.CommErrorCount, 1);
            EXPECT_EQ(testing::LogLinesWith(st.display, "Comm error "),
                      std::vector<std::string>{"Comm error 1"});
        } else {
            EXPECT_TRUE(got.empty());
        }
        EXPECT_EQ(p.written, *c.ack ? std::vector<std::string>{c.ack} : std::vector<std::string>{});
        EXPECT_EQ(testing::LogLinesWith(st.display, "hi").size(), c.delivered ? 1u : 0u);
    }
}

TEST_F(ModemLinkTest, RepeatedFrameIsAcknowledgedAgainButRunOnce) {
    port.Receive("d000000180001msg x\r\n");
    port.Receive("d000000180001msg x\r\n");
    EXPECT_EQ(port.written, (std::vector<std::string>{"a0001\r\n", "a0001\r\n"}));
    EXPECT_EQ(testing::LogLinesWith(s.display, "x").size(), 1u);
    EXPECT_EQ(reports, std::vector<std::string>{"Remote did not rcv our ack: d000000180001msg x"});
    // Any other id out of turn is refused without acknowledgement.
    port.Receive("d000000180002msg y\r\nd000000180005msg z\r\n");
    EXPECT_EQ(port.written.size(), 3u);
    EXPECT_EQ(reports.back(), "Invalid id: d000000180005msg z");
}

TEST_F(ModemLinkTest, APeerStartingAfreshAtIdOneIsFollowedAndNumberedAfreshToo) {
    // The peer disconnected and declared a new connection while this side kept its own.
    port.Receive("d000000180001msg a\r\nd000000180002msg b\r\n");
    link.txtSend("msg mine");
    ASSERT_EQ(link.HighestOutDatMsgID, 2);
    port.written.clear();
    port.Receive("d000000180001msg c\r\n");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(link.LastInDatMsgID, 1);
    EXPECT_EQ(testing::LogLinesWith(s.display, "c").size(), 1u);
    ASSERT_FALSE(port.written.empty());
    EXPECT_EQ(port.written[0], "a0001\r\n");
    // Our next line is id 1 for the restarted peer; the one in flight belonged to the old link.
    EXPECT_TRUE(link.OutDatMsgQueue.empty());
    link.txtSend("msg next");
    EXPECT_EQ(port.written.back(), ModemLink::BuildDataFrame("msg next", 1));
    port.Receive("a0001\r\n");
    EXPECT_TRUE(link.OutDatMsgQueue.empty());

    // The restart counts only when the frame differs from the last one taken: after one frame,
    // id 1 again with the same text is that frame repeated.
    Stack st;
    FakePort p;
    FakeTimer t;
    ModemLink l(st.router, p, t);
    st.router.SetConnection(kConnectModem, &l);
    p.Receive("d000000180001msg x\r\nd000000180001msg x\r\nd000000180001msg y\r\n");
    EXPECT_EQ(testing::LogLinesWith(st.display, "x").size(), 1u);
    EXPECT_EQ(testing::LogLinesWith(st.display, "y").size(), 1u);
    EXPECT_EQ(st.router.CommErrorCount, 1);  // the repeat
}

TEST_F(ModemLinkTest, DeclaringANewConnectionStartsBothNumberingsAfresh) {
    port.Receive("d000000180001msg a\r\nd000000180002msg b\r\nd0000");
    link.txtSend("msg mine");
    link.txtSend("msg queued");
    s.router.Disconnect();
    port.open = true;
    port.written.clear();
    s.router.SetConnection(kConnectModem, &link);
    EXPECT_EQ(link.InAckMsgID, 1);
    EXPECT_EQ(link.HighestOutDatMsgID, 1);
    EXPECT_EQ(link.LastInDatMsgID, 0);
    EXPECT_TRUE(link.OutDatMsgQueue.empty());
    EXPECT_EQ(link.InBuffer(), "");
    EXPECT_FALSE(timer.running);
    port.Receive("d000000180001msg c\r\n");
    EXPECT_EQ(port.written, std::vector<std::string>{"a0001\r\n"});
    EXPECT_TRUE(reports.empty());
}

TEST_F(ModemLinkTest, AcknowledgementsForOtherIdsOrNothingInFlight) {
    port.Receive("a0001\r\n");  // nothing awaits an acknowledgement: ignored
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(link.InAckMsgID, 1);

    link.txtSend("nextturn");
    port.Receive("a0002\r\na001\r\n");
    EXPECT_EQ(reports,
              (std::vector<std::string>{"Rcv invalid msgid: a0002", "Rcv invalid msgid: a001"}));
    EXPECT_TRUE(timer.running);
    EXPECT_EQ(link.OutDatMsgQueue.size(), 1u);
}

TEST_F(ModemLinkTest, TimerRepeatsTheHeadFrameUnlessTheOutputBufferIsBusy) {
    link.txtSend("nextturn");
    const std::string frame = "d000000210001nextturn\r\n";
    // Until the peer acknowledges a frame it may not have declared its side connected yet: the
    // frame is repeated, but that is no error. A frame from the peer does not change that.
    port.Receive("d000000130001\r\n");
    timer.fire();
    EXPECT_EQ(port.written, (std::vector<std::string>{frame, "a0001\r\n", frame}));
    EXPECT_TRUE(reports.empty());
    port.Receive("a0001\r\n");
    link.txtSend("nextturn");
    port.written.clear();
    timer.fire();
    const std::string second = "d000000210002nextturn\r\n";
    EXPECT_EQ(port.written, (std::vector<std::string>{second}));
    EXPECT_EQ(reports.back(), "Send timeout (No Ack), resending msg: d000000210002nextturn");
    port.out_buffer = 5;
    timer.fire();
    EXPECT_EQ(port.written.size(), 1u);  // counted, not written
    EXPECT_EQ(s.router.CommErrorCount, 2);
    // While not connected nobody can answer: the tick neither counts nor writes.
    s.router.SetConnectType(kConnectNone);
    port.out_buffer = 0;
    timer.fire();
    EXPECT_EQ(s.router.CommErrorCount, 2);
    EXPECT_EQ(port.written.size(), 1u);
}

TEST_F(ModemLinkTest, IdsWrapFrom9999To1OnBothSides) {
    link.HighestOutDatMsgID = 9999;
    link.InAckMsgID = 9999;
    link.txtSend("a");
    link.txtSend("b");
    EXPECT_EQ(port.written.back(), "d000000149999a\r\n");
    port.Receive("a9999\r\n");
    EXPECT_EQ(port.written.back(), "d000000140001b\r\n");
    EXPECT_EQ(link.InAckMsgID, 1);
    EXPECT_EQ(link.HighestOutDatMsgID, 2);

    link.LastInDatMsgID = 9999;
    port.Receive("d000000180001msg w\r\n");
    EXPECT_EQ(link.LastInDatMsgID, 1);
    EXPECT_EQ(port.written.back(), "a0001\r\n");
    EXPECT_TRUE(reports.empty());
}

TEST_F(ModemLinkTest, LinesThatCannotBeFramedAreNotSentAndTheLogSaysSo) {
    link.txtSend(std::string(ModemLink::kMaxPayload, 'x'));
    ASSERT_EQ(port.written.size(), 1u);
    EXPECT_EQ(port.written[0].substr(0, 13), "d000099990001");
    port.Receive("a0001\r\n");

    const size_t logBefore = s.display.log.size();
    link.txtSend(std::string(ModemLink::kMaxPayload + 1, 'x'));
    for (const char* broken : {"msg a\r\nmsg b", "msg a\rmsg b", "msg a\nmsg b"})
        link.txtSend(broken);
    EXPECT_EQ(port.written.size(), 1u);
    EXPECT_EQ(link.HighestOutDatMsgID, 2);  // no id used
    ASSERT_EQ(s.display.log.size(), logBefore + 4);
    EXPECT_NE(s.display.log[logBefore].find("9987 characters"), std::string::npos);
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.display.log[logBefore + i],
                  "Not sent over the modem link: the line holds a line break.");
    }
}

// The lines the modem link logs are whole sentences in the player's language.
TEST_F(ModemLinkTest, ItsLogLinesAreInThePlayersLanguage) {
    const test::MarkingTranslator marking;
    const TranslatorScope scope(&marking);
    const size_t logBefore = s.display.log.size();
    link.txtSend(std::string(ModemLink::kMaxPayload + 1, 'x'));
    port.Receive("x0001\r\n");
    ASSERT_EQ(s.display.log.size(), logBefore + 2);
    EXPECT_EQ(s.display.log[logBefore],
              "<Not sent over the modem link: the line has 9987 characters, a frame holds at most "
              "9986.>");
    EXPECT_EQ(s.display.log[logBefore + 1], "<Comm error 1>");
}

TEST_F(ModemLinkTest, WhileNotConnectedCharactersGoToTheTerminalOnly) {
    s.router.SetConnectType(kConnectNone);
    std::string terminal;
    link.onTerminal = [&](const std::string& chars) { terminal += chars; };
    port.Receive("OK\r\n");
    port.Receive("d000000180001msg x\r\n");
    EXPECT_EQ(terminal, "OK\r\nd000000180001msg x\r\n");
    EXPECT_EQ(link.InBuffer(), "");
    EXPECT_TRUE(port.written.empty());
    port.on_comm(1);  // other event kinds are ignored
    EXPECT_EQ(link.LastInDatMsgID, 0);
}

TEST_F(ModemLinkTest, DisconnectPulsesDtrClosesAndKeepsTheState) {
    link.txtSend("nextturn");
    port.Receive("d0000");
    link.cmdDisconnect();
    EXPECT_EQ(port.calls, (std::vector<std::string>{"dtr+", "dtr-", "close", "dtr+"}));
    EXPECT_EQ(s.router.ConnectType(), kConnectNone);
    EXPECT_EQ(link.OutDatMsgQueue.size(), 1u);
    EXPECT_EQ(link.InBuffer(), "d0000");
    EXPECT_EQ(link.HighestOutDatMsgID, 2);
}

ExtensionSet CheckedOnly() {
    ExtensionSet set;
    set.Add(Extension::Checked);
    return set;
}

// With the checksum, a frame spoilt anywhere after its check field is refused and so repeated;
// "0000" is a sender that does not check and is taken as the Part has it.
TEST_F(ModemLinkTest, ChecksumsCatchWhatTheLengthCannot) {
    s.router.SetLocalExtensions(CheckedOnly());
    const std::string good = ModemLink::BuildDataFrame("msg Quote \"Me\" Card", 1, true);
    ASSERT_NE(good.substr(1, 4), "0000");
    EXPECT_EQ(std::stoi(good.substr(1, 4)), ModemLink::CheckValue(good.substr(5, good.size() - 7)));
    // A drop and a duplicate inside one frame keep its length: only the checksum sees it.
    std::string shifted = good;
    shifted.erase(shifted.find('"'), 1);
    shifted.insert(shifted.find(" Card"), 1, ' ');
    ASSERT_EQ(shifted.size(), good.size());
    std::string garbledId = good;
    garbledId[12] = '2';  // id 0001 -> 0002 would be taken as the next line
    for (const std::string& bad : {shifted, garbledId}) {
        port.Receive(bad);
        EXPECT_EQ(reports.back().rfind("Invalid check: ", 0), 0u) << reports.back();
    }
    EXPECT_TRUE(port.written.empty());  // no acknowledgement: the sender repeats
    EXPECT_TRUE(testing::LogLinesWith(s.display, "Quote").empty());
    port.Receive(good);
    EXPECT_EQ(testing::LogLinesWith(s.display, "Quote").size(), 1u);
    EXPECT_EQ(port.written, std::vector<std::string>{"a0001\r\n"});
    // A plain sender: no check, so not refused.
    port.Receive(ModemLink::BuildDataFrame("msg plain", 2));
    EXPECT_EQ(testing::LogLinesWith(s.display, "plain").size(), 1u);
    // Our own frames carry the check; switched off they carry 0000, as a plain program's do.
    link.txtSend("msg out");
    EXPECT_EQ(port.written.back(), ModemLink::BuildDataFrame("msg out", 1, true));
    s.router.SetLocalExtensions(ExtensionSet::None());
    port.Receive("a0001\r\n");
    link.txtSend("msg out");
    EXPECT_EQ(port.written.back(), "d000000200002msg out\r\n");
    // Not checking, the spoilt text is taken as it came.
    std::string third = ModemLink::BuildDataFrame("msg Quote \"Me\" Card", 3, true);
    third.erase(third.find('"'), 1);
    third.insert(third.find(" Card"), 1, ' ');
    port.Receive(third);
    EXPECT_EQ(testing::LogLinesWith(s.display, "Quote Me\"  Card").size(), 1u);
}

// Known answers worked out apart from this code. Both sides of every other test run the same
// build, so a wrong polynomial or a check value without its "+1" would pass them all, yet could
// not exchange one frame with a correct program.
TEST_F(ModemLinkTest, TheCheckValueMatchesKnownAnswers) {
    EXPECT_EQ(Crc13("123456789"), 0x04FA);
    EXPECT_EQ(Crc13(""), 0);
    s.router.SetLocalExtensions(CheckedOnly());
    link.txtSend("drawcard 1");
    EXPECT_EQ(port.written, std::vector<std::string>{"d124500230001drawcard 1\r\n"});
    // A frame whose CRC is 0 carries 0001: 0000 would say it is not checked.
    EXPECT_EQ(ModemLink::BuildDataFrame("say 3043", 7, true), "d000100210007say 3043\r\n");

    // Received: the right value is taken, the value without its "+1" refused.
    port.written.clear();
    port.Receive("d576400290001msg known answer\r\n");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().rfind("Invalid check: ", 0), 0u) << reports.back();
    EXPECT_TRUE(port.written.empty());
    port.Receive("d576500290001msg known answer\r\n");
    EXPECT_EQ(port.written, std::vector<std::string>{"a0001\r\n"});
    EXPECT_EQ(testing::LogLinesWith(s.display, "known answer").size(), 1u);
}

// Comm errors count every time but reach the log only at 1, 10, 100, ... or a minute after the
// last one logged, saying how many were left out; reports quote only the start of a frame.
TEST_F(ModemLinkTest, CommErrorsAreLoggedSparinglyAndQuoteAShortPrefix) {
    std::int64_t now = 0;
    link.nowMs = [&] { return now; };
    for (int i = 0; i < 25; ++i) {
        port.Receive("x" + std::string(5000, 'y') + "\r\n");
        now += 1000;
    }
    EXPECT_EQ(s.router.CommErrorCount, 25);
    EXPECT_EQ(testing::LogLinesWith(s.display, "Comm error "),
              (std::vector<std::string>{"Comm error 1", "Comm error 10 (8 not logged)"}));
    now += ModemLink::kCommErrorLogIntervalMs;
    port.Receive("garbage\r\n");
    EXPECT_EQ(testing::LogLinesWith(s.display, "Comm error ").back(), "Comm error 26 (15 not logged)");
    for (const std::string& r : reports) EXPECT_LE(r.size(), 100u);
    EXPECT_EQ(reports[0], "Parse error: Invalid msg header (not d or s): x" + std::string(39, 'y') + "...");
    // A line longer than any frame is dropped without being kept.
    port.Receive(std::string(20'000, 'z'));
    EXPECT_LT(link.InBuffer().size(), 2u);
    port.Receive("\r\n");
    EXPECT_EQ(reports.back(), "Invalid length: a line of more than 9999 characters");
}

}  // namespace
}  // namespace tabrillo
