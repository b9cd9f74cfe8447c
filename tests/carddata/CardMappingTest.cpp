/*
 * Checks how a card described in foreign terms becomes a record of our database. Two tests run
 * tables through the single steps, from type line to card type and from colours to border code.
 * The other two take whole cards through MapForeignCard, which either fills a record or fails with
 * a message that states the reason.
 */
#include "carddata/CardMapping.h"

#include <gtest/gtest.h>

#include "core/table/Card.h"

namespace tabrillo {
namespace {

const std::string kDash = "\xE2\x80\x94";  // the em dash of printed type lines

// One type word decides, whatever stands beside it: Land wins over Creature and Artifact, and
// Creature over Enchantment and Artifact.
TEST(CardMapping, TypeLinesBecomeOurCardClasses) {
    struct Case {
        std::string printed;
        std::string type;
        CardClass cls;
    };
    // For creatures and enchantments the deciding word moves to the front and the rest follows
    // without the dash, so "Legendary Artifact Creature — Golem" gives "Summon Legendary Artifact
    // Golem". Instants and sorceries drop the rest, and other lines stay as printed. A hyphen or
    // en dash separates as the em dash does, and case and outer blanks do not matter.
    const std::vector<Case> cases = {
        {"Creature " + kDash + " Elf Druid", "Summon Elf Druid", CardClass::Summon},
        {"Legendary Artifact Creature " + kDash + " Golem", "Summon Legendary Artifact Golem",
         CardClass::Summon},
        {"Creature - Human Knight", "Summon Human Knight", CardClass::Summon},
        {"Creature \xE2\x80\x93 Ooze", "Summon Ooze", CardClass::Summon},
        {"Creature", "Summon", CardClass::Summon},
        {"Enchantment Creature " + kDash + " God", "Summon Enchantment God", CardClass::Summon},
        {"Enchantment " + kDash + " Aura", "Enchantment Aura", CardClass::Enchant},
        {"Legendary Enchantment", "Enchantment Legendary", CardClass::Enchant},
        {"Instant", "Instant", CardClass::Instant},
        {"Tribal Instant " + kDash + " Elf", "Instant", CardClass::Instant},
        {"Legendary Sorcery", "Sorcery", CardClass::Sorcery},
        {"Basic Land " + kDash + " Forest", "Basic Land " + kDash + " Forest", CardClass::Land},
        {"Land Creature " + kDash + " Forest Dryad", "Land Creature " + kDash + " Forest Dryad",
         CardClass::Land},
        {"Artifact Land", "Artifact Land", CardClass::Land},
        {"Artifact " + kDash + " Equipment", "Artifact " + kDash + " Equipment",
         CardClass::Artifact},
        {"Legendary Planeswalker " + kDash + " Vess", "Legendary Planeswalker " + kDash + " Vess",
         CardClass::Other},
        {"  creature  ", "Summon", CardClass::Summon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        const std::string type = CardTypeForTypeLine(c.printed);
        EXPECT_EQ(type, c.type);
        // Classifies the converted text, not the printed line, since the converted text is what a
        // record stores.
        EXPECT_EQ(ClassifyCardType(type), c.cls);
    }
}

TEST(CardMapping, ColoursBecomeTheFrame) {
    struct Case {
        const char* colors;
        const char* type;
        Int16 border;
    };
    // One colour gives 1 to 5 in the order W, U, B, R, G, several give 6, and none gives 8. A land
    // gives 7 even with a colour. Commas are skipped, lower case counts, and a repeated letter is
    // one colour, so "GG" is 5 and not 6.
    const Case cases[] = {
        {"W", "Creature", 1},     {"U", "Instant", 2},   {"B", "Sorcery", 3},
        {"R", "Creature", 4},     {"g", "Creature", 5},  {"WU", "Creature", 6},
        {"W,U,B", "Creature", 6}, {"GG", "Creature", 5}, {"", "Artifact", 8},
        {"", "Planeswalker", 8},  {"", "Basic Land", 7}, {"G", "Land Creature", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.colors) + " " + c.type);
        std::string reason;
        EXPECT_EQ(BorderForColors(c.colors, c.type, &reason), c.border);
    }
    std::string reason;
    // 0 lies outside the valid codes 1 to 8 and marks failure; one unknown letter is enough, even
    // after a valid one.
    EXPECT_EQ(BorderForColors("WP", "Creature", &reason), 0);
    EXPECT_EQ(reason, "the colour \"P\" is not one of W, U, B, R, G");
}

TEST(CardMapping, EveryFieldOfOneCard) {
    // Outer blanks go, also around the halves of " 2 / 3 ". Each "\n" becomes "\r\n", and the two
    // at the end shrink to one.
    ForeignCard in{" Moss Stalker ",
                   "Reach\nWhen it enters, gain 2 life.\n\n",
                   "Creature " + kDash + " Elf",
                   " 1G ",
                   "G",
                   " 2 / 3 ",
                   false};
    CardInfoRecord rec;
    ASSERT_TRUE(MapForeignCard(in, &rec));
    EXPECT_EQ(rec,
              (CardInfoRecord{"Moss Stalker", 5, "Summon Elf", std::string("1G"), std::string("2"),
                              std::string("3"), "Reach\r\nWhen it enters, gain 2 life.\r\n", ""}));

    // Existing "\r\n" pairs are not doubled, the blank line inside stays, and a final break is
    // added. The record is reused, so the empty cost and power/toughness must overwrite the
    // earlier values with null.
    ForeignCard land{"Quiet Grove", "A\r\n\r\nB", "Basic Land", "", "", "", false};
    ASSERT_TRUE(MapForeignCard(land, &rec));
    EXPECT_EQ(rec, (CardInfoRecord{"Quiet Grove", 7, "Basic Land", std::nullopt, std::nullopt,
                                   std::nullopt, "A\r\n\r\nB\r\n", ""}));
}

TEST(CardMapping, CardsThatCannotBeStoredSayWhy) {
    struct Case {
        ForeignCard card;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{"Spirit", "", "Token Creature", "", "W", "1/1", true}, "a token, not a card of a deck"},
        {{"  ", "", "Instant", "", "", "", false}, "the card has no name"},
        {{"Two\nLines", "", "Instant", "", "", "", false}, "the name holds a line break"},
        {{"Typeless", "", " ", "", "R", "", false}, "the card has no type line"},
        {{"Hue", "", "Creature", "", "X", "1/1", false},
         "the colour \"X\" is not one of W, U, B, R, G"},
        {{"Golem", "", "Creature", "", "", "3", false}, "the power/toughness \"3\" has no \"/\""},
        {{"Half", "", "Creature", "", "", "3/", false}, "the power/toughness \"3/\" lacks a half"},
        {{"Wordy", std::string(70000, 'a'), "Instant", "", "U", "", false},
         "the text is longer than 65535 bytes"},
    };
    // The message must equal the reason exactly, unlike the database tests, which look for a
    // fragment.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        CardInfoRecord rec;
        Result r = MapForeignCard(c.card, &rec);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.message(), c.reason);
    }
}

}  // namespace
}  // namespace tabrillo
