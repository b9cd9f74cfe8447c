/*
 * Turns a typed card search into a tree of tests and runs it over a card index. The Parser first
 * cuts the text into tokens, storing a node per search term, then parses the tokens by recursive
 * descent, adding the joining nodes. Nodes refer to each other by position in one vector, and
 * root_ is set only after the whole text has parsed. Matches walks that tree with Eval for one
 * card, and Run repeats this for the cards of the index. The first error ends the parse and
 * carries its byte range.
 */
#include "deckbuild/SearchQuery.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace tabrillo {
namespace {

using Kind = QueryError::Kind;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Changes ASCII letters only and keeps the length, so an offset found in the lowered copy also
// holds in the original; Word relies on that.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

struct ColourName {
    const char* name;
    int code;
};
// Names and the usual one-letter codes; a name may also be cut to three letters or more.
constexpr std::array<ColourName, 11> kColourNames = {{{"white", 1},
                                                      {"blue", 2},
                                                      {"black", 3},
                                                      {"red", 4},
                                                      {"green", 5},
                                                      {"gold", 6},
                                                      {"multicolour", 6},
                                                      {"multicolor", 6},
                                                      {"land", 7},
                                                      {"artifact", 8},
                                                      {"colourless", 8}}};
constexpr std::array<ColourName, 9> kColourLetters = {{{"w", 1},
                                                       {"u", 2},
                                                       {"b", 3},
                                                       {"r", 4},
                                                       {"g", 5},
                                                       {"m", 6},
                                                       {"l", 7},
                                                       {"a", 8},
                                                       {"colorless", 8}}};

// The short codes are tried first and must match whole; then come the names, whole or cut to three
// letters or more. "blu" gives 2 and "bla" 3, while "mul" fits both multicolour and multicolor,
// which agree on 6. nullopt when nothing fits.
std::optional<int> ColourCode(std::string_view word) {
    const std::string w = Lower(word);
    for (const ColourName& c : kColourLetters) {
        if (w == c.name)
            return c.code;
    }
    std::optional<int> found;
    for (const ColourName& c : kColourNames) {
        const std::string_view name = c.name;
        if (w == name)
            return c.code;
        if (w.size() >= 3 && name.substr(0, w.size()) == w) {
            if (found && *found != c.code)
                return std::nullopt;  // "bl": blue or black
            found = c.code;
        }
    }
    return found;
}

struct GroupWord {
    const char* word;
    TypeGroup group;
};
constexpr std::array<GroupWord, 14> kGroupWords = {{
    {"creature", TypeGroup::Creature},
    {"creatures", TypeGroup::Creature},
    {"instant", TypeGroup::Instant},
    {"instants", TypeGroup::Instant},
    {"interrupt", TypeGroup::Interrupt},
    {"interrupts", TypeGroup::Interrupt},
    {"sorcery", TypeGroup::Sorcery},
    {"sorceries", TypeGroup::Sorcery},
    {"enchantment", TypeGroup::Enchantment},
    {"enchantments", TypeGroup::Enchantment},
    {"artifact", TypeGroup::Artifact},
    {"artifacts", TypeGroup::Artifact},
    {"land", TypeGroup::Land},
    {"lands", TypeGroup::Land},
}};

// Wants the folded word whole: "lands" names a group, "lan" gives -1, and then Eval has only the
// type text to go by.
int GroupNamed(std::string_view folded) {
    for (const GroupWord& g : kGroupWords) {
        if (folded == g.word)
            return static_cast<int>(g.group);
    }
    return -1;
}

// A decimal number: optional sign, digits, optional fraction.
std::optional<double> ReadNumber(std::string_view s) {
    if (s.empty() || s.size() > 16)
        return std::nullopt;
    // The scan admits only a sign, digits and one point, which keeps out what strtod would also
    // take, such as "1e5", "0x10" or "inf".
    std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    std::size_t digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            ++digits;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return std::strtod(std::string(s).c_str(), nullptr);
}

}  // namespace

// Serves a single Parse: at_ and depth_ start at zero and are not reset. It keeps a view of the
// text and a pointer to the query, so both must outlive it.
class SearchQuery::Parser {
  public:
    Parser(std::string_view text, SearchQuery* q) : text_(text), q_(q) {}

