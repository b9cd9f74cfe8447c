#include <gtest/gtest.h>

#include "comms/LineBuffer.h"

namespace tabrillo {
namespace {

TEST(ExtractLine, TakesTheTextBeforeTheFirstCrLf) {
    struct Case {
        const char* buffer;
        const char* line;
        const char* rest;
    };
    const Case cases[] = {
        {"", "", ""},
        {"abc", "abc" + 3, "abc"},  // no CR LF: unchanged
        {"abc\r\n", "abc", ""},
        {"a\rb\nc\r\nd", "a\rb\nc", "d"},    // lone CR and LF are text
        {"\r\n\r\nx\r\n", "", "\r\nx\r\n"},  // an empty line comes out as ""
        {"one\r\ntwo\r\n", "one", "two\r\n"},
        {"tail\r", "", "tail\r"},
    };
    for (const Case& c : cases) {
        std::string buffer = c.buffer;
        SCOPED_TRACE(buffer);
        EXPECT_EQ(ExtractLine(buffer), c.line);
        EXPECT_EQ(buffer, c.rest);
    }
}

TEST(LineBuffer, AssemblesLinesAcrossArrivals) {
    LineBuffer b;
    EXPECT_TRUE(b.Append("drawc").lines.empty());
    EXPECT_TRUE(b.Append("ard 1\r").lines.empty());  // CR and LF split between arrivals
    EXPECT_EQ(b.Append("\nnextturn\r\nmsg a\r\nmsg").lines,
              (std::vector<std::string>{"drawcard 1", "nextturn", "msg a"}));
    EXPECT_EQ(b.InBuffer(), "msg");
}

TEST(LineBuffer, EmptyLinesAreDroppedWithoutHoldingBackTheLinesBehind) {
    LineBuffer b;
    EXPECT_EQ(b.Append("a\r\n\r\n\r\nb\r\n").lines, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(b.InBuffer(), "");
}

TEST(LineBuffer, OverlongLineIsDiscardedUpToItsEnd) {
    LineBuffer b(8);
    auto r = b.Append("ok\r\n0123456789");
    EXPECT_EQ(r.lines, std::vector<std::string>{"ok"});
    EXPECT_EQ(r.discarded, 1);
    EXPECT_EQ(b.InBuffer(), "");
    r = b.Append("more of the long line\r");
    EXPECT_EQ(r.discarded, 0);           // one report per long line
    EXPECT_LE(b.InBuffer().size(), 1u);  // bounded while discarding
    r = b.Append("\nnext\r\n");
    EXPECT_EQ(r.lines, std::vector<std::string>{"next"});
    // A line of exactly the limit is kept, and its CR may arrive alone at the end.
    EXPECT_EQ(b.Append("12345678\r").discarded, 0);
    EXPECT_EQ(b.Append("\n").lines, std::vector<std::string>{"12345678"});
}

TEST(LineBuffer, TheDefaultLimitIsOneMebibyte) {
    LineBuffer b;
    const std::string chunk(64 * 1024, 'x');
    int discarded = 0;
    for (int i = 0; i < 16; ++i) discarded += b.Append(chunk).discarded;
    EXPECT_EQ(discarded, 0);
    EXPECT_EQ(b.InBuffer().size(), LineBuffer::kMaxLine);
    discarded += b.Append("y").discarded;
    EXPECT_EQ(discarded, 1);
    EXPECT_TRUE(b.InBuffer().empty());
}

}  // namespace
}  // namespace tabrillo
