/*
 * Reads deck lists written by other programs and turns them into a deck. ReadTextDeckList decodes
 * the text and feeds it line by line to ListReader, which collects entries, comments and a report
 * of the lines it could not use. MatchCardNames then gives the entries the database's spelling,
 * and FillDeck builds the deck, with the sideboard stored as comment lines. A file in the native
 * format bypasses these steps: LoadDeck and DeckCards hand its content to the deck reader
 * unchanged.
 */
#include "carddata/DeckImport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "carddata/CardInfoDB.h"
#include "carddata/DeckExport.h"
#include "carddata/TextEncoding.h"
#include "carddata/TextTrim.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

using deckimport::kMaxCards;
using deckimport::kMaxEntries;
using deckimport::kMaxLineBytes;
using deckimport::kMaxQuantity;

constexpr std::size_t kShownLineBytes = 80;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAlnum(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// Must fold exactly as SameCardName does. FoldedHash is built on it, and names that SameCardName
// calls equal have to hash alike, or CardNameIndex::Find would miss them.
char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool EndsWithFolded(std::string_view s, std::string_view lowerSuffix) {
    return s.size() >= lowerSuffix.size() &&
           SameCardName(s.substr(s.size() - lowerSuffix.size()), lowerSuffix);
}

// Takes off spaces only and leaves tabs in place. IsNativeLine splits at spaces alone as well, so
// a tab stays part of a word there.
std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Cut on a character boundary, so a UTF-8 line stays UTF-8.
std::string Shown(std::string_view line) {
    if (line.size() <= kShownLineBytes)
        return std::string(line);
    // Steps back while the first byte to be cut off is a UTF-8 continuation byte (10xxxxxx). If a
    // three-byte character fills bytes 79 to 81, the cut moves from 80 to 79 and the character is
    // left out whole.
    std::size_t cut = kShownLineBytes;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return std::string(line.substr(0, cut)) + "...";
}

std::string_view StripByteOrderMark(std::string_view s) {
    if (s.substr(0, 3) == "\xEF\xBB\xBF")
        s.remove_prefix(3);
    return s;
}

// Calls fn(line, number) for every line; CR LF, LF and CR each end one. Stops when fn is false.
template <class Fn>
void ForEachLine(std::string_view content, Fn fn) {
    std::size_t start = 0;
    int number = 0;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c != '\r' && c != '\n')
            continue;
        // Numbers start at 1, and empty lines are passed on too, so the numbers agree with what an
        // editor shows.
        if (!fn(content.substr(start, i - start), ++number))
            return;
        if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // The rest after the last line end counts only when it is not empty, so "a\n" is one line.
    if (start < content.size())
        fn(content.substr(start), ++number);
}

bool IsMainHeader(std::string_view t) {
    // One colon at the end is optional, so "Main Deck:" and "main deck" both match.
    if (!t.empty() && t.back() == ':')
        t.remove_suffix(1);
    for (std::string_view word : {"deck", "main", "maindeck", "main deck", "mainboard"}) {
        if (SameCardName(t, word))
            return true;
    }
    return false;
}
bool IsSideboardHeader(std::string_view t) {
    if (!t.empty() && t.back() == ':')
        t.remove_suffix(1);
    return SameCardName(t, "sideboard");
}

std::size_t DigitRun(std::string_view s, std::size_t from) {
    std::size_t i = from;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i - from;
}

// A line of our own deck file format: blank, a "//" comment, or a number (optionally signed,
// optionally with a fraction), a blank and a name. Whatever a deck file holds beyond that is
// read by rules meant for robustness, and other programs' lists differ from it right there.
bool IsNativeLine(std::string_view raw) {
    std::string_view t = TrimSpaces(raw);
    if (t.empty() || t.substr(0, 2) == "//")
        return true;
    const std::size_t blank = t.find(' ');
    // Deck files may hold such lines (they give no card); a list's headings tell a list.
    if (blank == std::string_view::npos)
        return !IsSideboardHeader(t) && !IsMainHeader(t);
    std::string_view word = t.substr(0, blank);
    if (!word.empty() && (word.front() == '-' || word.front() == '+'))
        word.remove_prefix(1);
    const std::size_t whole = DigitRun(word, 0);
    // Words such as "SB:" or "x4" end here, because they do not start with a digit once the sign
    // is off.
    if (whole == 0)
        return false;
    if (whole == word.size())
        return true;
    // The fraction must reach the end of the word. For "-1.5" the sign is gone and 1 + 1 + 1
    // equals the length of "1.5", so it passes; "4x" fails at the "x", and that alone makes the
    // file a foreign list.
    return word[whole] == '.' && whole + 1 + DigitRun(word, whole + 1) == word.size();
}

