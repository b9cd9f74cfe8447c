// What the game record and undo cost per line: appending to a real file with and without a
// flush to the disk per line, a line through the router with and without the game history, and
// reading a long record back. Files go to a folder made in the working directory (a real disk,
// where /tmp may be memory); run from the build tree.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comms/GameHistory.h"
#include "comms/Router.h"
#include "core/record/GameRecord.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/record/RecordFiles.h"
#include "core/record/RecordReader.h"
#include "core/record/RecordWriter.h"
#include "core/table/Table.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

// A fresh folder under the working directory, removed with what it holds at the end.
class BenchFolder {
  public:
    BenchFolder() {
        char name[] = "./record-bench.XXXXXX";
        if (::mkdtemp(name) != nullptr)
            path_ = name;
    }
    ~BenchFolder() {
        if (!path_.empty())
            std::filesystem::remove_all(path_);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

RecordSetup Setup() {
    RecordSetup s;
    s.mode = kModeConnected;
    s.deck1 = "\"Ann\" \"Forest\" ";
    s.deck2 = "\"Bob\" \"Island\" ";
    return s;
}

void BM_RecordLine(benchmark::State& state) {
    const bool syncEachLine = state.range(0) != 0;
    BenchFolder dir;
    PosixRecordFolder folder(dir.path());
    std::string path, error;
    std::unique_ptr<IAppendFile> file = folder.CreateNew("bench", "tabrec", &path, &error);
    if (!file) {
        state.SkipWithError(error.c_str());
        return;
    }
    RecordWriter writer(*file, Setup());
    const RecordEntry entry{LineOrigin::Peer, 123456, "movecard 17 0 120 45"};
    for (auto _ : state) {
        if (!writer.Add(entry, &error) || (syncEachLine && !file->Sync(&error))) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RecordLine)->ArgName("sync_each_line")->Arg(0)->Arg(1);

std::string Deck(const std::string& player) {
    std::string text = QuoteText(player) + " ";
    for (int i = 0; i < 60; ++i) text += QuoteText(i % 2 ? "Forest" : "Island") + " ";
    return text;
}

// A turn's worth of the local player's lines, repeated: draws, plays, taps and moves back.
std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (int cid = 1; cid <= 60; ++cid) {
        const std::string c = std::to_string(cid);
        out.push_back("movecard " + c + " 0 " + std::to_string(cid * 7 % 600) + " 50");
        out.push_back("tapcard " + c);
        out.push_back("untapcard " + c);
        out.push_back("movecard " + c + " 3 -1 -1");
    }
    return out;
}

void BM_LocalLine(benchmark::State& state) {
    const bool withHistory = state.range(0) != 0;
    InMemoryCardDatabase db;
    NullDisplay display;
    Table table(db, display);
    Router router(table);
    BenchFolder dir;
    PosixRecordFolder folder(dir.path());
    std::unique_ptr<GameHistory> history;
    if (withHistory)
        history = std::make_unique<GameHistory>(table, router, folder);
    table.InitTable();
    table.GameMode = kModeConnected;
    table.LocalPID = 1;
    table.RemotePID = 2;
    table.LoadDecks(Deck("Ann"), Deck("Bob"));
    table.TurnNumber = 1;
    const std::vector<std::string> lines = Lines();
    size_t i = 0;
    for (auto _ : state) {
        router.SendCommand(lines[i]);
        if (++i == lines.size())
            i = 0;
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LocalLine)->ArgName("history")->Arg(0)->Arg(1);

void BM_OpenRecord(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    BenchFolder dir;
    PosixRecordFolder folder(dir.path());
    std::string path, error;
    {
        std::unique_ptr<IAppendFile> file = folder.CreateNew("long", "tabrec", &path, &error);
        RecordWriter writer(*file, Setup());
        const std::vector<std::string> lines = Lines();
        for (size_t i = 0; i < count; ++i)
            writer.Add({LineOrigin::Local, static_cast<std::int64_t>(i), lines[i % lines.size()]},
                       &error);
        writer.Finish(&error);
    }
    for (auto _ : state) {
        std::unique_ptr<IReadFile> file = OpenReadFile(path, &error);
        RecordReader reader(*file);
        if (!reader.Open(&error) || reader.EntryCount() != count) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(reader.TurnCount());
    }
    state.counters["lines/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OpenRecord)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tabrillo

BENCHMARK_MAIN();
