/*
 * Checks how a face-down card is hidden when two linked tables, one per player, carry out the same
 * command lines. The fixture gives Bob a second table over the same card database, plays card 6
 * face down on both, and passes later lines through one helper that also compares the two logs.
 * The tests then look at the places where the name could show: the visibility query, the log
 * sentences, the state dump and the picture windows. A last test, outside the fixture, pins the
 * exact dump text, including the keys that appear once a card is face down or carries counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionsFixture.h"
#include "core/table/Narration.h"

namespace tabrillo {
namespace {

using S = std::vector<std::string>;

// Ann plays Quiet Ward (card 6, the only one of its name) face down; Bob's table runs the same
// lines. Nothing either log says may name it while it lies face down.
class FaceDown : public test::ActionsTest {
  protected:
    // Declared before the table below, because members are built in order of declaration and the
    // table's constructor takes this display.
    test::RecordingDisplay bobDisplay;
    Table bob{db, bobDisplay};

    // The base fixture must be ready first, since the line played at the end runs on Ann's table
    // as well as Bob's. After it, each test starts with card 6 on the field at 50, 60.
    void SetUp() override {
        ActionsTest::SetUp();
        SetUpTable(bob, 2);
        Both("playfacedown 6 50 60");
    }
    // Runs the line on both tables and returns Ann's log text; both logs must be equal.
    std::string Both(const std::string& line) {
        // Bob's line goes straight to ExecuteCommand, so his display has to be emptied by hand;
        // entries left from an earlier line would make the comparison fail.
        bobDisplay.Clear();
        const std::string text = Text(line);
        bob.ExecuteCommand(line);
        // The raw entries are compared, so a sentence that named the card on its controller's
        // table only would fail here, in whichever test sent the line.
        EXPECT_EQ(bobDisplay.log, display.log) << line;
        return text;
    }
};

TEST_F(FaceDown, OnlyTheControllersTableSeesTheFace) {
    // A reference, not a copy, so the later checks see the controller and face changes made by the
    // commands.
    const Card& card = table.CardAt(6);
    EXPECT_FALSE(table.IsFaceHidden(card));
    EXPECT_TRUE(bob.IsFaceHidden(bob.CardAt(6)));
    // Handed over, the other table sees it instead.
    Both("setcardcontroller 6 2");
    EXPECT_TRUE(table.IsFaceHidden(card));
    EXPECT_FALSE(bob.IsFaceHidden(bob.CardAt(6)));
    // Bob still controls the card at this point, so the answer on Ann's table changes because of
    // the face alone.
    Both("turnfaceup 6");
    EXPECT_FALSE(table.IsFaceHidden(card));
    // In solitaire there is nobody to hide it from.
    table.GameMode = kModeSolitaire;
    // The flag is set directly because the card was just turned up. Its controller is still Bob,
    // which hid it from Ann while the mode was connected; the false below therefore comes from the
    // mode.
    table.CardAt(6).FaceDown = true;
    EXPECT_FALSE(table.IsFaceHidden(card));
    // Face-up cards are never hidden, whoever controls them.
    EXPECT_FALSE(bob.IsFaceHidden(bob.CardAt(5)));
}

// The steps form one running story on the same card, so each expected text depends on the steps
// before it and they can't be reordered. The counters go 0 to 2, down to 1, then are set to 3,
// which logs 2 in brackets. The reveal names the card but leaves it face down: the next step again
// says "a face-down card".
TEST_F(FaceDown, NoSentenceNamesItWhileItIsFaceDown) {
    const struct {
        const char* line;
        const char* text;
    } steps[] = {
        {"tapcard 6", "Taps a face-down card"},
        {"untapcard 6", "Untaps a face-down card"},
        {"addcounter 6 \"+1/+1\" 2", "Ann puts 2 +1/+1 counters on a face-down card (now 2)."},
        {"removecounter 6 \"+1/+1\" 1",
         "Ann removes 1 +1/+1 counter from a face-down card (now 1)."},
        {"setcounter 6 \"+1/+1\" 3", "A face-down card's +1/+1 counters are now 3 (2)."},
        {"setcardcontroller 6 2", "A face-down card's controller is now Bob"},
        {"setcardcontroller 6 1", "A face-down card's controller is now Ann"},
        {"revealcard 1 6", "Ann reveals a face-down card: Quiet Ward."},  // on purpose
        {"movecard 6 2 -1 -1", "Ann returns a face-down card to hand."},
        {"playfacedown 6 10 10", "Ann plays a card face down."},
        {"movecard 6 3 -1 -1", "Ann returns a face-down card to library."},
        {"movecard 6 2 -1 -1", "Ann draws a card."},
        {"playfacedown 6 10 10", "Ann plays a card face down."},
        {"movecard 6 5 -1 -1", "Ann returns a face-down card to hand."},
        {"movecard 6 0 10 10", "Ann plays Quiet Ward."},  // from Bob's hand, face up: public
        {"movecard 6 2 -1 -1", "Ann returns Quiet Ward to hand."},
        {"playfacedown 6 10 10", "Ann plays a card face down."},
        {"movecard 6 -1 -1 -1", "A face-down card moved to nowhere from playing field."},
        {"movecard 6 2 -1 -1", "Quiet Ward moved to Ann's hand from nowhere."},
        {"playfacedown 6 10 10", "Ann plays a card face down."},
        {"tobottom 6", "Ann puts a face-down card on the bottom of the deck."},
        {"movecard 6 2 -1 -1", "Ann draws a card."},
        {"playfacedown 6 10 10", "Ann plays a card face down."},
        // Into a graveyard it lands face up for both to see.
        {"movecard 6 1 -1 -1", "Ann buries Quiet Ward."},
        {"movecard 6 2 -1 -1", "Ann returns Quiet Ward to hand from graveyard."},
        {"playfacedown 6 10 10", "Ann plays a card face down."},
        {"turnfaceup 6", "Ann turns Quiet Ward face up."},
        {"tapcard 6", "Taps Quiet Ward"},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(Both(s.line), s.text) << s.line;
        // Equal logs could still hide tables that have drifted apart, so the states are compared
        // too. With false as second argument the dump omits localPid and remotePid, which say
        // whose table it is.
        EXPECT_EQ(CanonicalDump(table, false), CanonicalDump(bob, false)) << s.line;
    }
}

TEST_F(FaceDown, TheOutsideDumpLeavesItsNameOutOnBothTables) {
    // The third argument set to false asks for the view that blanks hidden names. It does so on
    // Ann's table too, although she controls the card and may see its face.
    const std::string annView = CanonicalDump(table, false, false);
    EXPECT_EQ(annView, CanonicalDump(bob, false, false));
    EXPECT_EQ(annView.find("Quiet Ward"), std::string::npos);
    // Only the name is emptied; id, owner, controller, position and the faceDown mark stay. The 50
    // and 60 come from the line played in SetUp.
    EXPECT_NE(annView.find("{\"cid\":6,\"name\":\"\",\"owner\":1,\"controller\":1,\"location\":0,"
                           "\"x\":50,\"y\":60,\"tapped\":false,\"faceDown\":true}"),
              std::string::npos)
        << annView;
    // The table itself still knows it, as it knows every hand.
    EXPECT_NE(CanonicalDump(bob).find("Quiet Ward"), std::string::npos);
    Both("turnfaceup 6");
    // The same kind of dump names the card as soon as it is face up, so the blank depends on the
    // card's state and not on the kind of dump alone.
    EXPECT_NE(CanonicalDump(bob, false, false).find("Quiet Ward"), std::string::npos);
}

// A look opens on the table of the player who looks, a reveal on the other player's table. Each
// line is therefore checked on both displays or on the one that should open.
TEST_F(FaceDown, TheLookingAndRevealWindowsOpenOnTheRightTable) {
    Both("lookattop 1 2");
    // The top of a library is the end of its list, so the card that would be drawn first, 4, is
    // listed first.
    EXPECT_EQ(display.PictureCalls(), S{"TopCards 1: 4 3"});
    EXPECT_TRUE(bobDisplay.PictureCalls().empty());
    Both("lookattop 2 5");
    EXPECT_TRUE(display.PictureCalls().empty());
    // Five cards were asked for and two are shown: a count beyond the library is cut to what is
    // there.
    EXPECT_EQ(bobDisplay.PictureCalls(), S{"TopCards 2: 10 9"});
    Both("revealhand 1");
    EXPECT_TRUE(display.PictureCalls().empty());
    EXPECT_EQ(bobDisplay.PictureCalls(), S{"Revealed 1 hand: 8 7"});
    Both("revealcard 1 6");
    // The chosen card lies face down on the field, so revealing a card is not limited to the hand.
    EXPECT_EQ(bobDisplay.PictureCalls(), S{"Revealed 1 chosen: 6"});
    Both("revealrandom 2 1");
    EXPECT_EQ(display.PictureCalls(), S{"Revealed 2 random: 11"});
    EXPECT_TRUE(bobDisplay.PictureCalls().empty());
    // Alone at the table, the one player sees what is looked at and nothing opens for a reveal.
    table.GameMode = kModeSolitaire;
    // Run is used instead of Both, since only Ann's table was switched to solitaire and the two
    // would no longer be comparable.
    Run("lookattop 2 1");
    EXPECT_EQ(display.PictureCalls(), S{"TopCards 2: 10"});
    Run("revealhand 2");
    EXPECT_TRUE(display.PictureCalls().empty());
}

TEST(TableDump, NewStateAppearsOnlyWhenSet) {
    auto db = test::SmallDatabase();
    NullDisplay display;
    Table t(db, display);
    t.InitTable();
    t.LocalPID = 1;
    t.RemotePID = 2;
    t.GameMode = kModeConnected;
    // Bob's deck is empty, so ids 1 and 2 are both Ann's and the first token made gets id 3.
    t.LoadDecks(test::DeckText("Ann", {"Forest", "Island"}), test::DeckText("Bob", {}));
    t.TurnNumber = 1;
    // No faceDown, counters or token key appears here, which pins that unset state is left out
    // rather than written as false or empty.
    const std::string plain =
        "{\"players\":[{\"name\":\"Ann\",\"life\":20},{\"name\":\"Bob\",\"life\":20}],"
        "\"turn\":1,\"mode\":1,\"localPid\":1,\"remotePid\":2,"
        "\"locations\":[[],[],[],[1,2],[],[],[]],"
        "\"cards\":[{\"cid\":1,\"name\":\"Forest\",\"owner\":1,\"controller\":1,\"location\":3,"
        "\"x\":0,\"y\":0,\"tapped\":false},{\"cid\":2,\"name\":\"Island\",\"owner\":1,"
        "\"controller\":1,\"location\":3,\"x\":0,\"y\":0,\"tapped\":false}]}";
    EXPECT_EQ(CanonicalDump(t), plain);
    for (const char* line :
         {"drawcard 1", "playfacedown 2 5 5", "addcounter 2 \"+1/+1\" 1", "addcounter 2 a 2",
          "addplayercounter 2 poison 3", "createtoken 1 0 0 \"Elf \\34\\x\\34\\\" 1 \"*\" \"Tap\"",
          "createtoken 2 0 0 Mist", "movecard 4 5 -1 -1"}) {
        t.ExecuteCommand(line);
    }
    // Cards 2 and 3 are on the field, yet list 0 is empty: a field card is found by its location
    // and x, y only. Token 4 was sent to Bob's hand but ends at location -1 and in no list, while
    // its entry stays among the cards. A token made without power and toughness shows null for
    // both.
    EXPECT_EQ(CanonicalDump(t, false),
              "{\"players\":[{\"name\":\"Ann\",\"life\":20},{\"name\":\"Bob\",\"life\":20,"
              "\"counters\":{\"poison\":3}}],\"turn\":1,\"mode\":1,"
              "\"locations\":[[],[],[],[1],[],[],[]],"
              "\"cards\":[{\"cid\":1,\"name\":\"Forest\",\"owner\":1,\"controller\":1,"
              "\"location\":3,\"x\":0,\"y\":0,\"tapped\":false},{\"cid\":2,\"name\":\"Island\","
              "\"owner\":1,\"controller\":1,\"location\":0,\"x\":5,\"y\":5,\"tapped\":false,"
              "\"faceDown\":true,"
              "\"counters\":{\"+1/+1\":1,\"a\":2}},"
              "{\"cid\":3,\"name\":\"Elf \\\"x\\\"\",\"owner\":1,\"controller\":1,\"location\":0,"
              "\"x\":0,\"y\":0,\"tapped\":false,\"token\":{\"power\":\"1\",\"toughness\":\"*\",\"text\":\"Tap\"}},"
              "{\"cid\":4,\"name\":\"Mist\",\"owner\":2,\"controller\":2,\"location\":-1,"
              "\"x\":0,\"y\":0,\"tapped\":false,\"token\":{\"power\":null,\"toughness\":null,\"text\":\"\"}}]}");
}

}  // namespace
}  // namespace tabrillo
