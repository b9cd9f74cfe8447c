/*
 * Checks deck totals and deck arrangement against one shared deck whose figures were added up by
 * hand. The deck's entries pass through CardFactsCache, which looks the names up in a counting
 * database and yields DeckCard values; ComputeDeckStats sums these and ArrangeDeck sorts and
 * groups them. The cache lives in the fixture, so repeated calls within a test share it, while
 * gtest builds a fresh fixture for each test. Changing the deck, or the records of its cards,
 * shifts the expected numbers in several tests at once.
 */
#include <gtest/gtest.h>

#include "core/table/InMemoryCardDatabase.h"
#include "deckbuild/DeckArrangement.h"
#include "deckbuild/DeckStats.h"
#include "deckbuild/DeckbuildFixtures.h"

namespace tabrillo {
namespace {

// Counts the records looked up, to show the cache reads each card once.
class CountingDatabase : public InMemoryCardDatabase {
  public:
    using InMemoryCardDatabase::InMemoryCardDatabase;
    // The count goes up before the lookup runs, so a name the database lacks counts as well.
    void GetCardInfo(const std::string& name) override {
        ++lookups;
        InMemoryCardDatabase::GetCardInfo(name);
    }
    int lookups = 0;
};

class DeckStatsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A cost of 9 lies past the end of the eight-slot curve, which the shared cards do not
        // reach. Adding it after the cache is built works because the cache looks names up only
        // when asked.
        db.Add(testing::Card("Colossus", 8, "Artifact Creature", "9", "9", "9"));
    }
    // Must stay above facts, which is built from it and uses it for later lookups.
    CountingDatabase db{testing::SearchCards()};
    CardFactsCache facts{db};
    // Every kind of card once or more, an unknown name, and entries that hold no copies.
    const std::vector<DeckEntry> deck = {
        {"Alpha Wolf", 4},    {"Ember Drake", 3}, {"Lightning Shard", 2}, {"Frost Titan", 1},
        {"Twin Blessing", 2}, {"Golden Idol", 1}, {"Forest", 8},          {"Sunken Causeway", 2},
        {"Moon Hare", 1},     {"Colossus", 1},    {"Mind Twist", 0},      {"Peace Pact", -2},
    };

    // Flattens the groups into card names, since ArrangeDeck returns positions in the list it was
    // given rather than the cards. The optional counts and keys receive one value per group and
    // are appended to, so a caller that reuses them has to clear them first.
    std::vector<std::vector<std::string>> Arranged(DeckSort sort, DeckGrouping grouping,
                                                   std::vector<long long>* counts = nullptr,
                                                   std::vector<int>* keys = nullptr) {
        const std::vector<DeckCard> cards = facts.Cards(deck);
        std::vector<std::vector<std::string>> out;
        for (const DeckGroup& g : ArrangeDeck(cards, sort, grouping)) {
            EXPECT_EQ(g.by, grouping);
            out.emplace_back();
            for (int i : g.entries) out.back().push_back(cards[static_cast<std::size_t>(i)].name);
            if (counts)
                counts->push_back(g.cards);
            if (keys)
                keys->push_back(g.key);
        }
        return out;
    }
};

TEST_F(DeckStatsTest, CountsTheCopiesTheGameDeals) {
    const DeckStats s = ComputeDeckStats(facts.Cards(deck));
    EXPECT_EQ(s.cards, 25);
    EXPECT_EQ(s.lands, 10);
    EXPECT_EQ(s.spells, 14);
    EXPECT_EQ(s.unknown, 1);
    // Slots are costs 0 to 7, the last also taking what costs more: Colossus at 9 lands there.
    // Slot 2 is four Alpha Wolf plus two Twin Blessing. Lands and the unknown card are left out,
    // so the slots add up to the 14 spells.
    EXPECT_EQ(s.curve, (std::array<long long, 8>{0, 2, 6, 1, 0, 3, 1, 1}));
    //                                            none W  U  B  R  G  gold land artifact
    EXPECT_EQ(s.colours, (std::array<long long, 9>{1, 0, 1, 0, 5, 4, 2, 10, 2}));
    //                                          creature inst intr sorc ench art land other unknown
    EXPECT_EQ(s.types, (std::array<long long, 9>{9, 2, 0, 0, 2, 1, 10, 0, 1}));
    // 4*2 + 3*5 + 2*1 + 1*6 + 2*2 + 1*3 + 1*9 = 47, with Colossus at its full 9 and not the 7 of
    // its curve slot.
    EXPECT_EQ(s.spellCost, 47);
    ASSERT_TRUE(s.AverageCost().has_value());
    EXPECT_DOUBLE_EQ(*s.AverageCost(), 47.0 / 14.0);

    const DeckStats lands = ComputeDeckStats(facts.Cards({{"Forest", 20}}));
    // Without spells there is no average, rather than a division by zero or a cost of 0.
    EXPECT_EQ(lands.AverageCost(), std::nullopt);
    EXPECT_EQ(ComputeDeckStats({}), DeckStats{});
}