// The value of a run of digits, or -1 outside 1..kMaxQuantity.
int ParseCount(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    // Checked after the leading zeros are gone, so "0004" is 4. The limit of four digits also
    // keeps v from overflowing, however long the run is.
    if (digits.size() > 4)
        return -1;
    int v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return (v < 1 || v > kMaxQuantity) ? -1 : v;
}

// "4 Name", "4x Name", "x4 Name", "(4) Name", "[4] Name": the count's digits, t keeps the rest.
std::optional<std::string_view> TakePrefixCount(std::string_view& t) {
    // t must not be empty. When no count is found t stays untouched, so the caller can go on to
    // TakeSuffixCount with the same text.
    std::size_t end = 0;
    if (IsDigit(t[0])) {
        end = DigitRun(t, 0);
        std::size_t next = end;
        if (next < t.size() && (t[next] == 'x' || t[next] == 'X'))
            ++next;
        // The blank keeps a name that merely starts with a digit whole: "4th Edition" has a "t"
        // after the digit and yields no count.
        if (next >= t.size() || !IsBlank(t[next]))
            return std::nullopt;
        std::string_view digits = t.substr(0, end);
        t = TrimBlanks(t.substr(next));
        return digits;
    }
    if (t[0] == 'x' || t[0] == 'X') {
        end = 1 + DigitRun(t, 1);
        if (end == 1 || end >= t.size() || !IsBlank(t[end]))
            return std::nullopt;
        std::string_view digits = t.substr(1, end - 1);
        t = TrimBlanks(t.substr(end));
        return digits;
    }
    if (t[0] == '(' || t[0] == '[') {
        const char close = t[0] == '(' ? ')' : ']';
        end = 1 + DigitRun(t, 1);
        // The bracket must close right after the digits, so in "[4E] Forest" the "E" rules out a
        // count. No blank is required behind the bracket.
        if (end == 1 || end >= t.size() || t[end] != close)
            return std::nullopt;
        std::string_view digits = t.substr(1, end - 1);
        t = TrimBlanks(t.substr(end + 1));
        return digits;
    }
    return std::nullopt;
}

// "Name x4", "Name (4)", "Name [4]".
std::optional<std::string_view> TakeSuffixCount(std::string_view& t) {
    // Works backwards from the end, and t must not be empty. In "Forest x4" the digits start at 8,
    // the "x" stands at 7 and a blank at 6, so the count is "4" and t becomes "Forest".
    std::size_t end = t.size();
    char close = t.back();
    std::size_t digitsEnd = (close == ')' || close == ']') ? end - 1 : end;
    std::size_t digitsStart = digitsEnd;
    while (digitsStart > 0 && IsDigit(t[digitsStart - 1])) --digitsStart;
    // A line made up of digits alone has no name in front of them, so it is no count but is itself
    // taken as a name.
    if (digitsStart == digitsEnd || digitsStart == 0)
        return std::nullopt;
    std::size_t markStart = digitsStart;
    if (close == ')' || close == ']') {
        if (t[markStart - 1] != (close == ')' ? '(' : '['))
            return std::nullopt;
        --markStart;
    } else {
        if (t[markStart - 1] != 'x' && t[markStart - 1] != 'X')
            return std::nullopt;
        --markStart;
    }
    // The mark must be a word of its own. A name such as "Vertex4" also ends in an "x" and a
    // digit, but no blank comes before the "x".
    if (markStart == 0 || !IsBlank(t[markStart - 1]))
        return std::nullopt;
    std::string_view digits = t.substr(digitsStart, digitsEnd - digitsStart);
    t = TrimBlanks(t.substr(0, markStart));
    return digits;
}

