/*
 * Runs events in order of time and jumps the clock to each one. events_ is sorted by time and id,
 * while when_ finds an event's time from its id, so both must change together.
 */
#include "comms/sim/VirtualClock.h"

namespace tabrillo::sim {

std::uint64_t VirtualClock::At(Time when, std::function<void()> fn) {
    // A past time becomes now, so the clock cannot run backwards.
    if (when < now_)
        when = now_;
    const std::uint64_t id = next_id_++;
    events_.emplace(std::make_pair(when, id), std::move(fn));
    when_.emplace(id, when);
    return id;
}

void VirtualClock::Cancel(std::uint64_t id) {
    auto it = when_.find(id);
    if (it == when_.end())
        return;
    events_.erase(std::make_pair(it->second, id));
    when_.erase(it);
}

bool VirtualClock::RunNext() {
    if (events_.empty())
        return false;
    auto it = events_.begin();
    now_ = it->first.first;
    // Moved out and erased before the call, so fn may freely schedule or cancel events.
    std::function<void()> fn = std::move(it->second);
    when_.erase(it->first.second);
    events_.erase(it);
    fn();
    return true;
}

bool VirtualClock::RunUntil(const std::function<bool()>& done, std::uint64_t maxEvents) {
    for (std::uint64_t n = 0; n < maxEvents && !done(); ++n) {
        if (!RunNext())
            break;
    }
    return done();
}

}  // namespace tabrillo::sim
