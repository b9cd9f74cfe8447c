/*
 * Checks the import of XML card databases at two levels: ReadCardsXml called on files and
 * in-memory text, and the tabrillo-carddb tool run as a separate process. The reader fills a
 * CardsXmlImport with the accepted cards and, apart from them, the refused ones; a refused card
 * leaves the import a success, while a fault of the document fails the whole of it. The expected
 * cards and refusals of the version 4 fixture serve both levels, so the tool is held to the
 * reader's results. The tool tests read the written database back through CardInfoDB.
 */
#include "carddata/qt/CardsXml.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QBuffer>
#include <QFile>
#include <array>
#include <cstdio>
#include <filesystem>

#include "carddata/CardInfoDB.h"
#include "carddata/ImportFixtures.h"

namespace tabrillo {
namespace {

using testing::ReadBytes;
using testing::RuntimeDir;
using testing::TempDir;
using testing::TestDataDir;
using testing::WriteBytes;

const std::string kDash = "\xE2\x80\x94";

std::string Fixture(const std::string& name) {
    return TestDataDir() + "/" + name;
}

Result ReadFile(const std::string& path, CardsXmlImport* out) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return ReadCardsXml(file, out);
}

// QBuffer reads from the byte array it is given and keeps no copy, so bytes has to be declared
// first and outlive it.
Result ReadText(const std::string& xml, CardsXmlImport* out) {
    QByteArray bytes = QByteArray::fromStdString(xml);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadCardsXml(buffer, out);
}

// Puts a refusal into one string of line, name and reason, such as "93 Spirit: a token, not a card
// of a deck". A card without a name leaves nothing before the colon: "131 : the card has no name".
std::vector<std::string> Refusals(const CardsXmlImport& imported) {
    std::vector<std::string> out;
    for (const CardRefusal& r : imported.refused) {
        out.push_back(std::to_string(r.line) + " " + r.name + ": " + r.reason);
    }
    return out;
}

// A {} passed for cost, power or toughness stands for null, a value the card does not have. The
// flavour text is left empty in the expected records.
CardInfoRecord Rec(std::string name, Int16 border, std::string type, NullableText cost,
                   NullableText power, NullableText toughness, std::string text) {
    return {std::move(name),  border,
            std::move(type),  std::move(cost),
            std::move(power), std::move(toughness),
            std::move(text),  ""};
}

// Every mapped field, in the fixture's order.
std::vector<CardInfoRecord> FixtureV4Cards() {
    // Borders in this list go with the cost and type: 1G gives 5, 2W gives 1, 2B gives 3, the two
    // colours UR give 6, the land has 7, and a cost without a colour letter gives 8. Creature
    // types start with Summon, and each line of a text ends with CR LF.
    return {
        Rec("Moss Stalker", 5, "Summon Elf Ranger", "1G", "2", "3",
            "Reach\r\nWhen Moss Stalker enters, you gain 2 life.\r\n"),
        Rec("Sky & Ember Pact", 6, "Instant", "UR", {}, {},
            "Choose one " + kDash +
                "\r\n\xE2\x80\xA2 Deal 3 damage to any target.\r\n"
                "\xE2\x80\xA2 Draw two cards.\r\n"),
        Rec("Quiet Grove", 7, "Basic Land " + kDash + " Forest", {}, {}, {}, "{T}: Add {G}.\r\n"),
        Rec("Clockwork Sentry", 8, "Summon Artifact Construct", "3", "*", "1+*", ""),
        Rec("Shrine of Tides", 1, "Enchantment Legendary Shrine", "2W", {}, {},
            "At the beginning of your upkeep, scry 1.\r\n"),
        Rec("Grave Harvest", 3, "Sorcery", "2B", {}, {}, ""),
        Rec("Lantern of Ages", 8, "Artifact", "2", {}, {}, "{T}: Add one mana of any color.\r\n"),
        Rec("Void Drifter", 8, "Planeswalker " + kDash + " Vess", "4", {}, {}, ""),
    };
}

const std::vector<std::string> kFixtureV4Refusals = {
    "93 Spirit: a token, not a card of a deck",
    "102 moss stalker: the name repeats the card on line 12",
    "110 Odd Hue Wisp: the colour \"P\" is not one of W, U, B, R, G",
    "118 Broken Golem: the power/toughness \"3\" has no \"/\"",
    "125 Nameless Type: the card has no type line",
    "131 : the card has no name",
};

TEST(CardsXml, Version4EveryMappedFieldAndEveryRefusal) {
    CardsXmlImport imported;
    Result r = ReadFile(Fixture("cards-v4.xml"), &imported);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(imported.version, 4);
    EXPECT_EQ(imported.cards, FixtureV4Cards());
    EXPECT_EQ(Refusals(imported), kFixtureV4Refusals);
}

// Version 3 leads to the same kind of records as version 4: the knight costing RW gets the border
// 6 of two colours, and Tidal Lore, costing 1U, gets 2.
TEST(CardsXml, Version3ColourElementsAndTypeLines) {
    CardsXmlImport imported;
    Result r = ReadFile(Fixture("cards-v3.xml"), &imported);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(imported.version, 3);
    EXPECT_EQ(imported.cards,
              (std::vector<CardInfoRecord>{Rec("Twin Banner Knight", 6, "Summon Human Knight", "RW",
                                               "2", "2", "First strike\r\n"),
                                           Rec("Tidal Lore", 2, "Enchantment", "1U", {}, {},
                                               "Whenever you draw a card, scry 1.\r\n")}));
    EXPECT_EQ(Refusals(imported),
              (std::vector<std::string>{"28 Goblin: a token, not a card of a deck"}));
}

TEST(CardsXml, AFieldTooLongForTheDatabaseRefusesOnlyThatCard) {
    // 70000 characters are more than the database's text field takes but far below the reader's
    // own limit of 1 MiB, so the card is refused and the document is not. The markup is all on one
    // line, hence the 1 in the refusal.
    const std::string xml =
        "<cockatrice_carddatabase version=\"4\"><cards>"
        "<card><name>Wordy</name><text>" +
        std::string(70000, 'a') +
        "</text><prop><type>Instant</type></prop></card>"
        "<card><name>Short</name><prop><type>Instant</type></prop></card>"
        "</cards></cockatrice_carddatabase>";
    CardsXmlImport imported;
    Result r = ReadText(xml, &imported);
    ASSERT_TRUE(r) << r.message();
    ASSERT_EQ(imported.cards.size(), 1u);
    EXPECT_EQ(imported.cards[0].Name, "Short");
    EXPECT_EQ(
        Refusals(imported),
        (std::vector<std::string>{"1 Wordy: the text is longer than the card database can hold"}));
}

// Some files give a card only its main type; that still says what the card is.
TEST(CardsXml, AMainTypeStandsInForAMissingTypeLine) {
    // Bare Drake has only a main type, so Creature becomes Summon. Typed has both, and the type
    // line wins. A blank main type, as in Nothing, counts as none. Typed names no colour and gets
    // border 8, where the R of Bare Drake gives 4.
    const std::string xml =
        "<cockatrice_carddatabase version=\"4\"><cards>"
        "<card><name>Bare Drake</name><prop><maintype>Creature</maintype><colors>R</colors>"
        "<pt>2/2</pt></prop></card>"
        "<card><name>Typed</name><prop><maintype>Creature</maintype><type>Instant</type>"
        "</prop></card>"
        "<card><name>Nothing</name><prop><maintype> </maintype></prop></card>"
        "</cards></cockatrice_carddatabase>";
    CardsXmlImport imported;
    Result r = ReadText(xml, &imported);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(imported.cards,
              (std::vector<CardInfoRecord>{Rec("Bare Drake", 4, "Summon", {}, "2", "2", ""),
                                           Rec("Typed", 8, "Instant", {}, {}, {}, "")}));
    EXPECT_EQ(Refusals(imported),
              (std::vector<std::string>{"1 Nothing: the card has no type line"}));
}

TEST(CardsXml, DocumentsThatAreRefusedWhole) {
    std::string deep = "<cockatrice_carddatabase version=\"4\"><cards><card>";
    // With the three elements already open this makes 23 levels, over the limit of 16. Nothing is
    // closed, yet the message has to name the depth, so the limit must act before the end of the
    // text is reached.
    for (int i = 0; i < 20; ++i) deep += "<prop>";
    const struct {
        std::string xml;
        std::string says;
    } cases[] = {
        {"<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><cockatrice_carddatabase version=\"4\"><cards>"
         "<card><name>&b;</name></card></cards></cockatrice_carddatabase>",
         "line 1: a document type declaration is not accepted"},
        {"<cockatrice_carddatabase version=\"5\"/>",
         "line 1: card database version \"5\" is not supported (3 and 4 are)"},
        {"<cockatrice_carddatabase/>", "card database version \"\" is not supported"},
        {"<cockatrice_deck version=\"1\"/>",
         "line 1: the root element is <cockatrice_deck>, not <cockatrice_carddatabase>"},
        {"<cockatrice_carddatabase version=\"4\">\n<cards>\n<card><name>Cut",
         "line 3: Premature end of document."},
        {deep, "elements nest deeper than 16"},
        {"<cockatrice_carddatabase version=\"4\"><cards><card a=\"" + std::string(3 << 20, 'a'),
         "a text or tag is longer than 1 MiB"},
        {"<cockatrice_carddatabase version=\"4\"><cards><card><text>" + std::string(3 << 20, 'a') +
             "</text></card></cards></cockatrice_carddatabase>",
         "a text or tag is longer than 1 MiB"},
        {"", "Premature end of document."},
    };
    // The long cases hold 3 << 20 = 3145728 characters, three times the limit. One is an attribute
    // whose tag never ends, so the limit has to hold while a tag is still being read. The trace is
    // cut to 100 characters to keep these cases out of the test output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml.substr(0, 100));
        CardsXmlImport imported;
        Result r = ReadText(c.xml, &imported);
        ASSERT_FALSE(r);
        EXPECT_NE(r.message().find(c.says), std::string::npos) << r.message();
    }
}

