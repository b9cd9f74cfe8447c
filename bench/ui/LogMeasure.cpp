// The table window's log under load, measured as the longest time the event loop is held: a
// turn is the lines that came in it and everything the window then does (scrolling, layout,
// painting) until no event waits.
//
//   build/bin/log_measure [--lines N] [--slice N] [--longest BYTES]
//
// 1. N (1,000,000) "say" lines run as a burst from the peer runs them: in slices of at most
//    --slice lines (5,000) or 8 ms, each inside one display batch, a turn after each.
// 2. Scrolling to the top and back: the scroll bar dragged to either end, Ctrl+Home and Ctrl+End
//    in the log, and ten pages up.
// 3. Select All and Copy from the log's own menu, with the log full: the clipboard must hold
//    the log's lines.
// 4. One "say" line each of 1 KiB up to --longest (4 MiB) bytes, as a local Execute runs it.
//
// Prints each figure with the largest turn; QT_QPA_PLATFORM chooses the window system
// (offscreen by default).
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchWindow.h"

namespace tabrillo {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Runs everything that waits, the repaint included.
void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

struct Window : BenchWindow {
    Window()
        : BenchWindow({CardInfoRecord{"Forest", 7, "Land", std::nullopt, std::nullopt, std::nullopt,
                                      "", ""}}) {}
    bool Open() {
        if (!BenchWindow::Open(60, "Forest"))
            return false;
        arena->resize(900, 620);
        QCoreApplication::processEvents();
        return true;
    }
    QAbstractScrollArea* Log() const { return arena->txtLog; }
};

struct Turns {
    std::vector<double> ms;
    void Add(Clock::time_point since) { ms.push_back(Ms(Clock::now() - since)); }
    double Max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    double P99() const {
        if (ms.empty())
            return 0;
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, v.size() * 99 / 100)];
    }
};

void Burst(Window& w, long lines, int slice) {
    Turns turns;
    long done = 0;
    const auto start = Clock::now();
    while (done < lines) {
        const auto t0 = Clock::now();
        {
            DisplayBatch batch(w.table.Display());
            for (int i = 0; i < slice && done < lines; ++i, ++done) {
                w.router.SendCommand("say 1 line " + std::to_string(done) + " of the burst");
                if (Ms(Clock::now() - t0) >= 8)
                    break;
            }
        }
        Settle();
        turns.Add(t0);
    }
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("burst of %ld lines: %.0f lines/s, %zu turns, longest turn %.1f ms, p99 %.1f ms\n",
                lines, static_cast<double>(lines) / s, turns.ms.size(), turns.Max(), turns.P99());
}

void Scroll(Window& w) {
    QScrollBar* bar = w.Log()->verticalScrollBar();
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const std::vector<Step> steps = {
        {"scroll bar to the top", [bar] { bar->setValue(bar->minimum()); }},
        {"scroll bar to the end", [bar] { bar->setValue(bar->maximum()); }},
        {"Ctrl+Home", [&w] { QTest::keyClick(w.Log(), Qt::Key_Home, Qt::ControlModifier); }},
        {"ten pages down",
         [&w] {
             for (int i = 0; i < 10; ++i) QTest::keyClick(w.Log(), Qt::Key_PageDown);
         }},
        {"Ctrl+End", [&w] { QTest::keyClick(w.Log(), Qt::Key_End, Qt::ControlModifier); }},
        {"ten pages up",
         [&w] {
             for (int i = 0; i < 10; ++i) QTest::keyClick(w.Log(), Qt::Key_PageUp);
         }},
    };
    w.Log()->setFocus();
    Settle();
    for (const Step& s : steps) {
        const auto t0 = Clock::now();
        s.run();
        Settle();
        std::printf("  %-24s %8.1f ms (scroll bar at %d of %d)\n", s.what, Ms(Clock::now() - t0),
                    bar->value(), bar->maximum());
    }
}

QAction* MenuItem(QMenu& menu, const QString& starts) {
    for (QAction* a : menu.actions()) {
        if (a->text().remove(QLatin1Char('&')).startsWith(starts))
            return a;
    }
    return nullptr;
}

void SelectAndCopy(Window& w) {
    QApplication::clipboard()->clear();
    const auto t0 = Clock::now();
    std::unique_ptr<QMenu> menu(w.arena->txtLog->createStandardContextMenu());
    QAction* all = MenuItem(*menu, QStringLiteral("Select All"));
    if (all)
        all->trigger();
    Settle();
    const double selectMs = Ms(Clock::now() - t0);
    menu.reset(w.arena->txtLog->createStandardContextMenu());
    QAction* copy = MenuItem(*menu, QStringLiteral("Copy"));
    const auto t1 = Clock::now();
    if (copy)
        copy->trigger();
    Settle();
    const double copyMs = Ms(Clock::now() - t1);
    const QString copied = QApplication::clipboard()->text();
    const auto lines = copied.count(QStringLiteral("@ "));
    std::printf(
        "select all %.1f ms, copy %.1f ms: the clipboard holds %lld lines (%lld characters)"
        "%s\n",
        selectMs, copyMs, static_cast<long long>(lines), static_cast<long long>(copied.size()),
        lines >= 20000 ? "" : "  <-- FEWER THAN 20,000");
}

void LongLines(Window& w, long longest) {
    std::printf("one long line, as a local Execute runs it:\n");
    double worst = 0;
    for (long bytes = 1024; bytes <= longest; bytes *= 4) {
        const std::string line = "say 1 " + std::string(static_cast<size_t>(bytes), 'x');
        const auto t0 = Clock::now();
        w.router.SendCommand(line);
        Settle();
        const double ms = Ms(Clock::now() - t0);
        worst = std::max(worst, ms);
        std::printf("  %8ld KiB %10.1f ms\n", bytes / 1024, ms);
    }
    std::printf("longest turn with one long line: %.1f ms\n", worst);
}

}  // namespace
}  // namespace tabrillo

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    long lines = 1'000'000;
    int slice = 5000;
    long longest = 4L << 20;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--lines"))
            lines = args[i + 1].toLong();
        else if (args[i] == QLatin1String("--slice"))
            slice = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--longest"))
            longest = args[i + 1].toLong();
    }
    tabrillo::Window w;
    if (!w.Open())
        return 1;
    tabrillo::Burst(w, lines, slice);
    std::printf("scrolling the full log:\n");
    tabrillo::Scroll(w);
    tabrillo::SelectAndCopy(w);
    tabrillo::LongLines(w, longest);
    return 0;
}