    std::optional<QueryError> Run() {
        if (text_.size() > kMaxQueryBytes)
            return Fail(Kind::TooLong, kMaxQueryBytes, text_.size());
        // Lexing ends before parsing begins, so tokens_ no longer grows and the parse methods may
        // hold references to its elements.
        if (auto error = Lex())
            return error;
        // Text of blanks alone is valid; it makes no nodes and leaves root_ untouched.
        if (tokens_.empty())
            return std::nullopt;
        int root = -1;
        if (auto error = ParseOr(&root))
            return error;
        if (at_ < tokens_.size())  // only a ")" stops an expression early
            return Fail(Kind::UnopenedParen, tokens_[at_].begin, tokens_[at_].end);
        q_->root_ = root;
        return std::nullopt;
    }

  private:
    enum class T { LParen, RParen, Or, And, Not, Term };
    struct Token {
        T kind;
        std::size_t begin;
        std::size_t end;
        int node = -1;
    };

    QueryError Fail(Kind kind, std::size_t begin, std::size_t end) const {
        return QueryError{kind, begin, end, std::string(text_.substr(begin, end - begin))};
    }

    // Returns an index rather than a pointer, since a growing nodes_ may move its elements.
    // Children are added before the node that joins them, so they have the lower indices.
    int AddNode(Node node) {
        q_->nodes_.push_back(std::move(node));
        return static_cast<int>(q_->nodes_.size()) - 1;
    }

    // --- words to tokens ---

    std::optional<QueryError> Lex() {
        std::size_t p = 0;
        while (true) {
            while (p < text_.size() && IsBlank(text_[p])) ++p;
            if (p >= text_.size())
                return std::nullopt;
            const char c = text_[p];
            if (c == '(' || c == ')') {
                tokens_.push_back({c == '(' ? T::LParen : T::RParen, p, p + 1});
                ++p;
            } else if (c == '-') {
                // Negates only at the start of a token; Word takes a hyphen inside a word along,
                // so "half-elf" stays one term.
                tokens_.push_back({T::Not, p, p + 1});
                ++p;
            } else if (c == '"') {
                std::string phrase;
                std::size_t end = 0;
                if (auto error = Quoted(p, &phrase, &end))
                    return error;
                if (phrase.empty())
                    return Fail(Kind::EmptyPhrase, p, end);
                Node n;
                n.op = Op::Name;
                n.typed = phrase;
                n.folded = FoldForSearch(phrase);
                tokens_.push_back({T::Term, p, end, AddNode(std::move(n))});
                p = end;
            } else {
                if (auto error = Word(&p))
                    return error;
            }
        }
    }

    // The phrase of the quote at p; *end just past its closing quote.
    std::optional<QueryError> Quoted(std::size_t p, std::string* phrase, std::size_t* end) {
        const std::size_t close = text_.find('"', p + 1);
        if (close == std::string_view::npos)
            return Fail(Kind::UnclosedQuote, p, text_.size());
        *phrase = std::string(text_.substr(p + 1, close - p - 1));
        *end = close + 1;
        return std::nullopt;
    }

    // Blanks and parentheses end a word, quotes do not: a"b c" gives the words a"b and c".
    std::size_t WordEnd(std::size_t p) const {
        while (p < text_.size() && !IsBlank(text_[p]) && text_[p] != '(' && text_[p] != ')') ++p;
        return p;
    }

    std::size_t SkipBlanks(std::size_t p) const {
        while (p < text_.size() && IsBlank(text_[p])) ++p;
        return p;
    }

