/*
 * Checks the text rules that commands and decks share: cutting tokens off the front of a text,
 * quoting and unquoting, reading numbers, and turning deck files into deck text. The reading
 * functions shorten the text they are given, so their tests compare both the value returned and
 * the rest left behind. Deck content is split into lines, each line is parsed into a quantity and
 * a name, and the names are written out quoted, in the form that GetToken and ParseQuoted read
 * back. The number rule is shared too, and one test holds deck quantities and card values to it
 * together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/table/Card.h"
#include "core/table/Random.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

// The text to read, the token expected from its front, and what must remain of the text
// afterwards.
struct TokenCase {
    std::string text;
    Token token;
    std::string rest;
};

// Leading spaces are skipped, and a plain token also swallows the one space after it, so "abc
// def" leaves " def". A quoted token ends at its quote and leaves the space. A token that starts
// with a digit or a minus sign is a number: it runs to the next space but only its numeric start
// counts, so "12ab x" gives 12 and leaves "x", and a lone "-" gives 0.
TEST(GetToken, TakesOneTokenOffTheFront) {
    const std::vector<TokenCase> cases = {
        {"  17 3", Token::Number(17), "3"},
        {"3", Token::Number(3), ""},
        {"", Token::End(), ""},
        {"    ", Token::End(), ""},
        {"abc", Token::Text("abc"), ""},
        {"abc def", Token::Text("abc"), "def"},
        {"abc  def", Token::Text("abc"), " def"},
        {"12ab x", Token::Number(12), "x"},
        {"-1 -1", Token::Number(-1), "-1"},
        {"- x", Token::Number(0), "x"},
        {"-", Token::Number(0), ""},
        {"1.5 x", Token::Number(1.5), "x"},
        {"-0.25", Token::Number(-0.25), ""},
        {"-.5", Token::Number(-0.5), ""},
        {"1e5", Token::Number(1), ""},
        {"007", Token::Number(7), ""},
        {"x1 2", Token::Text("x1"), "2"},
        {"\tabc d", Token::Text("\tabc"), "d"},  // only the space separates
        {"\"Forest\" 5", Token::Text("Forest"), " 5"},
        {"\"\" 5", Token::Text(""), " 5"},
        {"  \"a b\"", Token::Text("a b"), ""},
    };
    for (const auto& c : cases) {
        // GetToken cuts its argument, so it works on a copy and the case stays whole for the view
        // form and the messages.
        std::string text = c.text;
        Token t = GetToken(text);
        EXPECT_EQ(t, c.token) << "text [" << c.text << "] gave [" << t.ToString() << "]";
        EXPECT_EQ(text, c.rest) << "text [" << c.text << "]";
        // The view form reads the same token and leaves the same rest.
        std::string_view view = c.text;
        EXPECT_EQ(GetToken(view), c.token) << "view [" << c.text << "]";
        EXPECT_EQ(view, c.rest) << "view [" << c.text << "]";
    }
}

// Reading past the end is harmless and repeatable: each further call gives End and leaves the text
// empty. End and a quoted empty string both answer IsEmptyString, so only IsEnd tells them apart.
TEST(GetToken, EndStaysEndAndIsTheEmptyString) {
    std::string text = "1";
    EXPECT_TRUE(GetToken(text).IsNumber());
    for (int i = 0; i < 3; ++i) {
        Token t = GetToken(text);
        EXPECT_TRUE(t.IsEnd());
        EXPECT_TRUE(t.IsEmptyString());
        EXPECT_EQ(t.ToString(), "");
        EXPECT_EQ(text, "");
    }
    // A quoted empty string is a string, not the end, though it reads as "" too.
    Token empty = Token::Text("");
    EXPECT_FALSE(empty.IsEnd());
    EXPECT_TRUE(empty.IsEmptyString());
}

// Both spaces inside the quotes belong to the name, while the one after the closing quote is
// skipped by the next call.
TEST(GetToken, QuotedNameWithSpacesThenNumber) {
    std::string text = QuoteText("Old  Oak Tree") + " 5";
    EXPECT_EQ(GetToken(text), Token::Text("Old  Oak Tree"));
    EXPECT_EQ(GetToken(text), Token::Number(5));
    EXPECT_TRUE(GetToken(text).IsEnd());
}

// Whole numbers print without a decimal point, although the same token type also holds fractions.
TEST(GetToken, NumbersPrintInPlainDecimal) {
    EXPECT_EQ(Token::Number(17).ToString(), "17");
    EXPECT_EQ(Token::Number(-3).ToString(), "-3");
    EXPECT_EQ(Token::Number(0).ToString(), "0");
    EXPECT_EQ(Token::Number(1.5).ToString(), "1.5");
}

// Like TokenCase, but with the decoded body in place of a token.
struct QuotedCase {
    std::string text;
    std::string body;
    std::string rest;
};

TEST(ParseQuoted, DecodesEscapesAndTakesTheToken) {
    const std::vector<QuotedCase> cases = {
        {R"("Forest" 5)", "Forest", " 5"},
        {R"("a\\b")", "a\\b", ""},
        {R"("\34\")", "\"", ""},
        {R"("\65\BC")", "ABC", ""},
        {R"("x\9\y")", "x\ty", ""},
        {R"("\\34\\")", "\\34\\", ""},  // pairs are not codes
        {R"("\\\34\")", "\\\"", ""},    // a backslash, then an escaped quote
        {R"("\12ab\")", "\x0c", ""},    // the code is read like a number token
        {R"("\255\")", "\xff", ""},
        {R"("\x\")", std::string(1, '\0'), ""},  // no digits read as code 0, as for numbers
        {R"(  "a" "b")", "a", " \"b\""},
        // Malformed: the result is defined and nothing is lost beyond the token.
        {R"("abc def)", "abc def", ""},  // no closing quote: the rest is the body
        {R"("a\b")", "a\\b", ""},        // no closing backslash: left as written
        {R"("\300\")", "\\300\\", ""},   // not a character code: left as written
        {R"("\-5\")", "\\-5\\", ""},
        {R"("\300\65\")", "\\300A", ""},  // after a bad code, the next escape still counts
        {R"("\")", "\\", ""},
        {R"("")", "", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ParseQuoted(text), c.body) << "text [" << c.text << "]";
        EXPECT_EQ(text, c.rest) << "text [" << c.text << "]";
        std::string_view view = c.text;
        EXPECT_EQ(ParseQuoted(view), c.body) << "view [" << c.text << "]";
        EXPECT_EQ(view, c.rest) << "view [" << c.text << "]";
    }
}

TEST(QuoteText, EscapesOnlyBackslashAndQuote) {
    EXPECT_EQ(QuoteText("Forest"), "\"Forest\"");
    EXPECT_EQ(QuoteText("Old  Oak"), "\"Old  Oak\"");
    EXPECT_EQ(QuoteText(""), "\"\"");
    // One double quote: quote, backslash, 3, 4, backslash, quote.
    EXPECT_EQ(QuoteText("\""), "\"\\34\\\"");
    EXPECT_EQ(QuoteText("\"").size(), 6u);
    EXPECT_EQ(QuoteText("\\"), "\"\\\\\"");
    EXPECT_EQ(QuoteText("a\\b\"c"), "\"a\\\\b\\34\\c\"");
}

// Whatever the string, quoting and then reading must return it exactly, with nothing left over.
// The fixed samples favour text that already looks like an escape, such as \34\, which would be
// decoded by mistake if its backslashes weren't doubled.
TEST(QuoteText, RoundTripsThroughParseQuotedAndGetToken) {
    std::vector<std::string> samples = {
        "",         "Forest", "\\",   "\"",    "\\34\\", "\\\\34\\\\",
        "a\\65\\b", "\\\"",   "\"\\", " lead", "trail ", "a  b",
        "\\\\",     "\"\"\"", "\\3",  "34\\",  "\r\n\t", std::string(1, '\0'),
    };
    // One string with all 256 byte values, the zero byte included, shows that neither function
    // stops at a NUL or trips over negative chars.
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    samples.push_back(all);
    Random rng;
    // A fixed seed makes the random strings the same on each run, so a failure can be repeated.
    rng.Seed(2024);
    // Few characters, and mostly those that make up escapes, so that short random strings often
    // hit awkward combinations. The 7 passed to Below is this string's length and must change with
    // it.
    const std::string alphabet = "\\\"34 a0";
    for (int i = 0; i < 500; ++i) {
        std::string s;
        const int len = rng.Below(12);
        for (int k = 0; k < len; ++k) s += alphabet[static_cast<size_t>(rng.Below(7))];
        samples.push_back(s);
    }
    for (const auto& s : samples) {
        std::string text = QuoteText(s);
        EXPECT_EQ(ParseQuoted(text), s) << "[" << s << "]";
        EXPECT_EQ(text, "");
        // The string stands on both sides of a number, so an error in finding the first closing
        // quote would also spoil the tokens after it.
        text = QuoteText(s) + " 5 " + QuoteText(s);
        EXPECT_EQ(GetToken(text), Token::Text(s));
        EXPECT_EQ(GetToken(text), Token::Number(5));
        EXPECT_EQ(GetToken(text), Token::Text(s));
        EXPECT_TRUE(GetToken(text).IsEnd());
        // A view owns no characters, so the text needs a named string that lives as long as the
        // view is read.
        const std::string line = QuoteText(s) + " 5 " + QuoteText(s);
        std::string_view view = line;
        EXPECT_EQ(GetToken(view), Token::Text(s));
        EXPECT_EQ(GetToken(view), Token::Number(5));
        EXPECT_EQ(GetToken(view), Token::Text(s));
        EXPECT_TRUE(GetToken(view).IsEnd());
    }
}

// With four or more characters, four are taken even if they aren't a number: "00a1rest" gives no
// value but leaves "rest". With fewer, nothing is taken. All four must be digits, so a sign or a
// space makes the value absent.
TEST(TakeNumberPrefix, TakesFourCharactersWhenThereAreFour) {
    struct Case {
        std::string text;
        std::optional<int> value;
        std::string rest;
    };
    const std::vector<Case> cases = {
        {"0042rest", 42, "rest"},
        {"00a1rest", std::nullopt, "rest"},
        {"12", std::nullopt, "12"},
        {"", std::nullopt, ""},
        {"9999", 9999, ""},
        {"-123x", std::nullopt, "x"},
        {"+001", std::nullopt, ""},
        {" 001", std::nullopt, ""},
        {"0000", 0, ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(TakeNumberPrefix(text), c.value) << "[" << c.text << "]";
        EXPECT_EQ(text, c.rest) << "[" << c.text << "]";
    }
}

// Values from 0 to 9999 are padded with zeros. Anything else is refused, because a fifth digit or
// a sign wouldn't fit the four characters that TakeNumberPrefix reads.
TEST(FormatFourDigits, FourDigitsOrRefused) {
    EXPECT_EQ(FormatFourDigits(7), "0007");
    EXPECT_EQ(FormatFourDigits(0), "0000");
    EXPECT_EQ(FormatFourDigits(42), "0042");
    EXPECT_EQ(FormatFourDigits(9999), "9999");
    EXPECT_EQ(FormatFourDigits(10000), std::nullopt);
    EXPECT_EQ(FormatFourDigits(-1), std::nullopt);
    EXPECT_EQ(FormatFourDigits(32767), std::nullopt);
}

// The empty string passes, as it holds no character that isn't a digit. A caller that needs at
// least one digit has to check for that separately.
TEST(IsAllDigits, EveryCharacterADigit) {
    EXPECT_TRUE(IsAllDigits(""));
    EXPECT_TRUE(IsAllDigits("0123456789"));
    EXPECT_FALSE(IsAllDigits("12a"));
    EXPECT_FALSE(IsAllDigits("-1"));
    EXPECT_FALSE(IsAllDigits(" 1"));
    EXPECT_FALSE(IsAllDigits("1.0"));
}

// The search goes on behind each inserted text. That matters when the replacement contains the
// text searched for, as "\r\n//" contains "\r\n".
TEST(ReplaceAll, ReplacesWithoutRescanning) {
    EXPECT_EQ(ReplaceAll("one\r\ntwo", "\r\n", "\r\n//"), "one\r\n//two");
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");  // terminates: replacements not searched
    EXPECT_EQ(ReplaceAll("abab", "ab", ""), "");
    EXPECT_EQ(ReplaceAll("abc", "x", "y"), "abc");
    EXPECT_EQ(ReplaceAll("", "x", "y"), "");
    EXPECT_EQ(ReplaceAll("xax", "x", "[x]"), "[x]a[x]");
}

// "\r\n" is one line end, while a lone "\n" or "\r" is one each, so "\n\r" counts as two with an
// empty line between them. A line end at the very end adds no empty last line.
TEST(SplitDeckFileLines, AcceptsEveryLineEnd) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(SplitDeckFileLines("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(SplitDeckFileLines("a\nb"), (V{"a", "b"}));
    EXPECT_EQ(SplitDeckFileLines("a\rb"), (V{"a", "b"}));
    EXPECT_EQ(SplitDeckFileLines("a\r\n\r\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(SplitDeckFileLines("a\n\rb"), (V{"a", "", "b"}));
    EXPECT_EQ(SplitDeckFileLines(""), V{});
}

// After trimming, a line starting with // is a comment, and any other line needs a space between
// quantity and name to be an entry. A quantity that doesn't read as a number gives 0 but the line
// remains an entry. Fractions are cut toward zero and large values are held to the Int16 range, so
// 99999 becomes 32767.
TEST(ParseDeckLine, ClassifiesLines) {
    using K = DeckLine::Kind;
    struct Case {
        std::string line;
        K kind;
        std::string text;
        Int16 quantity;
    };
    const std::vector<Case> cases = {
        {"4 Forest", K::Entry, "Forest", 4},
        {"   4   Forest  ", K::Entry, "Forest", 4},
        {"4 Old  Oak", K::Entry, "Old  Oak", 4},
        {"// my deck", K::Comment, " my deck", 0},
        {"  //note  ", K::Comment, "note", 0},
        {"//", K::Comment, "", 0},
        {"", K::Skip, "", 0},
        {"    ", K::Skip, "", 0},
        {"Forest", K::Skip, "", 0},  // no blank: no quantity and name pair
        {"4", K::Skip, "", 0},
        {"4\tForest", K::Skip, "", 0},
        {"x Forest", K::Entry, "Forest", 0},
        {"-2 Forest", K::Entry, "Forest", -2},
        {"99999 Forest", K::Entry, "Forest", 32767},
        {"-99999 Forest", K::Entry, "Forest", -32768},
        {"1" + std::string(400, '0') + " Forest", K::Entry, "Forest", 32767},
        {"4x Forest", K::Entry, "Forest", 4},
        {"2.7 Forest", K::Entry, "Forest", 2},
        {"-2.7 Forest", K::Entry, "Forest", -2},
        {"+4 Forest", K::Entry, "Forest", 4},  // a sign either way, as card values take it
        {"+ Forest", K::Entry, "Forest", 0},
        {"+-4 Forest", K::Entry, "Forest", 0},
        {"-+4 Forest", K::Entry, "Forest", 0},
        {"++4 Forest", K::Entry, "Forest", 0},
        {"+.5 Forest", K::Entry, "Forest", 0},
        {"+2.5 Forest", K::Entry, "Forest", 2},
    };
    for (const auto& c : cases) {
        DeckLine d = ParseDeckLine(c.line);
        EXPECT_EQ(d.kind, c.kind) << "[" << c.line << "]";
        EXPECT_EQ(d.text, c.text) << "[" << c.line << "]";
        // The quantity means something only for entries; the zeros in the other rows are fillers.
        if (c.kind == K::Entry) {
            EXPECT_EQ(d.quantity, c.quantity) << "[" << c.line << "]";
        }
    }
}

// One number rule: what a deck line's quantity reads is what a card's power reads.
TEST(ReadDecimalPrefix, OneRuleForDeckQuantitiesAndCardValues) {
    struct Case {
        std::string text;
        std::optional<double> value;
        size_t length;
    };
    // One optional sign, then digits with at most one decimal point, and at least one digit
    // somewhere. Spaces aren't skipped and exponents aren't read, so "1e5" is 1 with length 1. The
    // length includes the sign and the point: "+2.5" has 4.
    const std::vector<Case> cases = {
        {"4", 4, 1},   {"+4", 4, 2},   {"-4", -4, 2},    {"2.5", 2.5, 3}, {"+2.5", 2.5, 4},
        {"4.", 4, 2},  {".5", 0.5, 2}, {"-.5", -0.5, 3}, {"12ab", 12, 2}, {"007", 7, 3},
        {"1+*", 1, 1}, {"1e5", 1, 1},  {"", {}, 0},      {"+", {}, 0},    {"-", {}, 0},
        {".", {}, 0},  {"+-4", {}, 0}, {"-+4", {}, 0},   {"++4", {}, 0},  {"*", {}, 0},
        {" 4", {}, 0}, {"x4", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.text + "]");
        const std::optional<DecimalPrefix> got = ReadDecimalPrefix(c.text);
        // This has to stop the test on a mismatch, because the lines below dereference both
        // optionals.
        ASSERT_EQ(got.has_value(), c.value.has_value());
        if (got) {
            EXPECT_EQ(got->value, *c.value);
            EXPECT_EQ(got->length, c.length);
        }
        // A card value is a number exactly when the whole text reads as one.
        const CardValue card = CardValueFromText(c.text);
        // "1+*" reads as 1 with length 1 of 3, so it stays text as a card value.
        if (got && got->length == c.text.size()) {
            EXPECT_EQ(card, CardValue(*c.value));
        } else {
            EXPECT_EQ(card, CardValue(c.text));
        }
        // A deck line's quantity is the whole units of the same number, 0 without one.
        const DeckLine line = ParseDeckLine(c.text + " Forest");
        // An empty text or one with a leading space is left out, because ParseDeckLine trims the
        // line first: " 4 Forest" has the quantity 4, though the prefix reader finds no number in
        // " 4".
        if (!c.text.empty() && c.text.front() != ' ') {
            EXPECT_EQ(line.quantity, got ? static_cast<Int16>(std::trunc(*c.value)) : 0);
        }
    }
}

// Each name is followed by a space, the last one too, and the kind of line end makes no
// difference. Comments, lines without a quantity, and quantities of zero or less add nothing.
TEST(DeckContentToText, OneQuotedNamePerCard) {
    const std::string q = "\"Forest\" \"Forest\" \"Island\" ";
    EXPECT_EQ(DeckContentToText("// my deck\r\n\r\n2 Forest\r\n1 Island\r\n"), q);
    EXPECT_EQ(DeckContentToText("// my deck\n\n2 Forest\n1 Island"), q);
    EXPECT_EQ(DeckContentToText("// my deck\r\r2 Forest\r1 Island\r"), q);
    EXPECT_EQ(DeckContentToText("0 Forest\r\n-2 Island\r\nx Swamp\r\nForest\r\n"), "");
    EXPECT_EQ(DeckContentToText("1 Say \"Hi\"\r\n"), "\"Say \\34\\Hi\\34\\\" ");
    // Every whole unit of the quantity gives one card.
    EXPECT_EQ(DeckContentToText("2.7 Forest\r\n"), "\"Forest\" \"Forest\" ");
    EXPECT_EQ(DeckContentToText("1.5 Forest\r\n"), "\"Forest\" ");
    EXPECT_EQ(DeckContentToText("0.9 Forest\r\n"), "");
    EXPECT_EQ(DeckContentToText("+2 Forest\r\n"), "\"Forest\" \"Forest\" ");
}

TEST(DeckFileToText, ReadsAFixtureFile) {
    // The environment variable names the data directory, with a compiled-in path as the fallback.
    // It is tested for null first, since a std::string can't be built from a null pointer.
    const std::string dir = std::getenv("TABRILLO_TEST_DATA") ? std::getenv("TABRILLO_TEST_DATA")
                                                              : TABRILLO_TEST_DATA_FALLBACK;
    const std::string path = dir + "/core/table/data/sample.dec";
    ASSERT_TRUE(FileExists(path)) << path;
    EXPECT_EQ(DeckFileToText(path),
              "\"Forest\" \"Forest\" \"Island\" \"River Troll\" \"River Troll\" "
              "\"River Troll\" \"Quiet Ward\" ");
    EXPECT_EQ(ReadDeckFileText(path), DeckFileToText(path));

    const std::string missing = dir + "/core/table/data/no-such-file.dec";
    EXPECT_FALSE(FileExists(missing));
    EXPECT_EQ(DeckFileToText(missing), "");
    // DeckFileToText returns "" for a missing file, just as for a deck without cards;
    // ReadDeckFileText keeps the two apart by returning no value.
    EXPECT_EQ(ReadDeckFileText(missing), std::nullopt);
}

}  // namespace
}  // namespace tabrillo
