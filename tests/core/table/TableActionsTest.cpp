/*
 * Checks what the table action words do when they succeed: the sentence in the log, the calls on
 * the display, and the new state of cards, decks and counters. Text runs a line on the fixture's
 * table and gives its sentence, Run does so for its logged lines, and the tests then read the
 * table or the calls recorded for that line. The table is Ann's, player 1, which decides which
 * windows open. One test runs the same line on a table of Bob's, since both must end up equal. The
 * last tests cover the word list and the functions that build command lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionsFixture.h"
#include "TableInvariants.h"
#include "core/table/Status.h"
#include "core/table/TableActions.h"

namespace tabrillo {
namespace {

using test::ActionsTest;
using V = std::vector<Int16>;
using S = std::vector<std::string>;

// Each line on a fresh table (after the lines in before): the sentence both logs get, and what
// the display is asked to show besides the log and the status labels.
TEST_F(ActionsTest, EachWordTellsItsSentence) {
    // Ann has the hand 8, 7, 6 and the deck 1 to 4 with 4 on top; Bob has the hand 11 and the deck
    // 9, 10. Card 5 lies on the field for Ann and 12 for Bob. So "lookattop 1 3" shows 4 3 2, and
    // "revealrandom 1 2" takes the second card of the hand, 7, a Forest. A count past the end of
    // the deck is cut: "lookattop 1 10" shows four cards.
    const struct {
        const char* line;
        // A card is named only as far as both players may know it: "tobottom 8" speaks of a card,
        // since it goes unseen from hand to deck, while "exile 8" names Island, which lands face
        // up.
        const char* text;
        // Order counts: raising 5 and then 12 leaves the host in front. Cards under one host lie
        // 12 apart in y, 5 at 112 and 13 at 124; when 5 is detached, 13 moves up to 112, while 5
        // is repainted where it lies.
        S shown;  // picture, list and window calls on Ann's table
        // Lines that bring the table into the state the case needs; the default lets a row leave
        // them out. Their own display calls are not part of shown.
        S before = {};
    } cases[] = {
        {"addcounter 5 \"+1/+1\" 2",
         "Ann puts 2 +1/+1 counters on Fire Dart (now 2).",
         {"Paint 5"}},
        {"addcounter 5 charge 1", "Ann puts 1 charge counter on Fire Dart (now 1).", {"Paint 5"}},
        {"addcounter 12 \"-1/-1\" 1",
         "Bob puts 1 -1/-1 counter on River Troll (now 1).",
         {"Paint 12"}},
        {"setcounter 5 charge 3", "Fire Dart's charge counters are now 3 (3).", {"Paint 5"}},
        {"setcounter 5 charge 0", "Fire Dart's charge counters are now 0 (0).", {"Paint 5"}},
        {"addplayercounter 2 poison 1", "Bob gets 1 poison counter (now 1).", {}},
        {"setplayercounter 1 \"my counter\" 4", "Ann's my counter counters are now 4 (4).", {}},
        {"createtoken 1 200 50 \"Goblin\" 1 1 \"Haste\"",
         "Ann creates the token Goblin (1/1).",
         {"Create 13 200 50 40 40", "Paint 13", "Raise 13"}},
        {"createtoken 2 0 0 Treasure",
         "Bob creates the token Treasure.",
         {"Create 13 0 0 40 40", "Paint 13", "Raise 13"}},
        {"createtoken 1 5 5 \"Ooze\" \"*\" 2",
         "Ann creates the token Ooze (*/2).",
         {"Create 13 5 5 40 40", "Paint 13", "Raise 13"}},
        {"createtoken 1 5 5 \"Wall\" 0 \"4\"",
         "Ann creates the token Wall (0/4).",
         {"Create 13 5 5 40 40", "Paint 13", "Raise 13"}},
        {"createtoken 1 5 5 \"Spirit\" \"\" \"\" \"Flying\"",
         "Ann creates the token Spirit.",
         {"Create 13 5 5 40 40", "Paint 13", "Raise 13"}},
        // The first paint of a card played face down already shows it face down.
        {"playfacedown 6 50 60",
         "Ann plays a card face down.",
         {"RefreshList", "Create 6 50 60 40 40", "Paint 6 facedown", "Raise 6"}},
        {"lookattop 1 3", "Ann looks at the top 3 cards of the deck.", {"TopCards 1: 4 3 2"}},
        {"lookattop 1 1", "Ann looks at the top card of the deck.", {"TopCards 1: 4"}},
        {"lookattop 1 10", "Ann looks at the top 4 cards of the deck.", {"TopCards 1: 4 3 2 1"}},
        {"lookattop 2 2", "Bob looks at the top 2 cards of the deck.", {}},  // Bob's table shows it
        {"arrangetop 1 2 1 2 4 3",
         "Ann puts 2 cards on top of the deck and 1 on the bottom.",
         {"RefreshList"}},
        {"arrangetop 1 3 0 2 3 4", "Ann puts 3 cards back on top of the deck.", {"RefreshList"}},
        {"arrangetop 1 1 0 4", "Ann puts 1 card back on top of the deck.", {"RefreshList"}},
        {"arrangetop 1 0 2 3 4", "Ann puts 2 cards on the bottom of the deck.", {"RefreshList"}},
        // Reveals open a window only on the other player's table.
        {"revealhand 1", "Ann reveals the hand: Island, Forest, Quiet Ward.", {}},
        {"revealhand 2", "Bob reveals the hand: Fire Dart.", {"Revealed 2 hand: 11"}},
        {"revealrandom 1 2", "Ann reveals a random card from the hand: Forest.", {}},
        {"revealrandom 2 1",
         "Bob reveals a random card from the hand: Fire Dart.",
         {"Revealed 2 random: 11"}},
        {"revealcard 1 6", "Ann reveals Quiet Ward.", {}},
        {"revealcard 2 11", "Bob reveals Fire Dart.", {"Revealed 2 chosen: 11"}},
        {"tobottom 5",
         "Ann puts Fire Dart on the bottom of the deck.",
         {"Destroy 5", "RefreshList"}},
        {"tobottom 8",
         "Ann puts a card on the bottom of the deck.",
         {"RefreshList", "RefreshList"}},
        {"tobottom 4",
         "Ann puts a card on the bottom of the deck.",
         {"RefreshList", "RefreshList"}},
        {"tobottom 12",
         "Bob puts River Troll on the bottom of the deck.",
         {"Destroy 12", "RefreshList"}},
        {"mulligan 1 5", "Ann takes a mulligan and draws 2 cards.", {"RefreshList"}},
        {"mulligan 2 9", "Bob takes a mulligan and draws no cards.", {"RefreshList"}},
        {"rolldie 1 6 4", "Ann rolls a 6-sided die: 4.", {}},
        {"rolldie 2 20 20", "Bob rolls a 20-sided die: 20.", {}},
        {"rolldie 1 2 1", "Ann rolls a 2-sided die: 1.", {}},
        {"flipcoin 1 0", "Ann flips a coin: heads.", {}},
        {"flipcoin 2 1", "Bob flips a coin: tails.", {}},
        {"  rolldie   1 6 6  ", "Ann rolls a 6-sided die: 6.", {}},
        {"rolldie 1 6.4 3.5", "Ann rolls a 6-sided die: 4.", {}},  // numbers round half to even
        // Exile, from each place a card can be buried from, face up and face down.
        {"exile 5", "Ann exiles Fire Dart.", {"Destroy 5", "RefreshList"}},
        {"exile 8", "Ann exiles Island from hand.", {"RefreshList", "RefreshList"}},
        {"exile 4", "Ann pulls Clay Giant from library and exiles it.", {"RefreshList", "RefreshList"}},
        {"exile 7", "Ann exiles Forest from graveyard.", {"RefreshList", "RefreshList"},
         {"movecard 7 1 -1 -1"}},
        {"exile 12", "Bob exiles River Troll.", {"Destroy 12", "RefreshList"}},
        {"exile 6", "Ann exiles Quiet Ward.", {"Destroy 6", "RefreshList"},
         {"playfacedown 6 50 60"}},  // it lands face up: both see it
        {"exilefacedown 5", "Ann exiles Fire Dart face down.", {"Destroy 5", "RefreshList"}},
        {"exilefacedown 8", "Ann exiles a card face down from hand.", {"RefreshList", "RefreshList"}},
        {"exilefacedown 4", "Ann exiles a card face down from library.",
         {"RefreshList", "RefreshList"}},
        {"exilefacedown 7", "Ann exiles Forest face down from graveyard.",
         {"RefreshList", "RefreshList"}, {"movecard 7 1 -1 -1"}},
        {"exilefacedown 6", "Ann exiles a card face down.", {"Destroy 6", "RefreshList"},
         {"playfacedown 6 50 60"}},
        {"exilefacedown 7", "Ann turns Forest face down in exile.", {"RefreshList", "RefreshList"},
         {"exile 7"}},
        {"exile 7", "Ann turns Forest face up in exile.", {"RefreshList", "RefreshList"},
         {"exilefacedown 7"}},
        {"exile 7 1", "Ann exiles Forest from hand.", {"RefreshList", "RefreshList"},
         {"exile 8"}},
        {"exile 13", "Ann removes the token Goblin from the game.", {"Destroy 13"},
         {"createtoken 1 10 10 Goblin"}},
        // Out of exile, with the thirteen words' move.
        {"movecard 8 2 -1 -1", "Ann returns Island to hand from exile.",
         {"RefreshList", "RefreshList"}, {"exile 8"}},
        {"movecard 8 0 20 30", "Ann plays Island from exile.",
         {"RefreshList", "Create 8 20 30 40 40", "Paint 8", "Raise 8"}, {"exile 8"}},
        {"movecard 8 1 -1 -1", "Ann buries Island from exile.", {"RefreshList", "RefreshList"},
         {"exile 8"}},
        {"movecard 8 3 -1 -1", "Ann inserts Island into library from exile.",
         {"RefreshList", "RefreshList"}, {"exile 8"}},
        {"movecard 8 2 -1 -1", "Ann returns a face-down card to hand from exile.",
         {"RefreshList", "RefreshList"}, {"exilefacedown 8"}},
        {"movecard 8 1 -1 -1", "Ann buries Island from exile.", {"RefreshList", "RefreshList"},
         {"exilefacedown 8"}},
        {"movecard 8 5 -1 -1", "A face-down card moved to Bob's hand from Ann's face-down exile.",
         {"RefreshList", "RefreshList"}, {"exilefacedown 8"}},
        {"tobottom 8", "Ann puts Island on the bottom of the deck.", {"RefreshList", "RefreshList"},
         {"exile 8"}},
        {"tobottom 8", "Ann puts a face-down card on the bottom of the deck.",
         {"RefreshList", "RefreshList"}, {"exilefacedown 8"}},
        // Arrows.
        {"arrow 1 5 card 12", "Ann points Fire Dart at River Troll", {"Arrows 1:5>12"}},
        {"arrow 2 12 player 1", "Bob points River Troll at Ann", {"Arrows 2:12>p1"}},
        {"arrow 1 6 card 5", "Ann points a face-down card at Fire Dart", {"Arrows 1:6>5"},
         {"playfacedown 6 50 60"}},
        {"arrow 1 5 player 1", "Ann points Fire Dart at Ann", {"Arrows 1:5>p1 1:5>12"},
         {"arrow 1 5 card 12"}},  // kept sorted: a player's arrow before a card's
        {"removearrow 1 5 card 12", "Ann removes the arrow from Fire Dart to River Troll.",
         {"Arrows 2:12>p1"}, {"arrow 1 5 card 12", "arrow 2 12 player 1"}},
        {"removearrow 2 12 player 1", "Bob removes the arrow from River Troll to Ann.", {"Arrows"},
         {"arrow 2 12 player 1"}},
        {"removearrows 1", "Ann removes 2 arrows.", {"Arrows 2:12>p1"},
         {"arrow 1 5 card 12", "arrow 1 5 player 2", "arrow 2 12 player 1"}},
        {"removearrows 2", "Bob removes 1 arrow.", {"Arrows"}, {"arrow 2 12 player 1"}},
        // Attached cards: under the host, behind it, repainted both.
        {"attach 5 12", "Ann attaches Fire Dart to River Troll",
         {"Move 5 300 112", "Raise 5", "Raise 12", "Resize 5 40 40", "Resize 12 40 40",
          "Paint 5 on 12", "Paint 12"}},
        {"attach 13 12", "Ann attaches Goblin to River Troll",
         {"Move 13 300 124", "Raise 13", "Raise 5", "Raise 12", "Resize 13 40 40",
          "Resize 12 40 40", "Paint 13 on 12", "Paint 12"},
         {"attach 5 12", "createtoken 1 0 0 Goblin"}},
        {"detach 5", "Ann detaches Fire Dart from River Troll.", {"Paint 5", "Paint 12"},
         {"attach 5 12"}},
        {"detach 5", "Ann detaches Fire Dart from River Troll.",
         {"Move 13 300 112", "Raise 13", "Raise 12", "Paint 5", "Paint 12"},
         {"attach 5 12", "createtoken 1 0 0 Goblin", "attach 13 12"}},
        // Turn phases.
        {"showphases 1 1", "Ann shows the turn phases.", {"Phase shown 0"}},
        {"showphases 2 0", "Bob hides the turn phases.", {"Phase hidden"}, {"showphases 1 1"}},
        {"setphase 2 5", "Bob sets the phase to combat.", {"Phase shown 5"}, {"showphases 1 1"}},
        {"setphase 1 6", "Ann sets the phase to second main.", {"Phase shown 6"},
         {"showphases 1 1"}},
        {"setphase 1 0", "Ann clears the phase.", {"Phase shown 0"},
         {"showphases 1 1", "setphase 1 3"}},
        // The doesn't-untap mark and notes.
        {"nountap 5 1", "Ann marks Fire Dart: doesn't untap.", {"Paint 5 nountap"}},
        {"nountap 12 0", "Bob takes the doesn't untap mark off River Troll.", {"Paint 12"},
         {"nountap 12 1"}},
        {"setnote 5 \"+2/+2 until end of turn\"",
         "Ann writes a note on Fire Dart: '+2/+2 until end of turn'", {"Paint 5 note"}},
        {"setnote 5 \"\"", "Ann clears the note on Fire Dart.", {"Paint 5"}, {"setnote 5 x"}},
        {"setnote 6 \"not a bluff\"", "Ann writes a note on a face-down card: 'not a bluff'",
         {"Paint 6 facedown note"}, {"playfacedown 6 50 60"}},
    };
    for (const auto& c : cases) {
        // A fresh table for each row keeps the ids steady: the first token created in a row is 13.
        SetUp();
        for (const std::string& line : c.before) Run(line);
        EXPECT_EQ(Text(c.line), c.text) << c.line;
        // The whole list is compared, so an extra repaint fails the case as well as a missing one.
        EXPECT_EQ(display.PictureCalls(), c.shown) << c.line;
        // An empty text means that no broken rule was found.
        EXPECT_EQ(test::CheckInvariants(table), "") << c.line;
    }
}

