/*
 * Adds up a deck in one pass, weighting each entry by its copies; the average cost is worked out
 * from the spell sums when asked for.
 */
#include "deckbuild/DeckStats.h"

#include <algorithm>

namespace tabrillo {

std::optional<double> DeckStats::AverageCost() const {
    if (spells == 0)
        return std::nullopt;
    return static_cast<double>(spellCost) / static_cast<double>(spells);
}

DeckStats ComputeDeckStats(const std::vector<DeckCard>& cards) {
    DeckStats s;
    for (const DeckCard& c : cards) {
        if (c.qty <= 0)
            continue;
        const long long n = c.qty;
        s.cards += n;
        s.types[static_cast<std::size_t>(c.facts.group)] += n;
        // A border code outside the table is left out of colours but still counts everywhere else.
        if (c.facts.border >= 0 && c.facts.border < kBorderCount)
            s.colours[static_cast<std::size_t>(c.facts.border)] += n;
        if (!c.facts.known) {
            s.unknown += n;
        } else if (c.facts.IsLand()) {
            s.lands += n;
        } else {
            s.spells += n;
            s.spellCost += n * c.facts.cost;
            // Cost 9 lands in bar min(9, 7) = 7.
            s.curve[static_cast<std::size_t>(std::min(c.facts.cost, DeckStats::kCurveBars - 1))] +=
                n;
        }
    }
    return s;
}

}  // namespace tabrillo