// A leading "[SET] " mark after the count. True when one was taken.
bool TakeSetPrefix(std::string_view& t) {
    if (t.empty() || t[0] != '[')
        return false;
    const std::size_t close = t.find(']');
    // A closing bracket at index 17 leaves at most 16 characters between the brackets. Something
    // must follow the mark, or there would be no name left.
    if (close == std::string_view::npos || close > 17 || close + 1 >= t.size() ||
        !IsBlank(t[close + 1]))
        return false;
    if (std::any_of(t.begin() + 1, t.begin() + static_cast<std::ptrdiff_t>(close), IsBlank))
        return false;
    t = TrimBlanks(t.substr(close + 1));
    return true;
}

// A trailing " (SET)" or " (SET) 123": set codes are short and without blanks, so card names
// with words in parentheses stay whole.
void TakeSetSuffix(std::string_view& t) {
    // Works on a copy, so that t changes only if the whole pattern fits. In "Forest (LEA) 294" the
    // last word is set aside, "LEA" passes as a set code, and t becomes "Forest". t may be empty,
    // as after the line "(4)"; the test for a blank then keeps back() from being called.
    std::string_view rest = t;
    std::size_t lastBlank = rest.find_last_of(" \t");
    if (lastBlank != std::string_view::npos && rest.back() != ')') {
        const std::string_view number = rest.substr(lastBlank + 1);
        // The last word need not be all digits; anything of up to ten bytes is accepted, such as
        // "12a". It is removed only if a set code stands before it.
        if (number.size() > 10)
            return;
        rest = TrimBlanks(rest.substr(0, lastBlank));
    }
    if (rest.size() < 3 || rest.back() != ')')
        return;
    const std::size_t open = rest.rfind('(');
    if (open == std::string_view::npos || open == 0 || !IsBlank(rest[open - 1]))
        return;
    const std::string_view code = rest.substr(open + 1, rest.size() - open - 2);
    // The letters-and-digits rule is what protects names: "Name (Two Words)" holds a blank inside
    // the parentheses and stays whole.
    if (code.empty() || code.size() > 8 || !std::all_of(code.begin(), code.end(), IsAlnum))
        return;
    t = TrimBlanks(rest.substr(0, open));
}

// Takes out every "*F*" (foil) word with the blanks before it; other blanks stay as written.
std::string WithoutFoilMarks(std::string_view t) {
    std::string out;
    std::size_t i = 0;
    while (i < t.size()) {
        // Each round takes a run of blanks together with the word after it and keeps or drops
        // both, so "Forest *F*" becomes "Forest" with no blank left over.
        const std::size_t from = i;
        while (i < t.size() && IsBlank(t[i])) ++i;
        std::size_t j = i;
        while (j < t.size() && !IsBlank(t[j])) ++j;
        const std::string_view word = t.substr(i, j - i);
        if (word != "*F*" && word != "*f*")
            out.append(t.substr(from, j - from));
        i = j;
    }
    return std::string(TrimBlanks(out));
}

bool HoldsControl(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7F;
    });
}

// Sorts the lines of one list into entries, comments and problems. Line is called for the lines in
// order and Finish once afterwards, because only the complete list shows whether its second block
// is a sideboard. It keeps views into the text, which therefore has to outlive the call of Finish.
class ListReader {
  public:
    explicit ListReader(ImportedDeck* out) : out_(out) {}

