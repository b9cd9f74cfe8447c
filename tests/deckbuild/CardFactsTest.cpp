/*
 * Checks how the deck builder reads a card: its cost text becomes a number, its type line a group,
 * and its record a set of facts that gathers both. The facts come either from the database's
 * current record, set by the last lookup, or from a record handed in, and the two ways must agree.
 * Folding for search stands apart from these and works on plain text.
 */
#include <gtest/gtest.h>

#include "core/table/InMemoryCardDatabase.h"
#include "deckbuild/CardFacts.h"
#include "deckbuild/DeckbuildFixtures.h"

namespace tabrillo {
namespace {

TEST(ConvertedCostTest, NumbersLettersAndBracedSymbols) {
    // The parts are added up: 3MM is 3 + 1 + 1 = 5, and {X}{R} is 0 + 1 = 1. Null and empty text
    // both cost 0. The total stops at 9999, whether one number is too long for an int or two large
    // ones are summed.
    const std::vector<std::pair<NullableText, int>> cases = {
        {std::nullopt, 0},
        {"", 0},
        {"F", 1},
        {"1F", 2},
        {"3MM", 5},
        {"PISMF", 5},
        {"XM", 1},  // X, Y and Z count nothing
        {"XYZ", 0},
        {"12", 12},  // a number is one value, not its digits
        {"10G", 11},
        {"2gg", 4},  // any case
        {"{2}{G}{G}", 4},
        {"{X}{R}", 1},
        {"{G/W}{G/W}", 2},  // a hybrid symbol counts once
        {"{2/W}", 2},       // ... as its largest part
        {"{G/P}", 1},
        {"{10}", 10},
        {"{2", 2},     // an unclosed brace: the rest as written
        {"1 + F", 2},  // blanks and signs count nothing
        {"99999999999", 9999},
        {"{99999}{99999}", 9999},
    };
    for (const auto& [cost, value] : cases) {
        EXPECT_EQ(ConvertedCost(cost), value) << cost.value_or("(null)");
    }
}

TEST(TypeGroupTest, BothVocabulariesOfTypeLines) {
    // Where a line holds several type words the order of the tests decides. Enchant wins over the
    // Creature or Land it names, and Creature and Land win over Artifact.
    const std::vector<std::pair<const char*, TypeGroup>> cases = {
        {"Summon Wolf", TypeGroup::Creature},
        {"Creature - Elf Druid", TypeGroup::Creature},
        {"Artifact Creature", TypeGroup::Creature},
        {"Legendary Creature \xE2\x80\x94 Dragon", TypeGroup::Creature},
        {"Instant", TypeGroup::Instant},
        {"Tribal Instant", TypeGroup::Instant},
        {"Interrupt", TypeGroup::Interrupt},
        {"Sorcery", TypeGroup::Sorcery},
        {"Enchant Creature", TypeGroup::Enchantment},
        {"Enchant Land", TypeGroup::Enchantment},
        {"Enchantment - Aura", TypeGroup::Enchantment},
        {"Artifact", TypeGroup::Artifact},
        {"Artifact Land", TypeGroup::Land},
        {"Land", TypeGroup::Land},
        {"Basic Land - Forest", TypeGroup::Land},
        {"land", TypeGroup::Land},
        {"Token", TypeGroup::Other},
        {"Unknown", TypeGroup::Other},  // only a card the database lacks is unknown
        {"", TypeGroup::Other},
    };
    for (const auto& [type, group] : cases) EXPECT_EQ(TypeGroupOf(type), group) << type;
}

TEST(CardFactsTest, FactsOfRecordsAndOfTheUnknownCard) {
    InMemoryCardDatabase db(testing::SearchCards());
    // A lookup replaces the current record, so the facts are taken before the next one.
    db.GetCardInfo("Clay Golem");
    const CardFacts golem = FactsOfCurrent(db);
    EXPECT_TRUE(golem.known);
    EXPECT_EQ(golem.border, 8);
    EXPECT_EQ(golem.group, TypeGroup::Creature);
    EXPECT_EQ(golem.cost, 4);
    EXPECT_EQ(golem.power, std::nullopt);  // "*"
    EXPECT_EQ(golem.toughness, 3.0);

    db.GetCardInfo("forest");  // the game's lookup is exact: this is no card
    const CardFacts unknown = FactsOfCurrent(db);
    EXPECT_FALSE(unknown.known);
    EXPECT_EQ(unknown.group, TypeGroup::Unknown);
    EXPECT_EQ(unknown.border, 0);
    EXPECT_EQ(FactsOf(UnknownCardRecord("x")), unknown);

    db.GetCardInfo("Forest");
    EXPECT_TRUE(FactsOfCurrent(db).IsLand());
    EXPECT_EQ(FactsOf(db.Current()), FactsOfCurrent(db));
}

TEST(FoldForSearchTest, LowerCaseOverUtf8AndLatin1) {
    EXPECT_EQ(FoldForSearch("Alpha WOLF"), "alpha wolf");
    // The multiplication sign, C3 97, lies among the capitals but has no small form; shifted like
    // them it would turn into the division sign. The literals are split because a following c
    // would be read as part of the hex escape.
    EXPECT_EQ(FoldForSearch("\xC3\x89"
                            "clair \xC3\x96l \xC3\x97"),
              "\xC3\xA9"
              "clair \xC3\xB6l \xC3\x97");
    EXPECT_EQ(FoldForSearch("\xC9"
                            "clair"),
              "\xC3\xA9"
              "clair");  // Latin-1 bytes
    // A line end of two characters becomes one blank, not two.
    EXPECT_EQ(FoldForSearch("one\r\ntwo\nthree\tfour"), "one two three four");
    EXPECT_EQ(FoldForSearch("\xE2\x80\x94 Dragon"), "\xE2\x80\x94 dragon");
}

}  // namespace
}  // namespace tabrillo
