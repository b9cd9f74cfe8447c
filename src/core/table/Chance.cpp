/*
 * Turns two 32-byte contributions into the results of random lines, so that one line gives one
 * result on whichever table runs it. ParseRandomLine splits a line into an action and a form; the
 * action's purpose text and the draw's two contributions then seed a ChanceStream. Numbers are
 * taken from that stream with Below, and since each call uses up words, two tables agree only if
 * they ask for the same ranges in the same order. The OwnChance functions read bytes from the
 * table's own source instead.
 */
#include "core/table/Chance.h"

#include <cstring>

#include "core/table/CommandArgs.h"
#include "core/table/Sha256.h"
#include "core/table/SystemRandom.h"
#include "core/table/Table.h"
#include "core/table/TableActions.h"
#include "core/text/Text.h"

namespace tabrillo {

namespace {

struct WordName {
    RandomWord word;
    std::string_view name;
    // The action in the log's words, as "the shuffle" and "a shuffle": each language gives it
    // its own article.
    Text definite;
    Text indefinite;
};

// One row for each RandomWord. The name column is both what the parser matches and what goes into
// the purpose text, so changing a name also changes the numbers drawn for that action.
constexpr WordName kWords[] = {
    {RandomWord::Shuffle, "shuffledeck", TABRILLO_TEXT("Chance", "the shuffle"),
     TABRILLO_TEXT("Chance", "a shuffle")},
    {RandomWord::Mulligan, "mulligan", TABRILLO_TEXT("Chance", "the mulligan"),
     TABRILLO_TEXT("Chance", "a mulligan")},
    {RandomWord::RollDie, "rolldie", TABRILLO_TEXT("Chance", "the die roll"),
     TABRILLO_TEXT("Chance", "a die roll")},
    {RandomWord::FlipCoin, "flipcoin", TABRILLO_TEXT("Chance", "the coin flip"),
     TABRILLO_TEXT("Chance", "a coin flip")},
    {RandomWord::RevealRandom, "revealrandom", TABRILLO_TEXT("Chance", "the random reveal"),
     TABRILLO_TEXT("Chance", "a random reveal")},
    {RandomWord::PlayRandom, "playrandom", TABRILLO_TEXT("Chance", "the random card to play"),
     TABRILLO_TEXT("Chance", "a random card to play")},
};

const WordName& Of(RandomWord word) {
    for (const WordName& w : kWords) {
        if (w.word == word)
            return w;
    }
    // Reached only for a value without a row above; the shuffle's row stands in so that a
    // reference can still be returned.
    return kWords[0];
}

std::string_view NameOf(RandomWord word) {
    return Of(word).name;
}

std::string_view TrimLeft(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string_view() : s.substr(b);
}

}  // namespace

std::string ContributionHex(const Contribution& c) {
    return HexBytes(c.data(), c.size());
}

std::optional<Contribution> ParseContribution(std::string_view hex) {
    Contribution c;
    if (!ReadHexBytes(hex, c.data(), c.size()))
        return std::nullopt;
    return c;
}

std::string DrawnChance::Token() const {
    return "#" + ContributionHex(p1) + ContributionHex(p2);
}

std::optional<DrawnChance> ParseDrawnChance(std::string_view token) {
    // With 64 digits a contribution, the token must be 1 + 128 = 129 characters long. The check
    // comes first so that both substr calls below stay in range.
    if (token.size() != 1 + 2 * kContributionHex || token.front() != '#')
        return std::nullopt;
    DrawnChance d;
    if (!ReadHexBytes(token.substr(1, kContributionHex), d.p1.data(), d.p1.size()) ||
        !ReadHexBytes(token.substr(1 + kContributionHex), d.p2.data(), d.p2.size()))
        return std::nullopt;
    return d;
}

std::string CommitmentHex(Int16 pid, Int16 stream, std::uint64_t index, const Contribution& c) {
    const std::string text = "tabrillo chance commitment\n" + std::to_string(pid) + "\n" +
                             std::to_string(stream) + "\n" + std::to_string(index) + "\n" +
                             ContributionHex(c);
    return HexDigest(Sha256::Of(text));
}

std::string RandomAction::Purpose() const {
    std::string text(NameOf(word));
    text += ' ';
    text += std::to_string(pid);
    // The sides are part of what the draw is bound to: "rolldie 2 6" and "rolldie 2 20" give
    // unrelated streams from the same contributions.
    if (word == RandomWord::RollDie) {
        text += ' ';
        text += std::to_string(sides);
    }
    return text;
}

std::string RandomAction::DrawnLine(const DrawnChance& draw) const {
    return Purpose() + " " + draw.Token();
}

std::string RandomActionName(RandomWord word, bool definite, Language language) {
    return Say(language, definite ? Of(word).definite : Of(word).indefinite);
}

bool IsRandomWord(std::string_view word) {
    for (const WordName& w : kWords) {
        if (w.name == word)
            return true;
    }
    return false;
}

bool IsRandomLineWord(std::string_view line) {
    line = TrimLeft(line);
    return IsRandomWord(line.substr(0, line.find(' ')));
}

bool IsDrawnRandomLine(std::string_view line) {
    line = TrimLeft(line);
    const std::string_view word = line.substr(0, line.find(' '));
    // Answered from the word alone, so even a playrandom line with bad arguments counts as drawn;
    // the other words need a line that parses with a draw token.
    if (word == NameOf(RandomWord::PlayRandom))
        return true;
    if (!IsRandomWord(word))
        return false;
    const std::optional<RandomLine> random = ParseRandomLine(line);
    return random && random->form == RandomLine::Form::Drawn;
}

std::optional<RandomLine> ParseRandomLine(std::string_view line) {
    line = TrimLeft(line);
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space);
    RandomLine out;
    bool known = false;
    for (const WordName& w : kWords) {
        if (w.name == word) {
            out.action.word = w.word;
            known = true;
        }
    }
    if (!known)
        return std::nullopt;
    detail::Args args(rest);
    const std::optional<Int16> pid = args.Int();
    if (!pid || (*pid != 1 && *pid != 2))
        return std::nullopt;
    out.action.pid = *pid;
    if (out.action.word == RandomWord::RollDie) {
        const std::optional<Int16> sides = args.Int();
        if (!sides || *sides < 2 || *sides > kMaxDieSides)
            return std::nullopt;
        out.action.sides = *sides;
    }
    DrawnChance draw;
    // Draw takes nothing when it answers None, so the Next call below still sees the argument that
    // followed the player or the sides.
    switch (args.Draw(&draw)) {
        case detail::Args::DrawKind::Good:
            out.form = RandomLine::Form::Drawn;
            out.draw = draw;
            return out;
        case detail::Args::DrawKind::Bad:
            return std::nullopt;
        case detail::Args::DrawKind::None:
            break;
    }
    // Only this one token decides between the two forms; whatever follows it is not looked at.
    const Token next = args.Next();
    if (next.IsEnd()) {
        out.form = RandomLine::Form::Purpose;
    } else if (next.IsNumber()) {
        out.form = RandomLine::Form::Plain;
    } else {
        return std::nullopt;
    }
    return out;
}

