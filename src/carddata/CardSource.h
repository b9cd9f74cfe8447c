#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "carddata/Result.h"
#include "core/table/CardDatabase.h"

namespace tabrillo {

// The readable card source: one block of "Key: value" lines per card, blocks starting at
// "Name:". Text and Flavor repeat, one line each; a missing Cost, Power or Toughness is null,
// present but empty is "". Lines starting with "#" are comments. The format is written down
// in doc/card-source-format.md.

// Parses a whole source; on failure the message starts with "line N: ".
Result ParseCardSource(std::string_view source, std::vector<CardInfoRecord>* cards);

// The source form of cards; ParseCardSource of it gives the cards back unless a text holds
// line breaks other than CR LF or values begin or end with blanks.
std::string FormatCardSource(const std::vector<CardInfoRecord>& cards);

// "White".."Artifact" (any case) or "1".."8"; 0 when the text names no border.
Int16 BorderFromName(std::string_view text);
// "White".."Artifact" for 1..8, the number otherwise.
std::string BorderName(Int16 border);

}  // namespace tabrillo
