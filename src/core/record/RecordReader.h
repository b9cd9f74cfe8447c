#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/record/GameRecord.h"
#include "core/record/RecordFiles.h"

namespace tabrillo {

// Where and why reading a record stopped before its end.
struct RecordStop {
    std::uint64_t fileLine = 0;  // 1-based line of the file that could not be taken
    std::string reason;
};

// Reads a game record: Open takes the setup and indexes every entry (its offset, and where each
// turn starts), so a view can read any entry or any turn again without keeping the lines. A
// damaged or cut-off record is read up to its last whole entry and Stop() says where it stopped.
// Reading is bounded: kMaxRecordLineBytes per line, kMaxRecordEntries, kMaxRecordBytes.
// file must outlive the reader.
class RecordReader {
  public:
    explicit RecordReader(IReadFile& file) : file_(file) {}
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // False and *error when not even the setup can be read.
    bool Open(std::string* error);

    const RecordSetup& Setup() const { return setup_; }
    std::size_t EntryCount() const { return offsets_.empty() ? 0 : offsets_.size() - 1; }
    // Entries [first, first + count) read again from the file, in one read; false and *error
    // when the range is outside the record or the file changed since Open.
    bool ReadEntries(std::size_t first, std::size_t count, std::vector<RecordEntry>* out,
                     std::string* error);
    bool ReadEntry(std::size_t index, RecordEntry* out, std::string* error);
    // How many entries from first (at most maxCount) lie within maxBytes of the file, so a
    // reader can take a long record in slices of bounded size; at least one while any is left.
    std::size_t EntriesWithin(std::size_t first, std::size_t maxCount,
                              std::uint64_t maxBytes) const;

    // Turns as "nextturn" entries divide them: turn 1 starts at entry 0, turn t at the entry
    // after the (t-1)th "nextturn".
    int TurnCount() const { return static_cast<int>(turn_starts_.size()); }
    // The first entry of turn (1..TurnCount()).
    std::size_t TurnStart(int turn) const;

    // The file line of the header's last line ("lines"): entry i's command line is file line
    // HeaderLines() + i + 1, plus one for each "C" line up to it.
    std::uint64_t HeaderLines() const { return header_lines_; }
    // The record has its end line: the program ended the game normally.
    bool Ended() const { return ended_; }
    const std::optional<RecordStop>& Stop() const { return stop_; }

  private:
    enum class Take { Go, Stop };
    Take TakeLine(std::string_view line, std::uint64_t offset, std::string* error);
    bool TakeHeaderLine(std::string_view line, std::string* error);

    IReadFile& file_;
    RecordSetup setup_;
    bool in_header_ = true;
    bool have_magic_ = false;
    bool have_mode_ = false;
    bool have_local_ = false;
    bool have_first_ = false;
    bool have_deck1_ = false;
    bool ended_ = false;
    bool chance_pending_ = false;  // a "C" line was read; its entry line comes next
    std::uint64_t chance_line_ = 0;
    std::uint64_t header_lines_ = 0;
    std::uint64_t file_line_ = 0;
    std::vector<std::uint64_t> offsets_;  // of each entry, then the end of the last one
    std::vector<std::size_t> turn_starts_;
    std::optional<RecordStop> stop_;
};

}  // namespace tabrillo
