/*
 * Checks the steps a text deck list goes through and the way back out. ReadTextDeckList turns the
 * content into entries and a report of problems; MatchCardNames, run after it, brings names to the
 * database's spelling and settles lines that are only a name; FillDeck and ImportedDeckCards then
 * make the editor's deck and the text the game deals from. The sideboard travels in a Deck as SB:
 * lines among the comments, which the export functions split off again. Further tests cover
 * finding the form, decoding, the name index and bounded file reading.
 */
#include "carddata/DeckImport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "carddata/DeckExport.h"
#include "carddata/ImportFixtures.h"
#include "carddata/TextEncoding.h"
#include "carddata/TestFiles.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

using testing::DeckFixture;
using testing::ImportCards;
using testing::TempDir;
using testing::WantEntry;
using testing::WriteBytes;
using Kind = DeckProblem::Kind;

// With match false the names stay as the reader left them, so a test can look at the line rules
// without the database changing or dropping an entry.
ImportedDeck ReadList(std::string_view content, bool match = true) {
    ImportedDeck deck;
    Result r = ReadTextDeckList(content, &deck);
    EXPECT_TRUE(r) << r.message();
    if (match) {
        InMemoryCardDatabase db = ImportCards();
        MatchCardNames(deck, CardNameIndex(db));
    }
    return deck;
}

std::vector<WantEntry> Entries(const ImportedDeck& deck) {
    std::vector<WantEntry> out;
    for (const ImportEntry& e : deck.entries)
        out.push_back({e.name, e.quantity, e.sideboard, e.line});
    return out;
}

// The defaulted comparison lets whole lists be compared at once, and the stream operator below
// lets gtest print the ones that differ.
struct WantProblem {
    Kind kind;
    int line;
    std::string text;
    std::string reason;
    bool operator==(const WantProblem&) const = default;
};
std::ostream& operator<<(std::ostream& os, const WantProblem& p) {
    return os << (p.kind == Kind::Unknown ? "unknown" : "unreadable") << " line " << p.line << " \""
              << p.text << "\": " << p.reason;
}

std::vector<WantProblem> Problems(const ImportedDeck& deck) {
    std::vector<WantProblem> out;
    for (const DeckProblem& p : deck.report.Problems())
        out.push_back({p.kind, p.line, p.text, p.reason});
    return out;
}

