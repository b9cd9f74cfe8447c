/*
 * Checks reading a deck file of several forms from disk into a Deck. ReadAnyDeckFile finds the
 * form, with the card database at hand, and fills a DeckFileRead; from that LoadDeck fills the
 * Deck, and DeckCards makes the text the game deals from. Files in the program's own format have
 * to give the same result as Deck and DeckFileToText reading them directly, while the other forms
 * are checked by form and card count. Failures are checked by their message, which names the path.
 */
#include "carddata/qt/DeckFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "carddata/ImportFixtures.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

using testing::DeckFixture;
using testing::DeckFixturePath;
using testing::ImportCards;
using testing::RuntimeDir;
using testing::TempDir;
using testing::TestDataDir;
using testing::WriteBytes;

// Deck files in our own format read through the import exactly as the deck class and the game's
// reader read them: the sample decks, and the reading rules' edge cases.
TEST(DeckFiles, OurOwnDeckFilesReadExactlyAsBefore) {
    TempDir dir;
    std::vector<std::string> paths;
    for (const char* name : {"Emberfall.dec", "Fenlight.dec", "Tidewatch.dec"}) {
        paths.push_back(RuntimeDir() + "/" + name);
    }
    paths.push_back(TestDataDir() + "/../../core/table/data/sample.dec");
    const char* contents[] = {
        "//\r\n",
        "4 Forest\r\n2 Island\r\n1 forest\r\n",
        "   4    Forest   \r\n2 Grove  Keeper \r\n",
        "-2 Forest\r\n+4 Island\r\n2.5 Swamp\r\n0 Plains\r\n99999999999999999999 Kiln Drake\r\n",
        "1 A\r2 B\n3 C\r\n4 D",
        "// my deck  \r\n//\r\n2 Forest\r\n//  second\r\n//\r\n// \r\n",
        "3 //odd\r\n4 frost titan\r\n",
        "//SB: 2 Swamp\r\n4 Forest (TST) 12 *F*\r\n4 [TST] Island\r\n",
    };
    // The .dec ending is needed: under another name the content of some cases would pass for a
    // text list.
    int n = 0;
    for (const char* content : contents) {
        paths.push_back(dir.File("case" + std::to_string(n++) + ".dec"));
        WriteBytes(paths.back(), content);
    }
    InMemoryCardDatabase db = ImportCards();
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        DeckFileRead read;
        ASSERT_TRUE(ReadAnyDeckFile(path, db, &read));
        EXPECT_EQ(read.format, DeckFormat::Native);
        Deck viaImport;
        LoadDeck(read, path, &viaImport);
        Deck direct;
        ASSERT_TRUE(direct.OpenFile(path));
        EXPECT_EQ(viaImport.Entries(), direct.Entries());
        EXPECT_EQ(viaImport.Comments, direct.Comments);
        // A deck of our own format keeps its path, so it can be saved back to the same file.
        EXPECT_EQ(viaImport.Filename, path);
        EXPECT_EQ(DeckCards(read), DeckFileToText(path));
    }
}

// The content decides, whatever the file is called; only our own format and a text list that
// look alike are told apart by the name.
TEST(DeckFiles, TheContentTellsTheForm) {
    TempDir dir;
    const struct {
        const char* fixture;
        const char* savedAs;
        DeckFormat want;
        int cards;
    } cases[] = {
        {"ember.dek", "ember.dek", DeckFormat::Dek, 8},
        {"ember.dek", "ember.txt", DeckFormat::Dek, 8},
        {"rush.cod", "rush.dec", DeckFormat::Cod, 10},
        {"variants.txt", "variants.dec", DeckFormat::TextList, 26},
        {"variants.txt", "variants", DeckFormat::TextList, 26},
        {"tides.mwDeck", "tides.mwDeck", DeckFormat::MWDeck, 7},
        {"tides.mwDeck", "tides.dec", DeckFormat::MWDeck, 7},
    };
    InMemoryCardDatabase db = ImportCards();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.savedAs);
        const std::string path = dir.File(c.savedAs);
        std::filesystem::copy_file(DeckFixturePath(c.fixture), path,
                                   std::filesystem::copy_options::overwrite_existing);
        DeckFileRead read;
        Result r = ReadAnyDeckFile(path, db, &read);
        ASSERT_TRUE(r) << r.message();
        EXPECT_EQ(read.format, c.want);
        // A token is put in front of the cards and the count starts at -1 to make up for it: 8
        // cards give 9 tokens, and -1 + 9 = 8. GetToken takes each token off the text and gives an
        // empty one at the end.
        std::string text = "x " + DeckCards(read);
        int dealt = -1;
        while (!GetToken(text).IsEmptyString()) ++dealt;
        EXPECT_EQ(dealt, c.cards);
        Deck deck;
        // Set beforehand so that the check below shows LoadDeck clearing the name: a deck read
        // from another form belongs to no deck file yet.
        deck.Filename = "old";
        LoadDeck(read, path, &deck);
        EXPECT_EQ(deck.Filename, "");
    }
}

TEST(DeckFiles, FailuresNameTheFile) {
    TempDir dir;
    InMemoryCardDatabase db = ImportCards();
    DeckFileRead read;
    const std::string missing = dir.File("missing.dec");
    EXPECT_EQ(ReadAnyDeckFile(missing, db, &read).message(),
              missing + ": cannot open: No such file or directory");
    const std::string big = dir.File("big.dec");
    // One byte more than allowed, the least that must be refused.
    WriteBytes(big, std::string(deckimport::kMaxFileBytes + 1, '/'));
    EXPECT_EQ(ReadAnyDeckFile(big, db, &read).message(), big + ": larger than 8 MiB");
    const std::string binary = dir.File("picture.txt");
    // The length is given because the text holds zero bytes, at which a string made from the bare
    // literal would end: 8 bytes of header and 3 zeros make 11.
    WriteBytes(binary, std::string("\x89PNG\r\n\x1a\n\0\0\0", 11));
    EXPECT_NE(ReadAnyDeckFile(binary, db, &read).message().find(binary + ": this is no text deck"),
              std::string::npos);
    const std::string page = dir.File("page.txt");
    // Taken for XML by its first character, so it is judged by its root element and not read as a
    // list of card lines.
    WriteBytes(page, "<html><body>4 Forest</body></html>");
    EXPECT_EQ(ReadAnyDeckFile(page, db, &read).message(),
              page +
                  ": this is no deck: an XML document whose root element is <html>, not "
                  "<cockatrice_deck> or <Deck>");
}

}  // namespace
}  // namespace tabrillo
