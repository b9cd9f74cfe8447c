/*
 * Opens a card database file, checks it and then serves lookups and iteration by reading single
 * records from disk. DBFilename reads the head, loads the index block in one piece, checks its
 * entries and, in Checked mode, decodes the record behind each; the index becomes part of the
 * object only when all that passes. GetCardInfo finds a name by binary search and the iteration
 * methods step a cursor, and they load records through LoadEntry, which fills the current record.
 * Positions stored in the file count from 1 and offsets in the code from 0, hence the conversions
 * by one.
 */
#include "carddata/CardInfoDB.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "carddata/ByteCoding.h"
#include "carddata/CardInfoFormat.h"
#include "core/text/Text.h"

namespace tabrillo {
namespace {

using coding::ByteReader;

// Reads up to n bytes at offset; fewer only at the end of the file. -1 on an I/O error.
ssize_t ReadAt(int fd, unsigned char* buf, std::size_t n, std::size_t offset) {
    // pread may give less than asked, so the loop goes on from buf + done: 200 bytes of a wanted
    // 512 lead to a second call for 312 at offset + 200.
    std::size_t done = 0;
    while (done < n) {
        ssize_t got = ::pread(fd, buf + done, n - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

// The walk over all records in DBFilename fills its window 1 MiB at a time.
constexpr std::size_t kCheckChunk = 1 << 20;
// Most records fit in this many bytes; a longer one costs a second read.
constexpr std::size_t kSmallRecord = 512;
constexpr std::size_t kLookupChunk = kSmallRecord;

// The byte position a reader counts, from 1.
std::string Pos(std::size_t offset) {
    return std::to_string(offset + 1);
}

// A window of the record area [0, limit) read in large chunks, so walking every record costs a
// few reads rather than one per record.
class RecordWindow {
  public:
    // buf is borrowed and must outlive the window. It only grows, so LoadEntry can pass the same
    // one each time. Views point into it and end with the next read.
    RecordWindow(int fd, std::size_t limit, std::size_t chunk, std::vector<unsigned char>& buf)
        : fd_(fd), limit_(limit), chunk_(chunk), buf_(buf) {}

    // Views the bytes from off on, at least min(want, limit - off) of them unless the file
    // ended early. False on an I/O error.
    bool View(std::size_t off, std::size_t want, ByteReader* out) {
        // off must not exceed limit_, or the subtraction wraps; DBFilename refuses positions past
        // the records for that reason. Near the end need shrinks: with limit_ 10,000, off 9,900
        // and want 512 it is 100.
        std::size_t need = std::min(want, limit_ - off);
        // A record that crosses the window's end, or lies before its start, begins a new window at
        // its own offset, so records may be asked for in any order.
        if (!(off >= start_ && off + need <= start_ + len_)) {
            std::size_t size = std::min(std::max(need, chunk_), limit_ - off);
            if (buf_.size() < size) {
                buf_.resize(size);
            }
            ssize_t got = ReadAt(fd_, buf_.data(), size, off);
            if (got < 0) {
                // The buffer may be partly overwritten, so the window is emptied and the next View
                // reads again.
                start_ = len_ = 0;
                return false;
            }
            start_ = off;
            len_ = static_cast<std::size_t>(got);
        }
        *out = ByteReader(buf_.data() + (off - start_), start_ + len_ - off);
        return true;
    }

    // Decodes the record at off, reading more when the first view was too short.
    bool Decode(std::size_t off, CardInfoRecord* rec, std::string_view* name, RecordDecode* res) {
        ByteReader r(nullptr, 0);
        if (!View(off, kSmallRecord, &r)) {
            return false;
        }
        std::size_t seen = r.remaining();
        *res = DecodeCardRecord(r, rec, name);
        // Truncated may only mean that the view was too short. With limit_ 10,000, a view from
        // 9,700 holds 300 bytes and reaches the limit, so the fault stands; otherwise the record
        // is decoded again from its start.
        if (res->fault == RecordFault::Truncated && off + seen < limit_) {
            if (!View(off, cardinfo::kMaxRecordSize, &r)) {
                return false;
            }
            *res = DecodeCardRecord(r, rec, name);
        }
        return true;
    }

  private:
    int fd_;
    std::size_t limit_;
    std::size_t chunk_;
    std::vector<unsigned char>& buf_;
    std::size_t start_ = 0;
    std::size_t len_ = 0;
};

}  // namespace

CardInfoDB::~CardInfoDB() {
    Close();
}

// fileName_, the current record and the read buffer stay as they are. A second call does nothing
// more, as fd_ is then -1.
void CardInfoDB::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = -1;
    recordsEnd_ = 0;
    index_.reset();
    indexSize_ = 0;
    entries_.clear();
    entries_.shrink_to_fit();
    cursor_ = 0;
}

bool CardInfoDB::DBFilename(const std::string& path, std::string* error, Records records) {
    Close();
    fileName_ = path;
    // The argument is built before the call, so strerror sees errno before Close can change it.
    auto refuse = [&](const std::string& what) {
        if (error) {
            *error = Tr(TABRILLO_TEXT("CardInfoDB", "Card database %1: %2"), {path, what});
        }
        Close();
        return false;
    };

    // Read-only: the program never changes the database, and a missing file must stay missing.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        return refuse(Tr(TABRILLO_TEXT("CardInfoDB", "cannot open: %1"), {std::strerror(errno)}));
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        return refuse(Tr(TABRILLO_TEXT("CardInfoDB", "cannot read: %1"), {std::strerror(errno)}));
    }
    // open with O_RDONLY also succeeds on a folder, and st_size is the length of the content only
    // for a regular file.
    if (!S_ISREG(st.st_mode)) {
        return refuse(Tr(TABRILLO_TEXT("CardInfoDB", "not a regular file")));
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size < 4) {
        return refuse(Tr(TABRILLO_TEXT("CardInfoDB",
                                       "too short (%1 bytes) to hold the index position at byte "
                                       "position 1"),
                         {std::to_string(size)}));
    }

    unsigned char head[4];
    if (ReadAt(fd_, head, 4, 0) != 4) {
        return refuse(
            Tr(TABRILLO_TEXT("CardInfoDB", "cannot read the index position at byte position 1")));
    }
    const std::int32_t p = coding::DecodeI32(head);
    // p is compared as a signed number first, so zero and negative values never reach the cast.
    // The four bytes of the entry count must fit too: in a file of 100 bytes p may be at most 97,
    // since 96 + 4 = 100.
    if (p < static_cast<std::int32_t>(cardinfo::kFirstRecordOffset + 1) ||
        static_cast<std::size_t>(p) - 1 + 4 > size) {
        return refuse(
            Tr(TABRILLO_TEXT("CardInfoDB",
                             "index position %1 (at byte position 1) lies outside the file of "
                             "%2 bytes"),
               {std::to_string(p), std::to_string(size)}));
    }
    const std::size_t indexOff = static_cast<std::size_t>(p) - 1;

    // The index block runs to the end of the file. It is read once and kept: the names are
    // views into it (copying them, and filling the block before reading it, cost more than the
    // reading, 30,000 cards at start-up).
    const std::size_t blockSize = size - indexOff;
    auto block = std::make_unique_for_overwrite<unsigned char[]>(blockSize);
    ssize_t got = ReadAt(fd_, block.get(), blockSize, indexOff);
    // This also catches a file that became shorter after fstat gave its size.
    if (got < 0 || static_cast<std::size_t>(got) != blockSize) {
        return refuse(Tr(TABRILLO_TEXT("CardInfoDB", "cannot read the index at byte position %1"),
                         {Pos(indexOff)}));
    }
    ByteReader r(block.get(), blockSize);
    std::int32_t n = 0;
    // The result needs no test, since the check of p left at least four bytes in the block.
    r.I32(&n);
    if (n < 1) {
        return refuse(
            Tr(TABRILLO_TEXT("CardInfoDB",
                             "the index holds %1 entries (at byte position %2); at least one "
                             "card is needed"),
               {std::to_string(n), Pos(indexOff)}));
    }
    // Bounds n by what the remaining bytes can hold before reserve uses it, so a wrong count
    // cannot ask for a huge allocation.
    if (static_cast<std::size_t>(n) > r.remaining() / cardinfo::kMinIndexEntrySize) {
        return refuse(
            Tr(TABRILLO_TEXT("CardInfoDB",
                             "the index claims %1 entries (at byte position %2) but the file "
                             "can hold at most %3"),
               {std::to_string(n), Pos(indexOff),
                std::to_string(r.remaining() / cardinfo::kMinIndexEntrySize)}));
    }

    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(n));
    std::string_view prev;
    const auto* blockStart = reinterpret_cast<const char*>(block.get());
    const auto nameOf = [&](const Entry& e) {
        return std::string_view(blockStart + e.nameOffset, e.nameLength);
    };
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::size_t at = indexOff + r.offset();
        std::string_view name;
        std::int32_t pos = 0;
        if (!r.Text(&name) || !r.I32(&pos)) {
            return refuse(Tr(TABRILLO_TEXT("CardInfoDB",
                                           "index entry %1 runs past the end of the file at byte "
                                           "position %2"),
                             {std::to_string(i), Pos(at)}));
        }
        // Names must rise strictly, because FindIndex halves its range by their order. prev is a
        // view into block and so stays valid from one round to the next.
        if (i > 1 && !IndexNameLess(prev, name)) {
            return refuse(Tr(
                prev == name ? TABRILLO_TEXT("CardInfoDB",
                                             "index entry %1 %2 repeats the name before it at "
                                             "byte position %3")
                             : TABRILLO_TEXT("CardInfoDB",
                                             "index entry %1 %2 is out of order at byte position "
                                             "%3"),
                {std::to_string(i), QuoteForMessage(name), Pos(at)}));
        }
        // pos counts from 1, so the highest value allowed, indexOff, is the byte just before the
        // index: with the index at offset 200, positions 5 to 200 pass. This keeps every record
        // offset below the limit given to RecordWindow.
        if (pos < static_cast<std::int32_t>(cardinfo::kFirstRecordOffset + 1) ||
            static_cast<std::size_t>(pos) > indexOff) {
            return refuse(
                Tr(TABRILLO_TEXT("CardInfoDB",
                                 "index entry %1 %2 gives record position %3, outside the "
                                 "records (5 to %4), at byte position %5"),
                   {std::to_string(i), QuoteForMessage(name), std::to_string(pos),
                    std::to_string(indexOff), Pos(at)}));
        }
        prev = name;
        // The name is kept as an offset from the start of the block; nameOf here and IndexName
        // later rebuild the view from it.
        entries.push_back({static_cast<std::uint32_t>(name.data() - blockStart),
                           static_cast<std::uint16_t>(name.size()), pos});
    }
    // The entries must fill the block exactly, so a count lower than the entries really present is
    // refused here.
    if (r.remaining() != 0) {
        return refuse(
            Tr(TABRILLO_TEXT("CardInfoDB", "unexpected bytes after the index at byte position %1"),
               {Pos(indexOff + r.offset())}));
    }