TEST(TextDeckList, EveryLineFormOfTheFixture) {
    const ImportedDeck deck = ReadList(DeckFixture("variants.txt"));
    EXPECT_EQ(deck.format, DeckFormat::TextList);
    EXPECT_EQ(Entries(deck), (std::vector<WantEntry>{
                                 {"Forest", 4, false, 2},         // 4 Name
                                 {"Island", 4, false, 3},         // 4x Name
                                 {"Mountain", 2, false, 4},       // 2X Name
                                 {"Swamp", 3, false, 5},          // x3 Name
                                 {"Kiln Drake", 2, false, 6},     // Name x2
                                 {"Grove Keeper", 1, false, 7},   // (1) Name
                                 {"Tide Caller", 2, false, 8},    // [2] Name
                                 {"Ember & Ash", 3, false, 9},    // Name (3)
                                 {"Fire // Ice", 1, false, 10},   // Name [1]
                                 {"Forest", 1, false, 11},        // (SET) 123
                                 {"Kiln Drake", 1, false, 12},    // (SET), other case
                                 {"Grove Keeper", 1, false, 13},  // *F*
                                 {"Tide Caller", 1, false, 14},   // (SET) 45 *F*
                                 {"Swamp", 2, true, 15},          // SB: 2 Name
                                 {"Mountain", 1, true, 16},       // SB:1 Name
                                 {"Island", 3, true, 19},         // after the Sideboard heading
                                 {"Frost Titan", 1, true, 20},
                             }));
    EXPECT_EQ(deck.Comments(), " Burn, as a friend sent it");
    EXPECT_EQ(Problems(deck),
              (std::vector<WantProblem>{{Kind::Unknown, 20, "Frost Titan",
                                         "not in the card database; kept as an unknown card"}}));

    // The deck editor's deck: repeated names merged as a deck file merges them, the sideboard
    // kept in the comments.
    Deck editor;
    FillDeck(deck, &editor);
    EXPECT_EQ(editor.Entries(), (std::vector<DeckEntry>{{"Island", 4},
                                                        {"Mountain", 2},
                                                        {"Swamp", 3},
                                                        {"Ember & Ash", 3},
                                                        {"Fire // Ice", 1},
                                                        {"Forest", 5},
                                                        {"Kiln Drake", 3},
                                                        {"Grove Keeper", 2},
                                                        {"Tide Caller", 3}}));
    // Sideboard lines are written anew in one form, in list order and with the unknown card too;
    // they are not added to the main deck's Swamp or Mountain.
    EXPECT_EQ(editor.Comments,
              " Burn, as a friend sent it\r\nSB: 2 Swamp\r\nSB: 1 Mountain\r\nSB: 3 Island\r\n"
              "SB: 1 Frost Titan");
    EXPECT_EQ(editor.Filename, "");

    // The game deals the main deck only.
    const std::string cards = ImportedDeckCards(deck);
    EXPECT_EQ(cards.find("Frost Titan"), std::string::npos);
    // rfind with position 0 tests the start of the text. Four times Forest and then Island shows
    // that the copies follow the list and not the merged deck, where Island comes first.
    EXPECT_EQ(
        cards.rfind(QuoteText("Forest") + " " + QuoteText("Forest") + " " + QuoteText("Forest") +
                        " " + QuoteText("Forest") + " " + QuoteText("Island"),
                    0),
        0u);
    // A player name is put in front of the cards and taken off again before counting. The main
    // deck of the fixture adds up to 26; the 7 sideboard cards are not in it.
    std::string again = QuoteText("Player") + " " + cards;
    int dealt = 0;
    GetToken(again);
    while (!GetToken(again).IsEmptyString()) ++dealt;
    EXPECT_EQ(dealt, 26);
}

TEST(TextDeckList, LinesThatGiveNoCardAreListedWithTheirReason) {
    const ImportedDeck deck = ReadList(DeckFixture("unreadable.txt"));
    // A count makes the difference for an unknown name: Frost Titan with its count of 2 is kept as
    // an entry, while the bare word Creatures is dropped as unreadable.
    EXPECT_EQ(Entries(deck),
              (std::vector<WantEntry>{
                  {"Forest", 4, false, 2}, {"Frost Titan", 2, false, 8}, {"Island", 1, false, 9}}));
    EXPECT_EQ(
        Problems(deck),
        (std::vector<WantProblem>{
            {Kind::Unreadable, 3, "4", "no count, and no card of that name"},
            {Kind::Unreadable, 4, "0 Island", "the count 0 is not one of 1 to 9999"},
            {Kind::Unreadable, 5, "10000 Swamp", "the count 10000 is not one of 1 to 9999"},
            {Kind::Unreadable, 6, "SB:", "no card name"},
            {Kind::Unreadable, 7, "Creatures", "no count, and no card of that name"},
            {Kind::Unknown, 8, "Frost Titan", "not in the card database; kept as an unknown card"},
        }));
}

