#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "deckbuild/CardSearchIndex.h"

namespace tabrillo {

// Why a search text is no query, and which of its bytes are at fault.
struct QueryError {
    enum class Kind {
        UnclosedQuote,  // a '"' without its partner
        EmptyPhrase,    // ""
        EmptyValue,     // "t:" with nothing after it
        UnknownField,   // "x:" for a field the language does not have
        MissingNumber,  // "cmc>" with nothing after it
        BadNumber,      // "cmc>abc": the part after the comparison
        UnknownColour,  // "c:pink": the colour
        LonelyOr,       // "or" without a term on each side
        LonelyAnd,      // "and" likewise
        LonelyNot,      // "-" without a term after it
        UnclosedParen,  // "(" never closed
        UnopenedParen,  // ")" without its "("
        EmptyParens,    // "()"
        TooLong,        // over kMaxQueryBytes; the part past the limit
        TooDeep,        // parentheses or "-" nested over kMaxDepth; the one too deep
    };
    Kind kind = Kind::BadNumber;
    std::size_t begin = 0;  // the offending part is bytes [begin, end) of the search text
    std::size_t end = 0;
    std::string part;  // those bytes

    bool operator==(const QueryError&) const = default;
};

// A search over the card database, in a small language:
//   wolf "alpha wolf"        words and phrases in the name
//   t:land  o:draw  c:green  type line, rules text, colour (border)
//   cmc<=3  pow>=2  tou=1    converted cost, power, toughness with = < <= > >= (or :, !=);
//                            power and toughness also by their whole names
//   -t:land                  not
//   a b, a and b             both
//   a or b, (a or b) c       either; "or" binds looser than "and", "-" tighter
// Letters compare without regard to case. An empty text (or only blanks) matches every card.
class SearchQuery {
  public:
    static constexpr std::size_t kMaxQueryBytes = 4096;
    static constexpr int kMaxDepth = 64;

    // The query, or the first fault in text.
    static std::variant<SearchQuery, QueryError> Parse(std::string_view text);

    bool MatchesAll() const { return root_ < 0; }
    bool Matches(const CardSearchIndex& index, int card) const;
    // The positions of every matching card, in index order.
    std::vector<int> Run(const CardSearchIndex& index) const;
    // For a query of one name word or phrase alone: that text as typed.
    std::optional<std::string> SingleName() const;

  private:
    enum class Op { Or, And, Not, Name, Type, Text, Colour, Cost, Power, Toughness };
    enum class Cmp { Eq, Ne, Lt, Le, Gt, Ge };
    struct Node {
        Op op = Op::Name;
        int left = -1;  // Or, And, Not
        int right = -1;
        std::string folded;  // Name, Type, Text
        std::string typed;   // Name: as typed
        int group = -1;      // Type: a TypeGroup the word names, or -1
        int colour = 0;      // Colour: border code
        Cmp cmp = Cmp::Eq;   // Cost, Power, Toughness
        double number = 0;
    };
    class Parser;
    friend class Parser;

    static bool Compare(double value, Cmp cmp, double number);
    bool Eval(int node, const CardSearchIndex& index, int card) const;

    std::vector<Node> nodes_;
    int root_ = -1;
};

}  // namespace tabrillo
