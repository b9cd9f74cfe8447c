/*
 * Runs card search queries against the shared card records and compares the names found, or the
 * fault reported. SearchQuery::Parse turns text into either a query or a QueryError; a query is
 * then run over a CardSearchIndex built from the database, giving card positions that are turned
 * back into names. Most tests are tables of query and expected names, listed in database order
 * whatever the order of the query's terms. The error tests need no index, because faults are found
 * while parsing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/table/InMemoryCardDatabase.h"
#include "deckbuild/DeckbuildFixtures.h"
#include "deckbuild/SearchQuery.h"

namespace tabrillo {
namespace {

using Kind = QueryError::Kind;

class SearchQueryTest : public ::testing::Test {
  protected:
    // Declared before index, which is built from it.
    InMemoryCardDatabase db{testing::SearchCards()};
    CardSearchIndex index{db};

    // A query that does not parse is recorded as a failure and also yields an empty list. Without
    // the recorded failure, a case that expects no matches would pass on a broken query.
    std::vector<std::string> Names(const std::string& query) {
        auto parsed = SearchQuery::Parse(query);
        if (auto* error = std::get_if<QueryError>(&parsed)) {
            ADD_FAILURE() << query << ": fails at \"" << error->part << "\"";
            return {};
        }
        std::vector<std::string> names;
        for (int i : std::get<SearchQuery>(parsed).Run(index)) names.emplace_back(index.Name(i));
        return names;
    }

    struct MatchCase {
        const char* query;
        std::vector<std::string> names;
    };
    // Expectations do not stop the loop, so one run shows all failing queries, each labelled with
    // its text.
    void ExpectMatches(const std::vector<MatchCase>& cases) {
        for (const MatchCase& c : cases) EXPECT_EQ(Names(c.query), c.names) << c.query;
    }
};

// The name is stored as UTF-8. The literal is split because the c that follows is a hex digit and
// would be read as part of the escape.
const std::string kEclair =
    "\xC3\x89"
    "clair Spirit";
// The same kind of letter as a single Latin-1 byte. Name returns it as stored, while the folded
// form holds it as two UTF-8 bytes.
const std::string kMelange = "M\xE9lange Sprite";

TEST_F(SearchQueryTest, IndexHoldsEveryCardOnceInDatabaseOrder) {
    ASSERT_EQ(index.Count(), 13);
    EXPECT_EQ(index.Name(0), "Alpha Wolf");
    EXPECT_EQ(index.Name(12), kEclair);
    // Latin-1 names are searched as the letters they are; line breaks read as one blank.
    EXPECT_EQ(index.FoldedName(8), "m\xC3\xA9lange sprite");
    // Each CR LF pair becomes a single blank, including the one that ends the text, hence the
    // trailing blank.
    EXPECT_EQ(index.FoldedText(10), "tap, pay 1 life: add s to your essence pool. ");
}

// Words match as parts of names: st is found in Forest, Frost and Twist. Separate words may stand
// in either order, a quoted phrase only as written. Case is ignored beyond ASCII too, so both
// forms of the accented letter find the same card, whichever encoding its name is stored in.
TEST_F(SearchQueryTest, NameWordsAndPhrases) {
    const std::vector<MatchCase> cases = {
        {"",
         {"Alpha Wolf", "Clay Golem", "Ember Drake", "Forest", "Frost Titan", "Golden Idol",
          "Lightning Shard", "Mind Twist", kMelange, "Peace Pact", "Sunken Causeway",
          "Twin Blessing", kEclair}},
        {"wolf", {"Alpha Wolf"}},
        {"WoLf", {"Alpha Wolf"}},
        {"st", {"Forest", "Frost Titan", "Mind Twist"}},
        {"twin bless", {"Twin Blessing"}},  // every word, anywhere in the name
        {"bless twin", {"Twin Blessing"}},
        {"\"alpha wolf\"", {"Alpha Wolf"}},
        {"\"wolf alpha\"", {}},
        {"\"or\"", {"Forest"}},  // a keyword in quotes is a word again
        {"\xC3\xA9"
         "clair",
         {kEclair}},
        {"\xC3\x89"
         "CLAIR",
         {kEclair}},
        {"m\xC3\x89lange", {kMelange}},
        {"zzz", {}},
    };
    ExpectMatches(cases);
}

// Colours can be given by letter, by name or by the start of a name that fits just one colour, as
// Blu does. The type search looks at the printed words and at the group: t:creature finds Twin
// Blessing through its words Enchant Creature, and Alpha Wolf, a Summon Wolf, through its group.
TEST_F(SearchQueryTest, TypeTextAndColourFields) {
    const std::vector<MatchCase> cases = {
        {"t:land", {"Forest", "Sunken Causeway"}},
        {"T:LAND", {"Forest", "Sunken Causeway"}},
        {"type:instant", {"Lightning Shard"}},
        {"t:summon", {"Alpha Wolf", "Ember Drake", "Frost Titan", kMelange, kEclair}},
        // A type group's name also finds the cards of that group by their older type words.
        {"t:creature",
         {"Alpha Wolf", "Clay Golem", "Ember Drake", "Frost Titan", kMelange, "Twin Blessing",
          kEclair}},
        {"t:enchantments", {"Peace Pact", "Twin Blessing"}},
        {"t:\"enchant field\"", {"Peace Pact"}},
        {"o:airborne", {"Ember Drake", kMelange, kEclair}},
        {"text:\"draw a card\"", {"Alpha Wolf"}},
        {"o:\"life: add\"", {"Sunken Causeway"}},  // over a printed line break
        {"c:red", {"Ember Drake", "Lightning Shard"}},
        {"c:r", {"Ember Drake", "Lightning Shard"}},
        {"colour:Blu", {"Frost Titan", kMelange, kEclair}},
        {"color:u", {"Frost Titan", kMelange, kEclair}},
        {"c:gold", {"Twin Blessing"}},
        {"c:m", {"Twin Blessing"}},
        {"c:land", {"Forest", "Sunken Causeway"}},
        {"c:artifact", {"Clay Golem", "Golden Idol"}},
        {"c:w", {"Peace Pact"}},
        {"c:\"black\"", {"Mind Twist"}},
    };
    ExpectMatches(cases);
}

// Costs add numbers and one per colour letter: 1PP is 1 + 1 + 1 = 3, and XS is 0 + 1 = 1. A
// missing cost counts as 0, but a missing or non-numeric power or toughness matches no comparison.
// That is why tou>-1 finds Clay Golem among the cards that are not summons, and not the lands.
// Blanks around the operator are allowed.
TEST_F(SearchQueryTest, CostPowerAndToughnessComparisons) {
    const std::vector<MatchCase> cases = {
        {"cmc=3", {"Golden Idol", kMelange, "Peace Pact", kEclair}},
        {"cmc:1", {"Lightning Shard", "Mind Twist"}},  // X counts nothing
        {"cmc>=5", {"Ember Drake", "Frost Titan"}},    // {4}{U}{U} is 6
        {"cmc > 4", {"Ember Drake", "Frost Titan"}},
        {"cmc <= 0", {"Forest", "Sunken Causeway"}},  // no cost is 0
        {"cmc<1", {"Forest", "Sunken Causeway"}},
        {"cmc!=0 cmc<3", {"Alpha Wolf", "Lightning Shard", "Mind Twist", "Twin Blessing"}},
        {"pow>=4", {"Ember Drake", "Frost Titan"}},
        {"pow>1", {"Alpha Wolf", "Ember Drake", "Frost Titan", kEclair}},  // "*" is no number
        {"pow=1.5", {kEclair}},
        {"power>5", {"Frost Titan"}},
        {"tou=3", {"Alpha Wolf", "Clay Golem"}},
        {"toughness<=1", {kMelange, kEclair}},
        {"tou>-1 -t:summon", {"Clay Golem"}},
    };
    ExpectMatches(cases);
}

// Lightning Shard tells the groupings apart. It is red but no summon, so it matches when the query
// reads as red or (blue and summon), and drops out once parentheses make summon apply to both
// colours.
TEST_F(SearchQueryTest, NotOrParenthesesAndPrecedence) {
    const std::vector<MatchCase> cases = {
        {"-t:land -t:creature", {"Golden Idol", "Lightning Shard", "Mind Twist", "Peace Pact"}},
        {"c:red or c:black", {"Ember Drake", "Lightning Shard", "Mind Twist"}},
        {"c:red OR c:black", {"Ember Drake", "Lightning Shard", "Mind Twist"}},
        // "and" binds tighter than "or", whether written or not.
        {"c:red or c:blue t:summon",
         {"Ember Drake", "Frost Titan", "Lightning Shard", kMelange, kEclair}},
        {"c:red or c:blue and t:summon",
         {"Ember Drake", "Frost Titan", "Lightning Shard", kMelange, kEclair}},
        {"(c:red or c:blue) t:summon", {"Ember Drake", "Frost Titan", kMelange, kEclair}},
        {"t:summon (c:red or c:blue)", {"Ember Drake", "Frost Titan", kMelange, kEclair}},
        {"c:red t:summon or c:green", {"Alpha Wolf", "Ember Drake"}},
        // "-" binds tighter than both.
        {"-c:red or c:green",
         {"Alpha Wolf", "Clay Golem", "Forest", "Frost Titan", "Golden Idol", "Mind Twist",
          kMelange, "Peace Pact", "Sunken Causeway", "Twin Blessing", kEclair}},
        {"-(c:red or c:green) t:summon", {"Frost Titan", kMelange, kEclair}},
        {"- -wolf", {"Alpha Wolf"}},
        {"((wolf))", {"Alpha Wolf"}},
        {"a-b", {}},  // a hyphen inside a word is part of it
    };
    ExpectMatches(cases);
}

// The part is the smallest piece at fault, not the whole term: an unknown field is given without
// its value, an unclosed quote without its field. For -or wolf the minus is blamed, not the or. An
// overlong query reports just the bytes past kMaxQueryBytes, here bc.
TEST(SearchQueryErrorTest, EachFaultNamesItsKindAndPart) {
    struct Case {
        std::string query;
        Kind kind;
        std::string part;
    };
    const std::vector<Case> cases = {
        {"\"alpha wolf", Kind::UnclosedQuote, "\"alpha wolf"},
        {"t:\"enchant", Kind::UnclosedQuote, "\"enchant"},
        {"wolf \"\"", Kind::EmptyPhrase, "\"\""},
        {"t: land", Kind::EmptyValue, "t:"},
        {"o:", Kind::EmptyValue, "o:"},
        {"wolf x:3", Kind::UnknownField, "x:"},
        {"rarity:rare", Kind::UnknownField, "rarity:"},
        {"cmc>", Kind::MissingNumber, "cmc>"},
        {"pow <=", Kind::MissingNumber, "pow <="},
        {"cmc>=x", Kind::BadNumber, "x"},
        {"tou=1/2", Kind::BadNumber, "1/2"},
        {"c:pink", Kind::UnknownColour, "pink"},
        {"c:bl", Kind::UnknownColour, "bl"},  // blue or black
        {"or wolf", Kind::LonelyOr, "or"},
        {"wolf or", Kind::LonelyOr, "or"},
        {"wolf or or bear", Kind::LonelyOr, "or"},
        {"(wolf or) bear", Kind::LonelyOr, "or"},
        {"wolf and", Kind::LonelyAnd, "and"},
        {"and wolf", Kind::LonelyAnd, "and"},
        {"wolf -", Kind::LonelyNot, "-"},
        {"-or wolf", Kind::LonelyNot, "-"},
        {"(wolf", Kind::UnclosedParen, "("},
        {"wolf)", Kind::UnopenedParen, ")"},
        {"(wolf))", Kind::UnopenedParen, ")"},
        {"wolf ()", Kind::EmptyParens, "()"},
        {std::string(65, '(') + "a" + std::string(65, ')'), Kind::TooDeep, "("},
        {std::string(65, '-') + "a", Kind::TooDeep, "-"},
        {std::string(SearchQuery::kMaxQueryBytes, 'a') + "bc", Kind::TooLong, "bc"},
    };
    for (const Case& c : cases) {
        auto parsed = SearchQuery::Parse(c.query);
        const auto* error = std::get_if<QueryError>(&parsed);
        // Stops the test here, since the checks below read through the pointer.
        ASSERT_NE(error, nullptr) << c.query;
        EXPECT_EQ(error->kind, c.kind) << c.query;
        EXPECT_EQ(error->part, c.part) << c.query;
        // begin and end are byte offsets into the query as typed, with end one past the part, so a
        // caller can mark the fault in the text.
        EXPECT_EQ(c.query.substr(error->begin, error->end - error->begin), error->part);
    }
    // The place is where the fault stands, not the first look-alike.
    const auto parsed = SearchQuery::Parse("t:land or c:red or");
    // The first or stands at offset 7 and is fine; the last, at 16, has nothing after it.
    EXPECT_EQ(std::get<QueryError>(parsed).begin, 16u);
    // At the depth limit a query is still one.
    EXPECT_TRUE(std::holds_alternative<SearchQuery>(
        SearchQuery::Parse(std::string(SearchQuery::kMaxDepth, '(') + "a" +
                           std::string(SearchQuery::kMaxDepth, ')'))));
}

// SingleName gives the text as typed, with outer blanks and quotes removed but its case kept. Two
// words are two terms, so fo re has no single name, whereas a quoted phrase with a blank counts as
// one.
TEST(SearchQuerySingleNameTest, OnlyALoneNameTermIsOne) {
    const auto name = [](const char* q) {
        return std::get<SearchQuery>(SearchQuery::Parse(q)).SingleName();
    };
    EXPECT_EQ(name("  Fo "), "Fo");
    EXPECT_EQ(name("\"Alpha W\""), "Alpha W");
    EXPECT_EQ(name("fo re"), std::nullopt);
    EXPECT_EQ(name("t:land"), std::nullopt);
    EXPECT_EQ(name(""), std::nullopt);
    // A query of blanks parses without error and means all cards, the same result the empty query
    // gives above.
    EXPECT_TRUE(std::get<SearchQuery>(SearchQuery::Parse("   ")).MatchesAll());
}

}  // namespace
}  // namespace tabrillo