ChanceStream::ChanceStream(std::string_view purpose, const DrawnChance& draw)
    : prefix_("tabrillo chance stream\n" + std::string(purpose) + "\n" + ContributionHex(draw.p1) +
              "\n" + ContributionHex(draw.p2) + "\n") {}

void ChanceStream::Refill() {
    // The counter moves on after use, so the first block hashes the prefix with "0", the next with
    // "1".
    const Sha256::Digest d = Sha256::Of(prefix_ + std::to_string(block_++));
    std::memcpy(bytes_.data(), d.data(), d.size());
    used_ = 0;
}

std::uint64_t ChanceStream::NextWord() {
    // used_ starts at 32, so the first call fills the buffer. Each block then serves words at
    // offsets 0, 8, 16 and 24 before the next refill.
    if (used_ + 8 > bytes_.size())
        Refill();
    std::uint64_t w = 0;
    for (int i = 0; i < 8; ++i) w = (w << 8) | bytes_[used_ + static_cast<size_t>(i)];
    used_ += 8;
    return w;
}

int ChanceStream::Below(int n) {
    const auto range = static_cast<std::uint64_t>(n < 1 ? 1 : n);
    // 2^64 mod n: the words below it would favour the small results.
    const std::uint64_t threshold = (0 - range) % range;
    // For n = 6 the threshold is 4: words 0 to 3 are drawn again, and the 2^64 - 4 left divide
    // evenly among the six results. For a power of two the threshold is 0 and no word is passed
    // over.
    std::uint64_t w = NextWord();
    while (w < threshold) w = NextWord();
    return static_cast<int>(w % range);
}

void OwnChanceBytes(const Table& table, std::uint8_t* out, std::size_t size) {
    if (table.ownChance) {
        table.ownChance(out, size);
    } else {
        SystemRandomBytes(out, size);
    }
}

int OwnChanceBelow(const Table& table, int n) {
    const auto range = static_cast<std::uint64_t>(n < 1 ? 1 : n);
    // Unsigned 0 - range wraps to 2^64 - range, which has the same remainder as 2^64, a value that
    // does not fit the type. An n below 1 counts as 1 and gives 0.
    const std::uint64_t threshold = (0 - range) % range;
    for (;;) {
        // Each try takes eight fresh bytes, read big-endian as in NextWord; a word under the
        // threshold is dropped whole.
        std::uint8_t bytes[8];
        OwnChanceBytes(table, bytes, sizeof bytes);
        std::uint64_t w = 0;
        for (std::uint8_t b : bytes) w = (w << 8) | b;
        if (w >= threshold)
            return static_cast<int>(w % range);
    }
}

DrawnChance OwnDraw(const Table& table) {
    DrawnChance d;
    // Player 1's half is filled first, so a table whose ownChance gives a fixed sequence yields
    // the same draw each time.
    OwnChanceBytes(table, d.p1.data(), d.p1.size());
    OwnChanceBytes(table, d.p2.data(), d.p2.size());
    return d;
}

}  // namespace tabrillo
