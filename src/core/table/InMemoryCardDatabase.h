#pragma once

#include <map>
#include <vector>

#include "core/table/CardDatabase.h"

namespace tabrillo {

// A card database held in memory, for tests and for tools run without a database file.
class InMemoryCardDatabase : public RecordCursorDatabase {
public:
    InMemoryCardDatabase() = default;
    explicit InMemoryCardDatabase(std::vector<CardInfoRecord> records);

    void Add(CardInfoRecord record);

    void GetCardInfo(const std::string& name) override;
    void GetFirstCardInfo() override;
    bool GetNextCardInfo() override;

private:
    std::map<std::string, CardInfoRecord> records_;  // std::string compares byte-wise
    std::map<std::string, CardInfoRecord>::const_iterator cursor_ = records_.end();
};

}  // namespace tabrillo
