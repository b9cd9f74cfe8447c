/*
 * Writes a table as one JSON string whose text depends only on the table's state, so two tables
 * can be compared by comparing strings. CanonicalDump appends players, turn, mode, locations and
 * cards in a fixed order and sends names through JsonQuote. JsonQuote walks the bytes and uses
 * Utf8SequenceLength to decide whether to copy a sequence or escape a single byte.
 */
#include "core/TableDump.h"

#include "core/Table.h"

namespace tabrillo {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0.
size_t Utf8SequenceLength(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    // A sequence cut off by the end of the string counts as invalid, which also keeps the reads
    // below inside s.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        // Every byte after the first must have the form 10xxxxxx. A Latin-1 0xE9 followed by a
        // space fails here and gives 0.
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    }
    const auto c1 = static_cast<unsigned char>(s[i + 1]);
    if (c == 0xE0 && c1 < 0xA0) return 0;   // overlong
    if (c == 0xED && c1 >= 0xA0) return 0;  // surrogate
    if (c == 0xF0 && c1 < 0x90) return 0;   // overlong
    if (c == 0xF4 && c1 >= 0x90) return 0;  // beyond U+10FFFF
    return n;
}

void AppendHex4(std::string& out, unsigned v) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[(v >> 4) & 0xF];
    out += kHex[v & 0xF];
}

}  // namespace

std::string JsonQuote(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            AppendHex4(out, c);
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if (size_t n = Utf8SequenceLength(s, i)) {
            // Valid sequences are copied unescaped, so a UTF-8 e-acute and a lone Latin-1 0xE9
            // byte give different dumps.
            out.append(s, i, n);
            i += n;
        } else {
            AppendHex4(out, c);  // a Latin-1 byte
            ++i;
        }
    }
    out += '"';
    return out;
}

std::string CanonicalDump(const Table& table, bool includeLocalView) {
    std::string out = "{\"players\":[";
    // Player ids start at 1, so Players[0] is not dumped.
    for (int i = 1; i <= 2; ++i) {
        const Player& p = table.Players[static_cast<size_t>(i)];
        if (i > 1) out += ',';
        out += "{\"name\":" + JsonQuote(p.Name) + ",\"life\":" + std::to_string(p.Life) + "}";
    }
    out += "],\"turn\":" + std::to_string(table.TurnNumber);
    out += ",\"mode\":" + std::to_string(table.GameMode);
    if (includeLocalView) {
        out += ",\"localPid\":" + std::to_string(table.LocalPID);
        out += ",\"remotePid\":" + std::to_string(table.RemotePID);
    }
    out += ",\"locations\":[";
    for (int lid = 0; lid < kLocationCount; ++lid) {
        if (lid > 0) out += ',';
        out += '[';
        bool first = true;
        // Card ids keep the order they have in the location, so two tables whose piles differ only
        // in order give different dumps.
        for (Int16 cid : table.Location(lid)) {
            if (!first) out += ',';
            first = false;
            out += std::to_string(cid);
        }
        out += ']';
    }
    out += "],\"cards\":[";
    for (int cid = 1; cid <= table.CardCount(); ++cid) {
        const Card& c = table.CardAt(cid);
        if (cid > 1) out += ',';
        out += "{\"cid\":" + std::to_string(c.Cid) + ",\"name\":" + JsonQuote(c.Name) +
               ",\"owner\":" + std::to_string(c.OwnerPID) +
               ",\"controller\":" + std::to_string(c.ControllerPID) +
               ",\"location\":" + std::to_string(c.Location) +
               ",\"x\":" + std::to_string(c.LocationX) + ",\"y\":" + std::to_string(c.LocationY) +
               ",\"tapped\":" + (c.Tapped ? "true" : "false") + "}";
    }
    out += "]}";
    return out;
}

}  // namespace tabrillo