    // Reads the word at *at as, in this order, a joining word, a text field, a number field or
    // else a name, and moves *at past what it took. That may reach beyond the word itself, as for
    // a quoted value or "cmc >= 3".
    std::optional<QueryError> Word(std::size_t* at) {
        const std::size_t begin = *at;
        std::size_t end = WordEnd(begin);
        const std::string_view word = text_.substr(begin, end - begin);
        const std::string lower = Lower(word);
        // To search for these words themselves they must be quoted, as phrases do not come through
        // here.
        if (lower == "or" || lower == "and") {
            tokens_.push_back({lower == "or" ? T::Or : T::And, begin, end});
            *at = end;
            return std::nullopt;
        }
        if (std::optional<Op> op = TextField(lower)) {
            const std::size_t colon = word.find(':');
            return FieldTerm(*op, begin, begin + colon + 1, at);
        }
        // The longer names first, so "power" is not "pow" and "er".
        for (const auto& [name, op] :
             {std::pair{"toughness", Op::Toughness}, std::pair{"power", Op::Power},
              std::pair{"cmc", Op::Cost}, std::pair{"pow", Op::Power},
              std::pair{"tou", Op::Toughness}}) {
            const std::size_t n = std::string_view(name).size();
            if (lower.compare(0, n, name) != 0)
                continue;
            // The sign must come right after the name, or past the blanks when the name is the
            // whole word. Without one this is no number field, so "powerful" and a lone "power" go
            // on to become name terms.
            std::size_t opAt = begin + n;
            if (lower.size() == n)
                opAt = SkipBlanks(end);  // "cmc >= 3"
            if (ComparisonLength(opAt) > 0)
                return NumberTerm(op, begin, opAt, at);
        }
        const std::size_t colon = word.find(':');
        if (colon != std::string_view::npos && colon > 0) {
            // Letters before a colon are taken for a field, so "foo:bar" is refused, while "3:x"
            // stays a name. A name that has such a colon needs quotes.
            bool letters = true;
            for (std::size_t i = 0; i < colon; ++i) letters = letters && IsLetter(word[i]);
            if (letters)
                return Fail(Kind::UnknownField, begin, begin + colon + 1);
        }
        Node n;
        n.op = Op::Name;
        n.typed = std::string(word);
        n.folded = FoldForSearch(word);
        tokens_.push_back({T::Term, begin, end, AddNode(std::move(n))});
        *at = end;
        return std::nullopt;
    }

    static std::optional<Op> TextField(const std::string& lower) {
        static const std::array<std::pair<const char*, Op>, 7> kFields = {{{"t:", Op::Type},
                                                                           {"type:", Op::Type},
                                                                           {"o:", Op::Text},
                                                                           {"text:", Op::Text},
                                                                           {"c:", Op::Colour},
                                                                           {"colour:", Op::Colour},
                                                                           {"color:", Op::Colour}}};
        for (const auto& [prefix, op] : kFields) {
            if (lower.compare(0, std::string_view(prefix).size(), prefix) == 0)
                return op;
        }
        return std::nullopt;
    }

    // "t:land", "o:\"draw a card\"": the value starts at valueAt.
    std::optional<QueryError> FieldTerm(Op op, std::size_t begin, std::size_t valueAt,
                                        std::size_t* at) {
        std::string value;
        std::size_t end = WordEnd(valueAt);
        if (valueAt < text_.size() && text_[valueAt] == '"') {
            if (auto error = Quoted(valueAt, &value, &end))
                return error;
        } else {
            value = std::string(text_.substr(valueAt, end - valueAt));
        }
        // Unlike a number, the value must follow the colon at once: "t: land" has an empty value
        // and is refused, as is t:"".
        if (value.empty())
            return Fail(Kind::EmptyValue, begin, end);
        Node n;
        n.op = op;
        if (op == Op::Colour) {
            const std::optional<int> code = ColourCode(value);
            if (!code)
                return Fail(Kind::UnknownColour, valueAt, end);
            n.colour = *code;
        } else {
            n.folded = FoldForSearch(value);
            if (op == Op::Type)
                n.group = GroupNamed(n.folded);
        }
        tokens_.push_back({T::Term, begin, end, AddNode(std::move(n))});
        *at = end;
        return std::nullopt;
    }

    std::size_t ComparisonLength(std::size_t p) const {
        if (p >= text_.size())
            return 0;
        // Two-character signs are tried first, or ">=3" would be read as ">" with the number "=3".
        const std::string_view two = text_.substr(p, 2);
        if (two == "<=" || two == ">=" || two == "!=" || two == "==")
            return 2;
        const char c = text_[p];
        return (c == '<' || c == '>' || c == '=' || c == ':') ? 1 : 0;
    }

