#pragma once

#include <string>
#include <string_view>

#include "core/table/Types.h"
#include "core/text/Text.h"

namespace tabrillo {

class Table;
struct Card;

// A location id in words: "nowhere", "playing field", or e.g. "Ann's hand".
std::string LocationName(const Table& table, Int16 lid, Language language = Language::User);

// What the log calls a card lying face down: "a face-down card", or "A face-down card" at the
// start of a sentence.
std::string FaceDownCardText(bool sentenceStart = false, Language language = Language::User);

// The name of the card's controller ("" when it has none): the subject of card sentences.
std::string ControllerName(const Table& table, const Card& card);

// The card as the log names it: its name, or "a face-down card" ("A face-down card" at the start
// of a sentence) while it lies face down, since both tables write the same log.
std::string CardNameInLog(const Card& card, bool sentenceStart = false,
                          Language language = Language::User);

// The sentence told for a move of card from oldLid to newLid; "" when the card stayed put.
// wasFaceDown: the card left the field face down, so only a move into a graveyard or an exile
// names it. A card in a face-down exile, or going there from a hand or a deck, is not named
// either. A token that left the field is told as removed from the game.
std::string MoveNarrationText(const Table& table, const Card& card, Int16 oldLid, Int16 newLid,
                              bool wasFaceDown = false, Language language = Language::User);

// Writes the move's sentence with exactly one LogLine call (so always one beep).
void NarrateMove(Table& table, const std::string& line, const Card& card, Int16 oldLid,
                 Int16 newLid, bool wasFaceDown = false);

// The free text of a "msg" line as the log shows it: a sentence of this program's own messages
// (sentence::kPlaysRandomCard, kTakesBack), which travel in English, in the user's language;
// any other text as it is.
std::string MessageInLog(std::string_view text);

}  // namespace tabrillo
