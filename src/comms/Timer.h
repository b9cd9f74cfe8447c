/*
 * Declares the repeating timer interface: callers set an interval and a handler, then start, stop
 * or query it.
 */
#pragma once

#include <functional>

namespace tabrillo {

// A repeating timer.
class ITimer {
  public:
    virtual ~ITimer() = default;
    virtual void SetInterval(int milliseconds) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    virtual void SetOnTimer(std::function<void()> handler) = 0;
};

}  // namespace tabrillo
