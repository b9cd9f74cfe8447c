#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CoreFixture.h"
#include "core/table/Random.h"

namespace tabrillo {
namespace {

// Reference values worked out by hand from the generator's definition, independently of this code.
TEST(Random, SequencePinnedPerSeed) {
    struct Vector {
        std::int64_t seed;
        std::uint64_t first[3];
    };
    const Vector vectors[] = {
        {0, {0x2cb0f69f4abea221ULL, 0x9417034723148989ULL, 0xdd555950609dfe03ULL}},
        {1, {0xedcc99d7f7403620ULL, 0x313cb1cebebaf65bULL, 0xfb9d66e6799f170aULL}},
        {412, {0xab23e68be57fe66eULL, 0xfecb011de7c8cc41ULL, 0x3d1e9dfb8d90b689ULL}},
        {-1, {0x4e68389f0748aa13ULL, 0xdc978a73f5adf78aULL, 0x455db3b8774a4a59ULL}},
    };
    for (const auto& v : vectors) {
        Random r;
        r.Seed(v.seed);
        for (std::uint64_t expected : v.first) EXPECT_EQ(r.NextU64(), expected) << v.seed;
    }
}

TEST(Random, BelowPinned) {
    Random r;
    r.Seed(7);
    std::vector<int> got;
    for (int i = 0; i < 10; ++i) got.push_back(r.Below(6));
    EXPECT_EQ(got, (std::vector<int>{4, 4, 1, 1, 0, 4, 3, 1, 2, 4}));
    r.Seed(99);
    got.clear();
    for (int i = 0; i < 5; ++i) got.push_back(r.Below(1000));
    EXPECT_EQ(got, (std::vector<int>{907, 390, 534, 983, 570}));
}

TEST(Random, SeedResetsTheWholeState) {
    Random a, b;
    a.Seed(5);
    for (int i = 0; i < 100; ++i) a.NextU64();  // history must not matter
    a.Seed(412);
    b.Seed(412);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.NextU64(), b.NextU64());
}

TEST(Random, RangesAndDegenerateBounds) {
    Random r;
    r.Seed(3);
    for (int i = 0; i < 10000; ++i) {
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_EQ(r.Below(1), 0);
        ASSERT_EQ(r.Below(0), 0);
        const int k = r.Below(60);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 60);
    }
    // Below(0) still takes one value, so callers stay in step whatever they ask for.
    Random a, b;
    a.Seed(9);
    b.Seed(9);
    a.Below(0);
    b.Below(10);
    EXPECT_EQ(a.NextU64(), b.NextU64());
}

class ShuffleTest : public test::CoreTest {};

TEST_F(ShuffleTest, TenCardDeckSeedFivePinned) {
    table.InitTable();
    table.LocalPID = 1;
    table.RemotePID = 2;
    table.GameMode = kModeSolitaire;
    std::vector<std::string> cards(10, "Forest");
    table.LoadDecks(test::DeckText("Ann", cards));
    ASSERT_EQ(Loc(3), (std::vector<Int16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Run("shuffledeck 1 5"), (std::vector<std::string>{"@ Ann shuffles deck.\r\n"}));
    // Two passes of "take one of the cards not yet moved, append it", worked out by hand.
    EXPECT_EQ(Loc(3), (std::vector<Int16>{6, 2, 8, 4, 5, 9, 7, 1, 10, 3}));
    EXPECT_EQ(display.beeps, 1);
    EXPECT_TRUE(display.PictureCalls().empty());  // decks are not displayed

    // The generator's history before the line does not matter: the seed alone decides.
    table.InitTable();
    table.GameMode = kModeSolitaire;
    table.LoadDecks(test::DeckText("Ann", cards));
    for (int i = 0; i < 17; ++i) table.RandomBelow(1000);
    Run("shuffledeck 1 5");
    EXPECT_EQ(Loc(3), (std::vector<Int16>{6, 2, 8, 4, 5, 9, 7, 1, 10, 3}));
}

}  // namespace
}  // namespace tabrillo
