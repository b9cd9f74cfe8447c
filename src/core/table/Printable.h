#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tabrillo {

// text with every character that would break or hide a line of the log shown as a visible
// escape: control characters (C0, DEL, and C1 in UTF-8 or as single bytes in other text) and the
// Unicode line and paragraph separators. CR is "\r", LF "\n", tab "\t", any other "\xHH" per
// byte. Both tables show the same text, since the escapes are made from the bytes alone.
std::string Printable(std::string_view text);

// Printable of at most the first maxBytes bytes of text, with "..." when cut.
std::string PrintablePrefix(std::string_view text, std::size_t maxBytes);

}  // namespace tabrillo
