#pragma once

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

// Location ids.
inline constexpr Int16 kLidNowhere = -1;
inline constexpr Int16 kLidField = 0;
inline constexpr int kLocationCount = 7;  // 0..6

// Location kinds for GetLID.
inline constexpr Int16 kKindDeck = 1;
inline constexpr Int16 kKindHand = 2;
inline constexpr Int16 kKindGraveyard = 3;

// Game modes.
inline constexpr Int16 kModeNone = 0;
inline constexpr Int16 kModeConnected = 1;
inline constexpr Int16 kModeSolitaire = 2;

struct PictureSize {
    Int16 width = 0;
    Int16 height = 0;
};

}  // namespace tabrillo
