// Deck building over a 30,000-card database file: the search index made when the first search
// needs it, searches of three terms over every card, and what one change to a 60-card deck
// costs (its cards' facts, statistics, the list's arrangement and the opening-hand odds).
//   deckbuild_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "carddata/CardInfoDB.h"
#include "carddata/CardInfoFormat.h"
#include "deckbuild/CardSearchIndex.h"
#include "deckbuild/DeckArrangement.h"
#include "deckbuild/DeckStats.h"
#include "deckbuild/DrawOdds.h"
#include "deckbuild/SearchQuery.h"
#include "deckbuild/VariedCards.h"

namespace {

using namespace tabrillo;

constexpr int kCards = 30000;

CardInfoDB& Database() {
    static CardInfoDB* db = [] {
        const std::string path = "/tmp/deckbuild-bench-" + std::to_string(::getpid()) + ".dat";
        Result written = WriteCardInfoFile(path, bench::VariedCards(kCards));
        auto* opened = new CardInfoDB;
        std::string error;
        if (!written || !opened->DBFilename(path, &error)) {
            std::fprintf(stderr, "%s%s\n", written.message().c_str(), error.c_str());
            std::exit(1);
        }
        ::unlink(path.c_str());  // the open file stays readable
        return opened;
    }();
    return *db;
}

const CardSearchIndex& Index() {
    static const CardSearchIndex* index = new CardSearchIndex(Database());
    return *index;
}

void BM_SearchIndexFirstBuilt(benchmark::State& state) {
    for (auto _ : state) {
        CardSearchIndex index(Database());
        benchmark::DoNotOptimize(index.Count());
    }
    state.counters["cards"] = kCards;
    state.counters["MiB"] = static_cast<double>(Index().Bytes()) / (1 << 20);
}
BENCHMARK(BM_SearchIndexFirstBuilt)->Unit(benchmark::kMillisecond)->UseRealTime();

// Parsing and running the whole search, as each key typed in the search box does.
void BM_ThreeTermSearch(benchmark::State& state, const char* text) {
    const CardSearchIndex& index = Index();
    std::size_t found = 0;
    for (auto _ : state) {
        auto parsed = SearchQuery::Parse(text);
        const std::vector<int> rows = std::get<SearchQuery>(parsed).Run(index);
        found = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["cards"] = kCards;
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_ThreeTermSearch, type_text_cost, "t:creature o:airborne cmc<=3")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThreeTermSearch, colour_power_not, "c:red pow>=3 -t:artifact")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThreeTermSearch, names_or, "ash or wolf t:summon")
    ->Unit(benchmark::kMillisecond);
// Every term matches nearly every card, so none is skipped.
BENCHMARK_CAPTURE(BM_ThreeTermSearch, every_term_read, "o:a o:e o:t")
    ->Unit(benchmark::kMillisecond);

// A 60-card deck of 22 entries; each step adds or takes away one copy and brings everything the
// editor shows up to date: the cards' facts, the statistics, the list's groups, the odds.
void BM_StatsAndOddsAfterOneChange(benchmark::State& state) {
    CardInfoDB& db = Database();
    Deck deck;
    for (int i = 0; i < 22; ++i) {
        const std::string name(db.IndexName(i * 1361 % kCards));
        deck.AddCard(name, i < 16 ? 3 : 2);
    }
    CardFactsCache facts(db);
    facts.Cards(deck.Entries());  // the deck as opened
    int step = 0;
    for (auto _ : state) {
        const std::string changed(db.IndexName((step * 7919) % kCards));
        if (step++ % 2 == 0) {
            deck.AddCard(changed);
        } else {
            deck.GetAt(static_cast<Int16>(deck.Count()));
            deck.CardQty(static_cast<Int16>(deck.CardQty() - 1));
        }
        const std::vector<DeckCard> cards = facts.Cards(deck.Entries());
        const DeckStats stats = ComputeDeckStats(cards);
        const std::vector<DeckGroup> groups =
            ArrangeDeck(cards, DeckSort::Cost, DeckGrouping::Type);
        const OpeningOdds odds = ComputeOpeningOdds(stats.cards, stats.lands);
        benchmark::DoNotOptimize(groups.data());
        benchmark::DoNotOptimize(odds.onDraw[4].atLeast[2]);
    }
    state.counters["entries"] = deck.Count();
}
BENCHMARK(BM_StatsAndOddsAfterOneChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
