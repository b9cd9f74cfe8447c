// The drawn shuffle: first a statistical check that it is uniform (100,000 shuffles of a 5-card
// deck; the counts of each card at each place, and of each of the 120 orders, against uniform
// by chi-square, failing at p <= 0.001), then the cost of a drawn shuffle of 60 cards and of a
// drawn die roll beside the plain ones. The contributions are fixed (SHA-256 of a counter), so
// the check gives the same figures on every run.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/table/Chance.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Sha256.h"
#include "core/table/Table.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

InMemoryCardDatabase& Db() {
    static InMemoryCardDatabase db;
    return db;
}

// A table where player 1's deck holds n cards (ids 1..n, bottom first).
void SetUp(Table& table, int n) {
    table.InitTable();
    table.GameMode = kModeConnected;
    table.LocalPID = 1;
    table.RemotePID = 2;
    std::string deck = QuoteText("Ann") + " ";
    for (int i = 0; i < n; ++i) deck += QuoteText("Card") + " ";
    table.LoadDecks(deck, QuoteText("Bob") + " " + QuoteText("Card"));
    table.TurnNumber = 1;
}

DrawnChance DrawNumber(std::uint64_t i) {
    DrawnChance d;
    const Sha256::Digest a = Sha256::Of("ann " + std::to_string(i));
    const Sha256::Digest b = Sha256::Of("bob " + std::to_string(i));
    std::copy(a.begin(), a.end(), d.p1.begin());
    std::copy(b.begin(), b.end(), d.p2.begin());
    return d;
}

// The regularized upper incomplete gamma function Q(a, x): the chi-square p-value is
// Q(df / 2, chi2 / 2). A series below a + 1, a continued fraction above (Lentz).
double UpperGamma(double a, double x) {
    if (x <= 0)
        return 1.0;
    const double lead = std::exp(-x + a * std::log(x) - std::lgamma(a));
    if (x < a + 1) {
        double sum = 1.0 / a, term = sum;
        for (int n = 1; n < 10000 && std::fabs(term) > 1e-15 * std::fabs(sum); ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1.0 - sum * lead;
    }
    double b = x + 1 - a, c = 1e300, d = 1 / b, h = d;
    for (int i = 1; i < 10000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        d = std::fabs(d) < 1e-300 ? 1e-300 : d;
        c = b + an / c;
        c = std::fabs(c) < 1e-300 ? 1e-300 : c;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < 1e-15)
            break;
    }
    return h * lead;
}

struct ChiSquare {
    double statistic = 0;
    int df = 0;
    double p = 0;
};

ChiSquare Test(const std::vector<long>& observed, double expected, int df) {
    ChiSquare c;
    for (long o : observed) c.statistic += (o - expected) * (o - expected) / expected;
    c.df = df;
    c.p = UpperGamma(df / 2.0, c.statistic / 2);
    return c;
}

// 100,000 drawn shuffles of five cards, each from the same order 1..5: shuffling on from the
// last order would hide a biased shuffle, since repeating any shuffle mixes towards uniform.
bool UniformityCheck() {
    constexpr int kCards = 5;
    constexpr long kShuffles = 100'000;
    NullDisplay display;
    Table table(Db(), display);
    SetUp(table, kCards);
    std::vector<long> places(kCards * kCards, 0);
    std::map<std::vector<Int16>, long> orders;
    std::vector<Int16>& deck = table.Locations[static_cast<size_t>(GetLID(1, kKindDeck))];
    const std::vector<Int16> start = deck;
    for (long i = 0; i < kShuffles; ++i) {
        deck = start;
        table.ExecuteCommand(RandomAction{RandomWord::Shuffle, 1, 0}.DrawnLine(DrawNumber(i)));
        for (int at = 0; at < kCards; ++at) ++places[static_cast<size_t>((deck[at] - 1) * kCards + at)];
        ++orders[deck];
    }
    std::vector<long> orderCounts;
    for (const auto& [order, n] : orders) orderCounts.push_back(n);
    orderCounts.resize(120, 0);  // an order that never came counts 0
    const ChiSquare byPlace = Test(places, kShuffles / double(kCards), (kCards - 1) * (kCards - 1));
    const ChiSquare byOrder = Test(orderCounts, kShuffles / 120.0, 119);
    std::printf("drawn shuffle, %ld shuffles of %d cards:\n", kShuffles, kCards);
    std::printf("  card at place (25 counts): chi-square %.2f, %d degrees of freedom, p = %.4f\n",
                byPlace.statistic, byPlace.df, byPlace.p);
    std::printf("  order (120 counts, %zu seen): chi-square %.2f, %d degrees of freedom, p = %.4f\n",
                orders.size(), byOrder.statistic, byOrder.df, byOrder.p);
    const bool ok = byPlace.p > 0.001 && byOrder.p > 0.001 && orders.size() == 120;
    std::printf("  %s\n", ok ? "uniform (p > 0.001)" : "NOT UNIFORM (p <= 0.001)");
    return ok;
}

// One line after another on a table whose deck holds cards cards; line(i) is the i-th.
template <typename Line>
void Lines(benchmark::State& state, int cards, Line line) {
    NullDisplay display;
    Table table(Db(), display);
    SetUp(table, cards);
    std::uint64_t i = 0;
    for (auto _ : state) table.ExecuteCommand(line(i++));
}

void BM_DrawnShuffle60(benchmark::State& state) {
    Lines(state, 60, [](std::uint64_t i) {
        return RandomAction{RandomWord::Shuffle, 1, 0}.DrawnLine(DrawNumber(i));
    });
}
BENCHMARK(BM_DrawnShuffle60)->Unit(benchmark::kMicrosecond);

void BM_PlainShuffle60(benchmark::State& state) {
    Lines(state, 60, [](std::uint64_t i) { return "shuffledeck 1 " + std::to_string(i); });
}
BENCHMARK(BM_PlainShuffle60)->Unit(benchmark::kMicrosecond);

void BM_DrawnDieRoll(benchmark::State& state) {
    Lines(state, 1, [](std::uint64_t i) {
        return RandomAction{RandomWord::RollDie, 1, 6}.DrawnLine(DrawNumber(i));
    });
}
BENCHMARK(BM_DrawnDieRoll)->Unit(benchmark::kMicrosecond);

// A commitment, as each side makes one per draw.
void BM_Commitment(benchmark::State& state) {
    const DrawnChance d = DrawNumber(1);
    std::uint64_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(CommitmentHex(1, 1, ++k, d.p1));
}
BENCHMARK(BM_Commitment)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tabrillo

int main(int argc, char** argv) {
    const bool uniform = tabrillo::UniformityCheck();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return uniform ? 0 : 1;
}
