// Whole-process measurement of a running program under a flood from its peer.
//
//   dbus-run-session -- build/bin/comms_burst_measure [LINES] [FLOOD_MIB]
//
// Starts build/bin/tabrillo on the offscreen platform, starts a solitaire game in it and lets it
// listen; then, as the peer, sends LINES (1,000,000) short game lines as fast as the socket takes
// them while another connection to the bus reads a property in a loop. Reports the lines a
// second that ran, the property read's latency during the burst (p50, p99, max) and the growth
// of the program's resident memory (highest sample during the burst over the one before).
// Then FLOOD_MIB (1024) MiB of setup replies while no setup runs, and the memory growth again.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// This program floods a running instance with game lines and measures how it copes. main starts
// the instance as a child process, drives it over D-Bus, and connects to its listening port as the
// peer. During the burst one thread writes to the socket, one times property reads, one samples
// memory, and main polls for a sentinel life total that marks the end of the input. The second
// phase repeats the memory measurement with large replies, sent from main itself.
const QString kApp = QStringLiteral("/org/tabrillo/Application");
const QString kAppIface = QStringLiteral("org.tabrillo.Application1");
const QString kCtlIface = QStringLiteral("org.tabrillo.Control1");

// stol skips the padding after the label and stops before the unit, so "VmRSS: 51200 kB" gives
// 51200. The result is -1 if the status file cannot be read, for instance once the process is
// gone, or has no such line.
long ResidentKib(qint64 pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

QDBusMessage Call(QDBusConnection& bus, const QString& service, const QString& iface,
                  const QString& member, const QVariantList& args = {}) {
    QDBusMessage m = QDBusMessage::createMethodCall(service, kApp, iface, member);
    m.setArguments(args);
    // Blocks this thread for up to 60 seconds, so a program busy with the burst can answer late
    // without the call failing. A timeout comes back as an error message, not as an exception.
    return bus.call(m, QDBus::Block, 60'000);
}

QVariant Property(QDBusConnection& bus, const QString& service, const QString& name) {
    const QDBusMessage reply =
        Call(bus, service, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {kCtlIface, name});
    // Get wraps its value in a D-Bus variant, hence the two steps. A reply that holds no variant
    // becomes an invalid QVariant, which callers read as 0 through toInt().
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

int Connect(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return -1;
    return fd;
}

bool SendAll(int fd, const std::string& data) {
    // send may accept just part of the data, so the loop continues from the first unsent byte. It
    // blocks while the socket buffer is full, which ties the sender to the receiver's pace.
    // MSG_NOSIGNAL turns a closed connection into a false result instead of a SIGPIPE that would
    // end this process.
    for (size_t done = 0; done < data.size();) {
        const ssize_t w = send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (w <= 0)
            return false;
        done += static_cast<size_t>(w);
    }
    return true;
}

// Takes a copy, since sorting must not reorder the caller's samples. With 200 values, 0.5 picks
// index 100 and 0.99 index 198; 1.0 computes 200 and is clamped to 199, the maximum.
double Percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// Samples the program's resident memory until stop; returns the highest sample.
struct MemorySampler {
    explicit MemorySampler(qint64 pid)
        : worker([this, pid] {
              while (!stop) {
                  // The worker is the sole writer of peak, so a separate load and store lose
                  // nothing. Spikes shorter than the 5 ms pause can go unseen.
                  peak = std::max(peak.load(), ResidentKib(pid));
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          }) {}
    // Has to be called before the sampler is destroyed, because destroying a std::thread that is
    // still joinable terminates the program.
    long Stop() {
        stop = true;
        worker.join();
        return peak;
    }
    std::atomic<bool> stop{false};
    std::atomic<long> peak{0};
    // Must stay the last member: the thread starts during construction and reads stop and peak at
    // once, so both have to be initialised before it.
    std::thread worker;
};

// Waits until the program's player 1 has the given life (the sentinel the burst ends with).
bool WaitForLife(QDBusConnection& bus, const QString& service, int life, int seconds) {
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    // The deadline is checked between calls, so one slow call can overrun it. The 20 ms pause
    // means the sentinel may be noticed slightly after it took effect, which adds a little to the
    // measured time.
    while (Clock::now() < end) {
        const QDBusMessage reply = Call(bus, service, kAppIface, QStringLiteral("PlayerLife"),
                                        {QVariant::fromValue<qint16>(1)});
        if (reply.arguments().value(0).toInt() == life)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const long lines = argc > 1 ? std::stol(argv[1]) : 1'000'000;
    const long floodMib = argc > 2 ? std::stol(argv[2]) : 1024;
    const QString bin = QCoreApplication::applicationDirPath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "no session bus: run under dbus-run-session\n");
        return 2;
    }
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(bin + QStringLiteral("/tabrillo"), {});
    if (!program.waitForStarted())
        return 2;
    const qint64 pid = program.processId();
    const QString service = QStringLiteral("org.tabrillo.Tabrillo.p%1").arg(pid);
    // Allows 1,000 pauses of 10 ms, about ten seconds plus the queries, for the bus name to
    // appear. The name contains the child's process id, so another running instance is not
    // mistaken for it.
    for (int i = 0; i < 1000 && !bus.interface()->isServiceRegistered(service).value(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Call(bus, service, kCtlIface, QStringLiteral("StartSolitaire"),
         {QStringLiteral("Ann"), bin + QStringLiteral("/Emberfall.dec")});
    Call(bus, service, kCtlIface, QStringLiteral("Listen"), {QStringLiteral("0")});
    // The port is read back from the program, not assumed. A failed read gives 0, and the
    // connection attempt below then ends the run.
    const int port = Property(bus, service, QStringLiteral("ListenPort")).toInt();
    const int peer = Connect(port);
    if (peer < 0) {
        std::fprintf(stderr, "cannot connect to port %d\n", port);
        return 2;
    }
    while (Property(bus, service, QStringLiteral("ConnectType")).toInt() != 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // --- the burst ---
    std::string burst;
    burst.reserve(static_cast<size_t>(lines) * 14);
    // Lies outside the 0 to 999 that the burst cycles through, so seeing it means the last line
    // has run.
    constexpr int kSentinel = 12345;
    // Stops one short of the total to leave room for the sentinel: for 3 lines it writes 0 and 1,
    // and the sentinel is the third.
    for (long i = 0; i + 1 < lines; ++i) burst += "setlife 1 " + std::to_string(i % 1000) + "\r\n";
    burst += "setlife 1 " + std::to_string(kSentinel) + "\r\n";
    // Both the baseline and the sampler come before the writer starts, so growth is counted from
    // the idle state.
    const long before = ResidentKib(pid);
    MemorySampler memory(pid);
    std::atomic<bool> done{false};
    // Filled by the reader thread alone and read by main after reader.join(), so it needs no lock.
    std::vector<double> latenciesMs;
    std::thread reader([&] {
        QDBusConnection own = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                            QStringLiteral("latency"));
        while (!done) {
            const auto t0 = Clock::now();
            Property(own, service, QStringLiteral("TurnNumber"));
            latenciesMs.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const auto start = Clock::now();
    // Writing needs its own thread because SendAll blocks on a full socket, while main has to be
    // polling for the sentinel.
    std::thread writer([&] { SendAll(peer, burst); });
    const bool finished = WaitForLife(bus, service, kSentinel, 600);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    done = true;
    writer.join();
    reader.join();
    const long peak = memory.Stop();
    std::printf("burst: %ld lines (%.1f MB) %s in %.2f s: %.0f lines/s\n", lines,
                static_cast<double>(burst.size()) / 1e6, finished ? "ran" : "did NOT all run",
                seconds, static_cast<double>(lines) / seconds);
    std::printf("property reads during the burst: %zu, p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                latenciesMs.size(), Percentile(latenciesMs, 0.5), Percentile(latenciesMs, 0.99),
                Percentile(latenciesMs, 1.0));
    std::printf("resident memory: %.1f MiB before, peak growth %.1f MiB\n", before / 1024.0,
                static_cast<double>(peak - before) / 1024.0);

    // --- the reply flood ---
    if (floodMib > 0) {
        // Exactly 1,024 bytes: 9 for the command prefix, 1,013 of filler and 2 for the line end.
        const std::string reply = "oppmsg 2 " + std::string(1024 - 11, 'x') + "\r\n";
        std::string chunk;
        for (int i = 0; i < 1024; ++i) chunk += reply;  // 1 MiB
        const long floodBefore = ResidentKib(pid);
        MemorySampler floodMemory(pid);
        const auto t0 = Clock::now();
        // Sends the same 1 MiB block repeatedly, so this process never holds the whole flood in
        // memory.
        for (long i = 0; i < floodMib; ++i) SendAll(peer, chunk);
        // Must differ from kSentinel, the life total a completed burst leaves behind; otherwise
        // the wait could succeed before the flood was handled.
        SendAll(peer, "setlife 1 4321\r\n");
        const bool ran = WaitForLife(bus, service, 4321, 600);
        const double floodSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
        const long floodPeak = floodMemory.Stop();
        // The last figure samples memory again after the flood, showing how much of the peak
        // growth remains.
        std::printf("reply flood: %ld MiB %s in %.2f s; memory peak growth %.1f MiB, after %.1f MiB\n",
                    floodMib, ran ? "handled" : "NOT handled", floodSeconds,
                    static_cast<double>(floodPeak - floodBefore) / 1024.0,
                    static_cast<double>(ResidentKib(pid) - floodBefore) / 1024.0);
    }
    close(peer);
    program.terminate();
    program.waitForFinished(5000);
    std::printf("cores: %u\n", std::thread::hardware_concurrency());
    return 0;
}
