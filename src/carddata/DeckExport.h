#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "carddata/Deck.h"

namespace tabrillo {

// The sideboard an import keeps as comment lines "SB: n name", and the other comment lines.
struct SideboardSplit {
    std::vector<std::string> comments;
    std::vector<DeckEntry> sideboard;
};
SideboardSplit SplitSideboard(std::string_view comments);
// comments followed by one line "SB: n name" per sideboard entry of one copy or more (lines
// separated by CR LF), as a deck keeps its sideboard.
std::string JoinSideboard(std::string_view comments, const std::vector<DeckEntry>& sideboard);

// A text deck list: "//" comment lines, "n name" lines, then a "Sideboard" heading and its
// lines; CR LF line ends. Entries of no copies are left out. nullopt (and *error) for a name
// that no line can hold.
std::optional<std::string> FormatTextDeckList(const Deck& deck, std::string* error = nullptr);

// A .cod deck (UTF-8 XML): the first comment line is the deck's name (fallbackName when there
// is none), the other comment lines its comments, then the main and side zones. Names that are
// not UTF-8 are taken as Latin-1. nullopt (and *error) for text XML cannot hold.
std::optional<std::string> FormatCodDeck(const Deck& deck, std::string_view fallbackName,
                                         std::string* error = nullptr);

// bytes as UTF-8: unchanged when they are UTF-8, else read as Latin-1 (as the windows show them).
std::string AsUtf8(std::string_view bytes);

}  // namespace tabrillo