TEST(TextDeckList, MwDeckSetMarksAndItsSideboardLines) {
    ImportedDeck deck;
    deck.format = DetectTextDeckFormat(DeckFixture("tides.mwDeck"), "tides.mwDeck");
    ASSERT_TRUE(ReadTextDeckList(DeckFixture("tides.mwDeck"), &deck));
    InMemoryCardDatabase db = ImportCards();
    MatchCardNames(deck, CardNameIndex(db));
    EXPECT_EQ(deck.format, DeckFormat::MWDeck);
    EXPECT_EQ(Entries(deck), (std::vector<WantEntry>{{"Island", 4, false, 4},
                                                     {"Tide Caller", 2, false, 5},
                                                     {"Kiln Drake", 1, false, 6},
                                                     {"Swamp", 2, true, 7},
                                                     {"Fire // Ice", 1, true, 8}}));
    // The name line goes first, where an export takes the deck's name from; the writer's banner
    // stays a comment.
    EXPECT_EQ(deck.Comments(), "Tides\r\n Deck file for Tides\r\n CREATOR : Ann");
    EXPECT_TRUE(deck.report.Empty());
    Deck filled;
    FillDeck(deck, &filled);
    // The fallback name differs from the comment's in its first letter, so finding Tides shows
    // that the first comment line was used.
    const std::optional<std::string> cod = FormatCodDeck(filled, "tides");
    ASSERT_TRUE(cod);
    EXPECT_NE(cod->find("<deckname>Tides</deckname>"), std::string::npos) << *cod;

    // The set mark alone tells the form, whatever the file is called.
    ImportedDeck unnamed;
    ASSERT_TRUE(ReadTextDeckList("4 [TST] Island\n", &unnamed));
    EXPECT_EQ(unnamed.format, DeckFormat::MWDeck);
}

