// Lines over a real loopback TCP connection between two full stacks under the Qt event loop:
// how many lines a second reach the peer's table, and the round trip of one line (executed on
// A, then executed on B).

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QEventLoop>

#include "comms/qt/frmNetComm.h"
#include "core/table/Display.h"
#include "core/table/InMemoryCardDatabase.h"

namespace tabrillo {
namespace {

class CountingDisplay : public NullDisplay {
  public:
    void AppendLog(const std::string&) override { ++lines; }
    long lines = 0;
};

struct TcpStack {
    InMemoryCardDatabase db;
    CountingDisplay display;
    Table table{db, display};
    Router router{table};
    frmNetComm net{router};
};

struct Connected {
    TcpStack a, b;
    bool ok = false;
    Connected() {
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
BENCHMARK(BM_TcpRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_TcpLinesPerSecond(benchmark::State& state) {
    Connected c;
    if (!c.ok) {
        state.SkipWithError("no loopback connection");
        return;
    }
    const long batch = state.range(0);
    for (auto _ : state) {
        const long target = c.b.display.lines + batch;
        for (long i = 0; i < batch; ++i) c.a.router.SendCommand("msg 0123456789abcdef");
        Connected::Wait([&] { return c.b.display.lines >= target; });
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_TcpLinesPerSecond)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tabrillo

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
