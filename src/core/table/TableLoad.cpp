#include "core/table/TableLoad.h"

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

const Json* Json::Member(std::string_view key) const {
    for (const auto& [k, v] : members) {
        if (k == key)
            return &v;
    }
    return nullptr;
}

class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : s_(text) {}

    std::optional<Json> Document(std::string* error) {
        Json value;
        if (!Value(value, 0) || (Blank(), i_ != s_.size())) {
            *error = "not a table dump (bad JSON at byte " + std::to_string(i_) + ")";
            return std::nullopt;
        }
        return value;
    }

  private:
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
            if (Take('}'))
                return true;
            do {
                std::string key;
                Blank();
                if (!String(key) || !Take(':'))
                    return false;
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
            out.flag = c == 't';
            return true;
        }
        if (Word("null"))
            return true;
        out.kind = Json::Kind::Number;
        const char* begin = s_.data() + i_;
        const auto [end, ec] = std::from_chars(begin, s_.data() + s_.size(), out.number);
        if (ec != std::errc())
            return false;
        i_ += static_cast<std::size_t>(end - begin);
        return true;
    }

    // The dump writes a byte that is not valid UTF-8, or a control byte, as \u00XX: that is the
    // byte again, not the character U+00XX.
    bool String(std::string& out) {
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
        return false;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

std::optional<Int16> Int(const Json* v) {
    if (v == nullptr || v->kind != Json::Kind::Number || v->number < -32768 || v->number > 32767)
        return std::nullopt;
    return static_cast<Int16>(v->number);
}

const std::string* Text(const Json* v) {
    return v != nullptr && v->kind == Json::Kind::String ? &v->text : nullptr;
}

bool ReadCounters(const Json* v, CounterSet& out) {
    if (v == nullptr)
        return true;  // none
    if (v->kind != Json::Kind::Object || v->members.size() > CounterSet::kMaxNames)
        return false;
    for (const auto& [name, count] : v->members) {
        const auto n = Int(&count);
        if (!IsValidCounterName(name) || !n || *n < 1 || !out.Set(name, *n))
            return false;
    }
    return true;
}

// A token's power or toughness as the dump writes it: null or a text.
bool ReadTokenValue(const Json* v, std::string& out) {
    if (v != nullptr && v->kind == Json::Kind::Null)
        return true;
    const std::string* t = Text(v);
    if (t == nullptr || t->size() > kMaxTokenValueLength)
        return false;
    out = *t;
    return true;
}

}  // namespace

bool LoadDump(Table& table, std::string_view dump, std::string* error) {
    auto fail = [&](const std::string& why) {
        *error = why;
        return false;
    };
    if (dump.size() > kMaxDumpBytes)
        return fail("the table is too large (" + std::to_string(dump.size()) + " bytes)");
    JsonReader reader(dump);
    const std::optional<Json> doc = reader.Document(error);
    if (!doc)
        return false;
    if (doc->kind != Json::Kind::Object)
        return fail("not a table dump");

    Table::Snapshot s = table.Save();
    const Json* players = doc->Member("players");
    if (players == nullptr || players->kind != Json::Kind::Array || players->items.size() != 2)
        return fail("the players are missing");
    for (std::size_t i = 0; i < 2; ++i) {
        const Json& p = players->items[i];
        const std::string* name = Text(p.Member("name"));
        const auto life = Int(p.Member("life"));
        Player player;
        if (name == nullptr || !life || !ReadCounters(p.Member("counters"), player.Counters))
            return fail("player " + std::to_string(i + 1) + " is not well formed");
        player.Name = *name;
        player.Life = *life;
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
        const std::string* name = Text(c.Member("name"));
        const auto owner = Int(c.Member("owner"));
        const auto controller = Int(c.Member("controller"));
        const auto location = Int(c.Member("location"));
        const auto x = Int(c.Member("x"));
        const auto y = Int(c.Member("y"));
        const Json* tapped = c.Member("tapped");
        if (!cid || *cid != static_cast<Int16>(i + 1) || name == nullptr || !owner ||
            !Table::IsValidPid(*owner) || !controller || !Table::IsValidPid(*controller) ||
            !location || *location < kLidNowhere || *location >= kLocationCount || !x || !y ||
            tapped == nullptr || tapped->kind != Json::Kind::Bool)
            return fail(where + " is not well formed");
        Card card;
        if (const Json* token = c.Member("token")) {
            TokenSpec spec;
            spec.name = *name;
            const std::string* text = Text(token->Member("text"));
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
        s.cards.push_back(std::move(card));
    }

    const Json* locations = doc->Member("locations");
    if (locations == nullptr || locations->kind != Json::Kind::Array ||
        locations->items.size() != static_cast<std::size_t>(kLocationCount))
        return fail("the locations are missing");
    std::vector<int> listed(s.cards.size() + 1, 0);
    for (std::size_t lid = 0; lid < locations->items.size(); ++lid) {
        const Json& list = locations->items[lid];
        if (list.kind != Json::Kind::Array || (lid == 0 && !list.items.empty()))
            return fail("location " + std::to_string(lid) + " is not well formed");
        auto& out = s.locations[lid];
        out.clear();
        for (const Json& item : list.items) {
            const auto cid = Int(&item);
            if (!cid || *cid < 1 || static_cast<std::size_t>(*cid) > s.cards.size() ||
                s.cards[static_cast<std::size_t>(*cid - 1)].Location != static_cast<Int16>(lid) ||
                ++listed[static_cast<std::size_t>(*cid)] > 1)
                return fail("location " + std::to_string(lid) + " lists a card that lies elsewhere");
            out.push_back(*cid);
        }
    }
    // Every card in a hand, deck or graveyard is listed there exactly once.
    for (const Card& card : s.cards) {
        const bool inList = card.Location >= 1;
        if (inList != (listed[static_cast<std::size_t>(card.Cid)] == 1))
            return fail("card " + std::to_string(card.Cid) + " is missing from its location");
    }
    table.Restore(s);
    return true;
}

}  // namespace tabrillo
