/*
 * Keeps card records in a map by name and answers the getters from one current record, so a lookup
 * or a step of the walk has to come before the getters are read.
 */
#pragma once

#include <map>
#include <vector>

#include "core/CardDatabase.h"

namespace tabrillo {

// A card database held in memory, for tests and for tools run without a database file.
class InMemoryCardDatabase : public ICardDatabase {
public:
    InMemoryCardDatabase() = default;
    explicit InMemoryCardDatabase(std::vector<CardInfoRecord> records);

    void Add(CardInfoRecord record);

    void GetCardInfo(const std::string& name) override;
    // The getters that return references point into current_, so copy a value that must outlive
    // the next change of the current record.
    const std::string& CardInfoName() const override { return current_.Name; }
    Int16 CardInfoBorder() const override { return current_.Border; }
    const std::string& CardInfoCardType() const override { return current_.CardType; }
    const NullableText& CardInfoCastingCost() const override { return current_.CastingCost; }
    const NullableText& CardInfoPower() const override { return current_.Power; }
    const NullableText& CardInfoToughness() const override { return current_.Toughness; }
    const std::string& CardInfoText() const override { return current_.Text; }
    const std::string& CardInfoFlavorText() const override { return current_.FlavorText; }
    void GetFirstCardInfo() override;
    bool GetNextCardInfo() override;

private:
    std::map<std::string, CardInfoRecord> records_;  // std::string compares byte-wise
    // Its initializer reads records_, which must therefore stay declared above it.
    std::map<std::string, CardInfoRecord>::const_iterator cursor_ = records_.end();
    CardInfoRecord current_;
};

}  // namespace tabrillo
