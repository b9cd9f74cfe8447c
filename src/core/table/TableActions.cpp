/*
 * Turns table actions into the text lines that carry them, and recognises such lines by their
 * first word. The builders join a command word, decimal numbers and quoted text, and leave
 * carrying out the line to others. Those with a random choice first ask OwnChance whether the game
 * is solitaire, then take a number from Below or a seed from SeedText, so one test picks the
 * source of chance. The two counter tables feed both the preset lists, untranslated, and
 * CounterNameInLog, which translates the same entries.
 */
#include "core/table/TableActions.h"

#include "core/table/Sentences.h"

#include <algorithm>
#include <span>

#include "core/table/Chance.h"
#include "core/table/Sender.h"
#include "core/table/Table.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {

namespace {

std::string N(int v) { return std::to_string(v); }
std::string N64(std::int64_t v) { return std::to_string(v); }

// The returned word ends in a space, so the caller appends the id directly. Set leaves the switch
// and shares the final return, which gives the function a result on each path.
const char* CounterWord(CounterOp op, bool player) {
    switch (op) {
        case CounterOp::Add:
            return player ? "addplayercounter " : "addcounter ";
        case CounterOp::Remove:
            return player ? "removeplayercounter " : "removecounter ";
        case CounterOp::Set:
            break;
    }
    return player ? "setplayercounter " : "setcounter ";
}

//: Counter names: each stands alone (on a card, in the status line) and in the log's
//: sentences ("3 charge counters").
constexpr Text kCardCounters[] = {
    TABRILLO_TEXT("Counters", "+1/+1"), TABRILLO_TEXT("Counters", "-1/-1"),
    TABRILLO_TEXT("Counters", "charge"), TABRILLO_TEXT("Counters", "loyalty"),
    TABRILLO_TEXT("Counters", "time")};
constexpr Text kPlayerCounters[] = {TABRILLO_TEXT("Counters", "poison"),
                                    TABRILLO_TEXT("Counters", "energy"),
                                    TABRILLO_TEXT("Counters", "experience")};

// Taking the array by reference lets the compiler deduce its length. Inside this template N is
// that length and hides the function N above.
template <std::size_t N>
std::vector<std::string> Sources(const Text (&texts)[N]) {
    std::vector<std::string> names;
    for (const Text& t : texts) names.emplace_back(t.source);
    return names;
}

}  // namespace

// The list is built on the first call and then kept, so the returned reference stays valid for
// later callers.
const std::vector<std::string>& CardCounterPresets() {
    static const std::vector<std::string> kNames = Sources(kCardCounters);
    return kNames;
}

const std::vector<std::string>& PlayerCounterPresets() {
    static const std::vector<std::string> kNames = Sources(kPlayerCounters);
    return kNames;
}

// The comparison is exact and looks at card counters before player counters. A name found in
// neither list comes back unchanged, so a counter the user made up still reads as typed.
std::string CounterNameInLog(std::string_view name, Language language) {
    for (const std::span<const Text> list : {std::span<const Text>(kCardCounters),
                                             std::span<const Text>(kPlayerCounters)}) {
        for (const Text& t : list) {
            if (name == t.source) return Say(language, t);
        }
    }
    return std::string(name);
}

// A word missing here is not recognised by IsTableActionLine, even if a builder below writes it.
// ShuffleLine's "shuffledeck" is deliberately outside this set of words, as its absence from the
// list shows to the caller.
const std::vector<std::string_view>& TableActionWords() {
    static const std::vector<std::string_view> kWords = {
        "addcounter",       "removecounter",       "setcounter",       "addplayercounter",
        "removeplayercounter", "setplayercounter", "createtoken",      "playfacedown",
        "turnfaceup",       "lookattop",           "arrangetop",       "revealhand",
        "revealrandom",     "revealcard",          "tobottom",         "mulligan",
        "rolldie",          "flipcoin",            "exile",            "exilefacedown",
        "arrow",            "removearrow",         "removearrows",     "attach",
        "detach",           "showphases",          "setphase",         "nountap",
        "setnote",
    };
    return kWords;
}

