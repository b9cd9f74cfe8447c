/*
 * Turns the readable card source into card records and back. ParseCardSource walks the text line
 * by line and gathers one pending card, which its finish step checks and stores when the next
 * "Name:" line or the end of the text arrives; the first failure ends the parse with a message
 * that starts with a line number. FormatCardSource writes the same keys in a fixed order. Both
 * directions share one table of border names, whose order gives the border codes.
 */
#include "carddata/CardSource.h"

#include <array>
#include <map>
#include <optional>

#include "carddata/CardInfoFormat.h"
#include "carddata/TextTrim.h"

namespace tabrillo {
namespace {

// The order is part of the format: a name's index plus 1 is its border code, so "Red" at index 3
// is border 4. Reordering the table would change what existing sources mean.
constexpr std::array<std::string_view, 8> kBorderNames = {"White", "Blue", "Black", "Red",
                                                          "Green", "Gold", "Land",  "Artifact"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

// One card being read, with what has been seen of it.
struct Pending {
    // The two flags are needed because the record alone cannot tell a missing key from an empty
    // one: "Type:" with no value still counts as given. Cost, Power and Toughness need no flag, as
    // their null state says the same.
    CardInfoRecord rec;
    int line = 0;
    bool hasBorder = false;
    bool hasType = false;
};

std::string At(int line) {
    return "line " + std::to_string(line) + ": ";
}

}  // namespace

// Tries the names first and then a single digit, so "red" and "4" both give 4, while "9" and "04"
// give 0.
Int16 BorderFromName(std::string_view text) {
    for (std::size_t i = 0; i < kBorderNames.size(); ++i) {
        if (EqualsIgnoringCase(text, kBorderNames[i])) {
            return static_cast<Int16>(i + 1);
        }
    }
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '8') {
        return static_cast<Int16>(text[0] - '0');
    }
    return 0;
}

std::string BorderName(Int16 border) {
    if (border >= 1 && border <= 8) {
        return std::string(kBorderNames[static_cast<std::size_t>(border - 1)]);
    }
    return std::to_string(border);
}

Result ParseCardSource(std::string_view source, std::vector<CardInfoRecord>* cards) {
    // Cards are gathered here and handed over only after the whole source has parsed, so a failure
    // leaves *cards as it was.
    std::vector<CardInfoRecord> out;
    std::map<std::string, int> defined;  // name -> line of its Name:
    std::optional<Pending> card;

    // Closes the pending card: Border and Type must have been given, and the record must pass
    // CheckCardRecord. It does nothing before the first "Name:". A complaint about a card names
    // the line of its "Name:", not the line being read.
    auto finish = [&]() -> Result {
        if (!card) {
            return Result::Ok();
        }
        const std::string where = At(card->line) + "card " + QuoteForMessage(card->rec.Name);
        if (!card->hasBorder) {
            return Result::Error(where + " has no Border");
        }
        if (!card->hasType) {
            return Result::Error(where + " has no Type");
        }
        if (Result r = CheckCardRecord(card->rec); !r) {
            return Result::Error(At(card->line) + r.message());
        }
        out.push_back(std::move(card->rec));
        card.reset();
        return Result::Ok();
    };

    int lineNo = 0;
    std::size_t start = 0;
    // A line break at the very end of the source opens no further line, so "a\nb\n" counts as two
    // lines.
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        std::string_view line = source.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? source.size() : end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        std::string_view t = TrimBlanks(line);
        if (t.empty() || t.front() == '#') {
            continue;
        }
        // Only the first colon separates, so a value may hold more of them: "Text: a: b" gives the
        // key "Text" and the value "a: b". Keys are compared with their case, so "name:" is an
        // unknown key.
        std::size_t colon = t.find(':');
        if (colon == std::string_view::npos) {
            return Result::Error(At(lineNo) + "expected \"Key: value\", found \"" +
                                 std::string(t.substr(0, 60)) + "\"");
        }
        std::string_view key = TrimBlanks(t.substr(0, colon));
        std::string value(TrimBlanks(t.substr(colon + 1)));

        if (key == "Name") {
            // The previous card is closed before the new name is looked at, so its faults are
            // reported first.
            if (Result r = finish(); !r) {
                return r;
            }
            if (value.empty()) {
                return Result::Error(At(lineNo) + "a card needs a name");
            }
            // emplace copies value, which is still needed for the message and for the record
            // below. Names are compared byte for byte here, so two that differ only in case are
            // two cards.
            auto [it, fresh] = defined.emplace(value, lineNo);
            if (!fresh) {
                return Result::Error(At(lineNo) + "card " + QuoteForMessage(value) +
                                     " is already defined on line " + std::to_string(it->second));
            }
            card.emplace();
            card->line = lineNo;
            card->rec.Name = std::move(value);
            continue;
        }
        if (!card) {
            return Result::Error(At(lineNo) + "\"" + std::string(key) +
                                 ":\" before the first \"Name:\"");
        }
        const std::string dup = At(lineNo) + "card " + QuoteForMessage(card->rec.Name) +
                                " has a second \"" + std::string(key) + ":\"";
        if (key == "Border") {
            if (card->hasBorder) {
                return Result::Error(dup);
            }
            card->rec.Border = BorderFromName(value);
            if (card->rec.Border == 0) {
                return Result::Error(At(lineNo) + "unknown border \"" + value +
                                     "\": use White, Blue, Black, Red, Green, Gold, Land, "
                                     "Artifact or 1 to 8");
            }
            card->hasBorder = true;
        } else if (key == "Type") {
            if (card->hasType) {
                return Result::Error(dup);
            }
            card->rec.CardType = std::move(value);
            card->hasType = true;
        } else if (key == "Cost" || key == "Power" || key == "Toughness") {
            NullableText& field = key == "Cost"    ? card->rec.CastingCost
                                  : key == "Power" ? card->rec.Power
                                                   : card->rec.Toughness;
            // A field that was given as empty is no longer null, so a second "Cost:" is refused
            // even after an empty one.
            if (field) {
                return Result::Error(dup);
            }
            field = std::move(value);
        } else if (key == "Text" || key == "Flavor") {
            // Each line is one printed line; the record ends every line with CR LF.
            std::string& field = key == "Text" ? card->rec.Text : card->rec.FlavorText;
            // Repeated keys add up, and an empty "Text:" line stands for an empty printed line:
            // "Text: a", "Text:", "Text: b" give "a\r\n\r\nb\r\n".
            field += value;
            field += "\r\n";
        } else {
            return Result::Error(At(lineNo) + "unknown key \"" + std::string(key) +
                                 "\": use Name, Border, Type, Cost, Power, Toughness, Text or "
                                 "Flavor");
        }
    }
    // No further "Name:" follows the last card, so it has to be closed here.
    if (Result r = finish(); !r) {
        return r;
    }
    if (out.empty()) {
        return Result::Error("line " + std::to_string(lineNo) + ": no cards found");
    }
    *cards = std::move(out);
    return Result::Ok();
}

