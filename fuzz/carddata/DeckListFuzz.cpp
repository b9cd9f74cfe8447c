// Any bytes as another program's text deck list: read within the limits, every card it gives
// well formed, the deck built from it and both exports written or refused with a reason.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "carddata/DeckExport.h"
#include "carddata/DeckImport.h"
#include "core/table/InMemoryCardDatabase.h"

namespace {

using namespace tabrillo;

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

InMemoryCardDatabase& Cards() {
    static InMemoryCardDatabase db({{"Forest", 7, "Land", {}, {}, {}, "", ""},
                                    {"Fire // Ice", 6, "Instant", {}, {}, {}, "", ""},
                                    {"Kiln Drake", 4, "Summon Drake", {}, {}, {}, "", ""}});
    return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    DetectTextDeckFormat(content, "list.dec");
    ImportedDeck deck;
    const bool ok = ReadTextDeckList(content, &deck).ok();
    Check(deck.entries.size() <= static_cast<std::size_t>(deckimport::kMaxEntries) + 1);
    Check(deck.report.Problems().size() <= deckimport::kMaxReported);
    if (!ok) {
        return 0;
    }
    MatchCardNames(deck, CardNameIndex(Cards()));
    long cards = 0;
    for (const ImportEntry& e : deck.entries) {
        Check(e.quantity >= 1 && e.quantity <= deckimport::kMaxQuantity);
        Check(!e.name.empty() && e.name.size() <= deckimport::kMaxLineBytes);
        Check(e.name.find_first_of("\r\n") == std::string::npos);
        cards += e.quantity;
    }
    Check(cards <= deckimport::kMaxCards);

    Deck built;
    FillDeck(deck, &built);
    std::string error;
    Check(FormatTextDeckList(built, &error).has_value());
    if (!FormatCodDeck(built, "fuzz", &error)) {
        Check(!error.empty());
    }
    // The sideboard comes back from the comments it was kept in.
    long side = 0;
    for (const ImportEntry& e : deck.entries) side += e.sideboard ? e.quantity : 0;
    long sideBack = 0;
    for (const DeckEntry& e : SplitSideboard(built.Comments).sideboard) sideBack += e.Qty;
    Check(sideBack >= side);
    return 0;
}