    // A lookup has no way to report a damaged record: checked now, or by whoever asked for later.
    if (records == Records::Checked) {
        std::vector<unsigned char> buf;
        RecordWindow window(fd_, indexOff, kCheckChunk, buf);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::size_t off = static_cast<std::size_t>(entries[i].position) - 1;
            std::string_view recName;
            RecordDecode res;
            // With no record given, the fields are parsed but not stored. recName points into buf,
            // so it must be used before the next Decode.
            if (!window.Decode(off, nullptr, &recName, &res)) {
                return refuse(Tr(
                    TABRILLO_TEXT("CardInfoDB", "cannot read the record at byte position %1: %2"),
                    {Pos(off), std::strerror(errno)}));
            }
            const std::string card = QuoteForMessage(nameOf(entries[i]));
            // res.offset counts from the start of the record, so off + res.offset is the place in
            // the file.
            switch (res.fault) {
                case RecordFault::None:
                    break;
                case RecordFault::Truncated:
                    return refuse(
                        Tr(TABRILLO_TEXT("CardInfoDB",
                                         "the record of %1 at byte position %2 runs past the "
                                         "end of the records at byte position %3"),
                           {card, Pos(off), Pos(off + res.offset)}));
                case RecordFault::TypeCode:
                    return refuse(
                        Tr(TABRILLO_TEXT("CardInfoDB",
                                         "the record of %1 has the unknown type code %2 at "
                                         "byte position %3"),
                           {card, std::to_string(res.value), Pos(off + res.offset)}));
                case RecordFault::Border:
                    return refuse(
                        Tr(TABRILLO_TEXT("CardInfoDB",
                                         "the record of %1 has the border code %2, not one of "
                                         "1 to 8, at byte position %3"),
                           {card, std::to_string(res.value), Pos(off + res.offset)}));
            }
            // A well-formed record may still be another card's. LoadEntry would show such an entry
            // as an unknown card without saying why.
            if (recName != nameOf(entries[i])) {
                return refuse(Tr(TABRILLO_TEXT("CardInfoDB",
                                        "index entry %1 %2 points at the record of %3 at byte "
                                        "position %4"),
                          {std::to_string(i + 1), card, QuoteForMessage(recName), Pos(off)}));
            }
        }
    }

    // The index members are set only after the last check, so they never describe a refused file.
    index_ = std::move(block);
    indexSize_ = blockSize;
    entries_ = std::move(entries);
    recordsEnd_ = indexOff;
    return true;
}