TEST_F(ActionsTest, DieArticleFollowsTheSpokenNumber) {
    // The article goes by how the number is read out: "an" before eight, eleven and eighteen and
    // before larger numbers that begin with such a word, as 80, 800 or 18500. The first digit
    // alone does not settle it: 11 takes "an", but 12, 100 and 1000 take "a".
    const struct {
        int sides;
        const char* article;
    } cases[] = {{2, "a"},      {6, "a"},      {8, "an"},    {11, "an"},  {12, "a"},   {18, "an"},
                 {80, "an"},    {88, "an"},    {100, "a"},   {800, "an"}, {1000, "a"}, {8000, "an"},
                 {11000, "an"}, {18500, "an"}, {21000, "a"}, {32767, "a"}};
    for (const auto& c : cases) {
        const std::string n = std::to_string(c.sides);
        // A roll of 1 is in range for each die here, since the smallest has 2 sides.
        EXPECT_EQ(Text("rolldie 1 " + n + " 1"),
                  std::string("Ann rolls ") + c.article + " " + n + "-sided die: 1.")
            << c.sides;
    }
}

TEST_F(ActionsTest, CardCountersAddRemoveAndSet) {
    // The steps share one table, so each row starts from the counts that the row before left: 2,
    // then 5, 4 and 0 for +1/+1. After a set, the number in brackets is the change, so going from
    // 7 to 2 logs -5.
    const struct {
        const char* line;
        const char* text;
        // Both counts are checked after each step, which shows that a change to one name leaves
        // the other alone.
        Int16 plus, charge;
    } steps[] = {
        {"addcounter 5 \"+1/+1\" 2", "Ann puts 2 +1/+1 counters on Fire Dart (now 2).", 2, 0},
        {"addcounter 5 \"+1/+1\" 3", "Ann puts 3 +1/+1 counters on Fire Dart (now 5).", 5, 0},
        {"removecounter 5 \"+1/+1\" 1", "Ann removes 1 +1/+1 counter from Fire Dart (now 4).", 4,
         0},
        // Removing more than there are takes off what there is.
        {"removecounter 5 \"+1/+1\" 9", "Ann removes 4 +1/+1 counters from Fire Dart (now 0).", 0,
         0},
        {"setcounter 5 charge 7", "Fire Dart's charge counters are now 7 (7).", 0, 7},
        {"setcounter 5 charge 2", "Fire Dart's charge counters are now 2 (-5).", 0, 2},
        {"setcounter 5 \"+1/+1\" 32767", "Fire Dart's +1/+1 counters are now 32767 (32767).", 32767,
         2},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(Text(s.line), s.text) << s.line;
        EXPECT_EQ(table.CardAt(5).Counters.Get("+1/+1"), s.plus) << s.line;
        EXPECT_EQ(table.CardAt(5).Counters.Get("charge"), s.charge) << s.line;
    }
    // Held by name in byte order; a count of 0 holds no entry.
    using E = CounterSet::Entry;
    // +1/+1 went down to 0 and came back after charge was set, yet it stands first, because +
    // comes before c in byte order.
    EXPECT_EQ(table.CardAt(5).Counters.Entries(),
              (std::vector<E>{{"+1/+1", 32767}, {"charge", 2}}));
    // Setting a count to 0 drops the entry, so the set then compares equal to one that never held
    // the name.
    Run("setcounter 5 charge 0");
    EXPECT_EQ(table.CardAt(5).Counters.Entries(), (std::vector<E>{{"+1/+1", 32767}}));
}