// One line each: what it gives (name, count, sideboard, whether a count was written) or why it
// gives nothing. A bare name stays for the card database to decide.
TEST(TextDeckList, LineRules) {
    struct Case {
        std::string line;
        std::string name;  // "" when the line gives no card
        int qty;
        bool side;
        std::string reason;
        // False for a line with only a name, which stands for one copy until the database decides
        // whether it is a card.
        bool counted = true;
    };
    const std::string longName(1100, 'a');
    // Set marks go only when they have the right form: (M10) with a number after it is cut off,
    // while (TOOLONGSET) 1 and a bare 2 stay part of the name. An x belongs to a count only beside
    // a number that a blank sets off from the name, so Xenagos Ascended and 4xForest are names.
    // Leading zeros do not matter: 0004 is 4.
    const std::vector<Case> cases = {
        {"  4   Grove  Keeper  ", "Grove  Keeper", 4, false, ""},  // inner blanks stay
        {"1 Erase (Not the Other One)", "Erase (Not the Other One)", 1, false, ""},
        {"1 Forest (TOOLONGSET) 1", "Forest (TOOLONGSET) 1", 1, false, ""},
        {"1 Forest 2", "Forest 2", 1, false, ""},
        {"1 Forest (M10)  230  ", "Forest", 1, false, ""},
        {"*F* 2 Forest", "Forest", 2, false, ""},
        {"sb: 2 Forest", "Forest", 2, true, ""},
        {"SB:  x2 Forest", "Forest", 2, true, ""},
        {"0004 Forest", "Forest", 4, false, ""},
        {"9999 Forest", "Forest", 9999, false, ""},
        {"4 [M10] Forest (M10) 12 *F*", "Forest", 4, false, ""},
        {"Xenagos Ascended", "Xenagos Ascended", 1, false, "", false},  // not "x" and a count
        {"4xForest", "4xForest", 1, false, "", false},
        {"4x", "4x", 1, false, "", false},
        {"Forest (M10) 12", "Forest", 1, false, "", false},
        {"*F*", "", 0, false, "no card name"},
        {"99999 Forest", "", 0, false, "the count 99999 is not one of 1 to 9999"},
        {"4 " + longName, "", 0, false, "longer than 1024 bytes"},
        {"4 Fo\x01rest", "", 0, false, "holds control characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ImportedDeck deck = ReadList(c.line + "\n", false);
        if (c.name.empty()) {
            ASSERT_EQ(deck.report.Problems().size(), 1u);
            EXPECT_EQ(deck.report.Problems()[0].reason, c.reason);
            EXPECT_EQ(deck.report.Problems()[0].line, 1);
            EXPECT_TRUE(deck.entries.empty());
            continue;
        }
        EXPECT_TRUE(deck.report.Empty());
        ASSERT_EQ(deck.entries.size(), 1u);
        EXPECT_EQ(deck.entries[0].name, c.name);
        EXPECT_EQ(deck.entries[0].quantity, c.qty);
        EXPECT_EQ(deck.entries[0].sideboard, c.side);
        EXPECT_EQ(deck.entries[0].countGiven, c.counted);
    }
}

TEST(TextDeckList, HeadingsSwitchBetweenMainDeckAndSideboard) {
    const ImportedDeck deck = ReadList(
        "Deck\n1 Forest\nSIDEBOARD:\n1 Island\nMain deck\n1 Swamp\nsideboard\n1 Mountain\n");
    EXPECT_EQ(Entries(deck), (std::vector<WantEntry>{{"Forest", 1, false, 2},
                                                     {"Island", 1, true, 4},
                                                     {"Swamp", 1, false, 6},
                                                     {"Mountain", 1, true, 8}}));
    EXPECT_TRUE(deck.report.Empty());
}

// The export of a popular online client: the main deck, a blank line, then the sideboard, with
// no heading. Lists that group their cards otherwise keep them all in the main deck.
TEST(TextDeckList, ASideboardAfterABlankLineWithoutAHeading) {
    const std::string exported =
        "4 Forest\r\n4 Island\r\n4 Kiln Drake\r\n4 Grove Keeper\r\n4 Tide Caller\r\n"
        "4 Swamp\r\n4 Mountain\r\n\r\n2 Ember & Ash\r\n3 Fire // Ice\r\n";
    const ImportedDeck deck = ReadList(exported);
    long main = 0;
    long side = 0;
    // The choice yields one of the two sums itself, so the count is added to it: 7 times 4 = 28
    // for the main deck, 2 + 3 = 5 for the sideboard.
    for (const ImportEntry& e : deck.entries) (e.sideboard ? side : main) += e.quantity;
    EXPECT_EQ(main, 28);
    EXPECT_EQ(side, 5);
    EXPECT_EQ(deck.entries.back().name, "Fire // Ice");
    EXPECT_TRUE(deck.entries.back().sideboard);
    EXPECT_TRUE(deck.report.Empty());

    struct Case {
        const char* what;
        std::string text;
        int sideboardCards;
    };
    // Without a Sideboard heading or SB: line, a second group becomes the sideboard here only when
    // there are exactly two groups, the second holds fewer cards, and no bare heading stands over
    // them. 4 and 1 make a sideboard, 4 and 4 do not, nor do 20 and 4 under bare headings. A
    // comment between the groups makes no group.
    const std::vector<Case> cases = {
        {"LF line ends, blank lines around", "\n\n4 Forest\n4 Island\n\n\n1 Swamp\n\n", 1},
        {"a comment between the groups", "4 Forest\n// side\n\n1 Swamp\n", 1},
        {"three groups (creatures, spells, lands)", "4 Kiln Drake\n\n2 Ember & Ash\n\n1 Forest\n", 0},
        {"a second group as large as the first", "4 Forest\n\n4 Island\n", 0},
        {"bare headings", "Lands\n20 Forest\n\nCreatures\n4 Kiln Drake\n", 0},
        {"a Sideboard heading decides", "4 Forest\n\n2 Island\nSideboard\n1 Swamp\n", 1},
        {"SB: lines decide", "4 Forest\n\n2 Island\nSB: 1 Swamp\n", 1},
        {"one group", "4 Forest\n1 Swamp\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int sideboard = 0;
        // The loop is bound to a member of the returned deck, which keeps the whole temporary deck
        // alive until the loop ends.
        for (const ImportEntry& e : ReadList(c.text).entries) sideboard += e.sideboard ? e.quantity : 0;
        EXPECT_EQ(sideboard, c.sideboardCards);
    }
}

// A list saved in a Windows code page: the names are read as Windows-1252 and match the card
// database's UTF-8 names.
TEST(TextDeckList, TextThatIsNotUtf8IsReadAsWindows1252) {
    // The literal is split before the d because a hex escape takes in all hex digits that follow
    // it, and d is one.
    InMemoryCardDatabase db({CardInfoRecord{"J\xC3\xB6tun Grunt", 4, "Summon Giant", {}, {}, {}, "", ""},
                             CardInfoRecord{"\xE2\x80\x9CMad\xE2\x80\x9D Ra\xC3\xAF"
                                            "d \xE2\x82\xAC",
                                            4, "Sorcery", {}, {}, {}, "", ""}});
    // Both byte forms of the same list have to give the same names; the empty report shows that
    // they matched the database.
    for (const std::string& text :
         {std::string("2 J\xF6tun Grunt\r\n1 \x93Mad\x94 Ra\xEF" "d \x80\r\n"),  // Windows-1252
          std::string("2 J\xC3\xB6tun Grunt\r\n1 \xE2\x80\x9CMad\xE2\x80\x9D Ra\xC3\xAF"
                      "d \xE2\x82\xAC\r\n")}) {  // UTF-8, taken as it is
        ImportedDeck deck;
        ASSERT_TRUE(ReadTextDeckList(text, &deck));
        MatchCardNames(deck, CardNameIndex(db));
        ASSERT_EQ(deck.entries.size(), 2u);
        EXPECT_EQ(deck.entries[0].name, "J\xC3\xB6tun Grunt");
        EXPECT_EQ(deck.entries[1].quantity, 1);
        EXPECT_TRUE(deck.report.Empty()) << deck.report.Problems()[0].text;
    }
    // Known answers of the code page: the letters it adds to Latin-1, and the bytes it leaves
    // unassigned.
    EXPECT_EQ(DecodeText("\x80\x8A\x9F\xA0\xFF\x81"),
              "\xE2\x82\xAC\xC5\xA0\xC5\xB8\xC2\xA0\xC3\xBF\xC2\x81");
    // The byte order mark is dropped, and text that is valid UTF-8 passes unchanged.
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF" "caf\xC3\xA9"), "caf\xC3\xA9");
    // Overlong and surrogate forms are no UTF-8.
    EXPECT_EQ(DecodeText("\xC0\xAF"), "\xC3\x80\xC2\xAF");
    // Once the bytes fail as UTF-8, each is read as a character of its own: ED and A0 as in
    // Latin-1, and 80 as the euro sign, which is E2 82 AC in UTF-8.
    EXPECT_EQ(DecodeText("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");
}

TEST(TextDeckList, ABomAndEveryLineEndAreTakenAndZeroBytesRefused) {
    const ImportedDeck deck = ReadList(
        "\xEF\xBB\xBF"
        "1 Forest\r2 Island\n3 Swamp\r\n4 Mountain");
    EXPECT_EQ(Entries(deck), (std::vector<WantEntry>{{"Forest", 1, false, 1},
                                                     {"Island", 2, false, 2},
                                                     {"Swamp", 3, false, 3},
                                                     {"Mountain", 4, false, 4}}));
    ImportedDeck binary;
    Result r = ReadTextDeckList(std::string("4 Forest\n\0\0\0", 12), &binary);
    ASSERT_FALSE(r);
    EXPECT_NE(r.message().find("zero bytes"), std::string::npos) << r.message();
}

TEST(TextDeckList, LimitsOnLinesCardsAndReportedProblems) {
    using namespace deckimport;
    std::string lines;
    for (int i = 0; i <= kMaxEntries; ++i) lines += "1 Forest\n";
    ImportedDeck tooMany;
    Result r = ReadTextDeckList(lines, &tooMany);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message(), "the text deck list holds more than 10000 card lines");
    // The reader has to stop at the limit and not gather the rest before it refuses the list.
    EXPECT_LE(tooMany.entries.size(), static_cast<std::size_t>(kMaxEntries) + 1);

    ImportedDeck tooBig;
    r = ReadTextDeckList("9999 Forest\n9999 Island\n", &tooBig);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message(), "the text deck list holds 19998 cards; a deck holds at most 16383");
    ImportedDeck justFits;
    // Each count is within the 9999 of a line, and 9999 + 6384 = 16383 is exactly the most a deck
    // holds.
    EXPECT_TRUE(ReadTextDeckList("9999 Forest\n6384 Island\n", &justFits));

    std::string bad;
    for (int i = 0; i < 700; ++i) bad += "0 Forest\n";
    ImportedDeck flood;
    ASSERT_TRUE(ReadTextDeckList(bad, &flood));
    EXPECT_EQ(flood.report.Problems().size(), kMaxReported);
    // Problems past kMaxReported are only counted, so listed and omitted ones together make the
    // 700 bad lines; such lines do not fail the read.
    EXPECT_EQ(flood.report.Omitted(), 700 - kMaxReported);
}

TEST(DeckFormatDetection, OurOwnFormatOnlyInADeckFileOfThatForm) {
    struct Case {
        const char* content;
        const char* fileName;
        DeckFormat want;
    };
    // Native needs both the .dec ending, in capitals or not, and content of that form. An SB:
    // line, 4x, a trailing count, a Sideboard heading or a byte order mark turns a .dec file into
    // a text list, while odd counts such as -2 or 2.5 and a line without a count do not. Under
    // another name the same plain content is a text list, or MWDeck for .mwdeck.
    const Case cases[] = {
        {"//\r\n4 Forest\r\n20 Mountain\r\n", "mine.dec", DeckFormat::Native},
        {"//\r\n4 Forest\r\n", "MINE.DEC", DeckFormat::Native},
        {"// c\r\n\r\n-2 Forest\r\n+4 Island\r\n2.5 Swamp\r\n0 Plains\r\n3 //odd\r\n", "a.dec",
         DeckFormat::Native},
        {"", "empty.dec", DeckFormat::Native},
        {"//\r\n4 Forest\r\n", "list.txt", DeckFormat::TextList},
        {"//\r\n4 Forest\r\n", "noextension", DeckFormat::TextList},
        {"//\r\n4 Forest\r\n", "tides.mwdeck", DeckFormat::MWDeck},
        {"4 Forest\r\nSB: 2 Island\r\n", "a.dec", DeckFormat::TextList},
        {"4x Forest\r\n", "a.dec", DeckFormat::TextList},
        {"4 Forest\r\nSideboard\r\n2 Island\r\n", "a.dec", DeckFormat::TextList},
        {"Forest x4\r\n", "a.dec", DeckFormat::TextList},
        {"12ab Forest\r\n", "a.dec", DeckFormat::TextList},
        {"\xEF\xBB\xBF// mine\r\n4 Forest\r\n", "a.dec", DeckFormat::TextList},
        {"noquantity\r\n4 Forest\r\n", "a.dec", DeckFormat::Native},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileName) + ": " + c.content);
        EXPECT_EQ(DetectTextDeckFormat(c.content, c.fileName), c.want);
    }
    // LooksLikeXml skips a byte order mark and blanks and wants a < right after them; one further
    // on, as in 4 <Forest>, does not count.
    EXPECT_TRUE(LooksLikeXml("\xEF\xBB\xBF  \r\n<?xml version=\"1.0\"?><Deck/>"));
    EXPECT_FALSE(LooksLikeXml("4 <Forest>"));
    EXPECT_FALSE(LooksLikeXml("   "));
}

