/*
 * Writes a deck as a text list or as a .cod XML file, and converts between a sideboard and the
 * comment lines that store it. Both exports first split the deck's comments with SplitSideboard,
 * so the "SB:" lines come out as a sideboard section and not as comments. JoinSideboard does the
 * reverse for an imported deck. An export that meets text its format cannot hold returns nullopt,
 * and the partly built output is dropped.
 */
#include "carddata/DeckExport.h"

#include <algorithm>

#include "carddata/TextEncoding.h"
#include "carddata/TextTrim.h"

namespace tabrillo {
namespace {

std::vector<std::string_view> CommentLines(std::string_view comments) {
    std::vector<std::string_view> lines;
    if (comments.empty())
        return lines;
    // CR LF, CR and LF each end one line, and whatever follows the last of them is a line too,
    // even when empty: "a\r\n" gives "a" and "". The results are views into comments.
    std::size_t start = 0;
    for (std::size_t i = 0; i < comments.size(); ++i) {
        const char c = comments[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.push_back(comments.substr(start, i - start));
        if (c == '\r' && i + 1 < comments.size() && comments[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(comments.substr(start));
    return lines;
}

// "SB: 2 Name" as FillDeck writes it (any case of "SB", any blanks).
bool ParseSideboardLine(std::string_view line, DeckEntry* out) {
    std::string_view t = TrimBlanks(line);
    if (t.size() < 3 || !SameCardName(t.substr(0, 3), "sb:"))
        return false;
    t = TrimBlanks(t.substr(3));
    std::size_t digits = 0;
    while (digits < t.size() && t[digits] >= '0' && t[digits] <= '9') ++digits;
    // At most five digits are let through, so std::stoi cannot overflow, and the range check below
    // narrows 99999 down to 32767. A blank must follow the count: "SB: 2x Forest" is refused here
    // and stays an ordinary comment.
    if (digits == 0 || digits > 5 || digits == t.size() || (t[digits] != ' ' && t[digits] != '\t'))
        return false;
    const int qty = std::stoi(std::string(t.substr(0, digits)));
    const std::string_view name = TrimBlanks(t.substr(digits));
    if (qty < 1 || qty > 32767 || name.empty())
        return false;
    *out = {std::string(name), static_cast<Int16>(qty)};
    return true;
}

bool HoldsLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// XML 1.0 text: no control characters but tab and line ends, no U+FFFE or U+FFFF. Escapes the
// five markup characters; line ends become LF.
bool AppendXmlText(std::string& out, std::string_view utf8, bool attribute) {
    // On false, out already holds the text before the refused character, so the caller has to give
    // up the whole document.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto u = static_cast<unsigned char>(c);
        // U+FFFE and U+FFFF are EF BF BE and EF BF BF in UTF-8. Both start with EF, so the longer
        // comparisons run only for that byte.
        if (u == 0xEF &&
            (utf8.compare(i, 3, "\xEF\xBF\xBE") == 0 || utf8.compare(i, 3, "\xEF\xBF\xBF") == 0))
            return false;
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\t':
                // An XML parser turns a literal tab or line end inside an attribute into a space;
                // the character references keep them as they are.
                out += attribute ? "&#9;" : "\t";
                break;
            case '\r':
                // Skips the CR of a CR LF pair, so the pair yields one line end and not two.
                if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
                    ++i;
                [[fallthrough]];
            case '\n':
                out += attribute ? "&#10;" : "\n";
                break;
            default:
                if (u < 0x20 || u == 0x7F)
                    return false;
                out += c;
        }
    }
    return true;
}

}  // namespace

std::string AsUtf8(std::string_view bytes) {
    return IsUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);
}

SideboardSplit SplitSideboard(std::string_view comments) {
    SideboardSplit split;
    for (std::string_view line : CommentLines(comments)) {
        DeckEntry entry;
        if (ParseSideboardLine(line, &entry)) {
            // Entries keep the order of their lines, and repeated names are not merged here. A
            // line that only resembles a sideboard entry remains a comment.
            split.sideboard.push_back(std::move(entry));
        } else {
            split.comments.emplace_back(line);
        }
    }
    return split;
}

std::string JoinSideboard(std::string_view comments, const std::vector<DeckEntry>& sideboard) {
    std::string out(comments);
    for (const DeckEntry& e : sideboard) {
        if (e.Qty <= 0)
            continue;
        // The separator goes in front of a line, so empty comments gain no empty first line: 2
        // Forest joined to "" gives "SB: 2 Forest", and joined to "a" gives "a\r\nSB: 2 Forest".
        if (!out.empty())
            out += "\r\n";
        out += "SB: " + std::to_string(e.Qty) + " " + e.Name;
    }
    return out;
}

std::optional<std::string> FormatTextDeckList(const Deck& deck, std::string* error) {
    const SideboardSplit split = SplitSideboard(deck.Comments);
    std::string out;
    for (const std::string& line : split.comments) out += "//" + line + "\r\n";
    auto lines = [&](const std::vector<DeckEntry>& entries) {
        for (const DeckEntry& e : entries) {
            // Entries without copies are skipped before their names are checked, so such a name
            // cannot make the export fail.
            if (e.Qty <= 0)
                continue;
            if (HoldsLineBreak(e.Name)) {
                if (error)
                    *error = "the card name \"" + e.Name + "\" holds a line break";
                return false;
            }
            out += std::to_string(e.Qty) + " " + e.Name + "\r\n";
        }
        return true;
    };
    if (!lines(deck.Entries()))
        return std::nullopt;
    if (!split.sideboard.empty()) {
        // The heading is written only when there is a sideboard. ListReader in the import
        // recognises the same word and puts the lines after it back into the sideboard.
        out += "\r\nSideboard\r\n";
        if (!lines(split.sideboard))
            return std::nullopt;
    }
    return out;
}

std::optional<std::string> FormatCodDeck(const Deck& deck, std::string_view fallbackName,
                                         std::string* error) {
    const SideboardSplit split = SplitSideboard(deck.Comments);
    // The fallback holds only when there are no comment lines at all; an empty first line gives an
    // empty name. The lines "My deck", "a", "b" give the name "My deck" and the comments "a\nb".
    std::string name(fallbackName);
    std::string comments;
    for (std::size_t i = 0; i < split.comments.size(); ++i) {
        if (i == 0) {
            name = split.comments[0];
            continue;
        }
        if (i > 1)
            comments += '\n';
        // Without the blank a deck file keeps after "//": a .cod deck read back is trimmed,
        // and a second export must give the same file.
        comments += TrimBlanks(split.comments[i]);
    }
    auto fail = [&](const std::string& what) {
        if (error)
            *error = what + " holds a character a .cod file cannot hold";
        return std::nullopt;
    };
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cockatrice_deck version=\"1\">\n"
        "    <deckname>";
    if (!AppendXmlText(out, AsUtf8(TrimBlanks(name)), false))
        return fail("the deck name");
    out += "</deckname>\n    <comments>";
    if (!AppendXmlText(out, AsUtf8(comments), false))
        return fail("the comments");
    out += "</comments>\n";
    auto zone = [&](const char* zoneName, const std::vector<DeckEntry>& entries) {
        out += std::string("    <zone name=\"") + zoneName + "\">\n";
        for (const DeckEntry& e : entries) {
            if (e.Qty <= 0)
                continue;
            out += "        <card number=\"" + std::to_string(e.Qty) + "\" name=\"";
            // The line break needs its own test, because AppendXmlText accepts one in an attribute
            // and writes it as a reference.
            if (!AppendXmlText(out, AsUtf8(e.Name), true) || HoldsLineBreak(e.Name)) {
                if (error)
                    *error = "the card name \"" + e.Name + "\" cannot stand in a .cod file";
                return false;
            }
            out += "\"/>\n";
        }
        out += "    </zone>\n";
        return true;
    };
    // The main zone is written even when it has no cards, the side zone only when the comments
    // held sideboard lines.
    if (!zone("main", deck.Entries()))
        return std::nullopt;
    if (!split.sideboard.empty() && !zone("side", split.sideboard))
        return std::nullopt;
    out += "</cockatrice_deck>\n";
    return out;
}

}  // namespace tabrillo
