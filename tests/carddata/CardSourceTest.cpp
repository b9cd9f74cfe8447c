/*
 * Tests the two parsers that turn written card lists into CardInfoRecord values: the "Key: value"
 * source text and JSON. Each parser fills a vector and returns a Result whose message says where
 * the input went wrong. The source text is also formatted and parsed again, which has to give
 * equal records. The error tests are tables that look for a part of the message, so the wording
 * around that part may change freely.
 */
#include <gtest/gtest.h>

#include "JsonImport.h"
#include "carddata/CardSource.h"

namespace tabrillo {
namespace {

// The first card uses CR LF and the second plain LF, so both line ends have to work within one
// source.
TEST(CardSource, ReadsFieldsNullsAndPrintedLines) {
    const char* source =
        "# a comment\r\n"
        "Name: Mire Shade\r\n"
        "Border: black\r\n"
        "Type: Summon Shade\r\n"
        "Cost: 2S\r\n"
        "Power: *\r\n"
        "Toughness: 2\r\n"
        "Text: First line.\r\n"
        "Flavor: Quiet.\r\n"
        "Text: Second line.\r\n"
        "\n"
        "Name: Plains\n"
        "Border: 7\n"
        "Type: Land\n"
        "Cost:\n";
    std::vector<CardInfoRecord> cards;
    Result r = ParseCardSource(source, &cards);
    ASSERT_TRUE(r) << r.message();
    ASSERT_EQ(cards.size(), 2u);
    // A border may be a colour word or a number: "black" becomes 3, and the 7 of the second card
    // is taken as it is.
    EXPECT_EQ(cards[0].Border, 3);
    EXPECT_EQ(cards[0].CastingCost, std::optional<std::string>("2S"));
    EXPECT_EQ(cards[0].Power, std::optional<std::string>("*"));
    // The Flavor line stands between the two Text lines in the source. Lines are gathered by key,
    // so it does not break the text apart.
    EXPECT_EQ(cards[0].Text, "First line.\r\nSecond line.\r\n");
    EXPECT_EQ(cards[0].FlavorText, "Quiet.\r\n");
    EXPECT_EQ(cards[1].Border, 7);
    EXPECT_EQ(cards[1].CastingCost, std::optional<std::string>(""));  // present but empty
    EXPECT_EQ(cards[1].Power, std::nullopt);                          // absent
    EXPECT_EQ(cards[1].Text, "");

    std::vector<CardInfoRecord> again;
    // The records hold both an empty cost and an absent power. They compare as different values,
    // so the formatter has to write the two differently for this to pass.
    ASSERT_TRUE(ParseCardSource(FormatCardSource(cards), &again));
    EXPECT_EQ(again, cards);
}

TEST(CardSource, ErrorsNameTheLine) {
    struct Case {
        const char* source;
        const char* says;
    };
    const Case cases[] = {
        {"", "no cards found"},
        {"Border: Red\n", "line 1: \"Border:\" before the first \"Name:\""},
        {"Name: A\nBorder: Mauve\n", "line 2: unknown border \"Mauve\""},
        {"Name: A\nBorder: Red\n", "line 1: card \"A\" has no Type"},
        {"Name: A\nType: Instant\n", "line 1: card \"A\" has no Border"},
        {"Name: A\nBorder: Red\nType: X\nPower: 1\nPower: 2\n", "line 5: card \"A\" has a second"},
        {"Name: A\nBorder: Red\nType: X\nColour: Red\n", "line 4: unknown key \"Colour\""},
        {"Name: A\nBorder: Red\nType: X\njust words\n", "line 4: expected \"Key: value\""},
        {"Name:\n", "line 1: a card needs a name"},
        {"Name: A\nBorder: 1\nType: X\n\nName: A\n",
         "line 5: card \"A\" is already defined on line 1"},
    };
    for (const Case& c : cases) {
        std::vector<CardInfoRecord> cards;
        Result r = ParseCardSource(c.source, &cards);
        EXPECT_FALSE(r) << c.source;
        EXPECT_NE(r.message().find(c.says), std::string::npos) << r.message();
    }
}

TEST(JsonImport, MapsEveryField) {
    const char* json = R"([
        {"name": "Kiln Drake", "type": "Summon Drake", "cost": "3MM", "power": 4,
         "toughness": "3", "text": "Airborne\nSecond line", "flavor": "Hot.\n",
         "colour": "Red"},
        {"name": "Plains", "type": "Land", "border": 7, "cost": null, "text": ["Tap: Add P.", ""]},
        {"name": "Odd", "type": "Artifact", "border": "artifact", "colour": 8, "power": 1.5,
         "flavour": "Spelt the other way.", "unknown field": true}
    ])";
    std::vector<CardInfoRecord> cards;
    Result r = ImportJsonCards(json, &cards);
    ASSERT_TRUE(r) << r.message();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].Border, 4);
    // A JSON number becomes text without a decimal part it does not need: 4 gives "4", and 1.5
    // further down gives "1.5".
    EXPECT_EQ(cards[0].Power, std::optional<std::string>("4"));
    // The last line gains a line end when the input has none. "Hot.\n" already has one, and gets
    // no second.
    EXPECT_EQ(cards[0].Text, "Airborne\r\nSecond line\r\n");
    EXPECT_EQ(cards[0].FlavorText, "Hot.\r\n");
    // A JSON null, as here, and a key that is not there, as for Toughness on the next line, both
    // give a null field.
    EXPECT_EQ(cards[1].CastingCost, std::nullopt);
    EXPECT_EQ(cards[1].Toughness, std::nullopt);
    // Each array element is one printed line, so the empty second element adds a line end of its
    // own.
    EXPECT_EQ(cards[1].Text, "Tap: Add P.\r\n\r\n");
    // This card gives both "border" and "colour", which is allowed because "artifact" and 8 mean
    // the same border.
    EXPECT_EQ(cards[2].Border, 8);
    EXPECT_EQ(cards[2].Power, std::optional<std::string>("1.5"));
    EXPECT_EQ(cards[2].FlavorText, "Spelt the other way.\r\n");
}

