#include "deckbuild/CardSearchIndex.h"

namespace tabrillo {

CardSearchIndex::CardSearchIndex(ICardDatabase& db) {
    db.GetFirstCardInfo();
    do {
        // An empty database still has a current record; a name is what a listed card needs.
        if (!db.CardInfoName().empty()) {
            Add(db.CardInfoName(), db.CardInfoCardType(), db.CardInfoText(), FactsOfCurrent(db));
        }
    } while (db.GetNextCardInfo());
}

void CardSearchIndex::Add(const CardInfoRecord& record) {
    Add(record.Name, record.CardType, record.Text, FactsOf(record));
}

void CardSearchIndex::Add(const std::string& name, const std::string& type, const std::string& text,
                          const CardFacts& facts) {
    // One block of bytes per kind keeps a scan over every card in a few cache-friendly runs.
    names_.starts.push_back(names_.bytes.size());
    names_.bytes += name;
    for (const std::string* field : {&name, &type, &text}) {
        folded_.starts.push_back(folded_.bytes.size());
        AppendFolded(*field, &folded_.bytes);
    }
    facts_.push_back(facts);
}

std::string_view CardSearchIndex::Slice(const Spans& s, int i, int field) {
    const std::size_t k = static_cast<std::size_t>(i) * static_cast<std::size_t>(s.fields) +
                          static_cast<std::size_t>(field);
    const std::size_t begin = s.starts[k];
    const std::size_t end = k + 1 < s.starts.size() ? s.starts[k + 1] : s.bytes.size();
    return std::string_view(s.bytes).substr(begin, end - begin);
}

std::size_t CardSearchIndex::Bytes() const {
    return names_.bytes.capacity() + folded_.bytes.capacity() +
           (names_.starts.capacity() + folded_.starts.capacity()) * sizeof(std::size_t) +
           facts_.capacity() * sizeof(CardFacts);
}

}  // namespace tabrillo