    // False once past the entry limit.
    bool Line(std::string_view raw, int number) {
        std::string_view t = TrimBlanks(raw);
        if (t.empty()) {
            // Blank lines before the first group do not count, so a list may start with any number
            // of them.
            blankSinceCard_ = groups_ > 0;
            return true;
        }
        if (t.substr(0, 2) == "//") {
            // Comments are set aside before the groups are counted, so a comment block set off by
            // blank lines does not pass for a group of cards.
            comments_.push_back(t.substr(2));
            return true;
        }
        // A line meant as a card: the first after a blank line opens a group.
        if (groups_ == 0 || blankSinceCard_) {
            ++groups_;
            if (groups_ == 2)
                secondGroup_ = out_->entries.size();
            blankSinceCard_ = false;
        }
        if (t.size() > kMaxLineBytes) {
            Bad(number, t, "longer than " + std::to_string(kMaxLineBytes) + " bytes");
            return true;
        }
        if (HoldsControl(t)) {
            Bad(number, t, "holds control characters");
            return true;
        }
        if (IsSideboardHeader(t)) {
            // A heading holds for the lines after it until another heading comes. It also sets
            // marked_, which turns off the guess in Finish.
            sideboard_ = true;
            marked_ = true;
            return true;
        }
        if (IsMainHeader(t)) {
            sideboard_ = false;
            marked_ = true;
            return true;
        }
        // A copy for this line alone: an "SB:" prefix puts one card into the sideboard without
        // changing where the next line goes.
        bool side = sideboard_;
        std::string_view rest = t;
        if (rest.size() >= 3 && SameCardName(rest.substr(0, 3), "sb:")) {
            side = true;
            marked_ = true;
            rest = TrimBlanks(rest.substr(3));
        }
        const std::string unmarked = WithoutFoilMarks(rest);
        // rest, and the digits taken from it, are views into unmarked, which must live until
        // AddImportedCard has copied the name.
        rest = unmarked;
        if (rest.empty()) {
            Bad(number, t, "no card name");
            return true;
        }
        std::optional<std::string_view> digits = TakePrefixCount(rest);
        const bool prefixed = digits.has_value();
        // The count in front wins: "2 Forest x4" is two copies of a card named "Forest x4". The
        // end is searched only when nothing was found in front.
        if (!digits)
            digits = TakeSuffixCount(rest);
        // Without a count in front a leading bracket is left in the name. A mark that is taken
        // also shows the .mwDeck style, which ReadTextDeckList asks for later.
        if (prefixed && TakeSetPrefix(rest))
            sawSetMark_ = true;
        // Comes after the counts, so that "Forest (4)" means four copies and not a set called "4",
        // and so that "Forest (LEA) x4" has its set code at the end by now.
        TakeSetSuffix(rest);
        // AddImportedCard returns true for a refused line as well, so only the number of entries
        // tells whether a card was added.
        const std::size_t before = out_->entries.size();
        const bool more = AddImportedCard(out_, rest, digits, number, side, t);
        if (out_->entries.size() == before || !digits)
            unsplittable_ = true;
        return more;
    }

    // A list exported with the main deck, a blank line and then the sideboard, with no heading:
    // every line a count and a card, exactly two groups of lines, and the second the smaller.
    // Lists grouped by kind (creatures, spells, lands) have more groups, or bare headings.
    void Finish(bool mwDeck) {
        TakeComments(mwDeck);
        // The guess is made only if nothing in the list says where the sideboard is and there are
        // exactly two groups.
        if (marked_ || unsplittable_ || groups_ != 2)
            return;
        auto& entries = out_->entries;
        long main = 0;
        long side = 0;
        for (std::size_t i = 0; i < entries.size(); ++i)
            (i < secondGroup_ ? main : side) += entries[i].quantity;
        // The second group must be strictly smaller: 60 and 15 cards make a main deck and a
        // sideboard, while 30 and 30 stay one deck.
        if (side == 0 || side >= main)
            return;
        for (std::size_t i = secondGroup_; i < entries.size(); ++i) entries[i].sideboard = true;
    }

    bool SawSetMark() const { return sawSetMark_; }

  private:
    // An .mwDeck names its deck in a comment "NAME : ..." below its writer's banner; the name
    // goes first, where an export takes the deck's name from.
    void TakeComments(bool mwDeck) {
        // The size stands for "no name found", an index the loop below never meets, so that all
        // comments are then added in their order.
        std::size_t named = comments_.size();
        for (std::size_t i = 0; mwDeck && i < comments_.size(); ++i) {
            std::string_view c = TrimBlanks(comments_[i]);
            if (c.size() < 4 || !SameCardName(c.substr(0, 4), "name"))
                continue;
            c = TrimBlanks(c.substr(4));
            // The colon is required, with or without blanks before it. "NAME : Elves" gives
            // "Elves", while a sentence beginning with "Names of" is passed over and the search
            // goes on.
            if (!c.empty() && c.front() == ':') {
                out_->AddComment(TrimBlanks(c.substr(1)));
                named = i;
                break;
            }
        }
        for (std::size_t i = 0; i < comments_.size(); ++i) {
            if (i != named)
                out_->AddComment(comments_[i]);
        }
    }

    void Bad(int number, std::string_view line, std::string reason) {
        out_->report.Add({DeckProblem::Kind::Unreadable, number, Shown(line), std::move(reason)});
    }

