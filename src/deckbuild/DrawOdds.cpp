#include "deckbuild/DrawOdds.h"

#include <algorithm>

namespace tabrillo {
namespace {

// P(X = i): C(n, i) times the chance of one given order of i marked and n - i other cards,
// built from factors below 1 so no product grows out of range.
long double Exactly(long long N, long long K, long long n, long long i) {
    if (i > K || n - i > N - K)
        return 0;
    long double p = 1;
    for (long long j = 0; j < i; ++j)
        p = p * static_cast<long double>(n - j) / static_cast<long double>(j + 1);
    for (long long j = 0; j < i; ++j)
        p *= static_cast<long double>(K - j) / static_cast<long double>(N - j);
    for (long long j = 0; j < n - i; ++j) {
        p *= static_cast<long double>(N - K - j) / static_cast<long double>(N - i - j);
    }
    return p;
}

}  // namespace

double AtLeastChance(long long population, long long successes, long long draws, int atLeast) {
    if (atLeast <= 0)
        return 1;
    if (population <= 0 || successes < 0 || successes > population || draws < 0)
        return 0;
    const long long n = std::min(draws, population);
    if (atLeast > n || atLeast > successes)
        return 0;
    long double below = 0;
    for (long long i = 0; i < atLeast; ++i) below += Exactly(population, successes, n, i);
    return static_cast<double>(std::clamp(1.0L - below, 0.0L, 1.0L));
}

OpeningOdds ComputeOpeningOdds(long long deckSize, long long matching) {
    OpeningOdds odds;
    for (int r = 0; r < OpeningOdds::kRows; ++r) {
        const int turn = r + 1;
        for (const bool onDraw : {false, true}) {
            // Turn t has drawn t - 1 cards on the play, t on the draw; the opening hand none.
            const long long drawn = turn == 1 ? 0 : (onDraw ? turn : turn - 1);
            OpeningOdds::Row& row = onDraw ? odds.onDraw[static_cast<std::size_t>(r)]
                                           : odds.onPlay[static_cast<std::size_t>(r)];
            row.turn = turn;
            row.seen = std::min<long long>(OpeningOdds::kHandSize + drawn, std::max(deckSize, 0LL));
            for (int k = 1; k <= OpeningOdds::kMostCopies; ++k) {
                row.atLeast[static_cast<std::size_t>(k - 1)] =
                    AtLeastChance(deckSize, matching, row.seen, k);
            }
        }
    }
    return odds;
}

}  // namespace tabrillo
