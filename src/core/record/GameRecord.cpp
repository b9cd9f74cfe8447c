/*
 * Converts a game record to and from its line-based text and sets up a table from a record's
 * starting state. FormatRecordHeader writes the setup up to the "lines" marker, and
 * FormatRecordEntry then writes each entry, with a chance line before it if there are commitments.
 * Free text passes through EscapeRecordText, so a line break inside it cannot split a record line.
 * ParseRecordEntry and ParseChanceLine reverse the entry format for one line at a time.
 * SetUpRecordedGame prepares the table on which the entries can be played.
 */
#include "core/record/GameRecord.h"

#include "core/table/TableLoad.h"

#include <cstdio>
#include <ctime>

#include "core/table/Table.h"

namespace tabrillo {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// Larger than any time a game can last, small enough to stay exact in every arithmetic type.
constexpr std::int64_t kMaxMs = std::int64_t{1} << 50;

std::tm LocalTm(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

// The backslash itself is escaped, so UnescapeRecordText can restore the exact bytes. Other
// control characters become two hex digits, for example byte 7 as \x07, and bytes from 0x80 up
// pass unchanged.
std::string EscapeRecordText(std::string_view raw) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(raw.size());
    for (char ch : raw) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (IsControl(c)) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<std::string> UnescapeRecordText(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        const char ch = escaped[i];
        // EscapeRecordText leaves no raw control character, so one found here means the text is
        // damaged. A line must be passed without its line break, including a trailing carriage
        // return.
        if (IsControl(static_cast<unsigned char>(ch)))
            return std::nullopt;
        if (ch != '\\') {
            out += ch;
            continue;
        }
        // A backslash at the very end has nothing to escape and fails.
        if (++i >= escaped.size())
            return std::nullopt;
        switch (escaped[i]) {
            case '\\':
                out += '\\';
                break;
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                if (i + 2 >= escaped.size())
                    return std::nullopt;
                const int hi = HexValue(escaped[i + 1]);
                const int lo = HexValue(escaped[i + 2]);
                if (hi < 0 || lo < 0)
                    return std::nullopt;
                out += static_cast<char>(hi * 16 + lo);
                // Leaves i on the second hex digit; the loop's own step then moves past it.
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

std::string FormatRecordHeader(const RecordSetup& setup) {
    // The version is the lowest that covers the fields used: a chance entry needs 3 even when
    // there is also a table, a table alone needs 2, and a plain setup stays at 1.
    const char* version = !setup.chance.empty() ? "3" : !setup.table.empty() ? "2" : "1";
    std::string out = std::string(kRecordMagic) + " " + version + "\n";
    if (!setup.started.empty())
        out += "started " + EscapeRecordText(setup.started) + "\n";
    out += "mode " + std::to_string(setup.mode) + "\n";
    out += "local " + std::to_string(setup.localPid) + "\n";
    out += "first " + std::to_string(setup.firstPid) + "\n";
    out += "deck1 " + EscapeRecordText(setup.deck1) + "\n";
    if (setup.mode != kModeSolitaire)
        out += "deck2 " + EscapeRecordText(setup.deck2) + "\n";
    if (!setup.table.empty())
        out += "table " + EscapeRecordText(setup.table) + "\n";
    if (!setup.chance.empty())
        out += "chance " + EscapeRecordText(setup.chance) + "\n";
    out += "lines\n";
    return out;
}

// Undo shares the letter L with Local, so an undo line reads back as Local.
char OriginLetter(LineOrigin origin) {
    switch (origin) {
        case LineOrigin::Peer:
            return 'P';
        case LineOrigin::Automation:
            return 'A';
        case LineOrigin::Local:
        case LineOrigin::Undo:  // the record tells only whose the line is
            break;
    }
    return 'L';
}

std::string FormatRecordEntry(const RecordEntry& entry) {
    std::string out;
    out.reserve(entry.line.size() + entry.chance.size() + 32);
    // A negative time is written as 0, since the parser accepts digits only.
    const std::string ms = std::to_string(entry.ms < 0 ? 0 : entry.ms);
    if (!entry.chance.empty())
        out += "C " + ms + " " + EscapeRecordText(entry.chance) + "\n";
    out += OriginLetter(entry.origin);
    out += ' ';
    out += ms;
    out += ' ';
    out += EscapeRecordText(entry.line);
    out += '\n';
    return out;
}

std::optional<RecordEntry> ParseRecordEntry(std::string_view line, std::string* why) {
    auto fail = [&](const char* reason) -> std::optional<RecordEntry> {
        if (why != nullptr)
            *why = reason;
        return std::nullopt;
    };
    // The shortest entry is four characters, such as "L 5 ", which holds an empty line at 5 ms.
    if (line.size() < 4 || line[1] != ' ')
        return fail("not a record line");
    RecordEntry entry;
    switch (line[0]) {
        case 'L':
            entry.origin = LineOrigin::Local;
            break;
        case 'P':
            entry.origin = LineOrigin::Peer;
            break;
        case 'A':
            entry.origin = LineOrigin::Automation;
            break;
        default:
            return fail("unknown origin");
    }
    size_t i = 2;
    std::int64_t ms = 0;
    const size_t digitsStart = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        ms = ms * 10 + (line[i] - '0');
        // Testing after each digit keeps ms at no more than 2^50 before the next multiplication by
        // 10, so a long run of digits is refused before it can overflow.
        if (ms > kMaxMs)
            return fail("time out of range");
        ++i;
    }
    if (i == digitsStart)
        return fail("no time");
    if (i >= line.size() || line[i] != ' ')
        return fail("no space after the time");
    // Exactly one space is skipped, so further leading spaces belong to the text.
    std::optional<std::string> text = UnescapeRecordText(line.substr(i + 1));
    if (!text)
        return fail("bad escape or control character");
    entry.ms = ms;
    entry.line = std::move(*text);
    return entry;
}

bool IsChanceLine(std::string_view line) {
    return line.size() >= 2 && line[0] == 'C' && line[1] == ' ';
}

std::optional<std::string> ParseChanceLine(std::string_view line, std::string* why) {
    if (!IsChanceLine(line)) {
        if (why != nullptr)
            *why = "not a record line";
        return std::nullopt;
    }
    // The same form as an entry's: a time, a space, the escaped text.
    std::string asEntry(line);
    // The origin letter is swapped only to get past ParseRecordEntry's origin check. The origin
    // and time it returns are dropped; just the text is kept.
    asEntry[0] = 'L';
    std::optional<RecordEntry> entry = ParseRecordEntry(asEntry, why);
    if (!entry)
        return std::nullopt;
    if (entry->line.empty()) {
        if (why != nullptr)
            *why = "no commitments";
        return std::nullopt;
    }
    return std::move(entry->line);
}

std::string IsoLocalTime(std::chrono::system_clock::time_point when) {
    const std::tm tm = LocalTm(when);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &tm);
    const long offset = tm.tm_gmtoff / 60;  // minutes east of UTC
    // The sign is printed separately, so the minutes are made positive first: an offset of -210
    // gives "-03:30". The remainder keeps the hours to two digits.
    const int a = static_cast<int>((offset < 0 ? -offset : offset) % (100 * 60));
    char zone[32];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', a / 60, a % 60);
    return std::string(date) + zone;
}

// Keeps ASCII letters and digits and turns each run of other bytes into one underscore, so "Ann
// O'Neil!" becomes "Ann_O_Neil". The underscore is written only when another kept character
// follows, which leaves none at the start or end.
std::string SanitizeFileNamePart(std::string_view name) {
    constexpr size_t kMax = 40;
    std::string out;
    bool gap = false;
    for (char ch : name) {
        const bool keep =
            (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
        if (!keep) {
            gap = true;
            continue;
        }
        if (gap && !out.empty())
            out += '_';
        gap = false;
        out += ch;
        if (out.size() >= kMax)
            break;
    }
    // One step can add both an underscore and a character, taking 39 characters to 41. The cut to
    // 40 then leaves the underscore last, and the loop below removes it.
    if (out.size() > kMax)
        out.resize(kMax);
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? std::string("opponent") : out;
}

// The time has whole seconds, so two games against the same opponent within one second get the
// same stem.
std::string RecordFileStem(std::chrono::system_clock::time_point when, std::string_view opponent) {
    const std::tm tm = LocalTm(when);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d_%H-%M-%S", &tm);
    return std::string(date) + "_" + SanitizeFileNamePart(opponent);
}

// Resets the table before anything can fail, so after a false result the earlier game is gone. The
// error is written only when the starting table cannot be loaded.
bool SetUpRecordedGame(Table& table, const RecordSetup& setup, std::string* error) {
    table.InitTable();
    table.GameMode = setup.mode;
    table.LocalPID = setup.localPid;
    // Player ids are 1 and 2, so 3 minus one gives the other.
    table.RemotePID = static_cast<Int16>(3 - setup.localPid);
    table.LoadDecks(setup.deck1, setup.mode == kModeSolitaire ? std::string() : setup.deck2);
    table.TurnNumber = 1;
    bool ok = true;
    if (!setup.table.empty()) {
        std::string why;
        ok = LoadDump(table, setup.table, &why);
        if (!ok && error != nullptr)
            *error = "the table the record starts from cannot be read: " + why;
        // The field's cards as a display shows a table it did not see built.
        for (int cid = 1; ok && cid <= table.CardCount(); ++cid) {
            const Card& card = table.CardAt(cid);
            if (card.Location != kLidField)
                continue;
            table.Display().CreatePicture(card.Cid, card.LocationX, card.LocationY,
                                          table.SmallCardSize.width, table.SmallCardSize.height);
            table.Display().PaintPicture(card);
        }
        if (ok) {
            // Runs after the loop, when every card on the field has its picture.
            table.RaiseAttachedGroups();
            table.ShowMarks();
        }
    }
    // The status is refreshed on failure as well.
    table.RefreshStatus();
    return ok;
}

}  // namespace tabrillo
