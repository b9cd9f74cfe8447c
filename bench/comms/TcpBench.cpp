// Lines over a real loopback TCP connection between two full stacks under the Qt event loop:
// how many lines a second reach the peer's table, and the round trip of one line (executed on
// A, then executed on B). Then a head-to-head game with every extension: a shuffle and a die
// roll from the click (the line the window hands the router) until both tables show it, drawn
// with the peer, and the same with chance off.

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QEventLoop>

#include "comms/Handshake.h"
#include "comms/qt/frmNetComm.h"
#include "core/table/Display.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

// B's log count is the sign of arrival: the benchmarks compare it with an earlier reading and
// never reset it.
class CountingDisplay : public NullDisplay {
  public:
    void AppendLog(const std::string&) override { ++lines; }
    long lines = 0;
};

struct TcpStack {
    explicit TcpStack(ExtensionSet extensions) { router.SetLocalExtensions(extensions); }
    InMemoryCardDatabase db;
    CountingDisplay display;
    Table table{db, display};
    Router router{table};
    frmNetComm net{router};
    Handshake hs{router};
};

struct Connected {
    TcpStack a, b;
    bool ok = false;
    explicit Connected(ExtensionSet extensions = ExtensionSet::None()) : a(extensions), b(extensions) {
        QObject::connect(&a.net, &frmNetComm::connected,
                         [this] { a.router.SetConnection(kConnectInternet, &a.net); });
        QObject::connect(&b.net, &frmNetComm::connected,
                         [this] { b.router.SetConnection(kConnectInternet, &b.net); });
        if (!b.net.Listen(0))
            return;
        a.net.Call("127.0.0.1", b.net.ListeningPort());
        ok = Wait([this] { return a.router.ConnectType() == 2 && b.router.ConnectType() == 2; });
    }
    static bool Wait(const std::function<bool()>& done) {
        QEventLoop loop;
        for (long spins = 0; !done() && spins < 10'000'000; ++spins)
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        return done();
    }
};

void BM_TcpRoundTrip(benchmark::State& state) {
    Connected c;
    if (!c.ok) {
        state.SkipWithError("no loopback connection");
        return;
    }
    for (auto _ : state) {
        const long before = c.b.display.lines;
        c.a.router.SendCommand("msg 0123456789abcdef");
        Connected::Wait([&] { return c.b.display.lines > before; });
    }
    state.SetItemsProcessed(state.iterations());
}
// The thread sleeps while waiting, so CPU time would understate the trip.
BENCHMARK(BM_TcpRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_TcpLinesPerSecond(benchmark::State& state) {
    Connected c;
    if (!c.ok) {
        state.SkipWithError("no loopback connection");
        return;
    }
    const long batch = state.range(0);
    for (auto _ : state) {
        // With 1000 lines already logged and a batch of 1000, the target is 2000; >= allows for
        // several lines landing in one pass.
        const long target = c.b.display.lines + batch;
        for (long i = 0; i < batch; ++i) c.a.router.SendCommand("msg 0123456789abcdef");
        Connected::Wait([&] { return c.b.display.lines >= target; });
    }
    // Counts lines, not batches.
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_TcpLinesPerSecond)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

// Both set up a game of two 40-card decks; player 1's program is a.
bool StartGame(Connected& c) {
    auto deck = [](const char* name) {
        std::string text = QuoteText(name) + " ";
        for (int i = 0; i < 40; ++i) text += QuoteText("Card") + " ";
        return text;
    };
    c.a.hs.drawLot = [] { return 1; };
    c.b.hs.drawLot = [] { return 2; };
    bool doneA = false, doneB = false;
    c.a.hs.onFinished = [&](Int16) { doneA = true; };
    c.b.hs.onFinished = [&](Int16) { doneB = true; };
    if (!c.a.hs.Start(deck("Ann")) || !c.b.hs.Start(deck("Bob")))
        return false;
    return Connected::Wait([&] {
        return doneA && doneB && c.a.table.Location(2).size() == 7 &&
               c.b.table.Location(5).size() == 7;
    });
}

// From the line the click makes until both tables have logged its sentence.
void ClickToBothTables(benchmark::State& state, bool shared, const std::string& line) {
    ExtensionSet extensions = ExtensionSet::All();
    if (!shared)
        extensions.Remove(Extension::Chance);
    Connected c(extensions);
    if (!c.ok || !StartGame(c) || c.a.router.ChanceShared() != shared) {
        state.SkipWithError("no game over loopback");
        return;
    }
    for (auto _ : state) {
        const long a = c.a.display.lines, b = c.b.display.lines;
        c.a.router.SendCommand(line);
        Connected::Wait([&] { return c.a.display.lines > a && c.b.display.lines > b; });
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ShuffleClickToBothTables(benchmark::State& state) {
    ClickToBothTables(state, state.range(0) != 0, "shuffledeck 1 30");
}
BENCHMARK(BM_ShuffleClickToBothTables)->ArgName("shared")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_DieRollClickToBothTables(benchmark::State& state) {
    ClickToBothTables(state, state.range(0) != 0, "rolldie 1 6 4");
}
BENCHMARK(BM_DieRollClickToBothTables)->ArgName("shared")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tabrillo

int main(int argc, char** argv) {
    // Must exist before any event loop runs.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