    ImportedDeck* out_;
    bool sideboard_ = false;
    bool sawSetMark_ = false;
    // For telling a sideboard that follows the main deck after a blank line.
    int groups_ = 0;
    bool blankSinceCard_ = false;
    std::size_t secondGroup_ = 0;
    std::vector<std::string_view> comments_;  // into the text being read
    bool marked_ = false;        // a heading or an "SB:" line says where the sideboard is
    bool unsplittable_ = false;  // a line gave no card, or a card without a count
};

}  // namespace

std::string_view DeckFormatName(DeckFormat format) {
    switch (format) {
        case DeckFormat::Native:
            return "deck file";
        case DeckFormat::TextList:
            return "text deck list";
        case DeckFormat::MWDeck:
            return ".mwDeck deck";
        case DeckFormat::Dek:
            return ".dek deck";
        case DeckFormat::Cod:
            return ".cod deck";
    }
    return "deck";
}

void DeckReport::Add(DeckProblem problem) {
    // Beyond the limit problems are only counted, so a file full of unusable lines cannot fill the
    // report without end.
    if (problems_.size() >= deckimport::kMaxReported) {
        ++omitted_;
        return;
    }
    problems_.push_back(std::move(problem));
}

void DeckReport::SortByLine() {
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const DeckProblem& a, const DeckProblem& b) { return a.line < b.line; });
}

void ImportedDeck::AddComment(std::string_view text) {
    // Asks the counter and not whether comments_ is empty, because the first comment may itself be
    // empty: "" followed by "a" must give "\r\na".
    if (commentLines_++ > 0)
        comments_ += "\r\n";
    bool first = true;
    // A text of several lines is split and joined again with CR LF, each line counted, whatever
    // line ends it came with.
    ForEachLine(text, [&](std::string_view line, int) {
        if (!first) {
            comments_ += "\r\n";
            ++commentLines_;
        }
        first = false;
        comments_ += line;
        return true;
    });
}

Result ImportedDeck::CheckLimits() const {
    // Reached when AddImportedCard has stored the one entry past the limit, at which point reading
    // stopped. The sum below covers main deck and sideboard together.
    if (static_cast<int>(entries.size()) > kMaxEntries) {
        return Result::Error("the " + std::string(DeckFormatName(format)) + " holds more than " +
                             std::to_string(kMaxEntries) + " card lines");
    }
    long total = 0;
    for (const ImportEntry& e : entries) total += e.quantity;
    if (total > kMaxCards) {
        return Result::Error("the " + std::string(DeckFormatName(format)) + " holds " +
                             std::to_string(total) + " cards; a deck holds at most " +
                             std::to_string(kMaxCards));
    }
    return Result::Ok();
}

bool AddImportedCard(ImportedDeck* deck, std::string_view name,
                     std::optional<std::string_view> count, int line, bool sideboard,
                     std::string_view shownText) {
    auto bad = [&](std::string reason) {
        deck->report.Add(
            {DeckProblem::Kind::Unreadable, line, Shown(shownText), std::move(reason)});
        // A refused line is reported and reading goes on; false is kept for the entry limit alone.
        return true;
    };
    if (name.empty())
        return bad("no card name");
    if (name.size() > kMaxLineBytes) {
        return bad("the name is longer than " + std::to_string(kMaxLineBytes) + " bytes");
    }
    if (HoldsControl(name))
        return bad("the name holds control characters");
    int quantity = 1;
    if (count) {
        // The count may be any text here, not just digits. An empty one needs its own test,
        // because all_of is true for an empty range.
        quantity = std::all_of(count->begin(), count->end(), IsDigit) && !count->empty()
                       ? ParseCount(*count)
                       : -1;
        if (quantity < 0) {
            return bad("the count " + Shown(*count) + " is not one of 1 to " +
                       std::to_string(kMaxQuantity));
        }
    }
    // The last field records whether a count was written. A missing count gives the quantity 1
    // too, and MatchCardNames has to tell the two apart.
    deck->entries.push_back({std::string(name), quantity, line, sideboard, count.has_value()});
    // One past the limit is kept, so the limit check can tell.
    return static_cast<int>(deck->entries.size()) <= kMaxEntries;
}

bool LooksLikeXml(std::string_view content) {
    content = StripByteOrderMark(content);
    const std::size_t first = content.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && content[first] == '<';
}

