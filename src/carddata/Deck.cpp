/*
 * Holds a deck as an ordered list and moves it between memory and the deck file. Reading sends
 * each entry line through AddCard, so repeated names are merged on the way in, and saving builds
 * the whole content before it replaces the file. Walking and editing share one 1-based cursor,
 * which GetFirst, GetNext and GetAt set. MoveTo, CardName and CardQty act on the entry there, and
 * the edits change the list beneath the cursor without moving it.
 */
#include "carddata/Deck.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "carddata/AtomicFile.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

Int16 SaturatedSum(Int16 a, Int16 b) {
    // Added as int, where two 16-bit values cannot overflow, and then clamped: 32767 + 1 gives
    // 32767, not -32768.
    int s = int{a} + int{b};
    s = std::clamp(s, int{std::numeric_limits<Int16>::min()},
                   int{std::numeric_limits<Int16>::max()});
    return static_cast<Int16>(s);
}

// Reads a whole file, reporting why it could not.
Result ReadFile(const std::string& path, std::string* out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Result::Error(path + ": cannot open: " + std::strerror(errno));
    }
    std::string data;
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // errno is saved first, because close may change it before the message is made.
            int err = errno;
            ::close(fd);
            return Result::Error(path + ": cannot read: " + std::strerror(err));
        }
        if (n == 0) {
            break;
        }
        // Compares with the room left rather than with a sum. data never grows past the limit, so
        // the subtraction cannot wrap around.
        if (static_cast<std::size_t>(n) > kMaxDeckFileBytes - data.size()) {
            ::close(fd);
            return Result::Error(path + ": the file is too large for a deck (over " +
                                 std::to_string(kMaxDeckFileBytes >> 20) + " MiB)");
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    *out = std::move(data);
    return Result::Ok();
}

}  // namespace

bool SameCardName(std::string_view a, std::string_view b) {
    // The size test must come first: std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldAscii(x) == FoldAscii(y);
           });
}

// The cursor keeps its value here and in ReadContent, so a walk has to begin with GetFirst or
// GetAt.
void Deck::InitNew() {
    Filename.clear();
    Comments.clear();
    entries_.clear();
}

Result Deck::OpenFile(const std::string& nam) {
    std::string content;
    if (Result r = ReadFile(nam, &content); !r) {
        return r;
    }
    ReadContent(content, nam);
    return Result::Ok();
}

void Deck::ReadContent(std::string_view content, const std::string& nam) {
    Filename = nam;
    Comments.clear();
    entries_.clear();
    for (std::string_view raw : SplitDeckFileLines(content)) {
        DeckLine line = ParseDeckLine(raw);
        switch (line.kind) {
            case DeckLine::Kind::Skip:
                break;
            case DeckLine::Kind::Comment:
                Comments += line.text;
                Comments += "\r\n";
                break;
            case DeckLine::Kind::Entry:
                // AddCard merges by name, so "2 Forest" followed by "1 forest" leaves one entry,
                // "forest" with 3, at the end of the list.
                AddCard(line.text, line.quantity);
                break;
        }
    }
    // Drops the line end added after the last comment, and with it any empty comment lines at the
    // end. The bare "//" that FileContent writes for a deck without comments thus leaves Comments
    // empty.
    while (Comments.size() >= 2 && Comments.compare(Comments.size() - 2, 2, "\r\n") == 0) {
        Comments.resize(Comments.size() - 2);
    }
}

std::optional<std::string> Deck::FileContent(std::string* error) const {
    // The content begins with a comment line even when there are no comments. Comments of "a\nb"
    // come out as "//a\r\n//b\r\n".
    std::string out = "//";
    // Any line end in the comments starts a new comment line; a lone CR or LF written as it
    // stands would turn the rest of that comment into an entry line on the next read.
    for (std::size_t i = 0; i < Comments.size(); ++i) {
        char c = Comments[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < Comments.size() && Comments[i + 1] == '\n') {
                ++i;
            }
            out += "\r\n//";
        } else {
            out += c;
        }
    }
    out += "\r\n";
    for (const DeckEntry& e : entries_) {
        if (e.Name.find_first_of("\r\n") != std::string::npos) {
            if (error) {
                *error = "the card name \"" + e.Name + "\" holds a line break";
            }
            return std::nullopt;
        }
        out += std::to_string(e.Qty);
        out += ' ';
        out += e.Name;
        out += "\r\n";
    }
    return out;
}

Result Deck::SaveFile() {
    std::string error;
    std::optional<std::string> content = FileContent(&error);
    // The cursor moves before anything can fail, so it ends up past the list after a failed save
    // too. With 3 entries it becomes 4.
    cursor_ = static_cast<Int16>(std::min(Count() + 1, int{std::numeric_limits<Int16>::max()}));
    if (Filename.empty()) {
        return Result::Error("the deck has no file name");
    }
    if (!content) {
        return Result::Error(Filename + ": cannot save: " + error);
    }
    return ReplaceFileContents(Filename, *content);
}

void Deck::AddCard(const std::string& nam, std::optional<double> num) {
    Int16 qty = num ? RoundToInt16Saturated(*num) : Int16{1};
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const DeckEntry& e) { return SameCardName(e.Name, nam); });
    if (it != entries_.end()) {
        // The sum may be zero or negative, and the entry is kept all the same: 2 copies and then
        // -2 leave an entry of 0. Only CardQty(0) removes one.
        qty = SaturatedSum(it->Qty, qty);
        entries_.erase(it);
    }
    entries_.push_back({nam, qty});
}

bool Deck::GetFirst() {
    cursor_ = 1;
    return !entries_.empty();
}

bool Deck::GetNext() {
    // Stops at the 16-bit maximum instead of wrapping to a negative position. The lower bound
    // below matters because GetAt accepts any value, negative ones included.
    if (cursor_ < std::numeric_limits<Int16>::max()) {
        ++cursor_;
    }
    return cursor_ >= 1 && cursor_ <= Count();
}

void Deck::MoveTo(Int16 ndx) {
    if (ndx == cursor_ || ndx < 1) {
        return;
    }
    DeckEntry moved = std::move(AtCursor());
    entries_.erase(entries_.begin() + (cursor_ - 1));
    // ndx counts in the list after the removal. For A B C D with the cursor at 1, MoveTo(3) leaves
    // B C D and inserts before D, giving B C A D. The cursor stays at 1 and now points at B.
    if (ndx <= Count()) {
        entries_.insert(entries_.begin() + (ndx - 1), std::move(moved));
    } else {
        entries_.push_back(std::move(moved));
    }
}

DeckEntry& Deck::AtCursor() {
    // at() throws std::out_of_range for a cursor outside the list; a cursor of 0 turns into a huge
    // index and is caught as well. The edits call this before they erase anything.
    return entries_.at(static_cast<std::size_t>(cursor_ - 1));
}
const DeckEntry& Deck::AtCursor() const {
    return entries_.at(static_cast<std::size_t>(cursor_ - 1));
}

const std::string& Deck::CardName() const {
    return AtCursor().Name;
}
Int16 Deck::CardQty() const {
    return AtCursor().Qty;
}

void Deck::CardQty(Int16 q) {
    DeckEntry e = std::move(AtCursor());
    // The cursor stays put while the entry leaves its place, so it then points at the entry that
    // followed. For A B C at position 1, a new quantity gives B C A with the cursor on B.
    entries_.erase(entries_.begin() + (cursor_ - 1));
    if (q != 0) {
        e.Qty = q;
        entries_.push_back(std::move(e));
    }
}

}  // namespace tabrillo
