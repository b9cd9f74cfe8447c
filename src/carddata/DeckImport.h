#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "carddata/Deck.h"
#include "carddata/Result.h"
#include "core/table/CardDatabase.h"

namespace tabrillo {

// Decks written by other programs, told apart by their content: text deck lists (which the
// .mwDeck form is one of) and two XML forms. Our own deck files stay with Deck's reading.
enum class DeckFormat { Native, TextList, MWDeck, Dek, Cod };

// "deck file", "text deck list", ".mwDeck deck", ".dek deck", ".cod deck".
std::string_view DeckFormatName(DeckFormat format);

namespace deckimport {
inline constexpr std::size_t kMaxFileBytes = 8u << 20;
inline constexpr std::size_t kMaxLineBytes = 1024;  // a longer list line is reported, not read
inline constexpr int kMaxEntries = 10000;           // card lines or card elements of one file
inline constexpr int kMaxQuantity = 9999;
// Two decks of this size still fit the table's 16-bit card ids.
inline constexpr int kMaxCards = 16383;
inline constexpr std::size_t kMaxReported = 500;  // problems listed one by one; the rest counted
}  // namespace deckimport

struct ImportEntry {
    std::string name;
    int quantity = 0;
    int line = 0;  // where it stands in the file, from 1
    bool sideboard = false;
    // False for a bare name without a count: one copy if the database knows it, else the line
    // is reported as unreadable (it is most likely a heading).
    bool countGiven = true;
};

struct DeckProblem {
    enum class Kind { Unknown, Unreadable };
    Kind kind = Kind::Unreadable;
    int line = 0;      // 0 when it concerns no single line
    std::string text;  // the card name, or the line as it stands (cut to a readable length)
    std::string reason;
};

// The problems of one import, listed up to a cap and counted beyond it, so a file of nothing
// but bad lines stays small in memory and on the screen.
class DeckReport {
  public:
    void Add(DeckProblem problem);
    const std::vector<DeckProblem>& Problems() const { return problems_; }
    std::size_t Omitted() const { return omitted_; }
    bool Empty() const { return problems_.empty() && omitted_ == 0; }
    // In the order of the file's lines (stable, so one line's problems keep their order).
    void SortByLine();

  private:
    std::vector<DeckProblem> problems_;
    std::size_t omitted_ = 0;
};

// What a reader made of another program's deck. Readers and the name matching fill the entries
// and the report; comments only grow, a line at a time.
struct ImportedDeck {
    DeckFormat format = DeckFormat::TextList;
    std::vector<ImportEntry> entries;
    DeckReport report;

    // Appends one comment line (or several, for a text holding line breaks).
    void AddComment(std::string_view text);
    // Lines separated by CR LF.
    const std::string& Comments() const { return comments_; }
    // Checks the entry and card counts against the limits; the message names the file's form.
    Result CheckLimits() const;

  private:
    std::string comments_;
    std::size_t commentLines_ = 0;
};

// Adds one card as read from a file: count (nullopt for a bare name, read as one copy) must be
// digits within 1..kMaxQuantity and the name non-empty and no longer than a list line; what
// fails is reported instead. False once past the entry limit (the limit check then tells).
bool AddImportedCard(ImportedDeck* deck, std::string_view name,
                     std::optional<std::string_view> count, int line, bool sideboard,
                     std::string_view shownText);

// True when content, after blanks and a UTF-8 byte order mark, begins with "<".
bool LooksLikeXml(std::string_view content);

// Which text form content is. Our own deck file (Native) is a file named "*.dec" whose lines
// are all blank, comments ("//..."), a number, a blank and a name, or without a blank (but no
// list heading such as "Sideboard"), so every deck file of the format the deck editor writes
// reads exactly as before. Anything else is a deck list; MWDeck when the name ends in ".mwDeck"
// (any case) or a count is followed by a "[SET]" mark.
DeckFormat DetectTextDeckFormat(std::string_view content, std::string_view fileName);

// Reads a text deck list into *out (format already set by the caller or TextList). Lines that
// give no card are reported; fails only past the limits or for content that is no text.
Result ReadTextDeckList(std::string_view content, ImportedDeck* out);

// The card database's names, for matching imported names without regard to (ASCII) case.
class CardNameIndex {
  public:
    // Walks every name once (a database file's index is read in place, so db must outlive the
    // index); db's current record is left on the last card.
    explicit CardNameIndex(ICardDatabase& db);
    CardNameIndex(const CardNameIndex&) = delete;
    CardNameIndex& operator=(const CardNameIndex&) = delete;

    // The database's spelling of name: the name itself if held, else the first name in
    // database order that equals it without regard to case.
    std::optional<std::string> Find(std::string_view name) const;
    std::size_t Size() const { return names_.size(); }

  private:
    std::vector<std::string> owned_;       // names of a database without an index in memory
    std::vector<std::string_view> names_;  // sorted byte-wise, as the database is
    // Hash of the folded name and the name's position, sorted: no string per name is built.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> folded_;
};

// Gives every entry the database's spelling. An unknown name stays in the deck and is reported;
// a bare name the database does not know is taken out and reported as an unreadable line.
void MatchCardNames(ImportedDeck& deck, const CardNameIndex& names);

// The deck as the deck editor holds it: the main entries added in file order (so repeated names
// merge as they do in a deck file), the comments, then one comment line "SB: n name" per
// sideboard card, which a deck file keeps and the game never deals.
void FillDeck(const ImportedDeck& imported, Deck* deck);

// The card part of a deck text: QuoteText(name) + " " once per main-deck copy, in file order.
std::string ImportedDeckCards(const ImportedDeck& imported);

// A deck file of any form, as ReadAnyDeckFile gives it.
struct DeckFileRead {
    DeckFormat format = DeckFormat::Native;
    std::string content;    // Native: the file's bytes, for the deck file rules
    ImportedDeck imported;  // any other form, names matched to the database
};

// Puts what was read into deck: our own deck file exactly as Deck::OpenFile reads it (Filename
// = path); an import without a Filename, so that saving asks for a name rather than writing a
// deck file over another program's file.
void LoadDeck(const DeckFileRead& read, const std::string& path, Deck* deck);

// The card part of the deck text: DeckContentToText for our own deck file, else
// ImportedDeckCards.
std::string DeckCards(const DeckFileRead& read);

// Reads at most maxBytes of a regular file; a larger file, a folder or a read error fails with
// a message naming path.
Result ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string* out);

}  // namespace tabrillo
