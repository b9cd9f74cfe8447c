#pragma once

#include <array>
#include <optional>
#include <vector>

#include "deckbuild/DeckCards.h"

namespace tabrillo {

// What a deck holds, counted over the copies the game deals (entries of no copies or fewer
// count nothing). Lands are the cards of the land type group; spells every other card the
// database holds; unknown cards are neither.
struct DeckStats {
    static constexpr int kCurveBars = 8;  // costs 0 to 6, then 7 or more

    long long cards = 0;
    long long lands = 0;
    long long spells = 0;
    long long unknown = 0;
    std::array<long long, kCurveBars> curve{};       // spells by converted cost
    std::array<long long, kBorderCount> colours{};   // by border code
    std::array<long long, kTypeGroupCount> types{};  // by TypeGroup
    long long spellCost = 0;                         // the spells' costs summed

    // The spells' mean converted cost; nullopt without spells.
    std::optional<double> AverageCost() const;
    bool operator==(const DeckStats&) const = default;
};

DeckStats ComputeDeckStats(const std::vector<DeckCard>& cards);

}  // namespace tabrillo
