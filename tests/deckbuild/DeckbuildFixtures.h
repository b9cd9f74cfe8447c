/*
 * Supplies the card records that the deck statistics and search tests share. Card fills in one
 * record from the fields a test cares about, and SearchCards lists a fixed set of them, returned
 * by value so that a fixture can add to its own database without touching another's.
 */
#pragma once

#include <string>
#include <vector>

#include "core/table/CardDatabase.h"

namespace tabrillo::testing {

// A missing cost, power or toughness is nullopt, not an empty string; lands rely on this for their
// cost. The border number agrees with the colour the tests expect: Peace Pact with 1 is found by
// c:w, Twin Blessing with 6 by c:gold. The record's last field is left empty.
inline CardInfoRecord Card(std::string name, Int16 border, std::string type, NullableText cost,
                           NullableText power = std::nullopt, NullableText toughness = std::nullopt,
                           std::string text = "") {
    return CardInfoRecord{std::move(name),  border,
                          std::move(type),  std::move(cost),
                          std::move(power), std::move(toughness),
                          std::move(text),  ""};
}

// A small database with every type group, colour and cost form a search tells apart, in
// database (byte) order.
inline std::vector<CardInfoRecord> SearchCards() {
    // The search tests name positions in this list and its size of 13, so a new record has to be
    // worked into them. Byte order puts the name with 0xE9 after Mind Twist and the one starting
    // with 0xC3 after Twin Blessing.
    return {
        Card("Alpha Wolf", 5, "Summon Wolf", "1F", "2", "3",
             "Swift.\r\nWhen Alpha Wolf attacks, draw a card.\r\n"),
        Card("Clay Golem", 8, "Artifact Creature", "4", "*", "3", ""),
        Card("Ember Drake", 4, "Summon Drake", "3MM", "4", "4", "Airborne.\r\n"),
        Card("Forest", 7, "Land", std::nullopt, std::nullopt, std::nullopt,
             "Tap: Add F to your essence pool.\r\n"),
        Card("Frost Titan", 2, "Summon Giant", "{4}{U}{U}", "6", "6", "Stalwart.\r\n"),
        Card("Golden Idol", 8, "Artifact", "3", std::nullopt, std::nullopt,
             "Tap: Add 1 to your essence pool.\r\n"),
        Card("Lightning Shard", 4, "Instant", "M", std::nullopt, std::nullopt,
             "Lightning Shard deals 3 damage to any target.\r\n"),
        Card("Mind Twist", 3, "Sorcery", "XS", std::nullopt, std::nullopt,
             "Target player discards X cards at random.\r\n"),
        Card("M\xE9lange Sprite", 2, "Summon Sprite", "2I", "1", "1", "Airborne.\r\n"),  // Latin-1
        Card("Peace Pact", 1, "Enchant Field", "1PP", std::nullopt, std::nullopt,
             "Creatures cannot attack.\r\n"),
        Card("Sunken Causeway", 7, "Land", std::nullopt, std::nullopt, std::nullopt,
             "Tap, pay 1 life:\r\nAdd S to your essence pool.\r\n"),
        Card("Twin Blessing", 6, "Enchant Creature", "PI", std::nullopt, std::nullopt,
             "Enchanted creature gets +1/+1.\r\n"),
        Card("\xC3\x89"
             "clair Spirit",
             2, "Summon Spirit", "2I", "1.5", "1", "Airborne.\r\n"),
    };
}

}  // namespace tabrillo::testing