    std::optional<QueryError> NumberTerm(Op op, std::size_t begin, std::size_t opAt,
                                         std::size_t* at) {
        const std::size_t opLength = ComparisonLength(opAt);
        const std::string_view sign = text_.substr(opAt, opLength);
        Node n;
        n.op = op;
        // What is left for the last case is "=", "==" or ":", so "cmc:3" means the same as
        // "cmc=3".
        n.cmp = sign == "<"    ? Cmp::Lt
                : sign == "<=" ? Cmp::Le
                : sign == ">"  ? Cmp::Gt
                : sign == ">=" ? Cmp::Ge
                : sign == "!=" ? Cmp::Ne
                               : Cmp::Eq;
        // In "cmc >= 3" opAt is 4 and the sign takes 2, so numberAt starts at 6, skips the blank
        // to 7, and end is 8.
        std::size_t numberAt = opAt + opLength;
        if (numberAt >= text_.size() || IsBlank(text_[numberAt]))
            numberAt = SkipBlanks(numberAt);  // "cmc >= 3"
        const std::size_t end = WordEnd(numberAt);
        if (numberAt == end)
            return Fail(Kind::MissingNumber, begin, opAt + opLength);
        const std::optional<double> number = ReadNumber(text_.substr(numberAt, end - numberAt));
        if (!number)
            return Fail(Kind::BadNumber, numberAt, end);
        n.number = *number;
        tokens_.push_back({T::Term, begin, end, AddNode(std::move(n))});
        *at = end;
        return std::nullopt;
    }

    // --- tokens to a tree ---

    bool AtEnd() const { return at_ >= tokens_.size(); }
    T Next() const { return tokens_[at_].kind; }
    // Where a term must follow, these cannot begin one.
    bool EndsTerm() const { return AtEnd() || Next() == T::RParen || Next() == T::Or; }

    // The loosest level: "a b or c" becomes Or(And(a, b), c). Repeats nest to the left, so "a or b
    // or c" is Or(Or(a, b), c) and Eval recurses deeper with each joined term. kMaxDepth does not
    // count these; only the length limit on the text bounds them.
    std::optional<QueryError> ParseOr(int* out) {
        if (auto error = ParseAnd(out))
            return error;
        while (!AtEnd() && Next() == T::Or) {
            const Token& orToken = tokens_[at_++];
            // ParseAnd needs a token to start from; without this check "a or" would make it read
            // past the last one.
            if (EndsTerm() || Next() == T::And)
                return Fail(Kind::LonelyOr, orToken.begin, orToken.end);
            int right = -1;
            if (auto error = ParseAnd(&right))
                return error;
            *out = Join(Op::Or, *out, right);
        }
        return std::nullopt;
    }

    std::optional<QueryError> ParseAnd(int* out) {
        if (auto error = ParseUnary(out))
            return error;
        while (!EndsTerm()) {
            // The word is optional: terms side by side are joined the same way, so "a b" and "a
            // and b" give the same tree.
            if (Next() == T::And) {
                const Token& andToken = tokens_[at_++];
                if (EndsTerm() || Next() == T::And)
                    return Fail(Kind::LonelyAnd, andToken.begin, andToken.end);
            }
            int right = -1;
            if (auto error = ParseUnary(&right))
                return error;
            *out = Join(Op::And, *out, right);
        }
        return std::nullopt;
    }

    // Expects a token at at_, which its callers make sure of. A minus binds only the next term or
    // parenthesis: "-a b" is And(Not(a), b).
    std::optional<QueryError> ParseUnary(int* out) {
        const Token& token = tokens_[at_];
        if (token.kind == T::Not) {
            ++at_;
            if (EndsTerm() || Next() == T::And)
                return Fail(Kind::LonelyNot, token.begin, token.end);
            // Minus signs and parentheses share this count of open levels, which bounds the
            // parser's recursion. It is lowered only on success, as an error ends the whole parse.
            if (++depth_ > kMaxDepth)
                return Fail(Kind::TooDeep, token.begin, token.end);
            int child = -1;
            if (auto error = ParseUnary(&child))
                return error;
            --depth_;
            *out = Join(Op::Not, child, -1);
            return std::nullopt;
        }
        return ParsePrimary(out);
    }

