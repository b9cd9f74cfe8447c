/*
 * Checks that a table written as a dump loads back unchanged, and that a damaged dump is refused.
 * The fixture plays a fixed series of commands to fill the table; one test then loads the dump
 * into a second table and into its own, the other alters the text. Both compare canonical dumps,
 * so state that the dump leaves out needs its own check.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/table/TableLoad.h"

namespace tabrillo {
namespace {

// A table with everything a dump can hold: moved, tapped, given and face-down cards, counters,
// tokens, life, a name with a Latin-1 byte and one with a quote.
class TableLoadTest : public test::CoreTest {
  protected:
    void SetUp() override {
        SetUpGame();
        table.Players[1].Name = "Ren\xe9 \"R\"";
        // The order matters: the tokens get ids 6 and 7 as they are created, so "movecard 7" has
        // to follow the second one.
        for (const char* line :
             {"drawcard 1", "movecard 3 0 120 45", "tapcard 3", "setcardcontroller 3 2",
              "playfacedown 2 10 20", "setlife 2 17", "addcounter 3 \"+1/+1\" 2",
              "addplayercounter 1 \"poison\" 3", "createtoken 2 200 100 \"Goblin\" \"1\" \"1\" \"Haste\"",
              "createtoken 1 50 60 \"Treasure\"", "movecard 7 -1 -1 -1", "nextturn",
              "movecard 4 4 -1 -1", "tapcard 5"})
            table.ExecuteCommand(line);
    }
};

TEST_F(TableLoadTest, ATableLoadedFromItsDumpDumpsTheSame) {
    const std::string dump = CanonicalDump(table, false);
    InMemoryCardDatabase otherDb = test::SmallDatabase();
    test::RecordingDisplay otherDisplay;
    Table other(otherDb, otherDisplay);
    // Set before the load, so that the check below can tell whether loading touched the seat.
    other.LocalPID = 2;
    other.RemotePID = 1;
    std::string error;
    ASSERT_TRUE(LoadDump(other, dump, &error)) << error;
    EXPECT_EQ(CanonicalDump(other, false), dump);
    EXPECT_EQ(other.LocalPID, 2);  // its own seat stays
    // Database fields come from the card's name; a token's from the dump.
    EXPECT_EQ(other.CardAt(3).CardType, "Summon Troll");
    // The command gave only "Haste"; the stored text ends with a line break.
    EXPECT_EQ(other.CardAt(6).Text, "Haste\r\n");
    EXPECT_TRUE(other.CardAt(6).IsToken);
    // Loading into the table it came from changes nothing.
    ASSERT_TRUE(LoadDump(table, dump, &error)) << error;
    EXPECT_EQ(CanonicalDump(table, false), dump);
}

TEST_F(TableLoadTest, WhatIsNotAConsistentTableIsRefusedAndChangesNothing) {
    const std::string dump = CanonicalDump(table, false);
    // Works on a copy and replaces only the first match, so "owner":1 changes just the first card
    // that has it.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string d = dump;
        const std::size_t at = d.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return d.replace(at, from.size(), to);
    };
    struct Case {
        std::string dump;
        const char* why;
    };
    // Each entry breaks one thing, such as a cut or trailing character, card 3 listed for the
    // field, or a counter of 0. The last is well-formed JSON, but only nested arrays.
    const Case cases[] = {
        {"", "not a table dump"},
        {"[1,2]", "not a table dump"},
        {dump.substr(0, dump.size() - 1), "not a table dump"},
        {dump + "x", "not a table dump"},
        {with("\"life\":20", "\"life\":40000"), "player 1"},
        {with("{\"cid\":1,", "{\"cid\":9,"), "card 1"},
        {with("\"owner\":1", "\"owner\":3"), "card 1"},
        {with("\"locations\":[[]", "\"locations\":[[3]"), "location 0"},
        {with("\"location\":3,", "\"location\":4,"), "location"},
        {with("\"+1/+1\":2", "\"+1/+1\":0"), "counters"},
        {std::string(20, '[') + std::string(20, ']'), "not a table dump"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        EXPECT_FALSE(LoadDump(table, c.dump, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        // All cases share this table, so a partly applied load shows at the case that caused it.
        EXPECT_EQ(CanonicalDump(table, false), dump);
    }
}

}  // namespace
}  // namespace tabrillo