TEST_F(DeckStatsTest, TheCacheReadsEachCardOnce) {
    facts.Cards(deck);
    const int first = db.lookups;
    // Twelve entries give twelve lookups, so entries without copies and the unknown Moon Hare are
    // looked up too.
    EXPECT_EQ(first, static_cast<int>(deck.size()));
    std::vector<DeckEntry> changed = deck;
    changed.push_back({"Peace Pact", 1});
    changed.push_back({"Mind Twist", 3});
    changed.push_back({"Clay Golem", 1});
    facts.Cards(changed);
    // Only Clay Golem is new. Moon Hare is not looked up again, so a failed lookup is remembered
    // as well.
    EXPECT_EQ(db.lookups, first + 1);
}

TEST_F(DeckStatsTest, SortsAndGroupsWithCountsPerGroup) {
    using Groups = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Arranged(DeckSort::DeckOrder, DeckGrouping::None),
              (Groups{{"Alpha Wolf", "Ember Drake", "Lightning Shard", "Frost Titan",
                       "Twin Blessing", "Golden Idol", "Forest", "Sunken Causeway", "Moon Hare",
                       "Colossus", "Mind Twist", "Peace Pact"}}));
    EXPECT_EQ(Arranged(DeckSort::Name, DeckGrouping::None),
              (Groups{{"Alpha Wolf", "Colossus", "Ember Drake", "Forest", "Frost Titan",
                       "Golden Idol", "Lightning Shard", "Mind Twist", "Moon Hare", "Peace Pact",
                       "Sunken Causeway", "Twin Blessing"}}));
    // By cost: spells upwards, lands after them, unknown cards last; ties by name.
    EXPECT_EQ(Arranged(DeckSort::Cost, DeckGrouping::None),
              (Groups{{"Lightning Shard", "Mind Twist", "Alpha Wolf", "Twin Blessing",
                       "Golden Idol", "Peace Pact", "Ember Drake", "Frost Titan", "Colossus",
                       "Forest", "Sunken Causeway", "Moon Hare"}}));

    std::vector<long long> counts;
    std::vector<int> keys;
    EXPECT_EQ(Arranged(DeckSort::Name, DeckGrouping::Cost, &counts, &keys),
              (Groups{{"Lightning Shard", "Mind Twist"},
                      {"Alpha Wolf", "Twin Blessing"},
                      {"Golden Idol", "Peace Pact"},
                      {"Ember Drake"},
                      {"Frost Titan"},
                      {"Colossus"},
                      {"Forest", "Sunken Causeway"},
                      {"Moon Hare"}}));
    // The second group is 4 + 2 copies. Peace Pact's -2 does not lower the third, which stays at
    // Golden Idol's 1.
    EXPECT_EQ(counts, (std::vector<long long>{2, 6, 1, 3, 1, 1, 10, 1}));  // no copies count 0
    // Keys are the exact costs, so Colossus has 9 here though the curve folds it into 7. Cost 4
    // has no cards and therefore no group.
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3, 5, 6, 9, DeckGroup::kLands, DeckGroup::kUnknown}));

    counts.clear();
    keys.clear();
    EXPECT_EQ(Arranged(DeckSort::Cost, DeckGrouping::Type, &counts, &keys),
              (Groups{{"Alpha Wolf", "Ember Drake", "Frost Titan", "Colossus"},
                      {"Lightning Shard"},
                      {"Mind Twist"},
                      {"Twin Blessing", "Peace Pact"},
                      {"Golden Idol"},
                      {"Forest", "Sunken Causeway"},
                      {"Moon Hare"}}));
    EXPECT_EQ(counts, (std::vector<long long>{9, 2, 0, 2, 1, 10, 1}));
    // Keys follow the order of the types array above; 2 and 7 are missing because no entry has
    // those types. Mind Twist keeps group 3 alive although it holds no copies.
    EXPECT_EQ(keys, (std::vector<int>{0, 1, 3, 4, 5, 6, 8}));

    // Artifacts come before lands here, the reverse of their slots in the colours array.
    EXPECT_EQ(Arranged(DeckSort::Name, DeckGrouping::Colour),
              (Groups{{"Peace Pact"},
                      {"Frost Titan"},
                      {"Mind Twist"},
                      {"Ember Drake", "Lightning Shard"},
                      {"Alpha Wolf"},
                      {"Twin Blessing"},
                      {"Colossus", "Golden Idol"},
                      {"Forest", "Sunken Causeway"},
                      {"Moon Hare"}}));
    // Sorting by colour without groups puts the same runs one after the other.
    EXPECT_EQ(Arranged(DeckSort::Colour, DeckGrouping::None)[0].front(), "Peace Pact");
}

// Without grouping the single group is there even when empty, so a caller may read the first one
// unasked; with grouping, groups exist only for entries.
TEST(DeckArrangementTest, AnEmptyDeckIsOneEmptyListOrNoGroups) {
    const auto none = ArrangeDeck({}, DeckSort::Name, DeckGrouping::None);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].entries.empty());
    EXPECT_TRUE(ArrangeDeck({}, DeckSort::Name, DeckGrouping::Type).empty());
}

}  // namespace
}  // namespace tabrillo
