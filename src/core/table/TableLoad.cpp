/*
 * Reads a canonical dump back into a table, and changes the table only when the whole dump holds
 * together. JsonReader first turns the text into a tree of Json values. LoadDump then fills a
 * snapshot from that tree, checking the players and cards, then attachments, location lists and
 * arrows, which refer to cards already read. Restore comes last, so a refused dump leaves the
 * table as it was and puts the reason in error. Helpers such as Int and StringOf accept a missing
 * member, which lets the checks be chained.
 */
#include "core/table/TableLoad.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/table/Card.h"
#include "core/table/Table.h"
#include "core/table/TableActions.h"

namespace tabrillo {

namespace {

// The JSON the canonical dump writes: objects, arrays, strings, whole numbers, true, false, null.
struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool flag = false;
    long long number = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> members;

    // Defined below the class: a pair holding a Json cannot be used before Json is complete, and
    // the implicit ones would use it here (clang refuses that).
    Json();
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    const Json* Member(std::string_view key) const;
};

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// The search is linear, and with a repeated key the first one wins. The pointer leads into this
// value and is good only as long as the value lives unchanged.
const Json* Json::Member(std::string_view key) const {
    for (const auto& [k, v] : members) {
        if (k == key)
            return &v;
    }
    return nullptr;
}

// A recursive-descent parser with a single cursor, i_, that moves only forward, so a reader serves
// for one document. It keeps a view of the text, which must outlive it.
class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : s_(text) {}

    std::optional<Json> Document(std::string* error) {
        Json value;
        // The comma expression skips trailing blanks before the end is tested, so a final newline
        // is accepted but any other text after the value is not. After a failure i_ is about where
        // reading stopped, which is the byte reported.
        if (!Value(value, 0) || (Blank(), i_ != s_.size())) {
            *error = "not a table dump (bad JSON at byte " + std::to_string(i_) + ")";
            return std::nullopt;
        }
        return value;
    }

  private:
    // This bounds the recursion on deeply nested input. A dump needs far less: with the document
    // at depth 0, a token's power sits at depth 4, through cards, the card and the token.
    static constexpr int kMaxDepth = 8;

    void Blank() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t'))
            ++i_;
    }
    bool Take(char c) {
        Blank();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    // Near the end of the text substr gives a shorter piece, which simply compares unequal. The
    // cursor moves only on a match, so a failed try can be followed by another.
    bool Word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w)
            return false;
        i_ += w.size();
        return true;
    }

    bool Value(Json& out, int depth) {
        if (depth > kMaxDepth)
            return false;
        Blank();
        if (i_ >= s_.size())
            return false;
        const char c = s_[i_];
        if (c == '{') {
            ++i_;
            out.kind = Json::Kind::Object;
            // The empty object is handled here because the loop below expects a member after each
            // pass. For the same reason a comma before the closing brace is refused.
            if (Take('}'))
                return true;
            do {
                std::string key;
                Blank();
                if (!String(key) || !Take(':'))
                    return false;
                // The member is added first and its value is then parsed in place. The reference
                // from back() stays valid because the nested call adds only to the new value, not
                // to this vector.
                out.members.emplace_back(std::move(key), Json());
                if (!Value(out.members.back().second, depth + 1))
                    return false;
            } while (Take(','));
            return Take('}');
        }
        if (c == '[') {
            ++i_;
            out.kind = Json::Kind::Array;
            if (Take(']'))
                return true;
            do {
                out.items.emplace_back();
                if (!Value(out.items.back(), depth + 1))
                    return false;
            } while (Take(','));
            return Take(']');
        }
        if (c == '"') {
            out.kind = Json::Kind::String;
            return String(out.text);
        }
        if (Word("true") || Word("false")) {
            out.kind = Json::Kind::Bool;
            // Here c is still the first letter of the word, read before Word moved the cursor.
            out.flag = c == 't';
            return true;
        }
        // The kind needs no setting, since a new Json starts as Null.
        if (Word("null"))
            return true;
        out.kind = Json::Kind::Number;
        const char* begin = s_.data() + i_;
        // A number too large for long long is refused through ec. For 1.5 the parse stops after
        // the 1, and the point is then refused by whoever looks for a comma, a bracket or the end.
        const auto [end, ec] = std::from_chars(begin, s_.data() + s_.size(), out.number);
        if (ec != std::errc())
            return false;
        i_ += static_cast<std::size_t>(end - begin);
        return true;
    }

    // The dump writes a byte that is not valid UTF-8, or a control byte, as \u00XX: that is the
    // byte again, not the character U+00XX.
    bool String(std::string& out) {
        // The cursor must already be on the opening quote, as blanks are not skipped here. The
        // text is appended to out, so out should come in empty.
        if (i_ >= s_.size() || s_[i_] != '"')
            return false;
        ++i_;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size())
                return false;
            const char e = s_[i_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned v = 0;
                    // The length is tested before the pointers for from_chars are formed, because
                    // they must not go past the end of the text.
                    if (i_ + 4 > s_.size())
                        return false;
                    const auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, v, 16);
                    if (ec != std::errc() || end != s_.data() + i_ + 4 || v > 0xFF)
                        return false;
                    out += static_cast<char>(v);
                    i_ += 4;
                    break;
                }
                default:
                    return false;
            }
        }
        // The text ran out before a closing quote.
        return false;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// A missing member, a wrong kind and a number outside 16 bits all give nullopt, so 32768 is
