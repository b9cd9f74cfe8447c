/*
 * Pins the sentence logged for a card move from each kind of place to another. One helper sets the
 * card down without logging, moves it by command and strips the log entry to its bare text, which
 * the tests compare with tables of expected sentences. Further tests cover who is named as the
 * subject, moves that stay in place, the names of the places and a player without a name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/table/Narration.h"

namespace tabrillo {
namespace {

using S = std::vector<std::string>;

// Card 3, River Troll, belongs to Ann (1); Bob is 2.
class Narration : public test::CoreTest {
  protected:
    // Puts card 3 at from without a log line, then runs the move and returns its one log text.
    std::string Narrate(Int16 from, Int16 to) {
        // Called on the table directly, so the preparation neither logs nor beeps. The field start
        // of 10, 10 differs from the target 50, 60, so even a move from field to field changes the
        // position.
        table.MoveCard(3, from, from == 0 ? 10 : -1, from == 0 ? 10 : -1);
        const std::string line =
            "movecard 3 " + std::to_string(to) + (to == 0 ? " 50 60" : " -1 -1");
        const S logged = Run(line);
        EXPECT_EQ(display.beeps, 1) << line;
        EXPECT_EQ(table.CardAt(3).Location, to) << line;
        if (logged.empty())
            return "";
        EXPECT_EQ(logged.size(), 1u);
        // Drops "@ " in front and the line break of two characters behind: "@ Ann draws a card."
        // plus its break is 21 long, and 17 remain from position 2.
        return logged[0].substr(2, logged[0].size() - 4);
    }
};

// Places come in the same order for both players, graveyard, hand, deck, as 1 to 3 and 4 to 6.
// Special sentences are for moves within one player's places or to and from the field; the rest
// fall back to the general one. Drawing a card or putting one from hand into the library leaves
// its name out.
TEST_F(Narration, EveryRowOfTheSentenceTable) {
    const struct {
        Int16 from, to;
        const char* text;
    } rows[] = {
        // Both places Ann's.
        {2, 1, "Ann buries River Troll from hand."},
        {2, 3, "Ann inserts a card into library from hand."},
        {3, 1, "Ann pulls River Troll from library and buries it."},
        {3, 2, "Ann draws a card."},
        {1, 2, "Ann returns River Troll to hand from graveyard."},
        {1, 3, "Ann inserts River Troll into library from graveyard."},
        // Both places Bob's: the subject is still the controller.
        {5, 4, "Ann buries River Troll from hand."},
        {6, 5, "Ann draws a card."},
        // To and from the field, with either player's place: the kind alone decides.
        {0, 2, "Ann returns River Troll to hand."},
        {0, 4, "Ann buries River Troll."},
        {0, 1, "Ann buries River Troll."},
        {0, 3, "Ann returns River Troll to library."},
        {0, 6, "Ann returns River Troll to library."},
        {2, 0, "Ann plays River Troll."},
        {5, 0, "Ann plays River Troll."},
        {1, 0, "Ann plays River Troll from graveyard."},
        {3, 0, "Ann plays River Troll from library."},
        {6, 0, "Ann plays River Troll from library."},
        // Between the two players' places, and from or to nowhere: the general sentence.
        {2, 5, "River Troll moved to Bob's hand from Ann's hand."},
        {3, 4, "River Troll moved to Bob's graveyard from Ann's deck."},
        {6, 2, "River Troll moved to Ann's hand from Bob's deck."},
        {2, -1, "River Troll moved to nowhere from Ann's hand."},
        {-1, 2, "River Troll moved to Ann's hand from nowhere."},
        {-1, 0, "River Troll moved to playing field from nowhere."},
        {0, -1, "River Troll moved to nowhere from playing field."},
    };
    for (const auto& r : rows) {
        // A new game for each row, so no row depends on where the one before left the card.
        SetUpGame();
        EXPECT_EQ(Narrate(r.from, r.to), r.text) << r.from << " -> " << r.to;
    }
}

TEST_F(Narration, SubjectIsTheControllerNotTheOwner) {
    SetUpGame();
    table.ExecuteCommand("setcardcontroller 3 2");
    // No new game is set up between these checks: Bob remains the controller even after the card
    // has been in Ann's hand.
    EXPECT_EQ(Narrate(0, 2), "Bob returns River Troll to hand.");
    EXPECT_EQ(Narrate(2, 0), "Bob plays River Troll.");
    EXPECT_EQ(Narrate(3, 1), "Bob pulls River Troll from library and buries it.");
}

TEST_F(Narration, SamePlaceWritesNothingButBeeps) {
    for (Int16 lid : {0, 2, 3, -1}) {
        SetUpGame();
        EXPECT_EQ(Narrate(lid, lid), "") << lid;
        // An entry with no text between its mark and its line break would also come back as "", so
        // the log itself is checked.
        EXPECT_TRUE(display.log.empty()) << lid;
    }
    // The card was still taken out and appended again.
    SetUpGame();
    table.MoveCard(1, 2, -1, -1);
    table.MoveCard(2, 2, -1, -1);
    // The hand holds 1, 2 at this point; taking 1 out and appending it gives 2, 1, although
    // nothing is logged.
    Run("movecard 1 2 -1 -1");
    EXPECT_EQ(Loc(2), (std::vector<Int16>{2, 1}));
}

// Outside the special sentences a library is called a deck. -1 and 0 belong to neither player and
// carry no owner's name.
TEST_F(Narration, LocationNames) {
    SetUpGame();
    const struct {
        Int16 lid;
        const char* name;
    } cases[] = {{-1, "nowhere"},   {0, "playing field"}, {1, "Ann's graveyard"},
                 {2, "Ann's hand"}, {3, "Ann's deck"},    {4, "Bob's graveyard"},
                 {5, "Bob's hand"}, {6, "Bob's deck"}};
    for (const auto& c : cases) EXPECT_EQ(LocationName(table, c.lid), c.name);
}

// The empty name is put in as it is, with no substitute word: a sentence then starts with the
// space that would follow the name, and the place reads "'s hand".
TEST_F(Narration, SolitaireCardsOfTheNamelessPlayer) {
    SetUpGame(1, kModeSolitaire);
    table.Players[2].Name.clear();
    table.ExecuteCommand("setcardcontroller 3 2");
    EXPECT_EQ(Narrate(2, 0), " plays River Troll.");
    EXPECT_EQ(Narrate(0, 5), " returns River Troll to hand.");
    EXPECT_EQ(Narrate(5, 2), "River Troll moved to Ann's hand from 's hand.");
}

}  // namespace
}  // namespace tabrillo
