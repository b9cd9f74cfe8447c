#include <gtest/gtest.h>

#include "TwoStacks.h"
#include "core/Random.h"

namespace tabrillo {
namespace {

using testing::DeckText;
using testing::DumpFromSeatOf;
using testing::LogLinesWith;
using testing::ModemPair;

// Handshake over a clean line; both tables then hold the same game.
void SetUpGame(ModemPair& p) {
    p.a.ScriptLots({1});
    p.b.ScriptLots({2});
    ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 20)));
    ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 20)));
    p.clock.RunUntil([&] { return p.clock.Idle(); });
    ASSERT_EQ(p.a.finished, std::vector<Int16>{1});
    ASSERT_EQ(p.b.finished, std::vector<Int16>{2});
    EXPECT_EQ(p.a.st.router.CommErrorCount, 0);
    EXPECT_EQ(p.b.st.router.CommErrorCount, 0);
}

// The i-th line of player pid: a numbered message, or a change of the player's own state.
std::string LineFor(int pid, int i) {
    switch (i % 4) {
        case 1:
            return "setlife " + std::to_string(pid) + " " + std::to_string(i % 37);
        case 2:
            return "tapcard " + std::to_string((pid - 1) * 20 + 1 + i % 20);
        case 3:
            return "untapcard " + std::to_string((pid - 1) * 20 + 1 + (i / 3) % 20);
        default:
            return "msg p" + std::to_string(pid) + " line " + std::to_string(i);
    }
}

void ExpectNumberedLinesExactlyOnceInOrder(const testing::RecordingDisplay& d, int pid, int count) {
    const auto got = LogLinesWith(d, "p" + std::to_string(pid) + " line ");
    std::vector<std::string> want;
    for (int i = 0; i < count; i += 4)
        want.push_back("p" + std::to_string(pid) + " line " + std::to_string(i));
    EXPECT_EQ(got, want);
}

TEST(LossyModem, TenThousandLinesArriveOnceInOrderAndEveryFaultIsCounted) {
    ModemPair p;
    SetUpGame(p);
    // Each block (one frame) is hit with a chance of 1 in 40 by one fault: a character dropped,
    // duplicated or replaced by a letter. The line ends are spared (a lost CR LF merges two
    // frames, which a later test covers), and so is the payload, which the frame has no
    // checksum for: a replaced payload character would be delivered as it is.
    Random rng;
    rng.Seed(20240611);
    int dataFaults = 0, ackFaults = 0;
    p.line.SetInjector([&](int, const std::string& block) {
        if (rng.Below(40) != 0)
            return block;
        const bool data = block[0] == 'd';
        (data ? dataFaults : ackFaults)++;
        const int body = static_cast<int>(block.size()) - 2;  // without CR LF
        std::string out = block;
        switch (rng.Below(3)) {
            case 0:
                out.erase(static_cast<size_t>(rng.Below(body)), 1);
                break;
            case 1: {
                const auto at = static_cast<size_t>(rng.Below(body));
                out.insert(at, 1, out[at]);
                break;
            }
            default:
                out[static_cast<size_t>(rng.Below(data ? 13 : body))] = "qxyzQXYZ"[rng.Below(8)];
        }
        return out;
    });
    constexpr int kLines = 10'000;
    for (int i = 0; i < kLines; ++i) p.a.st.router.SendCommand(LineFor(1, i));
    p.clock.RunUntil([&] { return p.la.OutDatMsgQueue.empty(); });

    ExpectNumberedLinesExactlyOnceInOrder(p.b.st.display, 1, kLines);
    EXPECT_EQ(CanonicalDump(p.a.st.table), DumpFromSeatOf(p.b.st.table, p.a.st.table));
    RecordProperty("data_faults", dataFaults);
    RecordProperty("ack_faults", ackFaults);
    ASSERT_GT(dataFaults, 100);
    ASSERT_GT(ackFaults, 100);
    // A spoilt data frame: refused by B, then A's timer repeats it. A spoilt acknowledgement:
    // refused by A, A's timer repeats the frame, and B reports the repeat it acknowledges again.
    EXPECT_EQ(p.a.st.router.CommErrorCount, dataFaults + 2 * ackFaults);
    EXPECT_EQ(p.b.st.router.CommErrorCount, dataFaults + ackFaults);
    EXPECT_EQ(LogLinesWith(p.b.st.display, "Comm error ").back(),
              "Comm error " + std::to_string(dataFaults + ackFaults));
}

TEST(LossyModem, BothWaysWithLostLineEndsAndWholeFramesLostOrRepeated) {
    ModemPair p;
    SetUpGame(p);
    Random rng;
    rng.Seed(7);
    int faults = 0;
    p.line.SetInjector([&](int, const std::string& block) {
        if (rng.Below(25) != 0)
            return block;
        ++faults;
        const int body = static_cast<int>(block.size()) - 2;
        std::string out = block;
        switch (rng.Below(5)) {
            case 0:
                return std::string();  // the whole frame lost
            case 1:
                return block + block;  // repeated by the line
            case 2:
                out.erase(static_cast<size_t>(rng.Below(static_cast<int>(block.size()))), 1);
                break;
            case 3: {
                const auto at = static_cast<size_t>(rng.Below(static_cast<int>(block.size())));
                out.insert(at, 1, out[at]);
                break;
            }
            default:
                out[static_cast<size_t>(rng.Below(block[0] == 'd' ? 13 : body))] = 'q';
        }
        return out;
    });
    constexpr int kLines = 2'000;
    for (int i = 0; i < kLines; ++i) {
        p.a.st.router.SendCommand(LineFor(1, i));
        p.b.st.router.SendCommand(LineFor(2, i));
    }
    p.clock.RunUntil([&] { return p.la.OutDatMsgQueue.empty() && p.lb.OutDatMsgQueue.empty(); });
    p.line.SetInjector(nullptr);
    p.clock.RunUntil([&] { return p.clock.Idle(); }, 10'000'000);

    ExpectNumberedLinesExactlyOnceInOrder(p.b.st.display, 1, kLines);
    ExpectNumberedLinesExactlyOnceInOrder(p.a.st.display, 2, kLines);
    EXPECT_EQ(CanonicalDump(p.a.st.table), DumpFromSeatOf(p.b.st.table, p.a.st.table));
    EXPECT_GT(faults, 100);
    EXPECT_GE(p.a.st.router.CommErrorCount + p.b.st.router.CommErrorCount, faults / 2);
}

}  // namespace
}  // namespace tabrillo