// refused here and not wrapped to a negative value by the cast.
std::optional<Int16> Int(const Json* v) {
    if (v == nullptr || v->kind != Json::Kind::Number || v->number < -32768 || v->number > 32767)
        return std::nullopt;
    return static_cast<Int16>(v->number);
}

const std::string* StringOf(const Json* v) {
    return v != nullptr && v->kind == Json::Kind::String ? &v->text : nullptr;
}

bool ReadCounters(const Json* v, CounterSet& out) {
    if (v == nullptr)
        return true;  // none
    // Counting the names first refuses an oversized object before any of it is stored.
    if (v->kind != Json::Kind::Object || v->members.size() > CounterSet::kMaxNames)
        return false;
    for (const auto& [name, count] : v->members) {
        const auto n = Int(&count);
        // A count must be from 1 to 32767, the upper end coming from Int. On a failure out may
        // already hold some counters, which does no harm as the callers then drop the whole load.
        if (!IsValidCounterName(name) || !n || *n < 1 || !out.Set(name, *n))
            return false;
    }
    return true;
}

// A token's power or toughness as the dump writes it: null or a text.
bool ReadTokenValue(const Json* v, std::string& out) {
    // Null leaves out as it came, which is empty in a new TokenSpec. A missing key is different:
    // StringOf gives nullptr for it and the token is refused.
    if (v != nullptr && v->kind == Json::Kind::Null)
        return true;
    const std::string* t = StringOf(v);
    if (t == nullptr || t->size() > kMaxTokenValueLength)
        return false;
    out = *t;
    return true;
}

// attachedTo, noUntap and note, which only a card on the field may have; the host is checked
// once every card is read.
bool ReadFieldMarks(const Json& c, Card& card) {
    const Json* attached = c.Member("attachedTo");
    const Json* noUntap = c.Member("noUntap");
    const Json* note = c.Member("note");
    if (attached == nullptr && noUntap == nullptr && note == nullptr)
        return true;
    // The caller must have set card.Location before this call, or marks on a field card would be
    // judged by the default location.
    if (card.Location != kLidField)
        return false;
    if (attached != nullptr) {
        const auto host = Int(attached);
        if (!host || *host < 1)
            return false;
        card.AttachedTo = *host;
    }
    if (noUntap != nullptr) {
        if (noUntap->kind != Json::Kind::Bool)
            return false;
        card.NoUntap = noUntap->flag;
    }
    if (note != nullptr) {
        const std::string* text = StringOf(note);
        // The note has two limits because a character can take several bytes: one on its size in
        // bytes and one on the characters a reader sees counted.
        if (text == nullptr || text->size() > kMaxNoteBytes ||
            CharacterCount(*text) > kMaxNoteCharacters || HasControlCharacter(*text))
            return false;
        card.Note = *text;
    }
    return true;
}

// Each arrow's ends on the field, each arrow once, at most Table::kMaxArrows.
bool ReadArrows(const Json* v, Table::Snapshot& s) {
    s.arrows.clear();
    if (v == nullptr)
        return true;
    if (v->kind != Json::Kind::Array || v->items.size() > Table::kMaxArrows)
        return false;
    // Card ids count from 1 and the vector from 0, so card 17 is at index 16. The range is tested
    // before the index, and the cards must have been read already.
    const auto onField = [&](std::optional<Int16> cid) {
        return cid && *cid >= 1 && static_cast<std::size_t>(*cid) <= s.cards.size() &&
               s.cards[static_cast<std::size_t>(*cid - 1)].Location == kLidField;
    };
    for (const Json& item : v->items) {
        const auto by = Int(item.Member("by"));
        const auto from = Int(item.Member("from"));
        const auto to = Int(item.Member("to"));
        const auto toPlayer = Int(item.Member("toPlayer"));
        // An arrow needs exactly one target: having both to and toPlayer, or neither, makes the
        // two has_value() results equal and is refused.
        if (item.kind != Json::Kind::Object || !by || !Table::IsValidPid(*by) || !onField(from) ||
            (to.has_value() == toPlayer.has_value()))
            return false;
        Arrow a{*by, *from, 0, 0};
        if (to) {
            // A card target must lie on the field too, and an arrow from a card to itself is
            // refused.
            if (!onField(to) || *to == *from)
                return false;
            a.toCid = *to;
        } else {
            if (!Table::IsValidPid(*toPlayer))
                return false;
            a.toPid = *toPlayer;
        }
        s.arrows.push_back(a);
    }
    // Sorting brings equal arrows next to each other, so adjacent_find sees any duplicate. It also
    // leaves the snapshot's arrows in sorted order, whatever order the dump had.
    std::sort(s.arrows.begin(), s.arrows.end());
    return std::adjacent_find(s.arrows.begin(), s.arrows.end()) == s.arrows.end();
}

}  // namespace

