/*
 * Runs work on the event loop in turns: Later posts one zero-delay call of run_, and scheduled_
 * keeps further requests from posting more until that call fires.
 */
#include "comms/qt/Slices.h"

#include <QTimer>
#include <chrono>

namespace tabrillo {

Slices::Slices(std::function<void()> run, QObject* parent, Clock clock)
    : QObject(parent), run_(std::move(run)), clock_(std::move(clock)) {
    if (!clock_) {
        clock_ = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
}

void Slices::Later() {
    if (scheduled_)
        return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before run_, so that run_ can ask for another turn itself.
        scheduled_ = false;
        run_();
    });
}

}  // namespace tabrillo