TEST(CardNameIndex, TheExactSpellingWinsThenAnyCase) {
    InMemoryCardDatabase db({{"Forest", 7, "Land", {}, {}, {}, "", ""},
                             {"FOREST", 7, "Land", {}, {}, {}, "", ""},
                             {"Gr\xC3\xBCn Wisp", 5, "Summon Wisp", {}, {}, {}, "", ""}});
    const CardNameIndex names(db);
    // Spellings that differ only in case are kept apart and counted one by one.
    EXPECT_EQ(names.Size(), 3u);
    EXPECT_EQ(names.Find("FOREST"), "FOREST");
    EXPECT_EQ(names.Find("Forest"), "Forest");
    // Of the two spellings, the first in database order (byte-wise, capitals first).
    EXPECT_EQ(names.Find("forest"), "FOREST");
    EXPECT_EQ(names.Find("gr\xC3\xBCn wisp"), "Gr\xC3\xBCn Wisp");
    // Only ASCII letters fold, as everywhere in deck names.
    EXPECT_EQ(names.Find("GR\xC3\x9CN WISP"), std::nullopt);
    EXPECT_EQ(names.Find("Forest "), std::nullopt);
}

TEST(DeckImport, ASideboardSurvivesADeckFileAndComesBackOnExport) {
    TempDir dir;
    const ImportedDeck imported = ReadList(DeckFixture("variants.txt"));
    Deck deck;
    FillDeck(imported, &deck);
    // FillDeck leaves the file name empty, so SaveFile needs one set here.
    deck.Filename = dir.File("burn.dec");
    ASSERT_TRUE(deck.SaveFile());
    Deck reread;
    ASSERT_TRUE(reread.OpenFile(deck.Filename));
    EXPECT_EQ(reread.Comments, deck.Comments);
    // The game reading the saved deck file deals no sideboard card.
    EXPECT_EQ(DeckFileToText(deck.Filename).find("Frost Titan"), std::string::npos);

    const std::optional<std::string> text = FormatTextDeckList(reread);
    ASSERT_TRUE(text);
    // The SB: lines of the comments come out as a Sideboard heading with plain card lines, after a
    // blank line. The other comment gets its slashes back; the blank after them is part of the
    // comment.
    EXPECT_EQ(*text,
              "// Burn, as a friend sent it\r\n4 Island\r\n2 Mountain\r\n3 Swamp\r\n"
              "3 Ember & Ash\r\n1 Fire // Ice\r\n5 Forest\r\n3 Kiln Drake\r\n2 Grove Keeper\r\n"
              "3 Tide Caller\r\n\r\nSideboard\r\n2 Swamp\r\n1 Mountain\r\n3 Island\r\n"
              "1 Frost Titan\r\n");
    // And the list reads back into the same deck.
    Deck back;
    FillDeck(ReadList(*text), &back);
    EXPECT_EQ(back.Entries(), reread.Entries());
    EXPECT_EQ(back.Comments, reread.Comments);
}

