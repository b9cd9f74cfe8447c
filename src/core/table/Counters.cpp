/*
 * Keeps named counts in a vector sorted by name, so that lookups, changes and insertions all find
 * their place by binary search.
 */
#include "core/table/Counters.h"

#include <algorithm>

namespace tabrillo {

bool HasControlCharacter(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20; the
        // cast keeps UTF-8 text from being refused.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

Int16 CounterSet::Get(std::string_view name) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    return it != entries_.end() && it->name == name ? it->count : Int16{0};
}

bool CounterSet::Set(std::string_view name, Int16 count) {
    // The position found serves twice: as the entry to change or erase, and as the insertion point
    // that keeps the order.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    const bool held = it != entries_.end() && it->name == name;
    if (count <= 0) {
        if (held) entries_.erase(it);
        return true;
    }
    if (held) {
        it->count = count;
        return true;
    }
    if (entries_.size() >= kMaxNames) return false;
    entries_.insert(it, Entry{std::string(name), count});
    return true;
}

bool IsValidCounterName(std::string_view name) {
    return !name.empty() && name.size() <= CounterSet::kMaxNameLength &&
           !HasControlCharacter(name);
}

}  // namespace tabrillo