TEST_F(ActionsTest, PlayerCountersShowInTheStatusLine) {
    // The rows build on each other. Poison was added first, but energy stands before it in the
    // label, as the names are kept in byte order. A counter that reaches 0 disappears from the
    // label.
    const struct {
        const char* line;
        const char* text;
        const char* status2;
    } steps[] = {
        {"addplayercounter 2 poison 1", "Bob gets 1 poison counter (now 1).",
         "Bob:20 life, 1 cards, 1 poison"},
        {"addplayercounter 2 energy 3", "Bob gets 3 energy counters (now 3).",
         "Bob:20 life, 1 cards, 3 energy, 1 poison"},
        {"removeplayercounter 2 energy 1", "Bob loses 1 energy counter (now 2).",
         "Bob:20 life, 1 cards, 2 energy, 1 poison"},
        {"setplayercounter 2 poison 9", "Bob's poison counters are now 9 (8).",
         "Bob:20 life, 1 cards, 2 energy, 9 poison"},
        {"removeplayercounter 2 poison 10", "Bob loses 9 poison counters (now 0).",
         "Bob:20 life, 1 cards, 2 energy"},
        {"setplayercounter 2 energy 0", "Bob's energy counters are now 0 (-2).",
         "Bob:20 life, 1 cards"},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(Text(s.line), s.text) << s.line;
        EXPECT_EQ(display.status[2], s.status2) << s.line;
        // The steps change Bob's counters alone, so Ann's label has to stay as it was.
        EXPECT_EQ(display.status[1], "Ann:20 life, 3 cards") << s.line;
        // The text built straight from the table must equal the one pushed to the label; a label
        // that was not refreshed after the change would differ.
        EXPECT_EQ(PlayerStatusText(table, 2), s.status2) << s.line;
    }
    // A new game starts without counters.
    Run("addplayercounter 1 poison 2");
    table.InitTable();
    EXPECT_TRUE(table.Players[1].Counters.Empty());
}

