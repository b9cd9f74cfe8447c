#pragma once

#include <string>
#include <string_view>

#include "carddata/Result.h"
#include "core/table/CardDatabase.h"

namespace tabrillo {

// One card as another program's card database describes it, before it is mapped.
struct ForeignCard {
    std::string name;
    std::string text;    // rules text, lines separated by LF, CR LF or CR
    std::string type;    // the whole type line, e.g. "Legendary Creature — Elf Druid"
    std::string cost;    // as printed, e.g. "1GG"; "" for none
    std::string colors;  // colour letters W, U, B, R, G, e.g. "WU"; "" for colourless
    std::string pt;      // "2/3"; "" for none
    bool token = false;
};

// Maps card into *out, or fails with the reason it cannot be stored (the message does not
// repeat the card's name). The mapping is written down in doc/card-import.md.
Result MapForeignCard(const ForeignCard& card, CardInfoRecord* out);

// The type line in the words our card classes are read from: creatures become "Summon ...",
// enchantments start with "Enchantment", instants and sorceries are the bare word; lands,
// artifacts and the rest stay as printed.
std::string CardTypeForTypeLine(std::string_view typeLine);

// The frame for a card's colours: Land for any land, Artifact for none, the colour for one,
// Gold for several. 0 (and *reason) for a letter that is no colour.
Int16 BorderForColors(std::string_view colors, std::string_view typeLine, std::string* reason);

}  // namespace tabrillo