TEST(DeckExport, SideboardLinesAmongTheCommentsAndEntriesWithoutCopies) {
    Deck deck;
    // A sideboard line is SB: in either case with a count above zero and a name, and the blanks
    // around them are dropped. SB: none has no count and SB: 0 Island no copies, so both stay
    // comments.
    deck.Comments = "Notes\r\nSB: 2 Swamp\r\n  sb:  1   Grove Keeper  \r\nSB: none\r\nSB: 0 Island";
    deck.AddCard("Forest", 3);
    deck.AddCard("Island", 0);
    deck.AddCard("Swamp", -2);
    const SideboardSplit split = SplitSideboard(deck.Comments);
    EXPECT_EQ(split.comments, (std::vector<std::string>{"Notes", "SB: none", "SB: 0 Island"}));
    EXPECT_EQ(split.sideboard, (std::vector<DeckEntry>{{"Swamp", 2}, {"Grove Keeper", 1}}));
    // Island with 0 and Swamp with -2 copies are left out of the main deck; Swamp appears only
    // through its sideboard line.
    EXPECT_EQ(FormatTextDeckList(deck),
              "//Notes\r\n//SB: none\r\n//SB: 0 Island\r\n3 Forest\r\n\r\nSideboard\r\n"
              "2 Swamp\r\n1 Grove Keeper\r\n");

    // Joined back, the sideboard follows the other comment lines; what holds no copies goes.
    EXPECT_EQ(JoinSideboard("Notes", split.sideboard),
              "Notes\r\nSB: 2 Swamp\r\nSB: 1 Grove Keeper");
    // With no other comments the text starts at the sideboard, with no empty line before it.
    EXPECT_EQ(JoinSideboard("", {{"Swamp", 2}, {"Island", 0}}), "SB: 2 Swamp");
    EXPECT_EQ(JoinSideboard("Notes", {}), "Notes");
    EXPECT_EQ(SplitSideboard(JoinSideboard("a\r\nb", split.sideboard)).sideboard, split.sideboard);

    // A break inside a name would read back as two lines, so the whole export fails and says why.
    deck.AddCard("Bad\nName");
    std::string error;
    EXPECT_FALSE(FormatTextDeckList(deck, &error));
    EXPECT_EQ(error, "the card name \"Bad\nName\" holds a line break");
}

