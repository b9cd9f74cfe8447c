/*
 * Sorts a deck's entries and cuts the sorted run into groups for display. ArrangeDeck sorts
 * positions instead of cards, comparing group rank first, then sort rank, then name, and
 * afterwards opens a new group wherever the group key changes. Ranks decide the order and keys
 * tell the groups apart, so a change to one usually needs a matching change to the other.
 */
#include "deckbuild/DeckArrangement.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

namespace tabrillo {
namespace {

// Lands after every spell, unknown cards last.
int CostRank(const CardFacts& f) {
    // Costs end at 9999, so 10000 and 20000 put lands and then unknown cards behind every spell.
    if (!f.known)
        return 20000;
    return f.IsLand() ? 10000 : f.cost;
}

// The key is what the caller sees in DeckGroup. It cannot serve as the sort order, since kLands
// and kUnknown are negative and would come ahead of cost 0.
int GroupKey(const CardFacts& f, DeckGrouping by) {
    switch (by) {
        case DeckGrouping::Cost:
            return !f.known ? DeckGroup::kUnknown : f.IsLand() ? DeckGroup::kLands : f.cost;
        case DeckGrouping::Type:
            return static_cast<int>(f.group);
        case DeckGrouping::Colour:
            return f.border;
        case DeckGrouping::None:
            break;
    }
    return 0;
}

int GroupRank(const CardFacts& f, DeckGrouping by) {
    switch (by) {
        case DeckGrouping::Cost:
            return CostRank(f);
        case DeckGrouping::Type:
            return static_cast<int>(f.group);
        case DeckGrouping::Colour:
            return ColourRank(f.border);
        case DeckGrouping::None:
            break;
    }
    return 0;
}

int SortRank(const CardFacts& f, DeckSort sort) {
    switch (sort) {
        case DeckSort::Cost:
            return CostRank(f);
        case DeckSort::Type:
            return static_cast<int>(f.group);
        case DeckSort::Colour:
            return ColourRank(f.border);
        case DeckSort::DeckOrder:
        case DeckSort::Name:
            break;
    }
    return 0;
}

}  // namespace

int ColourRank(int border) {
    // Indexed by border code: code 8 has rank 6 and so precedes land (code 7, rank 7), and code 0
    // comes last with 8. A code outside the table ranks 9, behind them all.
    static constexpr std::array<int, kBorderCount> kRank = {8, 0, 1, 2, 3, 4, 5, 7, 6};
    return border >= 0 && border < kBorderCount ? kRank[static_cast<std::size_t>(border)]
                                                : kBorderCount;
}

std::vector<DeckGroup> ArrangeDeck(const std::vector<DeckCard>& cards, DeckSort sort,
                                   DeckGrouping grouping) {
    std::vector<int> order(cards.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::string> names;
    if (sort != DeckSort::DeckOrder) {
        names.reserve(cards.size());
        for (const DeckCard& c : cards) names.push_back(FoldForSearch(c.name));
    }
    const auto key = [&](int i) {
        const DeckCard& c = cards[static_cast<std::size_t>(i)];
        // The tuple below holds references, so the empty string must outlive the call; a plain
        // local would dangle.
        static const std::string kNone;
        const std::string& folded = names.empty() ? kNone : names[static_cast<std::size_t>(i)];
        const std::string& bytes = sort == DeckSort::DeckOrder ? kNone : c.name;
        return std::tie(folded, bytes);
    };
    // With DeckOrder the sort ranks and names all tie, and the stable sort then keeps the deck's
    // order within each group. Otherwise the folded name breaks ties, then its exact bytes.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const CardFacts& fa = cards[static_cast<std::size_t>(a)].facts;
        const CardFacts& fb = cards[static_cast<std::size_t>(b)].facts;
        const auto ra = std::make_tuple(GroupRank(fa, grouping), SortRank(fa, sort));
        const auto rb = std::make_tuple(GroupRank(fb, grouping), SortRank(fb, sort));
        if (ra != rb)
            return ra < rb;
        return key(a) < key(b);
    });

    std::vector<DeckGroup> groups;
    for (int i : order) {
        const DeckCard& c = cards[static_cast<std::size_t>(i)];
        const int k = GroupKey(c.facts, grouping);
        // Compares with the last group alone, which relies on the sort having put equal keys side
        // by side. Grouped by cost, entries of 1, 1, 3 and a land give the keys 1, 3 and -1.
        if (groups.empty() || groups.back().key != k)
            groups.push_back({grouping, k, 0, {}});
        groups.back().entries.push_back(i);
        // An entry with a quantity of zero or less stays listed but adds nothing to the count.
        groups.back().cards += std::max(c.qty, 0);
    }
    if (groups.empty() && grouping == DeckGrouping::None)
        groups.push_back({grouping, 0, 0, {}});
    return groups;
}

}  // namespace tabrillo
