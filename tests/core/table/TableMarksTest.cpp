// What the exile, arrows, attached cards, phases, marks and notes do beyond their sentences:
// how they follow the cards, when they go, who may see an exiled face, and how the table keeps
// them (dump, load, snapshot).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionsFixture.h"
#include "TableInvariants.h"
#include "core/table/TableActions.h"
#include "core/table/TableLoad.h"

namespace tabrillo {
namespace {

using test::ActionsTest;
using V = std::vector<Int16>;
using S = std::vector<std::string>;

std::string Refused(const std::string& why, const std::string& line) {
    return "Ignored command (" + why + "): " + line;
}

TEST_F(ActionsTest, AttachedCardsLieUnderTheirHostAndMoveWithIt) {
    Run("createtoken 1 0 0 Goblin");  // 13
    Run("attach 13 12");
    Run("attach 5 12");
    // In card id order under the host, each a step lower.
    EXPECT_EQ(table.AttachmentsOf(12), (V{5, 13}));
    EXPECT_EQ(table.CardAt(5).LocationY, 112);
    EXPECT_EQ(table.CardAt(13).LocationY, 124);
    Run("movecard 12 0 400 200");
    EXPECT_EQ(display.PictureCalls(),
              (S{"Move 12 400 200", "Raise 12", "Move 5 400 212", "Move 13 400 224", "Raise 13",
                 "Raise 5", "Raise 12"}));
    // A click on an attached card brings the whole group forward, the host in front; the group
    // shows in one size.
    Run("tofront 13");
    EXPECT_EQ(display.PictureCalls(), (S{"Raise 13", "Raise 5", "Raise 12"}));
    Run("asbigcard 5");
    EXPECT_EQ(display.PictureCalls(),
              (S{"Resize 5 80 93", "Paint 5 on 12", "Resize 13 80 93", "Paint 13 on 12",
                 "Resize 12 80 93", "Paint 12"}));

    // Moved away, a card leaves its host; the others close up.
    Run("movecard 5 0 30 30");
    EXPECT_EQ(table.CardAt(5).AttachedTo, 0);
    EXPECT_EQ(table.AttachmentsOf(12), (V{13}));
    EXPECT_EQ(table.CardAt(13).LocationY, 212);

    // A host that leaves the field leaves its cards where they lie.
    Run("movecard 12 5 -1 -1");
    EXPECT_EQ(table.CardAt(13).AttachedTo, 0);
    EXPECT_EQ(table.CardAt(13).LocationX, 400);
    EXPECT_EQ(table.CardAt(13).LocationY, 212);
    EXPECT_EQ(test::CheckInvariants(table), "");
}

TEST_F(ActionsTest, AttachingKeepsOneLevelAndABound) {
    Run("createtoken 1 0 0 Goblin");  // 13
    Run("attach 5 12");
    const struct {
        std::string line;
        std::string why;
    } refused[] = {
        {"attach 5 12", "card already attached there"},
        {"attach 13 5", "the host is attached to a card"},
        {"attach 12 13", "cards are attached to the card"},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(Text(r.line), Refused(r.why, r.line));
    }
    // Attached elsewhere, a card moves over to its new host.
    Run("attach 5 13");
    EXPECT_EQ(table.CardAt(5).AttachedTo, 13);
    EXPECT_TRUE(table.AttachmentsOf(12).empty());
    for (int i = 0; i < Table::kMaxAttachments - 1; ++i) {
        Run("createtoken 1 0 0 Goblin");
        Run("attach " + std::to_string(table.CardCount()) + " 13");
    }
    Run("createtoken 1 0 0 Goblin");
    const std::string last = "attach " + std::to_string(table.CardCount()) + " 13";
    EXPECT_EQ(Text(last), Refused("too many cards attached", last));
    EXPECT_EQ(test::CheckInvariants(table), "");
}

TEST_F(ActionsTest, ArrowsGoWithTheirEndsAndAtTheEndOfTheTurn) {
    Run("createtoken 1 0 0 Goblin");  // 13
    for (const char* line : {"arrow 1 5 card 12", "arrow 2 12 card 13", "arrow 1 13 player 2"})
        Run(line);
    EXPECT_EQ(Text("arrow 1 5 card 12"),
              Refused("arrow already drawn", "arrow 1 5 card 12"));
    // The token leaves the field: both arrows with an end on it go, and the display hears it.
    Run("movecard 13 2 -1 -1");
    EXPECT_EQ(display.PictureCalls(), (S{"Destroy 13", "Arrows 1:5>12"}));
    EXPECT_EQ(table.Arrows, (std::vector<Arrow>{{1, 5, 12, 0}}));
    Run("showphases 1 1");
    Run("setphase 1 4");
    Run("nextturn");
    EXPECT_TRUE(table.Arrows.empty());
    EXPECT_EQ(table.Phase, 0);
    EXPECT_TRUE(table.PhasesShown);
    EXPECT_EQ(display.PictureCalls(), (S{"Arrows", "Phase shown 0"}));

    // At most kMaxArrows on the table.
    for (size_t i = 0; i < Table::kMaxArrows; ++i) {
        Run("createtoken 2 0 0 Wisp");
        Run("arrow 2 " + std::to_string(table.CardCount()) + " player 1");
    }
    ASSERT_EQ(table.Arrows.size(), Table::kMaxArrows);
    EXPECT_EQ(Text("arrow 1 5 card 12"), Refused("too many arrows", "arrow 1 5 card 12"));
    EXPECT_EQ(test::CheckInvariants(table), "");
}

TEST_F(ActionsTest, LeavingTheFieldTakesTheMarkAndTheNote) {
    Run("nountap 5 1");
    Run("setnote 5 \"+2/+2 until end of turn\"");
    Run("tapcard 5");
    Run("untapcard 5");  // asked for by name, a marked card untaps all the same
    EXPECT_FALSE(table.CardAt(5).Tapped);
    Run("movecard 5 0 10 10");
    EXPECT_TRUE(table.CardAt(5).NoUntap);
    EXPECT_EQ(table.CardAt(5).Note, "+2/+2 until end of turn");
    Run("exile 5");
    EXPECT_FALSE(table.CardAt(5).NoUntap);
    EXPECT_EQ(table.CardAt(5).Note, "");
    // A note counts characters, not bytes: 200 two-byte letters are one note, 201 are not.
    std::string note;
    for (int i = 0; i < 200; ++i) note += "\xc3\xa9";
    Run("setnote 12 \"" + note + "\"");
    EXPECT_EQ(table.CardAt(12).Note, note);
    const std::string tooLong = "setnote 12 \"" + note + "e\"";
    EXPECT_EQ(Text(tooLong).rfind("Ignored command (invalid note)", 0), 0u);
}

TEST_F(ActionsTest, ExileKeepsItsOrderAndTheFaceDownPileItsFaces) {
    Run("exile 8");
    Run("exile 7");
    Run("exile 5 1");
    EXPECT_EQ(Loc(GetLID(1, kKindExile)), (V{5, 8, 7}));
    Run("exile 7 1");
    EXPECT_EQ(Loc(7), (V{7, 5, 8}));
    Run("exilefacedown 4");   // Ann's top card
    Run("exilefacedown 11");  // Bob's hand card
    EXPECT_EQ(Loc(GetLID(1, kKindFaceDownExile)), (V{4}));
    EXPECT_EQ(Loc(10), (V{11}));
    // Ann's table sees her own face-down exile, not Bob's; in solitaire every face shows.
    EXPECT_FALSE(table.IsFaceHidden(table.CardAt(4)));
    EXPECT_TRUE(table.IsFaceHidden(table.CardAt(11)));
    EXPECT_FALSE(table.IsFaceHidden(table.CardAt(7)));
    const std::string outside = CanonicalDump(table, false, false);
    EXPECT_EQ(outside.find("\"Clay Giant\""), std::string::npos);
    EXPECT_NE(outside.find("\"exile\":[[7,5,8],[],[4],[11]]"), std::string::npos) << outside;
    table.GameMode = kModeSolitaire;
    EXPECT_FALSE(table.IsFaceHidden(table.CardAt(11)));
    EXPECT_EQ(SplitLID(9), (LidParts{1, kKindFaceDownExile}));
    EXPECT_EQ(SplitLID(8), (LidParts{2, kKindExile}));
    EXPECT_EQ(GetLID(2, kKindFaceDownExile), 10);
    EXPECT_EQ(test::CheckInvariants(table), "");
}

// The dump as other programs read it (the bus, a record that starts from a table): the new keys
// written out in full, and nothing of them while they are unset.
TEST_F(ActionsTest, TheMarksDumpAsWrittenAndLoadBack) {
    const std::string plain = CanonicalDump(table, false);
    for (const char* key : {"exile", "arrows", "phase", "attachedTo", "noUntap", "note"})
        EXPECT_EQ(plain.find(key), std::string::npos) << key;
    for (const char* line :
         {"exile 8", "exilefacedown 11", "attach 5 12", "nountap 12 1", "setnote 5 \"it's \\34\\x\\34\\\"",
          "arrow 1 5 card 12", "arrow 2 12 player 1", "showphases 2 1", "setphase 2 7"})
        Run(line);
    const std::string dump = CanonicalDump(table, false);
    const std::string cards =
        "{\"cid\":5,\"name\":\"Fire Dart\",\"owner\":1,\"controller\":1,\"location\":0,\"x\":300,"
        "\"y\":112,\"tapped\":false,\"attachedTo\":12,\"note\":\"it's \\\"x\\\"\"},"
        "{\"cid\":6,";
    EXPECT_NE(dump.find(cards), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"x\":300,\"y\":100,\"tapped\":false,\"noUntap\":true}"), std::string::npos)
        << dump;
    const std::string tail =
        "],\"exile\":[[8],[],[],[11]],\"arrows\":[{\"by\":1,\"from\":5,\"to\":12},"
        "{\"by\":2,\"from\":12,\"toPlayer\":1}],\"phase\":7}";
    EXPECT_EQ(dump.substr(dump.size() - tail.size()), tail);

