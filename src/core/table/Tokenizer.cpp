/*
 * Turns command, deck and setup text into tokens and back, and reads deck files into that same
 * text form. Both GetToken forms run detail::NextToken over a view, which passes quoted text to
 * ParseQuotedView and everything else to ReadNumberPrefix or a plain text token. QuoteText writes
 * the escapes that ParseQuotedView undoes, so the two must change together. Deck content goes
 * through SplitDeckFileLines, ParseDeckLine and QuoteText to become a run of quoted names. Nothing
 * is kept between calls: progress shows only in the caller's text, which gets shorter from the
 * front.
 */
#include "core/table/Tokenizer.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace tabrillo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Round half to even without depending on the floating-point rounding mode.
double RoundHalfEven(double v) {
    double fl = std::floor(v);
    double diff = v - fl;
    if (diff > 0.5) return fl + 1.0;
    if (diff < 0.5) return fl;
    return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
}

// Only the space character counts as a blank here and in NextToken; a tab stays part of the text.
std::string_view TrimBlanks(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

}  // namespace

std::string Token::ToString() const {
    if (IsNumber()) return FormatNumber(AsNumber());
    if (IsText()) return AsText();
    return {};
}

double ReadNumberPrefix(std::string_view s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    size_t intStart = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    std::string_view intPart = s.substr(intStart, i - intStart);
    std::string_view fracPart;
    if (i < s.size() && s[i] == '.') {
        size_t fracStart = ++i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        fracPart = s.substr(fracStart, i - fracStart);
    }
    if (intPart.empty() && fracPart.empty()) return 0.0;

    // Fast path for the common short whole number.
    if (fracPart.empty() && intPart.size() <= 15) {
        std::int64_t v = 0;
        for (char c : intPart) v = v * 10 + (c - '0');
        double d = static_cast<double>(v);
        return negative ? -d : d;
    }
    std::string normal;
    normal.reserve(intPart.size() + fracPart.size() + 3);
    if (negative) normal += '-';
    normal += intPart.empty() ? std::string_view("0") : intPart;
    if (!fracPart.empty()) {
        normal += '.';
        normal += fracPart;
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too many digits for a double: the value is huge, never a valid id or count.
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    return value;
}

// Finds the extent of the number itself, then lets ReadNumberPrefix compute the value. The plus is
// cut off first because that function would stop at it and give 0. The length still counts the
// sign and a trailing point: "+2.5x" gives value 2.5 and length 4.
std::optional<DecimalPrefix> ReadDecimalPrefix(std::string_view s) {
    size_t i = 0;
    const bool plus = !s.empty() && s[0] == '+';
    if (plus || (!s.empty() && s[0] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    const size_t from = plus ? 1 : 0;
    return DecimalPrefix{ReadNumberPrefix(s.substr(from, i - from)), i};
}

std::string FormatNumber(double v) {
    // The bound keeps the cast within int64. Negative zero, which "-0" reads as, also passes here
    // and comes out as "0".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
        return std::to_string(static_cast<std::int64_t>(v));
    }
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return "0";
    return std::string(buf, ptr);
}

std::optional<Int16> RoundToInt16(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    // Rounding comes before the range test, so 32767.4 is accepted as 32767 while 32767.5 rounds
    // to 32768 and is refused.
    double r = RoundHalfEven(v);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<Int16>(r);
}

Int16 RoundToInt16Saturated(double v) {
    // NaN fails both range comparisons below and would reach the cast, so it is settled first.
    // Infinities do compare and end at the limits.
    if (std::isnan(v)) return 0;
    double r = RoundHalfEven(v);
    if (r < -32768.0) return -32768;
    if (r > 32767.0) return 32767;
    return static_cast<Int16>(r);
}

namespace detail {

// The token reader over a view; GetToken wraps it for the by-reference form.
Token NextToken(std::string_view& text);
std::string ParseQuotedView(std::string_view& text);

Token NextToken(std::string_view& text) {
    size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        text = {};
        return Token::End();
    }
    text.remove_prefix(start);
    // The quoted branch takes no space after the closing quote; the next call skips it as a
    // leading blank.
    if (text.front() == '"') return Token::Text(ParseQuotedView(text));

    size_t space = text.find(' ');
    std::string_view tok = text.substr(0, space);
    if (space == std::string_view::npos) {
        text = {};
    } else {
        text.remove_prefix(space + 1);
    }
    // The first character alone decides the kind, so "3x" is the number 3 and "-abc" is the number
    // 0. Text that must survive as text has to be quoted if it starts with a digit or a minus.
    if (IsDigit(tok.front()) || tok.front() == '-') return Token::Number(ReadNumberPrefix(tok));
    return Token::Text(std::string(tok));
}

std::string ParseQuotedView(std::string_view& text) {
    size_t p1 = text.find('"');
    // Without an opening quote, text is not shortened; NextToken calls this only with a quote at
    // the front.
    if (p1 == std::string_view::npos) return {};
    size_t p2 = text.find('"', p1 + 1);
    std::string body;
    if (p2 == std::string_view::npos) {
        // No closing quote: the rest of the text is the body.
        body.assign(text.substr(p1 + 1));
        text = {};
    } else {
        body.assign(text.substr(p1 + 1, p2 - p1 - 1));
        text.remove_prefix(p2 + 1);
    }
    if (body.find('\\') == std::string::npos) return body;

    // Code pass: backslash, number, backslash becomes one character; pairs are left for later.
    size_t i = 0;
    while (true) {
        size_t b = body.find('\\', i);
        if (b == std::string::npos) break;
        // A pair is stepped over whole, so its second backslash cannot open a code. The pairs must
        // survive until this pass ends, or the halves left behind would be taken for code
        // delimiters.
        if (b + 1 < body.size() && body[b + 1] == '\\') {
            i = b + 2;
            continue;
        }
        size_t e = body.find('\\', b + 1);
        if (e == std::string::npos) break;  // no closing backslash: left as written
        double code = ReadNumberPrefix(std::string_view(body).substr(b + 1, e - b - 1));
        std::optional<Int16> c = RoundToInt16(code);
        if (!c || *c < 0 || *c > 255) {
            i = b + 1;  // not a character code: left as written
            continue;
        }
        body.replace(b, e - b + 1, 1, static_cast<char>(static_cast<unsigned char>(*c)));
        i = b + 1;
    }
    // Pair pass.
    i = 0;
    while (true) {
        size_t b = body.find("\\\\", i);
        if (b == std::string::npos) break;
        body.erase(b, 1);
        // The kept backslash is not looked at again, so four in a row become two, not one.
        i = b + 1;
    }
    return body;
}

}  // namespace detail

Token GetToken(std::string& text) {
    std::string_view view(text);
    Token t = detail::NextToken(view);
    // The view shrinks only from the front, so the size difference is the number of characters
    // taken. The token owns its string and does not depend on the erased text.
    text.erase(0, text.size() - view.size());
    return t;
}

Token GetToken(std::string_view& text) {
    return detail::NextToken(text);
}

std::string ParseQuoted(std::string_view& text) {
    return detail::ParseQuotedView(text);
}

std::string ParseQuoted(std::string& text) {
    std::string_view view(text);
    std::string body = detail::ParseQuotedView(view);
    text.erase(0, text.size() - view.size());
    return body;
}

std::string QuoteText(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (char c : s) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '"') {
            // A bare quote would end the token early, since ParseQuotedView looks for the closing
            // quote before it decodes any escape.
            out += "\\34\\";
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

// True for an empty view, so callers that need a digit must check the length themselves.
bool IsAllDigits(std::string_view s) {
    for (char c : s) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

std::optional<int> TakeNumberPrefix(std::string& text) {
    if (text.size() < 4) return std::nullopt;
    std::string field = text.substr(0, 4);
    // The four characters are gone even when they turn out not to be digits; "0042abc" gives 42
    // and leaves "abc".
    text.erase(0, 4);
    if (!IsAllDigits(field)) return std::nullopt;
    return (field[0] - '0') * 1000 + (field[1] - '0') * 100 + (field[2] - '0') * 10 +
           (field[3] - '0');
}

std::optional<std::string> FormatFourDigits(int n) {
    if (n < 0 || n > 9999) return std::nullopt;
    std::string out(4, '0');
    for (int i = 3; i >= 0; --i) {
        out[static_cast<size_t>(i)] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return out;
}

// Tests by opening for reading, so a file that exists but cannot be opened counts as absent.
bool FileExists(const std::string& fileName) {
    std::ifstream f(fileName, std::ios::binary);
    return f.is_open();
}

std::string ReplaceAll(std::string s, std::string_view find, std::string_view replacement) {
    // An empty search text matches at every position, so the loop below would never end.
    if (find.empty()) return s;
    size_t i = 0;
    while (true) {
        size_t p = s.find(find, i);
        if (p == std::string::npos) return s;
        s.replace(p, find.size(), replacement);
        i = p + replacement.size();
    }
}

// The views point into content, which must outlive them. Blank lines inside the content are kept
// as empty views, but a final line end adds no extra line.
std::vector<std::string_view> SplitDeckFileLines(std::string_view content) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < content.size(); ++i) {
        char c = content[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(content.substr(start, i - start));
        if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < content.size()) lines.push_back(content.substr(start));
    return lines;
}

DeckLine ParseDeckLine(std::string_view line) {
    DeckLine out;
    std::string_view t = TrimBlanks(line);
    if (t.empty()) return out;
    if (t.substr(0, 2) == "//") {
        out.kind = DeckLine::Kind::Comment;
        out.text.assign(t.substr(2));
        return out;
    }
    size_t blank = t.find(' ');
    if (blank == std::string_view::npos) return out;  // no quantity and name pair
    std::string_view name = t.substr(blank + 1);
    // The line was trimmed, so a non-blank always follows the first blank and the search cannot
    // fail.
    name.remove_prefix(name.find_first_not_of(' '));
    out.kind = DeckLine::Kind::Entry;
    // Whole units: "2.7 Forest" is two cards for the deck and for the game alike.
    const std::optional<DecimalPrefix> number = ReadDecimalPrefix(t.substr(0, blank));
    out.quantity = number ? RoundToInt16Saturated(std::trunc(number->value)) : 0;
    out.text.assign(name);
    return out;
}

std::string DeckContentToText(std::string_view content) {
    std::string result;
    for (std::string_view raw : SplitDeckFileLines(content)) {
        DeckLine line = ParseDeckLine(raw);
        // Entries with no leading number have quantity 0 and drop out here, together with negative
        // ones.
        if (line.kind != DeckLine::Kind::Entry || line.quantity <= 0) continue;
        std::string quoted = QuoteText(line.text);
        quoted += ' ';
        for (int k = 0; k < line.quantity; ++k) result += quoted;
    }
    return result;
}

std::optional<std::string> ReadWholeFile(const std::string& fileName, std::size_t maxBytes) {
    std::ifstream f(fileName, std::ios::binary);
    if (!f.is_open()) return std::nullopt;
    std::string out;
    char buf[65536];
    // The last, short block makes read fail while gcount is still positive, so the second test is
    // what keeps the file's tail.
    while (f.read(buf, sizeof buf) || f.gcount() > 0) {
        const auto n = static_cast<std::size_t>(f.gcount());
        // out never exceeds maxBytes, so the subtraction cannot wrap, and no sum can overflow with
        // the SIZE_MAX default. A file of exactly maxBytes is accepted.
        if (n > maxBytes - out.size()) return std::nullopt;
        out.append(buf, n);
    }
    // Reaching the end also stops the loop with a failed read; bad() singles out a real read
    // error, so a partial file is not returned as whole.
    if (f.bad()) return std::nullopt;
    return out;
}

std::optional<std::string> ReadDeckFileText(const std::string& fileName) {
    std::optional<std::string> content = ReadWholeFile(fileName, kMaxDeckFileBytes);
    if (!content) return std::nullopt;
    return DeckContentToText(*content);
}

// An unreadable file and a deck with no cards both give ""; use ReadDeckFileText to tell them
// apart.
std::string DeckFileToText(const std::string& fileName) {
    return ReadDeckFileText(fileName).value_or(std::string());
}

}  // namespace tabrillo
