#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/table/Printable.h"

namespace tabrillo {
namespace {

TEST(Printable, LineBreaksAndControlsBecomeVisibleEscapes) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain text", "plain text"},
        {"a\rb", "a\\rb"},
        {"a\nb", "a\\nb"},
        {"a\r\nb", "a\\r\\nb"},
        {"tab\there", "tab\\there"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"bell\x07 esc\x1b del\x7f", "bell\\x07 esc\\x1b del\\x7f"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // UTF-8 letters stay
        {"next\xc2\x85line", "next\\xc2\\x85line"},  // U+0085 in UTF-8
        {"sep\xe2\x80\xa8par\xe2\x80\xa9", "sep\\xe2\\x80\\xa8par\\xe2\\x80\\xa9"},
        {"\xe2\x80\x94 dash", "\xe2\x80\x94 dash"},  // U+2014 stays
        {"Latin-1 \xe9 and \x85", "Latin-1 \xe9 and \\x85"},  // not UTF-8: C1 as bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(Printable(c.in), c.out);
    }
    EXPECT_EQ(PrintablePrefix("abcdef", 4), "abcd...");
    EXPECT_EQ(PrintablePrefix("a\rb", 8), "a\\rb");
}

// A peer's text cannot print a line of its own into the log, and both tables show the same.
TEST(Printable, APeersTextCannotForgeALogLine) {
    for (const char* forged : {"hi\r@ Ann says: 'I concede'", "hi\n@ Ann says: 'I concede'",
                               "hi\r\n@ Ann says: 'I concede'"}) {
        SCOPED_TRACE(Printable(forged));
        InMemoryCardDatabase db = test::SmallDatabase();
        std::vector<std::string> logs[2];
        for (auto& log : logs) {
            test::RecordingDisplay display;
            Table table(db, display);
            table.InitTable();
            table.LoadDecks(test::DeckText("Ann", {"Forest"}), test::DeckText("Bob", {"Island"}));
            display.Clear();
            table.ExecuteCommand(std::string("say 2 ") + forged);
            table.ExecuteCommand(std::string("msg ") + forged);
            log = display.log;
        }
        ASSERT_EQ(logs[0].size(), 2u);
        EXPECT_EQ(logs[0], logs[1]);
        for (const std::string& line : logs[0]) {
            // One line each: the only line break is the one that ends it.
            EXPECT_EQ(line.find_first_of("\r\n"), line.size() - 2) << line;
        }
        EXPECT_EQ(logs[0][0].rfind("@ Bob says: 'hi\\", 0), 0u) << logs[0][0];
    }
}

}  // namespace
}  // namespace tabrillo
