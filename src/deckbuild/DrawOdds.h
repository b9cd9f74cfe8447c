#pragma once

#include <array>

namespace tabrillo {

// The chance of holding at least atLeast of the successes marked cards among draws cards drawn
// without putting back from population cards (the hypergeometric distribution), exact but for
// the rounding of a few dozen products. draws past population draw the whole deck; a count
// outside its range (negative, successes over population) gives 0, atLeast <= 0 gives 1.
double AtLeastChance(long long population, long long successes, long long draws, int atLeast);

// The opening hand of seven and the cards seen by turns 2 to 5: on the play the first turn
// draws no card, on the draw it does.
struct OpeningOdds {
    static constexpr int kHandSize = 7;
    static constexpr int kLastTurn = 5;
    static constexpr int kRows = kLastTurn;  // the opening hand, then turns 2 to kLastTurn
    static constexpr int kMostCopies = 3;    // at least 1, 2 and 3

    struct Row {
        int turn = 1;                               // 1: the opening hand
        long long seen = 0;                         // cards seen by then (at most the deck)
        std::array<double, kMostCopies> atLeast{};  // [k - 1]: at least k
    };
    std::array<Row, kRows> onPlay{};
    std::array<Row, kRows> onDraw{};
};

OpeningOdds ComputeOpeningOdds(long long deckSize, long long matching);

}  // namespace tabrillo