    // Parentheses only group and get no node of their own, so "(elk)" gives the same tree as
    // "elk".
    std::optional<QueryError> ParsePrimary(int* out) {
        const Token& token = tokens_[at_];
        switch (token.kind) {
            case T::Term:
                ++at_;
                *out = token.node;
                return std::nullopt;
            case T::Or:
                return Fail(Kind::LonelyOr, token.begin, token.end);
            case T::And:
                return Fail(Kind::LonelyAnd, token.begin, token.end);
            case T::RParen:
                return Fail(Kind::UnopenedParen, token.begin, token.end);
            case T::Not:  // ParseUnary takes it
            case T::LParen:
                break;
        }
        ++at_;
        if (!AtEnd() && Next() == T::RParen)
            return Fail(Kind::EmptyParens, token.begin, tokens_[at_].end);
        if (AtEnd())
            return Fail(Kind::UnclosedParen, token.begin, token.end);
        if (++depth_ > kMaxDepth)
            return Fail(Kind::TooDeep, token.begin, token.end);
        if (auto error = ParseOr(out))
            return error;
        --depth_;
        // ParseOr stops at the end or at a ")", so if a token is left here, it is the one that
        // closes this parenthesis.
        if (AtEnd())
            return Fail(Kind::UnclosedParen, token.begin, token.end);
        ++at_;  // the ")"
        return std::nullopt;
    }

    // Not passes -1 as right, and Eval reads only left there.
    int Join(Op op, int left, int right) {
        Node n;
        n.op = op;
        n.left = left;
        n.right = right;
        return AddNode(std::move(n));
    }

    std::string_view text_;
    SearchQuery* q_;
    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

// On an error the half-filled query is dropped, so a caller gets either a full tree or the error.
std::variant<SearchQuery, QueryError> SearchQuery::Parse(std::string_view text) {
    SearchQuery q;
    Parser parser(text, &q);
    if (std::optional<QueryError> error = parser.Run())
        return *error;
    return q;
}

// Answers only when the search is one name term: elk or the quoted "red elk" gives its text as
// typed, while red elk without quotes is an And of two names and gives nullopt.
std::optional<std::string> SearchQuery::SingleName() const {
    if (root_ < 0 || nodes_[static_cast<std::size_t>(root_)].op != Op::Name)
        return std::nullopt;
    return nodes_[static_cast<std::size_t>(root_)].typed;
}

// A negative root_ means there is no expression, and then each card matches.
bool SearchQuery::Matches(const CardSearchIndex& index, int card) const {
    return root_ < 0 || Eval(root_, index, card);
}

std::vector<int> SearchQuery::Run(const CardSearchIndex& index) const {
    std::vector<int> rows;
    const int count = index.Count();
    for (int i = 0; i < count; ++i) {
        if (Matches(index, i))
            rows.push_back(i);
    }
    return rows;
}

namespace {

// Plain substring search without word limits: "art" is found in "heart". An empty needle is held
// by every haystack.
bool Holds(std::string_view haystack, const std::string& needle) {
    return haystack.find(needle) != std::string_view::npos;
}

}  // namespace

bool SearchQuery::Compare(double value, Cmp cmp, double number) {
    switch (cmp) {
        case Cmp::Eq:
            return value == number;
        case Cmp::Ne:
            return value != number;
        case Cmp::Lt:
            return value < number;
        case Cmp::Le:
            return value <= number;
        case Cmp::Gt:
            return value > number;
        case Cmp::Ge:
            return value >= number;
    }
    return false;
}

bool SearchQuery::Eval(int node, const CardSearchIndex& index, int card) const {
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    // The recursion ends at the term nodes; Or and And skip the right side once the left one
    // decides.
    const CardFacts& facts = index.Facts(card);
    switch (n.op) {
        case Op::Or:
            return Eval(n.left, index, card) || Eval(n.right, index, card);
        case Op::And:
            return Eval(n.left, index, card) && Eval(n.right, index, card);
        case Op::Not:
            return !Eval(n.left, index, card);
        case Op::Name:
            return Holds(index.FoldedName(card), n.folded);
        case Op::Type:
            // Either test is enough: "t:creatures" finds the group even where the type text has
            // only the singular.
            return (n.group >= 0 && static_cast<int>(facts.group) == n.group) ||
                   Holds(index.FoldedType(card), n.folded);
        case Op::Text:
            return Holds(index.FoldedText(card), n.folded);
        case Op::Colour:
            return facts.border == n.colour;
        case Op::Cost:
            return Compare(facts.cost, n.cmp, n.number);
        case Op::Power:
            // A card without a power fails each comparison, even "power!=3", but "-power=3" turns
            // that failure into a match. Toughness works the same way.
            return facts.power && Compare(*facts.power, n.cmp, n.number);
        case Op::Toughness:
            return facts.toughness && Compare(*facts.toughness, n.cmp, n.number);
    }
    return false;
}

}  // namespace tabrillo
