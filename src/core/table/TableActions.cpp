#include "core/table/TableActions.h"

#include <algorithm>

#include "core/table/Table.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {

namespace {

std::string N(int v) { return std::to_string(v); }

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

}  // namespace

const std::vector<std::string_view>& TableActionWords() {
    static const std::vector<std::string_view> kWords = {
        "addcounter",       "removecounter",       "setcounter",       "addplayercounter",
        "removeplayercounter", "setplayercounter", "createtoken",      "playfacedown",
        "turnfaceup",       "lookattop",           "arrangetop",       "revealhand",
        "revealrandom",     "revealcard",          "tobottom",         "mulligan",
        "rolldie",          "flipcoin",
    };
    return kWords;
}

bool IsTableActionWord(std::string_view word) {
    const auto& words = TableActionWords();
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsTableActionLine(std::string_view line) {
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
    const bool pt = !spec.power.empty() || !spec.toughness.empty();
    if (pt || !spec.text.empty()) line += " " + QuoteText(spec.power) + " " + QuoteText(spec.toughness);
    if (!spec.text.empty()) line += " " + QuoteText(spec.text);
    return line;
}

std::string ArrangeTopLine(Int16 pid, const std::vector<Int16>& top,
                           const std::vector<Int16>& bottom) {
    std::string line = "arrangetop " + N(pid) + " " + N(static_cast<int>(top.size())) + " " +
                       N(static_cast<int>(bottom.size()));
    for (Int16 cid : top) line += " " + N(cid);
    for (Int16 cid : bottom) line += " " + N(cid);
    return line;
}

std::string RollDieLine(Table& table, Int16 pid, int sides) {
    return "rolldie " + N(pid) + " " + N(sides) + " " + N(1 + table.RandomBelow(sides));
}

std::string FlipCoinLine(Table& table, Int16 pid) {
    return "flipcoin " + N(pid) + " " + N(table.RandomBelow(2));
}

std::string RevealRandomLine(Table& table, Int16 pid) {
    if (!Table::IsValidPid(pid)) return {};
    const auto& hand = table.Location(GetLID(pid, kKindHand));
    if (hand.empty()) return {};
    return "revealrandom " + N(pid) + " " + N(1 + table.RandomBelow(static_cast<int>(hand.size())));
}

std::string MulliganLine(Table& table, Int16 pid) {
    return "mulligan " + N(pid) + " " + N(table.RandomBelow(1 << 30));
}

}  // namespace tabrillo