std::string_view CardInfoDB::IndexName(int i) const {
    const Entry& e = entries_[static_cast<std::size_t>(i)];
    return std::string_view(reinterpret_cast<const char*>(index_.get()) + e.nameOffset,
                            e.nameLength);
}

std::size_t CardInfoDB::IndexBytes() const {
    return indexSize_ + entries_.capacity() * sizeof(Entry);
}

int CardInfoDB::FindIndex(std::string_view name) const {
    // The search as the lookup has always done it, over 1-based positions lo..hi.
    int lo = 1;
    int hi = Count();
    if (hi < 1) {
        return -1;
    }
    auto at = [&](int k) { return IndexName(k - 1); };
    // When two entries are left, mid equals lo, so lo must jump to hi or the loop would not end.
    // Looking for D among A, C, E: mid 2 is C, so lo becomes 2; mid is 2 again, so lo becomes 3; E
    // is not D, and the result is -1.
    while (true) {
        if (lo == hi) {
            return at(lo) == name ? lo - 1 : -1;
        }
        int mid = (lo + hi) / 2;
        // One byte-wise comparison serves both the equality and the order test.
        int order = at(mid).compare(name);
        if (order == 0) {
            return mid - 1;
        }
        if (order > 0) {
            hi = (hi == mid) ? lo : mid;
        } else {
            lo = (lo == mid) ? hi : mid;
        }
    }
}

