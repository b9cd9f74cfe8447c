#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "deckbuild/DrawOdds.h"

namespace tabrillo {
namespace {

constexpr double kTolerance = 1e-9;
__extension__ using Exact = unsigned __int128;

// C(n, k) in exact integers; the decks of these tests keep it far below 2^127.
Exact Choose(long long n, long long k) {
    if (k < 0 || k > n)
        return 0;
    Exact c = 1;
    for (long long i = 1; i <= k; ++i) c = c * static_cast<Exact>(n - k + i) / i;
    return c;
}

// P(X >= k) as the exact fraction 1 - sum C(K, i) C(N - K, n - i) / C(N, n), divided once.
double ExactAtLeast(long long N, long long K, long long n, int k) {
    n = std::min(n, N);
    Exact below = 0;
    for (int i = 0; i < k; ++i) below += Choose(K, i) * Choose(N - K, n - i);
    const Exact all = Choose(N, n);
    return static_cast<double>(static_cast<long double>(all - below) /
                               static_cast<long double>(all));
}

TEST(DrawOddsTest, KnownFractions) {
    // Worked out by hand from the formula with exact fractions.
    struct Case {
        long long deck, marked, drawn;
        int atLeast;
        long long num, den;
    };
    const std::vector<Case> cases = {
        {60, 24, 7, 1, 95419, 97527},  // a land in the opening hand of 24 in 60
        {60, 24, 7, 2, 139357, 162545}, {60, 24, 7, 3, 19113, 32509},
        {60, 4, 7, 1, 38962, 97527},  // one of four copies
        {60, 4, 10, 2, 141, 1121},      {40, 17, 8, 3, 366, 481},
        {60, 1, 12, 1, 1, 5},           {99, 37, 11, 3, 2911935335, 3396947372},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AtLeastChance(c.deck, c.marked, c.drawn, c.atLeast),
                    static_cast<double>(c.num) / static_cast<double>(c.den), kTolerance)
            << c.deck << " " << c.marked << " " << c.drawn << " " << c.atLeast;
    }
}

TEST(DrawOddsTest, AgreesWithExactFractionsOverManyDecks) {
    for (long long deck : {1, 7, 12, 40, 60, 61, 100, 250}) {
        for (long long marked = 0; marked <= deck; marked += std::max(1LL, deck / 9)) {
            for (long long drawn = 0; drawn <= 15; ++drawn) {
                for (int k = 0; k <= 4; ++k) {
                    ASSERT_NEAR(AtLeastChance(deck, marked, drawn, k),
                                ExactAtLeast(deck, marked, drawn, k), kTolerance)
                        << deck << " " << marked << " " << drawn << " " << k;
                }
            }
        }
    }
}

TEST(DrawOddsTest, EdgesOfTheRange) {
    EXPECT_EQ(AtLeastChance(60, 24, 7, 0), 1.0);
    EXPECT_EQ(AtLeastChance(60, 0, 7, 1), 0.0);
    EXPECT_EQ(AtLeastChance(60, 2, 7, 3), 0.0);  // more than there are
    EXPECT_EQ(AtLeastChance(60, 60, 7, 3), 1.0);
    EXPECT_EQ(AtLeastChance(5, 2, 7, 2), 1.0);  // drawing past the deck draws all of it
    EXPECT_EQ(AtLeastChance(0, 0, 7, 1), 0.0);
    EXPECT_EQ(AtLeastChance(10, 11, 7, 1), 0.0);
    EXPECT_EQ(AtLeastChance(10, -1, 7, 1), 0.0);
    // A huge deck stays in range.
    EXPECT_NEAR(AtLeastChance(300000000LL, 100000000LL, 7, 1), 1 - std::pow(2.0 / 3.0, 7), 1e-7);
}

TEST(DrawOddsTest, OpeningHandAndTurnsOnThePlayAndOnTheDraw) {
    const OpeningOdds odds = ComputeOpeningOdds(60, 24);
    const std::array<long long, 5> playSeen = {7, 8, 9, 10, 11};
    const std::array<long long, 5> drawSeen = {7, 9, 10, 11, 12};
    for (int r = 0; r < OpeningOdds::kRows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        EXPECT_EQ(odds.onPlay[row].turn, r + 1);
        EXPECT_EQ(odds.onPlay[row].seen, playSeen[row]);
        EXPECT_EQ(odds.onDraw[row].seen, drawSeen[row]);
        for (int k = 1; k <= 3; ++k) {
            const auto ki = static_cast<std::size_t>(k - 1);
            EXPECT_NEAR(odds.onPlay[row].atLeast[ki], ExactAtLeast(60, 24, playSeen[row], k),
                        kTolerance);
            EXPECT_NEAR(odds.onDraw[row].atLeast[ki], ExactAtLeast(60, 24, drawSeen[row], k),
                        kTolerance);
        }
    }
    EXPECT_NEAR(odds.onPlay[0].atLeast[0], 95419.0 / 97527.0, kTolerance);
    // A deck smaller than the hand is seen whole.
    const OpeningOdds tiny = ComputeOpeningOdds(5, 1);
    EXPECT_EQ(tiny.onDraw[4].seen, 5);
    EXPECT_EQ(tiny.onDraw[4].atLeast[0], 1.0);
    EXPECT_EQ(ComputeOpeningOdds(0, 0).onPlay[0].atLeast[0], 0.0);
}

}  // namespace
}  // namespace tabrillo
