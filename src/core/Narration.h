#pragma once

#include <string>

#include "core/Types.h"

namespace tabrillo {

class Table;
struct Card;

// A location id in words: "nowhere", "playing field", or e.g. "Ann's hand".
std::string LocationName(const Table& table, Int16 lid);

// The sentence told for a move of card from oldLid to newLid; "" when the card stayed put.
std::string MoveNarrationText(const Table& table, const Card& card, Int16 oldLid, Int16 newLid);

// Writes the move's sentence with exactly one LogLine call (so always one beep).
void NarrateMove(Table& table, const std::string& line, const Card& card, Int16 oldLid,
                 Int16 newLid);

}  // namespace tabrillo
