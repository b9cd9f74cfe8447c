#pragma once

#include <string>

#include "core/table/Types.h"

namespace tabrillo {

class Table;
struct Card;

// A location id in words: "nowhere", "playing field", or e.g. "Ann's hand".
std::string LocationName(const Table& table, Int16 lid);

// What the log calls a card lying face down.
inline constexpr const char* kFaceDownCardText = "a face-down card";

// The name of the card's controller ("" when it has none): the subject of card sentences.
std::string ControllerName(const Table& table, const Card& card);

// The card as the log names it: its name, or "a face-down card" ("A face-down card" at the start
// of a sentence) while it lies face down, since both tables write the same log.
std::string CardNameInLog(const Card& card, bool sentenceStart = false);

// The sentence told for a move of card from oldLid to newLid; "" when the card stayed put.
// wasFaceDown: the card left the field face down, so only a move into a graveyard or an exile
// names it. A card in a face-down exile, or going there from a hand or a deck, is not named
// either. A token that left the field is told as removed from the game.
std::string MoveNarrationText(const Table& table, const Card& card, Int16 oldLid, Int16 newLid,
                              bool wasFaceDown = false);

// Writes the move's sentence with exactly one LogLine call (so always one beep).
void NarrateMove(Table& table, const std::string& line, const Card& card, Int16 oldLid,
                 Int16 newLid, bool wasFaceDown = false);

}  // namespace tabrillo
