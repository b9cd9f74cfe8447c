// Any bytes as a deck file: the deck reads, saves and reads back to the same deck, and, when no
// line holds a negative quantity, it deals exactly the cards the game's reader deals.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "carddata/Deck.h"
#include "core/table/Tokenizer.h"

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

std::string Fold(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    tabrillo::Deck deck;
    deck.ReadContent(content);

    std::string error;
    std::optional<std::string> saved = deck.FileContent(&error);
    Check(saved.has_value());
    tabrillo::Deck again;
    again.ReadContent(*saved);
    Check(again.Entries() == deck.Entries());
    Check(again.Comments == deck.Comments);

    // Compare with the game's reader only where they are meant to agree and the text stays small.
    double copies = 0;
    bool negative = false;
    for (std::string_view raw : tabrillo::SplitDeckFileLines(content)) {
        tabrillo::DeckLine line = tabrillo::ParseDeckLine(raw);
        if (line.kind == tabrillo::DeckLine::Kind::Entry) {
            negative = negative || line.quantity < 0;
            copies +=
                line.quantity > 0 ? line.quantity * static_cast<double>(line.text.size() + 3) : 0;
        }
    }
    if (negative || copies > 1e6) {
        return 0;
    }
    std::map<std::string, long> dealt;
    const std::string deckText = tabrillo::DeckContentToText(content);
    std::string_view text = deckText;
    while (true) {
        tabrillo::Token t = tabrillo::GetToken(text);
        if (t.IsEnd()) {
            break;
        }
        Check(t.IsText());
        ++dealt[Fold(t.AsText())];
    }
    std::map<std::string, long> held;
    for (const tabrillo::DeckEntry& e : deck.Entries()) {
        if (e.Qty > 0) {
            held[Fold(e.Name)] += e.Qty;
        }
    }
    // A merged entry saturates at 32767 where the game deals every line in full.
    for (auto& [name, n] : dealt) {
        if (n > 32767) {
            n = 32767;
        }
    }
    Check(held == dealt);
    return 0;
}
