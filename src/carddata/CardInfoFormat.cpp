/*
 * Turns card records into the bytes of a card database file and back, and decides which cards may
 * be written. DecodeCardRecord reads one record and reports the first fault with its offset;
 * EncodeCardRecord writes the same fields in the same order, so the two must change together.
 * EncodeCardInfoFile checks and sorts the cards, then lays out the head, the records and the
 * index, and WriteCardInfoFile hands the result to ReplaceFileContents.
 */
#include "carddata/CardInfoFormat.h"

#include <algorithm>
#include <limits>

#include "carddata/AtomicFile.h"
#include "core/table/Printable.h"

namespace tabrillo {
namespace {

using coding::ByteReader;

// Reads a type code and, for kTypeText, the text after it. With out null the value is still read
// past, so the reader stands at the next field either way.
bool ReadNullable(ByteReader& r, NullableText* out, RecordDecode* fault) {
    std::size_t at = r.offset();
    std::int16_t code = 0;
    if (!r.I16(&code)) {
        *fault = {RecordFault::Truncated, at, 0};
        return false;
    }
    if (code == cardinfo::kTypeNull) {
        // The record may be reused from an earlier lookup, so a value left by the last card must
        // go.
        if (out) {
            out->reset();
        }
        return true;
    }
    if (code != cardinfo::kTypeText) {
        *fault = {RecordFault::TypeCode, at, code};
        return false;
    }
    std::string_view s;
    if (!r.Text(&s)) {
        *fault = {RecordFault::Truncated, r.offset(), 0};
        return false;
    }
    if (out) {
        if (*out) {
            (*out)->assign(s);  // keeps the string's buffer for the next record
        } else {
            out->emplace(s);
        }
    }
    return true;
}

// out receives a copy, while view points into the reader's bytes and lasts only as long as they
// do.
bool ReadText(ByteReader& r, std::string* out, std::string_view* view, RecordDecode* fault) {
    std::string_view s;
    if (!r.Text(&s)) {
        *fault = {RecordFault::Truncated, r.offset(), 0};
        return false;
    }
    if (out) {
        out->assign(s);
    }
    if (view) {
        *view = s;
    }
    return true;
}

// An absent value and an empty text stay distinct: the first is a lone kTypeNull, the second
// kTypeText with an empty text after it, and ReadNullable restores each as it was.
void PutNullable(std::string& out, const NullableText& v) {
    if (!v) {
        coding::PutI16(out, cardinfo::kTypeNull);
        return;
    }
    coding::PutI16(out, cardinfo::kTypeText);
    coding::PutText(out, *v);
}

}  // namespace

// out and name may each be null, and every field is checked all the same. After a fault out can
// hold a mix of new and old fields, so the caller must not use it.
RecordDecode DecodeCardRecord(ByteReader& r, CardInfoRecord* out, std::string_view* name) {
    RecordDecode fault;
    if (!ReadText(r, out ? &out->Name : nullptr, name, &fault)) {
        return fault;
    }
    std::size_t at = r.offset();
    std::int16_t border = 0;
    if (!r.I16(&border)) {
        return {RecordFault::Truncated, at, 0};
    }
    if (border < cardinfo::kMinBorder || border > cardinfo::kMaxBorder) {
        return {RecordFault::Border, at, border};
    }
    if (out) {
        out->Border = border;
    }
    // The chain stops at the first field that fails, so fault describes that one.
    if (!ReadText(r, out ? &out->CardType : nullptr, nullptr, &fault) ||
        !ReadNullable(r, out ? &out->CastingCost : nullptr, &fault) ||
        !ReadNullable(r, out ? &out->Power : nullptr, &fault) ||
        !ReadNullable(r, out ? &out->Toughness : nullptr, &fault) ||
        !ReadText(r, out ? &out->Text : nullptr, nullptr, &fault) ||
        !ReadText(r, out ? &out->FlavorText : nullptr, nullptr, &fault)) {
        return fault;
    }
    return fault;
}

void EncodeCardRecord(const CardInfoRecord& rec, std::string& out) {
    coding::PutText(out, rec.Name);
    coding::PutI16(out, rec.Border);
    coding::PutText(out, rec.CardType);
    PutNullable(out, rec.CastingCost);
    PutNullable(out, rec.Power);
    PutNullable(out, rec.Toughness);
    coding::PutText(out, rec.Text);
    coding::PutText(out, rec.FlavorText);
}

std::string QuoteForMessage(std::string_view name) {
    constexpr std::size_t kShown = 60;
    // A line break in a refused name would split the message's line.
    return "\"" + PrintablePrefix(name, kShown) + "\"";
}

Result CheckCardRecord(const CardInfoRecord& rec) {
    std::string card = "card " + QuoteForMessage(rec.Name);
    // This test must come before front() and back() below, which need at least one character.
    if (rec.Name.empty()) {
        return Result::Error("a card has an empty name");
    }
    // Deck files trim blanks and end lines at CR or LF, so such a name could never be used.
    if (rec.Name.find_first_of("\r\n") != std::string::npos) {
        return Result::Error(card + ": the name holds a line break");
    }
    if (rec.Name.front() == ' ' || rec.Name.back() == ' ') {
        return Result::Error(card + ": the name starts or ends with a blank");
    }
    if (rec.Border < cardinfo::kMinBorder || rec.Border > cardinfo::kMaxBorder) {
        return Result::Error(card + ": border code " + std::to_string(rec.Border) +
                             " is not one of 1 to 8");
    }
    struct Field {
        const char* what;
        const std::string* text;
    };
    // An absent value gives a null pointer, which the loop skips.
    const Field fields[] = {
        {"name", &rec.Name},
        {"type", &rec.CardType},
        {"cost", rec.CastingCost ? &*rec.CastingCost : nullptr},
        {"power", rec.Power ? &*rec.Power : nullptr},
        {"toughness", rec.Toughness ? &*rec.Toughness : nullptr},
        {"text", &rec.Text},
        {"flavor text", &rec.FlavorText},
    };
    for (const Field& f : fields) {
        if (f.text && f.text->size() > cardinfo::kMaxText) {
            return Result::Error(card + ": the " + f.what + " is longer than 65535 bytes");
        }
    }
    return Result::Ok();
}

// The cards may come in any order, as this function sorts its own copy. *out is written only on
// success.
Result EncodeCardInfoFile(std::vector<CardInfoRecord> records, std::string* out) {
    if (records.empty()) {
        return Result::Error("no cards to write: a database needs at least one card");
    }
    for (const CardInfoRecord& rec : records) {
        if (Result r = CheckCardRecord(rec); !r) {
            return r;
        }
    }
    // CardInfoDB refuses an index whose names do not rise strictly by this same comparison.
    // Sorting also puts equal names side by side, so comparing neighbours is enough to find
    // duplicates.
    std::stable_sort(records.begin(), records.end(),
                     [](const CardInfoRecord& a, const CardInfoRecord& b) {
                         return IndexNameLess(a.Name, b.Name);
                     });
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (records[i - 1].Name == records[i].Name) {
            return Result::Error("card " + QuoteForMessage(records[i].Name) +
                                 " is defined more than once");
        }
    }

