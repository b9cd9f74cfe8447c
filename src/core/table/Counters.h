#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/table/Types.h"

namespace tabrillo {

// The named counters on one card or one player ("+1/+1", "poison", ...). Kept sorted by name
// (byte-wise), so two tables that reached the same counts in any order dump alike. Bounded: at
// most kMaxNames names of at most kMaxNameLength bytes, each count 1..32767.
class CounterSet {
public:
    struct Entry {
        std::string name;
        Int16 count = 0;
        bool operator==(const Entry&) const = default;
    };
    static constexpr size_t kMaxNames = 16;
    static constexpr size_t kMaxNameLength = 32;

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    // 0 for a name that is not held.
    Int16 Get(std::string_view name) const;
    // Sets the count; 0 removes the name. False (and nothing changes) when a new name would
    // exceed kMaxNames; count must be 0..32767.
    bool Set(std::string_view name, Int16 count);
    void Clear() { entries_.clear(); }

    bool operator==(const CounterSet&) const = default;

private:
    std::vector<Entry> entries_;
};

// True when s holds a byte below 0x20 or 0x7F: texts from a line that the log or a window shows
// (counter and token names, token texts) must have none.
bool HasControlCharacter(std::string_view s);

// A counter name a line may carry: 1..kMaxNameLength bytes, no control characters.
bool IsValidCounterName(std::string_view name);

}  // namespace tabrillo
