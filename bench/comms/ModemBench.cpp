// Frame coding speed, and the modem link's command throughput on a simulated 9600-baud line.
//
// The line model: 10 bits per character (start, 8 data, stop), so 960 characters a second each
// way, full duplex; an optional fixed latency each way stands for the modems. Stop-and-wait
// sends one data frame, then waits for its acknowledgement, so no link can beat
//     limit = 1 / ((payload + 15) * t_char + 7 * t_char + 2 * latency)
// commands a second (15 = the frame's 13 header characters and CR LF; 7 = the ack). The
// benchmark runs 1000 commands of 20 characters through two full stacks on the virtual clock
// and reports the achieved rate as a fraction of that limit.

#include <benchmark/benchmark.h>

#include "comms/LineLink.h"
#include "comms/ModemLink.h"
#include "comms/sim/SimLine.h"
#include "core/table/Display.h"
#include "core/table/InMemoryCardDatabase.h"

namespace tabrillo {
namespace {

class CountingDisplay : public NullDisplay {
  public:
    void AppendLog(const std::string&) override { ++lines; }
    long lines = 0;
};

struct ModemStack {
    InMemoryCardDatabase db;
    CountingDisplay display;
    Table table{db, display};
    Router router{table};
};

class NullPort : public ISerialPort {
  public:
    void Write(const std::string& text) override { bytes += static_cast<long>(text.size()); }
    std::string ReadAll() override { return {}; }
    int OutBufferCount() const override { return 0; }
    bool Open() override { return true; }
    void Close() override {}
    bool IsOpen() const override { return true; }
    void SetPortNumber(int) override {}
    void SetDTR(bool) override {}
    void SetOnComm(std::function<void(int)>) override {}
    long bytes = 0;
};

class NullTimer : public ITimer {
  public:
    void SetInterval(int) override {}
    void Start() override { running = true; }
    void Stop() override { running = false; }
    bool IsRunning() const override { return running; }
    void SetOnTimer(std::function<void()>) override {}
    bool running = false;
};

void BM_EncodeDataFrame(benchmark::State& state) {
    const std::string payload = "movecard 17 0 120 45";
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ModemLink::BuildDataFrame(payload, id));
        id = ModemLink::NextId(static_cast<Int16>(id));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeDataFrame);

// The checked frame: the CRC-13 over length, id and payload, on each frame sent and received.
void BM_EncodeCheckedDataFrame(benchmark::State& state) {
    const std::string payload = "movecard 17 0 120 45";
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ModemLink::BuildDataFrame(payload, id, true));
        id = ModemLink::NextId(static_cast<Int16>(id));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeCheckedDataFrame);

// A peer's burst through the internet link's intake and the router, without a window: the cost
// of the links and the executor alone, per line.
void BM_PeerBurstThroughTheIntake(benchmark::State& state) {
    ModemStack s;
    class NullSocket : public IStreamSocket {
      public:
        bool Write(std::string_view) override { return true; }
        void Close() override {}
    } socket;
    LineLink link(s.router, socket);
    s.router.SetConnection(kConnectInternet, &link);
    std::string chunk;
    int lines = 0;
    while (chunk.size() < 64 * 1024) {
        chunk += "msg burst " + std::to_string(lines++) + "\r\n";
    }
    for (auto _ : state) link.OnReceived(chunk);
    state.SetItemsProcessed(state.iterations() * lines);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(chunk.size()));
}
BENCHMARK(BM_PeerBurstThroughTheIntake);

// Parsing, checking and acknowledging received frames; the payload runs as a command that
// changes nothing outside a game, so the executor costs little.
void BM_ParseDataFrame(benchmark::State& state) {
    ModemStack s;
    NullPort port;
    NullTimer timer;
    ModemLink link(s.router, port, timer);
    s.router.SetConnection(kConnectModem, &link);
    std::vector<std::string> frames;
    for (int id = 1; id <= 9999; ++id) {
        std::string f = ModemLink::BuildDataFrame("nextturn", id);
        f.resize(f.size() - 2);
        frames.push_back(f);
    }
    size_t i = 0;
    for (auto _ : state) {
        link.ProcessInMsg(frames[i]);
        if (++i == frames.size())
            i = 0;
    }
    if (s.router.CommErrorCount != 0)
        state.SkipWithError("frames were refused");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseDataFrame);

void BM_Throughput9600(benchmark::State& state) {
    const sim::VirtualClock::Time latencyUs = state.range(0) * 1000;
    constexpr int kCommands = 1000;
    const std::string command = "msg 0123456789abcdef";  // 20 characters
    double fraction = 0, perSecond = 0;
    for (auto _ : state) {
        sim::VirtualClock clock;
        sim::SimSerialLine line(clock, 9600, latencyUs);
        ModemStack a, b;
        sim::VirtualTimer ta(clock), tb(clock);
        ModemLink la(a.router, line.A(), ta), lb(b.router, line.B(), tb);
        a.router.SetConnection(kConnectModem, &la);
        b.router.SetConnection(kConnectModem, &lb);
        for (int i = 0; i < kCommands; ++i) a.router.SendCommand(command);
        clock.RunUntil([&] { return la.OutDatMsgQueue.empty(); });
        if (b.display.lines != kCommands || a.router.CommErrorCount != 0) {
            state.SkipWithError("commands lost or errors on a clean line");
            break;
        }
        // The last command counts once B has it, not when its ack is back at A.
        const double seconds = static_cast<double>(clock.Now()) / 1e6;
        const double tc = static_cast<double>(line.CharTimeUs()) / 1e6;
        const double limit = 1.0 / ((command.size() + 15) * tc + 7 * tc + 2 * latencyUs / 1e6);
        perSecond = kCommands / seconds;
        fraction = perSecond / limit;
    }
    state.counters["commands_per_s"] = perSecond;
    state.counters["fraction_of_limit"] = fraction;
}
BENCHMARK(BM_Throughput9600)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tabrillo
