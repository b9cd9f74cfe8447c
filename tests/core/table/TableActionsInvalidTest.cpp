/*
 * Checks that a command line with a bad argument leaves the table as it was and is answered by one
 * log line with the reason and one beep. The fixture puts cards in known places, and ExpectIgnored
 * takes a snapshot, runs a line and compares the table, the random generator and the display
 * calls. The large case list runs each line on a fresh setup. The later tests first bring the
 * table to a limit, such as an empty hand or a full set of counters, and then expect the refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionsFixture.h"
#include "TableInvariants.h"
#include "core/table/TableActions.h"

namespace tabrillo {
namespace {

using S = std::vector<std::string>;

// On top of the actions fixture: card 6 face down on the field (Ann's hand is 8, 7), token 13
// Goblin on the field, token 14 already removed from the game.
class InvalidActions : public test::ActionsTest {
  protected:
    // The dealt cards hold the ids 1 to 12, so the two tokens become 13 and 14 in the order of
    // creation. Moving token 14 to location 2, Ann's hand, takes it off the field and so out of
    // the game, which gives the cases a card whose id was once in use but may no longer be named.
    void SetUp() override {
        ActionsTest::SetUp();
        for (const char* line : {"playfacedown 6 50 60", "createtoken 1 10 10 Goblin 1 1",
                                 "createtoken 1 10 10 Gone", "movecard 14 2 -1 -1"}) {
            table.ExecuteCommand(line);
        }
        // A setup line that was itself ignored would go unnoticed, so the two states that the
        // cases build on are checked here.
        ASSERT_TRUE(table.CardAt(6).FaceDown);
        ASSERT_EQ(table.CardAt(14).Location, kLidNowhere);
    }

    // The line changes nothing, logs "Ignored command (why): line" and nothing else.
    void ExpectIgnored(const std::string& line, const std::string& why) {
        // Both the dump and the copy of the generator have to be taken before the line runs, as
        // there is no other record of the old state.
        const std::string before = CanonicalDump(table);
        Random rng = table.Rng();
        const S logged = Run(line);
        // The log shows at most 200 characters of the line and then three dots. The cases with 400
        // digits or a 501-letter text reach this cut.
        const std::string shown = line.size() <= 200 ? line : line.substr(0, 200) + "...";
        // Comparing with a list of one also rejects a second log line, such as a success sentence
        // after the refusal.
        EXPECT_EQ(logged, S{test::Logged("Ignored command (" + why + "): " + shown)}) << line;
        EXPECT_EQ(display.beeps, 1) << line;
        EXPECT_EQ(display.calls.size(), 2u) << line;  // the log line and the beep
        EXPECT_EQ(CanonicalDump(table), before) << line;
        // Drawing the next number from each generator tells whether the line used up any
        // randomness. The draw moves the table's own generator on, so it comes after the other
        // comparisons.
        EXPECT_EQ(table.Rng().NextU64(), rng.NextU64()) << line;
    }
};

// The log carries these texts word for word, so a new wording in the executor has to be copied
// here. This one also covers numbers that do not fit 16 bits: 40000 is refused as a count, a
// position on the field and a number of die sides.
const std::string kBadNumber = "missing or invalid number";
// Given alike for an id never dealt (99), for id 0 and for a token that left the game (14).
const std::string kNoCard = "no such card";
const std::string kNoPlayer = "no such player";
const std::string kNotOnField = "card not on the playing field";
// Positions count from 1. Ann's hand has two cards here, so for revealrandom 0 lies before the
// start and 3 is one past the end. For exile the number is a place in the exile list, and with
// that list empty 2 is refused.
const std::string kBadPosition = "position outside the list";
// For a number that could be read but that the word does not take, such as a count of 0, a die
// with one side, or a roll of 7 on six sides.
const std::string kOutOfRange = "number out of range";
const std::string kBadName = "missing or invalid name";
// Power without toughness gets this reason too, and so does a bare number where the text belongs,
// as in "Goblin 1 1 5".
const std::string kBadText = "invalid power, toughness or text";
// The count is checked before the name is looked up: with no charge counter on card 5, removing 1
// gives this reason, but removing 0 is out of range.
const std::string kNoCounter = "no such counter";
// Being in some hand is not enough. Card 11 is in Bob's hand, so "revealcard 1 11" is refused.
const std::string kNotInHand = "card not in the player's hand";
const std::string kNotFaceDown = "card not face down";
// The cards named must be the top ones, as many as the two groups hold together. In "arrangetop 1
// 2 0 4 1" the top two are 4 and 3, so card 1 is refused.
const std::string kNotOnTop = "card not among the top cards";
// Shared by three words: a card listed twice in arrangetop, an arrow from a card to itself, and a
// card attached to itself.
const std::string kNamedTwice = "card named twice";
const std::string kBadTarget = "missing or invalid target";
const std::string kNoArrow = "no such arrow";
const std::string kNotAttached = "card not attached";
// The range comes first here: with the phases hidden, "setphase 1 3" gets this reason but
// "setphase 1 8" is out of range.
const std::string kPhasesHidden = "turn phases not shown";
const std::string kBadNote = "invalid note";

TEST_F(InvalidActions, EveryBadArgumentIsIgnoredWithItsReason) {
    // Lengths that are refused: 33 letters for a counter's name, 65 for a token's name and 501 for
    // a token's text.
    const std::string longName(33, 'n');
    const std::string longTokenName(65, 't');
    const std::string longText(501, 'x');
    // Where a line breaks more than one rule, the expected reason also fixes the order of the
    // checks. "arrangetop 1 2 1 4 3" promises two cards for the top and one for the bottom but
    // names two in all, so a number is missing; "arrangetop 1 5 0 1 2 3 4 5" names enough but asks
    // for five from a deck of four.
    const struct {
        std::string line;
        std::string why;
    } cases[] = {
        // Card counters.
        {"addcounter", kBadNumber},
        {"addcounter 5", kBadNumber},
        {"addcounter 5 charge", kBadNumber},
        {"addcounter x charge 1", kBadNumber},
        {"addcounter 5 charge x", kBadNumber},
        {"addcounter 5 charge 40000", kBadNumber},
        {"addcounter 99 charge 1", kNoCard},
        {"addcounter 0 charge 1", kNoCard},
        {"addcounter 14 charge 1", kNoCard},
        {"addcounter 5 7 1", kBadName},
        {"addcounter 5 \"\" 1", kBadName},
        {"addcounter 5 \"" + longName + "\" 1", kBadName},
        {"addcounter 5 \"a\\9\\b\" 1", kBadName},
        {"addcounter 5 \"a\\127\\b\" 1", kBadName},
        {"addcounter 8 charge 1", kNotOnField},
        {"addcounter 1 charge 1", kNotOnField},
        {"addcounter 5 charge 0", kOutOfRange},
        {"addcounter 5 charge -1", kOutOfRange},
        {"removecounter 5 charge 1", kNoCounter},
        {"removecounter 5 charge 0", kOutOfRange},
        {"removecounter 1 charge 1", kNotOnField},
        {"removecounter 5 \"\" 1", kBadName},
        {"setcounter 5 charge -1", kOutOfRange},
        {"setcounter 5 charge", kBadNumber},
        {"setcounter 7 charge 1", kNotOnField},
        // Player counters.
        {"addplayercounter 3 poison 1", kNoPlayer},
        {"addplayercounter 0 poison 1", kNoPlayer},
        {"addplayercounter 1 poison 0", kOutOfRange},
        {"addplayercounter 1 -5 1", kBadName},
        {"addplayercounter 1 poison", kBadNumber},
        {"removeplayercounter 1 poison 1", kNoCounter},
        {"removeplayercounter 1 poison -1", kOutOfRange},
        {"setplayercounter 1 poison -3", kOutOfRange},
        {"setplayercounter x poison 3", kBadNumber},
        {"setplayercounter 1 \"" + longName + "\" 3", kBadName},
        // Tokens.
        {"createtoken", kBadNumber},
        {"createtoken 1 10", kBadNumber},
        {"createtoken 1 10 40000 Goblin", kBadNumber},
        {"createtoken 3 10 10 Goblin", kNoPlayer},
        {"createtoken 1 10 10", kBadName},
        {"createtoken 1 10 10 5", kBadName},
        {"createtoken 1 10 10 \"\"", kBadName},
        {"createtoken 1 10 10 \"" + longTokenName + "\"", kBadName},
        {"createtoken 1 10 10 \"a\\13\\\\10\\b\"", kBadName},
        {"createtoken 1 10 10 Goblin 1", kBadText},
        {"createtoken 1 10 10 Goblin \"123456789\" 1", kBadText},
        {"createtoken 1 10 10 Goblin 1 123456789", kBadText},
        {"createtoken 1 10 10 Goblin 1 " + std::string(400, '9'), kBadText},
        {"createtoken 1 10 10 Goblin 1 \"a\\10\\b\"", kBadText},
        {"createtoken 1 10 10 Goblin 1 1 5", kBadText},
        {"createtoken 1 10 10 Goblin 1 1 \"" + longText + "\"", kBadText},
        {"createtoken 1 10 10 Goblin 1 1 \"two\\10\\lines\"", kBadText},
        // Face down.
        {"playfacedown 5 0 0", kNotInHand},
        {"playfacedown 1 0 0", kNotInHand},
        {"playfacedown 6 0 0", kNotInHand},
        {"playfacedown 8 0", kBadNumber},
        {"playfacedown 8 0 99999", kBadNumber},
        {"playfacedown 99 0 0", kNoCard},
        {"turnfaceup 5", kNotFaceDown},
        {"turnfaceup 13", kNotFaceDown},
        {"turnfaceup 8", kNotOnField},
        {"turnfaceup", kBadNumber},
        {"turnfaceup 14", kNoCard},
        // Looking at the top and putting back.
        {"lookattop 1 0", kOutOfRange},
        {"lookattop 1 -2", kOutOfRange},
        {"lookattop 3 1", kNoPlayer},
        {"lookattop 1", kBadNumber},
        {"arrangetop 1 2 1 4 3", kBadNumber},
        {"arrangetop 1 1 x 4", kBadNumber},
        {"arrangetop 1 0 0", kOutOfRange},
        {"arrangetop 1 -1 2 4 3", kOutOfRange},
        {"arrangetop 1 5 0 1 2 3 4 5", kOutOfRange},
        {"arrangetop 1 2 0 4 4", kNamedTwice},
        {"arrangetop 1 2 0 4 1", kNotOnTop},
        {"arrangetop 1 1 0 99", kNotOnTop},
        {"arrangetop 1 1 0 9", kNotOnTop},
        {"arrangetop 3 1 0 4", kNoPlayer},
        // Revealing.
        {"revealhand", kBadNumber},
        {"revealhand 0", kNoPlayer},
        {"revealhand x", kBadNumber},
        {"revealrandom 1 0", kBadPosition},
        {"revealrandom 1 3", kBadPosition},
        {"revealrandom 1", kBadNumber},
        {"revealrandom 3 1", kNoPlayer},
        {"revealcard 1 11", kNotInHand},
        {"revealcard 1 5", kNotInHand},
        {"revealcard 2 6", kNotInHand},
        {"revealcard 1 99", kNoCard},
        {"revealcard 1 14", kNoCard},
        {"revealcard 1", kBadNumber},
        {"revealcard 3 8", kNoPlayer},
        // Deck bottom and mulligan.
        {"tobottom", kBadNumber},
        {"tobottom 0", kNoCard},
        {"tobottom 14", kNoCard},
        {"tobottom x", kBadNumber},
        {"mulligan 1", kBadNumber},
        {"mulligan 3 5", kNoPlayer},
        {"mulligan 1 x", kBadNumber},
        {"mulligan 1 99999999999999999999", kBadNumber},
        // Dice and coin.
        {"rolldie 1 6 0", kOutOfRange},
        {"rolldie 1 6 7", kOutOfRange},
        {"rolldie 1 1 1", kOutOfRange},
        {"rolldie 1 0 0", kOutOfRange},
        {"rolldie 1 -6 -1", kOutOfRange},
        {"rolldie 1 6", kBadNumber},
        {"rolldie 1 40000 1", kBadNumber},
        {"rolldie 3 6 1", kNoPlayer},
        {"flipcoin 1 2", kOutOfRange},
        {"flipcoin 1 -1", kOutOfRange},
        {"flipcoin 1", kBadNumber},
        {"flipcoin 0 1", kNoPlayer},
        // Exile.
        {"exile", kBadNumber},
        {"exile x", kBadNumber},
        {"exile 99", kNoCard},
        {"exile 14", kNoCard},
        {"exile 5 x", kBadNumber},
        {"exile 5 40000", kBadNumber},
        {"exile 5 0", kBadPosition},
        {"exile 5 2", kBadPosition},
        {"exilefacedown 8 2", kBadPosition},
        {"exilefacedown 0", kNoCard},
        // Arrows.
        {"arrow", kBadNumber},
        {"arrow 1 5", kBadTarget},
        {"arrow 1 5 12", kBadTarget},
        {"arrow 1 5 creature 12", kBadTarget},
        {"arrow 1 5 card", kBadNumber},
        {"arrow 1 5 card x", kBadNumber},
        {"arrow 3 5 card 12", kNoPlayer},
        {"arrow 1 99 card 12", kNoCard},
        {"arrow 1 5 card 14", kNoCard},
        {"arrow 1 8 card 12", kNotOnField},
        {"arrow 1 5 card 8", kNotOnField},
        {"arrow 1 5 card 5", kNamedTwice},
        {"arrow 1 5 player 3", kNoPlayer},
        {"arrow 1 5 player 0", kNoPlayer},
        {"removearrow 1 5 card 12", kNoArrow},
        {"removearrow 1 5 player 2", kNoArrow},
        {"removearrow 1 5 foe 2", kBadTarget},
        {"removearrows 1", kNoArrow},
        {"removearrows 3", kNoPlayer},
        {"removearrows", kBadNumber},
        // Attached cards.
        {"attach", kBadNumber},
        {"attach 5", kBadNumber},
        {"attach 5 x", kBadNumber},
        {"attach 8 12", kNotOnField},
        {"attach 5 8", kNotOnField},
        {"attach 5 99", kNoCard},
        {"attach 14 5", kNoCard},
        {"attach 5 5", kNamedTwice},
        {"detach", kBadNumber},
        {"detach 5", kNotAttached},
        {"detach 8", kNotOnField},
        // Turn phases.
        {"showphases 1", kBadNumber},
        {"showphases 1 2", kOutOfRange},
        {"showphases 1 -1", kOutOfRange},
        {"showphases 3 1", kNoPlayer},
        {"setphase 1", kBadNumber},
        {"setphase 1 3", kPhasesHidden},
        {"setphase 1 8", kOutOfRange},
        {"setphase 1 -1", kOutOfRange},
        {"setphase 0 1", kNoPlayer},
        // The doesn't-untap mark and notes.
        {"nountap 5", kBadNumber},
        {"nountap 5 2", kOutOfRange},
        {"nountap 8 1", kNotOnField},
        {"nountap 14 1", kNoCard},
        {"setnote x y", kBadNumber},
        {"setnote 5", kBadNote},
        {"setnote 5 7", kBadNote},
        {"setnote 5 \"" + std::string(201, 'n') + "\"", kBadNote},
        {"setnote 5 \"a\\10\\b\"", kBadNote},
        {"setnote 5 \"a\\9\\b\"", kBadNote},
        {"setnote 8 x", kNotOnField},
        // The thirteen words know no exile: only the exile words reach it.
        {"movecard 5 7 -1 -1", "no such location"},
        {"movecard 8 10 -1 -1", "no such location"},
        // The thirteen words refuse a token that left the game.
        {"movecard 14 0 1 1", kNoCard},
        {"tapcard 14", kNoCard},
        {"setcardcontroller 14 2", kNoCard},
        {"asbigcard 14", kNoCard},
    };
    for (const auto& c : cases) {
        // The reset is called by hand because one test runs the whole list. A line that was
        // wrongly carried out then spoils its own case and not the ones after it.
        SetUp();
        ExpectIgnored(c.line, c.why);
    }
}

TEST_F(InvalidActions, EmptyHandsAndDecks) {
    // Bob's deck holds two cards, so two draws empty it, and his hand becomes 11, 10 and 9.
    Run("drawcard 2");
    Run("drawcard 2");
    ExpectIgnored("lookattop 2 1", "the deck is empty");
    // Location 4 is Bob's graveyard. With the three cards there, his hand is empty as well.
    for (const char* line : {"movecard 11 4 -1 -1", "movecard 10 4 -1 -1", "movecard 9 4 -1 -1"})
        Run(line);
    ExpectIgnored("mulligan 2 5", "the hand is empty");
    ExpectIgnored("revealrandom 2 1", "the hand is empty");
    // One card on top is more than an empty deck has, so the count is refused before it matters
    // where card 10 is.
    ExpectIgnored("arrangetop 2 1 0 10", kOutOfRange);
}

TEST_F(InvalidActions, CounterLimits) {
    // 32767 is the largest 16-bit count; one more has to be refused and must not wrap round to a
    // negative number.
    Run("setcounter 5 charge 32767");
    ExpectIgnored("addcounter 5 charge 1", kOutOfRange);
    Run("setplayercounter 2 poison 32000");
    // 32000 + 768 is 32768, one too many, while the 767 in the next step lands exactly on the
    // limit.
    ExpectIgnored("addplayercounter 2 poison 768", kOutOfRange);
    Run("addplayercounter 2 poison 767");
    EXPECT_EQ(table.Players[2].Counters.Get("poison"), 32767);

    for (size_t i = 1; i < CounterSet::kMaxNames; ++i) {  // "charge" is the first
        Run("addcounter 5 c" + std::to_string(i) + " 1");
        Run("addplayercounter 1 c" + std::to_string(i) + " 1");
    }
    // Ann had no counters before the loop, so it gave her one name fewer than card 5, and c0 fills
    // her last place.
    Run("addplayercounter 1 c0 1");
    // The refusals that follow mean something only if both sets are exactly full.
    ASSERT_EQ(table.CardAt(5).Counters.Entries().size(), CounterSet::kMaxNames);
    ASSERT_EQ(table.Players[1].Counters.Entries().size(), CounterSet::kMaxNames);
    ExpectIgnored("addcounter 5 extra 1", "too many counters");
    ExpectIgnored("setcounter 5 extra 1", "too many counters");
    ExpectIgnored("addplayercounter 1 extra 1", "too many counters");
    ExpectIgnored("setplayercounter 1 extra 2", "too many counters");
    // Names already held still change, and one that is not held can be set to none.
    EXPECT_EQ(Text("addcounter 5 c3 1"), "Ann puts 1 c3 counter on Fire Dart (now 2).");
    // A count of 0 holds no entry, so this needs no place in the full set. That is why setting
    // extra to 0 works where setting it to 1 was refused.
    EXPECT_EQ(Text("setcounter 5 extra 0"), "Fire Dart's extra counters are now 0 (0).");
    // Another card has room of its own.
    EXPECT_EQ(Text("addcounter 12 extra 1"), "Bob puts 1 extra counter on River Troll (now 1).");
}

TEST_F(InvalidActions, TheRegistryLimitHoldsForTokens) {
    // Takes the display calls of the many tokens, which would otherwise pile up as strings in the
    // recorder. The loop ends because each createtoken adds a card; the tokens may share one name.
    NullDisplay quiet;
    table.SetDisplay(quiet);
    while (table.CardCount() < Table::kMaxCards) table.ExecuteCommand("createtoken 2 0 0 T");
    // ExpectIgnored reads the recorder, so it has to be the table's display again before the
    // refusal is tried.
    table.SetDisplay(display);
    ExpectIgnored("createtoken 1 0 0 One", "too many cards");
    EXPECT_EQ(test::CheckInvariants(table), "");
}

}  // namespace
}  // namespace tabrillo