std::string FormatCardSource(const std::vector<CardInfoRecord>& cards) {
    std::string out;
    auto put = [&](std::string_view key, std::string_view value) {
        out += key;
        out += ':';
        // An empty value is written as "Key:" without a trailing blank; it reads back as present
        // but empty.
        if (!value.empty()) {
            out += ' ';
            out += value;
        }
        out += '\n';
    };
    auto putLines = [&](std::string_view key, std::string_view text) {
        while (!text.empty()) {
            // Each CR LF ends one output line, so "a\r\n\r\nb\r\n" becomes three lines, the middle
            // one a bare key. A last piece without CR LF gets a line of its own too.
            std::size_t e = text.find("\r\n");
            put(key, text.substr(0, e));
            text = e == std::string_view::npos ? std::string_view() : text.substr(e + 2);
        }
    };
    for (const CardInfoRecord& c : cards) {
        if (!out.empty()) {
            out += '\n';
        }
        put("Name", c.Name);
        put("Border", BorderName(c.Border));
        put("Type", c.CardType);
        // A null field must be left out altogether, because a bare "Cost:" would be read back as
        // an empty text instead of null.
        if (c.CastingCost) {
            put("Cost", *c.CastingCost);
        }
        if (c.Power) {
            put("Power", *c.Power);
        }
        if (c.Toughness) {
            put("Toughness", *c.Toughness);
        }
        putLines("Text", c.Text);
        putLines("Flavor", c.FlavorText);
    }
    return out;
}

}  // namespace tabrillo
