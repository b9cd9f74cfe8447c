// The automation interface seen from a client: a LocCardsCount round trip (median and 99th
// percentile per call) and Execute and ExecuteLines throughput, against a direct call as the
// baseline.
#include <benchmark/benchmark.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "automation/Application.h"
#include "automation/AutomationService.h"
#include "automation/BusNames.h"
#include "automation/BusTestSupport.h"
#include "comms/Router.h"
#include "core/table/Display.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Table.h"
#include "core/table/Tokenizer.h"

namespace {

using namespace tabrillo;
using namespace tabrillo::automation;

// Measures what a client pays to drive a card table over D-Bus. main brings up a bus and a Qt
// application, then builds a Server whose table and service are set up on a second thread, and
// sets g_server only once publishing has succeeded. The benchmarks build their messages through
// AppCall, send them over the connection from Client, and leave the answering to the server
// thread. The direct variant skips the bus and calls the application object itself. The game
// counts as connected, but its link discards whatever is sent.
class NullLink : public ILink {
  public:
    void txtSend(const std::string&) override {}
    void cmdDisconnect() override {}
};

// A program's table with a 60-card deck per player, published from a thread of its own (its
// "GUI thread") so this thread can make blocking calls as a client.
struct Server {
    Server() {
        thread.start();
        // Blocks until the lambda has run on the server thread, so the service is created there
        // and published can be read once the constructor returns. The thread must already be
        // started, or nothing would take the call and this would wait forever.
        QMetaObject::invokeMethod(
            &anchor,
            [this] {
                std::string deck1 = QuoteText("Ann") + " ", deck2 = QuoteText("Bob") + " ";
                for (int i = 0; i < 60; ++i) {
                    deck1 += QuoteText("Forest") + " ";
                    deck2 += QuoteText("Island") + " ";
                }
                table.InitTable();
                table.GameMode = kModeConnected;
                table.LocalPID = 1;
                table.RemotePID = 2;
                table.LoadDecks(deck1, deck2);
                table.TurnNumber = 1;
                router.SetConnection(kConnectInternet, &link);
                service = std::make_unique<AutomationService>(
                    table, router, QDBusConnection::sessionBus(), QStringLiteral("bench"));
                QString error;
                published = service->Publish(&error);
            },
            Qt::BlockingQueuedConnection);
    }
    ~Server() {
        // The service has to go before quit(): with the event loop ended, a blocking call posted
        // to anchor would never return. wait() then lets the thread finish, since destroying a
        // running QThread aborts the program.
        QMetaObject::invokeMethod(
            &anchor, [this] { service.reset(); }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    Application& app() { return service->application(); }

    QThread thread;
    QObject anchor;
    InMemoryCardDatabase db;
    NullDisplay display;
    Table table{db, display};
    Router router{table};
    NullLink link;
    std::unique_ptr<AutomationService> service;
    bool published = false;

    // anchor lives in the server thread, so work posted to it runs there.
    struct Mover {
        // Runs as the last member initializer, before the constructor body, so anchor already
        // belongs to the server thread when the first call is posted. Left in the constructing
        // thread, it would make that blocking call deadlock.
        Mover(QObject& o, QThread& t) { o.moveToThread(&t); }
    } mover{anchor, thread};
};

Server* g_server = nullptr;

QDBusMessage AppCall(const char* member, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        g_server->service->OwnName(), QLatin1String(kApplicationPath),
        QLatin1String(kApplicationInterface), QLatin1String(member));
    call.setArguments(args);
    return call;
}

// A named connection separate from the sessionBus() one the service uses, so client and service
// are two peers on the bus. It is opened on first use and then shared by the benchmarks.
QDBusConnection Client() {
    static QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("bench-client"));
    return bus;
}

// Sorts the samples in place and picks by index without interpolating: 200 samples give index 100
// for the median and 198 for p99. The early return keeps size() - 1 from wrapping around on an
// empty vector.
void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void BM_LocCardsCount_RoundTrip(benchmark::State& state) {
    QDBusConnection bus = Client();
    // qint16 travels as a D-Bus INT16, where a plain int would go out as INT32.
    const QDBusMessage call = AppCall("LocCardsCount", {QVariant::fromValue<qint16>(3)});
    std::vector<double> micros;
    micros.reserve(200000);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const QDBusMessage reply = bus.call(call);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        // A failed call ends up here too: an error reply carries no number, so toInt() yields 0
        // rather than the 60 cards loaded.
        if (reply.arguments().value(0).toInt() != 60)
            state.SkipWithError("wrong count");
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(BM_LocCardsCount_RoundTrip)->UseRealTime();

// The same read without the bus: what the round trip adds.
void BM_LocCardsCount_Direct(benchmark::State& state) {
    // Runs on the benchmark thread, so the baseline leaves out the thread switch as well as the
    // bus.
    for (auto _ : state) benchmark::DoNotOptimize(g_server->app().LocCardsCount(3));
}
BENCHMARK(BM_LocCardsCount_Direct);

// One blocking Execute after the other, as a simple script does.
void BM_Execute_Blocking(benchmark::State& state) {
    QDBusConnection bus = Client();
    const QDBusMessage tap = AppCall("Execute", {QStringLiteral("tapcard 1")});
    const QDBusMessage untap = AppCall("Execute", {QStringLiteral("untapcard 1")});
    bool flip = false;
    for (auto _ : state) {
        // Starts with a tap and then alternates, so consecutive commands keep changing the card's
        // state.
        bus.call((flip = !flip) ? tap : untap);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Execute_Blocking)->UseRealTime();

// Execute calls sent without waiting, then all replies awaited: the program's own rate.
void BM_Execute_Pipelined(benchmark::State& state) {
    QDBusConnection bus = Client();
    const int batch = static_cast<int>(state.range(0));
    const QDBusMessage tap = AppCall("Execute", {QStringLiteral("tapcard 1")});
    const QDBusMessage untap = AppCall("Execute", {QStringLiteral("untapcard 1")});
    std::vector<QDBusPendingCall> pending;
    for (auto _ : state) {
        pending.clear();
        for (int i = 0; i < batch; ++i) pending.push_back(bus.asyncCall(i % 2 ? untap : tap));
        for (auto& p : pending) p.waitForFinished();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_Execute_Pipelined)->Arg(100)->UseRealTime();

// One blocking ExecuteLines call with a batch of lines: the rate a script gets from a file.
void BM_ExecuteLines_Blocking(benchmark::State& state) {
    QDBusConnection bus = Client();
    QStringList lines;
    for (int i = 0; i < state.range(0); ++i) {
        lines << (i % 2 ? QStringLiteral("untapcard 1") : QStringLiteral("tapcard 1"));
    }
    // The braces wrap the whole list as one argument, a string array, rather than one argument per
    // line.
    const QDBusMessage call = AppCall("ExecuteLines", {lines});
    for (auto _ : state) {
        const QDBusMessage reply = bus.call(call);
        if (reply.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError("ExecuteLines failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExecuteLines_Blocking)->Arg(1000)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    std::string why;
    if (!tabrillo::automation::test::EnsureTestBus(&why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    tabrillo::automation::test::EnsureApp();
    Server server;
    if (!server.published) {
        std::fprintf(stderr, "could not publish on the bus\n");
        return 1;
    }
    // Set before any benchmark runs, because AppCall and the direct benchmark dereference it
    // unchecked.
    g_server = &server;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_server = nullptr;
    return 0;
}
