/*
 * Checks how cards get into the table, move between its locations and show on the display. Most
 * tests load two small decks through SetUpGame, giving player 1 the card ids 1 to 3 and player 2
 * the ids 4 and 5, then call the table directly or through commands. They compare the location
 * lists read by Loc and the ordered calls that the display has recorded. Because those calls pile
 * up, a test clears the display before the step whose calls it wants to see alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"

namespace tabrillo {
namespace {

using test::CoreTest;
using test::DeckText;
using V = std::vector<Int16>;
using S = std::vector<std::string>;

// A player's location id is 3 * pid - kind + 1, so player 2 with kind 3 gives 6 - 3 + 1 = 4. The
// ids 0 (the playing field) and -1 (nowhere) belong to no player: splitting them gives pid 0 and
// the id itself as the kind.
TEST(Lid, GetAndSplitAreInverse) {
    EXPECT_EQ(GetLID(2, kKindGraveyard), 4);
    EXPECT_EQ(SplitLID(4), (LidParts{2, 3}));
    EXPECT_EQ(SplitLID(0), (LidParts{0, 0}));
    EXPECT_EQ(SplitLID(-1), (LidParts{0, -1}));
    const struct {
        Int16 pid, kind, lid;
    } cases[] = {{1, 1, 3}, {1, 2, 2}, {1, 3, 1}, {2, 1, 6}, {2, 2, 5}, {2, 3, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetLID(c.pid, c.kind), c.lid);
        EXPECT_EQ(SplitLID(c.lid), (LidParts{c.pid, c.kind}));
    }
}

// The order of the rules matters as much as the rules. The prefixes "Summon" and "Enchant" are
// case-sensitive, "Instant" must be the whole text, and "land" and "artifact" match anywhere in
// either case. "Summon Land Troll" is therefore a Summon, and "Wasteland Artifact" a Land because
// land is tried before artifact.
TEST(CardClass, FirstMatchingRuleWins) {
    const struct {
        const char* type;
        CardClass cls;
    } cases[] = {
        {"Summon Troll", CardClass::Summon},
        {"Summoner", CardClass::Summon},
        {"Summon Land Troll", CardClass::Summon},
        {"summon troll", CardClass::Other},
        {"Summo", CardClass::Other},
        {"Enchant Creature", CardClass::Enchant},
        {"Enchantment", CardClass::Enchant},
        {"Instant", CardClass::Instant},
        {"Instant spell", CardClass::Other},
        {"Interrupt", CardClass::Interrupt},
        {"Sorcery", CardClass::Sorcery},
        {"sorcery", CardClass::Other},
        {"Land", CardClass::Land},
        {"Basic LAND", CardClass::Land},
        {"Wasteland Artifact", CardClass::Land},
        {"Artifact Creature", CardClass::Artifact},
        {"ARTIFACT", CardClass::Artifact},
        {"Unknown", CardClass::Other},
        {"", CardClass::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyCardType(c.type), c.cls) << c.type;
}

// Text counts as a number only when all of it reads as one: "1+*" begins with 1 but stays a
// string. A missing value becomes null, which is different from the empty string.
TEST(CardValue, NumbersBecomeNumbersOtherTextStays) {
    EXPECT_EQ(CardValueFromText("2"), CardValue(2.0));
    EXPECT_EQ(CardValueFromText("-1"), CardValue(-1.0));
    EXPECT_EQ(CardValueFromText("1.5"), CardValue(1.5));
    EXPECT_EQ(CardValueFromText("*"), CardValue(std::string("*")));
    EXPECT_EQ(CardValueFromText("1+*"), CardValue(std::string("1+*")));
    EXPECT_EQ(CardValueFromText("2x"), CardValue(std::string("2x")));
    EXPECT_EQ(CardValueFromText(""), CardValue(std::string("")));
    EXPECT_TRUE(IsNull(CardValueFromText(std::nullopt)));
}

class TableTest : public CoreTest {};

TEST_F(TableTest, InitTableResetsEverythingAndClearsTheArena) {
    SetUpGame();
    // A life total other than the starting 20 shows below whether InitTable touched it.
    table.Players[1].Life = 13;
    table.ExecuteCommand("drawcard 1");
    // Card 3 goes onto the field so that InitTable starts from a table in play, not from freshly
    // loaded decks.
    table.ExecuteCommand("movecard 3 0 10 10");
    display.Clear();
    table.InitTable();
    EXPECT_EQ(table.LocalPID, -1);
    EXPECT_EQ(table.RemotePID, -1);
    EXPECT_EQ(table.GameMode, kModeNone);
    EXPECT_EQ(table.TurnNumber, -1);
    EXPECT_EQ(table.Players[1].Name, "");
    EXPECT_EQ(table.Players[2].Name, "");
    EXPECT_EQ(table.Players[1].Life, 13);  // life is left as it was
    EXPECT_EQ(table.CardCount(), 0);
    for (int lid = 0; lid < kLocationCount; ++lid) EXPECT_TRUE(Loc(lid).empty()) << lid;
    EXPECT_EQ(display.calls, (S{"DestroyAll", "RefreshList", "Title Tabrillo - No game in progress",
                                "Status 1 ", "Status 2 "}));
    // Card ids start at 1 again.
    table.GameMode = kModeSolitaire;
    table.LoadDecks(DeckText("Cy", {"Island"}));
    EXPECT_EQ(table.CardCount(), 1);
    EXPECT_EQ(table.CardAt(1).Cid, 1);
}

// One id counter runs through both decks, so a card's id tells its place in the combined text:
// Ann's three names take 1 to 3 and Bob's two take 4 and 5.
TEST_F(TableTest, LoadDecksCreatesCardsInTextOrder) {
    SetUpGame();
    EXPECT_EQ(table.Players[1].Name, "Ann");
    EXPECT_EQ(table.Players[2].Name, "Bob");
    EXPECT_EQ(table.Players[1].Life, 20);
    EXPECT_EQ(table.Players[2].Life, 20);
    EXPECT_EQ(Loc(3), (V{1, 2, 3}));  // the last is the top
    EXPECT_EQ(Loc(6), (V{4, 5}));     // ids follow on from player 1's
    const char* names[] = {"Forest", "Island", "River Troll", "Fire Dart", "Forest"};
    for (int cid = 1; cid <= 5; ++cid) {
        const Card& c = table.CardAt(cid);
        EXPECT_EQ(c.Cid, cid);
        EXPECT_EQ(c.Name, names[cid - 1]);
        const Int16 owner = cid <= 3 ? 1 : 2;
        EXPECT_EQ(c.OwnerPID, owner);
        EXPECT_EQ(c.ControllerPID, owner);
        EXPECT_EQ(c.Location, owner == 1 ? 3 : 6);
        EXPECT_FALSE(c.Tapped);
    }
    const Card& troll = table.CardAt(3);
    EXPECT_EQ(troll.Border, 5);
    EXPECT_EQ(troll.CardType, "Summon Troll");
    EXPECT_EQ(troll.CastingCost, "1GG");
    EXPECT_EQ(troll.Power, CardValue(2.0));
    EXPECT_EQ(troll.Toughness, CardValue(3.0));
    EXPECT_EQ(troll.Text, "Some rules text.\r\n");
    EXPECT_EQ(troll.Class, CardClass::Summon);
    EXPECT_EQ(table.CardAt(1).Class, CardClass::Land);
    EXPECT_EQ(table.CardAt(4).Class, CardClass::Instant);
}

// A name that isn't found still makes a card with an id and a place in the deck, so the cards
// after it keep their numbering. Its cost is absent and its power and toughness are null, not
// empty strings.
TEST_F(TableTest, UnknownCardNameGivesTheUnknownRecord) {
    table.InitTable();
    table.GameMode = kModeSolitaire;
    table.LoadDecks(DeckText("Ann", {"No Such Card", "Clay Giant"}));
    const Card& u = table.CardAt(1);
    EXPECT_EQ(u.Name, "No Such Card");
    EXPECT_EQ(u.Border, 0);
    EXPECT_EQ(u.CardType, "Unknown");
    EXPECT_EQ(u.CastingCost, std::nullopt);
    EXPECT_TRUE(IsNull(u.Power));
    EXPECT_TRUE(IsNull(u.Toughness));
    EXPECT_EQ(u.Text, "Unknown card.");
    EXPECT_EQ(u.FlavorText, "");
    EXPECT_EQ(u.Location, 3);
    // This card is known, but its power and toughness aren't plain numbers, so they are kept as
    // text.
    const Card& g = table.CardAt(2);
    EXPECT_EQ(g.Power, CardValue(std::string("*")));
    EXPECT_EQ(g.Toughness, CardValue(std::string("1+*")));
    EXPECT_EQ(g.Class, CardClass::Artifact);
}

// The game mode decides here: the second deck text is ignored in solitaire even though it is
// passed in and RemotePID is set.
TEST_F(TableTest, SolitaireLoadsNoSecondPlayer) {
    table.InitTable();
    table.LocalPID = 1;
    table.RemotePID = 2;
    table.GameMode = kModeSolitaire;
    table.LoadDecks(DeckText("Ann", {"Forest", "Island"}), DeckText("Bob", {"Forest"}));
    EXPECT_EQ(table.CardCount(), 2);
    EXPECT_EQ(table.Players[2].Name, "");
    EXPECT_TRUE(Loc(6).empty());
}

TEST_F(TableTest, LoadDecksStopsAtTheEndOrAnEmptyName) {
    table.InitTable();
    table.GameMode = kModeConnected;
    // A deck text without cards, and one whose card list ends at an empty quoted name.
    table.LoadDecks(QuoteText("Ann"), DeckText("Bob", {"Forest"}) + "\"\" \"Island\" ");
    EXPECT_TRUE(Loc(3).empty());
    // Ann's deck used no id, so Bob's Forest gets 1. The Island behind the empty name makes no
    // card.
    EXPECT_EQ(Loc(6), (V{1}));
    EXPECT_EQ(table.Players[2].Name, "Bob");
}

TEST_F(TableTest, DeckCardMovedToItsOwnDeckBecomesTheTop) {
    SetUpGame();
    table.MoveCard(1, 3, -1, -1);
    EXPECT_EQ(Loc(3), (V{2, 3, 1}));
    EXPECT_EQ(table.CardAt(1).Location, 3);
    // Each list that a move touches is refreshed once. This move leaves and enters the same list,
    // hence two refreshes.
    EXPECT_EQ(display.PictureCalls(), (S{"RefreshList", "RefreshList"}));
}

// For a list, the third argument of MoveCard is a position counted from 1, and -1 appends. For the
// field, the third and fourth arguments are the coordinates.
TEST_F(TableTest, ListMovesInsertBeforeAPosition) {
    SetUpGame();
    table.MoveCard(1, 2, -1, -1);
    table.MoveCard(2, 2, -1, -1);
    table.MoveCard(3, 2, 1, -1);  // before position 1
    EXPECT_EQ(Loc(2), (V{3, 1, 2}));
    table.MoveCard(4, 2, 3, -1);
    EXPECT_EQ(Loc(2), (V{3, 1, 4, 2}));
    table.MoveCard(5, 2, 5, -1);  // one past the end appends
    EXPECT_EQ(Loc(2), (V{3, 1, 4, 2, 5}));
    // Taking card 3 out leaves 1, 4, 2, 5, and position 2 is then in front of card 4. Inserting
    // before removing would leave card 3 where it was, at the front.
    table.MoveCard(3, 2, 2, -1);  // within the list: out first, then in before position 2
    EXPECT_EQ(Loc(2), (V{1, 3, 4, 2, 5}));
    EXPECT_TRUE(Loc(3).empty());
    EXPECT_TRUE(Loc(6).empty());
}

TEST_F(TableTest, FieldMovesCreateMoveAndDestroyThePicture) {
    SetUpGame();
    // Starting from the hand makes the move to the field refresh exactly one list before the
    // picture is created.
    table.MoveCard(3, 2, -1, -1);
    display.Clear();
    table.MoveCard(3, 0, 120, 45);
    EXPECT_EQ(table.CardAt(3).Location, 0);
    EXPECT_TRUE(Loc(2).empty());
    EXPECT_TRUE(Loc(0).empty());  // no card is ever put into the field's list
    EXPECT_EQ(display.PictureCalls(),
              (S{"RefreshList", "Create 3 120 45 40 40", "Paint 3", "Raise 3"}));

    table.CardAt(3).Tapped = true;
    display.Clear();
    table.MoveCard(3, 0, 7, 8);  // on the field: only moved and raised, not repainted
    EXPECT_TRUE(table.CardAt(3).Tapped);
    EXPECT_EQ(display.calls, (S{"Move 3 7 8", "Raise 3"}));

    display.Clear();
    table.MoveCard(3, 2, -1, -1);  // off the field: untapped, picture destroyed
    EXPECT_FALSE(table.CardAt(3).Tapped);
    EXPECT_EQ(Loc(2), (V{3}));
    EXPECT_EQ(display.PictureCalls(), (S{"Destroy 3", "RefreshList"}));
    // The status text counts the cards in hand, so the returned card shows up there at once.
    EXPECT_EQ(display.status[1], "Ann:20 life, 1 cards");
}

TEST_F(TableTest, TappedCardInAListKeepsItsFlagWhenMoved) {
    SetUpGame();
    table.CardAt(1).Tapped = true;  // "tapcard" on a deck card is allowed
    table.MoveCard(1, 2, -1, -1);
    EXPECT_TRUE(table.CardAt(1).Tapped);  // only leaving the field untaps
}

// A card at -1 still exists and can come back, as card 2 does here by moving from nowhere to the
// field. Sending it away from the field destroys its picture and refreshes no list, since none has
// changed.
TEST_F(TableTest, MovesToNowhereLeaveEveryList) {
    SetUpGame();
    table.MoveCard(2, -1, -1, -1);
    EXPECT_EQ(Loc(3), (V{1, 3}));
    EXPECT_EQ(table.CardAt(2).Location, -1);
    table.MoveCard(2, 0, 1, 1);
    display.Clear();
    table.MoveCard(2, -1, -1, -1);
    EXPECT_EQ(display.PictureCalls(), (S{"Destroy 2"}));
}

// The card's location picks the call: a card in a list refreshes the list, one on the field paints
// its own picture, and one that is nowhere draws nothing.
TEST_F(TableTest, RedrawCardByLocation) {
    SetUpGame();
    table.RedrawCard(table.CardAt(1));  // in a deck: the list refreshes
    EXPECT_EQ(display.calls, (S{"RefreshList"}));
    table.MoveCard(1, 0, 5, 5);
    display.Clear();
    table.RedrawCard(table.CardAt(1));
    EXPECT_EQ(display.calls, (S{"Paint 1"}));
    table.MoveCard(1, -1, -1, -1);
    display.Clear();
    table.RedrawCard(table.CardAt(1));
    EXPECT_TRUE(display.calls.empty());
}

// In connected mode odd turns belong to player 1 and even turns to player 2, so turn 3 is player
// 1's again. Turn -1, before a game has begun, counts as everyone's. In the other modes the answer
// is true whatever the turn.
TEST_F(TableTest, IsMyTurn) {
    const struct {
        Int16 mode, localPid, turn;
        bool mine;
    } cases[] = {
        {kModeConnected, 2, 1, false},    {kModeConnected, 2, 2, true},
        {kModeConnected, 1, 1, true},     {kModeConnected, 1, 2, false},
        {kModeConnected, 1, 3, true},     {kModeConnected, 1, -1, true},
        {kModeConnected, 2, -1, true},    {kModeNone, -1, -1, true},
        {kModeSolitaire, 1, 1, true},     {kModeSolitaire, 1, 2, true},
        {kModeSolitaire, 1, 32767, true},
    };
    for (const auto& c : cases) {
        table.GameMode = c.mode;
        table.LocalPID = c.localPid;
        table.TurnNumber = c.turn;
        EXPECT_EQ(table.IsMyTurn(), c.mine)
            << "mode " << c.mode << " local " << c.localPid << " turn " << c.turn;
    }
}

// Five names more than the limit are offered, and loading drops them instead of letting the Int16
// ids overflow. As ids start at 1, the last card's id equals kMaxCards.
TEST_F(TableTest, CardIdsStopAtTheSixteenBitLimit) {
    table.InitTable();
    table.GameMode = kModeSolitaire;
    std::string text = QuoteText("Ann") + " ";
    for (int i = 0; i < Table::kMaxCards + 5; ++i) text += "\"Forest\" ";
    table.LoadDecks(text);
    EXPECT_EQ(table.CardCount(), Table::kMaxCards);
    EXPECT_EQ(Loc(3).size(), static_cast<size_t>(Table::kMaxCards));
    EXPECT_EQ(table.CardAt(Table::kMaxCards).Cid, Table::kMaxCards);
}

}  // namespace
}  // namespace tabrillo
