#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace tabrillo::sim {

// A discrete-event scheduler over virtual time in microseconds. Events at the same time run in
// the order they were scheduled. Lets two program stacks, their lines and timers run in one
// thread, deterministically and as fast as the processor allows.
class VirtualClock {
  public:
    using Time = std::int64_t;

    Time Now() const { return now_; }
    // Returns an id that Cancel accepts.
    std::uint64_t At(Time when, std::function<void()> fn);
    std::uint64_t After(Time delay, std::function<void()> fn) {
        return At(now_ + delay, std::move(fn));
    }
    void Cancel(std::uint64_t id);

    // Runs the earliest event; false when none is left.
    bool RunNext();
    // Runs events until done() holds or no event is left (or maxEvents ran); returns done().
    bool RunUntil(const std::function<bool()>& done, std::uint64_t maxEvents = 100'000'000);
    bool Idle() const { return events_.empty(); }

  private:
    Time now_ = 0;
    std::uint64_t next_id_ = 1;
    std::map<std::pair<Time, std::uint64_t>, std::function<void()>> events_;
    std::map<std::uint64_t, Time> when_;
};

}  // namespace tabrillo::sim
