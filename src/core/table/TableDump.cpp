/*
 * Writes a table as JSON by appending to one string, in a fixed order of keys and without
 * whitespace, so that two dumps can be compared as text. CanonicalDump writes the players, the
 * turn and mode, the lists of card ids and the cards, then AppendTableMarks adds exile, arrows and
 * phase. Text passes through AppendQuoted and numbers through AppendInt, which gives each value
 * one spelling. Optional keys are left out when unset, and LoadDump reads their absence as the
 * default.
 */
#include "core/table/TableDump.h"

#include "core/table/Table.h"

namespace tabrillo {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0.
size_t Utf8SequenceLength(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte decides the length. A continuation byte gives 0, and so do 0xC0 and 0xC1,
    // which could only start overlong forms.
    size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    // A sequence cut off by the end of the string counts as invalid. This also keeps the reads
    // below inside s.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    }
    // Since n is at least 2 here, this byte exists. For four lead bytes the second byte has a
    // narrower range than the usual 0x80 to 0xBF.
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

bool IsPlainByte(unsigned char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }

void AppendQuoted(std::string& out, const std::string& s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (IsPlainByte(c)) {  // a run of bytes that stand for themselves, in one append
            size_t end = i + 1;
            while (end < s.size() && IsPlainByte(static_cast<unsigned char>(s[end]))) ++end;
            out.append(s, i, end - i);
            i = end;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            AppendHex4(out, c);
            ++i;
        } else if (size_t n = Utf8SequenceLength(s, i)) {
            out.append(s, i, n);
            i += n;
        } else {
            AppendHex4(out, c);  // a Latin-1 byte
            ++i;
        }
    }
    out += '"';
}

void AppendInt(std::string& out, int v) {
    // The longest value, -2147483648, takes 11 characters. The digits are filled in from the end
    // and no terminator is needed, since append gets a length.
    char buf[12];
    char* end = buf + sizeof buf;
    char* p = end;
    // Negating in unsigned arithmetic also works for the smallest int, whose positive value does
    // not fit an int.
    unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    // The body runs at least once, so 0 gives "0". For -305 it places 5, 0 and 3 from right to
    // left, and the sign goes in front afterwards.
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0) *--p = '-';
    out.append(p, static_cast<size_t>(end - p));
}

// ,"counters":{"name":count,...} when there are any; names are held sorted.
void AppendCounters(std::string& out, const CounterSet& counters) {
    if (counters.Empty()) return;
    out += ",\"counters\":{";
    bool first = true;
    for (const CounterSet::Entry& e : counters.Entries()) {
        if (!first) out += ',';
        first = false;
        AppendQuoted(out, e.name);
        out += ':';
        AppendInt(out, e.count);
    }
    out += '}';
}

// Null is kept apart from a text, even an empty one. ReadTokenValue accepts both forms.
void AppendValue(std::string& out, const CardValue& v) {
    if (IsNull(v)) {
        out += "null";
    } else {
        AppendQuoted(out, CardValueToText(v));
    }
}

// A card that may not be named keeps its name key with an empty text, so the shape of the object
// does not give a missing key. The static kNone lets the choice below bind to an existing string
// without a copy.
void AppendCard(std::string& out, const Card& c, bool named) {
    static const std::string kNone;
    out += "{\"cid\":";
    AppendInt(out, c.Cid);
    out += ",\"name\":";
    AppendQuoted(out, named ? c.Name : kNone);
    out += ",\"owner\":";
    AppendInt(out, c.OwnerPID);
    out += ",\"controller\":";
    AppendInt(out, c.ControllerPID);
    out += ",\"location\":";
    AppendInt(out, c.Location);
    out += ",\"x\":";
    AppendInt(out, c.LocationX);
    out += ",\"y\":";
    AppendInt(out, c.LocationY);
    out += c.Tapped ? ",\"tapped\":true" : ",\"tapped\":false";
    // Keys of the table actions only when set, so a table without them dumps as before.
    if (c.FaceDown) out += ",\"faceDown\":true";
    if (c.IsToken) {
        std::string text = c.Text;
        // One line ending is dropped from the end of a token's text, and any earlier ones stay.
        // The size test comes first because size() - 2 would wrap round on a shorter text.
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
            text.resize(text.size() - 2);
        out += ",\"token\":{\"power\":";
        AppendValue(out, c.Power);
        out += ",\"toughness\":";
        AppendValue(out, c.Toughness);
        out += ",\"text\":";
        AppendQuoted(out, text);
        out += '}';
    }
    AppendCounters(out, c.Counters);
    if (c.AttachedTo != 0) {
        out += ",\"attachedTo\":";
        AppendInt(out, c.AttachedTo);
    }
    if (c.NoUntap) out += ",\"noUntap\":true";
    if (!c.Note.empty()) {
        out += ",\"note\":";
        AppendQuoted(out, c.Note);
    }
    out += '}';
}

