/*
 * Fills card records for the benchmarks from the card's index alone: each field that varies is
 * picked from a fixed table or worked out by a remainder of that index. There is no random state,
 * so the same count gives the same list, and a longer list begins with the cards of a shorter one.
 */
#pragma once

// 30,000 cards as varied as a large collection: every type, colour and cost form, creatures
// with power and toughness, rules texts built from the usual phrases. Deterministic.
#include <string>
#include <vector>

#include "core/table/CardDatabase.h"

namespace tabrillo::bench {

// count must not be negative: the cast for reserve would make it a huge size, and reserve would
// throw.
inline std::vector<CardInfoRecord> VariedCards(int count) {
    static const char* const kFirst[] = {"Ash",   "Briar",  "Cinder", "Dusk", "Ember", "Fen",
                                         "Gloam", "Hollow", "Iron",   "Jade", "Kiln",  "Lantern",
                                         "Mire",  "North",  "Oath",   "Pale", "Quill", "Rime"};
    static const char* const kSecond[] = {"Warden", "Drake",  "Heron", "Shade",   "Oracle", "Hound",
                                          "Giant",  "Sprite", "Golem", "Serpent", "Wolf",   "Ram"};
    static const char* const kPhrases[] = {
        "Airborne.",
        "Swift.",
        "Stalwart.",
        "When it comes onto the field, draw a card.",
        "Tap: it deals 1 damage to target creature or player.",
        "Target creature gets +2/+2 until end of turn.",
        "Destroy target artifact or enchantment.",
        "Tap: Add M to your essence pool.",
        "Creatures you control get +1/+0.",
        "Counter target spell.",
    };
    static const char* const kCosts[] = {"F", "1M", "2SS", "{3}{I}", "XP", "4", "1PI", "6FF", "2"};
    std::vector<CardInfoRecord> cards;
    cards.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        CardInfoRecord c;
        const char* second = kSecond[(i / 18) % 12];
        // The index at the end keeps every name unique once the word pairs repeat. Card 100 takes
        // first word 10 and second word 5: "Kiln Hound 100".
        c.Name = std::string(kFirst[i % 18]) + " " + second + " " + std::to_string(i);
        c.Border = static_cast<Int16>(1 + i % 8);
        switch (i % 9) {
            case 0:
            case 1:
            case 2:
                c.CardType = std::string("Summon ") + second;
                c.Power = std::to_string(i % 7);
                c.Toughness = (i % 11 == 0) ? "*" : std::to_string(1 + i % 6);
                break;
            case 3:
                c.CardType = "Instant";
                break;
            case 4:
                c.CardType = "Sorcery";
                break;
            case 5:
                c.CardType = "Enchant Creature";
                break;
            case 6:
                c.CardType = "Artifact";
                break;
            case 7:
                c.CardType = "Land";
                // Replaces the cycling value set before the switch, so all lands share one border.
                c.Border = 7;
                break;
            default:
                c.CardType = "Artifact Creature";
                c.Power = std::to_string(i % 5);
                c.Toughness = std::to_string(1 + i % 4);
                break;
        }
        // Cost and type use the same remainder: Summon cards cost F, 1M or 2SS, artifact creatures
        // 2.
        if (c.CardType != "Land")
            c.CastingCost = kCosts[i % 9];
        // One to three phrases, three places apart in a table of ten, so no card repeats one. Card
        // 5 gets phrases 5, 8 and 1.
        for (int k = 0; k < 1 + i % 3; ++k)
            c.Text += std::string(kPhrases[(i + 3 * k) % 10]) + "\r\n";
        c.FlavorText = "It was old when the hills were young.\r\n";
        cards.push_back(std::move(c));
    }
    return cards;
}

}  // namespace tabrillo::bench
