#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/table/CardDatabase.h"
#include "core/table/Types.h"

namespace tabrillo {

// What a deck builder sorts and counts cards by, from the type line. The order is the order the
// deck list and the charts show them in.
enum class TypeGroup : std::uint8_t {
    Creature,
    Instant,
    Interrupt,
    Sorcery,
    Enchantment,
    Artifact,
    Land,
    Other,
    Unknown,  // a name the database does not hold
};
inline constexpr int kTypeGroupCount = 9;

// Border colour codes 0 (none) to 8, as the database holds them.
inline constexpr int kBorderCount = 9;
inline constexpr Int16 kBorderLand = 7;

// Both vocabularies are understood: "Summon Wolf" and "Creature - Wolf" are creatures,
// "Enchant Land" an enchantment, "Artifact Creature" a creature, "Basic Land - Forest" a land.
TypeGroup TypeGroupOf(std::string_view cardType);

// The converted casting cost: a number counts its value, X, Y and Z nothing, every other letter
// one; a symbol in braces ("{2}{G}{G}", "{G/W}", "{2/W}") counts as its largest part. Null and
// "" cost 0. Held to 0..9999.
int ConvertedCost(const NullableText& cost);

// The facts of one card that searches, statistics and arrangements use.
struct CardFacts {
    bool known = false;  // false for the unknown-card record
    Int16 border = 0;
    TypeGroup group = TypeGroup::Unknown;
    int cost = 0;
    std::optional<double> power;  // only when the printed value is a number
    std::optional<double> toughness;

    bool IsLand() const { return group == TypeGroup::Land; }
    bool operator==(const CardFacts&) const = default;
};

// The facts of the database's current record.
CardFacts FactsOfCurrent(const ICardDatabase& db);
CardFacts FactsOf(const CardInfoRecord& record);

// Text as searches compare it: UTF-8 (bytes that are no UTF-8 read as Latin-1), letters A to Z
// and the accented Latin-1 letters in lower case, line breaks as blanks.
std::string FoldForSearch(std::string_view bytes);
// Appends FoldForSearch(bytes) to *out.
void AppendFolded(std::string_view bytes, std::string* out);

}  // namespace tabrillo
