#include <gtest/gtest.h>

#include "TwoStacks.h"
#include "core/table/Random.h"

namespace tabrillo {
namespace {

using testing::DeckText;
using testing::DumpFromSeatOf;
using testing::LogLinesWith;
using testing::ModemPair;

ExtensionSet Checked() {
    ExtensionSet set;
    set.Add(Extension::Checked);
    return set;
}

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

// The i-th line of player pid: a numbered message full of quotes and digits, or a change of the
// player's own state.
std::string LineFor(int pid, int i) {
    switch (i % 4) {
        case 1:
            return "setlife " + std::to_string(pid) + " " + std::to_string(i % 37);
        case 2:
            return "tapcard " + std::to_string((pid - 1) * 20 + 1 + i % 20);
        case 3:
            return "untapcard " + std::to_string((pid - 1) * 20 + 1 + (i / 3) % 20);
        default:
            return "msg P-" + std::to_string(pid) + " line " + std::to_string(i) +
                   " Quote \"Me\" Card 0123456789";
    }
}

std::vector<std::string> NumberedLinesOf(int pid, int count) {
    std::vector<std::string> want;
    for (int i = 0; i < count; i += 4) want.push_back(LineFor(pid, i).substr(4));
    return want;
}

// A character that cannot end a frame: any byte but CR and LF.
char AnyByteButALineEnd(Random& rng) {
    while (true) {
        const char c = static_cast<char>(rng.Below(256));
        if (c != '\r' && c != '\n')
            return c;
    }
}

TEST(LossyModem, TenThousandLinesArriveByteForByteThroughDropsGarbleAndDuplicates) {
    ModemPair p(9600, Checked(), Checked());
    SetUpGame(p);
    // Each block (one frame) is hit with a chance of 1 in 40 by one fault anywhere before its
    // line end: a character dropped, duplicated or replaced by any byte. (A lost line end merges
    // two frames, which the next test covers.)
    Random rng;
    rng.Seed(20240611);
    int dataFaults = 0, ackFaults = 0;
    p.line.SetInjector([&](int, const std::string& block) {
        if (rng.Below(40) != 0)
            return block;
        const bool data = block[0] == 'd';
        (data ? dataFaults : ackFaults)++;
        const auto at = static_cast<size_t>(rng.Below(static_cast<int>(block.size()) - 2));
        std::string out = block;
        switch (rng.Below(3)) {
            case 0:
                out.erase(at, 1);
                break;
            case 1:
                out.insert(at, 1, out[at]);
                break;
            default: {
                char c = AnyByteButALineEnd(rng);
                while (c == out[at]) c = AnyByteButALineEnd(rng);
                out[at] = c;
            }
        }
        return out;
    });
    constexpr int kLines = 10'000;
    for (int i = 0; i < kLines; ++i) p.a.st.router.SendCommand(LineFor(1, i));
    p.clock.RunUntil([&] { return p.la.OutDatMsgQueue.empty(); });

    EXPECT_EQ(LogLinesWith(p.b.st.display, "P-1 line "), NumberedLinesOf(1, kLines));
    EXPECT_EQ(CanonicalDump(p.a.st.table), DumpFromSeatOf(p.b.st.table, p.a.st.table));
    RecordProperty("data_faults", dataFaults);
    RecordProperty("ack_faults", ackFaults);
    ASSERT_GT(dataFaults, 100);
    ASSERT_GT(ackFaults, 100);
    // A spoilt data frame: refused by B, then A's timer repeats it. A spoilt acknowledgement:
    // refused by A, A's timer repeats the frame, and B reports the repeat it acknowledges again.
    EXPECT_EQ(p.a.st.router.CommErrorCount, dataFaults + 2 * ackFaults);
    EXPECT_EQ(p.b.st.router.CommErrorCount, dataFaults + ackFaults);
    // The log tells the count at 1, 10, 100, ... and then at most once a minute (of line time),
    // each time with how many it left out.
    const auto logged = LogLinesWith(p.b.st.display, "Comm error ");
    ASSERT_GE(logged.size(), 3u);
    EXPECT_EQ(logged[0], "Comm error 1");
    EXPECT_EQ(logged[1], "Comm error 10 (8 not logged)");
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.rfind("Comm error 100 (", 0) == 0; }),
              1);
    const double minutes = static_cast<double>(p.clock.Now()) / 60e6;
    EXPECT_LE(static_cast<double>(logged.size()), minutes + 4);
}

