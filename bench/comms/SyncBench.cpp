// Two full stacks in a head-to-head game over a real loopback TCP connection under the Qt event
// loop, with "sync" offered by both programs or by neither:
//   BM_LinesPerSecond       lines a second that run on the peer's table, sent by the leader
//                           (player 1) or the follower (player 2), with and without sync; the
//                           path is a relay on loopback that adds no delay;
//   BM_ConflictToEqualTables both players move the same card at one moment, over a path that
//                           delays each direction by a fixed time: the time from the last of the
//                           two lines to equal tables with both lines run on both sides (the
//                           benchmark's time), to the follower's lines being confirmed
//                           (settled_ms), and the round trip of the same path measured in the
//                           same run (rtt_ms). The target is equal tables within rtt + 50 ms.
//
// Part of comms_tcp_bench (its main runs the Qt application):
//   build/bin/comms_tcp_bench --benchmark_filter='BM_LinesPerSecond|BM_Conflict'
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true   (one line)

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <chrono>
#include <functional>
#include <memory>

#include "PathRelay.h"
#include "comms/Handshake.h"
#include "comms/qt/QtAckTimer.h"
#include "comms/qt/frmNetComm.h"
#include "core/table/Display.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/table/TableDump.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

using Clock = std::chrono::steady_clock;
using automation::test::PathRelay;

const char* const kCards[] = {"Forest", "Island", "Swamp", "Mountain", "Plains"};

std::string Deck(const std::string& name) {
    std::string text = QuoteText(name);
    for (int i = 0; i < 60; ++i) text += " " + QuoteText(kCards[i % 5]);
    return text;
}

