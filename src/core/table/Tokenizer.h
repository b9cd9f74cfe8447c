#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/table/Types.h"

namespace tabrillo {

// One token of a command, deck or setup text. End is its own kind, never a sentinel value.
class Token {
public:
    static Token End() { return Token(); }
    static Token Number(double v) { return Token(v); }
    static Token Text(std::string s) { return Token(std::move(s)); }

    bool IsEnd() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsNumber() const { return std::holds_alternative<double>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    double AsNumber() const { return std::get<double>(value_); }
    const std::string& AsText() const { return std::get<std::string>(value_); }

    // The token as a string: a text unchanged, a number in plain decimal, End as "".
    std::string ToString() const;
    // True for End and for an empty text: the "" that ends a list of tokens.
    bool IsEmptyString() const { return IsEnd() || (IsText() && AsText().empty()); }

    bool operator==(const Token&) const = default;

private:
    Token() = default;
    explicit Token(double v) : value_(v) {}
    explicit Token(std::string s) : value_(std::move(s)) {}
    std::variant<std::monostate, double, std::string> value_;
};

// Takes the next token off the front of text (text loses it and the space that ends it).
Token GetToken(std::string& text);
// The same over a view of the text. Walk a whole text this way: the string form moves the rest
// of the text with every token, which makes a walk quadratic in the text's length.
Token GetToken(std::string_view& text);

// Reads the quoted token at the front of text. Without a closing quote the rest of text is the
// body; an escape without its closing backslash stays as written; the code between the
// backslashes reads like a number token (no digits give 0), and a code outside 0..255 leaves the
// escape as written.
std::string ParseQuoted(std::string& text);
std::string ParseQuoted(std::string_view& text);

// The quoted form of s; ParseQuoted(QuoteText(s)) == s for every s.
std::string QuoteText(std::string_view s);

// Reads a number the way number tokens are read: optional "-", digits, optional "." and digits;
// stops at the first character that does not fit; no digits gives 0.
double ReadNumberPrefix(std::string_view s);

// The one number rule of deck quantities and card values (power, toughness): optional "+" or
// "-", digits, optional "." and digits, with at least one digit. The value and how many
// characters it takes; nullopt when s does not start with such a number. Command tokens keep
// their own rule (ReadNumberPrefix), which knows no "+".
struct DecimalPrefix {
    double value = 0;
    size_t length = 0;
};
std::optional<DecimalPrefix> ReadDecimalPrefix(std::string_view s);

// Plain decimal form of a number: whole numbers without fraction, no leading zeros.
std::string FormatNumber(double v);

// Rounds half to even; nullopt when the value lies outside -32768..32767 or is not finite.
std::optional<Int16> RoundToInt16(double v);
// Rounds half to even, saturating at the 16-bit limits.
Int16 RoundToInt16Saturated(double v);

bool IsAllDigits(std::string_view s);

// Takes 4 characters off text and returns their value if they are all digits. Text shorter than
// 4 characters is left unchanged and gives nullopt.
std::optional<int> TakeNumberPrefix(std::string& text);

// Exactly four digits, "0000".."9999"; nullopt (the old error 5249) outside 0..9999.
std::optional<std::string> FormatFourDigits(int n);

bool FileExists(const std::string& fileName);

// Replaces every occurrence of find (which must not be empty) without rescanning replacements.
std::string ReplaceAll(std::string s, std::string_view find, std::string_view replacement);

// --- Deck file lines: one set of rules for the deck reader and DeckFileToText. ---

struct DeckLine {
    enum class Kind { Skip, Comment, Entry };
    Kind kind = Kind::Skip;
    std::string text;  // comment text after "//", or the card name
    Int16 quantity = 0;  // whole units of the number read, held to the 16-bit range
};

// Splits file content into lines; CR LF, a lone LF and a lone CR all end a line.
std::vector<std::string_view> SplitDeckFileLines(std::string_view content);

// Classifies one line: trimmed of blanks; empty lines and lines without a blank are skipped; "//"
// starts a comment; otherwise the leading number (ReadDecimalPrefix) is the quantity (saturated
// to 16 bits, 0 when the text does not start with a number) and the text after the first blank
// the name.
DeckLine ParseDeckLine(std::string_view line);

// The deck text card part of a deck file's content: QuoteText(name) + " " per card.
std::string DeckContentToText(std::string_view content);

// The largest deck file read; a longer one is refused rather than read into memory.
inline constexpr std::size_t kMaxDeckFileBytes = std::size_t{8} << 20;

// DeckContentToText of a file; nullopt when the file cannot be read or is over
// kMaxDeckFileBytes.
std::optional<std::string> ReadDeckFileText(const std::string& fileName);
// As ReadDeckFileText, "" for a file that cannot be read.
std::string DeckFileToText(const std::string& fileName);

// Reads a whole file; nullopt on failure or when it holds more than maxBytes.
std::optional<std::string> ReadWholeFile(const std::string& fileName,
                                         std::size_t maxBytes = SIZE_MAX);

}  // namespace tabrillo
