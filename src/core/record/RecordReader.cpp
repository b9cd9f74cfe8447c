/*
 * Indexes a game record in one pass and reads entries back on demand. Open feeds complete lines to
 * TakeLine, which passes them to TakeHeaderLine until "lines" ends the setup, and then notes where
 * entries end in offsets_ and where turns begin in turn_starts_. The entry texts are not kept:
 * ReadEntries fetches them again from the file through those offsets. ReadEntry, EntriesWithin and
 * TurnStart rely on the same index, so Open must have succeeded first.
 */
#include "core/record/RecordReader.h"

#include <algorithm>
#include <string_view>

namespace tabrillo {

namespace {

// PlayerOrMode's number is stored as the mode without translation, so other constant values would
// change the meaning of files already written.
static_assert(kModeConnected == 1 && kModeSolitaire == 2, "the record writes modes as numbers");

// Smaller than the longest line allowed, so a line may span several chunks; Open collects it in
// pending.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
constexpr int kMaxHeaderLines = 64;

// The executor's command word: the text before the first space, once leading spaces are gone.
bool IsNextTurn(std::string_view line) {
    // "  nextturn x" counts as a new turn; "nextturnx" and a line of spaces do not.
    const size_t b = line.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return false;
    line.remove_prefix(b);
    return line.substr(0, line.find(' ')) == "nextturn";
}

// Matches the exact text, so "01" or "1 " is refused.
std::optional<Int16> PlayerOrMode(std::string_view value) {
    if (value == "1")
        return 1;
    if (value == "2")
        return 2;
    return std::nullopt;
}

}  // namespace

// Returns false only when the setup cannot be used. Damage after the setup goes to stop_ instead,
// and Open returns true with the entries before it still readable.
bool RecordReader::Open(std::string* error) {
    setup_ = {};
    in_header_ = true;
    have_magic_ = have_mode_ = have_local_ = have_first_ = have_deck1_ = ended_ = false;
    chance_pending_ = false;
    header_lines_ = 0;
    file_line_ = 0;
    offsets_.clear();
    turn_starts_.clear();
    stop_.reset();

    const std::uint64_t size = file_.Size();
    const std::uint64_t limit = std::min<std::uint64_t>(size, kMaxRecordBytes);
    if (size == 0) {
        *error = "not a game record (the file is empty)";
        return false;
    }
    std::string chunk;
    std::string pending;  // a line that runs on past the chunk read last
    std::uint64_t pendingStart = 0;
    std::uint64_t pos = 0;
    bool done = false;
    // Ends the scan but keeps the index built so far.
    auto stopAt = [&](std::uint64_t line, std::string reason) {
        stop_ = RecordStop{line, std::move(reason)};
        done = true;
    };
    while (!done && pos < limit) {
        std::string readError;
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(kChunkBytes, limit - pos));
        if (!file_.ReadAt(pos, n, &chunk, &readError)) {
            if (in_header_) {
                *error = readError;
                return false;
            }
            // file_line_ counts completed lines, so the line being read is one further on.
            stopAt(file_line_ + 1, "the file cannot be read: " + readError);
            break;
        }
        if (chunk.empty())
            break;  // the file became shorter
        std::size_t start = 0;
        while (!done) {
            const std::size_t nl = chunk.find('\n', start);
            const std::size_t end = nl == std::string::npos ? chunk.size() : nl;
            // Set only while nothing is carried over, so a line that spans chunks keeps its true
            // start. One starting at byte 1,048,000 leaves 576 bytes of the first chunk in pending
            // and still has offset 1,048,000.
            if (pending.empty())
                pendingStart = pos + start;
            // Checked before anything is appended, so pending cannot grow past the limit in a file
            // without line ends.
            if (pending.size() + (end - start) > kMaxRecordLineBytes) {
                const std::string reason =
                    "the line is longer than " + std::to_string(kMaxRecordLineBytes >> 20) + " MiB";
                if (in_header_) {
                    *error = "line " + std::to_string(file_line_ + 1) + ": " + reason;
                    return false;
                }
                stopAt(file_line_ + 1, reason);
                break;
            }
            if (nl == std::string::npos) {
                pending.append(chunk, start, std::string::npos);
                break;
            }
            std::string_view line;
            if (pending.empty()) {
                // A line that lies within one chunk is viewed in place without a copy. The view
                // points into chunk or pending, so TakeLine must be done with it before pending is
                // cleared.
                line = std::string_view(chunk).substr(start, end - start);
            } else {
                pending.append(chunk, start, end - start);
                line = pending;
            }
            ++file_line_;
            if (TakeLine(line, pendingStart, error) == Take::Stop) {
                // TakeLine has filled *error for a bad header line; after the header it has filled
                // stop_ instead.
                if (in_header_)
                    return false;
                done = true;
            }
            pending.clear();
            start = nl + 1;
        }
        // Advances by what was really read, since ReadAt may return less than n.
        pos += chunk.size();
    }
    const std::string tooLarge =
        "the record is larger than " + std::to_string(kMaxRecordBytes >> 20) + " MiB";
    // A complete "C" line at the end of the file is half an entry, so the stop names that line.
    if (!done && pending.empty() && chance_pending_) {
        stopAt(chance_line_, "the line is cut off (the program ended while writing it)");
    }
    if (!done && !pending.empty()) {
        if (in_header_) {
            *error = "the record ends before its setup is complete";
            return false;
        }
        // When a "C" line came before the unfinished line, the entry began there, so its number is
        // given.
        stopAt(chance_pending_ ? chance_line_ : file_line_ + 1,
               size > limit ? tooLarge
                            : "the line is cut off (the program ended while writing it)");
    }
    // Reached when the lines that were read are complete but "lines" was not among them.
    if (in_header_) {
        *error = have_magic_ ? "the record ends before its setup is complete" : "not a game record";
        return false;
    }
    // The limit fell exactly between two lines, so no unfinished line has reported the size yet.
    if (!done && size > limit)
        stopAt(file_line_ + 1, tooLarge);
    return true;
}

