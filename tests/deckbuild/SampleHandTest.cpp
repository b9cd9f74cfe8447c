#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "deckbuild/RecentQueries.h"
#include "deckbuild/SampleHand.h"

namespace tabrillo {
namespace {

// Hands out the given values, then zeros.
class ScriptedRandom : public IRandomSource {
  public:
    explicit ScriptedRandom(std::deque<std::uint64_t> values) : values_(std::move(values)) {}
    std::uint64_t Next() override {
        ++calls;
        if (values_.empty())
            return 0;
        const std::uint64_t v = values_.front();
        values_.pop_front();
        return v;
    }
    int calls = 0;

  private:
    std::deque<std::uint64_t> values_;
};

TEST(UniformBelowTest, RedrawsTheValuesThatWouldFavourSomeResults) {
    // 2^64 - 1 lies past the last whole multiple of 3 below 2^64 and is drawn again.
    ScriptedRandom random({UINT64_MAX, 7});
    EXPECT_EQ(UniformBelow(random, 3), 1u);
    EXPECT_EQ(random.calls, 2);
    ScriptedRandom once({5});
    EXPECT_EQ(UniformBelow(once, 1), 0u);
    EXPECT_EQ(once.calls, 0);
}

TEST(SampleHandTest, DrawsEachCopyByItsPlaceInWhatIsLeft) {
    // Copies in deck order: A A B C C C; a pick of n takes the n-th of those left.
    ScriptedRandom random({5, 0, 2, 0, 0, 0, 0});
    SampleHand hand(random);
    hand.NewHand({{"A", 2}, {"Gone", 0}, {"B", 1}, {"Minus", -3}, {"C", 3}});
    // 5 -> C (the last); 0 -> A; 2 of A B C C -> C; then A, B, C; the deck is empty.
    EXPECT_EQ(hand.Hand(), (std::vector<std::string>{"C", "A", "C", "A", "B", "C"}));
    EXPECT_EQ(hand.LibrarySize(), 0);
    EXPECT_FALSE(hand.DrawCard());
}

TEST(SampleHandTest, SevenCardsThenMoreAndMulligansOfOneFewer) {
    SystemRandomSource random;
    SampleHand hand(random);
    const std::vector<DeckEntry> deck = {{"Forest", 24}, {"Wolf", 20}, {"Bolt", 16}};
    hand.NewHand(deck);
    EXPECT_EQ(hand.Hand().size(), 7u);
    EXPECT_EQ(hand.LibrarySize(), 53);
    EXPECT_TRUE(hand.DrawCard());
    EXPECT_EQ(hand.Hand().size(), 8u);
    EXPECT_EQ(hand.LibrarySize(), 52);
    EXPECT_EQ(hand.Dealt(), 7);
    // One card fewer than the hand held: the card drawn counts, an empty hand stays empty.
    for (int m = 1; m <= 10; ++m) {
        hand.Mulligan();
        EXPECT_EQ(hand.Mulligans(), m);
        EXPECT_EQ(hand.Hand().size(), static_cast<std::size_t>(std::max(0, 8 - m)));
        EXPECT_EQ(hand.Dealt(), std::max(0, 8 - m));
        EXPECT_EQ(hand.LibrarySize() + static_cast<long long>(hand.Hand().size()), 60);
    }
    hand.NewHand(deck);
    EXPECT_EQ(hand.Mulligans(), 0);
    // No card is dealt more often than the deck holds it.
    for (int round = 0; round < 20; ++round) {
        hand.NewHand(deck);
        while (hand.DrawCard()) {
        }
        std::map<std::string, int> seen;
        for (const std::string& name : hand.Hand()) ++seen[name];
        EXPECT_EQ(seen, (std::map<std::string, int>{{"Bolt", 16}, {"Forest", 24}, {"Wolf", 20}}));
    }
}

TEST(SampleHandTest, ASmallDeckIsDealtWholeAndAHugeOneCheaply) {
    SystemRandomSource random;
    SampleHand hand(random);
    hand.NewHand({{"A", 2}, {"B", 1}});
    EXPECT_EQ(hand.Hand().size(), 3u);
    hand.NewHand({});
    EXPECT_TRUE(hand.Hand().empty());
    std::vector<DeckEntry> huge(10000, {"X", 32767});
    hand.NewHand(huge);
    EXPECT_EQ(hand.LibrarySize(), 10000LL * 32767 - 7);
}

TEST(SystemRandomSourceTest, GivesEveryBitBothWays) {
    SystemRandomSource random;
    std::uint64_t ones = 0;
    std::uint64_t zeros = 0;
    for (int i = 0; i < 200; ++i) {
        const std::uint64_t v = random.Next();
        ones |= v;
        zeros |= ~v;
    }
    EXPECT_EQ(ones, UINT64_MAX);
    EXPECT_EQ(zeros, UINT64_MAX);
}

TEST(RecentQueriesTest, NewestFirstOnceEachAtMostTwenty) {
    RecentQueries recent;
    recent.Remember("t:land");
    recent.Remember("  c:red  ");
    recent.Remember("t:land");
    recent.Remember("");
    recent.Remember("   ");
    recent.Remember(std::string(RecentQueries::kMaxBytes + 1, 'x'));
    EXPECT_EQ(recent.Queries(), (std::vector<std::string>{"t:land", "c:red"}));
    for (int i = 0; i < 30; ++i) recent.Remember("q" + std::to_string(i));
    ASSERT_EQ(recent.Queries().size(), RecentQueries::kMax);
    EXPECT_EQ(recent.Queries().front(), "q29");
    EXPECT_EQ(recent.Queries().back(), "q10");

    // Read back from a settings file: repeats and the surplus are left out, the order kept.
    std::vector<std::string> stored = {"a", "b", "a", ""};
    for (int i = 0; i < 30; ++i) stored.push_back("s" + std::to_string(i));
    recent.Assign(stored);
    ASSERT_EQ(recent.Queries().size(), RecentQueries::kMax);
    EXPECT_EQ(recent.Queries()[0], "a");
    EXPECT_EQ(recent.Queries()[1], "b");
    EXPECT_EQ(recent.Queries()[2], "s0");
    EXPECT_EQ(recent.Queries().back(), "s17");
}

}  // namespace
}  // namespace tabrillo
