/*
 * Feeds .dek and .cod deck documents to ReadDeckXml and checks the entries, comments and problems
 * that come out. The two fixture tests go through ReadMatched, which reads a document and then
 * matches its names against a small card database, so their expected problems cover both steps.
 * The two export tests go the other way round, from a Deck through FormatCodDeck and ReadDeckXml
 * back into a Deck with FillDeck, without matching names. The last test takes documents that must
 * be refused and looks for the reason in the error message.
 */
#include "carddata/qt/DeckXml.h"

#include <gtest/gtest.h>

#include "carddata/DeckExport.h"
#include "carddata/ImportFixtures.h"

namespace tabrillo {
namespace {

using testing::DeckFixture;
using testing::ImportCards;
using testing::WantEntry;
using Kind = DeckProblem::Kind;

// Cuts each entry down to the four fields of WantEntry, in deck order, so that a whole deck
// compares against one braced list and prints readably when it differs.
std::vector<WantEntry> Entries(const ImportedDeck& deck) {
    std::vector<WantEntry> out;
    for (const ImportEntry& e : deck.entries)
        out.push_back({e.name, e.quantity, e.sideboard, e.line});
    return out;
}

// Turns each problem into one string of kind, line, text and reason, in the report's order. Any
// kind other than Unknown prints as "unreadable".
std::vector<std::string> ProblemLines(const ImportedDeck& deck) {
    std::vector<std::string> out;
    for (const DeckProblem& p : deck.report.Problems()) {
        out.push_back(std::string(p.kind == Kind::Unknown ? "unknown " : "unreadable ") +
                      std::to_string(p.line) + " " + p.text + ": " + p.reason);
    }
    return out;
}

// Reads with EXPECT rather than ASSERT because a fatal gtest assertion needs a function that
// returns void. After a failed read, matching therefore still runs on whatever the deck holds.
ImportedDeck ReadMatched(const std::string& content) {
    ImportedDeck deck;
    Result r = ReadDeckXml(content, &deck);
    EXPECT_TRUE(r) << r.message();
    InMemoryCardDatabase db = ImportCards();
    MatchCardNames(deck, CardNameIndex(db));
    return deck;
}

TEST(DeckXml, DekCardsWithTheirSideboardFlagAndTheUnreadableOnes) {
    const ImportedDeck deck = ReadMatched(DeckFixture("ember.dek"));
    EXPECT_EQ(deck.format, DeckFormat::Dek);
    EXPECT_EQ(Entries(deck), (std::vector<WantEntry>{{"Forest", 4, false, 5},
                                                     {"Grove Keeper", 3, false, 6},
                                                     {"Ember & Ash", 2, true, 7},
                                                     {"Frost Titan", 1, false, 10}}));
    EXPECT_EQ(ProblemLines(deck),
              (std::vector<std::string>{
                  "unreadable 8 catalogue number 104: no card name",
                  "unreadable 9 Island: the count many is not one of 1 to 9999",
                  "unknown 10 Frost Titan: not in the card database; kept as an unknown card"}));
    EXPECT_EQ(deck.Comments(), "");
}

TEST(DeckXml, CodZonesNameAndComments) {
    const ImportedDeck deck = ReadMatched(DeckFixture("rush.cod"));
    EXPECT_EQ(deck.format, DeckFormat::Cod);
    EXPECT_EQ(Entries(deck), (std::vector<WantEntry>{{"Mountain", 4, false, 7},
                                                     {"Kiln Drake", 4, false, 8},
                                                     {"Fire // Ice", 2, false, 9},
                                                     {"Ember & Ash", 3, true, 12}}));
    // Comments are one string joined with CR LF and no line end after the last line.
    EXPECT_EQ(deck.Comments(), "Ember Rush\r\nFast and red.\r\nSideboard against fliers.");
    EXPECT_EQ(ProblemLines(deck),
              (std::vector<std::string>{
                  "unreadable 15 Goblin: in the zone \"tokens\", which is no part of a deck"}));
}

TEST(DeckXml, ACodExportReadsBackIntoTheSameDeck) {
    Deck deck;
    // The sideboard travels as "SB:" lines inside the comments, so comparing Comments below also
    // checks it. The ampersands must survive XML escaping, and the two bytes of the u-umlaut
    // further down must survive as UTF-8.
    deck.Comments = "Ember Rush\r\nFast & red.\r\nSB: 3 Ember & Ash\r\nSB: 1 Island";
    deck.AddCard("Mountain", 4);
    deck.AddCard("Fire // Ice", 2);
    deck.AddCard("Gr\xC3\xBCn Wisp", 1);
    const std::optional<std::string> cod = FormatCodDeck(deck, "unused");
    ASSERT_TRUE(cod);
    ImportedDeck imported;
    ASSERT_TRUE(ReadDeckXml(*cod, &imported));
    Deck back;
    // FillDeck has to rebuild the "SB:" lines from the imported entries, since the comparison
    // expects them in the same order and form.
    FillDeck(imported, &back);
    EXPECT_EQ(back.Entries(), deck.Entries());
    EXPECT_EQ(back.Comments, deck.Comments);
    EXPECT_TRUE(imported.report.Empty());
}

// A deck file's comments keep the blank after "//": the first export drops it, so that the
// deck read back from the .cod gives the same file again.
TEST(DeckXml, ASecondCodExportEqualsTheFirst) {
    Deck deck;
    deck.Comments = " Ember Rush\r\n Fast and red. \r\n  Mind the fliers.\r\nSB: 1 Island";
    deck.AddCard("Mountain", 4);
    const std::optional<std::string> first = FormatCodDeck(deck, "unused");
    ASSERT_TRUE(first);
    // The element has neither the first comment line nor the "SB:" line. The others lose the
    // blanks at both ends and are joined by LF alone: " Fast and red. " becomes "Fast and red.".
    EXPECT_NE(first->find("<comments>Fast and red.\nMind the fliers.</comments>"),
              std::string::npos)
        << *first;
    ImportedDeck imported;
    ASSERT_TRUE(ReadDeckXml(*first, &imported));
    Deck back;
    FillDeck(imported, &back);
    // Both sides are optionals, and first is known to hold a value, so an export that fails the
    // second time also fails here.
    EXPECT_EQ(FormatCodDeck(back, "unused"), first);
}

// Documents that must be refused whole, and the words that say why.
TEST(DeckXml, HostileOrBrokenDocumentsAreRefused) {
    // The 40 open elements are never closed, so the depth limit has to stop the reader before it
    // can complain about the missing end tags.
    std::string deep = "<cockatrice_deck>";
    for (int i = 0; i < 40; ++i) deep += "<a>";
    std::string manyCards = "<cockatrice_deck><zone name=\"main\">";
    // Goes five past the limit with otherwise well-formed XML, so the number of cards is the one
    // thing left to refuse.
    for (int i = 0; i < deckimport::kMaxEntries + 5; ++i)
        manyCards += "<card number=\"1\" name=\"Forest\"/>";
    manyCards += "</zone></cockatrice_deck>";
    const struct {
        std::string xml;
        std::string says;
    } cases[] = {
        {"<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 "
         "\"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">]><cockatrice_deck><deckname>&lol2;"
         "</deckname></cockatrice_deck>",
         "a document type declaration is not accepted"},
        {"<?xml version=\"1.0\"?><!DOCTYPE d SYSTEM \"file:///etc/passwd\"><Deck/>",
         "a document type declaration is not accepted"},
        {"<cockatrice_deck><deckname>&secret;</deckname></cockatrice_deck>", "line 1:"},
        {deep, "elements nest deeper than 16"},
        {"<html><body/></html>", "root element is <html>, not <cockatrice_deck> or <Deck>"},
        {"<cockatrice_deck><zone name=\"main\"><card number=\"1\" name=\"Forest\">",
         "the .cod deck is not well-formed XML: line 1: Premature end of document."},
        {"<Deck><Cards Name=\"" + std::string(2 << 20, 'a') + "\"/></Deck>",
         "a text or tag is longer than 1 MiB"},
        {"<Deck></Deck><Deck/>", "is not well-formed XML"},
        {manyCards, "the .cod deck holds more than 10000 card lines"},
        {"   ", "this is no deck: line 1: Premature end of document."},
    };
    for (const auto& c : cases) {
        // Cuts the trace to 120 characters because one document holds a name of 2 MiB.
        SCOPED_TRACE(c.xml.substr(0, 120));
        ImportedDeck deck;
        Result r = ReadDeckXml(c.xml, &deck);
        ASSERT_FALSE(r);
        EXPECT_NE(r.message().find(c.says), std::string::npos) << r.message();
    }
}

}  // namespace
}  // namespace tabrillo