TEST(LossyModem, BothWaysWithLostLineEndsAndWholeFramesLostOrRepeated) {
    ModemPair p(9600, Checked(), Checked());
    SetUpGame(p);
    Random rng;
    rng.Seed(7);
    int faults = 0;
    p.line.SetInjector([&](int, const std::string& block) {
        if (rng.Below(25) != 0)
            return block;
        ++faults;
        const auto at = static_cast<size_t>(rng.Below(static_cast<int>(block.size())));
        std::string out = block;
        switch (rng.Below(5)) {
            case 0:
                return std::string();  // the whole frame lost
            case 1:
                return block + block;  // repeated by the line
            case 2:
                out.erase(at, 1);
                break;
            case 3:
                out.insert(at, 1, out[at]);
                break;
            default:
                out[at] = AnyByteButALineEnd(rng);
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

    EXPECT_EQ(LogLinesWith(p.b.st.display, "P-1 line "), NumberedLinesOf(1, kLines));
    EXPECT_EQ(LogLinesWith(p.a.st.display, "P-2 line "), NumberedLinesOf(2, kLines));
    EXPECT_EQ(CanonicalDump(p.a.st.table), DumpFromSeatOf(p.b.st.table, p.a.st.table));
    EXPECT_GT(faults, 100);
    EXPECT_GE(p.a.st.router.CommErrorCount + p.b.st.router.CommErrorCount, faults / 2);
}

// The checksum is never "0000", which tells a plain peer nothing and a checking one "no check":
// a side that checks and one that sends "0000" and accepts anything play on together.
TEST(LossyModem, ACheckingSideAndAPlainOneUnderstandEachOther) {
    for (const bool checkedOnA : {true, false}) {
        SCOPED_TRACE(checkedOnA ? "A checks" : "B checks");
        ModemPair p(9600, checkedOnA ? Checked() : ExtensionSet::None(),
                    checkedOnA ? ExtensionSet::None() : Checked());
        std::vector<std::string> framesFromA, framesFromB;
        p.line.SetInjector([&](int dir, const std::string& block) {
            if (block[0] == 'd')
                (dir == 0 ? framesFromA : framesFromB).push_back(block);
            return block;
        });
        SetUpGame(p);
        for (int i = 0; i < 40; ++i) {
            p.a.st.router.SendCommand(LineFor(1, i));
            p.b.st.router.SendCommand(LineFor(2, i));
        }
        p.clock.RunUntil([&] { return p.clock.Idle(); });
        EXPECT_EQ(LogLinesWith(p.b.st.display, "P-1 line "), NumberedLinesOf(1, 40));
        EXPECT_EQ(LogLinesWith(p.a.st.display, "P-2 line "), NumberedLinesOf(2, 40));
        EXPECT_EQ(p.a.st.router.CommErrorCount + p.b.st.router.CommErrorCount, 0);
        const auto& checking = checkedOnA ? framesFromA : framesFromB;
        const auto& plain = checkedOnA ? framesFromB : framesFromA;
        ASSERT_FALSE(checking.empty());
        for (const std::string& f : checking) EXPECT_NE(f.substr(1, 4), "0000") << f;
        for (const std::string& f : plain) EXPECT_EQ(f.substr(1, 4), "0000") << f;
    }
}

}  // namespace
}  // namespace tabrillo