// i must lie in 0..Count()-1. The window is new on each call, so no bytes read for an earlier card
// are served again; only the memory of buffer_ is reused.
void CardInfoDB::LoadEntry(int i) {
    const Entry& e = entries_[static_cast<std::size_t>(i)];
    RecordWindow window(fd_, recordsEnd_, kLookupChunk, buffer_);
    RecordDecode res;
    const std::size_t off = static_cast<std::size_t>(e.position) - 1;
    // The name is compared because a file changed on disk can still decode without a fault. A
    // failed decode may have filled current_ in part, so the whole record is replaced.
    if (!window.Decode(off, &current_, nullptr, &res) || res.fault != RecordFault::None ||
        current_.Name != IndexName(i)) {
        // Damaged, or changed since it was checked: the card shows as unknown.
        current_ = UnknownCardRecord(std::string(IndexName(i)));
    }
}

// The iteration cursor is not touched, so a lookup between two steps changes the current record
// but not which card comes next.
void CardInfoDB::GetCardInfo(const std::string& name) {
    int i = FindIndex(name);
    if (i < 0) {
        current_ = UnknownCardRecord(name);
        return;
    }
    LoadEntry(i);
}

void CardInfoDB::GetFirstCardInfo() {
    cursor_ = 1;
    if (Count() >= 1) {
        LoadEntry(0);
    }
}

bool CardInfoDB::GetNextCardInfo() {
    // The cursor stops at Count() + 1, so calls after the end keep returning false. With 3 cards,
    // GetFirstCardInfo loads entry 1, two calls here load 2 and 3, and the next moves the cursor
    // to 4 and fails, leaving card 3 as the current record.
    if (cursor_ <= Count()) {
        ++cursor_;
    }
    if (cursor_ > Count()) {
        return false;
    }
    LoadEntry(cursor_ - 1);
    return true;
}

}  // namespace tabrillo