bool IsTableActionWord(std::string_view word) {
    const auto& words = TableActionWords();
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsTableActionLine(std::string_view line) {
    // Only spaces are skipped, not tabs, and an empty or blank line is no action. For "  exile 17"
    // b is 2 and the word tested is "exile"; without a further space, find gives npos and substr
    // takes the whole rest.
    const size_t b = line.find_first_not_of(' ');
    if (b == std::string_view::npos) return false;
    line.remove_prefix(b);
    return IsTableActionWord(line.substr(0, line.find(' ')));
}

std::string CardCounterLine(CounterOp op, Int16 cid, std::string_view name, int n) {
    return CounterWord(op, false) + N(cid) + " " + QuoteText(name) + " " + N(n);
}

std::string PlayerCounterLine(CounterOp op, Int16 pid, std::string_view name, int n) {
    return CounterWord(op, true) + N(pid) + " " + QuoteText(name) + " " + N(n);
}

std::string CreateTokenLine(Int16 pid, int x, int y, const TokenSpec& spec) {
    std::string line = "createtoken " + N(pid) + " " + N(x) + " " + N(y) + " " + QuoteText(spec.name);
    // The fields are told apart by position, so a token with a text but no power or toughness
    // still gets both of those, empty, ahead of the text.
    const bool pt = !spec.power.empty() || !spec.toughness.empty();
    if (pt || !spec.text.empty()) line += " " + QuoteText(spec.power) + " " + QuoteText(spec.toughness);
    if (!spec.text.empty()) line += " " + QuoteText(spec.text);
    return line;
}

std::string ArrangeTopLine(Int16 pid, const std::vector<Int16>& top,
                           const std::vector<Int16>& bottom) {
    // Both counts come first because nothing separates the two groups. For pid 1, top {5, 9} and
    // bottom {12} the line is "arrangetop 1 2 1 5 9 12".
    std::string line = "arrangetop " + N(pid) + " " + N(static_cast<int>(top.size())) + " " +
                       N(static_cast<int>(bottom.size()));
    for (Int16 cid : top) line += " " + N(cid);
    for (Int16 cid : bottom) line += " " + N(cid);
    return line;
}

std::string ExileLine(Int16 cid, bool faceDown, int pos) {
    std::string line = (faceDown ? "exilefacedown " : "exile ") + N(cid);
    if (pos > 0) line += " " + N(pos);
    return line;
}

// A toCid of 0 means the arrow points at a player. With pid 1, from 17, toCid 0 and toPid 2 the
// line is "arrow 1 17 player 2".
std::string ArrowLine(const Arrow& arrow, bool remove) {
    return (remove ? "removearrow " : "arrow ") + N(arrow.pid) + " " + N(arrow.from) +
           (arrow.toCid != 0 ? " card " + N(arrow.toCid) : " player " + N(arrow.toPid));
}

std::string NoteLine(Int16 cid, std::string_view text) {
    return "setnote " + N(cid) + " " + QuoteText(text);
}

// Phases count from 1 but the name array from 0, so phase 1 reads entry 0. The range test must
// come before the index.
std::string PhaseName(int phase, Language language) {
    return phase >= 1 && phase <= kPhaseCount ? Say(language, sentence::kPhaseNames[phase - 1])
                                              : std::string();
}

namespace {

bool OwnChance(const Table& table) {
    return table.GameMode == kModeSolitaire;
}

// The callers count on a result from 0 to n - 1: a die adds 1 to it, a coin uses it as it is.
int Below(Table& table, int n) {
    return OwnChance(table) ? OwnChanceBelow(table, n) : table.RandomBelow(n);
}

// A shuffle's seed: drawn, or a number.
std::string SeedText(Table& table, const ICommandSender& sender, std::int64_t plainSeed) {
    // Outside solitaire the caller's seed is used as given. In solitaire plainSeed is ignored, and
    // a sender that cannot carry a drawn form gets a plain number instead.
    if (!OwnChance(table))
        return N64(plainSeed);
    if (sender.DrawnFormsCarried())
        return OwnDraw(table).Token();
    return N64(OwnChanceBelow(table, 2147483647));
}

}  // namespace

std::string ShuffleLine(Table& table, const ICommandSender& sender, Int16 pid,
                        std::int64_t plainSeed) {
    return "shuffledeck " + N(pid) + " " + SeedText(table, sender, plainSeed);
}

std::string RollDieLine(Table& table, const ICommandSender&, Int16 pid, int sides) {
    return "rolldie " + N(pid) + " " + N(sides) + " " + N(1 + Below(table, sides));
}

std::string FlipCoinLine(Table& table, const ICommandSender&, Int16 pid) {
    return "flipcoin " + N(pid) + " " + N(Below(table, 2));
}

std::string RevealRandomLine(Table& table, const ICommandSender&, Int16 pid) {
    if (!Table::IsValidPid(pid)) return {};
    // The pid is checked first because it selects the hand's location. The number sent is a place
    // in the hand counted from 1, not a card id: with five cards it runs from 1 to 5.
    const auto& hand = table.Location(GetLID(pid, kKindHand));
    if (hand.empty()) return {};
    return "revealrandom " + N(pid) + " " + N(1 + Below(table, static_cast<int>(hand.size())));
}

std::string MulliganLine(Table& table, const ICommandSender& sender, Int16 pid) {
    // In solitaire the 0 is only a filler that SeedText drops, so the table's own generator is not
    // advanced for a number nobody uses.
    const std::int64_t plain = OwnChance(table) ? 0 : table.RandomBelow(1 << 30);
    return "mulligan " + N(pid) + " " + SeedText(table, sender, plain);
}

}  // namespace tabrillo
