#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/CardDatabase.h"
#include "deckbuild/CardFacts.h"

namespace tabrillo {

// Every card of a database in the form searches read: the name as held and folded, the type
// line and rules text folded, and the card's facts, in database order. Built once, when a search
// first needs it; the database is not read again.
class CardSearchIndex {
  public:
    CardSearchIndex() = default;
    // Walks the database once through its iteration (records without a name are left out, as
    // the card list leaves them out); db's current record is left on the last card.
    explicit CardSearchIndex(ICardDatabase& db);
    CardSearchIndex(const CardSearchIndex&) = delete;
    CardSearchIndex& operator=(const CardSearchIndex&) = delete;
    CardSearchIndex(CardSearchIndex&&) = default;
    CardSearchIndex& operator=(CardSearchIndex&&) = default;

    void Add(const CardInfoRecord& record);

    int Count() const { return static_cast<int>(facts_.size()); }
    // i in 0..Count()-1.
    std::string_view Name(int i) const { return Slice(names_, i, 0); }
    std::string_view FoldedName(int i) const { return Slice(folded_, i, 0); }
    std::string_view FoldedType(int i) const { return Slice(folded_, i, 1); }
    std::string_view FoldedText(int i) const { return Slice(folded_, i, 2); }
    const CardFacts& Facts(int i) const { return facts_[static_cast<std::size_t>(i)]; }
    // Heap bytes held.
    std::size_t Bytes() const;

  private:
    struct Spans {
        std::vector<std::size_t> starts;  // field k of card i begins at starts[i * fields + k]
        std::string bytes;
        int fields = 1;
    };
    static std::string_view Slice(const Spans& s, int i, int field);
    void Add(const std::string& name, const std::string& type, const std::string& text,
             const CardFacts& facts);

    Spans names_{{}, {}, 1};
    Spans folded_{{}, {}, 3};
    std::vector<CardFacts> facts_;
};

}  // namespace tabrillo