TEST(DeckExport, CodEscapesMarkupAndWritesUtf8) {
    Deck deck;
    // The first comment line becomes the deck's name, the lines after it the comments, and the SB:
    // line a card in the side zone. Line ends inside the comments turn from CR LF into LF.
    deck.Comments = "Rush & <Burn>\r\nsecond \"line\"\r\nthird\r\nSB: 3 Ember & Ash";
    deck.AddCard("Fire // Ice", 2);
    // Decoding goes name by name: E9 before a blank is not UTF-8 and becomes C3 A9, while the next
    // name is valid and stays as it is.
    deck.AddCard("Caf\xE9 Owl", 1);       // Latin-1, as an old deck file may hold it
    deck.AddCard("Gr\xC3\xBCn Wisp", 4);  // UTF-8 stays
    deck.AddCard("Empty", 0);
    EXPECT_EQ(FormatCodDeck(deck, "fallback"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cockatrice_deck version=\"1\">\n"
              "    <deckname>Rush &amp; &lt;Burn&gt;</deckname>\n"
              "    <comments>second &quot;line&quot;\nthird</comments>\n"
              "    <zone name=\"main\">\n"
              "        <card number=\"2\" name=\"Fire // Ice\"/>\n"
              "        <card number=\"1\" name=\"Caf\xC3\xA9 Owl\"/>\n"
              "        <card number=\"4\" name=\"Gr\xC3\xBCn Wisp\"/>\n"
              "    </zone>\n"
              "    <zone name=\"side\">\n"
              "        <card number=\"3\" name=\"Ember &amp; Ash\"/>\n"
              "    </zone>\n"
              "</cockatrice_deck>\n");

    // Without comments the name passed by the caller is used, and without sideboard cards there is
    // no side zone.
    Deck plain;
    plain.AddCard("Forest", 1);
    const std::optional<std::string> named = FormatCodDeck(plain, "burn");
    ASSERT_TRUE(named);
    EXPECT_NE(named->find("<deckname>burn</deckname>"), std::string::npos);
    EXPECT_EQ(named->find("zone name=\"side\""), std::string::npos);

    // XML 1.0 has no way to hold this control character, not even as an escape, so the export
    // fails.
    plain.AddCard("Bell\x07", 1);
    std::string error;
    EXPECT_FALSE(FormatCodDeck(plain, "burn", &error));
    EXPECT_EQ(error, "the card name \"Bell\x07\" cannot stand in a .cod file");
}

TEST(ReadFileBounded, SizeFoldersAndMissingFiles) {
    TempDir dir;
    WriteBytes(dir.File("small"), "1234");
    std::string out;
    ASSERT_TRUE(ReadFileBounded(dir.File("small"), 4, &out));
    EXPECT_EQ(out, "1234");
    Result r = ReadFileBounded(dir.File("small"), 3 << 20, &out);
    EXPECT_TRUE(r);
    WriteBytes(dir.File("big"), std::string((1 << 20) + 1, 'x'));
    r = ReadFileBounded(dir.File("big"), 1 << 20, &out);
    EXPECT_EQ(r.message(), dir.File("big") + ": larger than 1 MiB");
    r = ReadFileBounded(dir.path().string(), 1 << 20, &out);
    EXPECT_EQ(r.message(), dir.path().string() + ": not a file");
    r = ReadFileBounded(dir.File("missing"), 1 << 20, &out);
    EXPECT_EQ(r.message(), dir.File("missing") + ": cannot open: No such file or directory");
    // Opening a pipe for reading normally waits for a writer, and none comes here, so the reader
    // has to notice that it is no regular file without getting stuck.
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    r = ReadFileBounded(dir.File("fifo"), 1 << 20, &out);
    EXPECT_EQ(r.message(), dir.File("fifo") + ": not a file");
}

}  // namespace
}  // namespace tabrillo
