/*
 * Turns a card's printed fields into CardFacts for sorting and counting, and turns text into the
 * folded form that searches compare. FactsOf and FactsOfCurrent both hand their fields to Facts,
 * which first decides whether the record is the placeholder for an unknown name and then derives
 * group, cost, power and toughness. The cost is read in one left-to-right scan whose helpers
 * advance a shared index. Folding is a separate path: bytes become UTF-8 first, then letters are
 * lowered. The functions keep no state between calls.
 */
#include "deckbuild/CardFacts.h"

#include <algorithm>

#include "carddata/DeckExport.h"
#include "core/table/Card.h"

namespace tabrillo {
namespace {

// Also keeps real costs below the rank of 10000 that the deck arrangement gives to lands, so
// raising it would mix dear spells with lands.
constexpr int kMaxCost = 9999;

// Bytes outside A to Z pass unchanged, whatever the locale, so the bytes of multi-byte UTF-8
// characters survive.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return LowerAscii(c); });
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool Holds(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool CountsNothing(char c) {
    const char l = LowerAscii(c);
    return l == 'x' || l == 'y' || l == 'z';
}

// The number a run of digits at s[*i] spells (held to kMaxCost); *i moves past it.
int ReadNumber(std::string_view s, std::size_t* i) {
    // Cutting to kMaxCost after each digit keeps the product below 100000, so a digit run of any
    // length cannot overflow: "123456" goes 1, 12, 123, 1234, 9999, 9999.
    int value = 0;
    for (; *i < s.size() && IsDigit(s[*i]); ++*i)
        value = std::min(value * 10 + (s[*i] - '0'), kMaxCost);
    return value;
}

// One braced symbol: its largest part, a part being a number, X/Y/Z (nothing) or a colour.
int SymbolValue(std::string_view symbol) {
    int best = 0;
    std::size_t i = 0;
    while (i < symbol.size()) {
        // ReadNumber has already moved i past the digits, hence the continue. "2/W" gives max(2,
        // 1) = 2, "G/W" gives 1 and "X" gives 0; the slash is merely skipped.
        if (IsDigit(symbol[i])) {
            best = std::max(best, ReadNumber(symbol, &i));
            continue;
        }
        if (IsLetter(symbol[i]) && !CountsNothing(symbol[i]))
            best = std::max(best, 1);
        ++i;
    }
    return best;
}

bool IsUnknownRecord(const std::string& name, Int16 border, const std::string& type,
                     const NullableText& cost, const NullableText& power,
                     const NullableText& toughness, const std::string& text,
                     const std::string& flavor) {
    // The placeholder is rebuilt for the same name and compared field by field, so a record with
    // even a cost or a flavor text of its own counts as known.
    const CardInfoRecord unknown = UnknownCardRecord(name);
    return border == unknown.Border && type == unknown.CardType && !cost && !power && !toughness &&
           text == unknown.Text && flavor.empty();
}

std::optional<double> NumberOf(const NullableText& text) {
    const CardValue value = CardValueFromText(text);
    if (const double* d = std::get_if<double>(&value))
        return *d;
    return std::nullopt;
}

CardFacts Facts(const std::string& name, Int16 border, const std::string& type,
                const NullableText& cost, const NullableText& power, const NullableText& toughness,
                const std::string& text, const std::string& flavor) {
    CardFacts f;
    f.known = !IsUnknownRecord(name, border, type, cost, power, toughness, text, flavor);
    f.border = border;
    // An unknown record skips the type line, as TypeGroupOf has no result of its own for unknown
    // cards and would sort the placeholder's type like a real one.
    f.group = f.known ? TypeGroupOf(type) : TypeGroup::Unknown;
    f.cost = ConvertedCost(cost);
    f.power = NumberOf(power);
    f.toughness = NumberOf(toughness);
    return f;
}

}  // namespace

TypeGroup TypeGroupOf(std::string_view cardType) {
    const std::string t = LowerAscii(cardType);
    // The order of the tests decides mixed type lines. The prefixes come first so that "Enchant
    // Land" and "Enchant Creature" are not caught by the searches for "land" and "creature" below.
    if (StartsWith(t, "summon"))
        return TypeGroup::Creature;
    if (StartsWith(t, "enchant"))
        return TypeGroup::Enchantment;
    if (t == "instant")
        return TypeGroup::Instant;
    if (t == "interrupt")
        return TypeGroup::Interrupt;
    if (t == "sorcery")
        return TypeGroup::Sorcery;
    // Land is tested before creature and artifact, so "Artifact Land" is a land; creature is
    // tested before artifact, so "Artifact Creature" is a creature.
    if (Holds(t, "land"))
        return TypeGroup::Land;
    if (Holds(t, "creature"))
        return TypeGroup::Creature;
    if (Holds(t, "artifact"))
        return TypeGroup::Artifact;
    if (Holds(t, "enchantment"))
        return TypeGroup::Enchantment;
    if (Holds(t, "instant"))
        return TypeGroup::Instant;
    if (Holds(t, "sorcery"))
        return TypeGroup::Sorcery;
    if (Holds(t, "interrupt"))
        return TypeGroup::Interrupt;
    return TypeGroup::Other;
}

int ConvertedCost(const NullableText& cost) {
    if (!cost)
        return 0;
    const std::string_view s = *cost;
    int total = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        // Braced and bare notations may be mixed: "{2/W}G" gives 2 + 1 = 3, and bare "X2RR" gives
        // 0 + 2 + 1 + 1 = 4. A closed symbol is skipped whole, so its parts are not added up.
        if (c == '{') {
            const std::size_t close = s.find('}', i + 1);
            if (close != std::string_view::npos) {
                total += SymbolValue(s.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                ++i;  // an unclosed brace: what follows counts as written
            }
        } else if (IsDigit(c)) {
            total += ReadNumber(s, &i);
        } else {
            if (IsLetter(c) && !CountsNothing(c))
                ++total;
            ++i;
        }
        // Each part is at most kMaxCost, so cutting here on every round keeps the sum under 20000
        // before the cut.
        total = std::min(total, kMaxCost);
    }
    return total;
}

// Reads whichever record the database stands on, so the caller must have moved it to the wanted
// card first.
CardFacts FactsOfCurrent(const ICardDatabase& db) {
    return Facts(db.CardInfoName(), db.CardInfoBorder(), db.CardInfoCardType(),
                 db.CardInfoCastingCost(), db.CardInfoPower(), db.CardInfoToughness(),
                 db.CardInfoText(), db.CardInfoFlavorText());
}

CardFacts FactsOf(const CardInfoRecord& r) {
    return Facts(r.Name, r.Border, r.CardType, r.CastingCost, r.Power, r.Toughness, r.Text,
                 r.FlavorText);
}

void AppendFolded(std::string_view bytes, std::string* out) {
    const std::string utf8 = AsUtf8(bytes);
    // Folding does not lengthen the text: letters keep their byte count and a CR LF pair shrinks
    // to one blank, so this room is enough.
    out->reserve(out->size() + utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r' || c == '\n' || c == '\t') {
            // A printed line break reads as one blank, so a phrase may run over it.
            *out += ' ';
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
        } else if (u == 0xC3 && i + 1 < utf8.size()) {
            // U+00C0..U+00DE, less the multiplication sign, are the capitals of U+00E0..U+00FE.
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            *out += c;
            *out += static_cast<char>(next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20
                                                                                   : next);
            // Skips the second byte of the pair, which was written above. For example, C3 89 (É)
            // becomes C3 A9 (é), while C3 9F (ß) lies past the range and stays.
            ++i;
        } else {
            *out += LowerAscii(c);
        }
    }
}

std::string FoldForSearch(std::string_view bytes) {
    std::string out;
    AppendFolded(bytes, &out);
    return out;
}

}  // namespace tabrillo
