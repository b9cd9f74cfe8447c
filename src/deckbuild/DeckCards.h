#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "carddata/Deck.h"
#include "core/table/CardDatabase.h"
#include "deckbuild/CardFacts.h"

namespace tabrillo {

// One entry of a deck with the facts of its card.
struct DeckCard {
    std::string name;
    int qty = 0;
    CardFacts facts;
};

// The facts of cards by name, looked up as the game looks them up (exactly, so a name the
// database does not hold is an unknown card) and kept, so that a change to a deck reads only
// the card that changed. db must outlive the cache.
class CardFactsCache {
  public:
    explicit CardFactsCache(ICardDatabase& db) : db_(db) {}
    CardFactsCache(const CardFactsCache&) = delete;
    CardFactsCache& operator=(const CardFactsCache&) = delete;

    const CardFacts& Of(const std::string& name);
    std::vector<DeckCard> Cards(const std::vector<DeckEntry>& entries);

  private:
    // Names of entries long gone are let go past this many.
    static constexpr std::size_t kMaxNames = 20000;
    ICardDatabase& db_;
    std::unordered_map<std::string, CardFacts> facts_;
};

}  // namespace tabrillo
