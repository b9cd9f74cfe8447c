#pragma once

// The table actions beyond the thirteen words every peer speaks: counters, tokens, face-down
// cards, looking at the top of the deck, revealing, the deck bottom, exile, the mulligan, dice
// and the coin, arrows, attached cards, turn phases, the doesn't-untap mark and notes. Both tables execute them like any other line. A peer that did not offer the
// table-actions extension must never be sent one: it would log "Illegal command received."

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/Card.h"
#include "core/table/Types.h"
#include "core/text/Text.h"

namespace tabrillo {

class ICommandSender;
class Table;

// True for the command words of the table actions (compared exactly, like every word).
bool IsTableActionWord(std::string_view word);
// True when the line's command word (after leading spaces) is one of them.
bool IsTableActionLine(std::string_view line);
// The words, in the order doc/commands.md lists them.
const std::vector<std::string_view>& TableActionWords();

// Limits a line is checked against.
inline constexpr size_t kMaxTokenNameLength = 64;
inline constexpr size_t kMaxTokenValueLength = 8;   // power, toughness
inline constexpr size_t kMaxTokenTextLength = 500;
inline constexpr int kMaxDieSides = 32767;
// revealhand names at most this many cards in the log; the window shows them all.
inline constexpr size_t kMaxRevealNamesLogged = 30;

// The counter names the windows offer, for cards and for players. A name travels as it is
// (these in English); the windows and the log show these in the user's language.
const std::vector<std::string>& CardCounterPresets();
const std::vector<std::string>& PlayerCounterPresets();
// A counter's name as the user reads it: an offered one in language, any other as it is.
std::string CounterNameInLog(std::string_view name, Language language = Language::User);

// --- the lines the program builds (numbers plain decimal, texts quoted) ---

enum class CounterOp { Add, Remove, Set };

// "addcounter 17 "+1/+1" 2" and its remove/set forms.
std::string CardCounterLine(CounterOp op, Int16 cid, std::string_view name, int n);
// "addplayercounter 1 "poison" 1" and its remove/set forms.
std::string PlayerCounterLine(CounterOp op, Int16 pid, std::string_view name, int n);
// "createtoken PID X Y NAME [POWER TOUGHNESS [TEXT]]": power and toughness are left out when
// both are empty, the text when it is empty.
std::string CreateTokenLine(Int16 pid, int x, int y, const TokenSpec& spec);
// "arrangetop PID NTOP NBOTTOM" followed by the top group (first listed becomes the top card)
// and the bottom group (last listed becomes the bottom card).
std::string ArrangeTopLine(Int16 pid, const std::vector<Int16>& top,
                           const std::vector<Int16>& bottom);
// "exile CID" / "exilefacedown CID", with the position in the exile when pos > 0.
std::string ExileLine(Int16 cid, bool faceDown, int pos = -1);
// "arrow PID FROM card CID" or "... player PID"; with remove, "removearrow ...".
std::string ArrowLine(const Arrow& arrow, bool remove = false);
// "setnote CID TEXT", the text quoted.
std::string NoteLine(Int16 cid, std::string_view text);

// The phase bar's names, "untap" ... "end", for phase 1..kPhaseCount; "" for any other.
std::string PhaseName(int phase, Language language = Language::User);

// Lines with a random choice, as the program makes them for sender. In a solitaire game the
// choice is the program's own (Table::ownChance, the system's random source), a shuffle in the
// drawn form where sender carries it, so it can give every order. Otherwise the number comes from
// the table's generator as the plain rules make it; between programs that share chance the
// router then draws the result with the peer and leaves the number unused.
std::string ShuffleLine(Table& table, const ICommandSender& sender, Int16 pid,
                        std::int64_t plainSeed);
std::string RollDieLine(Table& table, const ICommandSender& sender, Int16 pid, int sides);
std::string FlipCoinLine(Table& table, const ICommandSender& sender, Int16 pid);
// "" when pid's hand is empty.
std::string RevealRandomLine(Table& table, const ICommandSender& sender, Int16 pid);
std::string MulliganLine(Table& table, const ICommandSender& sender, Int16 pid);

}  // namespace tabrillo
