#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "carddata/ByteCoding.h"
#include "carddata/Result.h"
#include "core/table/CardDatabase.h"

namespace tabrillo {

// The card database file: a 32-bit index position P, records from position 5, then at P the
// entry count N and N (name, record position) entries sorted byte-wise. Positions are 1-based.
namespace cardinfo {
inline constexpr std::int16_t kTypeNull = 1;
inline constexpr std::int16_t kTypeText = 8;
inline constexpr std::int16_t kMinBorder = 1;
inline constexpr std::int16_t kMaxBorder = 8;
inline constexpr std::size_t kFirstRecordOffset = 4;
inline constexpr std::size_t kMaxText = 0xFFFF;
// Four text fields, three nullable texts with their type codes, and the border.
inline constexpr std::size_t kMaxRecordSize = 7 * (2 + kMaxText) + 3 * 2 + 2;
// A name length and a position: the smallest index entry.
inline constexpr std::size_t kMinIndexEntrySize = 6;
}  // namespace cardinfo

enum class RecordFault { None, Truncated, TypeCode, Border };

struct RecordDecode {
    RecordFault fault = RecordFault::None;
    std::size_t offset = 0;  // where the fault lies, relative to the record's first byte
    int value = 0;           // the offending type or border code
};

// Decodes one record from the front of reader. out may be null to check the record without
// copying it; *name (if given) views the record's name inside the reader's bytes.
RecordDecode DecodeCardRecord(coding::ByteReader& reader, CardInfoRecord* out,
                              std::string_view* name);

void EncodeCardRecord(const CardInfoRecord& record, std::string& out);

// True when a sorts before b in the index: byte by byte as unsigned codes, a prefix first.
inline bool IndexNameLess(std::string_view a, std::string_view b) {
    return a.compare(b) < 0;
}

// Checks what a record needs to be stored and to be usable in a deck file.
Result CheckCardRecord(const CardInfoRecord& record);

// The whole file for records (any order): checked, sorted, records in index order from
// position 5. Fails on no records, a repeated name or a record CheckCardRecord refuses.
Result EncodeCardInfoFile(std::vector<CardInfoRecord> records, std::string* out);

// EncodeCardInfoFile written to path through a temporary file; path is untouched on failure.
Result WriteCardInfoFile(const std::string& path, std::vector<CardInfoRecord> records);

// A name for messages: quoted, cut to a readable length, control characters as escapes.
std::string QuoteForMessage(std::string_view name);

}  // namespace tabrillo
