#pragma once

// Shared by the two halves of the executor (Executor.cpp, TableActions.cpp): reading a line's
// arguments and refusing a line. Not for use outside src/core.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/table/Tokenizer.h"
#include "core/table/Types.h"

namespace tabrillo {
struct DrawnChance;
}

namespace tabrillo {

class Table;

namespace detail {

Token NextToken(std::string_view& text);

// Why a line is ignored; the words appear in the log as "Ignored command (WHY): LINE".
inline constexpr const char* kBadNumber = "missing or invalid number";
inline constexpr const char* kNoCard = "no such card";
inline constexpr const char* kNoPlayer = "no such player";
inline constexpr const char* kNoLocation = "no such location";
inline constexpr const char* kBadPosition = "position outside the list";
inline constexpr const char* kNotOnField = "card not on the playing field";
inline constexpr const char* kTurnLimit = "turn limit reached";
inline constexpr const char* kOutOfRange = "number out of range";
inline constexpr const char* kBadName = "missing or invalid name";
inline constexpr const char* kBadTokenText = "invalid power, toughness or text";
inline constexpr const char* kNoCounter = "no such counter";
inline constexpr const char* kTooManyCounters = "too many counters";
inline constexpr const char* kTooManyCards = "too many cards";
inline constexpr const char* kNotInHand = "card not in the player's hand";
inline constexpr const char* kNotFaceDown = "card not face down";
inline constexpr const char* kEmptyDeck = "the deck is empty";
inline constexpr const char* kEmptyHand = "the hand is empty";
inline constexpr const char* kNotOnTop = "card not among the top cards";
inline constexpr const char* kNamedTwice = "card named twice";
inline constexpr const char* kBadDraw = "invalid draw";
inline constexpr const char* kBadTarget = "missing or invalid target";
inline constexpr const char* kNoArrow = "no such arrow";
inline constexpr const char* kArrowThere = "arrow already drawn";
inline constexpr const char* kTooManyArrows = "too many arrows";
inline constexpr const char* kNotAttached = "card not attached";
inline constexpr const char* kAttachedThere = "card already attached there";
inline constexpr const char* kHostAttached = "the host is attached to a card";
inline constexpr const char* kCarriesCards = "cards are attached to the card";
inline constexpr const char* kTooManyAttached = "too many cards attached";
inline constexpr const char* kPhasesHidden = "turn phases not shown";
inline constexpr const char* kBadNote = "invalid note";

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
    void Reject(const char* why) const;
};

// Executes the table-action words (counters, tokens, face-down cards, looking, revealing, deck
// bottom, exile, mulligan, dice); false when word is none of them.
bool ExecuteTableAction(std::string_view word, Command& cmd);
// The marks among them: arrows, attached cards, turn phases, the doesn't-untap mark, notes.
bool ExecuteTableMark(std::string_view word, Command& cmd);

}  // namespace detail
}  // namespace tabrillo
