// The card database at the size of a large collection: 30,000 generated cards.
//   carddata_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "carddata/CardInfoDB.h"
#include "carddata/CardInfoFormat.h"
#include "core/table/Random.h"

namespace {

using namespace tabrillo;

constexpr int kCards = 30000;

// Deterministic names and texts of realistic length (names 10 to 30 bytes, a few text lines).
std::vector<CardInfoRecord> GenerateCards() {
    static const char* const first[] = {"Ash",   "Briar",  "Cinder", "Dusk", "Ember", "Fen",
                                        "Gloam", "Hollow", "Iron",   "Jade", "Kiln",  "Lantern",
                                        "Mire",  "North",  "Oath",   "Pale", "Quill", "Rime"};
    static const char* const second[] = {"Warden", "Drake", "Heron",  "Shade", "Oracle",
                                         "Hound",  "Giant", "Sprite", "Golem", "Serpent"};
    std::vector<CardInfoRecord> cards;
    cards.reserve(kCards);
    for (int i = 0; i < kCards; ++i) {
        CardInfoRecord c;
        c.Name = std::string(first[i % 18]) + " " + second[(i / 18) % 10] + " of the " +
                 std::to_string(i) + " Hills";
        c.Border = static_cast<Int16>(1 + i % 8);
        c.CardType = std::string("Summon ") + second[(i / 18) % 10];
        c.CastingCost = std::to_string(i % 5) + "MM";
        c.Power = std::to_string(i % 7);
        c.Toughness = (i % 11 == 0) ? "*" : std::to_string(1 + i % 6);
        c.Text = "Airborne\r\nTap: Deal 1 damage to target creature or player.\r\n";
        if (i % 3 == 0) {
            c.Text += "When it comes onto the field, gain 2 life.\r\n";
        }
        c.FlavorText = "It was old when the hills were young.\r\n";
        cards.push_back(std::move(c));
    }
    return cards;
}

// Generated once per process and removed at exit. Held on the heap so the exit handler never
// sees a destroyed string.
const std::string& DatabasePath() {
    static const std::string* path = [] {
        auto* p = new std::string("/tmp/carddata-bench-" + std::to_string(::getpid()) + ".dat");
        Result r = WriteCardInfoFile(*p, GenerateCards());
        if (!r) {
            std::fprintf(stderr, "%s\n", r.message().c_str());
            std::exit(1);
        }
        std::atexit([] { std::remove(DatabasePath().c_str()); });
        return p;
    }();
    return *path;
}

void Open(CardInfoDB& db) {
    std::string error;
    if (!db.DBFilename(DatabasePath(), &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
}

// Opening: header, index and the check of every record; the file is in the page cache after
// the first round. The program does this on a thread once its window is up.
void BM_Open(benchmark::State& state) {
    for (auto _ : state) {
        CardInfoDB db;
        Open(db);
        benchmark::DoNotOptimize(db.Count());
    }
    CardInfoDB db;
    Open(db);
    state.counters["cards"] = db.Count();
    state.counters["index_KiB"] = static_cast<double>(db.IndexBytes()) / 1024.0;
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// Opening as the program does at start-up: header and index, the records left for later.
void BM_OpenRecordsLater(benchmark::State& state) {
    for (auto _ : state) {
        CardInfoDB db;
        std::string error;
        if (!db.DBFilename(DatabasePath(), &error, CardInfoDB::Records::Later)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(db.Count());
    }
}
BENCHMARK(BM_OpenRecordsLater)->Unit(benchmark::kMillisecond);

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

// Resident memory the open database adds, measured in a freshly started copy of this program
// (see main) so the benchmark's own heap does not blur it: VmRSS after opening minus VmRSS
// before. Records are read with pread, never mapped, so file pages do not count.
void BM_OpenResidentMemory(benchmark::State& state) {
    const std::string cmd =
        "/proc/" + std::to_string(::getpid()) + "/exe --rss-of " + DatabasePath();
    long delta = -1;
    for (auto _ : state) {
        FILE* child = ::popen(cmd.c_str(), "r");
        if (!child || std::fscanf(child, "%ld", &delta) != 1) {
            state.SkipWithError("the measuring process failed");
        }
        if (child) {
            ::pclose(child);
        }
    }
    state.counters["rss_delta_KiB"] = static_cast<double>(delta);
}
BENCHMARK(BM_OpenResidentMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

// The floor under every lookup on this machine: one bare 512-byte pread at a random record.
void BM_PreadBaseline(benchmark::State& state) {
    CardInfoDB db;
    Open(db);
    int fd = ::open(DatabasePath().c_str(), O_RDONLY);
    Random rng;
    rng.Seed(3);
    std::vector<off_t> offsets(4096);
    for (off_t& o : offsets) {
        o = static_cast<off_t>(rng.Below(4000000));
    }
    char buf[512];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(::pread(fd, buf, sizeof buf, offsets[i]));
        i = (i + 1) & 4095;
    }
    ::close(fd);
}
BENCHMARK(BM_PreadBaseline)->Unit(benchmark::kNanosecond);

std::vector<std::string> ShuffledNames(const CardInfoDB& db, bool missing) {
    std::vector<std::string> names;
    for (int i = 0; i < db.Count(); ++i) {
        names.emplace_back(db.IndexName(i));
        if (missing) {
            names.back() += "!";
        }
    }
    Random rng;
    rng.Seed(7);
    for (std::size_t i = names.size() - 1; i > 0; --i) {
        std::swap(names[i], names[static_cast<std::size_t>(rng.Below(static_cast<int>(i + 1)))]);
    }
    return names;
}

// A lookup of a random name: binary search plus one positioned read of the record.
void BM_GetCardInfo(benchmark::State& state) {
    CardInfoDB db;
    Open(db);
    const std::vector<std::string> names = ShuffledNames(db, state.range(0) != 0);
    std::size_t i = 0;
    for (auto _ : state) {
        db.GetCardInfo(names[i]);
        benchmark::DoNotOptimize(db.CardInfoBorder());
        i = (i + 1 == names.size()) ? 0 : i + 1;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_GetCardInfo)->ArgName("missing")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// What the deck editor does to fill its list: every name, from the index alone.
void BM_ListAllNames(benchmark::State& state) {
    CardInfoDB db;
    Open(db);
    for (auto _ : state) {
        std::vector<std::string> list;
        list.reserve(static_cast<std::size_t>(db.Count()));
        for (int i = 0; i < db.Count(); ++i) {
            list.emplace_back(db.IndexName(i));
        }
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_ListAllNames)->Unit(benchmark::kMillisecond);

// The iteration the format offers: every record read in index order.
void BM_IterateAllRecords(benchmark::State& state) {
    CardInfoDB db;
    Open(db);
    for (auto _ : state) {
        int n = 0;
        db.GetFirstCardInfo();
        do {
            ++n;
        } while (db.GetNextCardInfo());
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_IterateAllRecords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--rss-of") {
        long before = ResidentKiB();
        CardInfoDB db;
        std::string error;
        if (!db.DBFilename(argv[2], &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("%ld\n", ResidentKiB() - before);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
