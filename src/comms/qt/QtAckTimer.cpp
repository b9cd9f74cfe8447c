/*
 * Passes each timeout of a repeating QTimer to the handler, if one is set.
 */
#include "comms/qt/QtAckTimer.h"

namespace tabrillo {

QtAckTimer::QtAckTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (handler_)
            handler_();
    });
}

}  // namespace tabrillo