bool Spin(const std::function<bool()>& done) {
    QEventLoop loop;
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        loop.processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// One program's stack, as the program wires it.
struct Side {
    explicit Side(ExtensionSet extensions, int lot) {
        for (const char* name : kCards) {
            CardInfoRecord r;
            r.Name = name;
            r.CardType = "Land";
            db.Add(r);
        }
        router.SetLocalExtensions(extensions);
        router.SetTimer(resume);
        router.SetTickTimer(tick);
        router.SetAckTimer(ack);
        hs.drawLot = [lot] { return lot; };
        hs.onFinished = [this](Int16 localPid) { pid = localPid; };
        QObject::connect(&net, &frmNetComm::connected,
                         [this] { router.SetConnection(kConnectInternet, &net); });
    }
    std::uint64_t Received() const { return router.Stream().ReceivedCount(); }

    InMemoryCardDatabase db;
    NullDisplay display;
    Table table{db, display};
    QtAckTimer resume;
    QtAckTimer tick;
    QtAckTimer ack;
    Router router{table};
    frmNetComm net{router};
    Handshake hs{router};
    Int16 pid = 0;
};

// Ann (player 1, the leader) calls Bob (player 2) through a relay, and both set up a game.
struct Game {
    Game(bool sync, int delayMs) {
        ExtensionSet extensions = ExtensionSet::All();
        if (!sync)
            extensions.Remove(Extension::Sync);
        ann = std::make_unique<Side>(extensions, 1);
        bob = std::make_unique<Side>(extensions, 2);
        if (!bob->net.Listen(0))
            return;
        relay = std::make_unique<PathRelay>(bob->net.ListeningPort());
        relay->SetDelay(delayMs, delayMs);
        ann->net.Call(QStringLiteral("127.0.0.1"), static_cast<quint16>(relay->port()));
        if (!Spin([&] {
                return ann->router.ConnectType() == kConnectInternet &&
                       bob->router.ConnectType() == kConnectInternet;
            }))
            return;
        ann->hs.Start(Deck("Ann"));
        bob->hs.Start(Deck("Bob"));
        ok = Spin([&] { return ann->pid == 1 && bob->pid == 2 && Equal(); }) &&
             ann->router.ExtensionActive(Extension::Sync) == sync;
    }
    bool Equal() const {
        return CanonicalDump(ann->table, false) == CanonicalDump(bob->table, false);
    }
    Side& BySeat(int pid) { return pid == 1 ? *ann : *bob; }

    std::unique_ptr<Side> ann;
    std::unique_ptr<Side> bob;
    std::unique_ptr<PathRelay> relay;
    bool ok = false;
};

// A card of player pid's hand, put on the field.
int FieldCard(Side& side, int pid) {
    const int cid = side.table.Location(GetLID(static_cast<Int16>(pid), kKindHand)).back();
    side.router.SendCommand("movecard " + std::to_string(cid) + " 0 100 100");
    return cid;
}

void BM_LinesPerSecond(benchmark::State& state) {
    const bool sync = state.range(0) != 0;
    const int senderPid = static_cast<int>(state.range(1));
    Game g(sync, 0);
    if (!g.ok) {
        state.SkipWithError("no game over loopback");
        return;
    }
    Side& sender = g.BySeat(senderPid);
    Side& receiver = g.BySeat(3 - senderPid);
    const std::string card = std::to_string(FieldCard(sender, senderPid));
    const std::string pid = std::to_string(senderPid);
    Spin([&] { return g.Equal(); });
    constexpr long kBatch = 1000;
    long n = 0;
    for (auto _ : state) {
        const std::uint64_t target = receiver.Received() + kBatch;
        for (long i = 0; i < kBatch; ++i, ++n) {
            // Table changes of three kinds: life, a move on the field, a tap.
            switch (n % 3) {
                case 0:
                    sender.router.SendCommand("setlife " + pid + " " + std::to_string(n % 40));
                    break;
                case 1:
                    sender.router.SendCommand("movecard " + card + " 0 " + std::to_string(n % 500) +
                                              " 80");
                    break;
                default:
                    sender.router.SendCommand((n % 2 ? "tapcard " : "untapcard ") + card);
            }
        }
        // Run on the peer's table; the leader confirms the follower's lines meanwhile.
        if (!Spin([&] { return receiver.Received() >= target; })) {
            state.SkipWithError("lines lost");
            return;
        }
    }
    // After the timed loop: every line ran alike on both tables.
    if (!Spin([&] { return g.Equal() && (!sync || sender.router.sequencer().AtAgreedPoint()); }))
        state.SkipWithError("tables differ");
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_LinesPerSecond)
    ->ArgNames({"sync", "sender"})
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_ConflictToEqualTables(benchmark::State& state) {
    const int delayMs = static_cast<int>(state.range(0));
    Game g(true, delayMs);
    if (!g.ok) {
        state.SkipWithError("no game over loopback");
        return;
    }
    Side& ann = *g.ann;
    Side& bob = *g.bob;
    const std::string card = std::to_string(FieldCard(ann, 1));
    double rttMs = 0, settledMs = 0;
    const std::uint64_t reordersBefore = bob.router.sequencer().Reorders();  // the opening's
    int x = 0;
    for (auto _ : state) {
        // The round trip of the path: a line to Bob's table, then one back to Ann's.
        if (!Spin([&] { return g.Equal() && bob.router.sequencer().AtAgreedPoint(); })) {
            state.SkipWithError("tables differ");
            return;
        }
        const auto t0 = Clock::now();
        const std::uint64_t bobHad = bob.Received();
        ann.router.SendCommand("msg ping");
        Spin([&] { return bob.Received() > bobHad; });
        const std::uint64_t annHad = ann.Received();
        bob.router.SendCommand("msg pong");
        Spin([&] { return ann.Received() > annHad; });
        rttMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        Spin([&] { return bob.router.sequencer().AtAgreedPoint(); });

        // Both move the card at one moment; then wait for equal tables with both lines run on both.
        const std::uint64_t annBefore = ann.Received(), bobBefore = bob.Received();
        x = (x + 37) % 400;
        ann.router.SendCommand("movecard " + card + " 0 " + std::to_string(x) + " 50");
        bob.router.SendCommand("movecard " + card + " 0 " + std::to_string(x + 1) + " 250");
        const auto last = Clock::now();
        if (!Spin([&] {
                return ann.Received() > annBefore && bob.Received() > bobBefore && g.Equal();
            })) {
            state.SkipWithError("tables differ after a conflict");
            return;
        }
        const auto equal = Clock::now();
        Spin([&] { return bob.router.sequencer().AtAgreedPoint(); });
        settledMs += std::chrono::duration<double, std::milli>(Clock::now() - last).count();
        state.SetIterationTime(std::chrono::duration<double>(equal - last).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rtt_ms"] = rttMs / n;
    state.counters["settled_ms"] = settledMs / n;
    // 1: every conflict was put in order on the follower's table.
    state.counters["reorders"] =
        static_cast<double>(bob.router.sequencer().Reorders() - reordersBefore) / n;
}
BENCHMARK(BM_ConflictToEqualTables)
    ->ArgName("delay_ms")
    ->Arg(0)
    ->Arg(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tabrillo
