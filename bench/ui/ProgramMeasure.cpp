// Whole-process measurements of the real program driven through its automation interface, with
// its window shown. Run under a bus and a display of their own:
//
//   xvfb-run -a -s "-screen 0 1600x1200x24" dbus-run-session -- build/bin/program_measure MODE
//       [--program PATH] [--other PATH] [--rounds N] [--cpus LIST]
//
// MODE lines: ExecuteLines throughput, 10,000 lines a call, of taps and of a mixed game; the
//   reference is the same lines on a table without a window, in this process, in the same run.
// MODE taps: the program's CPU for one tap (one Execute and the repaint it causes) with 2,000
//   cards on the field against 200, two programs side by side, in alternating rounds.
//
// --program is the program measured (the tabrillo beside this tool by default); --other another
// build's, measured in the same rounds (a build before a change, say). --cpus pins the programs
// (taskset). Figures are medians over the rounds; CPU is the program's user and system time.
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Table.h"
#include "core/table/Tokenizer.h"

namespace {

using Clock = std::chrono::steady_clock;

const QString kApp = QStringLiteral("/org/tabrillo/Application");
const QString kAppIface = QStringLiteral("org.tabrillo.Application1");
const QString kCtlIface = QStringLiteral("org.tabrillo.Control1");

double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// User and system CPU of a process, in seconds.
double CpuSeconds(qint64 pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14 || i == 15)
            ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// One running program, reached over the bus.
class Program {
  public:
    Program(const QString& exe, const QString& cpus, const QString& home) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("TABRILLO_PORT_MAPPING"), QStringLiteral("0"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (cpus.isEmpty())
            process_.start(exe, {});
        else
            process_.start(QStringLiteral("taskset"), {QStringLiteral("-c"), cpus, exe});
        process_.waitForStarted();
        // Through taskset the program is the child's own process: exec keeps the pid.
        pid_ = process_.processId();
        service_ = QStringLiteral("org.tabrillo.Tabrillo.p%1").arg(pid_);
        for (int i = 0; i < 3000 && !bus_.interface()->isServiceRegistered(service_).value(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~Program() {
        process_.terminate();
        if (!process_.waitForFinished(10000))
            process_.kill();
    }
    bool Up() const { return bus_.interface()->isServiceRegistered(service_).value(); }
    qint64 Pid() const { return pid_; }

    QDBusMessage Call(const QString& iface, const QString& member, const QVariantList& args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(service_, kApp, iface, member);
        m.setArguments(args);
        return bus_.call(m, QDBus::Block, 600'000);
    }
    bool Lines(const QStringList& lines) {
        const QDBusMessage reply = Call(kAppIface, QStringLiteral("ExecuteLines"), {lines});
        if (reply.type() != QDBusMessage::ReplyMessage) {
            std::fprintf(stderr, "ExecuteLines: %s\n", qPrintable(reply.errorMessage()));
            return false;
        }
        return true;
    }
    bool Line(const QString& line) {
        return Call(kAppIface, QStringLiteral("Execute"), {line}).type() ==
               QDBusMessage::ReplyMessage;
    }
    // A round trip that returns once everything sent before it ran.
    void Sync() { Call(kAppIface, QStringLiteral("LocalPID")); }

  private:
    QDBusConnection bus_ = QDBusConnection::sessionBus();
    QProcess process_;
    qint64 pid_ = 0;
    QString service_;
};

struct Options {
    QString mode;
    QString program;
    QString other;
    QString cpus;
    int rounds = 0;
};

// A deck of count copies of one card, written to the folder.
QString WriteDeck(const QString& folder, int count, const QString& card) {
    const QString path = folder + QStringLiteral("/deck%1.dec").arg(count);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("%1 %2\n").arg(count).arg(card).toUtf8());
    return path;
}

// Card cid's place: count cards spread as densely as 200 over the window's 700 x 520.
QPoint Place(int cid, int count) {
    const double spread = std::sqrt(count / 200.0);
    return {(cid * 37) % static_cast<int>(700 * spread),
            (cid * 53) % static_cast<int>(520 * spread)};
}

// Lines that put count cards on the field, every tenth big.
QStringList FieldLines(int count) {
    QStringList lines;
    for (int cid = 1; cid <= count; ++cid) {
        const QPoint p = Place(cid, count);
        lines << QStringLiteral("movecard %1 0 %2 %3").arg(cid).arg(p.x()).arg(p.y());
        if (cid % 10 == 0)
            lines << QStringLiteral("asbigcard %1").arg(cid);
    }
    return lines;
}

// Tap and untap in turn, over the cards that lie in the window's first 700 x 520.
QStringList TapLines(int count, int n) {
    std::vector<int> inView;
    for (int cid = 1; cid <= count; ++cid) {
        const QPoint p = Place(cid, count);
        if (p.x() < 700 && p.y() < 520)
            inView.push_back(cid);
    }
    QStringList lines;
    for (int i = 0; i < n; ++i) {
        const int cid = inView[static_cast<size_t>(i / 2) % inView.size()];
        lines << QString::fromLatin1(i % 2 ? "untapcard %1" : "tapcard %1").arg(cid);
    }
    return lines;
}

// A game as two players play it, over a 60-card deck: draws, cards played, moved, tapped and
// untapped, buried and shuffled back, life changes, messages and turns.
QStringList MixedLines(int n) {
    QStringList lines;
    for (int i = 0; lines.size() < n; ++i) {
        const int cid = 1 + i % 60;
        const int x = (i * 37) % 640;
        const int y = (i * 53) % 460;
        switch (i % 12) {
            case 0:
                lines << QStringLiteral("drawcard 1");
                break;
            case 1:
                lines << QStringLiteral("movecard %1 0 %2 %3").arg(cid).arg(x).arg(y);
                break;
            case 2:
                lines << QStringLiteral("tapcard %1").arg(cid);
                break;
            case 3:
                lines << QStringLiteral("movecard %1 0 %2 %3").arg(cid).arg(y).arg(x);
                break;
            case 4:
                lines << QStringLiteral("untapcard %1").arg(cid);
                break;
            case 5:
                lines << QStringLiteral("setlife 1 %1").arg(20 - i % 7);
                break;
            case 6:
                lines << QStringLiteral("say 1 attacking with card %1").arg(cid);
                break;
            case 7:
                lines << QStringLiteral("tofront %1").arg(cid);
                break;
            case 8:
                lines << QStringLiteral("movecard %1 1 -1 -1").arg(cid);
                break;
            case 9:
                lines << QStringLiteral("movecard %1 3 -1 -1").arg(cid);
                break;
            case 10:
                lines << QStringLiteral("movecard %1 2 -1 -1").arg(cid);
                break;
            default:
                lines << QStringLiteral("nextturn");
                break;
        }
    }
    return lines;
}

// The same lines on a table without a window: the executor's own rate.
double ExecutorRate(const QStringList& setup, const QStringList& lines, int repeat) {
    tabrillo::InMemoryCardDatabase db({tabrillo::CardInfoRecord{
        "Forest", 7, "Land", std::nullopt, std::nullopt, std::nullopt, "", ""}});
    tabrillo::NullDisplay none;
    tabrillo::Table table(db, none);
    table.InitTable();
    table.GameMode = tabrillo::kModeSolitaire;
    table.LocalPID = 1;
    table.RemotePID = 2;
    std::string deck = tabrillo::QuoteText("Ann");
    for (int i = 0; i < 2000; ++i) deck += " " + tabrillo::QuoteText("Forest");
    table.LoadDecks(deck);
    table.TurnNumber = 1;
    std::vector<std::string> bytes;
    for (const QString& l : setup) table.ExecuteCommand(l.toStdString());
    for (const QString& l : lines) bytes.push_back(l.toStdString());
    const auto t0 = Clock::now();
    for (int r = 0; r < repeat; ++r)
        for (const std::string& l : bytes) table.ExecuteCommand(l);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    return static_cast<double>(bytes.size()) * repeat / s;
}

struct Build {
    QString label;
    QString exe;
};

// Starts a build's program (its settings and data in a home of its own under work) with a
// solitaire game of the deck, and runs the setup lines; nullptr when it does not come up.
std::unique_ptr<Program> Start(const Options& o, const QString& exe, const QString& home,
                               const QString& deck, const QStringList& setup) {
    auto program = std::make_unique<Program>(exe, o.cpus, home);
    if (!program->Up()) {
        std::fprintf(stderr, "%s did not come up on the bus\n", qPrintable(exe));
        return nullptr;
    }
    program->Call(kCtlIface, QStringLiteral("StartSolitaire"), {QStringLiteral("Ann"), deck});
    if (!setup.isEmpty())
        program->Lines(setup);
    return program;
}

std::vector<Build> Builds(const Options& o) {
    std::vector<Build> b{{QStringLiteral("program"), o.program}};
    if (!o.other.isEmpty())
        b.push_back({QStringLiteral("other"), o.other});
    return b;
}

int MeasureLines(const Options& o, const QString& work) {
    const int rounds = o.rounds > 0 ? o.rounds : 5;
    constexpr int kCall = 10'000;
    constexpr int kCalls = 30;  // 300,000 lines a round
    const QString deck60 = WriteDeck(work, 60, QStringLiteral("Forest"));
    const QString deck200 = WriteDeck(work, 200, QStringLiteral("Forest"));
    struct Kind {
        QString name;
        QString deck;
        QStringList setup;
        QStringList lines;
    };
    std::vector<Kind> kinds = {
        {QStringLiteral("taps"), deck200, FieldLines(200), TapLines(200, kCall)},
        {QStringLiteral("mixed game"), deck60, {}, MixedLines(kCall)},
    };
    struct Run {
        std::unique_ptr<Program> program;
        std::vector<double> wall, cpu;
    };
    const auto builds = Builds(o);
    // runs[build][kind]
    std::vector<std::vector<Run>> runs(builds.size());
    for (size_t b = 0; b < builds.size(); ++b) {
        for (const Kind& k : kinds) {
            Run r;
            r.program =
                Start(o, builds[b].exe, work + QStringLiteral("/home%1").arg(b), k.deck, k.setup);
            if (!r.program)
                return 2;
            r.program->Lines(k.lines);  // the log full, the faces drawn
            r.program->Sync();
            runs[b].push_back(std::move(r));
        }
    }
    std::vector<std::vector<double>> reference(kinds.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            for (size_t i = 0; i < builds.size(); ++i) {
                const size_t b = (i + static_cast<size_t>(round)) % builds.size();
                Run& r = runs[b][k];
                const double cpu0 = CpuSeconds(r.program->Pid());
                const auto t0 = Clock::now();
                for (int c = 0; c < kCalls; ++c)
                    if (!r.program->Lines(kinds[k].lines))
                        return 1;
                r.program->Sync();
                const double s = std::chrono::duration<double>(Clock::now() - t0).count();
                const double cpu = CpuSeconds(r.program->Pid()) - cpu0;
                r.wall.push_back(kCall * kCalls / s);
                r.cpu.push_back(kCall * kCalls / cpu);
            }
            reference[k].push_back(ExecutorRate(kinds[k].setup, kinds[k].lines, 10));
        }
    }
    std::printf("ExecuteLines through the bus, window shown; %d rounds of %d lines, medians\n",
                rounds, kCall * kCalls);
    std::printf("%-12s %-8s %14s %18s %22s\n", "lines", "build", "lines/s", "lines/CPU-s",
                "executor alone lines/s");
    for (size_t k = 0; k < kinds.size(); ++k) {
        for (size_t b = 0; b < builds.size(); ++b) {
            std::printf("%-12s %-8s %14.0f %18.0f %22.0f\n", qPrintable(kinds[k].name),
                        qPrintable(builds[b].label), Median(runs[b][k].wall),
                        Median(runs[b][k].cpu), Median(reference[k]));
        }
    }
    return 0;
}

int MeasureTaps(const Options& o, const QString& work) {
    const int rounds = o.rounds > 0 ? o.rounds : 8;
    constexpr int kTaps = 1000;
    const std::vector<int> sizes = {200, 2000};
    const auto builds = Builds(o);
    struct Run {
        std::unique_ptr<Program> program;
        QStringList taps;
        std::vector<double> micros;  // CPU per tap, each round
    };
    std::vector<std::vector<Run>> runs(builds.size());
    for (size_t b = 0; b < builds.size(); ++b) {
        for (const int n : sizes) {
            Run r;
            r.program = Start(o, builds[b].exe, work + QStringLiteral("/home%1").arg(b),
                              WriteDeck(work, n + 1, QStringLiteral("Forest")), FieldLines(n));
            if (!r.program)
                return 2;
            r.taps = TapLines(n, kTaps);
            for (int i = 0; i < 200; ++i) r.program->Line(r.taps[i]);  // every face drawn once
            r.program->Sync();
            runs[b].push_back(std::move(r));
        }
    }
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < builds.size() * sizes.size(); ++i) {
            const size_t j = (i + static_cast<size_t>(round)) % (builds.size() * sizes.size());
            Run& r = runs[j / sizes.size()][j % sizes.size()];
            const double cpu0 = CpuSeconds(r.program->Pid());
            for (const QString& line : r.taps) r.program->Line(line);
            r.program->Sync();
            r.micros.push_back((CpuSeconds(r.program->Pid()) - cpu0) * 1e6 / kTaps);
        }
    }
    std::printf("One tap by Execute with its repaint, program CPU; %d rounds of %d taps, medians\n",
                rounds, kTaps);
    std::printf("%-8s %16s %16s %10s %18s\n", "build", "200 cards us", "2000 cards us", "ratio",
                "per-round ratio");
    for (size_t b = 0; b < builds.size(); ++b) {
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round)
            ratios.push_back(runs[b][1].micros[static_cast<size_t>(round)] /
                             runs[b][0].micros[static_cast<size_t>(round)]);
        const double small = Median(runs[b][0].micros);
        const double large = Median(runs[b][1].micros);
        std::printf("%-8s %16.1f %16.1f %10.3f %18.3f\n", qPrintable(builds[b].label), small, large,
                    large / small, Median(ratios));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options o;
    o.program = QCoreApplication::applicationDirPath() + QStringLiteral("/tabrillo");
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&] { return i + 1 < args.size() ? args[++i] : QString(); };
        if (a == QLatin1String("--program"))
            o.program = QFileInfo(value()).absoluteFilePath();
        else if (a == QLatin1String("--other"))
            o.other = QFileInfo(value()).absoluteFilePath();
        else if (a == QLatin1String("--cpus"))
            o.cpus = value();
        else if (a == QLatin1String("--rounds"))
            o.rounds = value().toInt();
        else
            o.mode = a;
    }
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fprintf(stderr, "no session bus: run under dbus-run-session\n");
        return 2;
    }
    QTemporaryDir work;
    if (o.mode == QLatin1String("lines"))
        return MeasureLines(o, work.path());
    if (o.mode == QLatin1String("taps"))
        return MeasureTaps(o, work.path());
    std::fprintf(stderr,
                 "usage: program_measure lines|taps [--program PATH] [--other PATH] "
                 "[--rounds N] [--cpus LIST]\n");
    return 2;
}
