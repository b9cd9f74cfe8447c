/*
 * Converts a card described by another program into a CardInfoRecord. MapForeignCard trims each
 * text, takes the frame from BorderForColors and the type wording from CardTypeForTypeLine, splits
 * power from toughness, and has CheckCardRecord judge the result before handing it over. Both
 * helpers read the type line through TypeLine, which separates types from subtypes. The functions
 * keep no state between calls.
 */
#include "carddata/CardMapping.h"

#include <algorithm>
#include <vector>

#include "carddata/CardInfoFormat.h"
#include "carddata/Deck.h"

namespace tabrillo {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        std::size_t j = i;
        while (j < s.size() && !IsSpace(s[j])) ++j;
        if (j > i)
            words.push_back(s.substr(i, j - i));
        i = j;
    }
    return words;
}

// The type line split at its dash (em dash, en dash or a hyphen between blanks): the types
// before it and the subtypes after it.
struct TypeLine {
    // These are views into the line given to the constructor, so a TypeLine must not outlive that
    // text.
    std::vector<std::string_view> types;
    std::vector<std::string_view> subtypes;

    explicit TypeLine(std::string_view line) {
        std::string_view left = line;
        std::string_view right;
        // The blanks around each dash keep hyphenated words whole. The dashes are tried in this
        // order and the first kind found decides the split, even if another kind stands earlier in
        // the line.
        for (std::string_view dash : {" \xE2\x80\x94 ", " \xE2\x80\x93 ", " - "}) {
            const std::size_t at = line.find(dash);
            if (at != std::string_view::npos) {
                left = line.substr(0, at);
                right = line.substr(at + dash.size());
                break;
            }
        }
        types = Words(left);
        subtypes = Words(right);
    }

    // Looks at the types only, ignoring ASCII case; a subtype with the same word does not count.
    bool Has(std::string_view word) const {
        return std::any_of(types.begin(), types.end(),
                           [&](std::string_view w) { return SameCardName(w, word); });
    }

    // first, then every type but the one it replaces, then the subtypes.
    std::string Rewritten(std::string_view first, std::string_view replaced) const {
        std::string out(first);
        for (std::string_view w : types) {
            if (!SameCardName(w, replaced))
                out.append(" ").append(w);
        }
        for (std::string_view w : subtypes) out.append(" ").append(w);
        return out;
    }
};

// Ends each line with CR LF, whichever line end the input uses: "a\n\nb" becomes "a\r\n\r\nb\r\n".
// The text should arrive trimmed, because a line end at its close would add an empty line.
std::string PrintedLines(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    // Runs one step past the last character so that the final line is written too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n')
            continue;
        out.append(text.substr(start, i - start)).append("\r\n");
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return out;
}

}  // namespace

// The order of the tests decides for cards with several types. "Land Creature" stays as printed
// because Land is tested first, and "Enchantment Creature — God" becomes "Summon Enchantment God"
// because Creature is tested before Enchantment. "Legendary Creature — Elf Druid" becomes "Summon
// Legendary Elf Druid".
std::string CardTypeForTypeLine(std::string_view typeLine) {
    typeLine = Trim(typeLine);
    const TypeLine t(typeLine);
    if (t.Has("Land"))
        return std::string(typeLine);
    if (t.Has("Creature"))
        return t.Rewritten("Summon", "Creature");
    if (t.Has("Enchantment"))
        return t.Rewritten("Enchantment", "Enchantment");
    // The card classes know an instant and a sorcery only by the bare word.
    if (t.Has("Instant"))
        return "Instant";
    if (t.Has("Sorcery"))
        return "Sorcery";
    return std::string(typeLine);
}

// Borders run from 1 to 8, which leaves 0 free to signal failure. The letters are checked before
// the type line, so a wrong letter fails even for a land.
Int16 BorderForColors(std::string_view colors, std::string_view typeLine, std::string* reason) {
    static constexpr std::string_view kLetters = "WUBRG";
    bool seen[5] = {};
    for (char c : colors) {
        if (IsSpace(c) || c == ',')
            continue;
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        const std::size_t at = kLetters.find(upper);
        if (at == std::string_view::npos) {
            if (reason) {
                *reason = "the colour \"" + std::string(1, c) + "\" is not one of W, U, B, R, G";
            }
            return 0;
        }
        // Marking instead of counting makes a repeated letter harmless: "WW" is one colour, "WU"
        // is two and gives 6.
        seen[at] = true;
    }
    if (TypeLine(typeLine).Has("Land"))
        return 7;
    const auto count = std::count(std::begin(seen), std::end(seen), true);
    if (count == 0)
        return 8;  // colourless cards share the artifact frame
    if (count > 1)
        return 6;
    // The order of kLetters gives the codes 1 to 5: "G" is at index 4, so its border is 5.
    return static_cast<Int16>(1 + (std::find(std::begin(seen), std::end(seen), true) - seen));
}

Result MapForeignCard(const ForeignCard& card, CardInfoRecord* out) {
    if (card.token)
        return Result::Error("a token, not a card of a deck");
    const std::string_view name = Trim(card.name);
    if (name.empty())
        return Result::Error("the card has no name");
    if (name.find_first_of("\r\n") != std::string_view::npos) {
        return Result::Error("the name holds a line break");
    }
    const std::string_view type = Trim(card.type);
    if (type.empty())
        return Result::Error("the card has no type line");
    std::string reason;
    const Int16 border = BorderForColors(card.colors, type, &reason);
    if (border == 0)
        return Result::Error(reason);

    CardInfoRecord rec;
    rec.Name = std::string(name);
    rec.Border = border;
    rec.CardType = CardTypeForTypeLine(type);
    // Left null when empty, which the file stores differently from an empty text. Power and
    // toughness follow the same rule.
    if (std::string_view cost = Trim(card.cost); !cost.empty())
        rec.CastingCost = std::string(cost);
    if (std::string_view pt = Trim(card.pt); !pt.empty()) {
        const std::size_t slash = pt.find('/');
        if (slash == std::string_view::npos) {
            return Result::Error("the power/toughness \"" + std::string(pt) + "\" has no \"/\"");
        }
        const std::string_view power = Trim(pt.substr(0, slash));
        const std::string_view toughness = Trim(pt.substr(slash + 1));
        if (power.empty() || toughness.empty()) {
            return Result::Error("the power/toughness \"" + std::string(pt) + "\" lacks a half");
        }
        rec.Power = std::string(power);
        rec.Toughness = std::string(toughness);
    }
    if (std::string_view text = Trim(card.text); !text.empty())
        rec.Text = PrintedLines(text);
    // The name and border already meet the rules here, so what can still be refused is a text over
    // the length limit. The rules text is measured with its CR LF line ends, as it will be stored.
    if (Result r = CheckCardRecord(rec); !r) {
        // Its message names the card, which the caller does already.
        const std::string& m = r.message();
        // Skips the closing quote, the colon and the blank, three characters, and keeps the reason
        // after them.
        const std::size_t colon = m.find("\": ");
        return Result::Error(colon == std::string::npos ? m : m.substr(colon + 3));
    }
    *out = std::move(rec);
    return Result::Ok();
}

}  // namespace tabrillo