RecordReader::Take RecordReader::TakeLine(std::string_view line, std::uint64_t offset,
                                          std::string* error) {
    if (in_header_) {
        if (!TakeHeaderLine(line, error)) {
            *error = "line " + std::to_string(file_line_) + ": " + *error;
            return Take::Stop;
        }
        if (!in_header_) {
            // The first offset is the byte after the header. From then on offsets_ holds one
            // element more than there are entries: entry i runs from offsets_[i] to offsets_[i +
            // 1]. With a header of 100 bytes and entries of 20 and 30, it is 100, 120, 150.
            offsets_.push_back(offset + line.size() + 1);
            // Turn 1 starts at entry 0, even before any entry exists.
            turn_starts_.push_back(0);
            header_lines_ = file_line_;
        }
        return Take::Go;
    }
    if (ended_) {
        stop_ = RecordStop{file_line_, "a line follows the end of the record"};
        return Take::Stop;
    }
    if (IsChanceLine(line)) {
        std::string why;
        if (chance_pending_) {
            stop_ = RecordStop{file_line_, "the line is damaged (commitments without their line)"};
            return Take::Stop;
        }
        if (!ParseChanceLine(line, &why)) {
            stop_ = RecordStop{file_line_, "the line is damaged (" + why + ")"};
            return Take::Stop;
        }
        // No offset is added for the "C" line, so the entry's span starts with it and covers both
        // lines.
        chance_pending_ = true;  // the entry is this line and the next
        chance_line_ = file_line_;
        return Take::Go;
    }
    if (line == kRecordEndLine) {
        if (chance_pending_) {
            stop_ = RecordStop{file_line_, "the line is damaged (commitments without their line)"};
            return Take::Stop;
        }
        ended_ = true;
        return Take::Go;
    }
    if (EntryCount() >= kMaxRecordEntries) {
        stop_ = RecordStop{file_line_, "the record holds more than " +
                                           std::to_string(kMaxRecordEntries) + " lines"};
        return Take::Stop;
    }
    std::string why;
    const std::optional<RecordEntry> entry = ParseRecordEntry(line, &why);
    if (!entry) {
        stop_ = RecordStop{file_line_, "the line is damaged (" + why + ")"};
        return Take::Stop;
    }
    offsets_.push_back(offset + line.size() + 1);
    chance_pending_ = false;
    // The offset was added just above, so EntryCount() already includes this line and the new turn
    // starts at the entry after it. A "nextturn" at index 4 makes the next turn start at 5.
    if (IsNextTurn(entry->line))
        turn_starts_.push_back(EntryCount());
    return Take::Go;
}