DeckFormat DetectTextDeckFormat(std::string_view content, std::string_view fileName) {
    const bool mwDeckName = EndsWithFolded(fileName, ".mwdeck");
    if (EndsWithFolded(fileName, ".dec") && !mwDeckName) {
        // A .dec name alone does not settle the format, so the lines decide: the file is native
        // only if every one of them is, and the walk stops at the first that is not. "4 Forest"
        // fits both kinds and "4x Forest" only a list.
        bool native = true;
        ForEachLine(content, [&native](std::string_view line, int) {
            native = IsNativeLine(line);
            return native;
        });
        if (native)
            return DeckFormat::Native;
    }
    return mwDeckName ? DeckFormat::MWDeck : DeckFormat::TextList;
}

Result ReadTextDeckList(std::string_view content, ImportedDeck* out) {
    // Tested on the raw bytes before decoding. UTF-16 text is caught here too, since its plain
    // Latin letters each carry a zero byte.
    if (content.find('\0') != std::string_view::npos) {
        return Result::Error(
            "this is no text deck list: it holds zero bytes (a binary file, "
            "or text that is not UTF-8 or Windows-1252)");
    }
    // Names are matched as UTF-8, as the card database holds them.
    const std::string text = DecodeText(content);
    // Declared after text, whose bytes the reader's comment views point into.
    ListReader reader(out);
    ForEachLine(text, [&](std::string_view line, int number) { return reader.Line(line, number); });
    // The format has to be settled before Finish, which looks for a "NAME :" comment only in an
    // .mwDeck.
    if (reader.SawSetMark() && out->format == DeckFormat::TextList)
        out->format = DeckFormat::MWDeck;
    reader.Finish(out->format == DeckFormat::MWDeck);
    // The limits come last, so on failure *out already holds what was read.
    return out->CheckLimits();
}

