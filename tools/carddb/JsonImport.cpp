/*
 * Turns a JSON text into card records for the card database. The importer parses the whole text,
 * finds the list of cards and builds one record per element through small readers, one for each
 * kind of value. A reader that meets a wrong value throws, and the import loop turns that into an
 * error result naming the card. The first bad card ends the import, and the caller's list changes
 * only when every card has passed.
 */
#include "JsonImport.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "carddata/CardInfoFormat.h"
#include "carddata/CardSource.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

using nlohmann::json;

// A problem with one card; the caller adds which card.
struct Bad {
    // Holds only the complaint. For a third card without a name the final message reads: card 3:
    // "name" is missing.
    std::string what;
};

// Splits on CR LF, LF or CR and ends every line with CR LF, as the database keeps texts.
std::string ToPrintedLines(std::string_view s) {
    std::string out;
    std::size_t i = 0;
    // A break at the very end adds no blank line: "a" and "a\n" both give one line, while "a\n\nb"
    // gives three. Empty input gives empty output.
    while (i < s.size()) {
        std::size_t e = s.find_first_of("\r\n", i);
        if (e == std::string_view::npos) {
            out.append(s.substr(i));
            out += "\r\n";
            break;
        }
        out.append(s.substr(i, e - i));
        out += "\r\n";
        // CR LF counts as one break, so both characters are skipped. Skipping one would turn the
        // LF into an extra blank line.
        i = e + ((s[e] == '\r' && e + 1 < s.size() && s[e + 1] == '\n') ? 2 : 1);
    }
    return out;
}

// Returns null only for an absent key. A key whose value is JSON null gives a valid pointer, so
// the readers test for both. The pointer refers into the card and is good only while the parsed
// document lives.
const json* Member(const json& card, const char* key) {
    auto it = card.find(key);
    return it == card.end() ? nullptr : &*it;
}

std::string RequiredString(const json& card, const char* key) {
    const json* v = Member(card, key);
    if (!v || v->is_null()) {
        throw Bad{std::string("\"") + key + "\" is missing"};
    }
    if (!v->is_string()) {
        throw Bad{std::string("\"") + key + "\" must be a string"};
    }
    return v->get<std::string>();
}

// Cost, power, toughness: absent or null stays null; a number is written in plain decimal.
NullableText OptionalValue(const json& card, const char* key) {
    // A string is kept as written, so "" stays an empty text and does not become null.
    const json* v = Member(card, key);
    if (!v || v->is_null()) {
        return std::nullopt;
    }
    if (v->is_string()) {
        return v->get<std::string>();
    }
    if (v->is_number()) {
        double d = v->get<double>();
        if (!std::isfinite(d)) {
            throw Bad{std::string("\"") + key + "\" is not a finite number"};
        }
        return FormatNumber(d);
    }
    throw Bad{std::string("\"") + key + "\" must be a string, a number or null"};
}

// Text and flavor: a string with line breaks, or an array of lines.
std::string LinesValue(const json& card, const char* key) {
    const json* v = Member(card, key);
    if (!v || v->is_null()) {
        return "";
    }
    if (v->is_string()) {
        return ToPrintedLines(v->get<std::string>());
    }
    if (v->is_array()) {
        std::string out;
        for (const json& line : *v) {
            if (!line.is_string()) {
                throw Bad{std::string("every line of \"") + key + "\" must be a string"};
            }
            std::string s = line.get<std::string>();
            // ToPrintedLines gives nothing for an empty string, so a blank line in the array needs
            // its own CR LF. An element with breaks inside becomes several lines.
            out += s.empty() ? std::string("\r\n") : ToPrintedLines(s);
        }
        return out;
    }
    throw Bad{std::string("\"") + key + "\" must be a string or an array of strings"};
}

// Accepts the border under three keys. Several may be given if they agree: "border" 1 with "color"
// 2 is refused.
Int16 BorderValue(const json& card) {
    std::optional<Int16> found;
    std::string foundKey;
    for (const char* key : {"border", "colour", "color"}) {
        const json* v = Member(card, key);
        if (!v || v->is_null()) {
            continue;
        }
        // Zero means not recognised. The numbers 9 and 2.0 both leave it so, the latter because it
        // is not stored as an integer.
        Int16 b = 0;
        if (v->is_number_integer() && v->get<std::int64_t>() >= 1 && v->get<std::int64_t>() <= 8) {
            b = static_cast<Int16>(v->get<std::int64_t>());
        } else if (v->is_string()) {
            b = BorderFromName(v->get<std::string>());
        }
        if (b == 0) {
            throw Bad{std::string("\"") + key + "\" must be 1 to 8 or one of White, Blue, " +
                      "Black, Red, Green, Gold, Land, Artifact"};
        }
        if (found && *found != b) {
            throw Bad{"\"" + foundKey + "\" and \"" + key + "\" disagree"};
        }
        found = b;
        foundKey = key;
    }
    if (!found) {
        throw Bad{"neither \"colour\" nor \"border\" is given"};
    }
    return *found;
}

}  // namespace

Result ImportJsonCards(std::string_view text, std::vector<CardInfoRecord>* cards) {
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        return Result::Error(std::string("not valid JSON: ") + e.what());
    }
    // Points at the document itself or at its "cards" member, so the loop below serves both
    // layouts.
    const json* list = &doc;
    if (doc.is_object()) {
        list = Member(doc, "cards");
        if (!list) {
            return Result::Error("expected an array of cards or an object with a \"cards\" array");
        }
    }
    if (!list->is_array()) {
        return Result::Error("expected an array of cards or an object with a \"cards\" array");
    }
    // Records gather here and are moved out after the loop, so an error leaves the caller's vector
    // as it was. Success replaces its contents, and an empty array empties it.
    std::vector<CardInfoRecord> out;
    out.reserve(list->size());
    std::size_t number = 0;
    for (const json& card : *list) {
        ++number;
        std::string which = "card " + std::to_string(number);
        if (!card.is_object()) {
            return Result::Error(which + " is not an object");
        }
        // The name has not been checked yet, so it joins the message only if it is a string.
        // Otherwise the position, counted from 1, identifies the card.
        if (const json* n = Member(card, "name"); n && n->is_string()) {
            which += " (" + QuoteForMessage(n->get<std::string>()) + ")";
        }
        try {
            CardInfoRecord rec;
            rec.Name = RequiredString(card, "name");
            rec.CardType = RequiredString(card, "type");
            rec.Border = BorderValue(card);
            rec.CastingCost = OptionalValue(card, "cost");
            rec.Power = OptionalValue(card, "power");
            rec.Toughness = OptionalValue(card, "toughness");
            rec.Text = LinesValue(card, "text");
            // If "flavor" is present, even as null, "flavour" is not read. With neither key the
            // text is empty.
            rec.FlavorText = LinesValue(card, Member(card, "flavor") ? "flavor" : "flavour");
            if (Result r = CheckCardRecord(rec); !r) {
                return Result::Error(which + ": " + r.message());
            }
            out.push_back(std::move(rec));
        } catch (const Bad& bad) {
            return Result::Error(which + ": " + bad.what);
        } catch (const json::exception& e) {
            return Result::Error(which + ": " + e.what());
        }
    }
    *cards = std::move(out);
    return Result::Ok();
}

}  // namespace tabrillo