TEST(JsonImport, ErrorsNameTheCard) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Cards are counted from 1, and the name is added once it is known. Border 2 with colour "Red"
    // disagrees because Red is 4. In the last case the raw string holds the JSON escape \n, so the
    // line break appears in the name only after parsing.
    const Case cases[] = {
        {"[{\"name\": ", "not valid JSON"},
        {"{\"deck\": []}", "\"cards\" array"},
        {"[3]", "card 1 is not an object"},
        {R"([{"name": "A", "colour": "Red"}])", "card 1 (\"A\"): \"type\" is missing"},
        {R"([{"type": "Instant", "colour": "Red"}])", "card 1: \"name\" is missing"},
        {R"([{"name": "A", "type": "X"}])", "neither \"colour\" nor \"border\""},
        {R"([{"name": "A", "type": "X", "border": 9}])", "\"border\" must be 1 to 8"},
        {R"([{"name": "A", "type": "X", "border": 2, "colour": "Red"}])", "disagree"},
        {R"([{"name": "A", "type": "X", "border": 2, "power": [1]}])", "\"power\" must be"},
        {R"([{"name": "A", "type": "X", "border": 2, "text": [1]}])", "every line of \"text\""},
        {R"([{"name": "A", "type": "X", "border": 2}, {"name": 5}])", "card 2: \"name\" must be"},
        {R"([{"name": "A\nB", "type": "X", "border": 2}])", "line break"},
    };
    for (const Case& c : cases) {
        std::vector<CardInfoRecord> cards;
        Result r = ImportJsonCards(c.json, &cards);
        EXPECT_FALSE(r) << c.json;
        EXPECT_NE(r.message().find(c.says), std::string::npos) << r.message();
    }
}

}  // namespace
}  // namespace tabrillo
