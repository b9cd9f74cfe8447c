#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tabrillo {

using Int16 = std::int16_t;

// A text field that may be absent; null is never the same as "".
using NullableText = std::optional<std::string>;

// A card's Power or Toughness: null, a number (when the database text reads as one) or a text.
using CardValue = std::variant<std::monostate, double, std::string>;

// Location ids. 0..6 are the places every Tabrillo knows; 7..10 are the exiles of the table
// actions: 7 and 8 player 1's and player 2's exile, 9 and 10 their face-down exiles.
inline constexpr Int16 kLidNowhere = -1;
inline constexpr Int16 kLidField = 0;
inline constexpr int kBaseLocationCount = 7;  // 0..6
inline constexpr int kLocationCount = 11;     // 0..10

// Location kinds for GetLID.
inline constexpr Int16 kKindDeck = 1;
inline constexpr Int16 kKindHand = 2;
inline constexpr Int16 kKindGraveyard = 3;
inline constexpr Int16 kKindExile = 4;
// Seen only by the owner's table (and by both in solitaire).
inline constexpr Int16 kKindFaceDownExile = 5;

// A location that holds a list of cards: a deck, hand, graveyard or exile.
inline constexpr bool IsListLid(int lid) { return lid >= 1 && lid < kLocationCount; }
inline constexpr bool IsExileLid(int lid) { return lid >= 7 && lid < kLocationCount; }
inline constexpr bool IsFaceDownExileLid(int lid) { return lid == 9 || lid == 10; }

// Game modes.
inline constexpr Int16 kModeNone = 0;
inline constexpr Int16 kModeConnected = 1;
inline constexpr Int16 kModeSolitaire = 2;

// The turn phases of the phase bar, in their order; 0 while none is chosen.
inline constexpr Int16 kPhaseCount = 7;

// An arrow a player drew from a field card to another field card, or to a player.
struct Arrow {
    Int16 pid = 0;      // who drew it
    Int16 from = 0;     // card id
    Int16 toCid = 0;    // card id, or 0 when it points at a player
    Int16 toPid = 0;    // the player pointed at, or 0
    auto operator<=>(const Arrow&) const = default;
};

struct PictureSize {
    Int16 width = 0;
    Int16 height = 0;
};

}  // namespace tabrillo
