/*
 * Splits the canonical JSON dump of a table into labelled parts, hashes the whole and each part,
 * and turns the first unequal part into a phrase for the players. DigestTable builds the hashes,
 * PartDigestLines writes them as message text, PartDigestsIn gathers the peer's, and
 * FirstDifference compares both lists. Parts are paired by position alone, so labels and items
 * must stay parallel and both sides must split in the same order. The scanner finds where values
 * end but does not validate the JSON.
 */
#include "comms/TableDigest.h"

#include <algorithm>
#include <charconv>

#include "comms/Checksums.h"
#include "core/table/Narration.h"
#include "core/table/Table.h"
#include "core/table/TableDump.h"
#include "comms/Words.h"

namespace tabrillo {

namespace {

// Returns s.size() when only blanks are left, so callers test the bound before they read a
// character.
size_t SkipBlanks(std::string_view s, size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
    return i;
}

// The end of the JSON value that starts at i, or npos when it is cut short.
size_t ValueEnd(std::string_view s, size_t i) {
    int depth = 0;
    bool inString = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
                if (depth == 0)
                    return i + 1;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            // With "12}" the scan stops at index 2 and leaves the brace to the caller.
            if (depth == 0)
                return i;  // the end of the enclosing value ends a scalar
            // For {"a":[1]} the depth goes 1, 2, 1, 0 and the result is 9, one past the last
            // brace.
            if (--depth == 0)
                return i + 1;
        } else if (c == ',' && depth == 0) {
            return i;
        }
    }
    // A scalar may run to the end of the text; an open string or bracket there means the value was
    // cut short.
    return depth == 0 && !inString ? s.size() : std::string_view::npos;
}

// Reads a string key at i; npos on failure.
size_t KeyEnd(std::string_view s, size_t i, std::string* key) {
    if (i >= s.size() || s[i] != '"')
        return std::string_view::npos;
    // The end lies one past the closing quote, so the key is two characters shorter than the span:
    // "turn" at 0 ends at 6 and gives 4 characters. Escapes in a key are left as written.
    const size_t end = ValueEnd(s, i);
    if (end == std::string_view::npos)
        return end;
    *key = std::string(s.substr(i + 1, end - i - 2));
    return end;
}

}  // namespace

// Each element of a top-level array becomes its own part, any other value a single one:
// {"turn":1,"cards":[7,8]} gives turn, cards[0] and cards[1]. Text that cannot be split gives an
// empty list, never a partial one.
std::vector<DumpItem> SplitDump(std::string_view dump) {
    std::vector<DumpItem> items;
    size_t i = SkipBlanks(dump, 0);
    if (i >= dump.size() || dump[i] != '{')
        return {};
    i = SkipBlanks(dump, i + 1);
    while (i < dump.size() && dump[i] != '}') {
        std::string key;
        i = KeyEnd(dump, i, &key);
        if (i == std::string_view::npos)
            return {};
        i = SkipBlanks(dump, i);
        if (i >= dump.size() || dump[i] != ':')
            return {};
        i = SkipBlanks(dump, i + 1);
        if (i < dump.size() && dump[i] == '[') {
            i = SkipBlanks(dump, i + 1);
            for (int index = 0; i < dump.size() && dump[i] != ']'; ++index) {
                const size_t end = ValueEnd(dump, i);
                // A stray '}' in an array yields end == i; without this test the loop would stay
                // there and add empty parts forever.
                if (end == std::string_view::npos || end == i)
                    return {};
                items.push_back({key + "[" + std::to_string(index) + "]", dump.substr(i, end - i)});
                i = SkipBlanks(dump, end);
                if (i < dump.size() && dump[i] == ',')
                    i = SkipBlanks(dump, i + 1);
            }
            if (i >= dump.size())
                return {};
            ++i;  // the ']'
        } else {
            const size_t end = ValueEnd(dump, i);
            if (end == std::string_view::npos || end == i)
                return {};
            items.push_back({key, dump.substr(i, end - i)});
            i = end;
        }
        i = SkipBlanks(dump, i);
        if (i < dump.size() && dump[i] == ',')
            i = SkipBlanks(dump, i + 1);
    }
    if (i >= dump.size())
        return {};
    return items;
}