bool RecordReader::TakeHeaderLine(std::string_view line, std::string* error) {
    if (!have_magic_) {
        const std::string magic = std::string(kRecordMagic) + " ";
        if (line.substr(0, magic.size()) != magic) {
            *error = "not a game record";
            return false;
        }
        const std::string_view version = line.substr(magic.size());
        int v = 0;
        for (char c : version) {
            // The bound is tested before multiplying: v is at most 100000 here and so at most
            // 1000009 afterwards, which an int holds however many digits follow.
            if (c < '0' || c > '9' || v > 100000) {
                *error = "not a game record";
                return false;
            }
            v = v * 10 + (c - '0');
        }
        if (version.empty() || v < 1) {
            *error = "not a game record";
            return false;
        }
        if (v > kRecordVersion) {
            *error = "the record was made by a newer Tabrillo (record version " +
                     std::to_string(v) + ")";
            return false;
        }
        have_magic_ = true;
        return true;
    }
    if (file_line_ > static_cast<std::uint64_t>(kMaxHeaderLines)) {
        *error = "the setup is longer than " + std::to_string(kMaxHeaderLines) + " lines";
        return false;
    }
    if (line == "lines") {
        // "first" is not required; without it firstPid keeps its default of 1.
        if (!have_mode_ || !have_local_ || !have_deck1_) {
            *error = "the setup lacks its mode, local player or first deck";
            return false;
        }
        if (setup_.mode == kModeSolitaire && setup_.localPid != 1) {
            *error = "a solitaire game is played by player 1";
            return false;
        }
        if (setup_.mode == kModeSolitaire)
            setup_.deck2.clear();  // solitaire has no second deck
        in_header_ = false;
        return true;
    }
    const size_t space = line.find(' ');
    // With no space in the line, substr takes all of it as the key, and the value is empty.
    const std::string_view key = line.substr(0, space);
    const std::string_view value =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    auto text = [&](std::string* into) {
        std::optional<std::string> v = UnescapeRecordText(value);
        if (!v) {
            *error = std::string(key) + ": bad escape or control character";
            return false;
        }
        *into = std::move(*v);
        return true;
    };
    auto number = [&](Int16* into, bool* seen) {
        if (*seen) {
            *error = "the setup names " + std::string(key) + " twice";
            return false;
        }
        const std::optional<Int16> v = PlayerOrMode(value);
        if (!v) {
            *error = std::string(key) + " must be 1 or 2";
            return false;
        }
        *into = *v;  // modes 1 and 2 are kModeConnected and kModeSolitaire
        *seen = true;
        return true;
    };
    if (key == "mode")
        return number(&setup_.mode, &have_mode_);
    if (key == "local")
        return number(&setup_.localPid, &have_local_);
    if (key == "first")
        return number(&setup_.firstPid, &have_first_);
    if (key == "started")
        return text(&setup_.started);
    if (key == "deck1") {
        have_deck1_ = true;
        return text(&setup_.deck1);
    }
    if (key == "deck2")
        return text(&setup_.deck2);
    if (key == "table")
        return text(&setup_.table);
    if (key == "chance")
        return text(&setup_.chance);
    // A later minor addition: the lines a reader does not know carry nothing it needs.
    return true;
}

