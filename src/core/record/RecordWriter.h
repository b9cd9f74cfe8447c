#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/record/GameRecord.h"
#include "core/record/RecordFiles.h"

namespace tabrillo {

// Writes one game record as the game goes: the header together with the first entry, then each
// entry in one Append, so a crash or a kill loses at most the line being written. Nothing is
// flushed to the disk before Finish: the system holds what was appended, and a sync per line
// would cost a disk round trip per action. After the first failure every call fails.
// file must outlive the writer.
class RecordWriter {
  public:
    RecordWriter(IAppendFile& file, RecordSetup setup);
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // False and *error when the file refuses or the record would pass its bounds.
    bool Add(const RecordEntry& entry, std::string* error);
    // Appends the end line and flushes the file to the disk.
    bool Finish(std::string* error);

    std::size_t entries() const { return entries_; }
    std::uint64_t bytes() const { return bytes_; }

  private:
    bool Write(const std::string& bytes, bool isEnd, std::string* error);

    IAppendFile& file_;
    RecordSetup setup_;
    bool header_written_ = false;
    bool failed_ = false;
    bool finished_ = false;
    std::size_t entries_ = 0;
    std::uint64_t bytes_ = 0;
};

}  // namespace tabrillo
