/*
 * Supplies the deck import tests with a card database, the paths and bytes of the fixture files,
 * and a small comparable form of a deck entry.
 */
#pragma once

#include <cstdlib>
#include <ostream>
#include <string>

#include "carddata/TestFiles.h"
#include "core/table/InMemoryCardDatabase.h"

namespace tabrillo::testing {

// The cards the deck fixtures under data/decks name (and "Frost Titan", which none holds).
inline InMemoryCardDatabase ImportCards() {
    // Fills the record by position, so the order here must follow the fields of CardInfoRecord.
    auto card = [](std::string name, Int16 border, std::string type) {
        return CardInfoRecord{std::move(name), border, std::move(type), {}, {}, {}, "", ""};
    };
    return InMemoryCardDatabase(
        {card("Forest", 7, "Land"), card("Island", 7, "Land"), card("Mountain", 7, "Land"),
         card("Swamp", 7, "Land"), card("Kiln Drake", 4, "Summon Drake"),
         card("Grove Keeper", 5, "Summon Elf"), card("Tide Caller", 2, "Summon Merfolk"),
         card("Ember & Ash", 4, "Sorcery"), card("Fire // Ice", 6, "Instant")});
}

inline std::string TestDataDir() {
    // Read anew on each call. A variable that is set but empty still wins over the compiled-in
    // directory and gives "/carddata/data".
    const char* dir = std::getenv("TABRILLO_TEST_DATA");
    return std::string(dir ? dir : CARDDATA_TEST_DATA) + "/carddata/data";
}

inline std::string DeckFixturePath(const std::string& name) {
    return TestDataDir() + "/decks/" + name;
}
inline std::string DeckFixture(const std::string& name) {
    return ReadBytes(DeckFixturePath(name));
}

// The tests fill this by position, so reordering the fields breaks their lists.
struct WantEntry {
    std::string name;
    int qty;
    bool side;
    int line;
    bool operator==(const WantEntry&) const = default;
};
// Found by gtest for failure messages, for example "2 Ember & Ash (sideboard) @7".
inline std::ostream& operator<<(std::ostream& os, const WantEntry& e) {
    return os << e.qty << " " << e.name << (e.side ? " (sideboard)" : "") << " @" << e.line;
}

}  // namespace tabrillo::testing
