/*
 * Checks a grid that files card rectangles under square cells and answers which cards share a cell
 * with a point or a rectangle, and how far right and down the cards reach. The two Near() helpers
 * turn either lookup into a set, so order and repeats do not matter. Each Remove() is given the
 * rectangle its card was inserted with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ui/arena/FieldGrid.h"

namespace tabrillo {
namespace {

std::set<Int16> Near(const FieldGrid& grid, const QRect& rect) {
    std::vector<Int16> ids;
    grid.CardsNear(rect, ids);
    return {ids.begin(), ids.end()};
}

std::set<Int16> Near(const FieldGrid& grid, QPointF point) {
    const std::vector<Int16>* ids = grid.CardsNear(point);
    return ids == nullptr ? std::set<Int16>{} : std::set<Int16>(ids->begin(), ids->end());
}

// Cells are 64 table pixels square, also left of and above the origin.
TEST(FieldGridTest, FindsTheCardsNearAPlaceAndTheFarthestEdgesAsCardsComeAndGo) {
    FieldGrid grid;
    EXPECT_EQ(grid.FarCorner(), std::nullopt);
    grid.Insert(1, QRect(10, 10, 40, 40));     // cell (0, 0)
    grid.Insert(2, QRect(60, 10, 80, 93));     // cells (0..2, 0..1)
    grid.Insert(3, QRect(-30, -20, 40, 40));   // cells (-1..0, -1..0)
    grid.Insert(4, QRect(1000, 500, 40, 40));  // far away
    EXPECT_EQ(grid.FarCorner(), QPoint(1040, 540));
    // The answer goes by cell, not by hit: cards 1 and 2 do not cover (5, 5) but lie in its cell.
    EXPECT_EQ(Near(grid, QPointF(5, 5)), (std::set<Int16>{1, 2, 3}));
    // -0.5 must round down to cell -1; cut towards zero, it would find cards 1 and 2 too.
    EXPECT_EQ(Near(grid, QPointF(-0.5, 30)), (std::set<Int16>{3}));
    EXPECT_EQ(Near(grid, QPointF(130, 100)), (std::set<Int16>{2}));
    EXPECT_EQ(Near(grid, QPointF(500, 500)), std::set<Int16>{});
    // The rectangle ends at x = 999, short of card 4 at 1000, but both reach cell (15, 7).
    EXPECT_EQ(Near(grid, QRect(100, 70, 900, 440)), (std::set<Int16>{2, 4}));
    EXPECT_EQ(Near(grid, QRect()), std::set<Int16>{});

    grid.Remove(4, QRect(1000, 500, 40, 40));
    EXPECT_EQ(grid.FarCorner(), QPoint(140, 103));
    grid.Remove(2, QRect(60, 10, 80, 93));
    EXPECT_EQ(Near(grid, QPointF(130, 100)), std::set<Int16>{});
    EXPECT_EQ(grid.FarCorner(), QPoint(50, 50));
    grid.Clear();
    EXPECT_EQ(Near(grid, QPointF(5, 5)), std::set<Int16>{});
    EXPECT_EQ(grid.FarCorner(), std::nullopt);
}

// Two cards with the same far edge: the edge stays while either lies there.
TEST(FieldGridTest, AnEdgeSharedByTwoCardsStaysUntilBothAreGone) {
    FieldGrid grid;
    grid.Insert(1, QRect(0, 0, 100, 40));
    grid.Insert(2, QRect(60, 0, 40, 40));
    grid.Remove(1, QRect(0, 0, 100, 40));
    EXPECT_EQ(grid.FarCorner(), QPoint(100, 40));
    grid.Remove(2, QRect(60, 0, 40, 40));
    EXPECT_EQ(grid.FarCorner(), std::nullopt);
}

}  // namespace
}  // namespace tabrillo
