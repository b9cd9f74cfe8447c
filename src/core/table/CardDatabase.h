#pragma once

#include <string>

#include "core/table/Types.h"

namespace tabrillo {

// The printed data of one card.
struct CardInfoRecord {
    std::string Name;
    Int16 Border = 0;
    std::string CardType;
    NullableText CastingCost;
    NullableText Power;
    NullableText Toughness;
    std::string Text;        // lines each ending with CR LF
    std::string FlavorText;  // same convention

    bool operator==(const CardInfoRecord&) const = default;
};

// The record given for a name the database does not hold.
CardInfoRecord UnknownCardRecord(const std::string& name);

// The card database as the table sees it: a cursor over one current record.
class ICardDatabase {
public:
    virtual ~ICardDatabase() = default;

    // Makes the card of that name current, or the unknown-card record for a name not held.
    virtual void GetCardInfo(const std::string& name) = 0;

    virtual const std::string& CardInfoName() const = 0;
    virtual Int16 CardInfoBorder() const = 0;
    virtual const std::string& CardInfoCardType() const = 0;
    virtual const NullableText& CardInfoCastingCost() const = 0;
    virtual const NullableText& CardInfoPower() const = 0;
    virtual const NullableText& CardInfoToughness() const = 0;
    virtual const std::string& CardInfoText() const = 0;
    virtual const std::string& CardInfoFlavorText() const = 0;

    // Iteration in index order (ascending by name).
    virtual void GetFirstCardInfo() = 0;
    virtual bool GetNextCardInfo() = 0;
};

// A database whose current record is one CardInfoRecord: the eight reads come from it.
class RecordCursorDatabase : public ICardDatabase {
public:
    const std::string& CardInfoName() const override { return current_.Name; }
    Int16 CardInfoBorder() const override { return current_.Border; }
    const std::string& CardInfoCardType() const override { return current_.CardType; }
    const NullableText& CardInfoCastingCost() const override { return current_.CastingCost; }
    const NullableText& CardInfoPower() const override { return current_.Power; }
    const NullableText& CardInfoToughness() const override { return current_.Toughness; }
    const std::string& CardInfoText() const override { return current_.Text; }
    const std::string& CardInfoFlavorText() const override { return current_.FlavorText; }

    const CardInfoRecord& Current() const { return current_; }

protected:
    CardInfoRecord current_;
};

}  // namespace tabrillo