namespace {

// FNV-1a over the name as it folds, so that names equal without regard to case hash alike.
std::uint64_t FoldedHash(std::string_view name) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : name) {
        h ^= static_cast<unsigned char>(Fold(c));
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

CardNameIndex::CardNameIndex(ICardDatabase& db) {
    if (const auto* file = dynamic_cast<const CardInfoDB*>(&db)) {
        names_.reserve(static_cast<std::size_t>(file->Count()));
        // The names are taken over in the order of the file's index, which is sorted byte by byte
        // as the binary search in Find requires.
        for (int i = 0; i < file->Count(); ++i) names_.push_back(file->IndexName(i));
    } else {
        db.GetFirstCardInfo();
        // An empty name after the first step is taken to mean that the database holds no cards.
        if (!db.CardInfoName().empty()) {
            do {
                owned_.push_back(db.CardInfoName());
            } while (db.GetNextCardInfo());
        }
        // Sorted before names_ is filled from it, to give the same byte order as the index of a
        // card file.
        std::sort(owned_.begin(), owned_.end());
        names_.assign(owned_.begin(), owned_.end());
    }
    folded_.reserve(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) {
        folded_.emplace_back(FoldedHash(names_[i]), static_cast<std::uint32_t>(i));
    }
    // Sorts by hash and then by position, so names with the same hash stand together in database
    // order.
    std::sort(folded_.begin(), folded_.end());
}

std::optional<std::string> CardNameIndex::Find(std::string_view name) const {
    // An exact match goes first, so that of two names differing only in case the one actually
    // written is found.
    if (std::binary_search(names_.begin(), names_.end(), name))
        return std::string(name);
    const std::uint64_t h = FoldedHash(name);
    // Position 0 is the smallest possible second part, so the search lands on the first entry of
    // that hash.
    auto it = std::lower_bound(folded_.begin(), folded_.end(), std::make_pair(h, std::uint32_t{0}));
    // Equal hashes in database order: the first name that really matches.
    for (; it != folded_.end() && it->first == h; ++it) {
        // Different names can share a hash, so the names themselves have to be compared.
        if (SameCardName(names_[it->second], name))
            return std::string(names_[it->second]);
    }
    return std::nullopt;
}

void MatchCardNames(ImportedDeck& deck, const CardNameIndex& names) {
    std::vector<ImportEntry> kept;
    kept.reserve(deck.entries.size());
    for (ImportEntry& e : deck.entries) {
        // An entry can end in three ways. A known name takes the database's spelling. An unknown
        // name without a count is dropped, as it may be a heading like "Creatures". An unknown
        // name with a count is clearly meant as a card and stays, with a note in the report.
        if (std::optional<std::string> found = names.Find(e.name)) {
            e.name = std::move(*found);
            kept.push_back(std::move(e));
        } else if (!e.countGiven) {
            deck.report.Add({DeckProblem::Kind::Unreadable, e.line, Shown(e.name),
                             "no count, and no card of that name"});
        } else {
            deck.report.Add({DeckProblem::Kind::Unknown, e.line, Shown(e.name),
                             "not in the card database; kept as an unknown card"});
            kept.push_back(std::move(e));
        }
    }
    deck.entries = std::move(kept);
    // These problems were added after those found while reading; sorting mixes both back into the
    // order of the file.
    deck.report.SortByLine();
}

void FillDeck(const ImportedDeck& imported, Deck* deck) {
    deck->InitNew();
    deck->Comments = imported.Comments();
    // Sideboard copies summed per name, in the order the names first appear.
    std::vector<DeckEntry> side;
    for (const ImportEntry& e : imported.entries) {
        if (!e.sideboard) {
            // AddCard merges main deck entries by name. The sideboard is summed separately below,
            // so a card found in both keeps two counts.
            deck->AddCard(e.name, e.quantity);
            continue;
        }
        auto it = std::find_if(side.begin(), side.end(),
                               [&](const DeckEntry& s) { return SameCardName(s.Name, e.name); });
        // Within the card limit, so the sum stays a 16-bit count.
        if (it == side.end()) {
            side.push_back({e.name, static_cast<Int16>(e.quantity)});
        } else {
            it->Qty = static_cast<Int16>(it->Qty + e.quantity);
        }
    }
    // Deck has no sideboard list, so the entries are stored as "SB: n name" comment lines, which
    // SplitSideboard takes apart again.
    deck->Comments = JoinSideboard(deck->Comments, side);
    // Trims the end just as Deck::ReadContent does, so the comments are the same after a save and
    // a new read.
    while (deck->Comments.size() >= 2 &&
           deck->Comments.compare(deck->Comments.size() - 2, 2, "\r\n") == 0) {
        deck->Comments.resize(deck->Comments.size() - 2);
    }
}

std::string ImportedDeckCards(const ImportedDeck& imported) {
    std::string result;
    for (const ImportEntry& e : imported.entries) {
        if (e.sideboard)
            continue;
        const std::string quoted = QuoteText(e.name) + " ";
        // The name is repeated once per copy, so 2 copies put the quoted name into the result
        // twice, each followed by a blank.
        for (int k = 0; k < e.quantity; ++k) result += quoted;
    }
    return result;
}

void LoadDeck(const DeckFileRead& read, const std::string& path, Deck* deck) {
    if (read.format == DeckFormat::Native) {
        deck->ReadContent(read.content, path);
    } else {
        // FillDeck leaves Filename empty, so SaveFile refuses until a name is set and cannot
        // replace the imported file with a native one. A native deck keeps its path.
        FillDeck(read.imported, deck);
    }
}

std::string DeckCards(const DeckFileRead& read) {
    return read.format == DeckFormat::Native ? DeckContentToText(read.content)
                                             : ImportedDeckCards(read.imported);
}

Result ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string* out) {
    // With O_NONBLOCK the open returns at once even for a FIFO without a writer, so that the file
    // type check below can refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Result::Error(path + ": cannot open: " + std::strerror(errno));
    // Callers build the message from errno before this runs, so the close here cannot change the
    // reason reported.
    auto fail = [&](const std::string& why) {
        ::close(fd);
        return Result::Error(path + ": " + why);
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(std::string("cannot read: ") + std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return fail("not a file");
    const std::string tooLarge = "larger than " + std::to_string(maxBytes >> 20) + " MiB";
    // Refuses a large file before anything is reserved or read. The size is only a first answer,
    // so the loop checks again.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail(tooLarge);
    std::string data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(std::string("cannot read: ") + std::strerror(errno));
        if (n == 0)
            break;
        // The file may grow while it is read.
        if (data.size() + static_cast<std::size_t>(n) > maxBytes)
            return fail(tooLarge);
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    *out = std::move(data);
    return Result::Ok();
}

}  // namespace tabrillo
