/*
 * Implements ITimer by forwarding to a QTimer, so the handler runs from the event loop of the
 * thread this object lives in.
 */
#pragma once

#include <QObject>
#include <QTimer>

#include "comms/SerialPort.h"

namespace tabrillo {

// The acknowledgement timer on the Qt event loop.
class QtAckTimer : public QObject, public ITimer {
    Q_OBJECT
  public:
    explicit QtAckTimer(QObject* parent = nullptr);
    void SetInterval(int milliseconds) override { timer_.setInterval(milliseconds); }
    void Start() override { timer_.start(); }
    void Stop() override { timer_.stop(); }
    bool IsRunning() const override { return timer_.isActive(); }
    // Replaces the earlier handler; with an empty one, timeouts do nothing.
    void SetOnTimer(std::function<void()> handler) override { handler_ = std::move(handler); }

  private:
    QTimer timer_;
    std::function<void()> handler_;
};

}  // namespace tabrillo
