#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tabrillo {

class Table;

// Sets table to the table a canonical dump (CanonicalDump with the face-down cards named)
// describes: players, turn, mode, the location lists and every card, database cards looked up
// by name in the table's database and tokens made as a line makes them. The table's own local
// view (LocalPID, RemotePID), picture sizes and generator stay. A dump that is not well formed,
// exceeds the bounds or does not describe a consistent table is refused with the reason in
// *error, and the table is left as it was. Tells the display nothing.
bool LoadDump(Table& table, std::string_view dump, std::string* error);

// The largest dump LoadDump reads: 32767 cards of a few hundred bytes each.
inline constexpr std::size_t kMaxDumpBytes = std::size_t{16} << 20;

}  // namespace tabrillo
