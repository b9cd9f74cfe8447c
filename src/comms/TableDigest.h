#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tabrillo {

class Table;

// The parts of a canonical table dump, for naming where two tables differ: each value of the
// top-level object, and each element of a top-level array, labelled "turn", "players[0]",
// "cards[16]" and so on. Works on any dump shape, so parts the dump gains later are covered.
struct DumpItem {
    std::string label;
    std::string_view text;
};
// Empty when dump is not one JSON object.
std::vector<DumpItem> SplitDump(std::string_view dump);

// The table as both sides compare it when a game resumes: the canonical dump without the local
// view, its digest, and one digest per part.
struct TableDigest {
    std::string dump;
    std::uint64_t whole = 0;
    std::vector<std::string> labels;
    std::vector<std::uint32_t> items;
};
TableDigest DigestTable(const Table& table);

// The part in words, for the user: "card 17 (Forest)", "player 2", "Ann's hand", "the turn".
std::string DescribeDumpItem(const Table& table, const std::string& label);

}  // namespace tabrillo
