#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

// The part digests as they travel: lines whose arguments are "COUNT FIRST HEX ...", at most
// kPartsPerLine digests each, FIRST the index of the first one.
inline constexpr std::size_t kPartsPerLine = 400;
inline constexpr std::size_t kMaxParts = 70'000;
std::vector<std::string> PartDigestLines(const TableDigest& digest);

// Part digests received line by line, in order, bounded by kMaxParts.
class PartDigestsIn {
  public:
    // False when the line does not continue the list (a count that changes or is too large, an
    // index out of turn).
    bool Take(std::string_view args);
    bool Complete() const { return total_ && items_.size() == *total_; }
    const std::vector<std::uint32_t>& Items() const { return items_; }
    void Clear();

  private:
    std::optional<std::size_t> total_;
    std::vector<std::uint32_t> items_;
};

// Where two tables first differ, in words ("card 17 (Forest)"), from the parts of ours and the
// digests of theirs.
std::string FirstDifference(const Table& table, const TableDigest& mine,
                            const std::vector<std::uint32_t>& theirs);

}  // namespace tabrillo
