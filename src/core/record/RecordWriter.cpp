/*
 * Appends a record to a file entry by entry and closes it with an end line. Add formats and
 * measures the text, and Write is the one place that checks the total size and appends. The header
 * waits for the first entry, so a game without entries leaves nothing written. failed_ bars
 * further writing once something went wrong, and finished_ bars entries after the end.
 */
#include "core/record/RecordWriter.h"

#include <algorithm>
#include <utility>

namespace tabrillo {

namespace {

// Line feeds are not counted, and a last line without one is: "ab\ncdef" gives 4.
size_t LongestLine(const std::string& text) {
    size_t longest = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

}  // namespace

RecordWriter::RecordWriter(IAppendFile& file, RecordSetup setup)
    : file_(file), setup_(std::move(setup)) {}

bool RecordWriter::Write(const std::string& bytes, bool isEnd, std::string* error) {
    if (failed_) {
        *error = "the record was not written on after an earlier failure";
        return false;
    }
    // Room is kept for the end line.
    const std::uint64_t room = kMaxRecordBytes - (isEnd ? 0 : sizeof "end\n");
    if (bytes_ + bytes.size() > room) {
        failed_ = true;
        *error = "the record is full (" + std::to_string(kMaxRecordBytes >> 20) + " MiB)";
        return false;
    }
    if (!file_.Append(bytes, error)) {
        failed_ = true;
        return false;
    }
    // Counted only once the append succeeded; this total is what the size bound is checked
    // against.
    bytes_ += bytes.size();
    return true;
}

bool RecordWriter::Add(const RecordEntry& entry, std::string* error) {
    if (finished_) {
        *error = "the record is finished";
        return false;
    }
    if (entries_ >= kMaxRecordEntries) {
        failed_ = true;
        *error = "the record is full (" + std::to_string(kMaxRecordEntries) + " lines)";
        return false;
    }
    std::string bytes;
    if (!header_written_) {
        bytes = FormatRecordHeader(setup_);
        if (LongestLine(bytes) > kMaxRecordLineBytes) {
            failed_ = true;
            *error = "a deck text is too long for the record";
            return false;
        }
    }
    std::string line = FormatRecordEntry(entry);
    // The closing line feed is taken off, as LongestLine also leaves it out.
    if (line.size() - 1 > kMaxRecordLineBytes) {
        failed_ = true;
        *error =
            "a line of " + std::to_string(entry.line.size()) + " bytes is too long for the record";
        return false;
    }
    bytes += line;
    if (!Write(bytes, false, error))
        return false;
    header_written_ = true;
    ++entries_;
    return true;
}

bool RecordWriter::Finish(std::string* error) {
    if (finished_)
        return true;
    // Set before writing, so the end line is attempted only once.
    finished_ = true;
    if (!header_written_)
        return true;  // nothing was ever written: no file content to end
    if (!Write(std::string(kRecordEndLine) + "\n", true, error))
        return false;
    return file_.Sync(error);
}

}  // namespace tabrillo
