#pragma once

#include <vector>

#include "deckbuild/DeckCards.h"

namespace tabrillo {

enum class DeckSort { DeckOrder, Name, Cost, Type, Colour };
enum class DeckGrouping { None, Cost, Type, Colour };

// One group of a deck as a list or the visual deck shows it.
struct DeckGroup {
    // Grouping by cost, the keys of the lands and the unknown cards.
    static constexpr int kLands = -1;
    static constexpr int kUnknown = -2;

    DeckGrouping by = DeckGrouping::None;
    int key = 0;               // Cost: the cost or kLands/kUnknown; Type: TypeGroup; Colour: border
    long long cards = 0;       // the copies its entries hold (those of one copy or more)
    std::vector<int> entries;  // positions in the arranged cards, in order
};

// The entries sorted (stably: ties keep the deck's order) and cut into groups, in the order the
// groups are shown: costs upwards then lands and unknown cards; types in TypeGroup order;
// colours white, blue, black, red, green, gold, artifact, land, none. Empty groups are left out;
// without grouping all entries are one group, even when there are none.
std::vector<DeckGroup> ArrangeDeck(const std::vector<DeckCard>& cards, DeckSort sort,
                                   DeckGrouping grouping);

// The position of a border code in the colour order.
int ColourRank(int border);

}  // namespace tabrillo
