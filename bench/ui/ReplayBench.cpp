// Moving through a 100,000-line game record: in the replay engine alone (with snapshots, and
// with none, so every jump rebuilds from the start), and in the replay window with all it shows
// (the field, the status, the card list, the log) repainted. The first pass through the record,
// a step back, a step forward and a jump to any line. The record is written to a folder made in
// the working directory; run from the build tree.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/record/GameRecord.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/record/RecordReader.h"
#include "core/record/RecordReplay.h"
#include "core/record/RecordWriter.h"
#include "core/table/Table.h"
#include "core/table/Tokenizer.h"
#include "ui/arena/CardPainter.h"
#include "ui/common/LogBox.h"
#include "ui/replay/frmReplay.h"

namespace tabrillo {
namespace {

constexpr std::size_t kLines = 100'000;

std::vector<CardInfoRecord> Cards() {
    return {{"Forest", 7, "Land", std::nullopt, std::nullopt, std::nullopt, "", ""},
            {"Cinderback Ram", 4, "Summon Ram", "1M", "2", "1", "Swift.\r\n", ""},
            {"Grovekeeper Druid", 5, "Summon Druid", "1G", "1", "1", "Tap: add G.\r\n", ""}};
}

std::string Deck(const std::string& player) {
    static const char* const kNames[] = {"Forest", "Cinderback Ram", "Grovekeeper Druid"};
    std::string text = QuoteText(player);
    for (int i = 0; i < 60; ++i) text += " " + QuoteText(kNames[i % 3]);
    return text + " ";
}

// A long game between two players, made on a table so every line is one the table takes: each
// turn a draw, cards played onto the field, taps, untaps, a card buried, a message. When a deck
// runs out, its graveyard goes back into it.
std::vector<std::string> LongGame(const RecordSetup& setup, std::size_t count) {
    InMemoryCardDatabase db(Cards());
    NullDisplay none;
    Table table(db, none);
    SetUpRecordedGame(table, setup);
    std::vector<std::string> out;
    std::uint32_t state = 7;
    auto next = [&state](std::uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    auto run = [&](const std::string& line) {
        table.ExecuteCommand(line);
        out.push_back(line);
    };
    run("shuffledeck 1 11");
    run("shuffledeck 2 12");
    for (int turn = 1; out.size() < count; ++turn) {
        const Int16 pid = static_cast<Int16>(1 + turn % 2);
        const std::string p = std::to_string(pid);
        if (table.Location(GetLID(pid, kKindDeck)).size() < 2) {
            for (Int16 cid : std::vector<Int16>(table.Location(GetLID(pid, kKindGraveyard)))) {
                run("movecard " + std::to_string(cid) + " " +
                    std::to_string(GetLID(pid, kKindDeck)) + " -1 -1");
            }
            run("shuffledeck " + p + " " + std::to_string(turn));
        }
        for (int cid = 1; cid <= table.CardCount(); ++cid) {
            const Card& c = table.CardAt(cid);
            if (c.Tapped && c.ControllerPID == pid)
                run("untapcard " + std::to_string(cid));
        }
        run("drawcard " + p);
        run("drawcard " + p);
        for (int k = 0; k < 3; ++k) {
            const auto& hand = table.Location(GetLID(pid, kKindHand));
            if (hand.empty())
                break;
            const Int16 cid = hand[next(static_cast<std::uint32_t>(hand.size()))];
            run("movecard " + std::to_string(cid) + " 0 " + std::to_string(next(640)) + " " +
                std::to_string(next(460)));
            if (next(3) == 0)
                run("tapcard " + std::to_string(cid));
            if (next(8) == 0)
                run("asbigcard " + std::to_string(cid));
        }
        for (int cid = 1; cid <= table.CardCount(); ++cid) {
            const Card& c = table.CardAt(cid);
            if (c.Location == kLidField && c.ControllerPID == pid && next(10) == 0) {
                run("movecard " + std::to_string(cid) + " " +
                    std::to_string(GetLID(pid, kKindGraveyard)) + " -1 -1");
            }
        }
        run("say " + p + " turn " + std::to_string(turn));
        run("nextturn");
    }
    out.resize(count);
    return out;
}

// A 100,000-line record in a folder of the working directory, removed at the end.
class LongRecord {
  public:
    LongRecord() {
        char name[] = "./replay-bench.XXXXXX";
        if (::mkdtemp(name) == nullptr)
            return;
        folder_ = name;
        path_ = folder_ + "/long.tabrec";
        setup_.mode = kModeConnected;
        setup_.localPid = 1;
        setup_.deck1 = Deck("Ann");
        setup_.deck2 = Deck("Bob");
        PosixRecordFolder dir(folder_);
        std::string path, error;
        std::unique_ptr<IAppendFile> file = dir.CreateNew("long", "tabrec", &path, &error);
        RecordWriter writer(*file, setup_);
        std::int64_t ms = 0;
        for (const std::string& line : LongGame(setup_, kLines)) {
            writer.Add({LineOrigin::Local, ms += 700, line}, &error);
        }
        writer.Finish(&error);
    }
    ~LongRecord() {
        if (!folder_.empty())
            std::filesystem::remove_all(folder_);
    }
    const std::string& path() const { return path_; }

  private:
    std::string folder_;
    std::string path_;
    RecordSetup setup_;
};

const LongRecord& Record() {
    static const LongRecord record;
    return record;
}

class NullView : public IReplayView {
  public:
    void AppendLog(const std::string&) override {}
    void Beep() override {}
    void SetTitle(const std::string&) override {}
    void SetPlayerStatus(int, const std::string&) override {}
    void RefreshCardList() override {}
    void CreatePicture(Int16, int, int, int, int) override {}
    void MovePicture(Int16, int, int) override {}
    void RaisePicture(Int16) override {}
    void ResizePicture(Int16, int, int) override {}
    void PaintPicture(const Card&) override {}
    void DestroyPicture(Int16) override {}
    void DestroyAllPictures() override {}
    void AddLog(const std::deque<std::string>&, bool) override {}
    void DropLastLogLines(std::size_t) override {}
};

// The engine on the long record; snapshots off keeps only the one at the start.
struct Engine {
    InMemoryCardDatabase db{Cards()};
    NullView view;
    std::unique_ptr<IReadFile> file;
    std::unique_ptr<RecordReader> reader;
    std::unique_ptr<RecordReplay> replay;
    explicit Engine(bool snapshots) {
        std::string error;
        file = OpenReadFile(Record().path(), &error);
        reader = std::make_unique<RecordReader>(*file);
        reader->Open(&error);
        replay = std::make_unique<RecordReplay>(*reader, db, view,
                                                snapshots ? RecordReplay::kSnapshotBudgetBytes : 0);
        replay->Start();
    }
    bool SeekTo(std::size_t target) {
        std::string error;
        return replay->SeekTo(target, kLines, &error) == RecordReplay::Progress::Done;
    }
};

void SnapshotArgs(benchmark::internal::Benchmark* b) {
    b->ArgName("snapshots")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
}

void BM_EngineFirstPassToTheEnd(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine(state.range(0) != 0);
        if (!engine.SeekTo(kLines))
            state.SkipWithError("the record did not replay");
        state.counters["snapshots"] = static_cast<double>(engine.replay->SnapshotCount());
        state.counters["snapshot_KiB"] =
            static_cast<double>(engine.replay->SnapshotBytes()) / 1024.0;
    }
}
BENCHMARK(BM_EngineFirstPassToTheEnd)->Apply(SnapshotArgs);

// A step back at a line from the end toward the start, one line further back each time.
void BM_EngineStepBack(benchmark::State& state) {
    Engine engine(state.range(0) != 0);
    engine.SeekTo(kLines);
    std::size_t at = kLines;
    for (auto _ : state) {
        if (at < 2)
            at = kLines;
        if (!engine.SeekTo(--at))
            state.SkipWithError("the step failed");
    }
}
BENCHMARK(BM_EngineStepBack)->Apply(SnapshotArgs);

// A jump to any line of the record, once the replay has passed them all.
void BM_EngineJumpAnywhere(benchmark::State& state) {
    Engine engine(state.range(0) != 0);
    engine.SeekTo(kLines);
    std::uint32_t s = 3;
    for (auto _ : state) {
        s = s * 1103515245u + 12345u;
        if (!engine.SeekTo((s >> 4) % kLines))
            state.SkipWithError("the jump failed");
    }
}
BENCHMARK(BM_EngineJumpAnywhere)->Apply(SnapshotArgs);

// The replay window with everything it shows, repainted after each move.
struct Window {
    InMemoryCardDatabase db{Cards()};
    std::optional<CardPainter> painter;
    frmReplay* window = nullptr;
    Window() {
        QString error;
        painter = CardPainter::Load(QCoreApplication::applicationDirPath(), &error);
        if (!painter)
            return;
        window =
            frmReplay::Open(QString::fromStdString(Record().path()), db, *painter, nullptr, &error);
        if (window == nullptr)
            return;
        window->show();
        Settle(kLines);
    }
    ~Window() { delete window; }
    void Settle(std::size_t line) {
        window->GoTo(line);
        while (!window->IsSettled()) QCoreApplication::processEvents();
        QCoreApplication::processEvents();  // the repaint
    }
};

void BM_WindowStep(benchmark::State& state) {
    Window w;
    if (w.window == nullptr) {
        state.SkipWithError("no replay window (border pictures beside the program?)");
        return;
    }
    const bool back = state.range(0) != 0;
    std::size_t at = back ? kLines : kLines / 2;
    w.Settle(at);
    for (auto _ : state) {
        at = back ? (at < 2 ? kLines : at - 1) : (at + 1 >= kLines ? kLines / 2 : at + 1);
        w.Settle(at);
    }
    state.counters["log lines"] = static_cast<double>(w.window->txtLog->Lines().Count());
}
BENCHMARK(BM_WindowStep)->ArgName("back")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_WindowJumpAnywhere(benchmark::State& state) {
    Window w;
    if (w.window == nullptr) {
        state.SkipWithError("no replay window (border pictures beside the program?)");
        return;
    }
    std::uint32_t s = 3;
    for (auto _ : state) {
        s = s * 1103515245u + 12345u;
        w.Settle((s >> 4) % kLines);
    }
}
BENCHMARK(BM_WindowJumpAnywhere)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tabrillo

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tabrillo::Record();  // written once, before anything is measured
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