TEST(CardsXml, AtMostSoManyCards) {
    std::string xml = "<cockatrice_carddatabase version=\"4\"><cards>";
    // Runs up to and including kMaxCards, which makes 200001 cards, one too many. A card without a
    // name would be refused by itself, so the limit counts card elements and not accepted cards.
    for (int i = 0; i <= cardsxml::kMaxCards; ++i) xml += "<card/>";
    xml += "</cards></cockatrice_carddatabase>";
    CardsXmlImport imported;
    Result r = ReadText(xml, &imported);
    ASSERT_FALSE(r);
    EXPECT_NE(r.message().find("more than 200000 cards"), std::string::npos) << r.message();
}

// --- the tool ---

struct ToolRun {
    // The exit status, or -1 when popen failed or the command was ended by a signal.
    int status;
    std::string output;  // standard output and error
};

ToolRun RunTool(const std::string& tool, const std::string& args) {
    const std::string cmd = tool + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    ToolRun run{-1, ""};
    if (!p)
        return run;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) run.output.append(buf.data(), n);
    // The output is read to its end before pclose, since closing the pipe earlier would cut off a
    // tool that is still writing.
    const int status = ::pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Tool() {
    return RuntimeDir() + "/tabrillo-carddb";
}

TEST(ImportCockatriceTool, WritesTheMappedCardsAndListsEveryRefusal) {
    TempDir dir;
    const std::string in = Fixture("cards-v4.xml");
    const std::string out = dir.File("mine.dat");
    ToolRun run = RunTool(Tool(), "import-cockatrice " + in + " " + out);
    ASSERT_EQ(run.status, 0) << run.output;
    for (const std::string& refusal : kFixtureV4Refusals) {
        // Takes the refusal string apart again. In "93 Spirit: a token" the blank is at 2 and the
        // colon at 9, so the name has 9 - 2 - 1 = 6 characters. For "131 : the card" the same sum
        // is 4 - 3 - 1 = 0, an empty name. A fixture name holding a colon and a blank would break
        // this.
        const std::size_t space = refusal.find(' ');
        const std::size_t colon = refusal.find(": ");
        const std::string line = in + ":" + refusal.substr(0, space) + ": card \"" +
                                 refusal.substr(space + 1, colon - space - 1) +
                                 "\" not imported: " + refusal.substr(colon + 2);
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    EXPECT_NE(run.output.find("wrote 8 cards to " + out), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("6 not imported"), std::string::npos) << run.output;

    CardInfoDB db;
    std::string error;
    ASSERT_TRUE(db.DBFilename(out, &error)) << error;
    std::vector<CardInfoRecord> want = FixtureV4Cards();
    for (const CardInfoRecord& card : want) {
        db.GetCardInfo(card.Name);
        EXPECT_EQ(db.Current(), card);
    }
    EXPECT_EQ(db.Count(), static_cast<int>(want.size()));
}

// A refused name's line break is shown as an escape, so each refusal stays one line.
TEST(ImportCockatriceTool, ARefusedNameStaysOnItsLine) {
    TempDir dir;
    const std::string in = dir.File("cards.xml");
    WriteBytes(in,
               "<cockatrice_carddatabase version=\"4\"><cards>\n"
               "<card><name>Two&#10;Lines</name><prop><type>Instant</type></prop></card>\n"
               "<card><name>Fine</name><prop><type>Instant</type></prop></card>\n"
               "</cards></cockatrice_carddatabase>\n");
    ToolRun run = RunTool(Tool(), "import-cockatrice " + in + " " + dir.File("out.dat"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(in + ":2: card \"Two\\nLines\" not imported: the name holds a "
                                   "line break\n"),
              std::string::npos)
        << run.output;
    // The refusal takes one line and the rest of the output one; a raw line break in the name
    // would make three.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 2) << run.output;
}

TEST(ImportCockatriceTool, NeverWritesOverAFileByAccident) {
    TempDir dir;
    const std::string v3 = Fixture("cards-v3.xml");
    const std::string out = dir.File("mine.dat");
    ASSERT_EQ(RunTool(Tool(), "import-cockatrice " + Fixture("cards-v4.xml") + " " + out).status,
              0);
    const std::string first = ReadBytes(out);

    ToolRun again = RunTool(Tool(), "import-cockatrice " + v3 + " " + out);
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.output.find(out + " exists; give --replace to write over it"),
              std::string::npos)
        << again.output;
    EXPECT_EQ(ReadBytes(out), first);

    ASSERT_EQ(RunTool(Tool(), "import-cockatrice --replace " + v3 + " " + out).status, 0);
    CardInfoDB db;
    std::string error;
    ASSERT_TRUE(db.DBFilename(out, &error)) << error;
    // The version 3 file has two accepted cards, so a count of 2 shows that the new file takes the
    // place of the eight old cards and is not merged with them.
    EXPECT_EQ(db.Count(), 2);

    // The bundled database, beside the tool (the build tree) or under the prefix (installed):
    // refused even with --replace, also through a link. Copies of the tool, so the build's own
    // database is never at stake.
    const std::filesystem::path installed = dir.path() / "prefix" / "bin";
    std::filesystem::create_directories(installed);
    // TABRILLO_DATA_FROM_BIN is a path relative to the bin directory, which is created first so
    // that a path leading out of it can be followed.
    std::filesystem::create_directories(installed / TABRILLO_DATA_FROM_BIN);
    const struct {
        std::string tool;
        std::string bundled;
    } layouts[] = {
        {dir.File("tabrillo-carddb"), dir.File("cardinfo.dat")},
        {(installed / "tabrillo-carddb").string(),
         (installed / TABRILLO_DATA_FROM_BIN / "cardinfo.dat").lexically_normal().string()},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.bundled);
        std::filesystem::copy_file(Tool(), layout.tool);
        std::filesystem::copy_file(out, layout.bundled);
        const std::string link = layout.bundled + ".link";
        std::filesystem::create_symlink(layout.bundled, link);
        // The link has another name than the database but leads to the same file, so comparing the
        // paths as text would let it through.
        for (const std::string& target : {layout.bundled, link}) {
            ToolRun refused = RunTool(layout.tool, "import-cockatrice --replace " +
                                                       Fixture("cards-v4.xml") + " " + target);
            EXPECT_EQ(refused.status, 1);
            EXPECT_NE(refused.output.find(target + " is the card database that comes with the "
                                                   "program"),
                      std::string::npos)
                << refused.output;
            EXPECT_EQ(ReadBytes(layout.bundled), ReadBytes(out));
        }
    }

    // A broken input leaves no file behind.
    WriteBytes(dir.File("broken.xml"), "<cockatrice_carddatabase version=\"4\"><cards><card>");
    ToolRun broken =
        RunTool(Tool(), "import-cockatrice " + dir.File("broken.xml") + " " + dir.File("none.dat"));
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.output.find("Premature end of document"), std::string::npos) << broken.output;
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.dat")));
    EXPECT_EQ(RunTool(Tool(), "import-cockatrice only-one-argument").status, 2);
}

}  // namespace
}  // namespace tabrillo
