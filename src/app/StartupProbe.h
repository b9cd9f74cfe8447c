#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace tabrillo {

inline long ResidentKib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Installed on a window (in the program, with TABRILLO_STARTUP_PROBE set), it reports when the
// window is first exposed (the monotonic clock, for a script that noted the clock before
// starting the program), the CPU the window's thread had taken by then and the resident memory,
// then ends the program. The start-up
// measurement in bench/ui uses it, for the program and for the bare window it is measured by.
class StartupProbe : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!reported_ && event->type() == QEvent::Expose &&
            static_cast<QWindow*>(watched)->isExposed()) {
            reported_ = true;
            const long long ns = Clock(CLOCK_MONOTONIC);
            // The window's thread's CPU to this moment: steadier than the time, which the
            // machine's load moves.
            const long long cpu = Clock(CLOCK_THREAD_CPUTIME_ID);
            // Memory is read once the first frame has been painted.
            QTimer::singleShot(0, [ns, cpu] {
                std::printf("mapped_ns=%lld main_cpu_ns=%lld rss_kib=%ld\n", ns, cpu, ResidentKib());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

  private:
    static long long Clock(clockid_t clock) {
        timespec ts{};
        clock_gettime(clock, &ts);
        return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
    }
    bool reported_ = false;
};

}  // namespace tabrillo
