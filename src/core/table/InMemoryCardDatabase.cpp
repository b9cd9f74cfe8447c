/*
 * Keeps card records in a map sorted by name, serving lookups by name and a first/next walk that
 * both leave their result in current_.
 */
#include "core/table/InMemoryCardDatabase.h"

namespace tabrillo {

InMemoryCardDatabase::InMemoryCardDatabase(std::vector<CardInfoRecord> records) {
    for (auto& r : records) Add(std::move(r));
}

void InMemoryCardDatabase::Add(CardInfoRecord record) {
    // Copied first, because the record is moved from on the next line.
    std::string key = record.Name;
    records_[key] = std::move(record);
    // Ends any walk under way: GetNextCardInfo returns false until GetFirstCardInfo is called
    // again.
    cursor_ = records_.end();
}

void InMemoryCardDatabase::GetCardInfo(const std::string& name) {
    auto it = records_.find(name);
    current_ = it == records_.end() ? UnknownCardRecord(name) : it->second;
}

void InMemoryCardDatabase::GetFirstCardInfo() {
    cursor_ = records_.begin();
    // With no records, current_ keeps its former value.
    if (cursor_ != records_.end()) current_ = cursor_->second;
}

bool InMemoryCardDatabase::GetNextCardInfo() {
    if (cursor_ == records_.end()) return false;
    auto next = std::next(cursor_);
    if (next == records_.end()) return false;
    cursor_ = next;
    current_ = cursor_->second;
    return true;
}

}  // namespace tabrillo
