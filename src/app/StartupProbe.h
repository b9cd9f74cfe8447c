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
// starting the program) and the resident memory, then ends the program. The start-up
// measurement in bench/ui uses it, for the program and for the bare window it is measured by.
class StartupProbe : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!reported_ && event->type() == QEvent::Expose &&
            static_cast<QWindow*>(watched)->isExposed()) {
            reported_ = true;
            timespec ts{};
            clock_gettime(CLOCK_MONOTONIC, &ts);
            const long long ns = static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
            // Memory is read once the first frame has been painted.
            QTimer::singleShot(0, [ns] {
                std::printf("mapped_ns=%lld rss_kib=%ld\n", ns, ResidentKib());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

  private:
    bool reported_ = false;
};

}  // namespace tabrillo
