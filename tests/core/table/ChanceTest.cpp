// Random results drawn by both programs: the commitment, the stream and what each random word
// makes of a draw. Another build must come to the same results, so the expected values were
// worked out apart from this code (the algorithms as doc/links.md gives them, with Python's
// hashlib and sha256sum) and are written out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ActionsFixture.h"
#include "core/table/Chance.h"

namespace tabrillo {
namespace {

using test::Logged;

// Player 1's contribution the bytes 0..31, player 2's the bytes 32..63.
DrawnChance CountingDraw() {
    DrawnChance d;
    for (std::size_t i = 0; i < 32; ++i) {
        d.p1[i] = static_cast<std::uint8_t>(i);
        d.p2[i] = static_cast<std::uint8_t>(32 + i);
    }
    return d;
}

constexpr const char* kCountingToken =
    "#000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"
    "202122232425262728292a2b2c2d2e2f303132333435363738393a3b3c3d3e3f";

TEST(Chance, CommitmentsAndTheStreamMatchKnownAnswers) {
    const DrawnChance d = CountingDraw();
    EXPECT_EQ(d.Token(), kCountingToken);
    EXPECT_EQ(ParseDrawnChance(kCountingToken), d);
    EXPECT_EQ(CommitmentHex(1, 2, 17, d.p1),
              "82ec0182339255be8b01eee4bdba91967778ef288070c1e1af592e2f808138de");
    EXPECT_EQ(CommitmentHex(2, 2, 17, d.p2),
              "f3e29a2c3ffcbb2af4dd7bb044ec48223df9cf5e4a142c901d825a94b702d0d6");
    // The same contribution committed for another player, stream or index is another commitment.
    std::set<std::string> others = {CommitmentHex(2, 2, 17, d.p1), CommitmentHex(1, 1, 17, d.p1),
                                    CommitmentHex(1, 2, 18, d.p1)};
    EXPECT_EQ(others.size(), 3u);
    EXPECT_FALSE(others.count(CommitmentHex(1, 2, 17, d.p1)));

    // Block 0 of "rolldie 1 6": SHA-256 of the stream text with "0" at its end, in four words.
    ChanceStream s("rolldie 1 6", d);
    for (std::uint64_t w : {0x9b722f13bf75e043ULL, 0x072bbc9cf231245fULL, 0x3cf4cdb2e33de17cULL,
                            0x42a146f551b140dfULL, 0xf8b443096e0c3751ULL})
        EXPECT_EQ(s.NextWord(), w);
}

TEST(Chance, DrawTokensAndRandomLinesAreReadExactly) {
    EXPECT_FALSE(ParseDrawnChance(std::string(kCountingToken).substr(1)));      // no "#"
    EXPECT_FALSE(ParseDrawnChance(std::string(kCountingToken) + "0"));           // too long
    EXPECT_FALSE(ParseDrawnChance(std::string(kCountingToken).substr(0, 128)));  // too short
    std::string bad = kCountingToken;
    bad[7] = 'g';
    EXPECT_FALSE(ParseDrawnChance(bad));

    using Form = RandomLine::Form;
    const std::string token = kCountingToken;
    const struct {
        std::string line;
        bool valid;
        Form form;
        RandomAction action;
    } cases[] = {
        {"shuffledeck 1", true, Form::Purpose, {RandomWord::Shuffle, 1, 0}},
        {"  shuffledeck 2 412", true, Form::Plain, {RandomWord::Shuffle, 2, 0}},
        {"shuffledeck 1 " + token, true, Form::Drawn, {RandomWord::Shuffle, 1, 0}},
        {"rolldie 2 20 17", true, Form::Plain, {RandomWord::RollDie, 2, 20}},
        {"rolldie 1 6 " + token, true, Form::Drawn, {RandomWord::RollDie, 1, 6}},
        {"flipcoin 1", true, Form::Purpose, {RandomWord::FlipCoin, 1, 0}},
        {"revealrandom 2 3", true, Form::Plain, {RandomWord::RevealRandom, 2, 0}},
        {"mulligan 1 " + token, true, Form::Drawn, {RandomWord::Mulligan, 1, 0}},
        {"playrandom 2 " + token, true, Form::Drawn, {RandomWord::PlayRandom, 2, 0}},
        {"rolldie 1 1 1", false, {}, {}},      // a die has 2 sides at least
        {"rolldie 1 32768", false, {}, {}},
        {"shuffledeck 3 5", false, {}, {}},    // no such player
        {"shuffledeck 1 #00", false, {}, {}},  // a draw token that is none
        {"shuffledeck 1 \"5\"", false, {}, {}},
        {"Shuffledeck 1 5", false, {}, {}},
        {"drawcard 1", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<RandomLine> r = ParseRandomLine(c.line);
        ASSERT_EQ(r.has_value(), c.valid);
        if (!r)
            continue;
        EXPECT_EQ(r->form, c.form);
        EXPECT_EQ(r->action, c.action);
        EXPECT_EQ(r->draw.has_value(), c.form == Form::Drawn);
        EXPECT_EQ(IsDrawnRandomLine(c.line), c.form == Form::Drawn);
    }
    EXPECT_EQ((RandomAction{RandomWord::RollDie, 2, 6}).DrawnLine(CountingDraw()),
              "rolldie 2 6 " + token);
    EXPECT_TRUE(IsDrawnRandomLine("playrandom 1"));  // the word is one only sharing programs speak
}

class DrawnLines : public test::ActionsTest {
  protected:
    // A game whose player 1 holds a deck of n cards (ids 1..n, bottom first).
    void AnnsDeckOf(int n) {
        table.InitTable();
        table.LocalPID = 1;
        table.RemotePID = 2;
        table.GameMode = kModeConnected;
        table.LoadDecks(test::DeckText("Ann", std::vector<std::string>(static_cast<size_t>(n), "Forest")),
                        test::DeckText("Bob", {"Forest"}));
    }
};

// Each word makes its result from the draw as another build would: the orders, faces and cards
// below were worked out apart from this code.
TEST_F(DrawnLines, EachWordMakesItsResultFromTheDraw) {
    const std::string token = kCountingToken;
    EXPECT_EQ(Text("rolldie 1 6 " + token), "Ann rolls a 6-sided die: 2.");
    EXPECT_EQ(Text("flipcoin 2 " + token), "Bob flips a coin: tails.");
    // Ann's hand is 8, 7, 6: the first of three.
    EXPECT_EQ(Text("revealrandom 1 " + token), "Ann reveals a random card from the hand: Island.");
    // The hand into the deck (1, 2, 3, 4, then 8, 7, 6), the deck shuffled, two cards drawn.
    EXPECT_EQ(Text("mulligan 1 " + token), "Ann takes a mulligan and draws 2 cards.");
    EXPECT_EQ(Loc(3), (std::vector<Int16>{2, 6, 7, 4, 8}));
    EXPECT_EQ(Loc(2), (std::vector<Int16>{3, 1}));
    table.ExecuteCommand("drawcard 1");  // hand 3, 1, 8
    const Random before = table.Rng();
    // Of the hand's three cards the third, at (38, 46).
    EXPECT_EQ(Text("playrandom 1 " + token), "Ann plays Island.");
    EXPECT_EQ(table.CardAt(8).Location, kLidField);
    EXPECT_EQ(table.CardAt(8).LocationX, 38);
    EXPECT_EQ(table.CardAt(8).LocationY, 46);

    // Fisher-Yates over the ten cards 1..10, bottom first.
    AnnsDeckOf(10);
    EXPECT_EQ(Text("shuffledeck 1 " + token), "Ann shuffles deck.");
    EXPECT_EQ(Loc(3), (std::vector<Int16>{6, 9, 8, 7, 10, 3, 1, 2, 5, 4}));
    // The table's own generator is not touched: the plain lines after it are as before.
    EXPECT_EQ(table.Rng(), before);
}

TEST_F(DrawnLines, ADrawThatIsNoneIsIgnoredAlike) {
    std::string bad = kCountingToken;
    bad.pop_back();
    for (const std::string& line : {"rolldie 1 6 " + bad, "flipcoin 1 " + bad,
                                    "shuffledeck 1 " + bad, "mulligan 1 " + bad,
                                    "revealrandom 1 " + bad, std::string("playrandom 1"),
                                    std::string("playrandom 1 4")}) {
        const auto before = CanonicalDump(table);
        EXPECT_EQ(Run(line), std::vector<std::string>{Logged("Ignored command (invalid draw): " + line)})
            << line;
        EXPECT_EQ(CanonicalDump(table), before);
    }
    // A drawn line for an empty hand is ignored as the plain one is.
    table.ExecuteCommand("mulligan 2 " + std::string(kCountingToken));  // Bob: no cards in hand
    EXPECT_EQ(Run("playrandom 2 " + std::string(kCountingToken)),
              std::vector<std::string>{Logged("Ignored command (the hand is empty): playrandom 2 " +
                                              std::string(kCountingToken))});
}

// Over draws made of counting contributions, every order of four cards comes out of one order:
// nothing in the stream or the shuffle leaves an order out. (Shuffling on from the last order
// would reach every order even with a shuffle that cannot give them all.)
TEST_F(DrawnLines, EveryOrderOfAFourCardDeckComesOut) {
    AnnsDeckOf(4);
    std::vector<Int16>& deck = table.Locations[static_cast<size_t>(GetLID(1, kKindDeck))];
    const std::vector<Int16> start = deck;
    std::set<std::vector<Int16>> orders;
    DrawnChance d = CountingDraw();
    for (std::uint32_t n = 0; n < 2000 && orders.size() < 24; ++n) {
        d.p2[0] = static_cast<std::uint8_t>(n);
        d.p2[1] = static_cast<std::uint8_t>(n >> 8);
        deck = start;
        table.ExecuteCommand((RandomAction{RandomWord::Shuffle, 1, 0}).DrawnLine(d));
        orders.insert(Loc(3));
    }
    EXPECT_EQ(orders.size(), 24u);
}

}  // namespace
}  // namespace tabrillo