// The error pointer must not be null, since each refusal writes through it; on success the string
// is left alone.
bool LoadDump(Table& table, std::string_view dump, std::string* error) {
    auto fail = [&](const std::string& why) {
        *error = why;
        return false;
    };
    // The size is tested before parsing, so an oversized text costs no tree of values.
    if (dump.size() > kMaxDumpBytes)
        return fail("the table is too large (" + std::to_string(dump.size()) + " bytes)");
    JsonReader reader(dump);
    // Document has already written its own message into error when it fails, so the return below
    // adds none.
    const std::optional<Json> doc = reader.Document(error);
    if (!doc)
        return false;
    if (doc->kind != Json::Kind::Object)
        return fail("not a table dump");

    // Starting from the current state keeps whatever the dump does not set. The localPid and
    // remotePid keys are not read at all, so a dump from the other side of the game does not swap
    // the seats.
    Table::Snapshot s = table.Save();
    const Json* players = doc->Member("players");
    if (players == nullptr || players->kind != Json::Kind::Array || players->items.size() != 2)
        return fail("the players are missing");
    for (std::size_t i = 0; i < 2; ++i) {
        const Json& p = players->items[i];
        const std::string* name = StringOf(p.Member("name"));
        const auto life = Int(p.Member("life"));
        Player player;
        if (name == nullptr || !life || !ReadCounters(p.Member("counters"), player.Counters))
            return fail("player " + std::to_string(i + 1) + " is not well formed");
        player.Name = *name;
        player.Life = *life;
        // The array in the dump starts at 0 and the snapshot's players at 1, so the first entry
        // becomes player 1.
        s.players[i + 1] = std::move(player);
    }
    const auto turn = Int(doc->Member("turn"));
    const auto mode = Int(doc->Member("mode"));
    if (!turn || !mode || *mode < kModeNone || *mode > kModeSolitaire)
        return fail("the turn or the game mode is not well formed");
    s.turnNumber = *turn;
    s.gameMode = *mode;

    const Json* cards = doc->Member("cards");
    if (cards == nullptr || cards->kind != Json::Kind::Array ||
        cards->items.size() > static_cast<std::size_t>(Table::kMaxCards))
        return fail("the cards are missing");
    s.cards.clear();
    s.cards.reserve(cards->items.size());
    for (std::size_t i = 0; i < cards->items.size(); ++i) {
        const Json& c = cards->items[i];
        const std::string where = "card " + std::to_string(i + 1);
        const auto cid = Int(c.Member("cid"));
        const std::string* name = StringOf(c.Member("name"));
        const auto owner = Int(c.Member("owner"));
        const auto controller = Int(c.Member("controller"));
        const auto location = Int(c.Member("location"));
        const auto x = Int(c.Member("x"));
        const auto y = Int(c.Member("y"));
        const Json* tapped = c.Member("tapped");
        // The cid must equal the card's place counted from 1. The code below relies on this
        // whenever it finds a card at index cid - 1.
        if (!cid || *cid != static_cast<Int16>(i + 1) || name == nullptr || !owner ||
            !Table::IsValidPid(*owner) || !controller || !Table::IsValidPid(*controller) ||
            !location || *location < kLidNowhere || *location >= kLocationCount || !x || !y ||
            tapped == nullptr || tapped->kind != Json::Kind::Bool)
            return fail(where + " is not well formed");
        Card card;
        // A token carries its values in the dump, while any other card is set up from the card
        // database by its name. Both ways fill the whole card, so id, place and marks have to be
        // assigned afterwards.
        if (const Json* token = c.Member("token")) {
            TokenSpec spec;
            spec.name = *name;
            const std::string* text = StringOf(token->Member("text"));
            if (token->kind != Json::Kind::Object || text == nullptr ||
                spec.name.size() > kMaxTokenNameLength || text->size() > kMaxTokenTextLength ||
                !ReadTokenValue(token->Member("power"), spec.power) ||
                !ReadTokenValue(token->Member("toughness"), spec.toughness))
                return fail(where + " is a token that is not well formed");
            spec.text = *text;
            card = MakeToken(spec, *owner);
        } else {
            card.Init(table.CardDB(), *name, *owner);
        }
        card.Cid = *cid;
        card.ControllerPID = *controller;
        card.Location = *location;
        card.LocationX = *x;
        card.LocationY = *y;
        card.Tapped = tapped->flag;
        const Json* faceDown = c.Member("faceDown");
        card.FaceDown = faceDown != nullptr && faceDown->kind == Json::Kind::Bool && faceDown->flag;
        if (!ReadCounters(c.Member("counters"), card.Counters))
            return fail(where + " has counters that are not well formed");
        // The location is set by now, which this check needs.
        if (!ReadFieldMarks(c, card))
            return fail(where + " has an attachment, mark or note that is not well formed");
        s.cards.push_back(std::move(card));
    }
    // This needs a second pass because a host may come later in the array than the card attached
    // to it, as when card 3 is attached to card 8.
    for (const Card& card : s.cards) {
        if (card.AttachedTo == 0)
            continue;
        const auto host = static_cast<std::size_t>(card.AttachedTo);
        // The host must exist, be another card, lie on the field and not be attached itself. That
        // keeps attachments one level deep and rules out cycles.
        if (host > s.cards.size() || card.AttachedTo == card.Cid ||
            s.cards[host - 1].Location != kLidField || s.cards[host - 1].AttachedTo != 0)
            return fail("card " + std::to_string(card.Cid) + " is attached to no card on the field");
    }

    const Json* locations = doc->Member("locations");
    if (locations == nullptr || locations->kind != Json::Kind::Array ||
        locations->items.size() != static_cast<std::size_t>(kBaseLocationCount))
        return fail("the locations are missing");
    const Json* exiles = doc->Member("exile");
    // The exile key may be missing, which means that all exiles are empty. If present, it must
    // hold one list for each exile location.
    if (exiles != nullptr &&
        (exiles->kind != Json::Kind::Array ||
         exiles->items.size() != static_cast<std::size_t>(kLocationCount - kBaseLocationCount)))
        return fail("the exiles are not well formed");
    // Counts how often each card id is listed. Slot 0 is unused, so the id is the index.
    std::vector<int> listed(s.cards.size() + 1, 0);
    for (std::size_t lid = 0; lid < static_cast<std::size_t>(kLocationCount); ++lid) {
        auto& out = s.locations[lid];
        // The snapshot still holds the current table's lists, so each is emptied first, also when
        // the dump has no exile.
        out.clear();
        const bool base = lid < static_cast<std::size_t>(kBaseLocationCount);
        if (!base && exiles == nullptr)
            continue;
        // Exile lists are counted from 0 in their own array, so with seven base locations lid 8 is
        // entry 1. Location 0 must have an empty list.
        const Json& list = base ? locations->items[lid] : exiles->items[lid - kBaseLocationCount];
        if (list.kind != Json::Kind::Array || (lid == 0 && !list.items.empty()))
            return fail("location " + std::to_string(lid) + " is not well formed");
        for (const Json& item : list.items) {
            const auto cid = Int(&item);
            // The order of these tests matters: the range guards both indexes, and the count goes
            // up only for a card whose own location agrees. A second listing makes the count 2 and
            // is refused.
            if (!cid || *cid < 1 || static_cast<std::size_t>(*cid) > s.cards.size() ||
                s.cards[static_cast<std::size_t>(*cid - 1)].Location != static_cast<Int16>(lid) ||
                ++listed[static_cast<std::size_t>(*cid)] > 1)
                return fail("location " + std::to_string(lid) + " lists a card that lies elsewhere");
            // Cards are added in the order of the dump, so the order within a location is
            // preserved.
            out.push_back(*cid);
        }
    }
    // Every card in a hand, deck or graveyard is listed there exactly once.
    for (const Card& card : s.cards) {
        // The loop above refuses a card listed in the wrong place, and this one a card listed
        // nowhere. Cards with a location below 1 must not be in a list.
        const bool inList = card.Location >= 1;
        if (inList != (listed[static_cast<std::size_t>(card.Cid)] == 1))
            return fail("card " + std::to_string(card.Cid) + " is missing from its location");
    }
    // Arrows are read after the cards because their ends are looked up there.
    if (!ReadArrows(doc->Member("arrows"), s))
        return fail("the arrows are not well formed");
    // Cleared first, since the snapshot may come from a table that shows the phase bar. The key's
    // presence alone turns it on, and 0 is accepted as a phase.
    s.phasesShown = false;
    s.phase = 0;
    if (const Json* phase = doc->Member("phase")) {
        const auto n = Int(phase);
        if (!n || *n < 0 || *n > kPhaseCount)
            return fail("the turn phase is not well formed");
        s.phasesShown = true;
        s.phase = *n;
    }
    // This is the only step that changes the table, so it has to stay behind the last check.
    table.Restore(s);
    return true;
}

}  // namespace tabrillo
