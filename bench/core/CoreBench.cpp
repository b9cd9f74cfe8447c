// Executor and tokenizer throughput on a game of two 60-card decks with a display that shows
// nothing, so only the core is measured.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Random.h"
#include "core/table/Table.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

CardInfoRecord Record(std::string name, std::string type, NullableText power = std::nullopt) {
    CardInfoRecord r;
    r.Name = std::move(name);
    r.CardType = std::move(type);
    r.Power = power;
    r.Toughness = power;
    r.Text = "Rules text of the card.\r\n";
    return r;
}

std::string DeckOf60(const std::string& player) {
    const char* names[] = {"Forest", "Island", "River Troll", "Clay Giant", "Fire Dart"};
    std::string text = QuoteText(player) + " ";
    for (int i = 0; i < 60; ++i) text += QuoteText(names[i % 5]) + " ";
    return text;
}

// One line of the table actions, as players use them: counters on cards and players, cards played
// face down and turned up, looks at the top of the deck, reveals, dice and coins, deck bottoms,
// now and then a token or a mulligan.
std::string TableActionLine(Random& rng, const std::string& cid, const std::string& pid) {
    const std::string n = std::to_string(1 + rng.Below(3));
    switch (rng.Below(14)) {
        case 0:
        case 1:
            return "addcounter " + cid + " \"+1/+1\" " + n;
        case 2:
            return "removecounter " + cid + " \"+1/+1\" " + n;
        case 3:
            return "setplayercounter " + pid + " poison " + n;
        case 4:
            return "playfacedown " + cid + " " + std::to_string(rng.Below(600)) + " 40";
        case 5:
            return "turnfaceup " + cid;
        case 6:
            return "lookattop " + pid + " 3";
        case 7:
            return "rolldie " + pid + " 6 " + std::to_string(1 + rng.Below(6));
        case 8:
            return "flipcoin " + pid + " " + std::to_string(rng.Below(2));
        case 9:
            return "tobottom " + cid;
        case 10:
            return "revealcard " + pid + " " + cid;
        case 11:
            return "revealrandom " + pid + " 1";
        case 12:
            return rng.Below(8) == 0 ? "mulligan " + pid + " " + std::to_string(rng.Below(1000))
                                     : "revealhand " + pid;
        default:
            return "createtoken " + pid + " 100 100 \"Goblin\" 1 1";
    }
}

// A mix of the lines of real play: moves (to hands, graveyards, decks and the field), taps,
// draws and life changes, cycling so that decks refill and draws keep finding cards; with
// actions, every third line is one of the table actions.
std::vector<std::string> PlayLines(int count, bool actions) {
    Random rng;
    rng.Seed(42);
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string cid = std::to_string(1 + rng.Below(120));
        const std::string pid = std::to_string(1 + rng.Below(2));
        if (actions && rng.Below(3) == 0) {
            lines.push_back(TableActionLine(rng, cid, pid));
            continue;
        }
        switch (rng.Below(8)) {
            case 0:
            case 1: {
                const int lid = rng.Below(7);
                if (lid == 0) {
                    lines.push_back("movecard " + cid + " 0 " + std::to_string(rng.Below(600)) +
                                    " " + std::to_string(rng.Below(400)));
                } else {
                    lines.push_back("movecard " + cid + " " + std::to_string(lid) + " -1 -1");
                }
                break;
            }
            case 2:
            case 3:
                lines.push_back("tapcard " + cid);
                break;
            case 4:
                lines.push_back("untapcard " + cid);
                break;
            case 5:
            case 6:
                lines.push_back("drawcard " + pid);
                break;
            default:
                lines.push_back("setlife " + pid + " " + std::to_string(rng.Below(40) - 10));
                break;
        }
    }
    return lines;
}

// Arg 0: the thirteen words only; arg 1: with the table actions in the mix.
void BM_ExecuteCommand(benchmark::State& state) {
    InMemoryCardDatabase db({Record("Forest", "Land"), Record("Island", "Land"),
                             Record("River Troll", "Summon Troll", "2"),
                             Record("Clay Giant", "Artifact Creature", "*"),
                             Record("Fire Dart", "Instant")});
    NullDisplay display;
    Table table(db, display);
    table.InitTable();
    table.LocalPID = 1;
    table.RemotePID = 2;
    table.GameMode = kModeConnected;
    table.LoadDecks(DeckOf60("Ann"), DeckOf60("Bob"));
    table.TurnNumber = 1;
    const std::vector<std::string> lines = PlayLines(1 << 14, state.range(0) != 0);
    size_t i = 0;
    for (auto _ : state) {
        table.ExecuteCommand(lines[i]);
        if (++i == lines.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExecuteCommand)->Arg(0)->Arg(1);

void BM_GetToken(benchmark::State& state) {
    const std::vector<std::string> lines = {
        "17 0 120 45", "17 3 -1 -1",   "1",
        "17",          "17 2",         "1 412",
        "1 17",        "1 INTERRUPT!", "\"Ann\" \"Forest\" \"River Troll\" \"Island\" ",
    };
    size_t tokens = 0;
    for (auto _ : state) {
        for (const auto& line : lines) {
            std::string text = line;
            while (true) {
                Token t = GetToken(text);
                if (t.IsEnd())
                    break;
                benchmark::DoNotOptimize(t);
                ++tokens;
            }
        }
    }
    state.counters["tokens/s"] =
        benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GetToken);

// Walking a whole deck text of n cards token by token: off a string (each token moves the rest
// of the text) against off a view. The string walk grows with n squared, the view walk with n.
std::string DeckTextOf(int copies) {
    return DeckContentToText(std::to_string(copies) + " Forestxxxxxxxxxxxxxxxxxxxxx\r\n");
}

void BM_WalkDeckTextString(benchmark::State& state) {
    const std::string deck = DeckTextOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text = deck;
        while (!GetToken(text).IsEnd()) {
        }
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WalkDeckTextString)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_WalkDeckTextView(benchmark::State& state) {
    const std::string deck = DeckTextOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string_view text = deck;
        while (!GetToken(text).IsEnd()) {
        }
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WalkDeckTextView)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tabrillo

BENCHMARK_MAIN();