TEST_F(ActionsTest, ArrangeTopPutsEachGroupInTheNamedOrder) {
    // Deck bottom to top is 1 2 3 4; the top three are 4 3 2.
    const struct {
        // After the player come the sizes of the top and bottom groups, then the ids, with the top
        // group first. The first id of the top group becomes the top card, and the last id of the
        // bottom group becomes the lowest. In "arrangetop 1 2 1 2 4 3" the 2 and 4 go on top and 3
        // goes under card 1, which was not named.
        const char* line;
        V deck;  // bottom to top afterwards
    } cases[] = {
        {"arrangetop 1 2 1 2 4 3", {3, 1, 4, 2}},  // 2 on top, then 4; 3 at the very bottom
        {"arrangetop 1 3 0 2 3 4", {1, 4, 3, 2}},
        {"arrangetop 1 0 2 3 4", {4, 3, 1, 2}},  // 4 lowest
        {"arrangetop 1 0 4 1 2 3 4", {4, 3, 2, 1}},
        {"arrangetop 1 1 0 4", {1, 2, 3, 4}},
        {"arrangetop 1 2 2 1 2 3 4", {4, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        SetUp();
        Run(c.line);
        // Location 3 is Ann's deck. It is stored from the bottom up, so the top card is the last
        // element.
        EXPECT_EQ(Loc(3), c.deck) << c.line;
        EXPECT_EQ(test::CheckInvariants(table), "") << c.line;
    }
}

TEST_F(ActionsTest, TobottomGoesToTheOwnersDeck) {
    // From each kind of place; named only where both players see the card.
    Run("setcardcontroller 12 1");
    // Ann controls the card but Bob owns it, so the two players differ: the sentence has Ann
    // acting and names Bob's deck as the place.
    EXPECT_EQ(Text("tobottom 12"), "Ann puts River Troll on the bottom of Bob's deck.");
    EXPECT_EQ(Loc(6), (V{12, 9, 10}));
    EXPECT_EQ(table.CardAt(12).ControllerPID, 1);  // a move does not hand a card back
    // Location 1 is Ann's graveyard, where both players see the card, so the next sentence may
    // name it.
    Run("movecard 7 1 -1 -1");
    EXPECT_EQ(Text("tobottom 7"), "Ann puts Forest on the bottom of the deck.");
    EXPECT_EQ(Text("tobottom 8"), "Ann puts a card on the bottom of the deck.");
    // Card 1 is in the deck already, lying above 8 and 7 by now; it is taken out and put back
    // below them. The three moves give 7 1 2 3 4, then 8 7 1 2 3 4, then 1 8 7 2 3 4.
    EXPECT_EQ(Text("tobottom 1"), "Ann puts a card on the bottom of the deck.");
    EXPECT_EQ(Loc(3), (V{1, 8, 7, 2, 3, 4}));
    EXPECT_EQ(Loc(2), (V{6}));
    // Location -1 is nowhere. A plain card can come back from there, which a token cannot, and the
    // sentence does not name it.
    Run("movecard 5 -1 -1 -1");
    EXPECT_EQ(Text("tobottom 5"), "Ann puts a card on the bottom of the deck.");
    EXPECT_EQ(Loc(3).front(), 5);
    EXPECT_EQ(test::CheckInvariants(table), "");
}

TEST_F(ActionsTest, MulliganShufflesTheHandInAndDrawsOneFewer) {
    test::RecordingDisplay bobDisplay;
    Table bob(db, bobDisplay);
    // Bob's table holds the same game seen from the other side, with player 2 as the local one and
    // a display of its own.
    SetUpTable(bob, 2);
    bob.Rng().Seed(99);  // the generator's history must not matter
    // The seed is part of the line, so both tables shuffle alike although their generators differ.
    for (Table* t : {&table, &bob}) t->ExecuteCommand("mulligan 1 123456789012");
    EXPECT_EQ(CanonicalDump(table, false), CanonicalDump(bob, false));
    // Three cards go into a deck of four, which makes seven. Two are drawn, one fewer than the
    // hand had, and five stay.
    EXPECT_EQ(Loc(2).size(), 2u);
    EXPECT_EQ(Loc(3).size(), 5u);
    EXPECT_EQ(display.status[1], "Ann:20 life, 2 cards");
    // The deck was shuffled with the seed, as shuffledeck would.
    Table same(db, bobDisplay);
    SetUpTable(same, 1);
    // The hand goes in one card at a time in hand order, 8, 7, 6. The order matters: a seeded
    // shuffle rearranges places, so another order before it would give another deck after it.
    for (const char* line : {"movecard 8 3 -1 -1", "movecard 7 3 -1 -1", "movecard 6 3 -1 -1",
                             "shuffledeck 1 123456789012", "drawcard 1", "drawcard 1"}) {
        same.ExecuteCommand(line);
    }
    EXPECT_EQ(Loc(2), same.Location(2));
    EXPECT_EQ(Loc(3), same.Location(3));
    EXPECT_EQ(test::CheckInvariants(table), "");
    // Again and again until one card is left, then none.
    EXPECT_EQ(Text("mulligan 1 1"), "Ann takes a mulligan and draws 1 card.");
    EXPECT_EQ(Text("mulligan 1 2"), "Ann takes a mulligan and draws no cards.");
    EXPECT_TRUE(Loc(2).empty());
    EXPECT_EQ(Loc(3).size(), 7u);
}

TEST_F(ActionsTest, RevealHandNamesAtMostThirtyCards) {
    for (int i = 0; i < 33; ++i) table.ExecuteCommand("createtoken 1 0 0 X");  // cards 13..45
    for (int cid = 13; cid <= 45; ++cid) {
        // A token would leave the game on its way to a hand, so the flag has to go before the move
        // to location 5, Bob's hand.
        table.CardAt(cid).IsToken = false;  // as if dealt: plain cards can go to a hand
        table.MoveCard(static_cast<Int16>(cid), 5, -1, -1);
    }
    // The hand has 34 cards: Fire Dart and 29 times X make the thirty names, and 34 - 30 leaves "4
    // more".
    std::string expected = "Bob reveals the hand: Fire Dart";
    for (int i = 0; i < 29; ++i) expected += ", X";
    expected += " and 4 more.";
    EXPECT_EQ(Text("revealhand 2"), expected);
    std::string window = "Revealed 2 hand: 11";  // the window shows all 34
    for (int cid = 13; cid <= 45; ++cid) window += " " + std::to_string(cid);
    EXPECT_EQ(display.PictureCalls(), S{window});
    table.Locations[2].clear();  // only the lists, to reach an empty hand
    // The list and the card both record the place, so the cards have to change too, or they would
    // still claim to be in the emptied hand.
    for (Int16 cid : {6, 7, 8}) table.CardAt(cid).Location = kLidNowhere;
    EXPECT_EQ(Text("revealhand 1"), "Ann reveals an empty hand.");
}

TEST_F(ActionsTest, TokensLeaveTheGameWhenTheyLeaveTheField) {
    Run("createtoken 1 200 50 \"Goblin\" 1 1 \"Haste\"");
    // A reference and not a copy, so the checks after the removal read the card's present state.
    const Card& goblin = table.CardAt(13);
    EXPECT_TRUE(goblin.IsToken);
    EXPECT_EQ(goblin.Name, "Goblin");
    EXPECT_EQ(goblin.CardType, kTokenCardType);
    // Power comes in as the text 1 and is held as a number, and the token's text gains a line end.
    EXPECT_EQ(goblin.Power, CardValue(1.0));
    EXPECT_EQ(goblin.Text, "Haste\r\n");
    EXPECT_EQ(goblin.OwnerPID, 1);
    // Moves on the field are ordinary; a move anywhere else removes it, and the hand keeps
    // its cards.
    EXPECT_TRUE(Run("movecard 13 0 20 20").empty());
    // Tapped and with counters on it, so the checks after the removal can tell a card that was
    // reset from one that never changed.
    Run("tapcard 13");
    Run("addcounter 13 charge 2");
    EXPECT_EQ(Text("movecard 13 2 -1 -1"), "Ann removes the token Goblin from the game.");
    EXPECT_EQ(display.PictureCalls(), S{"Destroy 13"});
    // The entry can still be read after the removal, with nowhere as its place. Its id is not
    // given out again, so the next tokens are 14 and 15.
    EXPECT_EQ(goblin.Location, kLidNowhere);
    EXPECT_FALSE(goblin.Tapped);
    EXPECT_TRUE(goblin.Counters.Empty());
    EXPECT_EQ(Loc(2), (V{8, 7, 6}));
    // Gone for good: every word that names it ignores it.
    for (const char* line : {"movecard 13 0 1 1", "tapcard 13", "tobottom 13", "tofront 13",
                             "setcardcontroller 13 2", "addcounter 13 charge 1"}) {
        EXPECT_EQ(Text(line), "Ignored command (no such card): " + std::string(line)) << line;
    }
    Run("createtoken 2 0 0 Treasure");
    // tobottom and a move to location -1 take a token out of the game just as a move to the hand
    // does; it does not reach the deck.
    EXPECT_EQ(Text("tobottom 14"), "Bob removes the token Treasure from the game.");
    Run("createtoken 2 0 0 Treasure");
    EXPECT_EQ(Text("movecard 15 -1 -1 -1"), "Bob removes the token Treasure from the game.");
    EXPECT_EQ(test::CheckInvariants(table), "");
}

TEST_F(ActionsTest, ACardLeavingTheFieldLosesItsCountersAndTurnsFaceUp) {
    Run("addcounter 5 charge 2");
    Run("playfacedown 6 10 10");
    Run("addcounter 6 \"+1/+1\" 1");
    Run("movecard 5 0 40 40");  // on the field they stay
    EXPECT_EQ(table.CardAt(5).Counters.Get("charge"), 2);
    // Card 5 goes to the hand and 6 to the graveyard, and both come back before the check, so a
    // counter or a face-down state kept while they were away would show on the field.
    Run("movecard 5 2 -1 -1");
    Run("movecard 6 1 -1 -1");
    Run("movecard 5 0 40 40");
    Run("movecard 6 0 40 40");
    for (Int16 cid : {5, 6}) {
        EXPECT_TRUE(table.CardAt(cid).Counters.Empty()) << cid;
        EXPECT_FALSE(table.CardAt(cid).FaceDown) << cid;
    }
}

TEST_F(ActionsTest, TheWordsAreTheTableActions) {
    const auto& words = TableActionWords();
    // A word added to the list or dropped from it changes this count, even if the executor handles
    // it properly.
    EXPECT_EQ(words.size(), 29u);
    // The words run bare, without arguments. A refusal for a missing number is good enough here,
    // as it shows that the executor knows the word.
    for (std::string_view w : words) {
        EXPECT_TRUE(IsTableActionWord(w)) << w;
        // Every one of them is executed: none falls through to "Illegal command received."
        EXPECT_NE(Text(std::string(w)), "Illegal command received.") << w;
    }
    // The plain table words must stay out of this list, and the match is exact: upper and lower
    // case count, as in RollDie, and a longer word such as rolldie2 is not taken for rolldie.
    for (const char* w : {"movecard", "drawcard", "tapcard", "untapcard", "setcardcontroller",
                          "shuffledeck", "nextturn", "tofront", "asbigcard", "assmallcard",
                          "setlife", "say", "msg", "oppmsg", "", "RollDie", "rolldie2"}) {
        EXPECT_FALSE(IsTableActionWord(w)) << w;
    }
    // The first word alone decides, after leading spaces are skipped. Missing arguments do not
    // matter, as with mulligan, and a rolldie inside the text of a say line does not count.
    EXPECT_TRUE(IsTableActionLine("rolldie 1 6 3"));
    EXPECT_TRUE(IsTableActionLine("   flipcoin 1 0"));
    EXPECT_TRUE(IsTableActionLine("mulligan"));
    EXPECT_FALSE(IsTableActionLine("movecard 1 0 5 5"));
    EXPECT_FALSE(IsTableActionLine("say 1 rolldie"));
    EXPECT_FALSE(IsTableActionLine("   "));
}

// The lines the program builds are the lines the executor takes.
TEST_F(ActionsTest, BuiltLinesRunAsBuilt) {
    EXPECT_EQ(CardCounterLine(CounterOp::Add, 5, "+1/+1", 2), "addcounter 5 \"+1/+1\" 2");
    // A quote inside a name would end the quoted text early, so it is written as its decimal code
    // between backslashes; 34 is the quote character.
    EXPECT_EQ(CardCounterLine(CounterOp::Remove, 5, "a \"b\"", 1),
              "removecounter 5 \"a \\34\\b\\34\\\" 1");
    EXPECT_EQ(PlayerCounterLine(CounterOp::Set, 2, "poison", 0), "setplayercounter 2 \"poison\" 0");
    // Empty fields at the end are left off. An empty power and toughness before a text, as for
    // Spirit, are written out, since the reader tells the fields apart by their position.
    EXPECT_EQ(CreateTokenLine(1, 10, 20, {"Goblin", "", "", ""}), "createtoken 1 10 20 \"Goblin\"");
    EXPECT_EQ(CreateTokenLine(1, 10, 20, {"Goblin", "1", "1", ""}),
              "createtoken 1 10 20 \"Goblin\" \"1\" \"1\"");
    EXPECT_EQ(CreateTokenLine(2, 0, 0, {"Spirit", "", "", "Flying"}),
              "createtoken 2 0 0 \"Spirit\" \"\" \"\" \"Flying\"");
    // The two sizes, 2 and 1, come from the lengths of the lists, so a built line cannot promise
    // more cards than it names.
    EXPECT_EQ(ArrangeTopLine(1, {2, 4}, {3}), "arrangetop 1 2 1 2 4 3");

    EXPECT_EQ(Text(CardCounterLine(CounterOp::Add, 5, "-1/-1", 2)),
              "Ann puts 2 -1/-1 counters on Fire Dart (now 2).");
    // A name with a backslash and quotes has to come back unchanged, which shows that the escapes
    // written by the builder are the ones the reader undoes.
    EXPECT_EQ(Text(CreateTokenLine(1, 10, 20, {"Elf \\ \"Scout\"", "1", "-1", "Quick"})),
              "Ann creates the token Elf \\ \"Scout\" (1/-1).");
    EXPECT_EQ(table.CardAt(13).Text, "Quick\r\n");
    Run(ArrangeTopLine(1, {2, 4}, {3}));
    // From the bottom up: 3 from the second list, the unnamed 1, then 4, with 2 on top as the
    // first id of the first list.
    EXPECT_EQ(Loc(3), (V{3, 1, 4, 2}));

    // Random choices come from the builder's generator and are always in range.
    struct : ICommandSender {
        // Does nothing: the builders return their line, and the test runs it through Text itself.
        void SendCommand(const std::string&) override {}
    } sender;
    for (int i = 0; i < 300; ++i) {
        // Goes through the dice from 2 to 20 sides, over and over.
        const int sides = 2 + i % 19;
        const std::string roll = RollDieLine(table, sender, 1, sides);
        // A roll outside the range would be logged as an ignored command, so this beginning is
        // enough to show that the number was accepted.
        EXPECT_EQ(Text(roll).rfind("Ann rolls ", 0), 0u) << roll;
        const std::string flip = FlipCoinLine(table, sender, 2);
        EXPECT_EQ(Text(flip).rfind("Bob flips a coin: ", 0), 0u) << flip;
        // Revealing a card leaves it in the hand, so there are the same three cards to choose from
        // in each round.
        const std::string reveal = RevealRandomLine(table, sender, 1);
        EXPECT_EQ(Text(reveal).rfind("Ann reveals a random card", 0), 0u) << reveal;
    }
    // Bob's hand holds one card. The mulligan puts it into the deck and draws one fewer, which is
    // none.
    EXPECT_EQ(Text(MulliganLine(table, sender, 2)), "Bob takes a mulligan and draws no cards.");
    EXPECT_EQ(RevealRandomLine(table, sender, 2), "");  // Bob's hand is empty now
    // An unknown player is answered like an empty hand, with an empty line and no error, so a
    // caller has to test for that before sending the line.
    EXPECT_EQ(RevealRandomLine(table, sender, 3), "");
}

}  // namespace
}  // namespace tabrillo