    // Loaded on another table, and set back from a snapshot, it is the same table.
    InMemoryCardDatabase otherDb = test::SmallDatabase();
    test::RecordingDisplay otherDisplay;
    Table other(otherDb, otherDisplay);
    std::string error;
    ASSERT_TRUE(LoadDump(other, dump, &error)) << error;
    EXPECT_EQ(CanonicalDump(other, false), dump);
    EXPECT_EQ(other.AttachmentsOf(12), (V{5}));
    const Table::Snapshot kept = table.Save();
    for (const char* line : {"movecard 12 2 -1 -1", "showphases 1 0", "movecard 8 2 -1 -1"})
        Run(line);
    table.Restore(kept);
    EXPECT_EQ(CanonicalDump(table, false), dump);
    EXPECT_EQ(table.AttachmentsOf(12), (V{5}));
    Run("movecard 12 0 0 0");  // the host still takes its card along
    EXPECT_EQ(table.CardAt(5).LocationY, 12);

    // What no table can hold is refused, and the table stays as it was.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string d = dump;
        const std::size_t at = d.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? d : d.replace(at, from.size(), to);
    };
    const std::string before = CanonicalDump(other, false);
    const struct {
        std::string dump;
        const char* why;
    } cases[] = {
        {with("\"attachedTo\":12", "\"attachedTo\":5"), "attached to no card"},
        {with("\"attachedTo\":12", "\"attachedTo\":8"), "attached to no card"},
        {with("\"exile\":[[8]", "\"exile\":[[9]"), "lists a card that lies elsewhere"},
        {with("\"exile\":[[8],[],[],[11]]", "\"exile\":[[8],[],[]]"), "exiles"},
        {with("\"to\":12", "\"to\":8"), "arrows"},
        {with("\"to\":12", "\"to\":5"), "arrows"},
        {with("\"toPlayer\":1", "\"toPlayer\":3"), "arrows"},
        {with("\"phase\":7", "\"phase\":8"), "turn phase"},
        {with("\"noUntap\":true", "\"noUntap\":1"), "mark or note"},
        {with("\"location\":7,", "\"location\":7,\"note\":\"x\","), "mark or note"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(LoadDump(other, c.dump, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_EQ(CanonicalDump(other, false), before);
    }
}

}  // namespace
}  // namespace tabrillo