void AppendList(std::string& out, const std::vector<Int16>& list) {
    out += '[';
    bool first = true;
    for (Int16 cid : list) {
        if (!first) out += ',';
        first = false;
        AppendInt(out, cid);
    }
    out += ']';
}

// The keys of the table actions beyond the cards, each only when set.
void AppendTableMarks(std::string& out, const Table& table) {
    bool exiles = false;
    for (int lid = kBaseLocationCount; lid < kLocationCount; ++lid)
        exiles = exiles || !table.Location(lid).empty();
    // One exiled card is enough to write all the lists, the empty ones too, because the place in
    // the array tells the location. With card 12 alone in location 8 this gives [[],[12],[],[]].
    if (exiles) {
        out += ",\"exile\":[";
        for (int lid = kBaseLocationCount; lid < kLocationCount; ++lid) {
            if (lid > kBaseLocationCount) out += ',';
            AppendList(out, table.Location(lid));
        }
        out += ']';
    }
    if (!table.Arrows.empty()) {
        out += ",\"arrows\":[";
        bool first = true;
        for (const Arrow& a : table.Arrows) {
            if (!first) out += ',';
            first = false;
            out += "{\"by\":";
            AppendInt(out, a.pid);
            out += ",\"from\":";
            AppendInt(out, a.from);
            // The key itself says what the number is, a card id or a player id, and ReadArrows
            // wants exactly one of the two.
            out += a.toCid != 0 ? ",\"to\":" : ",\"toPlayer\":";
            AppendInt(out, a.toCid != 0 ? a.toCid : a.toPid);
            out += '}';
        }
        out += ']';
    }
    // The key's presence means the phase bar is shown, so a Phase of 0 is still written while it
    // is.
    if (table.PhasesShown) {
        out += ",\"phase\":";
        AppendInt(out, table.Phase);
    }
}

}  // namespace

std::string JsonQuote(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    AppendQuoted(out, s);
    return out;
}

std::string CanonicalDump(const Table& table, bool includeLocalView, bool nameFaceDownCards) {
    std::string out;
    // This is only an estimate that saves reallocations; a longer dump still grows the string.
    out.reserve(256 + static_cast<size_t>(table.CardCount()) * 100);
    out += "{\"players\":[";
    // Players are held at index 1 and 2, so their pid is their index and entry 0 is not dumped.
    for (int i = 1; i <= 2; ++i) {
        const Player& p = table.Players[static_cast<size_t>(i)];
        if (i > 1) out += ',';
        out += "{\"name\":";
        AppendQuoted(out, p.Name);
        out += ",\"life\":";
        AppendInt(out, p.Life);
        AppendCounters(out, p.Counters);
        out += '}';
    }
    out += "],\"turn\":";
    AppendInt(out, table.TurnNumber);
    out += ",\"mode\":";
    AppendInt(out, table.GameMode);
    if (includeLocalView) {
        out += ",\"localPid\":";
        AppendInt(out, table.LocalPID);
        out += ",\"remotePid\":";
        AppendInt(out, table.RemotePID);
    }
    out += ",\"locations\":[";
    for (int lid = 0; lid < kBaseLocationCount; ++lid) {
        if (lid > 0) out += ',';
        AppendList(out, table.Location(lid));
    }
    out += "],\"cards\":[";
    // Cards go out in the order of their ids from 1 without gaps. LoadDump depends on that and
    // refuses a card whose cid is not its place in the array.
    for (int cid = 1; cid <= table.CardCount(); ++cid) {
        const Card& c = table.CardAt(cid);
        if (cid > 1) out += ',';
        AppendCard(out, c, nameFaceDownCards || !Table::IsFaceDownAnywhere(c));
    }
    out += ']';
    AppendTableMarks(out, table);
    out += '}';
    return out;
}

}  // namespace tabrillo