TableDigest DigestTable(const Table& table) {
    TableDigest d;
    d.dump = CanonicalDump(table, false);
    d.whole = Fnv1a64(d.dump);
    // A dump that cannot be split leaves labels and items empty, while whole still covers its
    // text.
    for (DumpItem& item : SplitDump(d.dump)) {
        d.labels.push_back(std::move(item.label));
        d.items.push_back(Fnv1a32(item.text));
    }
    return d;
}

std::string DescribeDumpItem(const Table& table, const std::string& label) {
    const size_t open = label.find('[');
    if (open == std::string::npos) {
        if (label == "turn")
            return "the turn";
        if (label == "mode")
            return "the game mode";
        if (label == "phase")
            return "the turn phase";
        return label;
    }
    const std::string key = label.substr(0, open);
    int index = 0;
    const char* first = label.data() + open + 1;
    // Reading stops at the ']', so "cards[41]" gives 41; without digits the index stays 0.
    std::from_chars(first, label.data() + label.size(), index);
    if (key == "players")
        return "player " + std::to_string(index + 1);
    if (key == "locations" && index >= 0 && index < kBaseLocationCount)
        return LocationName(table, static_cast<Int16>(index));
    // Exile places are numbered on from the base locations, so exile[2] is location
    // kBaseLocationCount + 2.
    if (key == "exile" && index >= 0 && index < kLocationCount - kBaseLocationCount)
        return LocationName(table, static_cast<Int16>(kBaseLocationCount + index));
    if (key == "arrows")
        return "the arrows";
    if (key == "cards") {
        // Card ids start at 1 while the array starts at 0: cards[41] is card 42.
        const int cid = index + 1;
        std::string text = "card " + std::to_string(cid);
        if (table.IsValidCid(cid)) {
            const Card& card = table.CardAt(cid);
            // The phrase ends up in the log, so the name of a card hidden from this player must
            // not appear in it.
            text += " (" + (table.IsFaceHidden(card) ? std::string("a face-down card") : card.Name) +
                    ")";
        }
        return text;
    }
    return label;
}

std::vector<std::string> PartDigestLines(const TableDigest& digest) {
    std::vector<std::string> lines;
    const std::size_t count = digest.items.size();
    std::size_t first = 0;
    // The body runs once even without parts and gives "0 0", so the peer still receives a line.
    do {
        std::string args = std::to_string(count) + " " + std::to_string(first);
        for (std::size_t i = first; i < count && i < first + kPartsPerLine; ++i)
            args += " " + Hex32(digest.items[i]);
        lines.push_back(std::move(args));
        first += kPartsPerLine;
    } while (first < count);
    return lines;
}

bool PartDigestsIn::Take(std::string_view args) {
    std::size_t total = 0;
    std::size_t first = 0;
    // The line must start exactly where the gathered parts end, which rejects gaps, repeats and a
    // changed order. The total may not change between lines.
    if (!ReadNumber(TakeWord(args), &total) || !ReadNumber(TakeWord(args), &first) ||
        total > kMaxParts || first != items_.size() || (total_ && total != *total_))
        return false;
    total_ = total;
    for (std::size_t i = 0; i < kPartsPerLine && items_.size() < total; ++i) {
        const std::string_view word = TakeWord(args);
        std::uint32_t item = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), item, 16);
        // The whole word must be hex that fits 32 bits: "1f" is stored as 31, while "1g" ends the
        // reading of this line.
        if (word.empty() || ec != std::errc() || end != word.data() + word.size())
            break;
        items_.push_back(item);
    }
    return true;
}

void PartDigestsIn::Clear() {
    // Without a stored total, the next comparison may announce a different count.
    total_.reset();
    items_.clear();
}

std::string FirstDifference(const Table& table, const TableDigest& mine,
                            const std::vector<std::uint32_t>& theirs) {
    const std::size_t common = std::min(mine.items.size(), theirs.size());
    std::size_t at = 0;
    while (at < common && mine.items[at] == theirs[at]) ++at;
    // With 5 parts here and 3 equal ones there, at is 3 and our fourth part is named. When all of
    // ours match, no label is left, so the count is named instead.
    if (at < mine.labels.size())
        return DescribeDumpItem(table, mine.labels[at]);
    return "the number of their parts";
}

}  // namespace tabrillo
