// Arbitrary bytes through the tokenizer: reading never fails or loops, quoting always reads back,
// and a deck text made from any file content reads back as quoted names.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/table/Tokenizer.h"

namespace {

using namespace tabrillo;

void Check(bool ok) {
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    // Every token takes something off the text, so reading ends.
    std::string_view text = input;
    while (true) {
        const size_t before = text.size();
        Token t = GetToken(text);
        if (t.IsEnd()) {
            Check(text.empty());
            break;
        }
        Check(text.size() < before);
    }
    std::string quoted = input;
    ParseQuoted(quoted);
    Check(quoted.size() <= input.size());

    // Quoting and parsing give the string back, also inside a line of tokens.
    std::string q = QuoteText(input);
    Check(ParseQuoted(q) == input && q.empty());
    std::string line = QuoteText(input) + " 5 " + QuoteText(input);
    Check(GetToken(line) == Token::Text(input));
    Check(GetToken(line) == Token::Number(5));
    Check(GetToken(line) == Token::Text(input));
    Check(GetToken(line).IsEnd());

    // A deck text is a run of quoted, non-empty card names.
    const std::string deckText = DeckContentToText(input);
    std::string_view deck = deckText;
    while (true) {
        Token t = GetToken(deck);
        if (t.IsEnd())
            break;
        Check(t.IsText() && !t.AsText().empty());
    }
    return 0;
}
