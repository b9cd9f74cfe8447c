/*
 * Gives the facts of cards by name, asking the database only on a miss, and joins them to a deck's
 * entries.
 */
#include "deckbuild/DeckCards.h"

namespace tabrillo {

const CardFacts& CardFactsCache::Of(const std::string& name) {
    if (auto it = facts_.find(name); it != facts_.end())
        return it->second;
    // Clearing ends earlier references from Of; Cards copies each one at once.
    if (facts_.size() >= kMaxNames)
        facts_.clear();
    db_.GetCardInfo(name);
    return facts_.emplace(name, FactsOfCurrent(db_)).first->second;
}

std::vector<DeckCard> CardFactsCache::Cards(const std::vector<DeckEntry>& entries) {
    std::vector<DeckCard> cards;
    cards.reserve(entries.size());
    for (const DeckEntry& e : entries) cards.push_back({e.Name, e.Qty, Of(e.Name)});
    return cards;
}

}  // namespace tabrillo
