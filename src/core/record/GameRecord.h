#pragma once

// The game record's text form: a header with the setup, then one line per executed command
// line. Written down for users in doc/game-record.md.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/table/LineOrigin.h"
#include "core/table/Types.h"

namespace tabrillo {

class Table;

inline constexpr const char* kRecordMagic = "tabrillo-record";
// Version 2 adds the header line "table": the game went on from a table both sides took.
// Version 3 adds the header line "chance" and the commitments of drawn lines ("C" lines).
// A record is written in the lowest version that holds what it has, so older readers still
// read the others.
inline constexpr int kRecordVersion = 3;
inline constexpr const char* kRecordExtension = "tabrec";
inline constexpr const char* kRecordEndLine = "end";

// Bounds shared by the writer and the reader, so the reader takes whatever the writer wrote.
// A line from the peer is at most 1 MiB and escaping at most quadruples it.
inline constexpr std::size_t kMaxRecordLineBytes = std::size_t{5} << 20;
inline constexpr std::size_t kMaxRecordEntries = 2'000'000;
inline constexpr std::uint64_t kMaxRecordBytes = std::uint64_t{256} << 20;

// How a recorded game began.
struct RecordSetup {
    Int16 mode = kModeSolitaire;  // kModeConnected or kModeSolitaire
    Int16 localPid = 1;
    Int16 firstPid = 1;   // the player who took turn 1
    std::string started;  // local wall-clock time, ISO 8601 with the UTC offset
    // The deck texts exactly as the table loaded them, player 1's first; deck2 "" in solitaire.
    std::string deck1;
    std::string deck2;
    // "" or the canonical dump (face-down cards named) of the table the record starts from:
    // after both sides took one table for both, the game goes on in a record of its own.
    std::string table;
    // Where the game's random results came from, when the drawn forms may be in it: "shared"
    // (drawn by both programs, each with its commitments) or "own" (a game alone, from this
    // computer's random source); "" otherwise (the plain rules: chosen by the program that made
    // the line).
    std::string chance{};
    bool operator==(const RecordSetup&) const = default;
};

inline constexpr const char* kChanceShared = "shared";
inline constexpr const char* kChanceOwn = "own";

// One executed line.
struct RecordEntry {
    LineOrigin origin = LineOrigin::Local;
    std::int64_t ms = 0;  // milliseconds since the record's first line was written
    std::string line;
    // "" or, for a line drawn by both programs, its stream, index and both commitments
    // ("STREAM K C1 C2"), kept on a "C" line just before it.
    std::string chance{};
    bool operator==(const RecordEntry&) const = default;
};

// Backslash escapes for "\", CR, LF, tab and the other control bytes; every other byte as is.
std::string EscapeRecordText(std::string_view raw);
// The inverse; nullopt for a raw control byte or an escape this format does not have.
std::optional<std::string> UnescapeRecordText(std::string_view escaped);

// The header, from the magic line through "lines", each line ended by LF.
std::string FormatRecordHeader(const RecordSetup& setup);
// One entry line ended by LF: origin letter, milliseconds, the escaped line; after its "C" line
// when it has commitments.
std::string FormatRecordEntry(const RecordEntry& entry);
// An entry line without its LF; nullopt and *why when it is damaged.
std::optional<RecordEntry> ParseRecordEntry(std::string_view line, std::string* why);
// A line that starts with "C ": the commitments of the entry after it. nullopt and *why when it
// is damaged.
bool IsChanceLine(std::string_view line);
std::optional<std::string> ParseChanceLine(std::string_view line, std::string* why);

char OriginLetter(LineOrigin origin);

// "2024-05-01T14:03:22+02:00" in local time.
std::string IsoLocalTime(std::chrono::system_clock::time_point when);
// A record's file name without extension: local date and time, then the opponent's name made
// safe for a file name ("2024-05-01_14-03-22_Bob").
std::string RecordFileStem(std::chrono::system_clock::time_point when, std::string_view opponent);
// ASCII letters and digits kept, every other run of bytes one "_", at most 40 characters,
// "opponent" when nothing is left. The name comes from the peer: no path, no dot file.
std::string SanitizeFileNamePart(std::string_view name);

// Resets table and sets it up as the recorded game began: mode, player ids, both decks in
// loading order, turn 1, then the starting table when there is one. False with *error (when
// given) when that table cannot be loaded; the table is then as the decks left it.
bool SetUpRecordedGame(Table& table, const RecordSetup& setup, std::string* error = nullptr);

}  // namespace tabrillo