    // Reserves room for the index position, which is known only once the records are laid out.
    std::string bytes(cardinfo::kFirstRecordOffset, '\0');
    std::vector<std::size_t> positions;
    positions.reserve(records.size());
    for (const CardInfoRecord& rec : records) {
        // Positions count from 1: the first record is at 5, and if it takes 40 bytes the second is
        // at 45.
        positions.push_back(bytes.size() + 1);
        EncodeCardRecord(rec, bytes);
    }
    std::size_t indexPos = bytes.size() + 1;
    constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    // Every record starts before the index, so once indexPos fits in 32 bits, the casts of the
    // positions below do too.
    if (indexPos > kMax || records.size() > kMax) {
        return Result::Error("the cards do not fit in a database file (over 2 GB of records)");
    }
    coding::PutI32(bytes, static_cast<std::int32_t>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        coding::PutText(bytes, records[i].Name);
        coding::PutI32(bytes, static_cast<std::int32_t>(positions[i]));
    }
    // The index repeats each name, so the total is tested again.
    if (bytes.size() > kMax) {
        return Result::Error("the cards do not fit in a database file (over 2 GB)");
    }
    std::string head;
    coding::PutI32(head, static_cast<std::int32_t>(indexPos));
    // Replaces as many bytes as it writes, so the positions already stored stay right.
    bytes.replace(0, head.size(), head);
    *out = std::move(bytes);
    return Result::Ok();
}

Result WriteCardInfoFile(const std::string& path, std::vector<CardInfoRecord> records) {
    std::string bytes;
    // The whole file is built in memory first, so refused cards leave the file at path untouched.
    if (Result r = EncodeCardInfoFile(std::move(records), &bytes); !r) {
        return r;
    }
    return ReplaceFileContents(path, bytes);
}

}  // namespace tabrillo
