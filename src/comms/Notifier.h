#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <deque>

namespace tabrillo {

// A list of listeners called in the order they were added. A listener may add or remove
// listeners while it is being called: one added then is first called at the next notification,
// one removed then is not called again.
template <class... Args>
class Notifier {
  public:
    using Id = std::uint64_t;

    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    Id Add(std::function<void(Args...)> listener) {
        const Id id = next_++;
        entries_.push_back({id, std::move(listener)});
        return id;
    }
    void Remove(Id id) {
        for (Entry& e : entries_) {
            if (e.id == id)
                e.removed = true;
        }
        if (depth_ == 0)
            Compact();
    }
    void operator()(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!entries_[i].removed)
                entries_[i].listener(args...);
        }
        if (--depth_ == 0)
            Compact();
    }
    bool Empty() const {
        for (const Entry& e : entries_) {
            if (!e.removed)
                return false;
        }
        return true;
    }

  private:
    struct Entry {
        Id id;
        std::function<void(Args...)> listener;
        bool removed = false;  // kept until no notification runs, since it may be running now
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::deque<Entry> entries_;  // adding keeps running listeners in place
    Id next_ = 1;
    int depth_ = 0;
};

}  // namespace tabrillo
