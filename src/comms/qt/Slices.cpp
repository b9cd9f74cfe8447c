/*
 * Defers run_ to a later event-loop turn, merging repeated requests into one.
 */
#include "comms/qt/Slices.h"

#include <QTimer>

namespace tabrillo {

Slices::Slices(std::function<void()> run, QObject* parent) : QObject(parent), run_(std::move(run)) {}

void Slices::Later() {
    if (scheduled_)
        return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so that run_ can schedule the next slice.
        scheduled_ = false;
        run_();
    });
}

}  // namespace tabrillo
