#pragma once

// Random results that both programs make together (doc/links.md, "Shared chance"): each player's
// 256-bit contribution, its commitment, and the stream every random choice of a line is drawn
// from. A line in the drawn form carries both contributions, so the table computes its result
// from the line alone, the same on both tables and in a replay.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/table/Types.h"
#include "core/text/Text.h"

namespace tabrillo {

class Table;

inline constexpr std::size_t kContributionBytes = 32;
inline constexpr std::size_t kContributionHex = 2 * kContributionBytes;
using Contribution = std::array<std::uint8_t, kContributionBytes>;

// The two contributions of one draw, player 1's first; "#" and their 128 hexadecimal digits in a
// line.
struct DrawnChance {
    Contribution p1{};
    Contribution p2{};
    std::string Token() const;
    const Contribution& Of(Int16 pid) const { return pid == 1 ? p1 : p2; }
    bool operator==(const DrawnChance&) const = default;
};
// nullopt unless token is "#" and exactly 128 hexadecimal digits (either case).
std::optional<DrawnChance> ParseDrawnChance(std::string_view token);

std::string ContributionHex(const Contribution& c);
std::optional<Contribution> ParseContribution(std::string_view hex);

// What player pid commits to before anyone reveals: SHA-256 of "tabrillo chance commitment",
// the player, the stream (the id of the player whose action it is), the action's index in that
// stream and the contribution in hex, separated by LF. Binding the player, stream and index
// means a commitment can be neither echoed back nor moved to another draw.
std::string CommitmentHex(Int16 pid, Int16 stream, std::uint64_t index, const Contribution& c);

// The random words and what of their line is fixed before the draw (the purpose). A later word
// with a random result joins here and in Chance.cpp's table, and takes a drawn form in the
// executor, so that two programs that share chance draw it too.
enum class RandomWord { Shuffle, Mulligan, RollDie, FlipCoin, RevealRandom, PlayRandom };

struct RandomAction {
    RandomWord word = RandomWord::Shuffle;
    Int16 pid = 0;
    int sides = 0;  // rolldie only
    // "shuffledeck 1", "rolldie 2 6": the words the draw is bound to.
    std::string Purpose() const;
    // The line in the drawn form: the purpose and the draw's token.
    std::string DrawnLine(const DrawnChance& draw) const;
    bool operator==(const RandomAction&) const = default;
};

// "a shuffle", "the die roll": the action in the log's words.
std::string RandomActionName(RandomWord word, bool definite,
                             Language language = Language::English);

// A random line as it stands: what it does, and how its result is given.
struct RandomLine {
    RandomAction action;
    enum class Form { Purpose, Plain, Drawn } form = Form::Purpose;
    std::optional<DrawnChance> draw;  // Drawn only
};
// nullopt when the line is not a random word with a valid player (and die of 2..32767 sides),
// followed by nothing, a number (the plain form) or a draw token.
std::optional<RandomLine> ParseRandomLine(std::string_view line);
// A line of the drawn form, which only programs that share chance speak: a random word with a
// draw token, or "playrandom".
bool IsDrawnRandomLine(std::string_view line);
// The command word names a random action, valid or not.
bool IsRandomWord(std::string_view word);
bool IsRandomLineWord(std::string_view line);

// The numbers of one drawn line, from SHA-256 in counter mode: block i is SHA-256 of
// "tabrillo chance stream", the purpose, both contributions in hex and i in decimal, separated by
// LF; each block gives four 64-bit big-endian words. The stream holds the 512 bits of both
// contributions, more than the 272 bits one order of 60 cards needs.
class ChanceStream {
  public:
    ChanceStream(std::string_view purpose, const DrawnChance& draw);
    std::uint64_t NextWord();
    // Uniform in 0..n-1 (n >= 1): words below 2^64 mod n are passed over.
    int Below(int n);

  private:
    void Refill();
    std::string prefix_;
    std::uint64_t block_ = 0;
    std::array<std::uint8_t, 32> bytes_{};
    std::size_t used_ = 32;
};

// The program's own chance (Table::ownChance, by default the system's random source): for a
// game with no peer to draw with.
void OwnChanceBytes(const Table& table, std::uint8_t* out, std::size_t size);
// Uniform in 0..n-1 (n >= 1).
int OwnChanceBelow(const Table& table, int n);
// Both halves of a draw from the program's own chance.
DrawnChance OwnDraw(const Table& table);

}  // namespace tabrillo
