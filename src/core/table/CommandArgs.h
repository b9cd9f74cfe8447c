#pragma once

// Shared by the two halves of the executor (Executor.cpp, TableActions.cpp): reading a line's
// arguments and refusing a line. Not for use outside src/core.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/table/Tokenizer.h"
#include "core/table/Types.h"
#include "core/text/Text.h"

namespace tabrillo {
struct DrawnChance;
}

namespace tabrillo {

class Table;

namespace detail {

Token NextToken(std::string_view& text);

// Why a line is ignored; the words appear in the log as "Ignored command (WHY): LINE".
inline constexpr Text kBadNumber = TABRILLO_TEXT("Executor", "missing or invalid number");
inline constexpr Text kNoCard = TABRILLO_TEXT("Executor", "no such card");
inline constexpr Text kNoPlayer = TABRILLO_TEXT("Executor", "no such player");
inline constexpr Text kNoLocation = TABRILLO_TEXT("Executor", "no such location");
inline constexpr Text kBadPosition = TABRILLO_TEXT("Executor", "position outside the list");
inline constexpr Text kNotOnField = TABRILLO_TEXT("Executor", "card not on the playing field");
inline constexpr Text kTurnLimit = TABRILLO_TEXT("Executor", "turn limit reached");
inline constexpr Text kOutOfRange = TABRILLO_TEXT("Executor", "number out of range");
inline constexpr Text kBadName = TABRILLO_TEXT("Executor", "missing or invalid name");
inline constexpr Text kBadTokenText = TABRILLO_TEXT("Executor", "invalid power, toughness or text");
inline constexpr Text kNoCounter = TABRILLO_TEXT("Executor", "no such counter");
inline constexpr Text kTooManyCounters = TABRILLO_TEXT("Executor", "too many counters");
inline constexpr Text kTooManyCards = TABRILLO_TEXT("Executor", "too many cards");
inline constexpr Text kNotInHand = TABRILLO_TEXT("Executor", "card not in the player's hand");
inline constexpr Text kNotFaceDown = TABRILLO_TEXT("Executor", "card not face down");
inline constexpr Text kEmptyDeck = TABRILLO_TEXT("Executor", "the deck is empty");
inline constexpr Text kEmptyHand = TABRILLO_TEXT("Executor", "the hand is empty");
inline constexpr Text kNotOnTop = TABRILLO_TEXT("Executor", "card not among the top cards");
inline constexpr Text kNamedTwice = TABRILLO_TEXT("Executor", "card named twice");
inline constexpr Text kBadDraw = TABRILLO_TEXT("Executor", "invalid draw");
inline constexpr Text kBadTarget = TABRILLO_TEXT("Executor", "missing or invalid target");
inline constexpr Text kNoArrow = TABRILLO_TEXT("Executor", "no such arrow");
inline constexpr Text kArrowThere = TABRILLO_TEXT("Executor", "arrow already drawn");
inline constexpr Text kTooManyArrows = TABRILLO_TEXT("Executor", "too many arrows");
inline constexpr Text kNotAttached = TABRILLO_TEXT("Executor", "card not attached");
inline constexpr Text kAttachedThere = TABRILLO_TEXT("Executor", "card already attached there");
inline constexpr Text kHostAttached = TABRILLO_TEXT("Executor", "the host is attached to a card");
inline constexpr Text kCarriesCards = TABRILLO_TEXT("Executor", "cards are attached to the card");
inline constexpr Text kTooManyAttached = TABRILLO_TEXT("Executor", "too many cards attached");
inline constexpr Text kPhasesHidden = TABRILLO_TEXT("Executor", "turn phases not shown");
inline constexpr Text kBadNote = TABRILLO_TEXT("Executor", "invalid note");

// The arguments of one line, taken off the front one at a time.
class Args {
public:
    explicit Args(std::string_view text) : rest_(text) {}

    // A 16-bit number argument; nullopt when missing, not a number or out of range.
    std::optional<Int16> Int();
    // A whole-number argument of any size that fits 64 bits.
    std::optional<std::int64_t> Int64();
    // The next token, whatever its kind.
    Token Next() { return NextToken(rest_); }
    // A draw token ("#" and two contributions) when the next argument starts with "#": it is
    // taken, and Bad unless it is exactly such a token. None takes nothing.
    enum class DrawKind { None, Bad, Good };
    DrawKind Draw(DrawnChance* out);
    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

// One line being executed: the table, the trimmed line and its arguments.
struct Command {
    Table& table;
    std::string_view line;
    Args args;

    // Logs "Ignored command (why): line" (the line shortened when long); one beep.
    void Reject(const Text& why) const;
};

// Executes the table-action words (counters, tokens, face-down cards, looking, revealing, deck
// bottom, exile, mulligan, dice); false when word is none of them.
bool ExecuteTableAction(std::string_view word, Command& cmd);
// The marks among them: arrows, attached cards, turn phases, the doesn't-untap mark, notes.
bool ExecuteTableMark(std::string_view word, Command& cmd);
// The name player pid plays under; empty for a seat nobody takes.
const std::string& PlayerName(const Table& t, Int16 pid);

}  // namespace detail
}  // namespace tabrillo
