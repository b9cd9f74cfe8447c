// The bundled card set and sample decks as the build leaves them beside the program, and the
// builder tool run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "carddata/CardInfoDB.h"
#include "carddata/Deck.h"
#include "carddata/TestFiles.h"
#include "core/table/Card.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

using testing::ReadBytes;
using testing::RuntimeDir;
using testing::TempDir;
using testing::WriteBytes;

// Walks the database with its cursor: go to the first card, copy the current record, step on until
// GetNextCardInfo returns false. The load is checked with EXPECT because gtest's ASSERT macros
// work only in functions that return void, so the function goes on after a failed load.
std::vector<CardInfoRecord> BundledCards() {
    CardInfoDB db;
    std::string error;
    EXPECT_TRUE(db.DBFilename(RuntimeDir() + "/cardinfo.dat", &error)) << error;
    std::vector<CardInfoRecord> cards;
    // The loop below copies a record before it asks for the next one, so an empty database has to
    // leave here.
    if (db.Count() == 0) {
        return cards;
    }
    db.GetFirstCardInfo();
    do {
        cards.push_back(db.Current());
    } while (db.GetNextCardInfo());
    return cards;
}

TEST(BundledCardSet, CoversEveryBorderClassAndFieldShape) {
    const std::vector<CardInfoRecord> cards = BundledCards();
    EXPECT_GE(cards.size(), 150u);

    std::set<std::string> names;
    std::set<Int16> borders;
    std::set<CardClass> classes;
    bool starValue = false, multiLine = false, flavour = false, numberValue = false;
    for (const CardInfoRecord& c : cards) {
        SCOPED_TRACE(c.Name);
        names.insert(c.Name);
        borders.insert(c.Border);
        CardClass cls = ClassifyCardType(c.CardType);
        classes.insert(cls);
        if (cls == CardClass::Land) {
            EXPECT_FALSE(c.CastingCost) << "a land has no casting cost";
            EXPECT_FALSE(c.Power);
        } else {
            EXPECT_TRUE(c.CastingCost);
        }
        // Both values may be null, so the presence test has to come before value(). A value such
        // as "1+*" counts as a star value.
        for (const NullableText* v : {&c.Power, &c.Toughness}) {
            if (*v && v->value().find('*') != std::string::npos) {
                starValue = true;
            }
            if (std::holds_alternative<double>(CardValueFromText(*v))) {
                numberValue = true;
            }
        }
        // Every printed line ends with CR LF.
        for (const std::string* text : {&c.Text, &c.FlavorText}) {
            EXPECT_TRUE(text->empty() || text->ends_with("\r\n"));
        }
        // find gives the first line end and + 2 the place after it. "Reach\r\n" gives 5 + 2 = 7,
        // its full size, so it is one line; more text after that place means a second line. For an
        // empty text npos + 2 wraps to 1, which is not below 0.
        multiLine = multiLine || c.Text.find("\r\n") + 2 < c.Text.size();
        flavour = flavour || !c.FlavorText.empty();
    }
    for (const char* basic : {"Plains", "Island", "Swamp", "Mountain", "Forest"}) {
        EXPECT_TRUE(names.count(basic)) << basic;
    }
    // Set equality works both ways: a border from 1 to 8 that no card uses fails, and so does a
    // card with another number.
    EXPECT_EQ(borders, (std::set<Int16>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(classes,
              (std::set<CardClass>{CardClass::Summon, CardClass::Enchant, CardClass::Instant,
                                   CardClass::Interrupt, CardClass::Sorcery, CardClass::Land,
                                   CardClass::Artifact}));
    EXPECT_TRUE(starValue);
    EXPECT_TRUE(numberValue);
    EXPECT_TRUE(multiLine);
    EXPECT_TRUE(flavour);
}

TEST(BundledCardSet, SampleDecksHoldOnlyKnownCardsAndAgreeWithTheGameReader) {
    CardInfoDB db;
    std::string error;
    ASSERT_TRUE(db.DBFilename(RuntimeDir() + "/cardinfo.dat", &error)) << error;
    int decks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(RuntimeDir())) {
        if (entry.path().extension() != ".dec") {
            continue;
        }
        ++decks;
        SCOPED_TRACE(entry.path().string());
        Deck deck;
        ASSERT_TRUE(deck.OpenFile(entry.path().string()));
        EXPECT_FALSE(deck.Comments.empty());
        std::string expected;
        int total = 0;
        for (const DeckEntry& e : deck.Entries()) {
            EXPECT_GE(db.FindIndex(e.Name), 0) << e.Name;
            // The game's form of a deck is one quoted name and a blank for each copy, so 2 copies
            // of a card add its name twice. The comparison below is exact, including the order of
            // the entries and the last blank.
            for (int i = 0; i < e.Qty; ++i) {
                expected += QuoteText(e.Name) + " ";
            }
            total += e.Qty;
        }
        EXPECT_EQ(total, 60);
        EXPECT_EQ(DeckFileToText(entry.path().string()), expected);
    }
    EXPECT_GE(decks, 3);
}

// Runs the builder tool; returns its exit status.
int RunTool(const std::string& args, const std::string& out = "/dev/null") {
    std::string cmd = RuntimeDir() + "/tabrillo-carddb " + args + " >" + out + " 2>/dev/null";
    int status = std::system(cmd.c_str());
    // The shell passes on the tool's exit status. An end by a signal gives -1, which equals none
    // of the statuses 0, 1 and 2 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CardDbTool, DumpAndRebuildGiveTheSameFile) {
    TempDir dir;
    const std::string bundled = RuntimeDir() + "/cardinfo.dat";
    ASSERT_EQ(RunTool("dump " + bundled, dir.File("dump.txt")), 0);
    ASSERT_EQ(RunTool("build " + dir.File("dump.txt") + " " + dir.File("again.dat")), 0);
    EXPECT_EQ(ReadBytes(dir.File("again.dat")), ReadBytes(bundled));
}

TEST(CardDbTool, BadInputFailsAndWritesNoOutput) {
    TempDir dir;
    // The first record has all three fields and the second only a name, so the failure shows that
    // one bad record stops the whole build.
    WriteBytes(dir.File("bad.txt"), "Name: Ok\nBorder: Red\nType: Instant\n\nName: Broken\n");
    WriteBytes(dir.File("bad.json"), R"([{"name": "A", "type": "Instant", "colour": "Mauve"}])");
    WriteBytes(dir.File("old.dat"), "previous contents");
    EXPECT_EQ(RunTool("build " + dir.File("bad.txt") + " " + dir.File("new.dat")), 1);
    EXPECT_EQ(RunTool("import-json " + dir.File("bad.json") + " " + dir.File("old.dat")), 1);
    EXPECT_EQ(RunTool("build " + dir.File("missing.txt") + " " + dir.File("new.dat")), 1);
    EXPECT_EQ(RunTool("dump " + dir.File("old.dat")), 1);
    // Status 2 marks a command the tool does not know, 1 a command that failed.
    EXPECT_EQ(RunTool("frobnicate"), 2);
    EXPECT_FALSE(std::filesystem::exists(dir.File("new.dat")));
    EXPECT_EQ(ReadBytes(dir.File("old.dat")), "previous contents");
    // The three files are the inputs written above, so a failed run leaves no temporary file here
    // either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
}

TEST(CardDbTool, ImportsAJsonCardList) {
    TempDir dir;
    WriteBytes(dir.File("cards.json"),
               R"({"cards": [{"name": "Glint", "type": "Instant", "colour": "blue",
                              "cost": "I", "text": "Tap target creature."}]})");
    ASSERT_EQ(RunTool("import-json " + dir.File("cards.json") + " " + dir.File("out.dat")), 0);
    CardInfoDB db;
    std::string error;
    ASSERT_TRUE(db.DBFilename(dir.File("out.dat"), &error)) << error;
    db.GetCardInfo("Glint");
    EXPECT_EQ(db.CardInfoBorder(), 2);
    // The list gives the text without a line end; the import adds the CR LF that card texts in the
    // database end with.
    EXPECT_EQ(db.CardInfoText(), "Tap target creature.\r\n");
}

}  // namespace
}  // namespace tabrillo
