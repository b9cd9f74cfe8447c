// Any bytes as a .dek or .cod deck: refused with a reason or read within the limits; a deck
// read exports to .cod and reads back to the same main deck.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "carddata/DeckExport.h"
#include "carddata/qt/DeckXml.h"

namespace {

using namespace tabrillo;

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    ImportedDeck deck;
    Result r = ReadDeckXml(content, &deck);
    Check(deck.entries.size() <= static_cast<std::size_t>(deckimport::kMaxEntries) + 1);
    Check(deck.report.Problems().size() <= deckimport::kMaxReported);
    if (!r) {
        Check(!r.message().empty());
        return 0;
    }
    Deck built;
    FillDeck(deck, &built);
    std::string error;
    const std::optional<std::string> cod = FormatCodDeck(built, "fuzz", &error);
    if (!cod) {
        Check(!error.empty());
        return 0;
    }
    ImportedDeck again;
    Check(ReadDeckXml(*cod, &again).ok());
    Deck back;
    FillDeck(again, &back);
    Check(back.Entries() == built.Entries());
    return 0;
}