bool RecordReader::ReadEntries(std::size_t first, std::size_t count, std::vector<RecordEntry>* out,
                               std::string* error) {
    out->clear();
    // Written as a subtraction because first + count could wrap around; the first test keeps the
    // subtraction from going below zero.
    if (first > EntryCount() || count > EntryCount() - first) {
        *error = "no such line in the record";
        return false;
    }
    if (count == 0)
        return true;
    const std::uint64_t begin = offsets_[first];
    // The extra element in offsets_ makes this index valid even for the last entry.
    const std::uint64_t end = offsets_[first + count];
    std::string bytes;
    if (!file_.ReadAt(begin, static_cast<std::size_t>(end - begin), &bytes, error))
        return false;
    // ReadAt succeeds with fewer bytes at the end of the file, so a short result means the file
    // has shrunk since Open.
    if (bytes.size() != end - begin) {
        *error = "the record changed since it was opened";
        return false;
    }
    out->reserve(count);
    std::string_view rest(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        size_t nl = rest.find('\n');
        std::string why;
        std::optional<std::string> chance;
        // Open took these lines as well formed, so whatever fails to parse here is reported as a
        // changed file.
        if (nl != std::string_view::npos && IsChanceLine(rest.substr(0, nl))) {
            chance = ParseChanceLine(rest.substr(0, nl), &why);
            rest.remove_prefix(nl + 1);
            // Damaged commitments are turned into "no line end", which leads to the error below
            // instead of an entry without its commitments.
            nl = chance ? rest.find('\n') : std::string_view::npos;
        }
        std::optional<RecordEntry> entry = nl == std::string_view::npos
                                               ? std::nullopt
                                               : ParseRecordEntry(rest.substr(0, nl), &why);
        if (!entry) {
            *error = "the record changed since it was opened";
            // The caller gets the whole range or nothing.
            out->clear();
            return false;
        }
        if (chance)
            entry->chance = std::move(*chance);
        out->push_back(std::move(*entry));
        rest.remove_prefix(nl + 1);
    }
    return true;
}

bool RecordReader::ReadEntry(std::size_t index, RecordEntry* out, std::string* error) {
    std::vector<RecordEntry> one;
    if (!ReadEntries(index, 1, &one, error))
        return false;
    *out = std::move(one.front());
    return true;
}

// Tells how many entries from first on fit into maxBytes of file, "C" lines included. An entry
// larger than the budget still counts as one, so a caller paging through the record moves on.
std::size_t RecordReader::EntriesWithin(std::size_t first, std::size_t maxCount,
                                         std::uint64_t maxBytes) const {
    if (first >= EntryCount())
        return 0;
    // The minimum is taken on the remaining count, so a huge maxCount cannot overflow the sum.
    const std::size_t last = first + std::min(maxCount, EntryCount() - first);
    // The first entry past the budget, found among the sorted offsets.
    const auto begin = offsets_.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = offsets_.begin() + static_cast<std::ptrdiff_t>(last) + 1;
    // The search starts at begin + 1, the end of the first entry. With offsets 100, 120, 150 and a
    // budget of 30 from entry 0, the first offset past 130 is 150 at position 2, so one entry
    // fits.
    const auto past = std::upper_bound(begin + 1, end, offsets_[first] + maxBytes);
    return std::max<std::size_t>(1, static_cast<std::size_t>(past - begin) - 1);
}

std::size_t RecordReader::TurnStart(int turn) const {
    if (turn_starts_.empty())
        return 0;
    // Turns are numbered from 1. Turn 0 or less gives the first turn and a number past the end
    // gives the last one.
    const int t = std::clamp(turn, 1, TurnCount());
    return turn_starts_[static_cast<size_t>(t - 1)];
}

}  // namespace tabrillo
